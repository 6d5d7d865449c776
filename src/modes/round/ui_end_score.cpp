/*
 * Pays a round's score into the coin balance and plays the count that shows it. StartScoreCount
 * pays and saves first; the count follows, and its end marks a new best, raises PayShown and sends
 * the coins flying, so stopping the tweens costs only the show and not the pay. The flags paid and
 * coinRewardStarted let each step happen once per Reset. What PayAhead has paid is remembered
 * across Reset, until Pay subtracts it.
 */
#include "modes/round/ui_end_score.h"

#include "engine/audio/audio_source.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/rewards/particle_ui_text_updater.h"
#include "foundation/variables/variable_so.h"
#include "frontend/windows/coin_flight.h"

void UIEndScore::OnFirstFrame() {
    currentBestScore = bestScoreEntity ? bestScoreEntity->Value() : 0;
}

int UIEndScore::Balance() const {
    return coin ? coin->Value() : 0;
}

// The amounts paid ahead are left as they are. Cleared here, they would make the next Pay hand out
// the same score twice.
void UIEndScore::Reset() {
    hasNewBestScore = false;
    paid = false;
    coinRewardStarted = false;
    pendingScore = 0;
    paidAmount = 0;
    if (coin && coinText) coinText->SetValue(coin->Value(), /*animate=*/false);
    ShowOpeningFigures();
}

void UIEndScore::ShowOpeningFigures() const {
    scoreText->text = "0";
    scoreText->color.a = 1;
    scoreTextT->GetNode().SetLocalScale(1);
    bestScoreText->text = std::to_string(currentBestScore);
    if (bestScoreColorTS.from) bestScoreText->color = *bestScoreColorTS.from;
    bestScoreT->GetNode().SetLocalScale(1);
}

void UIEndScore::StartScoreCount(int score) {
    pendingScore = std::max(score, 0);
    // Only a higher score is a new best: against a best of 120, a score of 120 changes nothing and
    // 121 counts.
    hasNewBestScore = currentBestScore < pendingScore;
    ShowOpeningFigures();
    Pay();
    // With nothing to count or no time for it, the end is run directly, so PayShown is still
    // raised and the counter still brought up to date. Pay has to stand above this return.
    if (pendingScore == 0 || scoreCountDuration <= 0) return CompleteScoreCount();

    const TweenTiming timing{.duration = scoreCountDuration, .ease = Ease::Linear, .curve = scoreCountCurve};
    scoreCountTween = TweenProgress(*this, timing, [this](float progress) { UpdateScoreCount(Clamp01(progress)); });
    scoreCountTween.OnComplete([this] { CompleteScoreCount(); });
    // The ticking starts after the tween is assigned, because its routine runs only while that
    // tween does.
    StartScoreCountAudio();
}

void UIEndScore::UpdateScoreCount(float progress) const {
    // At progress 0.5 a score of 200 shows 100, at a scale of 1.1 by default. The product is taken
    // in double, since a float cannot hold every whole number of a large score.
    scoreText->text = std::to_string(RoundToInt(double{progress} * pendingScore));
    scoreTextT->GetNode().SetLocalScale(Lerp(1.0f, scoreCountScale, progress));
}

void UIEndScore::CompleteScoreCount() {
    StopScoreCountAudio();
    scoreText->text = std::to_string(pendingScore);
    if (scoreScaleReturnDuration > 0) {
        const TweenTiming spring{.duration = scoreScaleReturnDuration, .ease = Ease::OutBack};
        scoreScaleReturnTween = TweenUniformScale(scoreTextT->GetNode(), {.to = 1, .timing = spring});
    } else {
        scoreTextT->GetNode().SetLocalScale(1);
    }
    if (hasNewBestScore) ShowNewBestScore();
    PlayCoinReward();
}

void UIEndScore::ShowNewBestScore() {
    bestScoreText->text = std::to_string(pendingScore);
    bestScoreColorTween = TweenColor(*bestScoreText, bestScoreColorTS);
    bestScoreScaleUpTween = TweenUniformScale(bestScoreT->GetNode(), bestScoreScaleUpTS);
    bestScoreScaleUpTween.OnComplete(*this, [this] { StartBestScoreScaleDown(); });
}

