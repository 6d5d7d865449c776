#include "content/synthesis/instruments.h"
#include "content/synthesis/recipe.h"

namespace {

/// Steel sliding on steel.
Sound Slide(float fromHertz, float toHertz, float seconds) {
    const Sound scrape = Noise(seconds).BandPass(Glide(fromHertz, toHertz, seconds), 4) * Wander(0.3f, 1, 160);
    return scrape.Faded(seconds / 3, seconds / 3).Level(1);
}

/// A bullet passing faster than sound: the air jumps, falls steadily and jumps back within a millisecond or so.
Sound Crack(float seconds) {
    Sound wave(seconds);
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        wave.samples[i] = 1 - 2 * static_cast<float>(i) / static_cast<float>(wave.samples.size() - 1);
    }
    const Sound sizzle = Noise(0.012f).HighPass(3000).Decaying(0.0001f).LowPass(10000);
    return (wave.LowPass(9000).Level(1) + sizzle.Level(0.45f)).Level(1);
}

Sound RifleShot() {
    // The crack leads; the muzzle's blast and the chamber's bark swell in under it a few milliseconds later.
    const Sound blast = Noise(0.6f).LowPass(Glide(5200, 480, 0.25f), 1).Decaying(0.0025f).Level(1);
    const Sound bark = Noise(0.3f).BandPass(Glide(950, 520, 0.12f), 2).Decaying(0.004f).Level(0.7f);
    const Sound body = Thump(150, 48, 0.36f) * 0.4f;
    const Sound muzzle = (blast + bark + body).Driven(2.6f).Level(0.7f).After(0.003f);
    // In the open the report rolls away over the hills, and comes back later and duller from each farther one.
    const Sound roll = Rumble(1500, 2.8f) * 0.3f + Steel(2300, 0.09f).After(0.06f) * 0.04f;
    const Sound report = (Crack(0.0007f) + muzzle + roll.After(0.015f)).After(0.001f);
    struct Hill {
        float seconds;  // for the sound to go and return
        float highest;  // hertz that come back
        float gain;
    };
    Sound open = report;
    for (const Hill& hill : {Hill{0.42f, 1700, 0.2f}, Hill{0.97f, 1100, 0.12f}, Hill{1.6f, 700, 0.07f}}) {
        open.MixIn(report.LowPass(hill.highest).LowPass(hill.highest), hill.seconds, hill.gain);
    }
    return open.Reverb(1.7f, 0.09f);
}

Sound EnemyShot() {
    const Sound muzzle = (Snap(1300, 0.22f) + Thump(260, 110, 0.14f) * 0.45f).Driven(3).LowPass(3600).Level(1);
    return (muzzle + Rumble(1100, 0.7f) * 0.2f).Echo(0.16f, 0.2f).Reverb(0.8f, 0.2f);
}

// The warnings tick high and dry, above the wind's breath, so that they are heard through a gust.
constexpr float aboveTheWind = 1600;  // hertz

/// A dry tick of steel, kept below the top octave, where a phone only hisses.
Sound Tick(float hertz, float seconds) {
    return (Steel(hertz, seconds) + Snap(hertz * 1.5f, 0.01f) * 0.4f).Driven(2.5f).LowPass(7000);
}

Sound ShotNotReady() {
    return (Tick(2700, 0.04f) + Tick(3300, 0.03f).After(0.045f) * 0.6f).HighPass(aboveTheWind, 1);
}

Sound StillReloading() {
    const Sound ticks = Tick(2300, 0.045f) + Tick(3050, 0.05f).After(0.075f) * 0.9f;
    return (ticks + Slide(3400, 2600, 0.07f).After(0.01f) * 0.2f).HighPass(aboveTheWind, 1);
}

Sound DryFire() {
    const Sound spring = Ring(3100, 0.22f, {{1, 1}, {1.04f, 0.7f}});
    return Steel(2600, 0.02f) * 0.4f + (Steel(1700, 0.06f) + Wood(520, 0.06f) * 0.6f + spring * 0.1f).After(0.045f);
}

Sound Reload() {
    const Sound latch = Steel(1900, 0.05f) * 0.8f + Wood(420, 0.05f) * 0.5f;
    const Sound magazineOut = Slide(2600, 1200, 0.16f).After(0.04f) * 0.45f + Steel(780, 0.12f).After(0.19f) * 0.7f;
    return (latch + magazineOut).Reverb(0.2f, 0.06f);
}

