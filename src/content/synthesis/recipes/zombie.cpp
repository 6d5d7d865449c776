#include "content/synthesis/instruments.h"
#include "content/synthesis/recipe.h"

namespace {

// The avatar's pistol

/// Steel sliding on steel.
Sound Slide(float fromHertz, float toHertz, float seconds) {
    const Sound scrape = Noise(seconds).BandPass(Glide(fromHertz, toHertz, seconds), 4) * Wander(0.3f, 1, 160);
    return scrape.Faded(seconds / 3, seconds / 3).Level(1);
}

/// A 9 mm round between close walls: a hard, bright crack and a short bark, thrown back once by the houses across the
/// street, and soon gone. It is heard on every tap, so its tail is short and its low end light.
Sound PistolShot() {
    const Sound crack = (Noise(0.018f).HighPass(2200).Decaying(0.0001f).LowPass(9000) + Snap(3200, 0.03f)).Level(1);
    const Sound blast = Noise(0.3f).LowPass(Glide(6000, 700, 0.12f), 1).Decaying(0.0015f).Level(1);
    const Sound bark = Noise(0.18f).BandPass(Glide(1500, 750, 0.07f), 1.8f).Decaying(0.002f).Level(0.8f);
    const Sound body = Thump(190, 70, 0.16f) * 0.35f;
    const Sound report = (crack * 0.7f + (blast + bark + body).Driven(3).Level(0.9f).After(0.002f)).Level(1);
    // The slide cycling, a faint tick just after.
    const Sound action = Steel(2400, 0.04f).After(0.05f) * 0.05f;
    constexpr float acrossTheStreet = 0.07f;  // seconds for the report to go and come back
    return (report + action).Echo(acrossTheStreet, 0.14f).Reverb(0.45f, 0.08f);
}

// The gun's handling scrapes and clicks; on a phone what is above this is only hiss.
constexpr float handlingTop = 7500;  // hertz

/// The hammer falling on nothing: a small dry tick, then the trigger's spring.
Sound EmptyClick() {
    const Sound trigger = Steel(3100, 0.015f) * 0.35f + Wood(700, 0.02f) * 0.2f;
    const Sound hammer = Steel(1900, 0.035f) + Wood(560, 0.03f) * 0.5f;
    return (trigger + hammer.After(0.028f)).Driven(1.5f).LowPass(handlingTop);
}

/// The catch pressed and the empty magazine sliding out of the grip.
Sound MagazineOut() {
    const Sound release = Steel(2300, 0.03f) * 0.7f + Wood(500, 0.03f) * 0.4f;
    const Sound drop = Slide(2400, 1300, 0.11f).After(0.03f) * 0.5f;
    return (release + drop).LowPass(handlingTop).Reverb(0.15f, 0.05f);
}

/// A full magazine pushed home, seated with the heel of the hand.
Sound MagazineIn() {
    const Sound push = Slide(1200, 2100, 0.07f) * 0.35f;
    const Sound seat = Steel(1050, 0.07f) + Thump(260, 140, 0.07f) * 0.7f + Wood(440, 0.04f) * 0.4f;
    return (push + seat.After(0.06f)).Driven(1.5f).LowPass(handlingTop).Reverb(0.15f, 0.05f);
}

/// The slide pulled back and let go to chamber the first round.
Sound SlideRack() {
    const Sound back = Slide(1600, 3200, 0.06f) * 0.45f + Steel(1800, 0.03f).After(0.05f) * 0.5f;
    const Sound home = Steel(1350, 0.11f) + Wood(520, 0.05f) * 0.5f + Snap(4000, 0.01f) * 0.3f;
    return (back + home.After(0.1f)).Driven(1.8f).LowPass(handlingTop).Reverb(0.2f, 0.06f);
}

// The knife

/// The blade cutting the air: a rising swish that falls away.
Sound KnifeSwing() {
    const Sound air = Whoosh(500, 2600, 0.24f);
    const Sound edge = Noise(0.18f).BandPass(Glide(2600, 4200, 0.14f), 3).Faded(0.1f, 0.08f).Level(0.35f);
    return (air + edge.After(0.04f)).LowPass(7000);
}

/// Wet flesh giving way: narrow bursts that bubble and smear, low enough to stay muffled.
Sound Squelch(float hertz, float seconds) {
    const Sound smear = Noise(seconds).BandPass(Glide(hertz * 1.4f, hertz * 0.7f, seconds) * Wander(0.8f, 1.2f, 45), 5);
    // Within the smear, so that none pops out alone after it.
    const Sound bubbles = Scatter(seconds * 0.6f, 9, [hertz] {
        const float pop = Dice().Range(0.7f, 1.5f) * hertz;
        return Sine(0.025f, Glide(pop, pop * 1.6f, 0.02f)).Decaying(0.002f);
    });
    return (smear.Decaying(0.004f).Level(1) + bubbles.Level(0.5f)).LowPass(3000);
}

/// The knife driven in: the blow of the fist behind it, the blade's entry and the wet give of what it meets.
/// `crunch` adds the tick of bone.
Sound Stab(float thudHertz, float wetHertz, float seconds, float crunch) {
    const Sound blow = Thump(thudHertz, thudHertz / 2.4f, seconds) + Noise(0.06f).LowPass(900).Decaying().Level(0.5f);
    const Sound bone = (Wood(900, 0.03f) + Snap(2200, 0.015f) * 0.5f) * crunch;
    const Sound wet = Squelch(wetHertz, seconds * 1.4f);
    return Carrying((blow + bone.After(0.008f) + wet.After(0.015f) * 0.8f).Driven(2.5f).LowPass(3500)).Level(1);
}

// Hits

/// The avatar struck: a heavy thud in the chest and the breath knocked out of him.
Sound AvatarHit(float thudHertz, Vec2 vowel, float gruntHertz) {
    const Sound cloth = Noise(0.12f).LowPass(Glide(3000, 500, 0.08f), 1.4f).Decaying().Level(0.8f);
    const Sound thud = Thump(thudHertz, thudHertz / 2.6f, 0.2f) + cloth + Snap(thudHertz * 9, 0.025f) * 0.5f;
    const Sound grunt =
        Voice(0.22f, Glide(gruntHertz, gruntHertz * 0.7f, 0.22f), Glide(vowel.x, vowel.x * 0.75f, 0.2f), vowel.y);
    return (thud.Driven(2.2f).Level(1) + Thump(100, 42, 0.35f) * 0.5f + grunt.After(0.04f) * 0.55f)
        .Reverb(0.35f, 0.08f);
}

/// A round into dead flesh: the slap that carries, a duller thud, and a spatter after.
Sound ZombieHit(float hertz, float seconds, float wetness) {
    const Sound strike = Slap(hertz, seconds) + Thump(hertz / 7, hertz / 16, seconds) * 0.3f;
    const Sound spatter = Squelch(hertz / 2, seconds * 1.5f);
    return Carrying((strike + spatter.After(0.012f) * wetness).Driven(3.5f));
}

// Voices

/// A throat full of something: a low, rough buzz whose pitch and strength shake, through a narrow mouth, with a wet
/// rattle beneath. `rasp` (0 to 1) is how much of it is breath rather than tone.
Sound Throat(float seconds, const Contour& pitch, const Contour& firstFormant, const Contour& secondFormant,
             float rasp) {
    const Contour shaky = pitch * Wander(0.9f, 1.1f, 35) * Wander(0.96f, 1.04f, 140);
    // Cords that no longer close evenly: every other pulse is weaker, which adds a rough octave below.
    const Sound fry =
        (Saw(seconds, shaky) + Saw(seconds, shaky * 0.5f) * 0.45f) * Wander(0.25f, 1, 60) * Wander(0.5f, 1, 9);
    const Sound breath = Noise(seconds) * Wander(0.4f, 1, 25);
    const Sound cords = fry * (1 - rasp) + breath * (0.2f + rasp);
    const Sound mouth = cords.BandPass(firstFormant, 4) + cords.BandPass(secondFormant, 5) * 0.6f +
                        cords.BandPass(2300, 7) * 0.25f + cords.LowPass(260) * 0.2f;
    const Sound gurgle = Scatter(seconds, static_cast<int>(seconds * 30), [] {
        const float pop = Dice().Range(350.0f, 900.0f);
        return Sine(0.02f, Glide(pop, pop * 1.8f, 0.015f)).Decaying(0.002f);
    });
    return (mouth.Driven(3).Level(1) + gurgle.LowPass(2500).Level(0.25f)).Faded(0.06f, seconds * 0.4f).Level(1);
}

/// A long low growl that swells and sags.
Sound Growl(float seconds, float hertz, Vec2 vowel, float rasp) {
    const Contour pitch = Through({{0, hertz * 0.9f}, {seconds * 0.35f, hertz * 1.12f}, {seconds, hertz * 0.8f}});
    const Contour swell = Through({{0, 0.5f}, {seconds * 0.4f, 1}, {seconds * 0.7f, 0.7f}, {seconds, 0.4f}});
    const Sound growl = Throat(seconds, pitch, vowel.x, vowel.y, rasp) * swell;
    return growl.LowPass(3200).Reverb(0.5f, 0.1f);
}

/// Two or three short breaths of a growl, one on another, as from a throat that catches.
Sound GrowlInFits(float hertz, Vec2 vowel) {
    Sound fits;
    float at = 0;
    for (int left = Dice().Range(2, 4); left > 0; --left) {
        const float length = Dice().Range(0.25f, 0.45f);
        const float pitch = hertz * Dice().Range(0.85f, 1.15f);
        fits.MixIn(Throat(length, Glide(pitch * 1.1f, pitch * 0.85f, length), vowel.x, vowel.y, 0.35f), at,
                   Dice().Range(0.6f, 1.0f));
        at += length * Dice().Range(0.7f, 1.0f);
    }
    return fits.LowPass(3200).Reverb(0.5f, 0.1f);
}

/// The biter's snarl: teeth bared, a hiss that tears into a higher, shaking cry.
Sound Snarl(float hertz, float seconds) {
    const Sound hiss = Noise(0.16f).BandPass(3400, 2).Faded(0.03f, 0.1f).Level(0.5f);
    const Contour pitch = Through({{0, hertz}, {seconds * 0.25f, hertz * 1.5f}, {seconds, hertz * 0.9f}});
    const Sound cry = Throat(seconds, pitch * Wobble(0.08f, 23), Glide(750, 550, seconds), 1350, 0.45f);
    return (hiss + cry.After(0.08f)).LowPass(5000).Reverb(0.4f, 0.08f);
}

/// The machete zombie's roar: wide open, long and loud, the deepest of them.
Sound Roar(float hertz, float seconds) {
    const Contour pitch = Through({{0, hertz * 0.8f}, {seconds * 0.3f, hertz * 1.2f}, {seconds, hertz * 0.75f}});
    const Sound roar = Throat(seconds, pitch, Glide(550, 700, seconds * 0.4f), 1050, 0.3f);
    return (roar.Driven(2) + Thump(hertz, hertz * 0.7f, seconds) * 0.15f).LowPass(4000).Reverb(0.6f, 0.12f);
}

/// The thrower's grunt as the bottle leaves the hand: a strained hum that bursts out and stops.
Sound EffortGrunt(float hertz, float seconds) {
    const Sound strain = Throat(0.14f, hertz * 0.9f, 380, 900, 0.2f) * 0.45f;
    const Sound burst =
        Throat(seconds, Glide(hertz * 1.3f, hertz * 0.8f, seconds), Glide(650, 480, seconds), 1100, 0.3f);
    return (strain + burst.After(0.1f)).LowPass(3500).Reverb(0.35f, 0.08f);
}

/// The shooter's bark: short, hoarse, more breath than voice.
Sound HoarseBark(float hertz, float seconds) {
    const Sound bark = Throat(seconds, Glide(hertz * 1.2f, hertz * 0.85f, seconds), 700, 1250, 0.7f);
    return (bark + bark.After(seconds * 1.1f) * 0.6f).LowPass(4200).Reverb(0.35f, 0.08f);
}

/// A last rattling groan that falls and chokes off.
Sound DeathRattle(float seconds, float hertz, Vec2 vowel) {
    const Contour pitch = Through({{0, hertz * 1.1f}, {seconds * 0.2f, hertz * 1.25f}, {seconds, hertz * 0.55f}});
    const Sound groan = Throat(seconds, pitch, Glide(vowel.x, vowel.x * 0.7f, seconds), vowel.y, 0.4f);
    const Sound lastBreath = Noise(0.35f).BandPass(900, 1.5f).Faded(0.05f, 0.25f).Level(0.2f);
    return (groan + lastBreath.After(seconds * 0.85f)).LowPass(3200).Reverb(0.5f, 0.1f);
}

// The zombie's weapons

/// A cheap pistol in dead hands, from down the street: a duller, dirtier report with a rattle, and the walls' echo.
Sound ZombieGunshot() {
    const Sound crack = Snap(2100, 0.04f) * 0.6f;
    const Sound blast = Noise(0.4f).LowPass(Glide(3800, 420, 0.15f), 1.2f).Decaying(0.002f).Level(1);
    const Sound bark = Noise(0.25f).BandPass(Glide(1100, 520, 0.1f), 1.5f).Decaying(0.003f).Level(0.8f);
    const Sound rattle = Scatter(0.08f, 5, [] { return Steel(Dice().Range(1400.0f, 2600.0f), 0.03f); });
    const Sound report = (crack + blast + bark + Thump(160, 60, 0.2f) * 0.4f).Driven(4.5f).LowPass(4500).Level(1);
    return (report + rattle.After(0.03f).LowPass(4500).Level(0.12f) + Rumble(900, 0.6f) * 0.15f)
        .Echo(0.11f, 0.22f)
        .Reverb(0.7f, 0.15f);
}

/// A fire bottle smashing: the glass, and at once the spirit catching with a soft blow and a crackle that runs on.
Sound BottleBurst(float neckHertz, int shardCount, float flameSeconds) {
    constexpr float glassTop = 7000;  // hertz: above it a phone gives only hiss
    const Sound burst = Noise(0.1f).BandPass(3000, 0.8f).Decaying(0.0005f).Level(0.8f);
    const Sound neck = Glass(neckHertz, 0.14f) * 0.6f + Thump(neckHertz / 3, neckHertz / 6, 0.05f) * 0.4f;
    const Sound shards =
        Scatter(0.45f, shardCount, [] { return Glass(Dice().Range(2000.0f, 4400.0f), Dice().Range(0.05f, 0.16f)); });
    const Sound glass = (burst + neck).Driven(2).Level(1) + shards.Level(0.6f).After(0.01f);
    const Sound catching = Noise(flameSeconds).LowPass(Glide(300, 1400, 0.15f), 1.2f).Faded(0.06f, flameSeconds * 0.7f);
    const Sound whoomph = catching.Level(1) + Thump(90, 45, 0.4f) * 0.4f;
    const Sound crackle = Scatter(flameSeconds, static_cast<int>(flameSeconds * 40),
                                  [] { return Snap(Dice().Range(900.0f, 3000.0f), 0.01f); });
    const Sound flames = whoomph * 0.7f + crackle.Faded(0.1f, flameSeconds * 0.5f).Level(0.35f);
    return (glass + flames.After(0.04f)).LowPass(glassTop).Reverb(0.5f, 0.1f);
}

// The weathers. Each bed is long enough that nothing in it is heard again for most of a minute, and is made a little
// longer than that: the loop blends the extra into its start.

constexpr float weatherSeconds = 48;
constexpr float weatherOverlap = 3;
constexpr int weatherSampleRate = Sound::sampleRate / 2;
constexpr float weatherLength = weatherSeconds + weatherOverlap;

/// `count` sounds at random moments over the whole bed, each at its own level in `gains`.
Sound Sprinkled(int count, Vec2 gains, const std::function<Sound()>& event) {
    Sound bed(weatherLength);
    for (int i = 0; i < count; ++i) {
        const Sound one = event();
        const float at = Dice().Range(0.0f, weatherLength - one.Seconds());
        bed.MixIn(one, at, Dice().Range(gains.x, gains.y));
    }
    return bed;
}

/// `count` sounds, one in each of as many equal stretches of the bed, at a random moment in it: a few calls that should
/// neither bunch up nor leave a long silence.
Sound Spread(int count, Vec2 gains, const std::function<Sound()>& event) {
    Sound bed(weatherLength);
    const float stretch = weatherSeconds / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const Sound one = event();
        const float at =
            std::min(stretch * (static_cast<float>(i) + Dice().Range(0.0f, 0.8f)), weatherLength - one.Seconds());
        bed.MixIn(one, at, Dice().Range(gains.x, gains.y));
    }
    return bed;
}

