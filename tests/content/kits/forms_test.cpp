/*
 * Checks the mesh builders by arithmetic instead of against stored meshes. A signed volume tells
 * whether a solid is closed and turned outward, a vertex count tells where painting split corners,
 * and bone indices tell whether mirroring renamed them.
 */
#include "content/kits/forms.h"

#include <gtest/gtest.h>

namespace {

/// Measured about a point off the origin, so that it comes out right only for a shut surface that faces outward.
float VolumeOf(const Form& form) {
    const auto corner = [&](int index) { return form.vertices[index].position - Vec3{3, -2, 5}; };
    float volume = 0;
    // Each triangle spans a tetrahedron with the offset point, counted negative where the face
    // looks toward that point, so a closed form sums to its volume and one turned inside out to
    // minus that.
    for (const auto [a, b, c] : form.triangles) volume += Dot(corner(a), Cross(corner(b), corner(c))) / 6;
    return volume;
}

TEST(Forms, AreShutAndFaceOutward) {
    const std::vector<Vec2> corner{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const struct {
        const char* name;
        Form form;
        // Worked out by hand: the bevelled cube loses 12 edge prisms of 0.8 × 0.005 and five
        // sixths of each 0.1 corner cube, which leaves about 0.945.
        float volume;
    } cases[] = {
        {"box", forms::Box({1, 2, 3}), 6},
        {"bevelled box", forms::BevelledBox({1, 1, 1}, 0.1f), 1 - 12 * 0.8f * 0.005f - 8 * 0.001f * 5 / 6},
        {"pyramid", forms::Cone(1, 3, 4), 4},
        {"icosahedron", forms::Geode(1), 2.536f},
        {"concave extrusion", forms::Extrusion(corner, 2), 6},
        {"beam along z", forms::Beam({}, {0, 0, 4}, 0.5f), 1},
        {"limb along its front", forms::Limb({}, {0, 0, 2}, 0.5f, 0.5f, 4), 2},
        {"limb downward", forms::Limb({}, {0, -2, 0}, 0.5f, 0.5f, 4), 2},
        {"mirrored pair", forms::Box({1, 1, 1}).At({2, 0, 0}).Paired(), 2},
    };
    for (const auto& [name, form, volume] : cases) EXPECT_NEAR(VolumeOf(form), volume, 2e-3f) << name;
}

TEST(Forms, PaintingFacesSplitsOnlyTheVerticesWhereColoursMeetAndOpensNoSeam) {
    const Form box = forms::Box({1, 1, 1});
    const Form lidded = box.FacesPainted(
        [](const Form::Face& face, Color color) { return face.normal.y > 0.5f ? colors::black : color; });

    EXPECT_EQ(lidded.vertices.size(), 8 + 4);
    // Roughening must move both copies of a split corner alike, or the lid would part from the
    // sides and the volumes would differ.
    EXPECT_NEAR(VolumeOf(lidded.Roughened(0.2f)), VolumeOf(box.Roughened(0.2f)), 1e-4f);
}

TEST(Forms, AMirroredLimbFollowsTheBonesOfTheOtherSide) {
    const Form arm = forms::Box({1, 1, 1}).BoundTo([](Vec3) { return BoneBlend{1, 2, 0.25f}; });
    const BoneBlend twin = arm.Mirrored([](int bone) { return bone + 10; }).vertices[0].bones;

    EXPECT_EQ(twin.bone, 11);
    EXPECT_EQ(twin.other, 12);
    EXPECT_EQ(twin.otherShare, 0.25f);
}

}  // namespace
