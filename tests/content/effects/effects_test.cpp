/*
 * Plays each registered effect prefab and checks that within two seconds its node is free again,
 * so that the next Create hands back that same node, still active shortly after.
 */
#include "content/effects/effects.h"

#include "foundation/prefabs/prefabs_so.h"
#include "support/world_test.h"

namespace {

using EffectTemplateTest = WorldTest;

TEST_F(EffectTemplateTest, EachPlaysAndReturnsToItsPoolWithinTwoSeconds) {
    PrefabsSO prefabs;
    RegisterEffectTemplates(prefabs);
    for (GamePrefab& prefab : prefabs.prefabs) {
        SCOPED_TRACE(prefab.name);
        const Node& first = prefab.Create({});
        RunFor(2);
        EXPECT_EQ(&prefab.Create({}), &first);
        RunFor(0.1);
        EXPECT_TRUE(first.IsActive());
    }
}

}  // namespace