/// Street wind: a low moving roar between the houses that rises and falls, and whistles a little when it is strong.
Sound StreetWind(float strength) {
    const Contour gusts = Wander(0.35f, 1, 0.12f) * Wander(0.7f, 1, 0.6f);
    const Sound body = Noise(weatherLength).BandPass([gusts](float t) { return 200 + 450 * gusts(t); }, 0.9f);
    const Sound whistle = Noise(weatherLength).BandPass([gusts](float t) { return 700 + 500 * gusts(t); }, 18);
    return (body.LowPass(1400).Level(1) + whistle.Level(0.12f * strength)) * gusts;
}

/// A moan far off down the streets, dulled by the houses between.
Sound DistantMoan() {
    const float seconds = Dice().Range(1.4f, 2.6f);
    const float hertz = Dice().Range(85.0f, 130.0f);
    const Contour pitch = Through({{0, hertz}, {seconds * 0.4f, hertz * 1.3f}, {seconds, hertz * 0.8f}});
    const Sound moan =
        Throat(seconds, pitch, Glide(500, 420, seconds), 850, 0.25f).Faded(seconds * 0.3f, seconds * 0.5f);
    return moan.LowPass(1600).Echo(0.4f, 0.3f).Reverb(1.6f, 0.4f);
}

/// Grey dusk: wind in the empty street and, now and then, a moan from far away.
Sound DuskWind() {
    return StreetWind(1) * 0.8f + Spread(10, {0.3f, 0.6f}, DistantMoan);
}

