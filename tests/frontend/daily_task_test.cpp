/*
 * Checks the daily tasks and the upgrades that feed them, from the draw and the stored text to the
 * rows on screen. A pool draws one task for each difficulty, counts reports whose tags match,
 * saves itself under its mode name and pays a finished task in coins. An upgrade track sells
 * levels against the same kind of coins and reports each purchase to its pool. The later tests
 * follow that purchase through the window, the price, the badge and the disk.
 */
#include <set>

#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "frontend/tasks/daily_task_so.h"
#include "frontend/tasks/ui_task_element.h"
#include "frontend/upgrades/ui_upgrade.h"
#include "frontend/upgrades/upgrade_element_so.h"
#include "support/world_test.h"

namespace {

using enum TaskDifficultyType;

class DailyTaskTest : public WorldTest {
protected:
    DailyTaskTest() { pool.coin = &coins; }

    // Both ends of the range are 10, so a draw gives a target of 10 unless a test changes it. The
    // tests are done with the returned reference before they add another task, which may move the
    // list.
    TaskSO& AddTask(std::string name, TaskDifficultyType difficulty, TaskTags tags = {}) {
        return pool.allTasks.emplace_back(
            TaskSO{.name = std::move(name), .difficulty = difficulty, .conditions = tags, .numberNeedMinMax{10, 10}});
    }

    /// A save of today whose first slot is `entry`.
    static std::string SaveWith(const std::string& entry) {
        return R"({"version":1,"day":"2026-12-26","tasks":[)" + entry + R"(,{"id":""},null]})";
    }

    /// The first task as the next run of the game would find it.
    TaskSO FirstTaskAfterRestart() const {
        // The same mode name makes the new pool read what the first one stored, and the copied
        // task list lets it find the ids again. The task is returned by value because the pool
        // dies here. The first slot must hold a task.
        DailyTaskSO restarted("Mode");
        restarted.allTasks = pool.allTasks;
        return *restarted.GetTask(0);
    }

