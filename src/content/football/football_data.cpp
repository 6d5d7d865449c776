#include "content/football/football_data.h"

#include <algorithm>
#include <utility>

#include "content/data/task_row.h"
#include "content/football/models/football_kits.h"
#include "content/football/texts/football_task_texts.h"
#include "content/ui/sprites.h"

FootballData::FootballData(IntSO& coins) : ModeData(coins, "Football") {
    unlockPrices = {0, 4500, 11000, 24000};
    records.mostPasses = &values.mostPasses;
    records.fewestPassesToGoal = &values.fewestPassesToGoal;
    records.longestGoalStreak = &values.longestGoalStreak;
    records.fastestGoal = &values.fastestGoal;
    for (int difficulty = 0; difficulty < static_cast<int>(opponents.size()); ++difficulty) {
        NameFootballOpponent(opponents[difficulty], difficulty);
    }
    SetUpTracks();
    SetUpTasks();
    SetUpDifficulties();
}

void FootballData::DrawKits() {
    if (std::exchange(kitsDrawn, true)) return;
    FillFootballKit(kit);
    for (int difficulty = 0; difficulty < static_cast<int>(opponents.size()); ++difficulty) {
        DressFootballOpponent(opponents[difficulty], difficulty);
    }
}

std::vector<IVariableSO*> FootballData::Variables() {
    std::vector<IVariableSO*> all = values.Variables();
    for (StoredTrack* track : Tracks()) all.push_back(&track->level);
    return all;
}

void FootballData::SetUpTracks() {
    // clang-format off
    // Each level is {value, price}. A first Easy match of six attacks scores one to four goals of 400 points, so every
    // first level is bought within two matches. The kick's reach starts long enough for a shot with pace from the
    // edge of the box and grows to a third of the pitch; the opponents run at about 3 m/s, so Iran's pace stays
    // ahead of them from the start.
    kickRange.levels    = {{22,   0}, {24,    600}, {26,   1500}, {29,   3000}, {32,   5000}, {35,   8000}};
    curveAngle.levels   = {{8,    0}, {12,    400}, {16,   1300}, {21,   2600}, {25,   4500}, {30,   7000}};
    curveTime.levels    = {{1.2f, 0}, {1.45f, 500}, {1.7f, 1200}, {1.95f,2400}, {2.2f, 4000}, {2.4f, 6500}};
    runningSpeed.levels = {{5,    0}, {5.5f,  600}, {6,    1400}, {6.5f, 2800}, {7,    4800}, {7.5f, 7500}};
    ballCount.levels    = {{6,    0}, {7,     800}, {8,    2000}, {9,    4000}, {10,   7000}};
    // clang-format on
    ballCount.isInt = true;
    for (StoredTrack* track : Tracks()) {
        track->dailyTaskEntity = &tasks;
        track->upgradeTaskTypes = {&tags.upgrade};
        levelsLeft.upgrades.push_back(track);
    }
}

// A casual match on Easy completes twenty to fifty passes and scores one to four goals, and is won about one time in
// six: the Easy tasks take a day of one to three matches, the Medium ones up to six, and the Hard ones up to ten.
void FootballData::SetUpTasks() {
    using enum TaskDifficultyType;
    using enum TaskTargetType;
    using enum TaskSpan;
    namespace words = texts::football::tasks;
    // clang-format off
    const TaskRow rows[] = {
        // id            slot    kind            counts           target from, to, step coins
        {"Passes",       Easy,   FootballPass,   tags.pass,       10,   20,  5,   200,  Day,     icons::ModeFootball(), words::passes},
        {"Goals",        Easy,   FootballGoal,   tags.goal,       2,    4,   1,   200,  Day,     icons::Target(),       words::goals},
        {"Matches",      Easy,   End,            tags.finish,     2,    3,   1,   200,  Day,     icons::Flag(),         words::matches},
        {"Upgrade",      Easy,   Upgrade,        tags.upgrade,    1,    1,   1,   250,  Day,     icons::Upgrade(),      words::upgrades, &levelsLeft},

        {"MorePasses",   Medium, FootballPass,   tags.pass,       30,   50,  10,  400,  Day,     icons::ModeFootball(), words::passes},
        {"MoreGoals",    Medium, FootballGoal,   tags.goal,       6,    10,  2,   450,  Day,     icons::Target(),       words::goals},
        {"Wins",         Medium, FootballWin,    tags.win,        1,    1,   1,   450,  Day,     icons::Star(),         words::wins},
        {"TwoInARow",    Medium, FootballStreak, tags.twoGoals,   1,    3,   1,   400,  Day,     icons::Bolt(),         words::twoGoals},

        {"ManyGoals",    Hard,   FootballGoal,   tags.goal,       12,   18,  2,   800,  Day,     icons::Target(),       words::goals},
        {"MatchPasses",  Hard,   FootballPass,   tags.pass,       8,    12,  2,   800,  OneGame, icons::ModeFootball(), words::matchPasses},
        {"MatchGoals",   Hard,   FootballGoal,   tags.goal,       3,    4,   1,   900,  OneGame, icons::Target(),       words::matchGoals},
        {"ThreeInARow",  Hard,   FootballStreak, tags.threeGoals, 1,    1,   1,   900,  Day,     icons::Bolt(),         words::threeGoals},
        {"FourInARow",   Hard,   FootballStreak, tags.fourGoals,  1,    1,   1,   1200, Day,     icons::Crown(),        words::fourGoals},
    };
    // clang-format on
    for (const TaskRow& row : rows) tasks.allTasks.push_back(MakeTask(row));
}

// Easy lets the holder play in peace; Normal sends one opponent to close the ball down, Hard and Expert two. A third
// presser would thin the marking behind him: Expert with three let Iran score more often than Hard with two.
void FootballData::SetUpDifficulties() {
    constexpr int pressing[] = {0, 1, 2, 2};
    for (int row = 0; row < static_cast<int>(tuning.difficulties.size()); ++row) {
        FootballDifficulty& level = tuning.difficulties[row];
        if (row < static_cast<int>(opponents.size())) level.opponent = &opponents[row];
        level.pressingPlayers = pressing[std::min(row, 3)];
    }
    tuning.NormalizeDifficulties();
}
