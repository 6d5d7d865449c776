#pragma once

#include "engine/math/color.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "modes/round/ui_indicator_enemy_shoot.h"

class Canvas;
class Image;
class IntSO;
class Label;
class UIEnd;
class UIGamePauseMenu;
class UIHitPulse;
class UIMagazine;
class UIMissile;
class UIRect;
class UIScore;
class ZombieGameplayManager;
class ZombieGesture;
class ZombieTutorial;

/// The zombie run's screen: it binds the round's shared magazine, score, missile, pause and results widgets to the
/// run, and adds the health bar, the knife's readiness, the crossroads prompt and the reward pulses.
class ZombieHUD final : public Component {
public:
    Handle<ZombieGesture> controls;
    Handle<UIMagazine> magazine;
    Handle<UIScore> score;
    Handle<UIMissile> missile;
    Handle<UIEnd> results;
    Handle<ZombieTutorial> tutorial;
    Handle<UIGamePauseMenu> pauseMenu;
    Handle<Canvas> controlCanvas, healthCanvas;
    Handle<Image> healthFill;
    Handle<Image> scope;                 // hidden when the screen is bound
    Handle<Image> knifeFill, knifeIcon;  // optional
    Handle<UIRect> knifeIndicator;       // optional
    Handle<Label> healthLabel;
    Handle<UIHitPulse> hitPulse;  // optional: the screen's rim flashes red whenever the shown health falls
    Handle<Node> routePrompt;
    Handle<UIRect> healthRewardFrame, magazineRewardFrame;
    Handle<Label> magazineRewardLabel;
    Color rewardColor{0.35f, 1, 0.4f, 1};
    float rewardScale = 1.22f;
    float rewardPulseSeconds = 0.47f;
    Handle<UIRect> warningLayer;
    Template attackWarningPrefab;               // builds a `UIIndicatorEnemyShoot`
    const IntSO* showAttackWarnings = nullptr;  // optional; 0 or less hides the markers
    Vec2 warningOffset{0, 40};

    void Initialize(ZombieGameplayManager& owner);
    void Gameplay(bool show);
    void Begin();
    void Recenter();
    void Reload();
    void ShowPlay();
    void UpdateReserves();
    void Pause(bool on);
    void Fire(int roundsBeforeShot);
    void StartReload(float duration);
    void PulseHealthReward();
    void PulseMagazineReward();
    /// None when the warnings are switched off.
    ShotWarning WarnRangedAttack(Handle<Node> head, float duration);
    void UpdateScore();
    void HideForDeath();
    void Finish();
    void SetSide(bool touchOnRight);
    /// The health number, rounded up, and the bar, whiter the fuller. Both are rewritten only when the number changes.
    void ShowHealth(float health, float maxHealth);

protected:
    void OnLateFrame() override;

private:
    void Pulse(const Handle<UIRect>& frame, const Handle<Label>& label, Vec3 restScale, Color restColor,
               Sequence& pulse);
    void ShowKnife() const;

    Handle<ZombieGameplayManager> game;
    Vec2 knifeLayoutPosition;
    Sequence healthPulse, magazinePulse;
    Vec3 healthFrameScale{1}, magazineFrameScale{1};
    Color healthLabelColor, magazineLabelColor;
    int displayedHealth = -1;
};