void UIEndScore::StartBestScoreScaleDown() {
    bestScoreScaleDownTween = TweenUniformScale(bestScoreT->GetNode(), bestScoreScaleDownTS);
}

void UIEndScore::PayAhead(int score) {
    // Only the growth since the last call is owed: after 50, a call with 80 pays 30, and a later
    // one with 60 pays nothing.
    const int owed = SaturatingSub(std::max(score, 0), scorePaidAhead);
    if (paid || owed <= 0 || !coin || !coinText) return;
    const int before = coin->Value();
    coin->Add(owed);
    scorePaidAhead += owed;
    // The gain is measured on the balance itself, since the balance may take less than it is
    // offered.
    coinsPaidAhead = SaturatingAdd(coinsPaidAhead, SaturatingSub(coin->Value(), before));
    Prefs().Save();
}

void UIEndScore::Pay() {
    if (std::exchange(paid, true) || !coin || !coinText) return;
    // Say the balance was 100 and 50 were paid ahead, making it 150. For a score of 80, before is
    // 150 - 50 = 100, the next line adds the missing 30, and paidAmount is 180 - 100 = 80. The
    // exchanges zero the advance so that it is not taken off a later round too.
    const int before = SaturatingSub(coin->Value(), std::exchange(coinsPaidAhead, 0));
    coin->Add(std::max(SaturatingSub(pendingScore, std::exchange(scorePaidAhead, 0)), 0));
    paidAmount = SaturatingSub(coin->Value(), before);
    // A game that ends during the count must not lose the pay.
    Prefs().Save();
    // The counter goes back to the balance before any of this pay, so that the flight can show the
    // whole amount arriving.
    coinText->SetValue(before, /*animate=*/false);
}

void UIEndScore::PlayCoinReward() {
    if (std::exchange(coinRewardStarted, true) || !paid || !coin || !coinText) return;
    PayShown.Raise();
    const CoinFlight flight{coinIcon, coinText, CoinParticleCount, CoinParticleDuration, /*spawnAtStart=*/false};
    // When nothing was earned or the flight cannot be shown, the counter jumps to the balance;
    // otherwise it would stay at the old figure set by Pay.
    if (paidAmount > 0 && flight.IsPossible(scoreTextT)) {
        flight.Earn(*scoreTextT, *coin, paidAmount);
    } else {
        coinText->SetValue(coin->Value(), /*animate=*/false);
    }
}

void UIEndScore::StartScoreCountAudio() {
    if (scoreCountAudioSource && scoreCountDelay > 0) ticking = StartRoutine(Tick());
}

Routine UIEndScore::Tick() {
    while (scoreCountTween.IsRunning()) {
        scoreCountAudioSource->Play();
        co_await Seconds(scoreCountDelay);
    }
}

void UIEndScore::StopScoreCountAudio() {
    ticking.Stop();
    if (scoreCountAudioSource) scoreCountAudioSource->Stop();
}

bool UIEndScore::IsAnimating() const {
    // The score's spring back to its normal size is not asked about, so it does not hold up a tap
    // that leaves the screen.
    return scoreCountTween.IsRunning() || bestScoreScaleUpTween.IsRunning() || bestScoreScaleDownTween.IsRunning() ||
           bestScoreColorTween.IsRunning();
}

void UIEndScore::CompleteTweens() {
    // In this order, since each may start those after it.
    scoreCountTween.Complete();
    bestScoreScaleUpTween.Complete();
    bestScoreScaleDownTween.Complete();
    bestScoreColorTween.Complete();
}

void UIEndScore::StopTweens() {
    StopScoreCountAudio();
    for (const Tween& tween : {scoreCountTween, scoreScaleReturnTween, bestScoreScaleUpTween, bestScoreScaleDownTween,
                               bestScoreColorTween}) {
        tween.Stop();
    }
}
