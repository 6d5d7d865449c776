/*
 * Runs the results screen from opening to leaving. Opening stops what still plays, resets the
 * tally and rewinds the lines; a result then goes through Present, which fills the lines, starts
 * the score count and gathers the entrance tweens in endTweens. That list lets a tap complete the
 * entrance and a new showing stop it. The badges are counted on opening and again when the tally
 * raises PayShown, since the balance has grown by then. Leaving counts the game, may show an
 * interstitial and hands over to the round's flow.
 */
#include "modes/round/ui_end.h"

#include "engine/scene/world.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/ads/ad_manager.h"
#include "foundation/save/game_level_settings_so.h"
#include "foundation/save/start_public_variable.h"
#include "frontend/tasks/daily_task_so.h"
#include "frontend/upgrades/upgrade_element_so.h"
#include "modes/round/current_round.h"
#include "modes/round/round_reports.h"
#include "modes/round/ui_end_score.h"
#include "modes/shared/iranian_person_generator.h"

namespace {

bool IsPresent(Handle<Label> label) {
    return label && label->GetNode().IsActive();
}

void RewindAlpha(Handle<Label> label, const TweenSettings<float>& fade) {
    // The start value is optional; without one the label keeps the alpha it has.
    if (label && fade.from) label->color.a = *fade.from;
}

void RewindScale(UIRect& rect, const TweenSettings<float>& growth) {
    if (growth.from) rect.GetNode().SetLocalScale(*growth.from);
}

// At a count of 0 the badge is hidden, though its label is still written. Either handle may be
// unset.
void ShowBadge(Handle<Node> badge, Handle<Label> label, int count) {
    if (badge) badge->SetActive(count > 0);
    if (label) label->text = std::to_string(count);
}

}  // namespace

void UIEnd::OnWake() {
    RoundWidget::OnWake();
    tally->PayShown.Subscribe(*this, &UIEnd::RefreshBadges);
}

void UIEnd::Show(bool on) {
    // This runs on closing too, so that no count, ticking or button loop goes on behind a hidden
    // screen.
    StopEndTweens();
    RoundWidget::Show(on);
    if (!on) return;
    tally->Reset();
    RefreshBadges();
    TweenLocalEuler(KeffiyehT->GetNode(), KeffiyehLoopTS);
    Rewind();
}

void UIEnd::Rewind() {
    RewindAlpha(shahidLabel, shahidLabelAlphaTS);
    RewindAlpha(nameText, nameTextAlphaTS);
    RewindAlpha(dateText, dateTextAlphaTS);
    RewindAlpha(killText, killTextAlphaTS);
    // The frame starts from the report's own alpha, because PresentReport fades both with the same
    // settings.
    if (const Handle<CanvasGroup> frame = FrameGroup(); frame && killTextAlphaTS.from)
        frame->alpha = *killTextAlphaTS.from;
    secondSayText->text = normalScoreString;
    sayLines.Rewind();
    RewindScale(*continueLabel, continueLabelScaleTS);
    RewindScale(*exitLabel, exitLabelScaleTS);
}

// Each mode's result

void UIEnd::UpdateUI(int killNumber, int score) {
    // GetKill returns an empty text for a round that is neither the daily mission nor a sniper
    // game, and Present then hides the report's frame.
    Present(score, std::nullopt, std::nullopt, GetKill(killNumber));
}

void UIEnd::ShowZombieResult(int score, int kills, int streets) {
    Show(true);
    killText->text = reports::ZombieRun(kills, streets);
    // Present takes the report by value, so this passes a copy, which PresentReport can move back
    // into the same label.
    Present(score, std::nullopt, std::nullopt, killText->text);
}

void UIEnd::ShowFootballResult(int score, int previousBest, std::string verdict, std::string result,
                               std::string report) {
    // This must come before Show, whose reset prints the best score, and before Present, which
    // compares the new score with it.
    tally->SetPreviousBest(previousBest);
    Show(true);
    Present(score, std::move(verdict), std::move(result), std::move(report));
}

void UIEnd::PayAhead(int score) {
    tally->PayAhead(score);
}

std::string UIEnd::GetKill(int killNumber) const {
    if (isDailyMission) return reports::Bottles(killNumber);
    // Outside the daily mission gameLevelSettings must be set, as it is read here without a check.
    return gameLevelSettings->gameType == GameType::Sniper ? reports::Soldiers(killNumber) : "";
}

std::string UIEnd::GetName() const {
    return personGenerator->GetRandomName(/*male=*/true, /*allowTitle=*/true, /*allowDoubleName=*/true);
}

// The entrance

void UIEnd::Present(int score, std::optional<std::string> heading, std::optional<std::string> detail,
                    std::string report) {
    // UpdateUI comes here without a call to Show, so a second result must stop the entrance of the
    // first itself.
    StopEndTweens();
    PresentPerson(std::move(heading), std::move(detail));
    tally->StartScoreCount(score);
    // The tally decides on a new best inside StartScoreCount, so it can be asked only after that
    // call.
    secondSayText->text = tally->HasNewBestScore() ? bestScoreString : normalScoreString;
    if (killFrame) killFrame->SetActive(!report.empty());
    if (!report.empty()) PresentReport(std::move(report));
    sayLines.Enter(endTweens);
    PresentButtons();
}

