/*
 * Checks the flying reward icons and the text counter they feed. The fixture builds a page whose
 * counter stands at 100, and the tests hand the shared creator sequences that aim at this counter.
 * They then move time on with RunFor and compare the reported increments, the completions and the
 * shown text.
 */
#include "content/data/game_data.h"
#include "content/ui/coins.h"
#include "content/ui/palette.h"
#include "engine/ui/canvas.h"
#include "foundation/rewards/particle_ui_creator.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;

class RewardsTest : public WorldTest {
protected:
    // The page and the counter are built by their member initialisers before this body runs, so
    // the counter can be set here.
    RewardsTest() {
        RegisterRewardTemplates(Data().prefabs);
        Data().prefabs.Initialize();
        AddRewardLayer(world.SceneRoot());
        counter.SetValue(100, false);
    }

    ParticleSequence ToCounter(int count, float duration) {
        return {.target = counter.T(),
                .uiStart = RectOf(page),
                .count = count,
                .totalDuration = duration,
                .textUpdater = counter,
                .onComplete = [this] { ++completions; }};
    }

    static ParticleUICreator& Creator() { return *ParticleUICreator::Instance; }
    const std::string& Shown() const { return counter.text->text; }

    Node& page = AddCanvas(world.SceneRoot(), "Page").GetNode();
    ParticleUITextUpdater& counter = AddCoinCounter(page);
    int completions = 0;
};

TEST_F(RewardsTest, TheCounterPulsesByDirectionAndEndsOnTheExactNumber) {
    counter.SetValue(80, true);
    RunFor(0.1);
    EXPECT_NEAR(counter.text->color.g, palette::lossText.g, 0.05f);
    EXPECT_THAT(counter.GetCurrentIntValue(), testing::AllOf(testing::Gt(80), testing::Lt(100)));

    // Asking halfway for the number already reached must not halt the count: it still ends on 80,
    // with the pulse colour gone.
    counter.AnimateToInt(counter.GetCurrentIntValue(), true);
    RunFor(0.25);
    EXPECT_EQ(Shown(), "80");
    EXPECT_EQ(counter.text->color, palette::text);

    // A float would round 123456789 to 123456792, so the end of the count has to be kept as an
    // integer.
    counter.SetValue(123456789, true);
    RunFor(0.35);
    EXPECT_EQ(Shown(), "123456789");
}

TEST_F(RewardsTest, SettingTheCounterDirectlyEndsItsCountAndPulses) {
    counter.SetValue(150, true);
    RunFor(0.1);
    counter.decimalPlaces = 2;
    // The direct value arrives 0.1 seconds into a running count. Half a second later no leftover
    // step may have written over it.
    counter.SetValue(2.5f, false);
    EXPECT_EQ(counter.GetNode().LocalScale(), Vec3{1});
    RunFor(0.5);
    EXPECT_EQ(Shown(), "2.50");
    EXPECT_EQ(counter.GetCurrentIntValue(), 2);
}

TEST_F(RewardsTest, AnAmountIsSplitWithTheLargerSharesFirst) {
    // The division gives -2 with -1 left over, which goes to the first share. A count of zero
    // gives an empty list instead of a division by zero.
    EXPECT_THAT(ParticleUICreator::DistributeIntIncrements(-7, 3), ElementsAre(-3, -2, -2));
    EXPECT_THAT(ParticleUICreator::DistributeIntIncrements(1, 3), ElementsAre(1, 0, 0));
    EXPECT_THAT(ParticleUICreator::DistributeIntIncrements(5, 0), ElementsAre());
}

TEST_F(RewardsTest, IconsLandOneByOneOnScheduleAndAreUsedAgain) {
    std::vector<int> increments;
    Creator().CreateParticlesInt(ToCounter(10, 2), 123, [&](int increment) { increments.push_back(increment); });
    RunFor(1.95);
    EXPECT_EQ(completions, 0);
    RunFor(0.55);
    EXPECT_EQ(completions, 1);
    // From 100 to 123 there are 23 to share among ten icons: three of 3 and seven of 2.
    EXPECT_THAT(increments, ElementsAre(3, 3, 3, 2, 2, 2, 2, 2, 2, 2));
    EXPECT_EQ(Shown(), "123");

    const int nodes = world.NodeCount();
    Creator().CreateParticlesFloat(ToCounter(10, 1), 133);
    EXPECT_EQ(world.NodeCount(), nodes);
    RunFor(2);
    EXPECT_EQ(Shown(), "133");
}

TEST_F(RewardsTest, TwoRewardsToOneCounterBothFlyInFullAndTheLaterOneSetsTheEnd) {
    std::vector<int> first;
    std::vector<int> second;
    Creator().CreateParticlesIntWithStart(ToCounter(5, 1), 100, 110,
                                          [&](int increment) { first.push_back(increment); });
    RunFor(0.3);
    Creator().CreateParticlesIntWithStart(ToCounter(5, 1), 110, 130,
                                          [&](int increment) { second.push_back(increment); });
    RunFor(2);
    EXPECT_EQ(completions, 2);
    EXPECT_THAT(first, ElementsAre(2, 2, 2, 2, 2));
    EXPECT_THAT(second, ElementsAre(4, 4, 4, 4, 4));
    EXPECT_EQ(Shown(), "130");
}

TEST_F(RewardsTest, OnlyAnUnscaledSequenceRunsWhileTheGameIsFrozen) {
    world.time.scale = 0;
    ParticleSequence unscaled = ToCounter(3, 0.5f);
    unscaled.useUnscaledTime = true;
    Creator().CreateParticlesSimple(unscaled);
    Creator().CreateParticlesSimple(ToCounter(3, 0.5f));
    RunFor(2);
    EXPECT_EQ(completions, 1);
    world.time.scale = 1;
    RunFor(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(RewardsTest, ASequenceThatCannotBeShownStillCompletes) {
    // With a duration of zero the completion comes within the call, before a frame has run.
    Creator().CreateParticlesIntWithStart(ToCounter(4, 0), 100, 140);
    EXPECT_EQ(completions, 1);
    RunFor(0.4);
    EXPECT_EQ(Shown(), "140");

    Creator().CreateParticlesString(ToCounter(3, 1), {"one", "two"});
    EXPECT_THAT(TakeErrors(), ElementsAre("String sequence length must equal particle count!"));
    EXPECT_EQ(completions, 2);

    Creator().CreateParticlesSimple(ToCounter(3, 1));
    // The counter and the target go with the page while the icons are in flight, yet the callback
    // must still come.
    page.Destroy();
    RunFor(1.5);
    EXPECT_EQ(completions, 3);
}

}  // namespace
