/*
 * Shows the run's state on screen and passes button presses back to the run. Initialize must come
 * first: it hands the run to the child widgets and records the resting look that later pulses and
 * side changes start from. Gameplay switches the play controls as a group, and the control canvas
 * it enables also gates the late frame, which polls health, knife and magazine. Score, shots,
 * reloads and rewards are instead pushed in through their own methods.
 */
#include "modes/zombie/hud/zombie_hud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/variables/variable_so.h"
#include "frontend/upgrades/upgrade_element_so.h"
#include "frontend/windows/main_menu_sound_manager.h"
#include "modes/round/ui_end.h"
#include "modes/round/ui_game_pause_menu.h"
#include "modes/round/ui_hit_pulse.h"
#include "modes/round/ui_magazine.h"
#include "modes/round/ui_missile.h"
#include "modes/round/ui_score.h"
#include "modes/zombie/hero/zombie_shoulder_camera.h"
#include "modes/zombie/hud/zombie_gesture.h"
#include "modes/zombie/hud/zombie_tutorial.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"

namespace {

constexpr float openingReloadSeconds = 0.21f;
constexpr float ejectShareOfRecovery = 0.6f;  // of the shot's recovery, so the next cartridge is up before it ends
constexpr float pulseRiseShare = 0.35f;       // of a reward pulse; the fall takes the rest

void PlayClick() {
    if (MainMenuSoundManager::Instance) MainMenuSoundManager::Instance->PlayClickButtonSound();
}

// Accepts an unset canvas, so a scene may leave one out.
void Enable(const Handle<Canvas>& canvas, bool on) {
    if (canvas) canvas->SetEnabled(on);
}

}  // namespace

void ZombieHUD::Initialize(ZombieGameplayManager& owner) {
    game = owner;
    if (tutorial) tutorial->game = owner;
    if (controls) controls->game = owner;
    if (missile) missile->zombie = owner;
    if (results) results->zombie = owner;
    if (pauseMenu) pauseMenu->zombie = owner;

    // Recorded while nothing is animating. Running this again in the middle of a pulse would take
    // the enlarged frame and the reward colour for the resting look.
    if (healthRewardFrame) healthFrameScale = healthRewardFrame->GetNode().LocalScale();
    if (magazineRewardFrame) magazineFrameScale = magazineRewardFrame->GetNode().LocalScale();
    if (healthLabel) healthLabelColor = healthLabel->color;
    if (magazineRewardLabel) magazineLabelColor = magazineRewardLabel->color;
    if (scope) scope->GetNode().SetActive(false);
    // Must be read before SetSide, which places the indicator relative to it.
    if (knifeIndicator) knifeLayoutPosition = knifeIndicator->AnchoredPosition();

    SetSide(true);
    // The play controls stay hidden behind the tutorial until ShowPlay.
    Gameplay(false);
    if (results) results->Show(false);
    if (tutorial) tutorial->Show(true);
}

// Any stroke in progress is forgotten on both showing and hiding, so a finger held across the
// switch neither shoots nor strikes when it lifts.
void ZombieHUD::Gameplay(bool show) {
    if (controls) controls->Cancel();
    Enable(controlCanvas, show);
    Enable(healthCanvas, show);
    if (score) score->Show(show);
    if (magazine) magazine->Show(show);
}

void ZombieHUD::Begin() {
    PlayClick();
    if (game) game->Begin();
}

void ZombieHUD::Recenter() {
    PlayClick();
    if (game && game->shoulderCamera) game->shoulderCamera->Recenter();
}

void ZombieHUD::Reload() {
    if (game) game->Reload();
}

// The controls are shown first, then filled with the opening values; without a run they appear but
// keep their old numbers.
void ZombieHUD::ShowPlay() {
    if (tutorial) tutorial->Show(false);
    Gameplay(true);
    if (!game) return;
    if (magazine) magazine->Reload(openingReloadSeconds, game->Reserves() + 1, true);
    if (score) score->SetScore(0, false);
    if (missile) missile->UpdateUI();
    UpdateReserves();
}

void ZombieHUD::UpdateReserves() {
    if (!game) return;
    if (magazine) magazine->SetMagazineNumber(game->MagazineCount(), true);
    if (missile) missile->UpdateUI();
}

// Controls and pause menu are opposites, so one flag drives both.
void ZombieHUD::Pause(bool on) {
    Gameplay(!on);
    if (pauseMenu) pauseMenu->Show(on, false);
}

void ZombieHUD::Fire(int roundsBeforeShot) {
    if (!magazine || !game || !game->settings) return;
    // Without its track a shot recovers at once, as the run times it, and the cartridge still flies.
    const UpgradeElementSO* recovery = game->settings->shotRecovery;
    // A recovery of 0.5 ejects the cartridge over 0.3.
    magazine->Shoot(roundsBeforeShot, ejectShareOfRecovery * (recovery ? recovery->GetCurrentLevelValue() : 0));
}

void ZombieHUD::StartReload(float duration) {
    // At least one round is passed on, even when the magazine is empty.
    if (magazine && game) magazine->Reload(duration, std::max(1, game->MagazineCount()), true);
}

void ZombieHUD::PulseHealthReward() {
    Pulse(healthRewardFrame, healthLabel, healthFrameScale, healthLabelColor, healthPulse);
}

void ZombieHUD::PulseMagazineReward() {
    Pulse(magazineRewardFrame, magazineRewardLabel, magazineFrameScale, magazineLabelColor, magazinePulse);
}

