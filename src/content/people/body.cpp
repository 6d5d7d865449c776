/*
 * Models a person's body from lofts and limbs and binds it to the humanoid skeleton, with helpers
 * that place gear on the same bones. Body builds the right arm, hand, leg and boot, mirrors them
 * with LeftOf, and adds the trunk and, if wanted, the head. Parts modelled in a bone's space pass
 * through WornOn; the arm, legs, boots and trunk carry blends of bones so that they bend at the
 * joints. The ring heights repeat joint positions from the skeleton, so a moved joint calls for
 * moved rings.
 */
#include "content/people/body.h"

#include "content/kits/forms.h"
#include "content/people/humanoid.h"

namespace {

using namespace bones;
using forms::Loft;
using forms::Ring;

constexpr float headRadius = 0.17f;
constexpr float faceDepth = 0.16f;  // from the head's axis to the flat of the face
// Keeps stacked face shapes out of one plane, where they would flicker through each other.
constexpr float faceLayerGap = 0.004f;
constexpr Color pupil = Rgb(0x1b1f3a);
constexpr Color lips = Rgb(0x7a3b32);

int LimbSides(Detail detail) {
    return detail == Detail::Near ? 7 : 5;
}

/// Drops the ends of a loft, where both are buried in other parts.
Form Sleeve(const Form& loft) {
    // The ends are known by their vertical normals, so the loft must still be upright when it
    // comes here.
    return loft.Without([](const Form::Face& face) { return std::abs(face.normal.y) > 0.999f; });
}

Form Features(const Looks& looks, Detail detail) {
    // A frown lowers the inner end of the brow and leaves the outer end in place: at 1 the inner
    // corner drops from 0.2 to 0.17.
    const float browDip = 0.03f * looks.frown;
    const Form brow =
        OnFace({{0.014f, 0.2f - browDip}, {0.1f, 0.207f}, {0.1f, 0.232f}, {0.014f, 0.227f - browDip}}, looks.hair, 3);
    // From afar a single dark patch stands for the eye, and ear, nose and mouth are left out.
    if (detail == Detail::Far) {
        return (brow + OnFace({{0.03f, 0.125f}, {0.075f, 0.125f}, {0.075f, 0.195f}, {0.03f, 0.195f}}, pupil)).Paired();
    }
    const Form white = OnFace(
        {{0.036f, 0.128f}, {0.08f, 0.128f}, {0.094f, 0.15f}, {0.094f, 0.207f}, {0.024f, 0.195f}, {0.024f, 0.145f}},
        colors::white);
    const Form eye = white + OnFace({{0.036f, 0.138f}, {0.066f, 0.138f}, {0.068f, 0.19f}, {0.034f, 0.19f}}, pupil, 2);
    const Form ear =
        forms::Limb({0.15f, 0.135f, 0.015f}, {0.212f, 0.145f, 0}, 0.04f, 0.026f, 4).Painted(looks.skin.Shaded(0.93f));
    const Form nose =
        Loft({{{0, 0.093f, faceDepth}, {0.028f, 0.042f}}, {{0, 0.165f, faceDepth - 0.01f}, {0.012f, 0.014f}}}, 4);
    const Form mouth = OnFace({{-0.035f, 0.058f}, {0.035f, 0.058f}, {0.028f, 0.071f}, {-0.028f, 0.071f}}, lips);
    // Nose and mouth lie across the middle line, so they stay out of the pairing, which would
    // double them.
    return (brow + eye + ear).Paired() + nose.Painted(looks.skin * Color{1, 0.9f, 0.86f}) + mouth;
}

Form HeadForm(const Looks& looks, Detail detail) {
    // The upper two rings both reach z 0.16 in front (0.01 + 0.15 and 0 + 0.16). That makes the
    // face an upright plane at faceDepth, on which OnFace can lay its shapes.
    Form head = Loft({{{0, -0.012f, 0.03f}, {0.1f, 0.1f}, looks.skin.Shaded(0.9f)},
                      {{0, 0.05f, 0.01f}, {0.158f, faceDepth - 0.01f}, looks.skin},
                      {{0, 0.27f, 0}, {0.165f, faceDepth}, looks.skin}});
    if (detail == Detail::Near) {
        head +=
            Loft({{{0, 0.085f, -0.07f}, {0.168f, 0.1f}}, {{0, 0.25f, -0.015f}, {0.182f, 0.16f}}}).Painted(looks.hair);
    }
    // Features join after the squaring, or the warp would shift them sideways.
    return WornOn(Head, Squared(head, headRadius) + Features(looks, detail));
}

Form Trunk(const Looks& looks, Detail detail) {
    // Bulk widens a ring but never raises it, so the heights keep matching the joints.
    const auto ring = [&](float height, Vec2 radii, Color color) {
        return Ring{{0, height, 0}, radii * looks.bulk, color};
    };
    // Heights 0.94 and 1.01 come twice, with the colour below and the colour above, to give the
    // belt crisp edges.
    const Form trunk =
        Loft({ring(0.75f, {0.13f, 0.09f}, looks.trousers.Shaded(0.8f)), ring(0.86f, {0.21f, 0.145f}, looks.trousers),
              ring(0.94f, {0.2f, 0.145f}, looks.trousers), ring(0.94f, {0.2f, 0.145f}, looks.belt),
              ring(1.01f, {0.195f, 0.143f}, looks.belt), ring(1.01f, {0.195f, 0.143f}, looks.shirt.Shaded(0.85f)),
              ring(1.25f, {0.225f, 0.16f}, looks.shirt), ring(1.37f, {0.21f, 0.13f}, looks.shirt),
              ring(1.42f, {0.1f, 0.08f}, looks.shirt.Shaded(1.1f))},
             detail == Detail::Near ? 8 : 6);
    const Color shadedSkin = looks.skin.Shaded(0.8f);
    const Form neck = Loft(
        {{{0, 1.38f, 0}, Vec2{0.075f}, shadedSkin, {Spine2}}, {{0, 1.5f, 0}, Vec2{0.075f}, shadedSkin, {Head}}}, 5);
    // The neck has its own blend from chest to head, which WornOnTrunk would replace.
    return WornOnTrunk(trunk) + Sleeve(neck);
}

/// Hangs from the origin.
Form RightArmForm(const Looks& looks, Detail detail) {
    // The elbow lies 0.27 below the shoulder, as in the skeleton. The forearm's share goes from 0
    // above it through 0.5 at the joint to 1 below, which spreads the bend over three rings.
    const auto ring = [&](float drop, float radius, Color color, float forearmShare) {
        return Ring{{0, -drop, 0}, Vec2{radius * looks.bulk}, color, {RightArm, RightForeArm, forearmShare}};
    };
    const Color cuff = looks.shirt.Shaded(1.2f);
    std::vector<Ring> rings;
    if (looks.hasRolledSleeves) {
        rings = {ring(0.53f, 0.05f, looks.skin, 1), ring(0.33f, 0.069f, looks.skin, 1),
                 ring(0.27f, 0.067f, looks.skin, 0.5f), ring(0.21f, 0.065f, looks.skin, 0),
                 ring(0.21f, 0.09f, cuff, 0)};
    } else {
        rings = {ring(0.51f, 0.067f, cuff, 1), ring(0.33f, 0.079f, looks.shirt, 1),
                 ring(0.27f, 0.08f, looks.shirt, 0.5f), ring(0.2f, 0.08f, looks.shirt, 0)};
    }
    rings.insert(rings.end(), {ring(0, 0.097f, looks.shirt, 0), ring(-0.075f, 0.054f, looks.shirt.Shaded(1.1f), 0)});
    // This moves the hanging arm to its spread rest pose. WornOn would also bind all of it to one
    // bone and stiffen the elbow.
    return Loft(rings, LimbSides(detail)).Transformed(HumanoidSkeleton().BindMatrix(RightArm));
}

/// A fist, in the hand's space.
Form RightHandForm(const Looks& looks, Detail detail) {
    Form hand = forms::Tube({{{0.015f, 0, 0}, {0.036f, 0.04f}},
                             {{-0.055f, 0.008f, 0}, {0.06f, 0.072f}},
                             {{-0.145f, 0.02f, 0}, {0.05f, 0.06f}}},
                            detail == Detail::Near ? 6 : 4);
    if (detail == Detail::Near)
        hand += forms::Limb({-0.03f, 0.025f, 0.04f}, {-0.09f, 0.07f, 0.075f}, 0.025f, 0.018f, 4);
    return WornOn(RightHand, hand.Painted(looks.hands));
}

Form RightLegForm(const Looks& looks, Detail detail) {
    const auto ring = [&](float height, float radius, float shade, BoneBlend blend) {
        return Ring{{0.115f, height, 0}, Vec2{radius, radius * 1.1f} * looks.bulk, looks.trousers.Shaded(shade), blend};
    };
    // The rings stand in the model's space at the leg joint's x. The one at 0.48 is the knee,
    // shared equally; the top one follows the hips by 0.7 so that it stays with the trunk.
    return Loft({ring(0.25f, 0.098f, 0.85f, {RightLeg}), ring(0.4f, 0.098f, 0.95f, {RightLeg}),
                 ring(0.48f, 0.1f, 1.1f, {RightUpLeg, RightLeg, 0.5f}), ring(0.57f, 0.104f, 1, {RightUpLeg}),
                 ring(0.8f, 0.112f, 1, {RightUpLeg}), ring(0.92f, 0.075f, 1, {RightUpLeg, Hips, 0.7f})},
                LimbSides(detail));
}

Form RightBoot(const Looks& looks, Detail detail) {
    const Color sole = looks.boots.Shaded(0.6f);
    // Points above 0.2 follow the shin, and lower ones the toes or the foot, parted at z 0.15. The
    // sole's front, at 0.06 + 0.17 = 0.23, therefore bends with the toes.
    const auto bind = [](Vec3 point) {
        return point.y > 0.2f ? BoneBlend{RightLeg} : BoneBlend{point.z > 0.15f ? RightToeBase : RightFoot};
    };
    const Form boot = Loft({{{0, 0, 0.06f}, {0.092f, 0.17f}, sole},
                            {{0, 0.09f, 0.055f}, {0.09f, 0.16f}, looks.boots},
                            {{0, 0.145f, 0}, {0.068f, 0.08f}, looks.boots},
                            {{0, 0.28f, 0}, Vec2{0.06f, 0.068f} * looks.bulk, looks.boots.Shaded(1.15f)}},
                           detail == Detail::Near ? 8 : 4);
    // Squaring works about x = 0, so it must come before the boot is moved out to its leg.
    return Squared(boot, 0.085f).At({0.115f, 0, 0}).BoundTo(bind);
}

}  // namespace

