#pragma once

#include "content/people/outfits.h"
#include "content/people/ragdoll.h"
#include "content/people/weapons.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"

class CharacterModel;

/// The fortress's people are drawn larger than life, to be read from afar. Modes whose rules touch bodies (a zombie's
/// bite, a tackle) draw them life size.
inline constexpr float fortressScale = 1.35f;

/// What the rules need of a person's model.
struct Person {
    float scale = 1;  // as drawn, against life size

    Handle<Node> model;  // holds the animator, the skin and the bones
    Handle<Animator> animator;
    Handle<SkinnedMeshRenderer> renderer;
    Handle<Node> chest;
    Ragdoll ragdoll;

    Handle<Node> gun;  // in the right hand, and free to be taken from it
    Handle<MeshRenderer> gunRenderer;
    Handle<RigidBody> gunBody;  // kinematic, 1.5 kg
    Handle<Node> muzzle;        // its +z is the line of fire
};

/// Adds a child "Model" that stands on the parent's origin, already in the first pose of the graph's default state.
Person AddPerson(Node& parent, const Model& outfit, const Weapon& weapon, const AnimationGraph& graph,
                 float drawnScale = 1);

/// Puts on `owner` what lets the rules fire the person's gun and throw it away.
CharacterModel& AddCharacterModel(Node& owner, const Person& person);

// The cast of the fortress. Their states and parameters are named in `soldier_clips.h`.
Person AddHeroModel(Node& parent);
Person AddWeakEnemyModel(Node& parent);
Person AddNormalEnemyModel(Node& parent);
Person AddHardEnemyModel(Node& parent);
