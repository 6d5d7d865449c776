#include "content/zombie/zombie_effects.h"

#include <array>

#include "content/data/game_data.h"
#include "content/effects/effect_layers.h"
#include "content/effects/effects.h"
#include "content/effects/particle_shapes.h"
#include "content/effects/weather_layers.h"
#include "content/kits/forms.h"
#include "content/kits/models.h"
#include "content/ui/palette.h"
#include "engine/particles/particle_system.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/tank/scenery/tank_quality_particles.h"
#include "modes/zombie/enemy/zombie_bottle.h"
#include "modes/zombie/enemy/zombie_ground_fire.h"
#include "modes/zombie/hero/zombie_projectile.h"

using Tulvarin::TankMode::TankQualityParticles;

namespace {

// The house's effects are sized to be read from 60 m away; the camera over the avatar's shoulder stands a metre or
// two from the pistol and ten or twenty from the zombies.
constexpr float muzzleFlashSize = 0.16f;
constexpr float tracerSize = 0.35f;
constexpr float flyingBottleScale = 1.5f;

constexpr float fireRadius = 2.8f;       // metres, as far as the patch burns the player
constexpr float fireSeconds = 7;         // of burning, before the stage's own
constexpr float fireFadeSeconds = 1.5f;  // for the last flames to die
constexpr float stainMargin = 0.25f;     // seconds

constexpr Color fireCore = Rgb(0xfff2b0);
constexpr Color fireOrange = Rgb(0xff8a1c);
constexpr Color fireRed = Rgb(0xd83a0c);
constexpr Color soot = Rgb(0x2a2422);
constexpr Color laserRed{1, 0, 0, 1};

/// Where flames rise from: a box `size` across, level on its node.
struct FlameBed {
    Vec3 center;
    Vec3 size;
    Between height;  // metres that a tongue climbs in its life
    Between width;   // metres across a tongue
    float rate;      // tongues a second
    int maxParticles;
};

/// A tongue of flame, pointed at the top, one unit tall and 0.6 across: a pale heart low in it, and round that a band
/// of orange facets in two tones, so that a fire reads as the game's cut shapes and not as a soft glow. Its colours
/// are tinted by the particle's.
const Mesh& FlameTongue() {
    static const Mesh mesh = [] {
        // Clockwise from the tip, as seen from the front.
        constexpr std::array<Vec2, 9> rim{{{0, 0.5f},
                                           {0.13f, 0.2f},
                                           {0.3f, -0.06f},
                                           {0.26f, -0.33f},
                                           {0.1f, -0.47f},
                                           {-0.1f, -0.47f},
                                           {-0.26f, -0.33f},
                                           {-0.3f, -0.06f},
                                           {-0.13f, 0.2f}}};
        constexpr Vec2 heart{0, -0.2f};
        constexpr float heartShare = 0.48f;  // of the way from the heart out to the rim
        constexpr std::array<Color, 2> bands{Color{1, 0.62f, 0.32f, 1}, Color{0.88f, 0.46f, 0.2f, 1}};
        constexpr std::array<Color, 2> hearts{Color{1, 1, 0.94f, 1}, Color{1, 0.9f, 0.66f, 1}};
        const auto inner = [&](int i) { return heart + (rim[i % rim.size()] - heart) * heartShare; };

        Form form;
        for (int i = 0; i < std::ssize(rim); ++i) {
            const int next = (i + 1) % static_cast<int>(rim.size());
            const Color band = bands[i % 2];
            form.AddQuad(form.AddVertex({rim[i], 0}, band), form.AddVertex({rim[next], 0}, band),
                         form.AddVertex({inner(next), 0}, band), form.AddVertex({inner(i), 0}, band));
            const Color core = hearts[i % 2];
            form.triangles.push_back({form.AddVertex({heart, 0}, core), form.AddVertex({inner(i), 0}, core),
                                      form.AddVertex({inner(next), 0}, core)});
        }
        return ToMesh(form);
    }();
    return mesh;
}

/// A life that runs from white heat through orange to a dark red, fading as it goes. The tongues stand upright, with a
/// little lean, and are as tall as they are `width` across.
ParticleLook FlameLook(Between width) {
    return {.shape = FlameTongue(),
            .facing = ParticleFacing::Camera,
            .shading = Shading::Unlit,
            .size = width,
            .sizeOverLife = Curve::Linear({{0, 0.6f}, {0.3f, 1}, {1, 0.25f}}),
            .alphaOverLife = Curve::Linear({{0, 0}, {0.15f, 1}, {0.6f, 0.8f}, {1, 0}}),
            .colorOverLife = {fireCore, fireOrange, fireRed}};
}

/// Tongues of flame, each living under a second so that the fire dies soon after it stops.
ParticleSystem& AddFlames(Node& parent, const FlameBed& bed) {
    auto& flames = parent.AddChild("Flames").Add<ParticleSystem>();
    flames.emission = {
        .rate = bed.rate, .loop = true, .shape = EmitterShape::Box, .boxCenter = bed.center, .boxSize = bed.size};
    flames.lifetime = {0.45f, 0.8f};
    flames.maxParticles = bed.maxParticles;
    flames.look = FlameLook(bed.width);
    const float climb = (bed.height.from + bed.height.to) / 2 / 0.6f;  // metres a second over a mean life
    flames.motion = {.angle = {-14, 14}, .spin = {0, 25}, .bounce = 0, .velocityOverLife = {0, climb, 0}};
    flames.motion.noise = {.strength{0.5f, 0.2f, 0.5f}, .frequency = 1.2f, .scrollSpeed = 1};
    return flames;
}

/// Sooty smoke that rolls up from burning fuel.
ParticleSystem& AddSmoke(Node& parent, const FlameBed& bed, float rate) {
    auto& smoke = parent.AddChild("Smoke").Add<ParticleSystem>();
    smoke.emission = {.rate = rate,
                      .loop = true,
                      .shape = EmitterShape::Box,
                      .boxCenter = bed.center + Vec3{0, bed.height.to * 0.7f, 0},
                      .boxSize = bed.size * 0.6f};
    smoke.lifetime = {0.9f, 1.4f};
    smoke.maxParticles = 24;
    smoke.startColor = soot.WithAlpha(0.55f);
    smoke.look = {.shape = shapes::Haze(),
                  .size = {bed.width.from * 1.6f, bed.width.to * 1.6f},
                  .sizeOverLife = Curve::Linear({{0, 0.5f}, {1, 1.6f}}),
                  .alphaOverLife = FadeInAndOut()};
    smoke.motion = {.angle = anyAngle, .velocityOverLife = {0.3f, 1.6f, 0}, .spinOverLife = 30};
    return smoke;
}

/// Sparks that the heat throws up.
ParticleSystem& AddCinders(Node& parent, const FlameBed& bed, float rate) {
    auto& cinders = parent.AddChild("Cinders").Add<ParticleSystem>();
    cinders.emission = {
        .rate = rate, .loop = true, .shape = EmitterShape::Box, .boxCenter = bed.center, .boxSize = bed.size};
    cinders.lifetime = {0.6f, 1.1f};
    cinders.maxParticles = 30;
    cinders.startColor = fireOrange;
    cinders.look = {.shape = shapes::Glow(),
                    .shading = Shading::Additive,
                    .size = {0.05f, 0.09f},
                    .alphaOverLife = Curve::Linear({{0, 1}, {1, 0}})};
    cinders.motion = {.gravity = -1.5f, .velocityOverLife = {0, 1.2f, 0}};
    cinders.motion.noise = {.strength{1.2f, 0.4f, 1.2f}, .frequency = 0.8f, .scrollSpeed = 0.6f};
    return cinders;
}

/// The root of an effect, which only starts and stops its layers. With `playOnEnable` it burns whenever it is active;
/// without, it waits for whoever owns it.
ParticleSystem& AddBurning(Node& root, bool playOnEnable = true) {
    auto& effect = root.Add<ParticleSystem>();
    effect.playOnEnable = playOnEnable;
    return effect;
}

// The pistol round

void BuildRoundModel(Node& round) {
    constexpr Color brass = Rgb(0xffc23a);
    const Form slug = forms::Lathe({{0, -0.03f, brass.Shaded(0.7f)},
                                    {0.006f, -0.025f, brass},
                                    {0.005f, 0.008f, colors::white},
                                    {0, 0.016f, colors::white}},
                                   6)
                          .Turned(90, 0, 0);
    AddMesh(round.AddChild("Slug"), ToMesh(slug), {.shading = Shading::Unlit});
}

/// Sparks shed along the flight, which play out after the round has stopped.
void AddRoundSparks(Node& round) {
    auto& sparks = round.AddChild("Sparks").Add<ParticleSystem>();
    sparks.emission = {.ratePerMetre = 0.35f, .loop = true, .spread = {0, 50}, .speed = {0.5f, 2}};
    sparks.lifetime = {0.15f, 0.3f};
    sparks.maxParticles = 24;
    sparks.look = {.shape = shapes::Spark(),
                   .facing = ParticleFacing::Stretched,
                   .shading = Shading::Additive,
                   .stretch = 0.05f,
                   .size = {0.02f, 0.04f},
                   .sizeOverLife = Falling(),
                   .colorOverLife = {colors::white, Rgb(0xffc23a), fireOrange}};
    sparks.motion = {.gravity = 6, .drag = 2};
}

void BuildRound(Node& round) {
    BuildRoundModel(round);
    AddTracer(round, palette::gold).GetNode().SetLocalScale(tracerSize);
    AddRoundSparks(round);
    round.Add<TankQualityParticles>();
    round.Add<ZombieProjectile>();
}

// The fire on the street

void BuildGroundFire(Node& patch, PrefabsSO& prefabs) {
    // Tongues fill the burning circle; the box's corners stand a little past it, where the fuel has run.
    const FlameBed bed{{0, 0.05f, 0}, {fireRadius * 1.6f, 0.1f, fireRadius * 1.6f}, {0.8f, 1.4f}, {0.7f, 1.2f}, 70, 90};
    Node& flames = patch.AddChild("Fire");
    // Burning whenever the patch is taken from its pool, which puts the flames out when their time is up.
    ParticleSystem& root = AddBurning(flames);
    ParticleSystem& tongues = AddFlames(flames, bed);
    AddSmoke(flames, bed, 10);
    AddCinders(flames, bed, 14);
    // The fire lights the street and whoever stands in it, as brightly as its flames are thick.
    tongues.light = AddPointLight(flames.AddChild("Glow", {0, 1.2f, 0}), fireOrange, 0, 9);
    tongues.lightIntensity = 1.2f;
    // The scorch shows where the fire was as it dies, and is gone just before the patch goes back to its pool.
    AddStain(flames, fireRadius * 2, soot.WithAlpha(0.7f), fireSeconds + fireFadeSeconds - stainMargin);
    flames.Add<TankQualityParticles>();

    auto& fire = patch.Add<ZombieGroundFire>();
    fire.prefabs = &prefabs;
    fire.particles = {root};
    fire.lifetime = fireSeconds;
    fire.fadeSeconds = fireFadeSeconds;
}

// The fire bottle

constexpr Vec3 wickTop{0.012f, 0.33f, 0.008f};

Form FireBottle() {
    // Brown glass with a rag stuffed in its neck.
    constexpr Color glass = Rgb(0x9a6428);
    constexpr Color rag = Rgb(0xd8c8a0);
    const Color dark = glass.Shaded(0.7f);
    const Form bottle = forms::Lathe({{0, 0, dark},
                                      {0.036f, 0.004f, dark},
                                      {0.038f, 0.02f, glass},
                                      {0.038f, 0.16f, glass},
                                      {0.015f, 0.21f, glass},
                                      {0.012f, 0.26f, glass},
                                      {0.012f, 0.26f, rag},
                                      {0.015f, 0.28f, rag},
                                      {0, 0.29f, rag}},
                                     8);
    return bottle + forms::Limb({0, 0.28f, 0}, wickTop, 0.008f, 0.005f).Painted(rag);
}

}  // namespace