Sound ReloadGrab() {
    const Sound rattle = Scatter(0.08f, 5, [] { return Steel(Dice().Range(2000.0f, 3200.0f), 0.04f); });
    return Whoosh(700, 1900, 0.11f) * 0.6f + (Thump(240, 150, 0.07f) * 0.6f + rattle.Level(0.6f)).After(0.07f);
}

Sound ReloadAttach() {
    const Sound seat = Steel(850, 0.09f) + Thump(250, 120, 0.1f) * 0.8f;
    const Sound bolt = Slide(1400, 3000, 0.07f) * 0.4f + (Steel(1500, 0.13f) + Wood(480, 0.06f) * 0.6f).After(0.06f);
    return (seat + bolt.After(0.07f)).Driven(1.5f).Reverb(0.25f, 0.08f);
}

Sound Punch(float hertz) {
    const Sound cloth = Noise(0.13f).LowPass(Glide(3200, 500, 0.08f), 1.4f).Decaying().Level(0.9f);
    return (Thump(hertz, hertz / 2.6f, 0.17f) + cloth + Snap(hertz * 9, 0.03f) * 0.6f).Driven(2.2f).Level(1);
}

/// A hard, tight slap over a short thud.
Sound EnemyHitClean() {
    const Sound strike = Slap(2300, 0.1f) + Thump(340, 160, 0.09f) * 0.25f + Wood(1250, 0.05f) * 0.35f;
    return Carrying(strike.Driven(4));
}

/// Two blows: the kit first, bright, and the body just after it, duller, with a rattle of gear.
Sound EnemyHitThroughKit() {
    const Sound kit = Slap(3000, 0.04f) * 0.8f + Snap(4200, 0.015f) * 0.3f;
    const Sound flesh = Slap(1500, 0.09f) + Thump(280, 120, 0.1f) * 0.3f;
    const Sound gear = Scatter(0.06f, 4, [] { return Steel(Dice().Range(2400.0f, 3400.0f), 0.03f); }).Level(0.2f);
    return Carrying((kit + flesh.After(0.022f) + gear.After(0.04f)).Driven(3.5f));
}

/// A heavy blow that rings the helmet and knocks the breath out.
Sound EnemyHitOnHelmet() {
    const Sound blow = Slap(1800, 0.08f) + Snap(3500, 0.012f) * 0.4f + Thump(300, 110, 0.14f) * 0.3f;
    const Sound helmet = Steel(1650, 0.16f) * 0.22f;
    const Sound breath = Noise(0.12f).BandPass(Glide(1300, 800, 0.12f), 1.5f).Faded(0.01f, 0.09f).Level(0.18f);
    return Carrying((blow + helmet.After(0.003f) + breath.After(0.05f)).Driven(3.5f));
}

Sound HeroHit() {
    const Sound grunt = Voice(0.24f, Glide(150, 100, 0.24f), Glide(600, 430, 0.2f), 1050);
    const Sound ringingEars = Sine(0.9f, 3300).Decaying(0.08f);
    return (Punch(170) + Thump(110, 45, 0.5f) * 0.7f + grunt.After(0.05f) * 0.6f + ringingEars * 0.04f)
        .Reverb(0.4f, 0.1f);
}

Sound Cry(float seconds, float hertz, Vec2 vowel, Vec2 lastVowel) {
    const Contour pitch = Through({{0, hertz * 0.85f}, {seconds / 6, hertz * 1.15f}, {seconds, hertz * 0.6f}});
    return Voice(seconds, pitch, Glide(vowel.x, lastVowel.x, seconds), Glide(vowel.y, lastVowel.y, seconds))
        .Reverb(0.5f, 0.1f);
}

Sound CoverHit() {
    const Sound whine = Sine(0.42f, Glide(3600, 1300, 0.42f) * Wobble(0.025f, 55)).Decaying(0.02f);
    const Sound strike = Snap(1900, 0.07f) + Thump(260, 120, 0.1f) * 0.7f + Wood(640, 0.05f) * 0.4f;
    return (strike.Driven(2).Level(1) + Debris(0.3f, 14).After(0.03f) * 0.25f + whine.After(0.015f) * 0.22f)
        .Reverb(0.4f, 0.1f);
}