// Grows the frame and lets it fall back, while the label flashes in the reward colour. The rest
// values come from Initialize and not from the frame itself, so rewards in quick succession cannot
// add up to an ever larger frame.
void ZombieHUD::Pulse(const Handle<UIRect>& frame, const Handle<Label>& label, Vec3 restScale, Color restColor,
                      Sequence& pulse) {
    pulse.Stop();
    if (!frame) return;
    Node& node = frame->GetNode();
    // The pulse just stopped may have left the frame part way through its swing.
    node.SetLocalScale(restScale);
    if (label) label->color = rewardColor;

    // A pulse of 0.4 s rises for 0.14 s and falls for 0.26 s.
    const float rise = pulseRiseShare * rewardPulseSeconds;
    const float fall = rewardPulseSeconds - rise;
    pulse = Sequence::Create(*this);
    pulse.Chain(TweenScale(node, {restScale, restScale * rewardScale, {rise, Ease::OutBack}}))
        .Chain(TweenScale(node, {restScale * rewardScale, restScale, {fall, Ease::OutCubic}}));
    // Grouped with the fall, so the label holds the full reward colour during the rise and is back
    // to its own when the frame is.
    if (label) pulse.Group(TweenField(*label, label->color, {rewardColor, restColor, {fall, Ease::Linear}}));
}

// Answers an empty warning when none can be shown, so the caller must be ready for one.
ShotWarning ZombieHUD::WarnRangedAttack(Handle<Node> head, float duration) {
    // A missing setting counts as on; only a value of 0 or less turns the warnings off.
    if (showAttackWarnings && showAttackWarnings->Value() <= 0) return {};
    if (!attackWarningPrefab || !warningLayer) return {};
    Node& marker = warningLayer->GetNode().Instantiate("Attack Warning", attackWarningPrefab);
    const Handle<UIIndicatorEnemyShoot> indicator = marker.Find<UIIndicatorEnemyShoot>();
    if (!indicator) return {};
    return indicator->Initialize(duration, head, warningOffset, nullptr, {});
}

void ZombieHUD::UpdateScore() {
    if (!score || !game) return;
    score->SetScore(game->Score(), true);
    // The streak is shown within its group of five: a streak of 7 passes 2.
    score->ShowLatestMultiplier(game->Multiplier(), game->Streak() % 5);
}

void ZombieHUD::HideForDeath() {
    Gameplay(false);
    if (controls) controls->Cancel();
}

void ZombieHUD::Finish() {
    Gameplay(false);
    if (results && game) results->ShowZombieResult(game->Score(), game->Kills(), game->Blocks());
}

// May be called as often as needed: the knife indicator is mirrored from its recorded position,
// not its current one. A layout at (-120, 80) goes to (120, 80) for a touch on the left.
void ZombieHUD::SetSide(bool touchOnRight) {
    if (score) score->SetLeftHand(touchOnRight);
    if (magazine) magazine->SetLeftHand(touchOnRight);
    if (missile) missile->SetLeftHand(touchOnRight);
    if (knifeIndicator) {
        knifeIndicator->SetAnchoredPosition(touchOnRight ? knifeLayoutPosition
                                                         : Vec2{-knifeLayoutPosition.x, knifeLayoutPosition.y});
    }
}

void ZombieHUD::OnLateFrame() {
    // With the controls hidden, as in a pause or after a death, nothing is polled.
    if (!game || !controlCanvas || !controlCanvas->IsEnabled()) return;
    ShowKnife();
    // While a reload is in progress the number is left to the reload display, which this would
    // otherwise overwrite each frame.
    if (magazine && game->ReloadProgress() < 0) magazine->SetMagazineNumber(game->MagazineCount(), true);
    ShowHealth(game->Health(), game->MaxHealth());
    if (routePrompt) routePrompt->SetActive(game->State() == ZombieGameplayManager::Phase::Crossroads);
}

void ZombieHUD::ShowKnife() const {
    if (!knifeFill || !knifeIcon) return;
    const float readiness = game->KnifeReadiness();
    knifeFill->fillAmount = readiness;
    // The icon never goes darker than half grey: a readiness of 0 gives 0.5, 0.4 gives 0.7 and 1
    // gives full white.
    const float grey = 0.5f + 0.5f * readiness;
    knifeIcon->color = {grey, grey, grey, 1};
}

void ZombieHUD::ShowHealth(float health, float maxHealth) {
    // Rounded up, so a player with 0.2 left still sees 1 and not 0.
    const int shown = static_cast<int>(std::ceil(health));
    // Label, bar and hit pulse change only with the whole number: a drop from 79.8 to 79.2 shows
    // 80 both times and stops here.
    if (shown == displayedHealth) return;
    // A negative displayedHealth means nothing has been shown yet, so the first value never counts
    // as a hit.
    const bool fell = displayedHealth >= 0 && shown < displayedHealth;
    displayedHealth = shown;
    if (healthLabel) healthLabel->text = std::to_string(shown);
    // A maximum of 0 gives an empty bar instead of a division by zero.
    const float fill = maxHealth > 0 ? health / maxHealth : 0;
    if (fell && hitPulse) hitPulse->ShowHit(fill);
    if (!healthFill) return;
    healthFill->fillAmount = fill;
    const float f = std::clamp(fill, 0.0f, 1.0f);
    // Green and blue drop with the health, tinting the bar from white when full, through (1, 0.5,
    // 0.5) at half, to red when empty.
    healthFill->color = {1, f, f, 1};
}