void RegisterZombieTemplates(PrefabsSO& prefabs) {
    prefabs.Add("Zombie Pistol Round", BuildRound, Pooling::On);
    prefabs.Add("Zombie Molotov Fire", [&prefabs](Node& patch) { BuildGroundFire(patch, prefabs); }, Pooling::On);
}

Handle<ParticleSystem> AddZombieMuzzleFlash(Node& muzzle) {
    ParticleSystem& flash = AddMuzzleFlash(muzzle);
    flash.GetNode().SetLocalScale(muzzleFlashSize);
    flash.GetNode().Add<TankQualityParticles>();
    return flash;
}

void AddZombieWickFlame(Node& bottleNeck) {
    Node& flame = bottleNeck.AddChild("Wick Flame");
    AddBurning(flame);
    const FlameBed bed{{0, 0, 0}, {0.02f, 0.01f, 0.02f}, {0.07f, 0.12f}, {0.05f, 0.08f}, 40, 24};
    // The tongues trail behind a bottle in flight, as a flame does in the wind.
    ParticleSystem& tongues = AddFlames(flame, bed);
    tongues.simulationSpace = SimulationSpace::World;
    ParticleSystem& smoke = AddSmoke(flame, bed, 6);
    smoke.look.size = {0.06f, 0.1f};
    smoke.motion.velocityOverLife = {0, 0.3f, 0};
    flame.Add<TankQualityParticles>();
}

