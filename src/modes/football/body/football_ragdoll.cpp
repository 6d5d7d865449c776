#include "modes/football/body/football_ragdoll.h"

#include <map>
#include <string>

#include "engine/animation/human_bone.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "modes/football/body/football_player.h"
#include "modes/shared/ragdoll.h"

namespace {

/// One capsule of the body, from its bone to the next, hanging from the body of `parent`.
struct Segment {
    std::string bone;
    std::string end;
    std::string parent;  // empty for the root
    float width = 0;     // the capsule's radius in metres, whatever the bone's scale
    float mass = 0;      // kilograms
};

constexpr float twistLimit = 25;   // degrees either way, about the bone
constexpr float wideSwing = 50;    // degrees either way, about the first axis across the bone
constexpr float narrowSwing = 35;  // about the second
constexpr float thinnestScale = 1e-4f;
constexpr float blastDepth = 0.4f;  // metres below the impact, so that a strike lifts
constexpr float blastReach = 2;     // metres beyond the strike's radius
constexpr float blastLift = 1.7f;   // metres

std::vector<Segment> Segments() {
    std::vector<Segment> rows = {
        {"Hips", "Spine1", "", 0.14f, 10},
        {"Spine1", "Neck", "Hips", 0.15f, 12},
        {"Head", "HeadTop_End", "Spine1", 0.105f, 4},
    };
    for (const std::string side : {"Left", "Right"}) {
        rows.push_back({side + "UpLeg", side + "Leg", "Hips", 0.085f, 6});
        rows.push_back({side + "Leg", side + "Foot", side + "UpLeg", 0.065f, 4});
        rows.push_back({side + "Arm", side + "ForeArm", "Spine1", 0.065f, 3});
        rows.push_back({side + "ForeArm", side + "Hand", side + "Arm", 0.05f, 2});
    }
    return rows;
}

/// The axis of the bone's own frame that runs nearest to `end`.
CapsuleCollider::Axis AxisToward(Vec3 end) {
    const Vec3 size = glm::abs(end);
    if (size.x > size.y && size.x > size.z) return CapsuleCollider::X;
    return size.y > size.z ? CapsuleCollider::Y : CapsuleCollider::Z;
}

/// Twists along the bone, and swings across it, wider about the first of the other two axes.
Vec3 TurnLimits(CapsuleCollider::Axis along) {
    const int first = along == CapsuleCollider::X ? 1 : 0;
    const int second = along == CapsuleCollider::Z ? 1 : 2;
    Vec3 limits;
    limits[along] = twistLimit;
    limits[first] = wideSwing;
    limits[second] = narrowSwing;
    return limits;
}

std::vector<Handle<Collider>> AsColliders(const std::vector<Handle<CapsuleCollider>>& capsules) {
    return {capsules.begin(), capsules.end()};
}

}  // namespace

void FootballRagdoll::Fall(FootballPlayer& player, Vec3 point, float impulse, float radius) {
    if (fallen) return;
    if (!built) Build(player);
    for (std::size_t i = 0; i < skeleton.size(); ++i) {
        if (!skeleton[i]) continue;
        positions[i] = skeleton[i]->LocalPosition();
        rotations[i] = skeleton[i]->LocalRotation();
        scales[i] = skeleton[i]->LocalScale();
    }

    fallen = true;
    if (player.animator) player.animator->SetEnabled(false);
    if (marker) marker->SetActive(false);
    SyncPose();
    // A body that turns dynamic pins its joint where the two bones stand now, so the fall starts from this pose.
    SwitchRagdoll(true, {}, AsColliders(shapes), bodies);
    for (const Handle<RigidBody>& body : bodies) {
        if (!body) continue;
        body->AddExplosionForce(impulse, point - axis::up * blastDepth, radius + blastReach, blastLift,
                                ForceMode::VelocityChange);
    }
}

void FootballRagdoll::Recover(FootballPlayer& player) {
    SwitchRagdoll(false, {}, AsColliders(shapes), bodies);
    for (std::size_t i = 0; i < skeleton.size(); ++i) {
        if (skeleton[i]) skeleton[i]->SetLocalTransform(positions[i], rotations[i], scales[i]);
    }
    fallen = false;
    if (player.animator) {
        player.animator->SetEnabled(true);
        player.animator->Rebind();
        player.animator->Evaluate(0);
    }
    SyncPose();
    if (marker) marker->SetActive(true);
}

void FootballRagdoll::SyncPose() {
    // Standing bodies follow their bones; this brings them there now rather than at the next step.
    if (!bodies.empty()) Service<Physics>().SyncTransforms();
}

void FootballRagdoll::Build(FootballPlayer& player) {
    built = true;
    std::map<std::string, Node*, std::less<>> byName;
    if (player.visualRoot) {
        player.visualRoot->Visit([&](Node& node) {
            skeleton.emplace_back(node);
            byName.insert_or_assign(std::string(StrippedName(node.name)), &node);
        });
    }
    positions.resize(skeleton.size());
    rotations.resize(skeleton.size());
    scales.resize(skeleton.size());

    std::map<std::string, RigidBody*, std::less<>> bodyOf;
    for (const Segment& segment : Segments()) {
        const auto bone = byName.find(segment.bone);
        const auto end = byName.find(segment.end);
        if (bone == byName.end() || end == byName.end()) continue;
        Node& node = *bone->second;
        RigidBody& body = AddKinematicBody(node, segment.mass);

        const Vec3 e = node.InverseTransformPoint(end->second->Position());
        const CapsuleCollider::Axis along = AxisToward(e);
        const float upScale = std::max(Length(Vec3(node.WorldMatrix()[1])), thinnestScale);
        const float capsuleRadius = segment.width / upScale;
        CapsuleCollider& capsule =
            AddCapsuleCollider(node, capsuleRadius, std::max(2 * capsuleRadius, Length(e)), e / 2.0f, along);
        capsule.SetEnabled(false);

        if (const auto parent = bodyOf.find(segment.parent); parent != bodyOf.end()) {
            const Vec3 limits = TurnLimits(along);
            AddJoint(node, *parent->second, -limits, limits);
        }
        bodyOf.insert_or_assign(segment.bone, &body);
        bodies.emplace_back(body);
        shapes.emplace_back(capsule);
    }

    Physics& physics = Service<Physics>();
    for (std::size_t a = 0; a < shapes.size(); ++a) {
        for (std::size_t b = a + 1; b < shapes.size(); ++b) physics.IgnoreCollision(*shapes[a], *shapes[b]);
    }
    for (Node* child : player.GetNode().Children()) {
        if (child->name == "Team marker") {
            marker = *child;
            break;
        }
    }
}
