/*
 * Builds the hero of both shooting modes: his model, magazine, health, death, shooting, aim lines,
 * upgrades and following camera. The two public functions differ in the kind of shooter, its hit
 * radius, its starter and its view; Complete does the rest for both. The parts live on one node
 * and find each other there by type, so the order in which they are added matters. They all work
 * on the same CharacterVariables, which is why that component comes before them.
 */
#include "content/fortress/hero.h"

#include "content/data/game_data.h"
#include "content/effects/effects.h"
#include "content/fortress/arena/projectiles.h"
#include "content/layers.h"
#include "content/people/person.h"
#include "content/people/soldier_clips.h"
#include "content/sounds/sounds.h"
#include "content/sounds/vibrations.h"
#include "content/ui/palette.h"
#include "content/ui/sprites.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/gyroscope.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/graphics/camera_manager.h"
#include "foundation/graphics/graphic_manager.h"
#include "foundation/gyro/gyro_controller.h"
#include "foundation/gyro/player_gyro_rotator.h"
#include "modes/fortress/hero_die.h"
#include "modes/fortress/hero_health.h"
#include "modes/fortress/hero_init.h"
#include "modes/fortress/hero_shoot_bottle.h"
#include "modes/fortress/hero_sniper.h"
#include "modes/fortress/player_model_shadows.h"

