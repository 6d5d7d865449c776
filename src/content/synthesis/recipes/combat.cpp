#include "content/synthesis/instruments.h"
#include "content/synthesis/recipe.h"

namespace {

/// Low thunder that rolls away.
Sound Rumble(float corner, float seconds) {
    const Sound roll = Noise(seconds).LowPass(Glide(corner, corner / 4, seconds)) * Wander(0.45f, 1, 11);
    return roll.Decaying(0.03f).Level(1);
}

/// Earth and pebbles coming down.
Sound Debris(float seconds, int count) {
    return Scatter(seconds, count, [] { return Snap(Dice().Range(700.0f, 3800.0f), 0.03f); }).Level(1);
}

/// Steel sliding on steel.
Sound Slide(float fromHertz, float toHertz, float seconds) {
    const Sound scrape = Noise(seconds).BandPass(Glide(fromHertz, toHertz, seconds), 4) * Wander(0.3f, 1, 160);
    return scrape.Faded(seconds / 3, seconds / 3).Level(1);
}

Sound RifleShot() {
    const Sound crack = Noise(0.05f).HighPass(1800).Decaying(0.0002f).Level(1);
    const Sound blast = Noise(0.55f).LowPass(Glide(6500, 600, 0.22f), 1).Decaying(0.0005f).Level(1);
    const Sound bark = Noise(0.3f).BandPass(620, 2.5f).Decaying().Level(0.8f);
    const Sound muzzle = (crack + blast + bark + Thump(190, 55, 0.32f) * 0.5f).Driven(5).Level(1);
    return (muzzle + Rumble(1800, 1.9f) * 0.26f + Steel(2300, 0.09f).After(0.06f) * 0.06f)
        .Echo(0.21f, 0.14f)
        .Reverb(1.1f, 0.12f)
        .Driven(1.3f);
}

Sound EnemyShot() {
    const Sound muzzle = (Snap(1300, 0.22f) + Thump(260, 110, 0.14f) * 0.45f).Driven(3).LowPass(3600).Level(1);
    return (muzzle + Rumble(1100, 0.7f) * 0.2f).Echo(0.16f, 0.2f).Reverb(0.8f, 0.2f);
}

Sound ShotNotReady() {
    return Steel(1300, 0.04f).LowPass(3000) + Wood(380, 0.05f) * 0.7f;
}

Sound StillReloading() {
    return Wood(520, 0.05f) + Wood(440, 0.06f).After(0.07f) * 0.8f + Slide(1500, 1100, 0.07f) * 0.2f;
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

Sound EnemyHit() {
    return Punch(Dice().Range(210.0f, 300.0f)) + Wood(Dice().Range(800.0f, 1100.0f), 0.05f) * 0.3f;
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

Sound BottleHit() {
    const Sound burst = Noise(0.16f).HighPass(2600).Decaying(0.0004f).Level(0.9f);
    const Sound neck = Glass(Dice().Range(1150.0f, 1700.0f), 0.16f) * 0.7f + Thump(520, 260, 0.05f) * 0.4f;
    const Sound shards = Scatter(0.6f, 42, [] {
        const float hertz = Dice().Range(2300.0f, 7200.0f);
        return Glass(hertz, Dice().Range(0.05f, 0.22f));
    });
    return ((burst + neck).Driven(2).Level(1) + shards.Level(0.75f).After(0.012f)).Reverb(0.5f, 0.12f);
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
        {"enemy_hit_1", EnemyHit},
        {"enemy_hit_2", EnemyHit},
        {"enemy_hit_3", EnemyHit},
        {"death_cry_1", [] { return Cry(0.5f, 210, {780, 1250}, {600, 1050}); }},
        {"death_cry_2", [] { return Cry(0.3f, 165, {520, 900}, {340, 720}); }},
        {"death_cry_3", [] { return Cry(0.62f, 255, {800, 1200}, {420, 1950}); }},
        {"death_cry_4", [] { return Cry(0.36f, 140, {640, 1200}, {480, 1000}); }},
        {"cover_hit", CoverHit},
        {"barrel_explosion", BarrelExplosion},
        {"missile_launch", MissileLaunch},
        {"missile_explosion", [] { return Explosion(1.5f); }},
        {"bottle_hit_1", BottleHit},
        {"bottle_hit_2", BottleHit},
        {"bottle_hit_3", BottleHit},
    };
}
