/*
 * Keeps the levels and pitch ranges of the game's sounds in one table, and builds the audio
 * sources that some of them play through. Each row of the table goes through Effect, which fetches
 * the shared clip by name and puts it on the effects mixer; sounds with several takes go through
 * OneOf, and plain clip lists through Clips. Those lists carry no level, so AddMusicSource and
 * AddVoiceSource set it for them. Settings are returned by value, so a caller can alter its copy
 * without touching the table.
 */
#include "content/sounds/sounds.h"

#include "content/sounds/clips.h"
#include "foundation/audio/environment_sound_system.h"

namespace sounds {

// clang-format off
SoundSetting Click()            { return Effect("click",             0.65f, steady); }
SoundSetting Close()            { return Effect("close",             0.45f, steady); }
SoundSetting Error()            { return Effect("error",             0.50f, inTune); }
SoundSetting Buy()              { return Effect("buy",               0.45f, inTune); }
SoundSetting Unlock()           { return Effect("unlock",            0.80f, inTune); }
SoundSetting Upgrade()          { return Effect("upgrade",           0.60f, inTune); }
SoundSetting StartGame()        { return Effect("start_game",        0.70f, inTune); }
SoundSetting SliderTick()       { return Effect("slider_tick",       0.60f, steady); }
SoundSetting CoinAdd()          { return Effect("coin_add",          0.26f, steady); }
SoundSetting CoinRemove()       { return Effect("coin_remove",       0.26f, steady); }

// A range of its own, 6% either way, between the 3% of steady and the 10% of varied.
SoundSetting RifleShot()        { return Effect("rifle_shot",        0.85f, {0.94f, 1.06f}); }
SoundSetting ShotNotReady()     { return Effect("shot_not_ready",    0.70f, varied); }
SoundSetting StillReloading()   { return Effect("still_reloading",   0.70f, steady); }
SoundSetting DryFire()          { return Effect("dry_fire",          0.90f, steady); }
SoundSetting Reload()           { return Effect("reload",            0.60f, steady); }
SoundSetting ReloadGrab()       { return Effect("reload_grab",       0.40f, varied); }
SoundSetting ReloadAttach()     { return Effect("reload_attach",     0.65f, steady); }
SoundSetting HeroHit()          { return Effect("hero_hit",          0.90f, steady); }

SoundSetting EnemyShot()        { return Effect("enemy_shot",        0.55f, varied); }
// The widest pitch range in this table, 15% either way.
SoundSetting CoverHit()         { return Effect("cover_hit",         0.55f, {0.85f, 1.15f}); }
SoundSetting BarrelExplosion()  { return Effect("barrel_explosion",  0.90f, varied); }
SoundSetting MissileLaunch()    { return Effect("missile_launch",    0.55f, steady); }
SoundSetting MissileExplosion() { return Effect("missile_explosion", 1.00f, steady); }

SoundSetting MultiplierUp()     { return Effect("multiplier_up",     0.65f, inTune); }
SoundSetting MultiplierDown()   { return Effect("multiplier_down",   0.22f, steady); }
SoundSetting RingNext()         { return Effect("ring_next",         0.25f, inTune); }
SoundSetting RingReset()        { return Effect("ring_reset",        0.28f, inTune); }
SoundSetting MagazineWon()      { return Effect("magazine_won",      0.50f, inTune); }
SoundSetting MagazineCounted()  { return Effect("magazine_counted",  0.45f, inTune); }
SoundSetting TimeAdded()        { return Effect("time_added",        0.25f, inTune); }
SoundSetting MissileAim()       { return Effect("missile_aim",       0.45f, inTune); }
SoundSetting MissileConfirm()   { return Effect("missile_confirm",   0.40f, inTune); }
SoundSetting RoundEnd()         { return Effect("round_end",         0.75f, inTune); }
SoundSetting Report()           { return Effect("report",            0.65f, inTune); }
SoundSetting ScoreTick()        { return Effect("score_tick",        0.38f, inTune); }
// clang-format on

SoundSettingMulti EnemyHit() {
    // No pitch is given, so the default of OneOf applies: one of three clips, at 0.9 to 1.1 times
    // its pitch.
    return OneOf({"enemy_hit_1", "enemy_hit_2", "enemy_hit_3"}, 0.9f);
}

SoundSettingMulti BottleHit() {
    return OneOf({"bottle_hit_1", "bottle_hit_2", "bottle_hit_3"}, 0.7f);
}

AudioClips DeathCries() {
    // Clips alone have no volume; the source from AddVoiceSource plays them at 0.22.
    return Clips({"death_cry_1", "death_cry_2", "death_cry_3", "death_cry_4"});
}

AudioClips MenuMusic() {
    // The level of 0.85 and the music mixer come from AddMusicSource, not from here.
    return Clips({"music_riders_dance", "music_caravan_at_dusk"});
}

// The pitch range of the sound is not carried over to the source. A sound that is inTune, such as
// ScoreTick, loses nothing by that.
AudioSource& AddSource(Node& node, const SoundSetting& sound) {
    return node.Add<AudioSource>([&](AudioSource& source) {
        source.clip = sound.clip;
        source.mixer = sound.mixer;
        source.volume = sound.volume;
        source.loop = sound.isLoop;
    });
}

AudioSource& AddMusicSource(Node& parent) {
    // No clip is named, so one must be assigned before the source has anything to play.
    return AddSource(parent.AddChild("Music"), {.volume = 0.85f, .mixer = &mixers::music});
}

AudioSource& AddVoiceSource(Node& node) {
    return AddSource(node, {.volume = 0.22f, .mixer = &mixers::effects});
}

EnvironmentSoundSystem& AddAmbience(Node& scene) {
    Node& node = scene.AddChild("Ambience");
    // Every call adds one more source to the same node, so wind, birds and guns can overlap, each
    // at its own level. It gives back an address because the system refers to its sources by
    // pointer.
    const auto source = [&](float volume, bool loop = false) {
        return &AddSource(node, {.volume = volume, .isLoop = loop, .mixer = &mixers::ambience});
    };
    // The system is added first and filled in afterwards, so nothing that it does while being
    // added can rely on the fields below.
    auto& ambience = node.Add<EnvironmentSoundSystem>();
    // Of the three sources the wind alone loops; the other two take the default of the lambda.
    ambience.weatherAS = source(0.16f, /*loop=*/true);
    ambience.weatherACs = {CalmWind(), GustyWind()};
    ambience.sounds = {
        {source(0.06f), {5, 12}, Clips({"lark_1", "lark_2", "dove", "hawk"})},
        {source(0.16f), {9, 20}, Clips({"distant_guns_1", "distant_guns_2", "distant_shell"})},
    };
    return ambience;
}

// Goes through Clip, so the ambience and a scene that chooses its own weather share the same clip.
const AudioClip* CalmWind() {
    return Clip("wind_calm");
}

const AudioClip* GustyWind() {
    return Clip("wind_gusty");
}

}  // namespace sounds
