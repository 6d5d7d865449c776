#pragma once

#include "foundation/audio/sound_setting.h"
#include "modes/round/mode_bindings.h"
#include "modes/round/round_widget.h"
#include "modes/round/say_lines.h"

class DailyTaskSO;
class IranianPersonGenerator;
class Label;
class UIEndScore;
class UpgradeElementSO;
struct GameLevelSettingsSO;

/// The results of a round, and the way on to the next one or to the menu. A mode whose results differ in their lines
/// derives from it and tells them through `Present`.
class UIEnd : public RoundWidget<UIEnd> {
public:
    // Who gets the restart and the exit: the first of these that is set, or else the round in the scene, the tank's or
    // the fortress's.
    Handle<IFootballMatch> footballMatch;
    Handle<IZombieRun> zombie;
    const GameLevelSettingsSO* gameLevelSettings = nullptr;
    bool isDailyMission = false;

    IranianPersonGenerator* personGenerator = nullptr;
    Handle<Label> shahidLabel;  // optional: stands with the name
    TweenSettings<float> shahidLabelAlphaTS;
    Handle<Label> nameText;
    TweenSettings<float> nameTextAlphaTS;
    Handle<Label> dateText;  // optional
    TweenSettings<float> dateTextAlphaTS;
    Handle<UIRect> KeffiyehT;
    TweenSettings<Vec3> KeffiyehLoopTS;  // Euler angles
    Handle<Label> killText;              // the report
    Handle<Node> killFrame;              // optional: shown only with a report, and faded in with it by its group
    TweenSettings<float> killTextAlphaTS;
    SoundSetting killTextSound;

    Handle<UIEndScore> tally;
    SayLines sayLines;
    Handle<Label> secondSayText;
    std::string bestScoreString = "میکشیم";
    std::string normalScoreString = "میمیریم";

    Handle<Node> upgradeAvailableGO;
    Handle<Label> upgradeAvailableText;
    std::vector<UpgradeElementSO*> upgradeEntities;
    Handle<Node> taskDoneGO;
    Handle<Label> taskDoneText;
    DailyTaskSO* dailyTaskEntity = nullptr;  // optional

    Handle<UIRect> exitLabel;
    TweenSettings<float> exitLabelScaleTS;
    Handle<UIRect> continueLabel;  // the restart button
    TweenSettings<float> continueLabelScaleTS;
    TweenSettings<float> continueLabelScaleLoopTS;
    // The chance of an interstitial: that of the button, and more for every game since the last one.
    float addAdShowChance = 0.1f;
    float continueAdShowChance = 0.1f;
    float exitAdShowChance = 0.2f;

    /// Opening leaves it blank, ready for one of the results below.
    void Show(bool on);
    /// The fortress mode's and the bottle stage's result, for a screen that is already shown.
    virtual void UpdateUI(int killNumber, int score);
    void ShowZombieResult(int score, int kills, int streets);
    void ShowFootballResult(int score, int previousBest, std::string verdict, std::string result, std::string report);
    /// Pays a score that a round has reached before its results open, and stores it; see `UIEndScore::PayAhead`.
    void PayAhead(int score);

    // While the entrance plays, a tap only finishes it.
    void ClickOnRestart() { Leave(/*restart=*/true); }
    void ClickOnExit() { Leave(/*restart=*/false); }

    /// Who gets the restart and the exit.
    Handle<IRoundFlow> Flow() const;

protected:
    void OnWake() override;

    /// The bottle stage's and the fortress's report.
    std::string GetKill(int killNumber) const;
    /// A name for the name line.
    std::string GetName() const;
    /// The name line and the one below it are made up where there is no `heading` or `detail`.
    void Present(int score, std::optional<std::string> heading, std::optional<std::string> detail, std::string report);

private:
    void Rewind();
    void PresentPerson(std::optional<std::string> heading, std::optional<std::string> detail);
    void PresentReport(std::string report);
    Handle<CanvasGroup> FrameGroup() const;
    void PresentButtons();
    void CompleteEndTweens();
    void StopEndTweens();

    void RefreshBadges();
    void RefreshUpgradeAvailable() const;
    void RefreshTasksReadyToCollect() const;

    void Leave(bool restart);
    void TryShowInterstitial(float baseChance) const;
    void HandOver(bool restart) const;

    std::vector<Tween> endTweens;
    Tween continueLabelScaleTween;
    Tween continueLabelScaleLoopTween;
};
