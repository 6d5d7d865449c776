#include "content/zombie/zombie_scene.h"

#include "content/data/game_data.h"
#include "content/layers.h"
#include "content/scenes/scene_camera.h"
#include "content/ui/coins.h"
#include "content/ui/windows.h"
#include "content/zombie/air/zombie_air.h"
#include "content/zombie/city/zombie_city_kit.h"
#include "content/zombie/models/zombie_bodies.h"
#include "content/zombie/screen/zombie_screen.h"
#include "content/zombie/zombie_data.h"
#include "content/zombie/zombie_effects.h"
#include "content/zombie/zombie_sounds.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "foundation/graphics/graphic_manager.h"
#include "foundation/gyro/gyro_controller.h"
#include "modes/zombie/city/zombie_street.h"
#include "modes/zombie/hero/zombie_hero.h"
#include "modes/zombie/hero/zombie_laser.h"
#include "modes/zombie/hero/zombie_shoulder_camera.h"
#include "modes/zombie/hud/zombie_hud.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
#include "modes/zombie/scenery/zombie_environment.h"

namespace {

/// The run readies its street before the rest of the scene's first frames, and after the screen's widgets clear.
constexpr int runOrder = -50;
/// Wide enough, in a tall window, to show the avatar's feet below the line of fire.
constexpr float fieldOfView = 64;
// Higher and further back than over the shoulder itself, and looking down a little more, so that a tall narrow screen
// shows the street round the survivor's feet, where the zombies come to bite, and not his back alone.
constexpr Vec3 shoulder{0.3f, 3.4f, -5.8f};
constexpr float viewPitch = 9;  // degrees down

struct Rig {
    ZombieShoulderCamera& camera;
    Camera& view;
    GraphicManager& graphics;
};

Rig AddShoulderCamera(Node& scene) {
    Node& pivot = scene.AddChild("Aim Pivot");
    auto& rig = pivot.Add<ZombieShoulderCamera>();
    const SceneCamera camera = AddSceneCamera(pivot, fieldOfView);
    auto& gyro = pivot.Add<GyroController>();
    gyro.gyroData = &Data().gyro;
    rig.view = camera.view.GetNode();
    rig.aimPivot = pivot;
    rig.gyro = gyro;
    rig.shoulder = shoulder;
    rig.neutralPitch = viewPitch;
    return {rig, camera.view, camera.graphics};
}

ZombieStreet& AddCity(Node& scene) {
    Node& node = scene.AddChild("City");
    auto& city = node.Add<ZombieStreet>();
    FillZombieCityKit(city);
    return city;
}

ZombieLaser& AddSight(Node& scene, ZombieHero& hero) {
    Node& node = scene.AddChild("Laser Sight");
    auto& laser = node.Add<ZombieLaser>();
    const ZombieSight sight = AddZombieSight(node);
    laser.emitter = hero.laserEmitter;
    laser.beam = sight.beam;
    laser.dot = sight.dot;
    return laser;
}

ZombieGameplayManager& AddRun(Node& scene) {
    Node& node = scene.AddChild("Run");
    auto& run = node.Add<ZombieGameplayManager>([](ZombieGameplayManager& run) { run.order = runOrder; });
    ZombieData& data = Data().zombie;
    // The looks and the voices of each kind are the bodies' and the sounds' own, and the same for every run.
    for (ZombieEnemyProfile* profile : {&data.biter, &data.machete, &data.thrower, &data.shooter}) {
        if (profile->outfits.empty()) profile->outfits = ZombieOutfits(profile->kind);
        if (profile->attackVoices.empty()) profile->attackVoices = zombie_sounds::AttackVoices(profile->kind);
    }
    run.settings = &data.settings;
    run.enemyPrefab = BuildZombieEnemy;
    run.biter = &data.biter;
    run.machete = &data.machete;
    run.thrower = &data.thrower;
    run.shooter = &data.shooter;
    run.bottle = BuildZombieBottle;
    run.sign = BuildZombieRouteSign;
    run.burnEffect = BuildZombieBurnEffect;
    run.projectilePrefabs = &Data().prefabs;
    return run;
}

}  // namespace

void BuildZombieScene(Node& scene) {
    // Whether the menu or a test opened it, the screens tell a zombie run by this.
    Data().levelSettings.gameType = GameType::Zombie;

    ZombieStreet& city = AddCity(scene);
    Node& anchor = scene.AddChild("Street Anchor");
    ZombieHero& hero = AddZombieAvatar(scene, anchor);
    const Rig rig = AddShoulderCamera(scene);
    hero.aimController = rig.camera;
    ZombieLaser& laser = AddSight(scene, hero);

    ZombieGameplayManager& run = AddRun(scene);
    run.hero = hero;
    run.shoulderCamera = rig.camera;
    run.city = city;
    run.laser = laser;
    laser.game = run;
    run.hud = AddZombieScreen(scene, rig.graphics);

    auto& environment = run.GetNode().Add<ZombieEnvironment>();
    AddZombieWeathers(scene, environment);

    AddRewardLayer(scene);
    AddButtonSounds(scene);
}
