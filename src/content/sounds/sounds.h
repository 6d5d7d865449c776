#pragma once

#include "content/sounds/mixer_groups.h"
#include "foundation/audio/sound_setting.h"

class EnvironmentSoundSystem;

/// Every sound of the game, levelled against the others and ready to assign: `menu.clickSound = sounds::Click();`
namespace sounds {

// Menus and windows
SoundSetting Click();
SoundSetting Close();
SoundSetting Error();
SoundSetting Buy();  // a purchase starts, or a reward is claimed
SoundSetting Unlock();
SoundSetting Upgrade();
SoundSetting StartGame();
SoundSetting SliderTick();
SoundSetting CoinAdd();
SoundSetting CoinRemove();
AudioClips MenuMusic();

// The hero
SoundSetting RifleShot();
SoundSetting ShotNotReady();
SoundSetting StillReloading();
SoundSetting DryFire();
SoundSetting Reload();
SoundSetting ReloadGrab();
SoundSetting ReloadAttach();
SoundSetting HeroHit();

// The field
SoundSettingMulti EnemyHit();
AudioClips DeathCries();
SoundSetting EnemyShot();
SoundSetting CoverHit();
SoundSetting BarrelExplosion();
SoundSetting MissileLaunch();
SoundSetting MissileExplosion();
SoundSettingMulti BottleHit();

// The round's widgets and screens
SoundSetting MultiplierUp();
SoundSetting MultiplierDown();
SoundSetting RingNext();
SoundSetting RingReset();
SoundSetting MagazineWon();
SoundSetting MagazineCounted();
SoundSetting TimeAdded();
SoundSetting MissileAim();
SoundSetting MissileConfirm();
SoundSetting RoundEnd();
SoundSetting Report();
SoundSetting ScoreTick();

/// For a component that plays a source itself: `end.scoreCountAudioSource = AddSource(node, sounds::ScoreTick());`
AudioSource& AddSource(Node& node, const SoundSetting& sound);
/// An empty source for `MenuMusic`, on a child of its own so that it can outlive the scene.
AudioSource& AddMusicSource(Node& parent);
/// An empty source for `DeathCries`.
AudioSource& AddVoiceSource(Node& node);
/// A child with the open country's wind, birds and far-off guns.
EnvironmentSoundSystem& AddAmbience(Node& scene);

// Weather loops, for a scene that chooses its own weather
const AudioClip* CalmWind();
const AudioClip* GustyWind();

}  // namespace sounds
