#include "content/people/person.h"
#include "content/people/soldier_clips.h"
#include "content/tank/road.h"
#include "drive/galleries/galleries.h"
#include "drive/galleries/stage.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/world.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/tank/control/tank_lane_layout.h"
#include "modes/tank/world/tank_road_scenery.h"

// The tank's road streamed under a camera that drives down it at the tank's speed, as the tank's own camera sees it,
// from high above, and close to the ground.

namespace {

using Tulvarin::TankMode::TankLaneLayout;
using Tulvarin::TankMode::TankRoadScenery;

constexpr float tankSpeed = 8;  // metres a second
constexpr float spawnAhead = 115;

struct RoadView {
    Vec3 eye;     // from the tank
    Vec3 target;  // from the tank
    float fieldOfView;
};

/// The road's own pool, made once: objects outlive a page, so each page hands its own back.
PrefabsSO& RoadPrefabs() {
    static PrefabsSO* prefabs = [] {
        auto* made = new PrefabsSO;
        made->name = "Tank Road Gallery";
        RegisterRoadTemplates(*made);
        return made;
    }();
    return *prefabs;
}

/// Drives the camera and a squad down the middle lane, and streams the road ahead of them.
class RoadDrive final : public Component {
public:
    Handle<TankLaneLayout> lanes;
    GameDifficultyType difficulty = GameDifficultyType::Normal;
    Handle<Node> squad;  // walks on ahead, for scale
    RoadView view;
    Handle<TankRoadScenery> scenery;

protected:
    void OnFirstFrame() override {
        lanes->Initialize(difficulty);
        scenery->decorationPrefabs = RoadDecorationNames();
        RoadPrefabs().Initialize();
        scenery->Prepare(RoadPrefabs(), *lanes, [this] { return distance; }, spawnAhead);
        scenery->ExtendScenery();
        camera = World::Current().FindAll<Camera>().front();
        Follow();
    }

    void OnFrame() override {
        distance += tankSpeed * Time().Delta();
        scenery->ExtendScenery();
        Follow();
    }

    void OnDestroy() override { RoadPrefabs().ResetLists(true); }

private:
    void Follow() const {
        const Vec3 tank = lanes->Point((lanes->Count() - 1) / 2, distance) + lanes->Right() * (road::laneSpacing / 2);
        const Vec3 eye = tank + view.eye;
        camera->GetNode().SetPose(eye, LookRotation(tank + view.target - eye));
        camera->fieldOfView = view.fieldOfView;
        squad->SetPosition(tank);
    }

    Handle<Camera> camera;  // the stage's
    float distance = 0;
};

void BuildDrive(Node& page, GameDifficultyType difficulty, RoadView view) {
    Node& road = page.AddChild("Road");
    auto& lanes = road.Add<TankLaneLayout>();
    AddLaneSets(lanes, road::laneSpacing);

    // Soldiers coming down the lanes toward the tank, where the enemies stand.
    Node& squad = page.AddChild("Squad");
    constexpr std::array<Vec3, 4> places{{{-road::laneSpacing / 2, 0, 34},
                                          {road::laneSpacing / 2, 0, 44},
                                          {-road::laneSpacing * 1.5f, 0, 58},
                                          {road::laneSpacing * 1.5f, 0, 26}}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        Node& stand = squad.AddChild("Soldier", places[i], Euler(0, 180, 0));
        const Person person = i % 2 ? AddHardEnemyModel(stand) : AddNormalEnemyModel(stand);
        person.animator->Play(animations::idle, 0.3f * static_cast<float>(i));
    }

    auto& scenery = page.Add<TankRoadScenery>();
    page.Add<RoadDrive>([&](RoadDrive& drive) {
        drive.scenery = scenery;
        drive.lanes = lanes;
        drive.difficulty = difficulty;
        drive.squad = squad;
        drive.view = view;
    });
}

}  // namespace

void BuildTankRoadGallery(Node& scene) {
    AddDesertHaze(scene, 0.009f);

    // The tank's camera: 26 m up and 18 m behind, looking 9 m ahead and 1.3 m up.
    const RoadView play{{0, 26, -18}, {0, 1.3f, 9}, 60};
    AddStage(
        scene,
        {{{}, [play](Node& page) { BuildDrive(page, GameDifficultyType::Normal, play); }},
         {{}, [play](Node& page) { BuildDrive(page, GameDifficultyType::Expert, play); }},
         {{}, [](Node& page) { BuildDrive(page, GameDifficultyType::Easy, {{-4, 3.2f, -6}, {1, 0.5f, 24}, 56}); }}});
}