/// Rain on asphalt and roofs: a steady hiss, with drops ticking nearby.
Sound Rain() {
    const Sound hiss = Noise(weatherLength).BandPass(3000, 0.6f).LowPass(6500) * Wander(0.85f, 1, 0.3f);
    const Sound patter = Noise(weatherLength).BandPass(1200, 0.8f) * Wander(0.7f, 1, 3);
    const Sound drops =
        Sprinkled(900, {0.1f, 0.5f}, [] { return Snap(Dice().Range(1500.0f, 4500.0f), Dice().Range(0.006f, 0.015f)); });
    return hiss.Level(0.6f) + patter.Level(0.35f) + drops.LowPass(6000).Level(0.5f);
}

/// Water running down a drainpipe and along the gutter: a stream of small bubbles.
Sound Gutter(float hertz) {
    const Sound stream = Sprinkled(5000, {0.2f, 1}, [hertz] {
        const float pop = Dice().Range(0.6f, 1.6f) * hertz;
        return Sine(0.03f, Glide(pop, pop * 1.7f, 0.025f)).Decaying(0.003f);
    });
    const Sound flow = Noise(weatherLength).BandPass(hertz * 0.8f, 1.2f) * Wander(0.6f, 1, 1.5f);
    return stream.LowPass(3000).Level(1) + flow.Level(0.35f);
}

