/*
 * Creates and releases objects through a pooled and an unpooled prefab and checks which node comes
 * back, in what state, and how names are looked up.
 */
#include "foundation/prefabs/prefabs_so.h"
#include "support/world_test.h"

namespace {

// Remembers where its node stood when it was enabled, which reveals whether placing came first.
class Landing : public Component {
public:
    Vec3 enabledAt;

protected:
    void OnEnable() override { enabledAt = GetNode().Position(); }
};

class PrefabsTest : public WorldTest {
protected:
    PrefabsSO prefabs;
    // These references are used after another entry has been added, so the collection must not
    // move its entries as it grows.
    GamePrefab& pooled = prefabs.Add("Pooled", [](Node& node) { node.Add<Landing>(); }, Pooling::On);
    GamePrefab& single = prefabs.Add("Single", [](Node&) {}, Pooling::Off);
};

TEST_F(PrefabsTest, APooledObjectIsReusedOnceAndPlacedBeforeItIsEnabled) {
    Node& first = pooled.Create(Vec3{});
    pooled.Destroy(first);
    // If the second release put the node in the pool again, the two creations below would hand out
    // the same node twice.
    pooled.Destroy(first);
    EXPECT_FALSE(first.IsActive());

    EXPECT_EQ(&pooled.Create({1, 2, 3}), &first);
    EXPECT_EQ(first.Get<Landing>().enabledAt, Vec3(1, 2, 3));
    EXPECT_NE(&pooled.Create(Vec3{}), &first);
}

TEST_F(PrefabsTest, APoolPassesOverObjectsDestroyedOrActivatedMeanwhile) {
    Node* objects[] = {&pooled.Create(Vec3{}), &pooled.Create(Vec3{}), &pooled.Create(Vec3{})};
    for (Node* object : objects) pooled.Destroy(object);
    objects[1]->DestroyNow();
    objects[2]->SetActive(true);
    // One released node is gone and one is in use again, so just the first may be handed out.
    EXPECT_EQ(&pooled.Create(Vec3{}), objects[0]);
}

TEST_F(PrefabsTest, ResetsReleaseOrDestroyEverything) {
    const Handle<Node> kept = pooled.Create(Vec3{});
    const Handle<Node> plain = single.Create(Vec3{});
    kept->KeepAcrossScenes();

    pooled.destroyAllInLevelChange = true;
    // This reset deactivates the flagged pool's object, even one kept across scenes, and leaves
    // the unpooled one alone. The reset with true destroys both.
    prefabs.ResetLists(false);
    RunFrames(1);
    EXPECT_FALSE(kept->IsActive());
    EXPECT_TRUE(plain);

    prefabs.ResetLists(true);
    RunFrames(1);
    EXPECT_FALSE(kept || plain);
}

TEST_F(PrefabsTest, TheFirstOfTwoNamesServesAndAnUnknownOneThrows) {
    prefabs.prefabs.emplace_back().name = "Pooled";
    EXPECT_EQ(&prefabs.GetPrefab("Pooled"), &pooled);
    EXPECT_THAT(log.warnings,
                testing::ElementsAre("Duplicate prefab name 'Pooled' in 'Prefabs'. The first entry will be used."));
    // Names are matched by case, so the lower-case spelling is unknown.
    EXPECT_THAT([&] { prefabs.GetPrefab("pooled"); },
                testing::ThrowsMessage<std::exception>("We don't have: \"pooled\""));
}

}  // namespace
