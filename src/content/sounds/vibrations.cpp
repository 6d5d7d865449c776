/*
 * Defines the haptic patterns in two ways: a preset chosen by a HapticImpact value, or a list of
 * steps with three numbers each. Every pattern also carries a name, which is its function's name
 * in snake case. The enumerators are brought into this namespace here and not in the header, so
 * callers don't see them, but no function here may be called Light, Success or the like.
 */
#include "content/sounds/vibrations.h"

namespace vibrations {

using enum HapticImpact;

// clang-format off
HapticPattern Error()            { return HapticPattern::Preset("error", Failure); }
// The last number of a step stays within 255 throughout these tables.
HapticPattern Unlock()           { return {"unlock", {{0, 25, 255}, {90, 25, 120}, {60, 25, 170}, {60, 90, 255}}}; }
HapticPattern Upgrade()          { return HapticPattern::Preset("upgrade", Success); }
HapticPattern Coin()             { return HapticPattern::Preset("coin", Selection); }

HapticPattern RifleShot()        { return {"rifle_shot", {{0, 30, 255}, {0, 45, 90}}}; }
HapticPattern ShotNotReady()     { return HapticPattern::Preset("shot_not_ready", Selection); }
HapticPattern StillReloading()   { return {"still_reloading", {{0, 12, 90}, {60, 12, 90}}}; }
HapticPattern DryFire()          { return HapticPattern::Preset("dry_fire", Warning); }
// Four patterns share Light: this one, CoverHit, MagazineCounted and TimeAdded. They differ in
// name alone.
HapticPattern Reload()           { return HapticPattern::Preset("reload", Light); }
HapticPattern ReloadGrab()       { return HapticPattern::Preset("reload_grab", Soft); }
HapticPattern ReloadAttach()     { return HapticPattern::Preset("reload_attach", Rigid); }
HapticPattern HeroHit()          { return {"hero_hit", {{0, 90, 255}, {30, 80, 130}}}; }
HapticPattern HeroDeath()        { return {"hero_death", {{0, 140, 255}, {120, 90, 180}, {220, 160, 90}}}; }

HapticPattern EnemyHit()         { return HapticPattern::Preset("enemy_hit", Medium); }
HapticPattern CoverHit()         { return HapticPattern::Preset("cover_hit", Light); }
// The last numbers fall from step to step, 255, 150, 60, as they do in MissileExplosion; those of
// MissileLaunch rise instead, 50, 90, 130.
HapticPattern BarrelExplosion()  { return {"barrel_explosion", {{0, 90, 255}, {0, 110, 150}, {0, 130, 60}}}; }
HapticPattern MissileLaunch()    { return {"missile_launch", {{0, 120, 50}, {0, 120, 90}, {0, 120, 130}}}; }
HapticPattern MissileExplosion() { return {"missile_explosion", {{0, 160, 255}, {0, 180, 170}, {0, 240, 70}}}; }
HapticPattern BottleHit()        { return HapticPattern::Preset("bottle_hit", Rigid); }

HapticPattern MultiplierUp()     { return {"multiplier_up", {{0, 20, 110}, {50, 20, 170}, {50, 45, 255}}}; }
HapticPattern MultiplierDown()   { return HapticPattern::Preset("multiplier_down", Soft); }
HapticPattern MagazineWon()      { return HapticPattern::Preset("magazine_won", Success); }
HapticPattern MagazineCounted()  { return HapticPattern::Preset("magazine_counted", Light); }
HapticPattern TimeAdded()        { return HapticPattern::Preset("time_added", Light); }
// Aiming takes Medium and confirming takes Heavy, so the two stages differ by preset.
HapticPattern MissileAim()       { return HapticPattern::Preset("missile_aim", Medium); }
HapticPattern MissileConfirm()   { return HapticPattern::Preset("missile_confirm", Heavy); }
// clang-format on

}  // namespace vibrations