/// Night rain: rain on the street, the gutters running, and a far roll of thunder or two.
Sound NightRain() {
    const Sound thunder = Sprinkled(2, {0.5f, 0.8f}, [] { return Rumble(400, 5).Faded(0.8f, 3); });
    return Rain() + Gutter(900) * 0.35f + Gutter(1400) * 0.2f + thunder * 0.5f;
}

/// A crow's caw: a harsh, nasal cry that falls at its end.
Sound Caw() {
    const float seconds = Dice().Range(0.22f, 0.36f);
    const float hertz = Dice().Range(380.0f, 520.0f);
    const Contour pitch = Through({{0, hertz * 0.9f}, {seconds * 0.3f, hertz * 1.1f}, {seconds, hertz * 0.8f}});
    const Sound cords = Saw(seconds, pitch * Wander(0.94f, 1.06f, 120)) + Noise(seconds) * 0.5f;
    const Sound beak = cords.BandPass(1300, 4) + cords.BandPass(2100, 5) * 0.7f;
    return beak.Driven(3).Faded(0.02f, seconds * 0.5f).Level(1);
}

/// A crow calling two to four times from a roof across the way.
Sound CrowCalls() {
    Sound calls;
    float at = 0;
    for (int left = Dice().Range(2, 5); left > 0; --left) {
        const Sound caw = Caw();
        calls.MixIn(caw, at, Dice().Range(0.7f, 1.0f));
        at += caw.Seconds() + Dice().Range(0.15f, 0.4f);
    }
    return calls.LowPass(4500).Echo(0.25f, 0.25f).Reverb(1.3f, 0.3f);
}