    IntSO coins{"Coins"};
    TaskTypeSO kill, far, blast;
    DailyTaskSO pool{"Mode"};
};

TEST_F(DailyTaskTest, CountsReportsThatCarryAllOfATasksTagsAndStoresThem) {
    AddTask("Far", Easy, {&kill, &far});
    AddTask("Anything", Hard);
    pool.Initialize();
    const auto changes = CountRaises(pool.TasksChanged);

    // One report raises one event even if it moves several tasks: here both go to 8, as extra tags
    // do no harm and a task without tags takes any report.
    pool.TaskDone({&far, &blast, &kill}, 8);
    // Only the task without tags counts this. Adding to its 8 must not overflow, and it stops at
    // its target of 10.
    pool.TaskDone({&kill}, std::numeric_limits<int>::max());
    pool.TaskDone({&kill, &far}, -1);
    // The negative report is ignored, and this one finds the untagged task finished and the other
    // in need of a second tag. Neither raises an event, so the count stays at 2.
    pool.TaskDone({&kill}, 1);

    EXPECT_EQ(*changes, 2);
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
    // The slots follow the difficulties. No medium task exists, so the middle slot is stored with
    // an empty id to keep the third in its place.
    EXPECT_EQ(Prefs().GetString("DailyTasks.Mode"),
              R"({"version":1,"day":"2026-12-26","tasks":[)"
              R"({"id":"Far","target":10,"progress":8,"reward":100,"claimed":false},)"
              R"({"id":"","target":0,"progress":0,"reward":0,"claimed":false},)"
              R"({"id":"Anything","target":10,"progress":10,"reward":100,"claimed":false}]})");
    EXPECT_EQ(FirstTaskAfterRestart().currentNumber, 8);
}

TEST_F(DailyTaskTest, DrawsRoundedTargetsAndBacktracksToKeepTheKindsApart) {
    AddTask("Kills", Easy).taskTargetType = TaskTargetType::KillNumber;
    TaskSO& score = AddTask("Score", Easy);
    // The ends are given in reverse order and still work. With steps of 5, the targets between 3
    // and 23 are 5, 10, 15 and 20.
    score.numberNeedMinMax = {23, 3};
    score.numberNeedRound = 5;
    AddTask("Free", Medium);
    // The only hard task is about kills, so an easy slot filled with "Kills" would leave the hard
    // one without a choice. The draw has to go back and take "Score".
    AddTask("Many Kills", Hard).taskTargetType = TaskTargetType::KillNumber;

    std::set<int> targets;
    // Sixty draws are enough for all four targets to turn up in practice; the set drops repeats
    // and sorts them.
    for (int draw = 0; draw < 60; ++draw) {
        pool.GenerateNewTasksForToday();
        ASSERT_EQ(pool.GetTask(0)->name, "Score");
        ASSERT_TRUE(pool.GetTask(1) && pool.GetTask(2));
        targets.insert(pool.GetTask(0)->selectedNumberNeed);
    }
    EXPECT_THAT(targets, testing::ElementsAre(5, 10, 15, 20));
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    EXPECT_FALSE(pool.GetTask(3) || pool.GetTask(-1));
}

TEST_F(DailyTaskTest, StartsANewDayAtLocalMidnight) {
    AddTask("Any", Easy);
    // Noon in UTC is 15:30 here, which leaves 8.5 hours to local midnight. A day counted in UTC
    // would leave 12.
    clock.localOffset = 3.5 * 3600;
    pool.TaskDone({}, 4);
    EXPECT_EQ(pool.TimeRemaining(), 8.5 * 3600);

    clock.MoveCalendar(8.5 * 3600 - 1);
    EXPECT_EQ(pool.GetTask(0)->currentNumber, 4);
    // The last second turns the day, and asking for a task is enough to bring a new draw; no other
    // call is needed.
    clock.MoveCalendar(1);
    EXPECT_EQ(pool.GetTask(0)->currentNumber, 0);
}

TEST_F(DailyTaskTest, DrawsAfreshInPlaceOfAnUnsoundSave) {
    AddTask("Any", Easy);
    // A save taken as it stands would give the target 7, while a new draw gives 10, so the number
    // tells which one happened.
    const std::string entry = R"({"id":"Any","target":7,"progress":3})";
    const std::string today = R"({"version":1,"day":"2026-12-26","tasks":[)";
    // In turn: broken text, nesting deep enough to exhaust a careless recursive reader, a foreign
    // version, yesterday's date, two slots instead of three, the same task twice, and a target
    // written as text.
    for (const std::string& save : {
             std::string("{broken"),
             std::string(100000, '['),
             R"({"version":2,"day":"2026-12-26","tasks":[)" + entry + ",{},{}]}",
             R"({"version":1,"day":"2026-12-25","tasks":[)" + entry + ",{},{}]}",
             today + entry + ",{}]}",
             today + entry + "," + entry + ",{}]}",
             SaveWith(R"({"id":"Any","target":"7"})"),
         }) {
        Prefs().SetString("DailyTasks.Mode", save);
        // The message is cut because one of the saves is 100000 characters long.
        EXPECT_EQ(FirstTaskAfterRestart().selectedNumberNeed, 10) << save.substr(0, 100);
    }
}

TEST_F(DailyTaskTest, BringsStoredNumbersIntoRange) {
    AddTask("Any", Easy);
    // Progress stops at the target of 7, and a negative reward becomes 0.
    Prefs().SetString("DailyTasks.Mode", SaveWith(R"({"id":"Any","target":7,"progress":1e99,"reward":-5})"));
    EXPECT_EQ(FirstTaskAfterRestart().currentNumber, 7);
    EXPECT_EQ(FirstTaskAfterRestart().rewardCoin, 0);

    // Progress below zero becomes 0, and the claim is dropped because an unfinished task cannot
    // have been paid.
    Prefs().SetString("DailyTasks.Mode", SaveWith(R"({"id":"Any","target":7,"progress":-3,"claimed":true})"));
    EXPECT_EQ(FirstTaskAfterRestart().currentNumber, 0);
    EXPECT_FALSE(FirstTaskAfterRestart().RewardClaimed());
}

TEST_F(DailyTaskTest, PaysAFinishedTaskOnceAndNeverIntoOverflow) {
    AddTask("Any", Easy);
    EXPECT_FALSE(pool.TryClaimReward(0));
    pool.TaskDone({}, 10);

    // The reward is 100. From 2147483548 it would end one past the largest integer and is refused
    // whole; from one coin less it fits exactly. The refused claim stays open for a later try.
    coins.SetValue(2'147'483'548);
    EXPECT_FALSE(pool.TryClaimReward(0));
    coins.SetValue(2'147'483'547);
    EXPECT_TRUE(pool.TryClaimReward(0));
    EXPECT_EQ(coins.Value(), 2'147'483'647);
    EXPECT_FALSE(Prefs().HasUnsavedChanges());

    coins.SetValue(0);
    EXPECT_FALSE(pool.TryClaimReward(0));
    // The claim is saved along with the coins, so a restart does not offer the reward again.
    EXPECT_TRUE(FirstTaskAfterRestart().RewardClaimed());
}

TEST_F(DailyTaskTest, ANewMatchClearsOnlyUnfinishedOneGameTasks) {
    AddTask("Unfinished", Easy, {&far}).shouldCompleteInOneGame = true;
    AddTask("Finished", Medium, {&kill}).shouldCompleteInOneGame = true;
    AddTask("All Day", Hard, {&far});
    pool.TaskDone({&kill}, 10);
    // Reaches the first and the third task. Both have 3, but only the first must be finished in
    // one game, so the reset clears that one alone.
    pool.TaskDone({&far}, 3);

    pool.ResetOneGameTasks();
    EXPECT_EQ(pool.GetTask(0)->currentNumber, 0);
    EXPECT_EQ(pool.GetTask(1)->currentNumber, 10);
    EXPECT_EQ(pool.GetTask(2)->currentNumber, 3);
}

TEST_F(DailyTaskTest, AnUpgradeTaskAsksNoMoreThanIsLeftAndIsReplacedWhenItCannotBeFinished) {
    IntSO level{"Level"};
    UpgradeElementSO track{.levelEntity = &level,
                           .levels = {{1, 0}, {2, 10}, {3, 20}, {4, 30}},
                           .dailyTaskEntity = &pool,
                           .upgradeTaskTypes = {&blast}};
    UpgradeTaskSelectionConditionSO levelsLeft;
    // The track is listed twice with an empty entry between. It must count once, for 3 levels left
    // and not 6.
    levelsLeft.upgrades = {&track, nullptr, &track};
    TaskSO& upgrades = AddTask("Upgrades", Easy, {&blast});
    upgrades.numberNeedMinMax = {3, 50};
    upgrades.selectionConditions = {&levelsLeft};

    track.Upgrade();
    // The range reaches to 50, but with four levels and the first one held, three purchases
    // remain. The draw happens before the level rises, so the purchase itself counts as the first
    // of the three.
    EXPECT_EQ(pool.GetTask(0)->selectedNumberNeed, 3);
    EXPECT_EQ(pool.GetTask(0)->currentNumber, 1);

    AddTask("Other", Easy);
    // At the top level the task stands at 1 of 3 and can no longer be finished, so the refresh
    // gives its slot to another.
    level.SetValue(3);
    pool.RefreshAvailability();
    EXPECT_EQ(pool.GetTask(0)->name, "Other");
}

TEST_F(DailyTaskTest, ARowShowsItsTaskAndPaysItOnceAndAnEmptySlotShowsNothing) {
    TaskSO& task = AddTask("Kills", Easy, {&kill});
    task.taskExplain = "{number} kills, {number} in all";
    task.numberNeedMinMax = {15, 15};
    task.rewardCoin = 250;
    task.shouldCompleteInOneGame = true;
    // The labels start with stale text and the buttons start active, so an empty slot has to clear
    // them and cannot pass by doing nothing.
    const auto spawnRow = [&](int index) -> UITaskElement& {
        return SpawnWith<UITaskElement>([&](UITaskElement& row) {
            Node& canvas = AddCanvas(row.GetNode(), "Canvas").GetNode();
            row.taskManagerEntity = &pool;
            row.taskIndex = index;
            row.image = AddElement(canvas, "Icon").Add<Image>();
            row.infoText = AddLabel(canvas, "Info", Stretched(), "stale");
            row.numbers = AddLabel(canvas, "Numbers", Stretched(), "stale");
            row.rewardText = AddLabel(canvas, "Reward", Stretched(), "stale");
            row.notReadyButton = AddElement(canvas, "Not Ready");
            row.readyButton = AddElement(canvas, "Ready");
            row.doneButton = AddElement(canvas, "Done");
            row.rewardButton = AddElement(canvas, "Claim").Add<Button>();
            row.oneGameIcon = AddElement(canvas, "One Game");
        });
    };
    // Joins the names of the active markers in a fixed order, so that one comparison also catches
    // a marker that should be off.
    const auto shown = [](const UITaskElement& row) {
        std::string names;
        for (const Handle<Node>& node : {row.notReadyButton, row.readyButton, row.doneButton, row.oneGameIcon}) {
            if (node->IsActiveSelf()) names += node->name + ";";
        }
        return names;
    };
    UITaskElement& row = spawnRow(0);
    // The second slot is for a medium task, and there is none.
    UITaskElement& empty = spawnRow(1);
    RunFrames(1);

    EXPECT_EQ(empty.infoText->text + empty.numbers->text + empty.rewardText->text, "");
    EXPECT_EQ(shown(empty), "");
    EXPECT_FALSE(empty.image->IsEnabled() || empty.rewardButton->interactable);

    EXPECT_EQ(row.infoText->text, "15 kills, 15 in all");
    EXPECT_EQ(row.numbers->text, "15/0");
    EXPECT_EQ(row.rewardText->text, "250");
    EXPECT_EQ(shown(row), "Not Ready;One Game;");
    // Raises the click directly, past the state of the button, so the claim itself has to refuse
    // an unfinished task.
    row.rewardButton->Clicked.Raise();
    EXPECT_EQ(coins.Value(), 0);

    // The report of 20 stops at 15. No frame runs before the checks, so the row must follow the
    // pool's event.
    pool.TaskDone({&kill}, 20);
    EXPECT_EQ(row.numbers->text, "15/15");
    EXPECT_EQ(shown(row), "Ready;One Game;");
    row.rewardButton->Clicked.Raise();
    row.rewardButton->Clicked.Raise();
    EXPECT_EQ(coins.Value(), 250);
    EXPECT_EQ(shown(row), "Done;One Game;");
}

TEST_F(WorldTest, AnUpgradeTrackReadsAnyStoredLevelAsOneOfItsOwn) {
    IntSO level{"Level", 7};
    UpgradeElementSO track{.levelEntity = &level, .levels = {{3, 0}, {4, 100}, {5, 250}}};
    // The stored 7 reads as the last index, 2, so there is nothing left to buy and the price is 0.
    track.Upgrade();
    EXPECT_EQ(track.GetNextLevelValue(), 5);
    EXPECT_EQ(track.GetUpgradePrice(), 0);

    level.SetValue(-9);
    // A level below zero reads as the first. The price belongs to the entry that is bought, so the
    // step from 3 to 4 costs 100.
    EXPECT_EQ(track.GetUpgradePrice(), 100);
    track.Upgrade();
    // The purchase counts from the level as read, 0, and not from the stored -9.
    EXPECT_EQ(level.Value(), 1);

    // Without levels there is nothing to index, so the value falls back to 0.
    track.levels.clear();
    EXPECT_FALSE(track.CanUpgrade());
    EXPECT_EQ(track.GetCurrentLevelValue(), 0);
}

/// An upgrade window with one row, for `track`.
UIUpgrade& SpawnUpgradeWindow(World& world, UpgradeElementSO& track, IntSO& coins) {
    const auto build = [&](UIUpgrade& shelf) {
        Node& canvas = AddCanvas(shelf.GetNode(), "Canvas").GetNode();
        shelf.coin = &coins;
        shelf.upgradeAvailableGO = AddElement(canvas, "Badge");
        // The marker text shows whether the window has written its badge at all.
        shelf.upgradeAvailableText = AddLabel(*shelf.upgradeAvailableGO, "Count", Stretched(), "as it was");
        Node& card = AddElement(canvas, "Row");
        auto& row = card.Add<UIUpgradeElement>();
        row.upgradeEntity = &track;
        row.coin = &coins;
        row.slider = AddElement(card, "Gauge").Add<Slider>();
        row.currentLevelText = AddLabel(card, "Level", Stretched(), "");
        row.currentValueText = AddLabel(card, "Now", Stretched(), "");
        row.nextValueText = AddLabel(card, "Next", Stretched(), "");
        row.priceText = AddLabel(card, "Price", Stretched(), "");
        row.upgradeValuePanel = AddElement(card, "Offer");
        row.MaxUpgradePanel = AddElement(card, "Complete");
    };
    return world.Instantiate("Upgrades", [&](Node& node) { build(node.Add<UIUpgrade>()); }).Get<UIUpgrade>();
}

TEST_F(WorldTest, AnUpgradeRowSellsEachLevelOnceAndOnlyTheSelectedModeCountsTheBadge) {
    IntSO coins{"Coins", 300};
    IntSO level{"Level"};
    TaskTypeSO bought;
    DailyTaskSO pool{"Mode"};
    pool.coin = &coins;
    // The target of 5 lies above the two purchases that this track allows, so the progress counts
    // them without being cut off.
    pool.allTasks.push_back(TaskSO{.name = "Buy", .conditions = {&bought}, .numberNeedMinMax{5, 5}});
    UpgradeElementSO track{.levelEntity = &level,
                           .levels = {{3, 0}, {4, 100}, {5, 250}},
                           .dailyTaskEntity = &pool,
                           .upgradeTaskTypes = {&bought}};
    UIUpgrade& window = SpawnUpgradeWindow(world, track, coins);
    RunFrames(1);
    UIUpgradeElement& row = *window.GetNode().FindInChildren<UIUpgradeElement>();
    const Color priceColor = row.priceText->color;
    const auto shown = [&] {
        return fmt::format("{} {} {} {} {}", row.currentLevelText->text, row.currentValueText->text,
                           row.nextValueText->text, row.priceText->text,
                           row.MaxUpgradePanel->IsActiveSelf() ? "max" : "for sale");
    };
    const auto buy = [&] { row.ClickOnUpgrade(); };

    window.Initialize();
    // In order: the level counted from 1 and the number of levels, the value now, the next value
    // and the price.
    EXPECT_EQ(shown(), "1/3 3 4 100 for sale");
    // Setting the same amount still raises the coin event, but a window whose mode is not selected
    // leaves its badge alone.
    coins.SetValue(300);
    EXPECT_EQ(window.upgradeAvailableText->text, "as it was");
    window.SetSelectedGameMode(true);
    EXPECT_EQ(window.upgradeAvailableText->text, "1");

    buy();
    EXPECT_EQ(coins.Value(), 200);
    EXPECT_EQ(level.Value(), 1);
    EXPECT_EQ(pool.GetTask(0)->currentNumber, 1);
    // The 200 coins left do not cover 250, so the price turns red and the badge goes.
    EXPECT_EQ(shown(), "2/3 4 5 250 for sale");
    EXPECT_EQ(row.priceText->color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(window.upgradeAvailableGO->IsActiveSelf());

    // This purchase must fail without touching coins, level or task.
    buy();
    EXPECT_EQ(coins.Value(), 200);
    coins.SetValue(260);
    EXPECT_EQ(window.upgradeAvailableText->text, "1");
    buy();
    // The purchase before this one reaches the top and leaves 10 coins. Another tap finds nothing
    // for sale, so the task stays at 2 reports.
    buy();
    EXPECT_EQ(coins.Value(), 10);
    EXPECT_EQ(shown(), "3/3 5 5 0 max");
    // At the top nothing is left to afford, so the red must give way to the colour noted at the
    // start.
    EXPECT_EQ(row.priceText->color, priceColor);
    EXPECT_EQ(pool.GetTask(0)->currentNumber, 2);
}

/// Every flush, as the disk would hold it.
struct FlushRecord final : PreferenceStore {
    // The preferences own this store, so it writes to a list that belongs to the test, which can
    // read it afterwards.
    explicit FlushRecord(std::vector<PreferenceValues>& flushes) : flushes(flushes) {}
    // Starts from an empty store.
    PreferenceValues Read() override { return {}; }
    void Write(const PreferenceValues& values) override { flushes.push_back(values); }
    void Finish() override {}
    bool HasFailed() override { return false; }
    std::vector<PreferenceValues>& flushes;
};

TEST_F(WorldTest, AnUpgradeBoughtJustAfterMidnightReachesTheDiskWithItsPriceOrNotAtAll) {
    std::vector<PreferenceValues> flushes;
    world.Provide<Preferences>(std::make_unique<FlushRecord>(flushes));
    IntSO coins{"Coins", 300};
    IntSO level{"Level"};
    TaskTypeSO bought;
    DailyTaskSO pool{"Mode"};
    pool.coin = &coins;
    pool.allTasks.push_back(TaskSO{.name = "Buy", .conditions = {&bought}, .numberNeedMinMax{5, 5}});
    UpgradeElementSO track{.levelEntity = &level, .levels = {{3, 0}, {4, 100}}, .dailyTaskEntity = &pool};
    // Both keys are written before the first Save, so that no flush of this test lacks one of
    // them.
    coins.SetValue(300);
    level.SetValue(0);
    SpawnUpgradeWindow(world, track, coins).Initialize();
    RunFrames(1);
    Prefs().Save();
    // A day later the pool has to draw again, and it flushes its own changes. That can happen in
    // the middle of the click, between the payment and the new level.
    clock.MoveCalendar(24 * 3600);

    world.SceneRoot().FindInChildren<UIUpgradeElement>()->ClickOnUpgrade();
    Prefs().Save();
    // An absent key gives -1, which fits neither of the allowed pairs, so a flush without one of
    // them fails too.
    const auto stored = [](const PreferenceValues& flush, const char* key) {
        const auto entry = flush.find(key);
        return entry == flush.end() ? -1 : std::get<int>(entry->second);
    };
    for (const PreferenceValues& flush : flushes) {
        const std::pair<int, int> pair{stored(flush, "Coins"), stored(flush, "Level")};
        // Coins and level may reach the disk as before the purchase or as after it. A pair of 200
        // and 0 would be a price paid for nothing, and 300 and 1 a free level.
        EXPECT_THAT(pair, testing::AnyOf(testing::Pair(300, 0), testing::Pair(200, 1)));
    }
    EXPECT_EQ(stored(flushes.back(), "Coins"), 200);
    EXPECT_EQ(stored(flushes.back(), "Level"), 1);
}

TEST(UpgradeValueText, ShowsWholeNumbersOrAtMostTwoDecimals) {
    const UpgradeElementSO whole{.isInt = true};
    // Halves go to the even neighbour: 2.5 becomes 2, and 3.5 becomes 4.
    EXPECT_EQ(whole.GetValueText(2.5f), "2");
    EXPECT_EQ(whole.GetValueText(3.5f), "4");
    // Only the first entry has to name std::pair, as the others take the type deduced from it.
    // Zeros after the point are dropped, but those of a whole number such as 20 stay.
    for (const auto& [value, text] : {std::pair{2.5f, "2.5"}, {20.0f, "20"}, {1.256f, "1.26"}, {0.0f, "0"}}) {
        EXPECT_EQ(UpgradeElementSO{}.GetValueText(value), text);
    }
}

}  // namespace
