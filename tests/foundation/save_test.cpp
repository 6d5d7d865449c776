/*
 * Checks the variables that keep themselves in the preferences, and the launch that decides
 * whether the store is wiped or loaded. Tests write raw numbers through Prefs, then let a
 * variable, the save or a spawned EntityManager read them. The changes list records the old and
 * new value of each coin event, so a test can also see which calls stay silent.
 */
#include "engine/storage/preferences.h"
#include "foundation/save/entity_manager.h"
#include "foundation/save/start_public_variable.h"
#include "foundation/variables/balance_so.h"
#include "foundation/variables/scene_variables.h"
#include "foundation/variables/variable.h"
#include "support/world_test.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

class SaveTest : public WorldTest {
protected:
    SaveTest() {
        save.variables = {&coins, &vibrate};
        coins.onValueChange.Subscribe([&](int from, int to) { changes.emplace_back(from, to); });
    }

    Node& Launch() {
        return Spawn([&](Node& node) { node.Add<EntityManager>().entities = &entities; });
    }

    IntSO coins{"Coins", 3};
    BoolSO vibrate{"Vibrate", true};
    PrefabsSO prefabs;
    SaveSO save;
    EntityManagerSO entities{&prefabs, &save};
    std::vector<std::pair<int, int>> changes;
};

TEST_F(SaveTest, OnlySettingAValueRaisesItsEvent) {
    // Setting the value it already has still raises an event, the pair (3, 3). Taking 24 from 23
    // is refused and raises none, and neither do SetDefault and Load.
    coins.SetValue(3);
    EXPECT_EQ(coins.Add(20), 23);
    EXPECT_EQ(coins.Sub(24), 23);
    EXPECT_EQ(coins.Sub(23), 0);
    EXPECT_EQ(Prefs().GetInt("Coins", -1), 0);
    coins.SetDefault();
    coins.Load();
    EXPECT_THAT(changes, ElementsAre(Pair(3, 3), Pair(3, 23), Pair(23, 0)));
    EXPECT_EQ(Prefs().GetInt("Coins"), 3);

    FloatSO volume("Volume");
    const auto raises = CountRaises(volume.onValueChange);
    volume.Add(2);
    volume.Sub(3);
    // From 0 the value goes to 2, the 3 is refused because it would leave -1, and 0.5 brings it to
    // 1.5. Unlike the whole-number variable, this one changes without an event.
    volume.Sub(0.5f);
    EXPECT_EQ(Prefs().GetFloat("Volume"), 1.5f);
    EXPECT_EQ(*raises, 0);
}

TEST_F(SaveTest, ABalanceStoredBelowZeroLoadsAsZeroAndAnyOtherAsItStands) {
    BalanceSO balance("Balance");
    for (const auto& [stored, loaded] : {std::pair(INT32_MIN, 0), std::pair(-1, 0), std::pair(0, 0), std::pair(7, 7),
                                         std::pair(INT32_MAX, INT32_MAX)}) {
        Prefs().SetInt("Balance", stored);
        balance.Load();
        EXPECT_EQ(balance.Value(), loaded) << stored;
    }
}

TEST_F(SaveTest, SumsStopAtTheIntegersLimits) {
    coins.SetValue(INT32_MAX - 5);
    EXPECT_EQ(coins.Add(100), INT32_MAX);
    EXPECT_EQ(Prefs().GetInt("Coins"), INT32_MAX);
    // Subtracting a negative number adds, so it needs the same upper limit. Plain signed overflow
    // would be undefined in C++.
    EXPECT_EQ(coins.Sub(-100), INT32_MAX);
    coins.SetValue(-10);
    EXPECT_EQ(coins.Add(INT32_MIN), INT32_MIN);
}

