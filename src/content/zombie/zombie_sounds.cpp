#include "content/zombie/zombie_sounds.h"

// Placeholder bodies, so that the mode links while its sounds are made.
#pragma clang diagnostic ignored "-Wunused-parameter"

namespace zombie_sounds {
const AudioClip* PistolShot() {
    return nullptr;
}
const AudioClip* KnifeSwing() {
    return nullptr;
}
AudioClips KnifeImpacts() {
    return {};
}
SoundSetting EmptyClick() {
    return {};
}
HapticPattern EmptyClickBuzz() {
    return {};
}
std::vector<ReloadStep> ReloadSteps() {
    return {};
}
SoundSettingMulti AvatarHit() {
    return {};
}
SoundSettingMulti ZombieHit() {
    return {};
}
AudioClips Growls() {
    return {};
}
AudioClips AttackVoices(ZombieKind kind) {
    return {};
}
AudioClips Deaths() {
    return {};
}
const AudioClip* ZombieGunshot() {
    return nullptr;
}
SoundSettingMulti BottleBurst() {
    return {};
}
AudioClips WeatherLoops() {
    return {};
}
}  // namespace zombie_sounds
