/*
 * Puts together the tank mode's playable scene by creating nodes and components and wiring them to
 * each other; the rules of play live in those components. Building runs in order of dependence:
 * the camera, lanes and controls come first, the tank takes the camera and the aim arrow, the
 * match takes the tank and the lanes, and the screens take the match. Small structs of references
 * carry the finished parts from one builder to the next. Upgrades, progress, coins and settings
 * are shared through pointers into the game's data, so the components work on the same records.
 */
#include "content/tank/tank_scene.h"

#include "content/data/game_data.h"
#include "content/effects/effects.h"
#include "content/layers.h"
#include "content/scenes/scene_camera.h"
#include "content/scenes/scenes.h"
#include "content/screens/missile_button.h"
#include "content/screens/play_hud.h"
#include "content/sounds/sounds.h"
#include "content/sounds/vibrations.h"
#include "content/tank/models/tank_models.h"
#include "content/tank/road.h"
#include "content/tank/road_air.h"
#include "content/tank/tank_briefing.h"
#include "content/tank/tank_effects.h"
#include "content/tank/tank_end_screen.h"
#include "content/tank/tank_hud.h"
#include "content/tank/tank_pause_screens.h"
#include "content/tank/tank_sounds.h"
#include "content/tank/tank_status.h"
#include "content/ui/coins.h"
#include "content/ui/layout.h"
#include "content/ui/windows.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "foundation/graphics/graphic_manager.h"
#include "modes/round/ui_control.h"
#include "modes/round/ui_hit_pulse.h"
#include "modes/tank/control/tank_aim_controller.h"
#include "modes/tank/control/tank_feedback.h"
#include "modes/tank/control/tank_input_controller.h"
#include "modes/tank/control/tank_lane_layout.h"
#include "modes/tank/control/tank_motor.h"
#include "modes/tank/control/tank_weapon_controller.h"
#include "modes/tank/hud/tank_ui_set_left_hand.h"
#include "modes/tank/match/tank_die.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/match/tank_health.h"
#include "modes/tank/match/tank_init.h"
#include "modes/tank/match/tank_score_system.h"
#include "modes/tank/world/tank_destruction_physics.h"
#include "modes/tank/world/tank_level_spawner.h"
#include "modes/tank/world/tank_road_scenery.h"
#include "modes/tank/world/tank_track_dust.h"

using namespace Tulvarin::TankMode;

