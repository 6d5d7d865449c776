#include "content/fortress/arena/waves.h"

#include "content/data/game_data.h"
#include "content/fortress/arena/enemies.h"
#include "content/fortress/arena/field_templates.h"
#include "content/models/paints.h"
#include "content/models/supplies.h"
#include "modes/fortress/spawner_manager.h"

namespace {

constexpr int spawnerCount = 24;
constexpr int endCount = 12;
constexpr float endRadius = 13;

Form Barracks(Detail detail) {
    return pieces::MudHouse(paints::rust, detail).Scaled(1.3f);
}

// It has no collider: the enemies start inside, and run out by the door.
void BuildSpawner(Node& house) {
    AddModel(house, ModelOf<Barracks>());
    Node& door = house.AddChild("Spawn Point", {0, 0, -0.9f}, Euler(0, 180, 0));
    auto& point = door.Add<PathPoint>();
    point.t = door;
    house.Add<EnemySpawner>().pathPoint = point;
}

/// Evenly round the parent, with their backs to it and none straight ahead.
template <class T>
std::vector<Handle<T>> AddRing(Node& parent, const char* name, const Template& build, int count, float radius) {
    std::vector<Handle<T>> ring;
    for (int i = 0; i < count; ++i) {
        const float yaw = 360 * (i + 0.5f) / count;
        const Node& node = parent.Instantiate(name, build, DirectionOfYaw(yaw) * radius, Euler(0, yaw, 0));
        ring.push_back(node.FindInChildren<T>());
    }
    return ring;
}

template <class T>
std::vector<Handle<T>> WithinSector(std::vector<Handle<T>> ring, float degrees) {
    std::erase_if(ring, [&](const auto& each) { return std::abs(YawOf(each->GetNode().Position())) > degrees / 2; });
    return ring;
}

void PlaceSpawners(SpawnerManager& waves, Node& network) {
    waves.n360spawners = AddRing<EnemySpawner>(network, "Spawner", BuildSpawner, spawnerCount, spawnerRadius);
    waves.n180spawners = WithinSector(waves.n360spawners, 180);
    waves.n120spawners = WithinSector(waves.n360spawners, 120);
    waves.n60spawners = WithinSector(waves.n360spawners, 60);
}

void PlaceEnds(SpawnerManager& waves, Node& network) {
    waves.n360Ends = AddRing<Fortress>(network, "End Site", BuildEndSite, endCount, endRadius);
    waves.n180Ends = WithinSector(waves.n360Ends, 180);
    waves.n120Ends = WithinSector(waves.n360Ends, 120);
    waves.n60Ends = WithinSector(waves.n360Ends, 60);
}

/// Seconds from one enemy to the next: a gentle start that tightens over the first `enemies`.
std::vector<Vec2> Tightening(float first, float last, int enemies) {
    constexpr Vec2 spread{0.6f, 1.4f};  // wide, so that they come now in pairs and now after a lull
    std::vector<Vec2> rows{{1, 2}};     // the field is soon worth looking at
    for (int i = 1; i <= enemies; ++i) rows.push_back(spread * Lerp(first, last, static_cast<float>(i) / enemies));
    return rows;
}

// A wider sector is harder by itself, since the player has to turn and search, so the delays differ little.
void SetTimetable(SpawnerManager& waves) {
    waves.minMaxN60Delays = Tightening(3.2f, 1.6f, 32);
    waves.minMaxN120Delays = Tightening(2.6f, 1.45f, 24);
    waves.minMaxN180Delays = Tightening(2.3f, 1.4f, 18);
    waves.minMaxN360Delays = Tightening(2.0f, 1.35f, 14);
    waves.delayDecreasePercentOverMinute = 9;
    for (const StoredTrack* track : Data().fortress.Tracks()) waves.updates.push_back(&track->level);

    waves.weakEnemies = {enemies::weak};
    waves.normalEnemies = {enemies::normal};
    waves.hardEnemies = {enemies::hard};
    waves.normalPercent = 20;
    waves.normalPercentAdderPerSecond = 0.3f;
    waves.hardPercent = 0;
    waves.hardPercentAdderPerSecond = 0.2f;
}

}  // namespace

void AddWaves(FortressPathNetworkBuilder& network) {
    auto& waves = network.GetNode().Add<SpawnerManager>();
    waves.pathNetworkBuilder = network;
    waves.prefab = &Data().prefabs;
    PlaceSpawners(waves, network.GetNode());
    PlaceEnds(waves, network.GetNode());
    SetTimetable(waves);
}
