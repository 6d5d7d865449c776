#include "content/tank/tank_sounds.h"

// Until the tank has voices of its own it borrows the fortress's nearest.
namespace tank_sounds {
namespace {

SoundSettingMulti Single(const SoundSetting& sound) {
    return {.clips = {sound.clip}, .volume = sound.volume, .minMaxPitch = sound.minMaxPitch, .mixer = sound.mixer};
}

}  // namespace

SoundSetting Cannon() {
    SoundSetting sound = sounds::MissileLaunch();
    sound.volume = 0.7f;
    return sound;
}

SoundSetting MachineGun() {
    SoundSetting sound = sounds::EnemyShot();
    sound.volume = 0.15f;
    return sound;
}

SoundSettingMulti MuzzleReport() {
    return Single(sounds::EnemyShot());
}
SoundSettingMulti ShellExplosion() {
    return Single(sounds::BarrelExplosion());
}
SoundSettingMulti TankExplosion() {
    return Single(sounds::MissileExplosion());
}
SoundSettingMulti FortressExplosion() {
    return Single(sounds::MissileExplosion());
}
SoundSettingMulti BulletHitMan() {
    return sounds::EnemyHit();
}
AudioClips DeathCries() {
    return sounds::DeathCries();
}

}  // namespace tank_sounds