Form Body(const Looks& looks, Detail detail) {
    const Form rightSide = RightArmForm(looks, detail) + RightHandForm(looks, detail) + RightLegForm(looks, detail) +
                           RightBoot(looks, detail);
    Form body = Trunk(looks, detail) + rightSide.Paired(LeftOf);
    if (looks.hasHead) body += HeadForm(looks, detail);
    if (detail == Detail::Near) {
        // The second finger bone marks the tip, measured from the first. The finger is added after
        // the pairing, so the left hand gets none.
        const Vec3 fingertip = HumanoidSkeleton().RestPose(RightHandIndex2).position;
        body += WornOn(RightHandIndex1, forms::Limb({}, fingertip, 0.019f, 0.016f, 4).Painted(looks.hands));
    }
    return body;
}

// The whole form ends up on this one bone and moves stiffly with it; a blend it had before is
// replaced.
Form WornOn(int bone, const Form& form) {
    return form.Transformed(HumanoidSkeleton().BindMatrix(bone)).BoundTo(bone);
}

// Shares depend on height, so put the form in place first. At y 1.04 a point is half Hips and half
// Spine1; at 1.25 it is all Spine2.
Form WornOnTrunk(const Form& form) {
    return form.BoundTo([](Vec3 point) {
        return point.y < 1.1f ? BoneBlend{Hips, Spine1, InverseLerp(0.94f, 1.14f, point.y)}
                              : BoneBlend{Spine1, Spine2, InverseLerp(1.1f, 1.25f, point.y)};
    });
}

Form Squared(const Form& form, float radius) {
    return form.Warped([radius](Vec3 point) {
        // Moves x alone. The middle and points at the radius stay put, while those between go
        // outward: with radius 0.17, x 0.085 becomes about 0.112. The sign is set aside because a
        // negative number has no real 0.6th power.
        return Vec3{std::copysign(radius * std::pow(std::abs(point.x) / radius, 0.6f), point.x), point.y, point.z};
    });
}

Form OnFace(const std::vector<Vec2>& outline, Color color, int layer) {
    const float depth = faceDepth + faceLayerGap * static_cast<float>(layer);
    // The patch starts out flat. Standing it up by the turn alone would leave the outline upside
    // down, so z is mirrored first.
    return forms::Patch(outline).Scaled({1, 1, -1}).Turned(90, 0, 0).At({0, 0, depth}).Painted(color);
}
