#include "content/tank/tank_sounds.h"

#include "content/sounds/clips.h"

// The guns are levelled against the fortress's rifle, and the blasts against its barrel and missile.
namespace tank_sounds {

using sounds::Effect;
using sounds::OneOf;

SoundSetting Cannon() {
    return Effect("tank_cannon", 0.7f, {0.95f, 1.05f});
}

// Heard ten times a second, it strays the furthest from its pitch.
SoundSetting MachineGun() {
    return Effect("machine_gun", 0.15f, {0.88f, 1.12f});
}

SoundSettingMulti MuzzleReport() {
    return OneOf({"muzzle_report_1", "muzzle_report_2", "muzzle_report_3"}, 0.45f);
}

SoundSettingMulti ShellExplosion() {
    return OneOf({"shell_explosion_1", "shell_explosion_2"}, 0.8f);
}

SoundSettingMulti TankExplosion() {
    return OneOf({"tank_explosion_1", "tank_explosion_2"}, 0.9f);
}

// The longest keeps close to its pitch, so that slowed down it still frees its effect soon.
SoundSettingMulti FortressExplosion() {
    return OneOf({"fortress_explosion_1", "fortress_explosion_2"}, 1.0f, sounds::steady);
}

SoundSettingMulti BulletHitMan() {
    return OneOf({"bullet_hit_man_1", "bullet_hit_man_2", "bullet_hit_man_3"}, 0.5f);
}

// The men on the road are the fortress's, and cry as they do.
AudioClips DeathCries() {
    return sounds::DeathCries();
}

}  // namespace tank_sounds
