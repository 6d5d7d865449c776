/*
 * Checks that PlayerModelShadows gives each mesh a shadows-only copy that follows its renderer,
 * picks up meshes added later, and takes the copies away when it is disabled.
 */
#include "modes/fortress/player_model_shadows.h"

#include "support/world_test.h"

namespace {

using PlayerModelShadowsTest = WorldTest;

TEST_F(PlayerModelShadowsTest, KeepsOneFollowingCopyForEachMesh) {
    auto& shadows = SpawnWith<PlayerModelShadows>([](PlayerModelShadows& made) {
        made.shadowCasterMaterial = std::make_shared<Material>();
        AddMesh(made.GetNode(), Mesh::Quad()).shadowCasting = ShadowCasting::Off;
    });
    Node& model = shadows.GetNode();
    const Handle<MeshRenderer> copy = model.GetChild("__PlayerShadowCaster").Find<MeshRenderer>();
    EXPECT_EQ(model.Get<MeshRenderer>().shadowCasting, ShadowCasting::On);
    EXPECT_EQ(copy->shadowCasting, ShadowCasting::ShadowsOnly);

    model.Get<MeshRenderer>().SetEnabled(false);
    RunFrames(2);
    EXPECT_FALSE(copy->IsEnabled());

    AddMesh(model.AddChild("Hat"), Mesh::Quad());
    RunFrames(2);
    // Two meshes, the model's own and the hat's, with a copy apiece. The hat arrived after
    // spawning, so the component has to look for new meshes while it runs.
    EXPECT_EQ(model.FindAllInChildren<MeshRenderer>().size(), 4u);

    shadows.SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(model.FindAllInChildren<MeshRenderer>().size(), 2u);
}

}  // namespace
