/*
 * Gives a footballer's bones contact spheres and capsules and computes when a moving ball first
 * meets one. Build must run first, because it fills the parallel lists that TimeToControl walks by
 * index. The sweep works in the player's frame of motion, so the bones stand still and only the
 * ball moves. The earliest contact over the spheres, then the capsules, is the answer.
 */
#include "modes/football/body/football_contact_shapes.h"

#include <map>
#include <string>

#include "engine/animation/human_bone.h"
#include "engine/scene/node.h"

namespace {

constexpr float footRadius = 0.13f;
constexpr float shinRadius = 0.15f;
constexpr float chestRadius = 0.23f;
constexpr float headRadius = 0.16f;
constexpr float keeperHandRadius = 0.14f;
constexpr float neckShare = 0.85f;  // of the torso's radius, from the chest up
constexpr float shinShare = 0.85f;  // of the leg's radius, below the knee
constexpr float upperArmRadius = 0.085f;
constexpr float forearmRadius = 0.065f;
constexpr float shortestCapsule = 0.0001f;  // metres; shorter ones are no capsules
constexpr float stillSpeed = 1e-10f;        // squared metres a step; slower is standing still

/// The radius of the contact sphere on a bone, or 0 when it has none.
float SphereRadius(std::string_view bone, bool goalkeeper) {
    if (bone == "RightToeBase" || bone == "LeftToeBase" || bone == "RightFoot" || bone == "LeftFoot") return footRadius;
    if (bone == "RightLeg" || bone == "LeftLeg") return shinRadius;
    if (bone == "Spine2") return chestRadius;
    if (bone == "Head") return headRadius;
    if (goalkeeper && (bone == "RightHand" || bone == "LeftHand")) return keeperHandRadius;
    return 0;
}

}  // namespace

// The lists are appended to without being cleared, so a second call would add the shapes again.
// When two nodes share a stripped name, both get a sphere, but the capsules use the one visited
// last.
void FootballContactShapes::Build(Node& root, float torsoRadius, float legRadius, bool goalkeeper) {
    std::map<std::string, Node*, std::less<>> byName;
    root.Visit([&](Node& node) {
        const std::string_view bone = StrippedName(node.name);
        if (bone == "LeftToeBase") leftFoot = node;
        if (const float radius = SphereRadius(bone, goalkeeper); radius > 0) {
            contactBones.emplace_back(node);
            contactRadii.push_back(radius);
        }
        byName.insert_or_assign(std::string(bone), &node);
    });

    // A capsule is left out when either end bone is missing, so a partial skeleton still gets the
    // others.
    const auto addCapsule = [&](const std::string& start, const std::string& end, float radius) {
        const auto from = byName.find(start);
        const auto to = byName.find(end);
        if (from == byName.end() || to == byName.end()) return;
        segmentStarts.emplace_back(*from->second);
        segmentEnds.emplace_back(*to->second);
        segmentRadii.push_back(radius);
    };
    addCapsule("Hips", "Spine2", torsoRadius);
    addCapsule("Spine2", "Neck", torsoRadius * neckShare);
    for (const std::string side : {"Left", "Right"}) {
        addCapsule(side + "UpLeg", side + "Leg", legRadius);
        addCapsule(side + "Leg", side + "Foot", legRadius * shinShare);
        if (!goalkeeper) continue;
        addCapsule(side + "Arm", side + "ForeArm", upperArmRadius);
        addCapsule(side + "ForeArm", side + "Hand", forearmRadius);
    }
}

float FootballContactShapes::TimeToControl(Vec3 previous, Vec3 current, Vec3 before, Vec3 after,
                                           float ballRadius) const {
    const Vec3 shift = after - before;
    // The ball's motion relative to the player: if both move equally, v is zero and only an
    // existing overlap counts.
    const Vec3 v = (current - previous) - shift;
    const float speed2 = SqrLength(v);
    float best = infinity;

    for (std::size_t i = 0; i < contactBones.size(); ++i) {
        if (!contactBones[i]) continue;
        // The bones already stand at the end of the step; taking off the shift puts them back at
        // its start, to match `previous`.
        const Vec3 o = previous - (contactBones[i]->Position() - shift);
        const float reach = contactRadii[i] + ballRadius;
        const float c = SqrLength(o) - reach * reach;
        if (c <= 0) return 0;
        const float b = Dot(o, v);
        if (speed2 < stillSpeed || b >= 0) continue;
        const float disc = b * b - speed2 * c;
        if (disc < 0) continue;
        // The smaller root is the moment of entry. A ball 1 m from the centre with a reach of
        // 0.25, moving 1.5 m straight at it, gives c 0.9375, b -1.5 and disc 0.1406, so t is 0.5.
        const float t = (-b - std::sqrt(disc)) / speed2;
        if (t <= 1) best = std::min(best, t);
    }

    for (std::size_t i = 0; i < segmentStarts.size(); ++i) {
        if (!segmentStarts[i] || !segmentEnds[i]) continue;
        const Vec3 s = segmentStarts[i]->Position() - shift;
        const Vec3 e = segmentEnds[i]->Position() - shift;
        const float h = Length(e - s);
        if (h < shortestCapsule) continue;
        const Vec3 u = (e - s) / h;
        const Vec3 o = previous - s;
        const float reach = segmentRadii[i] + ballRadius;
        const float m = Dot(o, u);
        const float w = Dot(v, u);
        // With the parts along the axis removed, the endless cylinder becomes a circle, and the
        // sphere test gives the time of touching its side.
        const float side = SphereContact(o - u * m, v - u * w, reach);
        if (side <= best) {
            // The side hit counts only between the two ends. An infinite time fails here too, as
            // `along` is then infinite or not a number.
            const float along = m + w * side;
            if (along >= 0 && along <= h) best = side;
        }
        // The rounded ends are spheres at both bones; they catch a ball that comes in past the end
        // of the cylinder.
        best = std::min({best, SphereContact(o, v, reach), SphereContact(previous - e, v, reach)});
    }
    return best;
}

float FootballContactShapes::SphereContact(Vec3 offset, Vec3 velocity, float radius) {
    const float c = SqrLength(offset) - radius * radius;
    // Overlap is tested before speed, so a resting ball inside the sphere still counts as
    // touching.
    if (c <= 0) return 0;
    const float speed2 = SqrLength(velocity);
    if (speed2 < stillSpeed) return infinity;
    const float b = Dot(offset, velocity);
    if (b >= 0) return infinity;
    const float disc = b * b - speed2 * c;
    if (disc < 0) return infinity;
    const float t = (-b - std::sqrt(disc)) / speed2;
    return t <= 1 ? t : infinity;
}
