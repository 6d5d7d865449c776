#pragma once

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

class AudioSource;
class IntSO;
class ParticleUITextUpdater;

/// The heart of a results screen: pays the score out as coins and stores them as the count starts, if its round has
/// not paid it ahead, then counts the score up, sets it against the best, and shows the coins arrive.
class UIEndScore final : public Component {
public:
    static constexpr int CoinParticleCount = 10;
    static constexpr float CoinParticleDuration = 2;  // seconds

    Handle<UIRect> scoreTextT;
    Handle<Label> scoreText;
    Handle<AudioSource> scoreCountAudioSource;  // optional: the tick
    float scoreCountDelay = 0.1f;               // seconds between ticks
    float scoreCountDuration = 1.5f;
    Curve scoreCountCurve = Curve::EaseInOut();  // even when empty
    float scoreCountScale = 1.2f;                // reached as the count ends
    float scoreScaleReturnDuration = 0.2f;

    const IntSO* bestScoreEntity = nullptr;  // read on the first frame, before the round can have changed it
    Handle<UIRect> bestScoreT;
    Handle<Label> bestScoreText;
    TweenSettings<float> bestScoreScaleUpTS;
    TweenSettings<float> bestScoreScaleDownTS;
    TweenSettings<Color> bestScoreColorTS;  // from the colour of a best that stands

    // Nothing is paid without the balance and its counter.
    IntSO* coin = nullptr;
    Sprite coinIcon;
    Handle<ParticleUITextUpdater> coinText;

    /// The count has ended, and the coins it paid as it started are shown arriving.
    Event<> PayShown;

    /// For a mode that keeps its best score elsewhere.
    void SetPreviousBest(int best) { currentBestScore = best; }
    bool HasNewBestScore() const { return hasNewBestScore; }
    int Balance() const;

    /// Readies it for a new showing, which may pay again.
    void Reset();
    /// Pays what is still owed of `score` at once. A negative score counts as 0.
    void StartScoreCount(int score);
    /// Pays `score`, or what it has grown by since the last call, and stores it at once. A round calls this as it
    /// ends and as it is left, so that nothing before its results open (a leave, a kill) keeps its record without its
    /// pay; the next showing pays only the rest and shows the whole arriving. Once a showing has paid, does nothing.
    void PayAhead(int score);
    bool IsAnimating() const;
    /// Jumps to the end of the count.
    void CompleteTweens();
    void StopTweens();

protected:
    void OnFirstFrame() override;

private:
    void ShowOpeningFigures() const;
    void UpdateScoreCount(float progress) const;
    void CompleteScoreCount();
    void ShowNewBestScore();
    void StartBestScoreScaleDown();
    void Pay();
    void PlayCoinReward();
    void StartScoreCountAudio();
    Routine Tick();
    void StopScoreCountAudio();

    Tween scoreCountTween;
    Tween scoreScaleReturnTween;
    Tween bestScoreScaleUpTween;
    Tween bestScoreScaleDownTween;
    Tween bestScoreColorTween;
    RoutineHandle ticking;
    int pendingScore = 0;
    int paidAmount = 0;      // what the balance took of the score
    int scorePaidAhead = 0;  // of the next showing's score, by `PayAhead`
    int coinsPaidAhead = 0;  // what the balance took of that
    int currentBestScore = 0;
    bool hasNewBestScore = false;
    bool paid = false;
    bool coinRewardStarted = false;
};
