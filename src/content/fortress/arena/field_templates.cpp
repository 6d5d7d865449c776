/*
 * Fills the prefab registry with what stands and moves in the arena: fortresses, scenery, barrels
 * and two kinds of animals. Fortresses and scenery come from tables of kinds, and the two name
 * functions list the keys under which those kinds are registered. Barrels and animals are pooled,
 * fortresses and scenery are not. The end site is not registered here; it is a builder that serves
 * as the template for the ring of end points, and it shares AddFortress with the kinds from the
 * table.
 */
#include "content/fortress/arena/field_templates.h"

#include "content/data/game_data.h"
#include "content/effects/effects.h"
#include "content/fortress/models/fortresses.h"
#include "content/layers.h"
#include "content/models/ordnance.h"
#include "content/models/scenery.h"
#include "content/people/animals.h"
#include "content/sounds/sounds.h"
#include "content/sounds/vibrations.h"
#include "engine/physics/collider.h"
#include "foundation/graphics/camera_manager.h"
#include "modes/fortress/animal.h"
#include "modes/fortress/explosive_barrel.h"
#include "modes/fortress/fortress.h"

namespace {

template <class Kind>
std::vector<std::string> NamesOf(std::span<const Kind> kinds) {
    std::vector<std::string> names;
    for (const Kind& kind : kinds) names.emplace_back(kind.name);
    return names;
}

/// Makes the enemies walk round a place where something may appear after the navigation graph has been scanned.
void KeepClear(Node& place, Vec3 size) {
    // The box is raised by half its height so that it stands on the place's origin: one 2 m high
    // is centred at 1 m. Being a trigger, it pushes nothing away.
    place.layer = layers::obstacle;
    AddBoxCollider(place, size, {0, size.y / 2, 0}).isTrigger = true;
}

Fortress& AddFortress(Node& node, const FortressPoints& points) {
    auto& fortress = node.Add<Fortress>();
    fortress.hitPointT = points.hit;
    fortress.ExplosivePoints = points.explosive;
    fortress.hitSound = sounds::CoverHit();
    fortress.prefab = &Data().prefabs;
    for (const auto& place : points.cover) place->Add<PathPoint>().t = place;
    // Comes after the loop, when each cover place already carries its PathPoint.
    fortress.FixPathPoints();
    for (const auto& place : points.explosive) {
        // A little slimmer than the barrel itself: 1.6 radii across, against the barrel's 2.
        KeepClear(*place, {1.6f * barrelRadius, barrelHeight, 1.6f * barrelRadius});
    }
    return fortress;
}

void BuildBarrel(Node& node) {
    node.layer = layers::enemy;
    // Sunk, since the aim runs along the ground and must meet its full width there.
    AddCapsuleCollider(node, barrelRadius, 2 * barrelHeight);

    auto& barrel = node.Add<ExplosiveBarrel>();
    barrel.prefab = &Data().prefabs;
    // Both handles refer to the same model node.
    barrel.modelHolder = barrel.modelHolderT = node.Instantiate("Model", BuildBarrelModel);
    barrel.startScaleTS.timing = {.duration = 0.45f, .ease = Ease::OutBack};
    barrel.enemyLayerMask = LayerMask::Of(layers::enemy);
    barrel.damageRadius = 6;
    barrel.explosionForce = 95;
    barrel.explosionUpwardsModifier = 4;
    barrel.killTaskTypes = {&Data().fortress.tags.barrelKill};
    barrel.explodeFX = AddBarrelExplosion(node);
    barrel.explodeSound = sounds::BarrelExplosion();
    barrel.isVibrate = &Data().settings.vibration;
    barrel.explodeVibratePattern = vibrations::BarrelExplosion();
    barrel.explodeCameraShakeSettings = {.strength = {0.3f, 0.3f, 0.1f}, .duration = 0.45f, .frequency = 16};
}

/// A camera that never draws. It shows what the player's does between the hero's nest and the end fortresses, which
/// keeps the animals out of both.
Handle<Camera> PastureView() {
    constexpr Vec2 pasture{4.5f, 10};  // metres ahead of the hero
    const Handle<Camera> player = CameraManager::CurrentCam();
    if (!player) return {};
    // One view serves both kinds of animals: the first animal built makes it under the player's
    // camera, and later ones find it there by name.
    if (const Node* made = player->GetNode().FindChild("Pasture View")) return made->Find<Camera>();

    const Vec3 ahead = Normalized(Flattened(player->GetNode().Forward()));
    return player->GetNode().AddChild("Pasture View").Add<Camera>([&](Camera& view) {
        view.SetEnabled(false);
        view.fieldOfView = player->fieldOfView;
        // The z of a viewport point is its depth in front of the camera. The points lie 4.5 m and
        // 10 m from the world's origin along the camera's level heading, so a camera that stands
        // behind the origin gets larger depths, and the clip planes still bound the same strip of
        // ground.
        view.nearClip = player->WorldToViewportPoint(ahead * pasture.x).z;
        view.farClip = player->WorldToViewportPoint(ahead * pasture.y).z;
    });
}

void AddAnimal(Node& node, Animator& animator) {
    node.layer = layers::animal;
    auto& animal = node.Add<Animal>();
    animal.anim = animator;
    animal.walkSpeed = animalRunSpeed;
    animal.minMaxWalkTime = {1, 2.5f};
    animal.minMaxIdleTime = {2, 6};
    animal.viewCamera = PastureView();
}

}  // namespace

std::vector<std::string> FortressTemplateNames() {
    return NamesOf(FortressKinds());
}

std::vector<std::string> SceneryTemplateNames() {
    return NamesOf(SceneryKinds());
}

void RegisterFieldTemplates(PrefabsSO& prefabs) {
    for (const FortressKind& kind : FortressKinds()) {
        // The lambda keeps a reference to the table's entry, not a copy, so the table behind
        // FortressKinds must live as long as the registry.
        prefabs.Add(kind.name, [&kind](Node& node) { AddFortress(node, kind.build(node)); }, Pooling::Off);
    }
    for (const SceneryKind& kind : SceneryKinds()) prefabs.Add(kind.name, kind.build, Pooling::Off);
    prefabs.Add(field::barrel, BuildBarrel, Pooling::On);
    prefabs.Add(field::gazelle, [](Node& node) { AddAnimal(node, AddGazelleModel(node)); }, Pooling::On);
    prefabs.Add(field::fox, [](Node& node) { AddAnimal(node, AddFoxModel(node)); }, Pooling::On);
}

void BuildEndSite(Node& site) {
    Node& redoubt = site.AddChild("End Fortress");
    AddFortress(redoubt, BuildEndFortressModel(redoubt)).isEndPoint = true;
    // The model was built by the call above, so its box can be measured now. The model must
    // contain a BoxCollider, as the handle is used without a check.
    KeepClear(site, redoubt.FindInChildren<BoxCollider>()->size);
}
