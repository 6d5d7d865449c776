#include "content/synthesis/instruments.h"
#include "content/synthesis/recipe.h"

namespace {

// The guns

/// The tank's own gun, heard from the turret: a sharp crack over a deep blow, the breech's clank as it recoils, and a
/// short roll. It is heard a few times a minute, so it may be big, but its tail is short: the road goes on.
Sound TankCannon() {
    const Sound crack = (Noise(0.025f).HighPass(1500).Decaying(0.0002f).LowPass(8000) + Snap(2600, 0.05f)).Level(1);
    const Sound blast = Noise(0.7f).LowPass(Glide(5000, 260, 0.35f), 1).Decaying(0.002f).Level(1);
    // The blow's middle, which is all of it that a phone's speaker can give.
    const Sound bark = Noise(0.4f).BandPass(Glide(900, 380, 0.2f), 1.6f).Decaying(0.003f).Level(1);
    const Sound boom = Thump(85, 30, 1.0f) * 0.6f;
    const Sound body = (blast + bark + boom + crack * 0.6f).Driven(4).Level(1);
    const Sound breech = Steel(560, 0.2f).After(0.09f) * 0.05f;
    const Sound roll = Rumble(800, 1.1f).After(0.03f) * 0.3f;
    return (body + breech + roll).Echo(0.32f, 0.12f).Reverb(0.6f, 0.1f);
}

/// One round of a machine gun, all crack and no boom.
Sound Round(float hertz) {
    constexpr float lowestKept = 350;  // hertz: a burst ten times a second would soon boom and weary
    constexpr float highestKept = 6000;
    const Sound pop = Noise(0.04f).BandPass(Glide(hertz * 1.5f, hertz, 0.012f), 1.1f).Decaying(0.0002f).Level(1);
    const Sound bark = Noise(0.035f).BandPass(hertz / 2, 1.4f).Decaying(0.001f).Level(0.6f);
    const Sound knock = Thump(380, 200, 0.03f) * 0.3f;
    return (pop + bark + knock).Driven(4.5f).HighPass(lowestKept).LowPass(highestKept).Level(1);
}

/// A round from each of the two guns, the second a little after and softer, and dry: the volley repeats every tenth of
/// a second on one source, which cuts off what is left of the one before, so it is over well within that.
Sound MachineGunVolley() {
    return Round(1600) + Round(1250).After(0.036f) * 0.75f;
}

/// A cannon fired down the road, heard from afar: its crack is lost on the way, and the country answers it.
Sound MuzzleReport(float hertz, float echo) {
    const Sound roll = Noise(1.2f).LowPass(Glide(1300, 200, 0.8f)) * Wander(0.5f, 1, 14);
    const Sound report = Thump(hertz, 40, 0.5f) * 0.8f + roll.Decaying(0.006f).Level(1);
    return report.Driven(2).LowPass(1600).Echo(echo, 0.3f).Reverb(1.1f, 0.22f);
}

// The blasts

/// Earth thrown up and coming down again: clods first, then sand.
Sound Earth(float seconds) {
    const Sound sand = Noise(seconds).BandPass(2200, 0.8f).Faded(seconds / 4, seconds * 0.6f) * Wander(0.3f, 1, 40);
    return Debris(seconds, 40) + sand.Level(0.5f);
}

/// Steel plates and links thrown off, ringing as they land.
Sound Wreckage(float seconds, int count) {
    return Scatter(seconds, count, [] { return Steel(Dice().Range(900.0f, 3200.0f), Dice().Range(0.05f, 0.18f)); })
        .Level(1);
}

/// Stones and beams coming down, heavy and dull.
Sound Masonry(float seconds, int count) {
    const auto stone = [] {
        const float hertz = Dice().Range(180.0f, 420.0f);
        return Thump(hertz, hertz / 2, Dice().Range(0.06f, 0.14f)) + Snap(hertz * 4, 0.03f) * 0.3f;
    };
    return Scatter(seconds, count, stone).LowPass(2500).Level(1);
}

/// The flash and the blow of a charge going up: `size` is 1 for a shell; more is longer and deeper.
Sound Blast(float size) {
    const float length = size;
    const Sound fireball = Noise(length).LowPass(Glide(5000, 240, length / 2), 1) * Wander(0.55f, 1, 30);
    const Sound bark = Noise(length / 2).BandPass(Glide(1300, 420, length / 4), 1.4f).Decaying(0.004f).Level(0.6f);
    const Sound blow = Snap(2000, 0.08f) * 0.6f + fireball.Decaying(0.003f).Level(1) + bark +
                       Thump(120 / size, 34, 0.6f * size) * 0.6f;
    return blow.Driven(4).Level(1);
}

/// A shell or a mine bursting in the road.
Sound ShellExplosion() {
    return (Blast(1) + Earth(0.9f).After(0.12f) * 0.2f + Rumble(600, 1.1f) * 0.35f)
        .Echo(0.25f, 0.12f)
        .Reverb(0.5f, 0.1f);
}

/// A tank blowing up: the hull's blast, its own shells going up just after, and its steel ringing and clattering down.
Sound TankExplosion() {
    const Sound hull = Steel(170, 0.9f) * 0.3f + Steel(260, 0.5f).After(0.05f) * 0.15f;
    const Sound cookOff = Blast(0.8f).After(Dice().Range(0.25f, 0.4f)) * 0.45f;
    const Sound wreck = Blast(1.6f) + cookOff + hull + Wreckage(1.5f, 30).After(0.2f) * 0.16f;
    return (wreck + Rumble(520, 2.0f) * 0.4f).Echo(0.3f, 0.14f).Reverb(0.7f, 0.12f);
}

/// A fortress brought down: the biggest blast, and then its walls giving way and rumbling down in stones.
Sound FortressExplosion() {
    constexpr float collapse = 1.4f;  // seconds that the walls take to come down
    const Sound walls = Noise(collapse).LowPass(Glide(700, 160, collapse)) * Wander(0.35f, 1, 9);
    const Sound fall = walls.Faded(0.3f, collapse * 0.6f).Level(1) + Masonry(collapse * 0.8f, 34).Level(0.5f);
    return (Blast(1.9f) + fall.After(0.25f) * 0.5f + Rumble(320, 1.6f) * 0.45f)
        .Driven(2)
        .Echo(0.33f, 0.16f)
        .Reverb(0.7f, 0.12f);
}

// The men on foot

/// A machine gun's bullet striking a man: lighter and shorter than a rifle's, since a volley brings several.
Sound HitMan(float hertz, float seconds, float thud) {
    return Carrying((Slap(hertz, seconds) + Thump(hertz / 7, hertz / 16, seconds) * thud).Driven(3.5f));
}

/// The bullet through the coat: the slap, and a puff of cloth.
Sound HitManThroughCoat() {
    const Sound cloth = Noise(0.06f).BandPass(Glide(2600, 1200, 0.05f), 1.2f).Decaying(0.002f).Level(0.4f);
    return HitMan(1900, 0.07f, 0.2f) + Carrying(cloth).After(0.012f);
}

/// The bullet on his gear: a tick of steel before the slap.
Sound HitManOnGear() {
    return Carrying(Steel(2900, 0.03f)) * 0.35f + HitMan(1600, 0.08f, 0.25f).After(0.008f);
}

}  // namespace

// A recipe listed under several names comes out differently each time.
std::vector<Recipe> TankRecipes() {
    return {
        {"tank_cannon", TankCannon},
        {"machine_gun", MachineGunVolley},
        {"muzzle_report_1", [] { return MuzzleReport(105, 0.34f); }},
        {"muzzle_report_2", [] { return MuzzleReport(90, 0.45f); }},
        {"muzzle_report_3", [] { return MuzzleReport(120, 0.28f); }},
        {"shell_explosion_1", ShellExplosion},
        {"shell_explosion_2", ShellExplosion},
        {"tank_explosion_1", TankExplosion},
        {"tank_explosion_2", TankExplosion},
        {"fortress_explosion_1", FortressExplosion},
        {"fortress_explosion_2", FortressExplosion},
        {"bullet_hit_man_1", [] { return HitMan(2200, 0.07f, 0.3f); }},
        {"bullet_hit_man_2", HitManThroughCoat},
        {"bullet_hit_man_3", HitManOnGear},
    };
}