/// `size` is 1 for a barrel; more is longer and deeper.
Sound Explosion(float size) {
    const float length = 2 * size;
    const Sound fireball = Noise(length).LowPass(Glide(4500, 220, length / 2), 1) * Wander(0.55f, 1, 35);
    const Sound blast =
        Snap(2200, 0.09f) * 0.7f + fireball.Decaying(0.004f).Level(1) + Thump(140 / size, 42, 0.8f * size) * 0.55f;
    return (blast.Driven(4).Level(1) + Rumble(520, length * 1.5f) * 0.45f +
            Debris(length * 0.5f, 45).After(0.25f) * 0.12f)
        .Echo(0.27f, 0.15f)
        .Reverb(1.1f, 0.12f);
}

Sound BarrelExplosion() {
    return Explosion(1) + Steel(310, 0.6f) * 0.35f + Steel(540, 0.25f).After(0.62f) * 0.07f;
}

Sound MissileLaunch() {
    constexpr float length = 1.2f;
    const Sound motor = Noise(length).BandPass(Glide(500, 1700, length), 1) * Wander(0.6f, 1, 60);
    const Sound whistle = Sine(length, Glide(2500, 850, length) * Wobble(0.006f, 17));
    const Sound flight = (motor.Level(1) + whistle * 0.22f + Noise(length).LowPass(220).Level(0.5f)).Faded(0.25f, 0.4f);
    return (Thump(170, 70, 0.25f) * 0.6f + Snap(900, 0.2f) * 0.5f + flight).Reverb(0.6f, 0.12f);
}

/// A bottle bursting: `neckHertz` sets its size, `heft` its thickness. Its shards chime low enough that the top stays
/// quiet: glass rings brightly, but on a phone the highest octave is only hiss.
Sound BottleHit(float neckHertz, float heft, int shardCount, float shardSeconds) {
    constexpr float highestShard = 4600;  // hertz; the upper partials ring on above it, which `glassTop` dulls
    constexpr float glassTop = 7000;
    const Sound burst = Noise(0.12f).BandPass(3200, 0.8f).LowPass(glassTop).Decaying(0.0005f).Level(0.8f);
    const Sound neck = Glass(neckHertz, 0.16f) * 0.7f + Thump(neckHertz / 3, neckHertz / 6, 0.06f) * heft;
    const Sound shards = Scatter(shardSeconds, shardCount,
                                 [] { return Glass(Dice().Range(2000.0f, highestShard), Dice().Range(0.05f, 0.2f)); });
    const Sound broken = (burst + neck).Driven(2).Level(1) + shards.LowPass(glassTop).Level(0.7f).After(0.012f);
    return broken.LowPass(glassTop).Reverb(0.5f, 0.12f);
}

}  // namespace

// A recipe listed under several names comes out differently each time.
std::vector<Recipe> CombatRecipes() {
    return {
        {"rifle_shot", RifleShot},
        {"enemy_shot", EnemyShot},
        {"shot_not_ready", ShotNotReady},
        {"still_reloading", StillReloading},
        {"dry_fire", DryFire},
        {"reload", Reload},
        {"reload_grab", ReloadGrab},
        {"reload_attach", ReloadAttach},
        {"hero_hit", HeroHit},
        {"enemy_hit_1", EnemyHitClean},
        {"enemy_hit_2", EnemyHitThroughKit},
        {"enemy_hit_3", EnemyHitOnHelmet},
        {"death_cry_1", [] { return Cry(0.5f, 210, {780, 1250}, {600, 1050}); }},
        {"death_cry_2", [] { return Cry(0.3f, 165, {520, 900}, {340, 720}); }},
        {"death_cry_3", [] { return Cry(0.62f, 255, {800, 1200}, {420, 1950}); }},
        {"death_cry_4", [] { return Cry(0.36f, 140, {640, 1200}, {480, 1000}); }},
        {"cover_hit", CoverHit},
        {"barrel_explosion", BarrelExplosion},
        {"missile_launch", MissileLaunch},
        {"missile_explosion", [] { return Explosion(1.5f); }},
        {"bottle_hit_1", [] { return BottleHit(1700, 0.3f, 32, 0.45f); }},
        {"bottle_hit_2", [] { return BottleHit(1100, 0.6f, 50, 0.7f); }},
        {"bottle_hit_3", [] { return BottleHit(1400, 0.45f, 40, 0.55f).After(0.025f) + Glass(2900, 0.03f) * 0.3f; }},
    };
}