namespace {

constexpr float sniperHitRadius = 0.35f;  // metres
constexpr float bottleHitRadius = 0.42f;

// The rig stands at the view's offset and is turned toward a point on the ground ahead of the
// hero. For the fortress that direction is (0, 0, 12) - (0, 15, -9) = (0, -15, 21), about 36
// degrees downward. The rotator gets the same offset and distance, so they must stay in step with
// the rig's starting pose.
Camera& AddFollowingCamera(Node& scene, Node& hero, const HeroView& view, Button& recenter) {
    Node& rig = scene.AddChild("Camera Rig", view.offset, LookRotation(axis::forward * view.lookAhead - view.offset));
    auto& camera = rig.AddChild("Camera").Add<Camera>();
    camera.fieldOfView = view.fieldOfView;
    rig.Add<CameraManager>().cam = camera;

    rig.Add<TurningKeys>();
    rig.Add<TurningDrag>();
    auto& gyro = rig.Add<GyroController>();
    gyro.gyroData = &Data().gyro;
    gyro.invertYaw = true;

    auto& rotator = hero.Add<PlayerGyroRotator>();
    rotator.characterVariables = hero.Get<CharacterVariables>();
    rotator.gyroData = &Data().gyro;
    rotator.topDownCamera = camera;
    rotator.cameraHolder = rig;
    rotator.cameraOffset = view.offset;
    rotator.lookAheadDistance = view.lookAhead;
    rotator.rotationSmooth = 20;
    rotator.order = -1;  // markers are placed on the screen in late frames, through the camera that this moves

    // Recentering takes both calls: one resets the gyroscope's reference, the other brings the
    // camera back to its start.
    recenter.Clicked.Subscribe(gyro, &GyroController::ResetReference);
    recenter.Clicked.Subscribe(rotator, &PlayerGyroRotator::ResetPlayerCameraToStart);
    return camera;
}

HeroMagazine& AddMagazine(Node& hero) {
    auto& magazine = hero.Add<HeroMagazine>();
    magazine.characterVariables = hero.Get<CharacterVariables>();
    magazine.isVibrate = &Data().settings.vibration;
    magazine.shootSound = sounds::RifleShot();
    magazine.shootVibratePattern = vibrations::RifleShot();
    magazine.isShootingSound = sounds::ShotNotReady();
    magazine.isShootingVibratePattern = vibrations::ShotNotReady();
    magazine.inReloadingSound = sounds::StillReloading();
    magazine.inReloadingVibratePattern = vibrations::StillReloading();
    magazine.reloadSound = sounds::Reload();
    magazine.reloadVibratePattern = vibrations::Reload();
    magazine.reloadGrabSound = sounds::ReloadGrab();
    magazine.reloadGrabVibratePattern = vibrations::ReloadGrab();
    magazine.reloadAttachSound = sounds::ReloadAttach();
    magazine.reloadAttachVibratePattern = vibrations::ReloadAttach();
    magazine.shootNoBulletSound = sounds::DryFire();
    magazine.shootNoBulletVibratePattern = vibrations::DryFire();
    return magazine;
}

// Adds the model component as well as the death, since the death works through it. The ragdoll's
// colliders and bodies come from the person, and the push goes to the chest.
HeroDie& AddDeath(Node& hero, const Person& person) {
    CharacterModel& model = AddCharacterModel(hero, person);
    model.gun->throwUpTorque = 1;

    auto& die = hero.Add<HeroDie>();
    die.characterVariables = hero.Get<CharacterVariables>();
    die.model = model;
    die.animators = {person.animator};
    die.ragdollColliders = person.ragdoll.colliders;
    die.ragdollRigidbodies = person.ragdoll.bodies;
    die.forceRigidbody = person.ragdoll.chest;
    die.forcePower = -30;  // he slumps toward the shot, since the view has no room behind him
    die.isVibrate = &Data().settings.vibration;
    die.dieVibratePattern = vibrations::HeroDeath();
    return die;
}

// Adds the death on the way, because health keeps a handle to it. The chest serves twice: as the
// target for bullets and as the place of the hit effect.
HeroHealth& AddHealth(Node& hero, const Person& person) {
    auto& health = hero.Add<HeroHealth>();
    health.characterVariables = hero.Get<CharacterVariables>();
    health.die = AddDeath(hero, person);
    health.bulletTarget = person.chest;
    health.isVibrate = &Data().settings.vibration;
    health.hitVibratePattern = vibrations::HeroHit();
    health.hitCameraShakeSettings = {.strength = {0.45f, 0.45f, 0}, .duration = 0.45f, .frequency = 22};
    health.hitSound = sounds::HeroHit();
    health.hitEffect = AddHeroHit(*person.chest);
    return health;
}

// The sprite is tipped by 90 degrees to lie flat, and its pivot sits in the middle of its near
// end, so a change of length moves only the far end.
SpriteRenderer& AddAimLine(Node& hero, std::string name, Vec3 start) {
    auto& line = hero.AddChild(std::move(name), start, Euler(90, 0, 0)).Add<SpriteRenderer>();
    line.sprite = sprites::AimLine();
    line.pivot = {0.5f, 0};
    line.alwaysOnTop = true;
    return line;
}

void AddAimLines(HeroShooter& shooter, const HeroView& view) {
    // They lie on the ground, from the spot that the camera sees behind the muzzle.
    const Vec3 sight = shooter.spawnPoint->LocalPosition() - view.offset;
    // Follows the ray from the camera through the muzzle down to y = 0. With the camera at (0, 15,
    // -9) and a muzzle at (0, 1.5, 1), the sight is (0, -13.5, 10), the factor 15 / -13.5, and the
    // start about (0, 0, 2.1). The muzzle must be lower than the camera: at equal height this
    // divides by zero.
    const Vec3 start = view.offset - sight * (view.offset.y / sight.y);
    shooter.lineSR = AddAimLine(shooter.GetNode(), "Aim Line", start);
    shooter.lineErrorSR = AddAimLine(shooter.GetNode(), "Refused Aim Line", start);
    shooter.lineErrorSR->SetEnabled(false);

    // Whichever was shown last stays on at rest, so both rest as the same faint stub.
    constexpr Color resting = colors::white.WithAlpha(0.4f);
    const Vec2 full = view.aimLineSize;
    // The line grows from 45% of its width and 12% of its length to full size. In the fortress
    // that is from about 0.38 by 9.1 m to 0.84 by 76 m.
    shooter.lineSizeTS = {full * Vec2{0.45f, 0.12f}, full, {.ease = Ease::InSine}};
    shooter.lineColorTS = {resting, colors::white.WithAlpha(0.9f), {.ease = Ease::OutCubic}};
    shooter.lineErrorColorTS = {resting, palette::danger.WithAlpha(0.9f), {.ease = Ease::OutExpo}};
}

// Needs the magazine and CharacterVariables on the node already. The muzzle's world position
// becomes the local position of a child, which fits because the hero stands unturned at the
// origin; a hero placed elsewhere would need a conversion. Zeroing x keeps the shots on his centre
// line. Pressing and releasing the shoot area arrive as two separate calls.
void Arm(HeroShooter& shooter, const Person& person, PointerArea& shootArea) {
    Node& hero = shooter.GetNode();
    shooter.characterVariables = hero.Get<CharacterVariables>();
    shooter.magazine = hero.Get<HeroMagazine>();
    shooter.prefab = &Data().prefabs;
    shooter.bulletPrefabName = bullets::hero;
    shooter.muzzlePrefabName = effects::muzzleFlash;
    // The rifle itself kicks and swings, and the aim must not.
    shooter.spawnPoint = hero.AddChild("Muzzle", person.muzzle->Position() * Vec3{0, 1, 1});

    shooter.anim = person.animator;
    shooter.aimAnimName = animations::aim;
    shooter.shootAnimName = animations::shoot;
    shooter.reloadAnimName = animations::reload;
    shooter.shootSpeedToAnimationSpeedCurve = animations::ShootSpeedCurve();
    shooter.reloadSpeedToAnimationSpeedCurve = animations::ReloadSpeedCurve();

    shootArea.Pressed.Subscribe(shooter, &HeroShooter::ClickDownOnShoot);
    shootArea.Released.Subscribe(shooter, &HeroShooter::ClickUpOnShoot);
}

// The tracks are passed as pointers into the shared data, not as levels copied here. Magazine and
// health must exist by now, as both are fetched from the node.
void UseUpgrades(HeroInit& init) {
    const FortressData& tracks = Data().fortress;
    Node& hero = init.GetNode();
    init.characterVariables = hero.Get<CharacterVariables>();
    init.magazine = hero.Get<HeroMagazine>();
    init.health = hero.Get<HeroHealth>();
    init.reloadUpgradeEntity = &tracks.reloadTime;
    init.shootUpgradeEntity = &tracks.shootTime;
    init.magazineNumberUpgradeEntity = &tracks.magazines;
    init.sightUpgradeEntity = &tracks.sightTime;
    init.healthUpgradeEntity = &tracks.health;
}

// Expects a node that already has its shooter and some kind of HeroInit. CharacterVariables come
// first because nearly every later step fetches them. Arm must follow the magazine, and the aim
// lines must follow Arm, which creates the spawn point they are measured from. The upgrades come
// after the magazine and health that they refer to.
Hero Complete(Node& scene, HeroShooter& shooter, const HeroView& view, const PlayHud& hud) {
    Node& hero = shooter.GetNode();
    hero.layer = layers::hero;
    hero.Add<CharacterVariables>();
    const Person person = AddHeroModel(hero);
    person.model->Add<PlayerModelShadows>();
    HeroMagazine& magazine = AddMagazine(hero);
    HeroHealth& health = AddHealth(hero, person);
    // The pulse is optional, so a HUD without one simply gets no subscription. The health left is
    // read when the damage is reported, not now.
    if (const Handle<UIHitPulse> pulse = hud.hitPulse) {
        health.Damaged.Subscribe(*pulse, [&health, pulse] { pulse->ShowHit(health.HealthLeft()); });
    }
    Arm(shooter, person, hud.shootArea);
    AddAimLines(shooter, view);
    UseUpgrades(hero.Get<HeroInit>());

    Camera& camera = AddFollowingCamera(scene, hero, view, hud.recenter);
    shooter.cameraT = camera.GetNode();
    auto& graphics = camera.GetNode().Add<GraphicManager>();
    graphics.graphicSO = &Data().settings.graphics;
    graphics.cam = camera;
    return {hero, magazine, shooter, graphics};
}

}  // namespace

Hero AddSniper(Node& scene, const PlayHud& hud) {
    Node& hero = scene.AddChild("Hero");
    auto& sniper = hero.Add<HeroSniper>();
    sniper.enemyLayer = LayerMask::Of(layers::enemy);
    sniper.hitRadius = sniperHitRadius;
    // Added under its own type, then found by Complete as a HeroInit. It has to be there before
    // Complete runs.
    hero.Add<SniperInit>().sniper = sniper;
    return Complete(scene, sniper, views::fortress, hud);
}

Hero AddBottleShooter(Node& scene, const PlayHud& hud) {
    Node& hero = scene.AddChild("Hero");
    auto& shooter = hero.Add<HeroShootBottle>();
    // Bottles are looked for on the same layer as enemies, so whatever this shooter should hit
    // must be put on that layer.
    shooter.bottleLayer = LayerMask::Of(layers::enemy);
    shooter.hitRadius = bottleHitRadius;
    hero.Add<HeroShootBottleInit>().shootBottle = shooter;
    return Complete(scene, shooter, views::bottles, hud);
}
