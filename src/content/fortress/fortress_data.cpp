/*
 * Holds the numbers of the fortress mode: unlock prices, the levels of five upgrade tracks and the
 * pool of tasks. The constructor fills the tracks and then the tasks, and Variables lists what
 * belongs to the mode's state: the records, followed by the level of each track. Tracks, tasks and
 * conditions are linked by pointers to members of this same object, so it has to stay at one
 * address for as long as they are in use.
 */
#include "content/fortress/fortress_data.h"

#include "content/data/task_row.h"
#include "content/fortress/texts/task_texts.h"
#include "content/ui/sprites.h"

namespace {

// The best streaks from which the tasks for the multipliers 5 and 10, which take 41 and 91 hits in a row, are drawn.
constexpr int seasonedStreak = 25;
// Both thresholds lie below the streak their task demands, 25 against 41 and 65 against 91, so the
// task still asks for more than the player has shown.
constexpr int veteranStreak = 65;

}  // namespace

FortressData::FortressData(IntSO& coins) : ModeData(coins, "Sniper") {
    // The first entry costs nothing, so there is something to play from the start.
    unlockPrices = {0, 3400, 9000, 20000};
    SetUpTracks();
    SetUpTasks();
}

// The pointers lead into this object and own nothing. A track takes part only if Tracks() returns
// it; one left out there would be missing here, in the set-up loop below and in the list of
// updates that the waves read.
std::vector<IVariableSO*> FortressData::Variables() {
    std::vector<IVariableSO*> variables = records.Variables();
    for (StoredTrack* track : Tracks()) variables.push_back(&track->level);
    return variables;
}

void FortressData::SetUpTracks() {
    // clang-format off
    // Each level is {value, price}.
    health.levels     = {{3,     0}, {4,     800}, {5,     1800}, {6,     3500}, {7,     6000}, {8,     10000}};
    // The first level of each track is free, as it is what the player begins with. Health and
    // magazines rise from level to level, while the three times fall, since shorter is better
    // there.
    magazines.levels  = {{14,    0}, {17,    400}, {20,    1000}, {24,    2000}, {28,    3500}, {34,    6000}};
    reloadTime.levels = {{2.2f,  0}, {1.9f,  500}, {1.6f,  1200}, {1.3f,  2400}, {1,     4000}, {0.8f,  7000}};
    shootTime.levels  = {{0.7f,  0}, {0.6f,  500}, {0.5f,  1200}, {0.4f,  2400}, {0.32f, 4000}, {0.25f, 7000}};
    sightTime.levels  = {{0.9f,  0}, {0.75f, 300}, {0.6f,  800},  {0.45f, 1600}, {0.3f,  3000}, {0.2f,  5000}};
    // clang-format on
    health.isInt = true;
    // Health and magazines are whole numbers; the times keep their fractions.
    magazines.isInt = true;

    // Links each track to the tasks, so that buying a level can count towards the one tagged
    // tags.upgrade. The same tracks are gathered in levelsLeft, the condition attached to that
    // task.
    for (StoredTrack* track : Tracks()) {
        track->dailyTaskEntity = &tasks;
        track->upgradeTaskTypes = {&tags.upgrade};
        levelsLeft.upgrades.push_back(track);
    }
}

// Fills the pool of tasks from a table. A target is drawn from a range in steps: "Kills" runs from
// 20 to 40 by 5, so it can ask for 20, 25, 30, 35 or 40, and equal ends, as for "Upgrade", fix it
// at one value. Rows may share a tag, as the three for tags.kill do, but each has its own id. The
// optional last entry is a condition for offering the task, and its address is stored, so it must
// be a member and not a local.
void FortressData::SetUpTasks() {
    // Both conditions look at the same record, the longest run of kills, and differ only in the
    // minimum they ask for. The rows "Multiplier5" and "Multiplier10" point to them.
    seasoned.value = &records.killsInARow;
    seasoned.minimumValue = seasonedStreak;
    veteran.value = &records.killsInARow;
    veteran.minimumValue = veteranStreak;

    using enum TaskDifficultyType;
    using enum TaskTargetType;
    using enum TaskSpan;
    namespace words = texts::tasks;
    // clang-format off
    const TaskRow rows[] = {
        // id             slot    kind           counts             target from, to, step  coins
        {"Kills",         Easy,   KillNumber,    tags.kill,         20,   40,   5,    200,  Day,     icons::Helmet(),     words::kills},
        {"Rounds",        Easy,   End,           tags.roundEnd,     2,    3,    1,    200,  Day,     icons::Flag(),       words::rounds},
        {"Score",         Easy,   Earn,          tags.score,        500,  1000, 100,  200,  Day,     icons::Star(),       words::score},
        {"CloseKills",    Easy,   KillExpert,    tags.closeKill,    3,    5,    1,    250,  Day,     icons::Target(),     words::closeKills},
        {"Upgrade",       Easy,   Upgrade,       tags.upgrade,      1,    1,    1,    250,  Day,     icons::Upgrade(),    words::upgrades,    &levelsLeft},

        {"FarKills",      Medium, KillExpert,    tags.farKill,      10,   20,   5,    400,  Day,     icons::Binoculars(), words::farKills},
        {"ShooterKills",  Medium, Precision,     tags.shooterKill,  2,    4,    1,    400,  Day,     icons::Warning(),    words::shooterKills},
        {"BarrelKills",   Medium, Environment,   tags.barrelKill,   2,    4,    1,    450,  Day,     icons::Barrel(),     words::barrelKills},
        {"MissileKills",  Medium, KillWithPower, tags.missileKill,  4,    8,    2,    450,  Day,     icons::Missile(),    words::missileKills},
        {"Multiplier2",   Medium, ScoreX,        tags.multiplier2,  2,    3,    1,    400,  Day,     icons::Bolt(),       words::multiplier2},

        {"ManyKills",     Hard,   KillNumber,    tags.kill,         120,  180,  20,   800,  Day,     icons::Helmet(),     words::kills},
        {"RoundKills",    Hard,   KillNumber,    tags.kill,         30,   40,   5,    800,  OneGame, icons::Helmet(),     words::kills},
        {"RoundScore",    Hard,   Earn,          tags.score,        600,  900,  100,  800,  OneGame, icons::Star(),       words::roundScore},
        {"RoundShooters", Hard,   Precision,     tags.shooterKill,  1,    2,    1,    800,  OneGame, icons::Warning(),    words::shooterKills},
        {"Multiplier5",   Hard,   ScoreX,        tags.multiplier5,  1,    1,    1,    1200, Day,     icons::Bolt(),       words::multiplier5,  &seasoned},
        {"Multiplier10",  Hard,   ScoreX,        tags.multiplier10, 1,    1,    1,    2500, Day,     icons::Crown(),      words::multiplier10, &veteran},
    };
    // clang-format on
    for (const TaskRow& row : rows) tasks.allTasks.push_back(MakeTask(row));
}
