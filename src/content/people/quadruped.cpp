/*
 * Makes the skeleton, skin bindings, legs and two looping clips of a four-legged animal from a few
 * sizes. Bones are addressed by number throughout, so the order in which `MakeSkeleton` adds them
 * must match `Bone`, with the thigh, shank and foot of a leg in a row. Both clips build that
 * skeleton anew, move the trunk first and then place each foot relative to its resting position.
 * The knees follow from the reach.
 */
#include "content/people/quadruped.h"

#include "content/kits/forms.h"

namespace {

// As shares of the leg's length.
constexpr float kneeHeight = 0.5f;
constexpr float ankleHeight = 0.08f;

struct Leg {
    int bone = 0;
    Puppet::Bend bend = Puppet::Bend::Knee;
    float landing = 0;  // the phase of the gallop at which it meets the ground
};

// The hind feet land close together at 0 and 0.08 of the bound, and the fore feet at 0.42 and 0.5.
// Hind legs use the elbow's bend so that their middle joint folds backward.
constexpr Leg legs[] = {{Quadruped::RightHindLeg, Puppet::Bend::Elbow, 0},
                        {Quadruped::LeftHindLeg, Puppet::Bend::Elbow, 0.08f},
                        {Quadruped::LeftForeLeg, Puppet::Bend::Knee, 0.42f},
                        {Quadruped::RightForeLeg, Puppet::Bend::Knee, 0.5f}};

/// `offset` is from where the foot stands at rest.
void PlaceFoot(Puppet& puppet, const Skeleton& skeleton, const Leg& leg, Vec3 offset, float pitch) {
    const Vec3 pointing = leg.bend == Puppet::Bend::Knee ? axis::forward : -axis::forward;
    puppet.Reach(leg.bone, skeleton.bones[leg.bone + 2].position + offset, pointing, leg.bend);
    puppet.SetRotation(leg.bone + 2, Euler(pitch, 0, 0));
}

/// Rises to 1 between two times and falls again, taking `ramp` for each.
float Spell(float time, float from, float to, float ramp) {
    // The second step runs downward. `Spell(time, 0.3f, 2.6f, 0.6f)` rises from 0.3 to 0.9, holds
    // 1 until 2.0 and is back at 0 by 2.6. A spell shorter than two ramps never reaches 1.
    return SmoothStep(from, from + ramp, time) * SmoothStep(to, to - ramp, time);
}

}  // namespace

Skeleton Quadruped::MakeSkeleton() const {
    // Positions are in the model's space, not from the parent. Body, chest and rump share one
    // point, so the two halves of the back turn about its middle.
    Skeleton skeleton{{{"Body", Skeleton::noParent, {0, legLength, 0}},
                       {"Chest", Body, {0, legLength, 0}},
                       {"Rump", Body, {0, legLength, 0}},
                       {"Neck", Chest, neck},
                       {"Head", Neck, head},
                       {"Tail", Rump, tail}}};
    // Right before left, and ear, fore leg, hind leg within each side: this gives the right side
    // bones 6 to 12 and the left 13 to 19, the constant step of 7 that `LeftOf` relies on.
    for (const float side : {1.0f, -1.0f}) {
        const std::string prefix = side > 0 ? "Right" : "Left";
        skeleton.bones.emplace_back(prefix + "Ear", Head, ear * Vec3{side, 1, 1});
        for (const Bone girdle : {Chest, Rump}) {
            const std::string leg = prefix + (girdle == Chest ? "Fore" : "Hind");
            const Vec3 foot{side * halfWidth, 0, girdle == Chest ? halfLength : -halfLength};
            // Taken before the thigh is added, so it is the thigh's own index, and `thigh + 1` is
            // the shank's.
            const int thigh = static_cast<int>(skeleton.bones.size());
            skeleton.bones.emplace_back(leg + "Thigh", girdle, foot + axis::up * legLength);
            skeleton.bones.emplace_back(leg + "Shank", thigh, foot + axis::up * legLength * kneeHeight);
            skeleton.bones.emplace_back(leg + "Foot", thigh + 1, foot + axis::up * legLength * ankleHeight);
        }
    }
    return skeleton;
}

Form Quadruped::BoundAsTrunk(const Form& trunk) const {
    // Wholly the rump's at the hips, half and half in the middle and wholly the chest's at the
    // shoulders, so opposite turns of the two bend the trunk smoothly.
    return trunk.BoundTo(
        [this](Vec3 point) { return BoneBlend{Rump, Chest, SmoothStep(-halfLength, halfLength, point.z)}; });
}

