#pragma once

#include "engine/platform/haptics.h"
#include "foundation/audio/sound_setting.h"
#include "modes/round/fortress_bindings.h"
#include "modes/shared/character_variables.h"

class BoolSO;

enum class ShootResponsesType { Shoot, IsShooting, Reload, IsReloading, NoBullet, Dead };

/// The hero's ammunition, and the time that shots and reloads take.
class HeroMagazine : public Component, public IMagazine {
public:
    /// The recovery after a shot is over.
    Event<> ShootingCompleted;

    bool shouldShowNoBulletMenu = true;
    Handle<CharacterVariables> characterVariables;  // unset: he counts as alive
    int bulletPerMag = 5;
    float shootTime = 0.1f;                    // seconds
    float reloadTime = 1;                      // seconds
    float reloadAttachNormalizedTime = 0.95f;  // how far into a reload the new magazine clicks in

    const BoolSO* isVibrate = nullptr;
    SoundSetting shootSound;
    HapticPattern shootVibratePattern;
    SoundSetting isShootingSound;  // a shot refused during the recovery
    HapticPattern isShootingVibratePattern;
    SoundSetting inReloadingSound;  // a shot refused during a reload
    HapticPattern inReloadingVibratePattern;
    SoundSetting reloadSound;
    HapticPattern reloadVibratePattern;
    SoundSetting reloadGrabSound;
    HapticPattern reloadGrabVibratePattern;
    SoundSetting reloadAttachSound;
    HapticPattern reloadAttachVibratePattern;
    SoundSetting shootNoBulletSound;
    HapticPattern shootNoBulletVibratePattern;

    /// `magSize` is the number of magazines, and the most he can ever hold.
    void Initialize(int magSize, float newReloadTime, float newShootTime);

    int MagazineNumber() const override { return magazineNumber; }
    int MaxMagazineNumber() const override { return maxMagazineNumber; }
    int BulletNumber() const { return bulletNumber; }
    bool IsDry() const override { return bulletNumber <= 0 && magazineNumber <= 1; }
    bool IsDead() const { return CharacterVariables::SayDead(characterVariables); }
    bool IsShootAvailable() const { return !IsDead() && !isShooting && !isReloading && bulletNumber > 0; }

    /// Answers a pull of the trigger. A refusal is heard and felt, and may start a reload or open the offer.
    ShootResponsesType CanShoot();
    /// Spends a bullet, after `CanShoot` has allowed it.
    void Shoot() { StartRoutine(Shooting()); }
    void Reload();

    void AddMagazineFromScore(int circleX);
    void AddMagazineFromRevive(int magNumber);
    bool TrySpendMagazines(int amount) override;

private:
    Routine Shooting();
    Routine Reloading();
    void Cue(SoundSetting& sound, const HapticPattern& pattern);

    int magazineNumber = 0;
    int maxMagazineNumber = 0;
    int bulletNumber = 0;
    bool isShooting = false;
    bool isReloading = false;
};
