#include "content/zombie/zombie_sounds.h"

#include "content/sounds/clips.h"

// Levelled against the fortress's rifle and hits: the pistol is the smaller gun, the zombies' voices are set by the
// zombie itself (a growl quieter than an attack), and a hit carries on a phone's speaker as the shot does.
namespace zombie_sounds {

using sounds::Clip;
using sounds::Clips;
using sounds::Effect;
using sounds::OneOf;

const AudioClip* PistolShot() {
    return Clip("zombie_pistol_shot");
}

const AudioClip* KnifeSwing() {
    return Clip("zombie_knife_swing");
}

AudioClips KnifeImpacts() {
    return Clips({"zombie_knife_impact_1", "zombie_knife_impact_2", "zombie_knife_impact_3"});
}

SoundSetting EmptyClick() {
    return Effect("zombie_empty_click", 0.85f, sounds::steady);
}

// A tick in the finger, no more: the gun is empty, nothing went off.
HapticPattern EmptyClickBuzz() {
    return {.name = "ZombieEmptyClick", .pulses = {{.duration = 12, .strength = 110}}};
}

std::vector<ReloadStep> ReloadSteps() {
    return {
        {.progress = 0.1f,
         .sound = Effect("zombie_magazine_out", 0.55f, sounds::steady),
         .buzz = {.name = "ZombieMagazineOut", .pulses = {{.duration = 18, .strength = 120}}}},
        {.progress = 0.55f,
         .sound = Effect("zombie_magazine_in", 0.65f, sounds::steady),
         .buzz = {.name = "ZombieMagazineIn", .pulses = {{.duration = 30, .strength = 200}}}},
        {.progress = 0.82f,
         .sound = Effect("zombie_slide", 0.65f, sounds::steady),
         .buzz = {.name = "ZombieSlide",
                  .pulses = {{.duration = 16, .strength = 150}, {.delay = 80, .duration = 28, .strength = 235}}}},
    };
}

SoundSettingMulti AvatarHit() {
    return OneOf({"zombie_avatar_hit_1", "zombie_avatar_hit_2"}, 0.9f, sounds::steady);
}

SoundSettingMulti ZombieHit() {
    return OneOf({"zombie_hit_1", "zombie_hit_2", "zombie_hit_3"}, 0.9f);
}

AudioClips Growls() {
    return Clips({"zombie_growl_1", "zombie_growl_2", "zombie_growl_3", "zombie_growl_4", "zombie_growl_5"});
}

AudioClips AttackVoices(ZombieKind kind) {
    switch (kind) {
        case ZombieKind::Biter: return Clips({"zombie_biter_snarl_1", "zombie_biter_snarl_2"});
        case ZombieKind::Machete: return Clips({"zombie_machete_roar_1", "zombie_machete_roar_2"});
        case ZombieKind::Thrower: return Clips({"zombie_thrower_grunt_1", "zombie_thrower_grunt_2"});
        case ZombieKind::Shooter: return Clips({"zombie_shooter_bark_1", "zombie_shooter_bark_2"});
    }
    return {};
}

AudioClips Deaths() {
    return Clips({"zombie_death_1", "zombie_death_2", "zombie_death_3"});
}

const AudioClip* ZombieGunshot() {
    return Clip("zombie_gunshot");
}

SoundSettingMulti BottleBurst() {
    return OneOf({"zombie_bottle_burst_1", "zombie_bottle_burst_2"}, 0.7f);
}

AudioClips WeatherLoops() {
    return Clips({"zombie_weather_dusk", "zombie_weather_night_rain", "zombie_weather_foggy_dawn"});
}

}  // namespace zombie_sounds
