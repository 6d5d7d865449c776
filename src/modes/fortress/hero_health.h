#pragma once

#include "engine/core/event.h"
#include "engine/platform/haptics.h"
#include "engine/tween/shake.h"
#include "foundation/audio/sound_setting.h"
#include "modes/shared/character_variables.h"

class BoolSO;
class HeroDie;
class ParticleSystem;

class HeroHealth : public Component {
public:
    Handle<CharacterVariables> characterVariables;  // unset: he counts as alive
    float health = 1;
    Handle<HeroDie> die;        // optional
    Handle<Node> bulletTarget;  // optional
    const BoolSO* isVibrate = nullptr;
    HapticPattern hitVibratePattern;
    ShakeSettings hitCameraShakeSettings;
    SoundSetting hitSound;
    Handle<ParticleSystem> hitEffect;  // optional
    Event<> Damaged;                   // after each hit, the last one included

    /// Where enemy bullets fly to.
    Node& BulletTarget() const { return bulletTarget ? *bulletTarget : GetNode(); }
    /// From 1, as he was set up, to 0.
    float HealthLeft() const { return fullHealth > 0 ? health / fullHealth : 0; }

    void Initialize(float full) {
        health = full;
        fullHealth = full;
    }
    /// A hit also breaks the streak of good shots.
    void GetDamage(float damage, Vec3 hitDirection = {});

private:
    float fullHealth = 1;
};
