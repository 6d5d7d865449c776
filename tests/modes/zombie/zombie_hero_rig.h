#pragma once

#include "content/people/humanoid.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "foundation/gyro/gyro_controller.h"
#include "modes/zombie/enemy/zombie_enemy.h"
#include "modes/zombie/hero/zombie_hero.h"
#include "modes/zombie/hero/zombie_laser.h"
#include "modes/zombie/hero/zombie_shoulder_camera.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
#include "support/world_test.h"

namespace ZombieHeroTesting {

/// A clip that holds the rest pose for its length.
inline AnimationClip Still(float seconds, bool loops) {
    return {seconds, loops, {{.node = "Hips", .rotations = {Quat{}}}}};
}

/// The avatar's states and layer, each holding the rest pose, with the action clips' lengths of a real avatar.
struct HeroClips {
    static constexpr float shootSeconds = 0.4f, reloadSeconds = 1.6f, slashSeconds = 0.7f;

    AnimationClip standing = Still(1, true), dying = Still(1.2f, false), action = Still(1, false);
    AnimationClip shooting = Still(shootSeconds, false), reloading = Still(reloadSeconds, false);
    AnimationClip slashing = Still(slashSeconds, false);

    AnimationGraph graph = [this] {
        AnimationGraph made{{{.name = "Aim", .clip = &standing},
                             {.name = "Walk", .clip = &standing, .speedParameter = "LocomotionRate"},
                             {.name = "Run", .clip = &standing, .speedParameter = "LocomotionRate"},
                             {.name = "Briefing Salute", .clip = &standing},
                             {.name = "Die", .clip = &dying, .speedParameter = "Rate"}}};
        made.AddLayer({.name = ZombieHero::actionLayerName,
                       .states = {{.name = "Empty", .clip = &action},
                                  {.name = "Shoot", .clip = &shooting, .speedParameter = "Rate"},
                                  {.name = "Reload", .clip = &reloading, .speedParameter = "Rate"},
                                  {.name = "Left", .clip = &slashing, .speedParameter = "Rate"},
                                  {.name = "Right", .clip = &slashing, .speedParameter = "Rate"}},
                       .mask = {"Spine"}});
        made.AddParameter("MoveX");
        made.AddParameter("MoveZ");
        made.SetHumanoid(HumanoidRoles());
        return made;
    }();
};

/// The house's humanoid skeleton as bare bone nodes below `model`, at rest, with an animator over them.
inline Animator& AddRig(Node& model, const AnimationGraph& graph) {
    const Skeleton& skeleton = HumanoidSkeleton();
    std::vector<Node*> made;
    for (std::size_t i = 0; i < skeleton.bones.size(); ++i) {
        const Skeleton::Bone& bone = skeleton.bones[i];
        const NodePose rest = skeleton.RestPose(static_cast<int>(i));
        Node& parent = bone.parent == Skeleton::noParent ? model : *made[bone.parent];
        made.push_back(&parent.AddChild(bone.name, rest.position, rest.rotation));
    }
    return model.Add<Animator>([&](Animator& animator) { animator.graph = &graph; });
}

/// A run's avatar, camera rig and laser on a bare rig, as the content lays them out: the pistol's barrel along the
/// right hand's -x, the knife's blade along its -y with the tip at its end, the sight's emitter along the barrel. The
/// run itself is switched off, so that only what the test calls happens.
class HeroTest : public WorldTest {
protected:
    static constexpr Vec3 barrel{-0.16f, 0.03f, 0};  // the emitter, in the pistol's space
    static constexpr float bladeLength = 0.2f;

    HeroTest() {
        Node& root = world.CreateNode("Run");
        anchor = root.AddChild("Street Anchor");
        Node& pivot = root.AddChild("Aim Pivot");
        Node& view = pivot.AddChild("View");
        Node& avatar = root.AddChild("Avatar");
        Node& model = avatar.AddChild("Model");
        animator = AddRig(model, clips.graph);
        Node& hand = *animator->Bone(HumanBone::RightHand);
        Node& pistol = hand.AddChild("Pistol", fistCenter);
        Node& emitter = pistol.AddChild("Laser Emitter", barrel, LookRotation(-axis::right));
        Node& knife = hand.AddChild("Knife", fistCenter);
        Node& tip = knife.AddChild("Blade Tip", {0, -bladeLength, 0});
        knife.SetActive(false);

        gyro = root.Add<GyroController>([&](GyroController& g) { g.gyroData = &gyroData; });
        camera = root.Add<ZombieShoulderCamera>([&](ZombieShoulderCamera& c) {
            c.view = view;
            c.aimPivot = pivot;
            c.gyro = gyro;
        });
        const Handle<Camera> lens = view.Add<Camera>();
        hero = avatar.Add<ZombieHero>([&](ZombieHero& h) {
            h.pistol = pistol;
            h.dagger = knife;
            h.bladeTip = tip;
            h.laserEmitter = emitter;
            h.streetAnchor = anchor;
            h.audioSource = avatar.Add<AudioSource>();
            h.aimController = camera;
            h.aimCamera = lens;
        });
        game = root.Add<ZombieGameplayManager>([&](ZombieGameplayManager& g) {
            g.SetEnabled(false);
            g.settings = &settings;
            g.hero = hero;
            g.shoulderCamera = camera;
        });
        Node& beamNode = root.AddChild("Beam");
        dot = root.AddChild("Dot");
        laser = root.Add<ZombieLaser>([&](ZombieLaser& l) {
            l.game = game;
            l.emitter = emitter;
            l.beam = beamNode.Add<LineRenderer>();
            l.dot = dot;
        });
        game->laser = laser;
        RunFrames(1);
    }

    /// A zombie of the run's kind standing at `position`, with a head capsule 1.7 m up.
    ZombieEnemy& AddZombie(Vec3 position) {
        Node& node = world.CreateNode("Zombie", position);
        Node& head = node.AddChild("Head", {0, 1.7f, 0});
        return node.Add<ZombieEnemy>([&](ZombieEnemy& z) {
            z.head = head;
            z.headCollider = AddCapsuleCollider(head, 0.12f, 0.3f);
            z.headCollider->isTrigger = true;
        });
    }

    /// Moves the street anchor by `step` and lets the avatar follow it, as the run's walk does, for one frame.
    void WalkFrame(Vec3 step) {
        const Vec3 previous = hero->GetNode().Position();
        anchor->SetPosition(anchor->Position() + step);
        RunFrames(1);
        hero->UpdateLocomotion(previous, static_cast<float>(frameSeconds));
    }

    HeroClips clips;
    ZombieStageSettings settings;
    GyroData gyroData;
    Handle<Node> anchor, dot;
    Handle<Animator> animator;
    Handle<GyroController> gyro;
    Handle<ZombieShoulderCamera> camera;
    Handle<ZombieHero> hero;
    Handle<ZombieGameplayManager> game;
    Handle<ZombieLaser> laser;
};

}  // namespace ZombieHeroTesting