Form Quadruped::Legs(float thickness, Color thigh, Color shank, Color foot) const {
    const auto leg = [&](int bone, float z, float haunch) {
        const auto ring = [&](float height, Vec2 radii, Color color, BoneBlend blend) {
            return forms::Ring{{halfWidth, height * legLength, z}, radii * thickness, color, blend};
        };
        // Rings run from the ground up. The one at the knee is shared equally by thigh and shank
        // so that the joint bends without a crease, and the last lies above the leg's root, at
        // 1.08 of its length.
        return forms::Loft(
            {ring(0, {0.5f, 0.62f}, foot, {bone + 2}), ring(ankleHeight * 1.5f, {0.36f, 0.38f}, shank, {bone + 1}),
             ring(kneeHeight, {0.45f, 0.52f}, shank, {bone, bone + 1, 0.5f}),
             ring(0.88f, {0.9f, haunch}, thigh, {bone}), ring(1.08f, {0.3f, haunch * 0.6f}, thigh, {bone})},
            5);
    };
    // Only the right legs are shaped; `LeftOf` gives their twins the left bones. The larger haunch
    // makes the hind thighs heavier.
    return (leg(RightForeLeg, halfLength, 1.1f) + leg(RightHindLeg, -halfLength, 1.7f)).Paired(LeftOf);
}

AnimationClip Quadruped::Idle(float stoop) const {
    constexpr float seconds = 5;
    const Skeleton skeleton = MakeSkeleton();
    return Record(skeleton, seconds, /*loops=*/true, [&](Puppet& puppet, float time) {
        // The spells follow one another: stoop until 2.6 s, an ear twitch, then a glance to each
        // side until 4.8 s. All are 0 at both ends of the clip, and the slow waves make 3 and 4
        // whole cycles in 5 seconds, so the loop closes. Changing `seconds` would break that.
        const float stooping = Spell(time, 0.3f, 2.6f, 0.6f);
        const float glance = Spell(time, 2.8f, 3.8f, 0.25f) - Spell(time, 3.8f, 4.8f, 0.25f);
        const float twitch = Spell(time, 2.6f, 3.1f, 0.1f) * Wave(time * 5);
        puppet.SetPosition(Body, axis::up * legLength * (0.96f - 0.03f * stooping + 0.006f * Wave(time * 0.6f)));
        puppet.Turn(Chest, {9 * stooping, 0, 0});
        puppet.Turn(Neck, {stoop * stooping, 20 * glance, 0});
        puppet.SetRotation(Head, Euler((55 + 5 * Wave(time * 3)) * stooping, 50 * glance, 8 * glance));
        puppet.Turn(RightEar, {0, 0, 25 * twitch});
        puppet.Turn(Tail, {0, 18 * Wave(time * 0.8f), 0});
        // The feet stay planted, so the knees take up the body's rise and fall.
        for (const Leg& leg : legs) PlaceFoot(puppet, skeleton, leg, {}, 0);
    });
}

AnimationClip Quadruped::Gallop(float seconds, float speed) const {
    // The stride is the ground covered in one bound, so the feet do not slide: 10 m/s at 0.5 s
    // gives 5 m.
    const Gait gait{.stride = speed * seconds, .contact = 0.26f, .lift = legLength * 0.42f};
    const Skeleton skeleton = MakeSkeleton();
    return Record(skeleton, seconds, /*loops=*/true, [&](Puppet& puppet, float time) {
        const float phase = time / seconds;
        // Chest and rump turn by this in opposite ways, up to 22 degrees between them. The body's
        // height uses the same wave, so it is highest when the back is most rounded.
        const float arch = 11 * Wave(phase + 0.35f);
        puppet.SetPosition(Body, axis::up * legLength * (0.88f + 0.05f * Wave(phase + 0.35f)));
        puppet.Turn(Body, {-7 * Wave(phase + 0.08f), 0, 0});
        puppet.Turn(Chest, {arch, 0, 0});
        puppet.Turn(Rump, {-arch, 0, 0});
        // Set rather than turned, so that the neck and head do not pitch with the trunk.
        puppet.SetRotation(Neck, Euler(16 - 6 * Wave(phase - 0.05f), 0, 0));
        puppet.SetRotation(Head, Euler(-4 * Wave(phase - 0.15f), 0, 0));
        puppet.Turn(Tail, {18 + 16 * Wave(phase - 0.2f), 0, 0});
        for (const int bone : {RightEar, LeftEar}) puppet.Turn(bone, {-25 + 10 * Wave(phase - 0.3f), 0, 0});
        for (const Leg& leg : legs) {
            // Shifts the shared gait so that each leg's cycle begins at its landing. The phase can
            // be negative: 0.1 into the bound, a leg that lands at 0.5 is at -0.4.
            const Vec3 offset = gait.FootAt(phase - leg.landing);
            // The foot is flat on the ground and tips with its height, 40 degrees at half the
            // lift.
            PlaceFoot(puppet, skeleton, leg, offset, 80 * offset.y / gait.lift);
        }
    });
}