void UIEnd::PresentPerson(std::optional<std::string> heading, std::optional<std::string> detail) {
    // The years come first, since they decide whether the name may carry a title.
    if (IsPresent(dateText)) {
        dateText->text = detail ? std::move(*detail) : personGenerator->GetBirthDeathYears();
        endTweens.push_back(TweenAlpha(*dateText, dateTextAlphaTS));
    }
    if (IsPresent(shahidLabel)) endTweens.push_back(TweenAlpha(*shahidLabel, shahidLabelAlphaTS));
    nameText->text = heading ? std::move(*heading) : GetName();
    endTweens.push_back(TweenAlpha(*nameText, nameTextAlphaTS));
}

void UIEnd::PresentReport(std::string report) {
    killText->text = std::move(report);
    const auto sound = [this] { killTextSound.Play(*this); };
    // The sound waits as long as the fade does and on the same clock, scaled or not, so both begin
    // together. The wait joins endTweens, so closing the screen early also cancels the sound.
    if (const TweenTiming& fade = killTextAlphaTS.timing; fade.startDelay > 0) {
        endTweens.push_back(Delay(*this, fade.startDelay, sound, fade.unscaled));
    } else {
        sound();
    }
    endTweens.push_back(TweenAlpha(*killText, killTextAlphaTS));
    if (const Handle<CanvasGroup> frame = FrameGroup()) endTweens.push_back(TweenAlpha(*frame, killTextAlphaTS));
}

Handle<CanvasGroup> UIEnd::FrameGroup() const {
    return killFrame ? killFrame->Find<CanvasGroup>() : Handle<CanvasGroup>{};
}

void UIEnd::PresentButtons() {
    endTweens.push_back(TweenUniformScale(exitLabel->GetNode(), exitLabelScaleTS));
    // This tween is in endTweens like the others, but also keeps its own member, because Leave
    // asks it whether the entrance still plays. The loop begins only once the growth is complete,
    // so the two never scale the button at the same time.
    continueLabelScaleTween = TweenUniformScale(continueLabel->GetNode(), continueLabelScaleTS);
    continueLabelScaleTween.OnComplete(*this, [this] {
        continueLabelScaleLoopTween = TweenUniformScale(continueLabel->GetNode(), continueLabelScaleLoopTS);
    });
    endTweens.push_back(continueLabelScaleTween);
}

void UIEnd::CompleteEndTweens() {
    tally->CompleteTweens();
    // Completing the continue button's growth starts its loop. That loop goes to its own member
    // and not into endTweens, so the callback does not change the list while it is walked.
    for (const Tween& tween : endTweens) tween.Complete();
}

void UIEnd::StopEndTweens() {
    tally->StopTweens();
    // The list is emptied as it is taken, so the next entrance starts with none of the old tweens.
    for (const Tween& tween : std::exchange(endTweens, {})) tween.Stop();
    continueLabelScaleLoopTween.Stop();
}

// What waits in the menu

void UIEnd::RefreshBadges() {
    RefreshUpgradeAvailable();
    RefreshTasksReadyToCollect();
}

void UIEnd::RefreshUpgradeAvailable() const {
    const auto isAffordable = [&](const UpgradeElementSO* track) {
        // Each track is held against the full balance, so two can count although the coins would
        // pay for only one of them. Empty entries are skipped.
        return track && track->IsAffordable(tally->Balance());
    };
    const auto count = static_cast<int>(std::ranges::count_if(upgradeEntities, isAffordable));
    ShowBadge(upgradeAvailableGO, upgradeAvailableText, count);
}

void UIEnd::RefreshTasksReadyToCollect() const {
    if (dailyTaskEntity) dailyTaskEntity->RefreshAvailability();
    ShowBadge(taskDoneGO, taskDoneText, dailyTaskEntity ? dailyTaskEntity->CountClaimableRewards() : 0);
}

// Leaving

void UIEnd::Leave(bool restart) {
    // A tap during the count or the button's growth ends here, before the game is counted or an ad
    // is drawn; the next tap leaves.
    if (continueLabelScaleTween.IsRunning() || tally->IsAnimating()) return CompleteEndTweens();

    if (const Handle<StartPublicVariable> counters = StartPublicVariable::Instance) {
        // Both counters rise before the draw below, so the game just played already adds to the
        // chance. At their largest value they stay there and do not overflow.
        counters->playGameNumber = SaturatingAdd(counters->playGameNumber, 1);
        counters->adPlayGameNumber = SaturatingAdd(counters->adPlayGameNumber, 1);
    }
    TryShowInterstitial(restart ? continueAdShowChance : exitAdShowChance);
    HandOver(restart);
}

void UIEnd::TryShowInterstitial(float baseChance) const {
    const int games = StartPublicVariable::Instance ? StartPublicVariable::Instance->adPlayGameNumber : 0;
    // With the default values and three games counted, a restart gives 0.1 + 0.1 * 3 = 0.4 and an
    // exit 0.5. The clamp holds the sum at 1 after a long row of games.
    const float chance = Clamp01(baseChance + addAdShowChance * static_cast<float>(games));
    if (Rng().Value() < chance && AdManager::Instance) AdManager::Instance->ShowInterstitial();
}

Handle<IRoundFlow> UIEnd::Flow() const {
    if (footballMatch) return footballMatch;
    if (zombie) return zombie;
    return CurrentRound();
}

void UIEnd::HandOver(bool restart) const {
    const Handle<IRoundFlow> flow = Flow();
    if (!flow) return Log::Error("[UIEnd] No round to hand over to");
    // The first game leads back to the menu and its hints; the daily mission is entered only through its gate.
    if (restart && !flow->IsFirstGame() && !isDailyMission) {
        flow->Restart();
    } else {
        flow->Exit();
    }
}