/// A drop falling from a ledge into a puddle.
Sound Drip() {
    const float hertz = Dice().Range(900.0f, 1700.0f);
    return Sine(0.05f, Glide(hertz, hertz * 2.2f, 0.035f)).Decaying(0.002f).Reverb(0.6f, 0.25f);
}

/// Cold foggy dawn: still, muffled air, water dripping all round, and crows.
Sound FoggyDawn() {
    const Sound air = Noise(weatherLength).LowPass(500).BandPass(220, 0.7f) * Wander(0.6f, 1, 0.2f);
    const Sound drips = Sprinkled(160, {0.15f, 0.6f}, Drip);
    const Sound crows = Spread(8, {0.4f, 0.8f}, CrowCalls);
    return air.Level(0.2f) + drips.Level(0.5f) + crows.Level(0.7f);
}

}  // namespace

// A recipe listed under several names comes out differently each time.
std::vector<Recipe> ZombieRecipes() {
    return {
        {"zombie_pistol_shot", PistolShot},
        {"zombie_empty_click", EmptyClick},
        {"zombie_magazine_out", MagazineOut},
        {"zombie_magazine_in", MagazineIn},
        {"zombie_slide", SlideRack},
        {"zombie_knife_swing", KnifeSwing},
        {"zombie_knife_impact_1", [] { return Stab(210, 800, 0.12f, 0); }},
        {"zombie_knife_impact_2", [] { return Stab(160, 600, 0.18f, 0.5f); }},
        {"zombie_knife_impact_3",
         [] { return Stab(250, 1000, 0.09f, 0.2f) + Stab(200, 750, 0.1f, 0).After(0.07f) * 0.5f; }},
        {"zombie_avatar_hit_1", [] { return AvatarHit(170, {600, 1050}, 150); }},
        {"zombie_avatar_hit_2", [] { return AvatarHit(160, {540, 950}, 130); }},
        {"zombie_hit_1", [] { return ZombieHit(2000, 0.08f, 0.6f); }},
        {"zombie_hit_2", [] { return ZombieHit(1600, 0.1f, 0.9f); }},
        {"zombie_hit_3",
         [] { return ZombieHit(2400, 0.06f, 0.4f) + ZombieHit(1500, 0.07f, 0.8f).After(0.03f) * 0.5f; }},
        {"zombie_growl_1", [] { return Growl(1.4f, 78, {420, 850}, 0.3f); }},
        {"zombie_growl_2", [] { return Growl(1.0f, 95, {500, 950}, 0.45f); }},
        {"zombie_growl_3", [] { return Growl(1.8f, 68, {380, 780}, 0.25f); }},
        {"zombie_growl_4", [] { return GrowlInFits(88, {450, 900}); }},
        {"zombie_growl_5", [] { return GrowlInFits(105, {520, 1000}); }},
        {"zombie_biter_snarl_1", [] { return Snarl(150, 0.55f); }},
        {"zombie_biter_snarl_2", [] { return Snarl(175, 0.42f); }},
        {"zombie_machete_roar_1", [] { return Roar(95, 0.95f); }},
        {"zombie_machete_roar_2", [] { return Roar(82, 1.15f); }},
        {"zombie_thrower_grunt_1", [] { return EffortGrunt(120, 0.3f); }},
        {"zombie_thrower_grunt_2", [] { return EffortGrunt(105, 0.38f); }},
        {"zombie_shooter_bark_1", [] { return HoarseBark(115, 0.2f); }},
        {"zombie_shooter_bark_2", [] { return HoarseBark(100, 0.26f); }},
        {"zombie_death_1", [] { return DeathRattle(1.1f, 100, {480, 900}); }},
        {"zombie_death_2", [] { return DeathRattle(0.8f, 120, {560, 1000}); }},
        {"zombie_death_3", [] { return DeathRattle(1.4f, 85, {420, 820}); }},
        {"zombie_gunshot", ZombieGunshot},
        {"zombie_bottle_burst_1", [] { return BottleBurst(1500, 30, 1.2f); }},
        {"zombie_bottle_burst_2", [] { return BottleBurst(1100, 44, 1.5f); }},
        {"zombie_weather_dusk", DuskWind, weatherOverlap, weatherSampleRate},
        {"zombie_weather_night_rain", NightRain, weatherOverlap, weatherSampleRate},
        {"zombie_weather_foggy_dawn", FoggyDawn, weatherOverlap, weatherSampleRate},
    };
}