void BuildZombieBottle(Node& root) {
    // Larger than the one in the hand, to be followed through the air.
    Node& model = root.AddChild("Model");
    model.SetLocalScale(flyingBottleScale);
    AddMesh(model, MeshOf<FireBottle>());
    AddZombieWickFlame(model.AddChild("Wick", wickTop));
    auto& bottle = root.Add<ZombieBottle>();
    bottle.model = model;
    bottle.heldBurst = BuildZombieBottleBurst;
    // The registry that holds the fire, in which the scene registers the mode's templates.
    bottle.prefabs = &Data().prefabs;
}

void BuildZombieBottleBurst(Node& root) {
    // The bottle plays it where the round struck, and takes it away 3 s later: every layer is over by then.
    AddBurning(root, /*playOnEnable=*/false);
    AddFlash(root, 1.4f, fireOrange, 0.12f);
    AddShatteringGlass(root, Rgb(0x9a6428)).GetNode().SetLocalScale(0.4f);
    // The fuel goes up in a ball of flame and falls as burning drops.
    const FlameBed bed{{0, 0, 0}, {0.6f, 0.6f, 0.6f}, {0.8f, 1.2f}, {0.8f, 1.3f}, 0, 0};
    ParticleSystem& ball = AddFlames(root, bed);
    ball.emission.loop = false;
    ball.emission.burst = 18;
    ball.emission.rate = 0;
    ball.maxParticles = 18;
    AddSparks(root, {14, {0, 120}, {3, 7}, {0.06f, 0.1f}, {0.4f, 0.8f}});
    root.Add<TankQualityParticles>();
}

