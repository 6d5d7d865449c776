/*
 * Builds armed, skinned people and returns handles to their parts in a `Person`. `AddPerson` makes
 * the model node, skins it, adds the ragdoll, arms it and sets the animator going, in that order.
 * The cast functions choose an outfit, a weapon and a graph, then adjust the renderer through the
 * returned handles. `AddCharacterModel` is a separate step that takes a finished `Person` and
 * wires its gun for the rules.
 */
#include "content/people/person.h"

#include "content/layers.h"
#include "content/people/humanoid.h"
#include "content/people/soldier_clips.h"
#include "modes/shared/character_model.h"

namespace {

constexpr float farDistance = 24;  // metres
constexpr float gunMass = 1.5f;

// Needs `person.renderer` to be set, because the gun hangs from one of its bones.
void Arm(Person& person, const Weapon& weapon) {
    Node& gun = person.renderer->bones[bones::WeaponMount]->AddChild("Gun");
    gun.layer = layers::debris;
    person.gun = gun;
    person.muzzle = gun.AddChild("Muzzle", weapon.muzzle);

    person.gunRenderer = AddModel(gun, weapon.model);
    person.gunRenderer->farDistance = farDistance;

    const Bounds& bounds = weapon.model.nearMesh.GetBounds();
    person.gunBody = AddKinematicBody(gun, gunMass);
    // The box keeps the mesh's width and length but only 0.6 of its height, about the same centre:
    // a gun 0.25 tall gets a box 0.15 tall.
    AddBoxCollider(gun, bounds.Size() * Vec3{1, 0.6f, 1}, bounds.Center());
}

/// A soldier glows a little in his own colour, which sets him off from the walls in shade and by moonlight.
Person AddEnemy(Node& parent, const Model& outfit, const Weapon& weapon, Color glow) {
    Person enemy = AddPerson(parent, outfit, weapon, animations::Enemy(), fortressScale);
    enemy.renderer->OwnMaterial().emission = glow;
    return enemy;
}

}  // namespace

Person AddPerson(Node& parent, const Model& outfit, const Weapon& weapon, const AnimationGraph& graph,
                 float drawnScale) {
    Person person{.scale = drawnScale};
    person.model = parent.Instantiate("Model", [&](Node& model) {
        model.SetLocalScale(drawnScale);
        person.renderer = AddSkinnedMesh(model, HumanoidSkeleton(), outfit.nearMesh);
        person.renderer->farMesh = outfit.farMesh;
        person.renderer->farDistance = farDistance;
        person.chest = person.renderer->bones[bones::Spine2];
        // Must come before `Evaluate`, which poses the bones: the ragdoll is built from bones
        // still at rest.
        person.ragdoll = AddRagdoll(person.renderer->bones);
        Arm(person, weapon);

        person.animator = model.Add<Animator>();
        person.animator->graph = &graph;
        person.animator->Evaluate(0);
    });
    return person;
}

// The `Gun` sits on the gun's own node, so it stays with the weapon when that leaves the hand,
// while `owner` keeps the `CharacterModel` that refers to it.
CharacterModel& AddCharacterModel(Node& owner, const Person& person) {
    auto& gun = person.gun->Add<Gun>();
    gun.t = person.gun;
    gun.bulletSpawnPoint = person.muzzle;
    gun.rb = person.gunBody;

    auto& model = owner.Add<CharacterModel>();
    model.gun = gun;
    return model;
}

Person AddHeroModel(Node& parent) {
    Person hero = AddPerson(parent, outfits::Hero(), weapons::ScopedRifle(), animations::Hero(), fortressScale);
    // Replaces the 24 metres set by `AddPerson`, so the hero's body keeps its near mesh at any
    // distance. His gun's renderer keeps the 24.
    hero.renderer->farDistance = infinity;
    return hero;
}

Person AddWeakEnemyModel(Node& parent) {
    return AddEnemy(parent, outfits::WeakEnemy(), weapons::Carbine(), Rgb(0x0a2028));
}

Person AddNormalEnemyModel(Node& parent) {
    return AddEnemy(parent, outfits::NormalEnemy(), weapons::AssaultRifle(), Rgb(0x0c1838));
}

Person AddHardEnemyModel(Node& parent) {
    return AddEnemy(parent, outfits::HardEnemy(), weapons::MachineGun(), Rgb(0x200c30));
}
