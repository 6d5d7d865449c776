#pragma once

#include <vector>

#include "content/sounds/sounds.h"
#include "engine/platform/haptics.h"
#include "modes/zombie/enemy/zombie_enemy_profile.h"

// What the zombie mode sounds like, and how its pistol feels in the hand.
namespace zombie_sounds {
const AudioClip* PistolShot();
const AudioClip* KnifeSwing();
AudioClips KnifeImpacts();  // two or more, never the same twice in a row
SoundSetting EmptyClick();  // a dry trigger
HapticPattern EmptyClickBuzz();
/// The reload's steps in order, each with the share of the reload at which it sounds and its buzz.
struct ReloadStep {
    float progress = 0;
    SoundSetting sound;
    HapticPattern buzz;
};
std::vector<ReloadStep> ReloadSteps();
SoundSettingMulti AvatarHit();  // a blow or a bullet on the player
SoundSettingMulti ZombieHit();  // a round into a zombie
AudioClips Growls();
AudioClips AttackVoices(ZombieKind kind);
AudioClips Deaths();
const AudioClip* ZombieGunshot();
SoundSettingMulti BottleBurst();  // a fire bottle smashing into flames
/// One loop for each weather of the city, in the order of `ZombieWeathers`.
AudioClips WeatherLoops();
}  // namespace zombie_sounds