namespace {

/// A widget's first frame clears it, so that must come before the match fills it in.
constexpr int aheadOfTheMatch = -100;
// Lower orders go first: the widgets at -100 clear themselves, then the match at -50 can fill them
// in.
constexpr int matchOrder = -50;  // it readies every part of the tank before the rest of the scene wakes

// The chase camera: high behind the tank, looking down the road past where the enemies come in.
constexpr Vec3 cameraOffset{0, 26, -18};
// The camera looks at the point this far ahead of the tank on the ground. From 26 up and 18
// behind, that is 26 down over 27 forward, a pitch of about 44 degrees.
constexpr float lookAhead = 9;  // metres
constexpr float fieldOfView = 60;

// References into the scene's nodes, which must outlive this struct; it serves only to pass them
// on while the scene is built.
struct Controls {
    Node& canvas;
    TankUISetLeftHand& handedness;
    UIRect& aimArrow;
};

// The tank's components, gathered for the match and the HUD. Passing it as const still lets them
// change the components, since it holds references.
struct PlayerTank {
    Node& node;
    TankMotor& motor;
    TankAimController& aim;
    TankWeaponController& weapons;
    TankHealth& health;
    TankInit& init;
    TankInputController& input;
    TankFeedback& feedback;
};

/// A body that falls on the tank, or on a living enemy whose collider is far wider than he is, would be thrust out of
/// it at any speed, hundreds of metres into the sky; and fallen bodies need not trouble each other.
void KeepDebrisToTheGround() {
    // The list includes the debris layer itself, which is what stops fallen bodies from pushing
    // each other. Layers not listed keep their collisions with debris.
    for (const int layer : {layers::enemy, layers::debris, layers::vehicle}) {
        Service<Physics>().IgnoreLayerCollision(layers::debris, layer);
    }
}

// The holder carries the offset and the tilt, and the view hangs beneath it. The aim later takes
// the parent of the view's node as the thing to move, so that nesting must stay.
Camera& AddChaseCamera(Node& scene) {
    Node& holder =
        scene.AddChild("Camera Holder", cameraOffset, LookRotation(axis::forward * lookAhead - cameraOffset));
    return AddSceneCamera(holder, fieldOfView).view;
}

/// The shooting area fills the screen under the buttons, and marks where a finger steers and fires the tank.
Controls AddControls(Node& scene) {
    Canvas& canvas = AddCanvas(scene, "Controls", depths::page);
    Node& controls = canvas.GetNode();
    controls.Add<UIControl>().canvas = canvas;

    // The handedness component receives both ends of a touch on the shooting area. Its list of
    // widgets stays unset here, because they don't exist until the HUD is built.
    Node& gestures = AddElement(controls, "Gestures");
    auto& handedness = gestures.Add<TankUISetLeftHand>();
    auto& shootArea = AddElement(gestures, "Shoot").Add<PointerArea>();
    shootArea.Pressed.Subscribe(handedness, &UISetLeftHand::ClickDownOnShoot);
    shootArea.Released.Subscribe(handedness, &UISetLeftHand::ClickUpOnShoot);

    // Where the turret points, turned as far as the aim: the way back to the road ahead is R, or the next run.
    Node& dial =
        AddImage(controls, "Aim Dial", At(anchors::topRight, {-108, -104}, {144, 144}), sprites::Compass()).GetNode();
    // Stretched over the dial, so the needle shares its centre and turns about it. The aim
    // receives this rectangle.
    UIRect& arrow = AddImage(dial, "Aim Arrow", Stretched(), sprites::CompassNeedle()).GetRect();
    return {controls, handedness, arrow};
}

TankLaneLayout& AddRoad(Node& scene) {
    Node& road = scene.AddChild("Road");
    auto& lanes = road.Add<TankLaneLayout>();
    AddLaneSets(lanes, road::laneSpacing);
    return lanes;
}

// The muzzles come from the built model, so the model must exist before the weapons are armed.
void Arm(TankWeaponController& weapons, const PlayerTankParts& parts) {
    weapons.prefab = &Data().prefabs;
    weapons.bigGunMuzzle = parts.cannonMuzzle;
    weapons.smallGunMuzzles = parts.gunMuzzles;
    weapons.shellSound = tank_sounds::Cannon();
    weapons.smallGunSound = tank_sounds::MachineGun();
}

// Links the intact model, its wreck and the hull's collider, so that one component can swap them
// at death. The wreck's physics is added first because the death component refers to it.
TankDie& AddDeath(Node& tank, const PlayerTankParts& parts, Collider& hull, TankFeedback& feedback) {
    auto& wreck = tank.Add<TankDestructionPhysics>();
    wreck.pieces = parts.wreck.pieces;
    wreck.intactCollider = hull;

    auto& die = tank.Add<TankDie>();
    die.feedback = feedback;
    die.intactModel = parts.intact;
    die.destroyedModel = parts.wreck.root;
    die.destructionPhysics = wreck;
    die.deathExplosionPoint = parts.explosionPoint;
    return die;
}

// Hands over addresses of the upgrade tracks and copies nothing, so the game's data must outlive
// the tank.
void UseUpgrades(TankInit& init) {
    const TankData& tracks = Data().tank;
    init.healthUpgradeEntity = &tracks.health;
    init.magazineNumberUpgradeEntity = &tracks.shellCapacity;
    init.reloadUpgradeEntity = &tracks.shellReload;
    init.heatDurationUpgradeEntity = &tracks.heatDuration;
    init.laneChangeUpgradeEntity = &tracks.laneChangeSpeed;
}

// The model is built first, since the hull, motor, weapons, aim, death and dust all take nodes
// from it. The init component comes after the parts it refers to.
PlayerTank AddPlayerTank(Node& scene, Camera& camera, const Controls& controls) {
    Node& tank = scene.AddChild("Player Tank");
    const PlayerTankParts parts = BuildPlayerTankModel(tank);
    // Enemy shells and rams find the tank by this; the aim and the tank's own shots look through it.
    Node& hullNode = parts.body->AddChild("Hull Collider");
    hullNode.layer = layers::vehicle;
    // Raised by half its height so that the box stands on the body's origin: a height of 2 would
    // put the centre at 1 and the box from 0 to 2.
    Collider& hull = AddBoxCollider(hullNode, playerTankSize, {0, playerTankSize.y / 2, 0});

    auto& motor = tank.Add<TankMotor>();
    motor.tankRotator = parts.body;

    auto& feedback = tank.Add<TankFeedback>();
    feedback.isVibrate = &Data().settings.vibration;

    auto& weapons = tank.Add<TankWeaponController>();
    Arm(weapons, parts);

    auto& aim = tank.Add<TankAimController>();
    aim.bigGunRotator = parts.turret;
    aim.cameraHolder = camera.GetNode().Parent();
    aim.viewCamera = camera;
    aim.resetCameraArrow = controls.aimArrow;
    // The same offset and look-ahead that placed the camera; different values here would disagree
    // with the view the scene starts with.
    aim.cameraOffset = cameraOffset;
    aim.lookAhead = lookAhead;

    auto& health = tank.Add<TankHealth>();
    // This must run before the init component is filled in below, which reads the death component
    // back from the health so that both use the same one.
    health.die = AddDeath(tank, parts, hull, feedback);
    AddTrackDust(tank, parts.trackEnds);

    auto& init = tank.Add<TankInit>();
    UseUpgrades(init);
    init.health = health;
    init.weapons = weapons;
    init.motor = motor;
    init.feedback = feedback;
    init.die = health.die;

    auto& input = tank.Add<TankInputController>();
    return {tank, motor, aim, weapons, health, init, input, feedback};
}

TankScoreSystem& AddScoreKeeper(Node& match) {
    auto& score = match.Add<TankScoreSystem>();
    // The same progress record that the match is given, so the score and the match see one state.
    score.progress = &Data().tank.progress;
    score.isVibrate = &Data().settings.vibration;
    score.addCircleXSound = sounds::MultiplierUp();
    score.addCircleXVibratePattern = vibrations::MultiplierUp();
    score.subCircleXSound = sounds::MultiplierDown();
    score.subCircleXVibratePattern = vibrations::MultiplierDown();
    return score;
}

// The scenery sits on the match's node beside the spawner, which holds a reference to it; it needs
// its decoration names before the run begins.
TankLevelSpawner& AddSpawner(Node& match) {
    auto& scenery = match.Add<TankRoadScenery>();
    scenery.decorationPrefabs = RoadDecorationNames();
    auto& spawner = match.Add<TankLevelSpawner>();
    spawner.prefab = &Data().prefabs;
    spawner.scenery = scenery;
    return spawner;
}

// Gives the manager every part it directs. The tank, the lanes and their components must exist by
// now, while the pause menu is attached later by the pause screens.
TankGameplayManager& AddMatch(Node& scene, const PlayerTank& tank, TankLaneLayout& lanes) {
    Node& match = scene.AddChild("Match");
    auto& manager = match.Add<TankGameplayManager>();
    manager.order = matchOrder;
    manager.prefab = &Data().prefabs;
    manager.gameSettings = &Data().levelSettings;
    manager.upgrades = &Data().tank.upgrades;
    manager.progress = &Data().tank.progress;
    manager.coin = &Data().coins;
    manager.lanes = lanes;
    manager.motor = tank.motor;
    manager.aim = tank.aim;
    manager.input = tank.input;
    manager.weapons = tank.weapons;
    manager.health = tank.health;
    manager.tankInit = tank.init;
    manager.feedback = tank.feedback;
    manager.spawner = AddSpawner(match);
    manager.scoreSystem = AddScoreKeeper(match);
    manager.mainMenuScene = scenes::mainMenu;
    return manager;
}

void AddHud(Node& scene, const Controls& controls, const PlayerTank& tank) {
    TankUIAmmo& shells = AddTankShellWidget(scene);
    shells.order = aheadOfTheMatch;
    TankUIScore& score = AddTankScoreWidget(scene);
    score.order = aheadOfTheMatch;
    // Completes the handedness component made with the controls, so that both widgets follow the
    // player's choice of hand.
    controls.handedness.widgets = {score, shells};

    UIMissile& missile = AddMissileButton(scene, controls.canvas, controls.handedness, icons::Bullets());
    missile.tankWeapons = tank.weapons;

    UIHitPulse& pulse = AddHitPulse(scene);
    TankHealth& health = tank.health;
    // The pulse gets the share of health left and ignores the size of the hit: 65 of 100 gives
    // 0.65. The floor of 1 keeps a maximum of zero from dividing by zero. The captured references
    // name the components themselves and not the local struct, so they stay good after this
    // function returns.
    health.Damaged.Subscribe(
        pulse, [&health, &pulse](float) { pulse.ShowHit(health.Current() / std::max(1.0f, health.Maximum())); });
}

}  // namespace

// The calls can't be freely reordered, as each takes what earlier ones return.
void BuildTankScene(Node& scene) {
    // Whether the menu or a test opened it, the screens tell a tank's run by this.
    Data().levelSettings.gameType = GameType::Tank;
    KeepDebrisToTheGround();

    Camera& camera = AddChaseCamera(scene);
    TankLaneLayout& lanes = AddRoad(scene);
    const Controls controls = AddControls(scene);
    const PlayerTank tank = AddPlayerTank(scene, camera, controls);
    TankGameplayManager& match = AddMatch(scene, tank, lanes);
    AddRoadAir(scene, match);
    AddHud(scene, controls, tank);
    // Must follow the match's creation: the shell offer reads the match's weapons, and the pause
    // menu is stored in the match, which is why the returned pair can be dropped. The camera's
    // node must carry the graphics manager.
    AddTankPauseScreens(scene, controls.canvas, match, camera.GetNode().Get<GraphicManager>());
    AddTankStatus(scene, match);

    AddTankBriefing(scene);
    AddTankEndScreen(scene, Data().tank);
    AddRewardLayer(scene);
    AddButtonSounds(scene);
}
