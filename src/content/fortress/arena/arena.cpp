/*
 * Assembles the battlefield under the scene's node: landscape, sector graphics, animals, path
 * network, enemy waves, fortresses and barrels. The network comes before the waves and the
 * fortress generator, since both are attached to it, and the barrel placer in turn needs the
 * generator. Fortresses, scenery, barrels and animals are given as template names, not nodes, so
 * those templates have to be registered before anything is spawned from them.
 */
#include "content/fortress/arena/arena.h"

#include "content/data/game_data.h"
#include "content/fortress/arena/enemies.h"
#include "content/fortress/arena/field_templates.h"
#include "content/fortress/arena/waves.h"
#include "content/fortress/models/attack_sectors.h"
#include "content/fortress/models/hero_nest.h"
#include "content/layers.h"
#include "content/models/ground.h"
#include "content/models/light_rigs.h"
#include "content/sounds/sounds.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "foundation/graphics/environment_changer.h"
#include "modes/fortress/animal_creator.h"
#include "modes/fortress/attack_degree_graphic_manager.h"
#include "modes/fortress/attack_sector.h"

namespace {

// The inner and outer radius between which the generator places fortresses.
constexpr Vec2 fortressRing{21.5f, 50};  // metres from the hero
constexpr float fortressSpacing = 9.5f;

void AddLandscape(Node& scene) {
    scene.Instantiate("Ground", BuildGround);
    scene.Instantiate("Hero Nest", BuildHeroNest);
    sounds::AddAmbience(scene);

    Node& lights = scene.AddChild("Lights");
    // The rigs hang under the same node as the component that holds them.
    lights.Add<EnvironmentChanger>().lights = AddLightRigs(lights);
}

// The angle passed to each sector must agree with the field that receives it, as nothing else ties
// the two together.
void AddSectorGraphics(Node& scene) {
    Node& sectors = scene.AddChild("Attack Sectors");
    auto& graphics = sectors.Add<AttackDegreeGraphicManager>();
    graphics.attackGraphics60Degree = AddAttackSector(sectors, 60);
    graphics.attackGraphics120Degree = AddAttackSector(sectors, 120);
    graphics.attackGraphics180Degree = AddAttackSector(sectors, 180);
    graphics.attackGraphics360Degree = AddAttackSector(sectors, 360);
}

FortressPathNetworkBuilder& AddNetwork(Node& scene) {
    auto& network = scene.AddChild("Path Network").Add<FortressPathNetworkBuilder>();
    network.maxAngle = 55;  // wide, so that enemies cross the line of fire and do not just run down it
    // Derived from the spacing, here 17.1 m, so that moving the fortresses apart also lengthens
    // the step allowed between them.
    network.maxDistanceToNextFortress = 1.8f * fortressSpacing;
    network.maxDistanceToEnd = 17;
    network.maxDistanceFromSpawner = 22;
    return network;
}

CreateFortressHolders& AddGenerator(Node& network) {
    auto& generator = network.AddChild("Fortresses").Add<CreateFortressHolders>();
    generator.prefab = &Data().prefabs;
    // A holder starts as an empty node: this builder adds nothing to it.
    generator.holderPrefab = [](Node&) {};
    generator.fortressPrefabs = FortressTemplateNames();
    generator.environmentPrefabs = SceneryTemplateNames();
    generator.startRadius = fortressRing.x;
    generator.endRadius = fortressRing.y;
    generator.minDistance = fortressSpacing;
    return generator;
}

CreateEffectiveObjects& AddBarrels(Node& scene, CreateFortressHolders& generator) {
    auto& placer = scene.AddChild("Barrel Placer").Add<CreateEffectiveObjects>();
    placer.fortressHolder = generator;
    placer.prefab = &Data().prefabs;
    placer.explosiveBarrel = field::barrel;
    // Read once, while the arena is being built, so the level's sector must be chosen before
    // AddArena runs.
    placer.explosiveBarrelNumber = ForSector(Data().levelSettings.gameDifficultyType, 3, 5, 7, 12);
    return placer;
}

// They all keep to the view, whatever the sector, so a few are company and a dozen a herd.
void AddAnimals(Node& scene) {
    auto& creator = scene.AddChild("Animals").Add<AnimalCreator>();
    creator.prefab = &Data().prefabs;
    creator.animalPrefabNames = {field::gazelle, field::fox};
    // Pairs of least and most, one for each sector width. The widest has no spread: both ends are
    // 3.
    creator.minMaxN60Animals = {1, 2};
    creator.minMaxN120Animals = {2, 2};
    creator.minMaxN180Animals = {2, 3};
    creator.minMaxN360Animals = {3, 3};
    creator.minMaxSpawnRadius = {5, 10};
}

NavGraph& AddNavGraph(Node& scene) {
    auto& graph = scene.AddChild("Navigation").Add<NavGraph>();
    // Follows spawnerRadius: the side is its double plus 6 m, which leaves 3 m beyond the spawners
    // on each side.
    graph.bounds = Bounds::Around({}, {2 * spawnerRadius + 6, 8, 2 * spawnerRadius + 6});
    graph.groundLayers = LayerMask::Of(layers::ground);
    graph.obstacleLayers = LayerMask::Of(layers::obstacle);
    return graph;
}

// An enemy's collider is far wider than he is, and fallen bodies need not trouble each other.
void KeepDebrisToTheGround() {
    // The list includes debris itself, so bodies pass through one another as well as through
    // living enemies. The rule is set on the shared physics service, by layer, and so covers
    // enemies spawned later.
    for (const int layer : {layers::enemy, layers::debris}) {
        Service<Physics>().IgnoreLayerCollision(layers::debris, layer);
    }
}

}  // namespace

Arena AddArena(Node& scene) {
    KeepDebrisToTheGround();
    AddLandscape(scene);
    AddSectorGraphics(scene);
    AddAnimals(scene);

    FortressPathNetworkBuilder& network = AddNetwork(scene);
    AddWaves(network);
    // Braces evaluate from left to right: the graph is added first, then the generator, and last
    // the placer that refers to it.
    return {AddNavGraph(scene), AddBarrels(scene, AddGenerator(network.GetNode()))};
}

void RegisterArenaTemplates(PrefabsSO& prefabs) {
    // Only registers builders by name and adds nothing to a scene.
    RegisterEnemyTemplates(prefabs);
    RegisterFieldTemplates(prefabs);
}