TEST_F(SaveTest, TheLaunchCounterNeverStoresTheFirstLaunchsZero) {
    // After -1 the next number would be 0, which stands for a first launch and would wipe the
    // store at the next start, so it goes to 1. The largest integer stays where it is.
    for (const auto& [stored, next] : {std::pair(-1, 1), std::pair(INT32_MAX, INT32_MAX), std::pair(-7, -6)}) {
        Prefs().SetInt("Lunch Game Number", stored);
        Prefs().SetInt("Coins", 900);
        save.CheckFirstTime();
        EXPECT_EQ(Prefs().GetInt("Lunch Game Number"), next) << stored;
        EXPECT_EQ(Prefs().GetInt("Coins"), 900) << stored;
    }
}

TEST_F(SaveTest, TheSwitchesKeepAVariableFromTheStore) {
    Prefs().SetInt("Coins", 9);
    coins.shouldLoad = coins.shouldSave = coins.shouldReset = false;
    coins.Load();
    EXPECT_EQ(coins.Value(), 3);
    coins.SetValue(4);
    coins.SetDefault();
    coins.Reset();
    EXPECT_EQ(Prefs().GetInt("Coins"), 9);
}

TEST_F(SaveTest, UnstoredVariablesTellTheirListeners) {
    Variable<bool> dead;
    const auto raises = CountRaises(dead.onValueChange);
    dead.SetValue(false);
    EXPECT_TRUE(dead.Initialized);
    dead.SetToDefault(false);
    EXPECT_EQ(*raises, 1);

    int drop = 0;
    auto& lives = SpawnWith<IntS>();
    lives.onValueChange.Subscribe([&](int change) { drop = change; });
    lives.SetValue(5);
    // The event carries the old value less the new one: a rise from 0 to 5 reports -5, and a loss
    // would be positive.
    EXPECT_EQ(drop, -5);
    SpawnWith<Vector2S>().SetValue({1, 2});
}

TEST_F(SaveTest, TheFirstLaunchWipesTheStore) {
    Prefs().SetInt("Coins", 900);
    Prefs().SetInt("Left over", 1);
    Launch();
    EXPECT_EQ(Prefs().GetInt("Lunch Game Number"), 1);
    EXPECT_EQ(coins.Value(), 3);
    EXPECT_TRUE(vibrate.Value());
    EXPECT_FALSE(Prefs().HasKey("Left over"));
}

TEST_F(SaveTest, ALaterLaunchLoadsOnceAndCanBeReset) {
    Prefs().SetInt("Lunch Game Number", 4);
    Prefs().SetInt("Coins", 900);
    // A stored 2 is neither of the two switch values and loads as false.
    Prefs().SetInt("Vibrate", 2);
    Launch();
    LoadScene();
    // The manager of the first launch outlives the scene, so the second removes itself and the
    // counter goes from 4 to 5, not to 6.
    EXPECT_FALSE(Launch().Find<EntityManager>());
    EXPECT_EQ(Prefs().GetInt("Lunch Game Number"), 5);
    EXPECT_EQ(coins.Value(), 900);
    EXPECT_FALSE(vibrate.Value());

    save.ResetGame();
    EXPECT_EQ(Prefs().GetInt("Lunch Game Number"), 1);
    EXPECT_EQ(coins.Value(), 3);
}

TEST_F(SaveTest, ABootstrapThatWakesLateLoadsNothing) {
    // Past the first second the manager still becomes the instance but leaves the store alone, so
    // no launch is counted.
    RunFor(1.1);
    Launch();
    EXPECT_TRUE(EntityManager::Instance());
    EXPECT_FALSE(Prefs().HasKey("Lunch Game Number"));
}

TEST_F(SaveTest, ThePlayCountersOutliveScenesAndTheirCopies) {
    SpawnWith<StartPublicVariable>().playGameNumber = 2;
    LoadScene([](Node& scene) { scene.AddChild("Copy").Add<StartPublicVariable>(); });
    EXPECT_EQ(StartPublicVariable::Instance->playGameNumber, 2);
    EXPECT_FALSE(world.SceneRoot().FindChild("Copy"));
}

}  // namespace