void BuildZombieBurnEffect(Node& root) {
    // Around a body 1.8 m tall, and far enough out from it that the body does not hide them.
    AddBurning(root);
    const FlameBed body{{0, 0.8f, 0}, {0.8f, 1.2f, 0.7f}, {0.4f, 0.7f}, {0.35f, 0.6f}, 60, 60};
    AddFlames(root, body);
    AddSmoke(root, body, 5);
    AddCinders(root, body, 8);
    root.Add<TankQualityParticles>();
}

ZombieSight AddZombieSight(Node& parent) {
    auto& beam = parent.AddChild("Laser Beam").Add<LineRenderer>();
    beam.SetPositionCount(2);
    beam.startColor = beam.endColor = laserRed;
    // One unit across: the sight scales it, and turns its +z out of what it lights.
    Node& dot = parent.AddChild("Laser Dot");
    AddMesh(dot.AddChild("Spot", {0, 0, 0.01f}), shapes::Disc(), {.shading = Shading::Unlit, .color = Rgb(0xff3030)});
    auto& glow = AddMesh(dot.AddChild("Glow", {0, 0, 0.02f}), shapes::Glow(),
                         {.shading = Shading::Additive, .color = laserRed.WithAlpha(0.6f)});
    glow.GetNode().SetLocalScale(2.4f);
    dot.SetActive(false);
    return {beam, dot};
}
