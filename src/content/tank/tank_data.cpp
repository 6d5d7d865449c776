#include "content/tank/tank_data.h"

#include "content/data/task_row.h"
#include "content/tank/texts/tank_task_texts.h"
#include "content/ui/sprites.h"
#include "modes/tank/match/tank_score_system.h"

namespace {

// The best streak from which a run's full rings are asked for: two rings in a row once.
constexpr int ringerStreak = 2 * Tulvarin::TankMode::TankScoreSystem::ringsPerMultiplier;

}  // namespace

TankData::TankData(IntSO& coins) : ModeData(coins, "Tank") {
    unlockPrices = {0, 2500, 7000, 16000};
    SetUpTracks();
    SetUpTasks();
    SetUpRun();
}

std::vector<IVariableSO*> TankData::Variables() {
    std::vector<IVariableSO*> variables = records.Variables();
    for (StoredTrack* track : Tracks()) variables.push_back(&track->level);
    return variables;
}

void TankData::SetUpTracks() {
    // clang-format off
    // Each level is {value, price}. A casual run pays a few hundred coins, so every first level is within two runs;
    // a whole track costs about what the fortress's does.
    health.levels          = {{100,   0}, {130,  600}, {165,  1600}, {200,  3200}, {250,  5500}, {300,  9000}};
    shellCapacity.levels   = {{20,    0}, {25,   500}, {30,   1200}, {36,   2400}, {43,   4000}, {50,   6500}};
    shellReload.levels     = {{2,     0}, {1.7f, 600}, {1.45f,1400}, {1.2f, 2800}, {1,    4500}, {0.8f, 7500}};
    heatDuration.levels    = {{0.5f,  0}, {0.7f, 400}, {0.9f, 1000}, {1.15f,2000}, {1.4f, 3500}, {1.7f, 6000}};
    laneChangeSpeed.levels = {{12,    0}, {13.5f,300}, {15,    800}, {17,   1600}, {19,   3000}, {21,   5000}};
    // clang-format on
    health.isInt = true;
    shellCapacity.isInt = true;
    for (StoredTrack* track : Tracks()) {
        track->dailyTaskEntity = &tasks;
        track->upgradeTaskTypes = {&tags.upgrade};
        levelsLeft.upgrades.push_back(track);
    }
}

// A casual first run on Easy lasts a minute or two, kills 10 to 25 and scores a few hundred, with 10 to 15 shells on
// target and seldom a full ring: the Easy tasks take a day of two or three such runs, Medium ones four or five.
void TankData::SetUpTasks() {
    ringer.value = &records.killsInARow;
    ringer.minimumValue = ringerStreak;

    using enum TaskDifficultyType;
    using enum TaskTargetType;
    using enum TaskSpan;
    namespace words = texts::tank::tasks;
    // clang-format off
    const TaskRow rows[] = {
        // id           slot    kind        counts          target from, to, step  coins
        {"Kills",       Easy,   KillNumber, tags.kill,      20,   40,   5,    200,  Day,     icons::Helmet(),  words::kills},
        {"Runs",        Easy,   End,        tags.runEnd,    2,    3,    1,    200,  Day,     icons::Flag(),    words::runs},
        {"Score",       Easy,   Earn,       tags.score,     400,  800,  100,  200,  Day,     icons::Star(),    words::score},
        {"CannonHits",  Easy,   Precision,  tags.cannonHit, 10,   20,   5,    250,  Day,     icons::Target(),  words::cannonHits},
        {"Upgrade",     Easy,   Upgrade,    tags.upgrade,   1,    1,    1,    250,  Day,     icons::Upgrade(), words::upgrades, &levelsLeft},

        {"MoreKills",   Medium, KillNumber, tags.kill,      50,   80,   10,   400,  Day,     icons::Helmet(),  words::kills},
        {"MoreScore",   Medium, Earn,       tags.score,     1000, 1800, 200,  450,  Day,     icons::Star(),    words::score},
        {"MoreHits",    Medium, Precision,  tags.cannonHit, 30,   50,   10,   400,  Day,     icons::Target(),  words::cannonHits},
        {"FullRings",   Medium, ScoreX,     tags.fullRing,  2,    4,    1,    450,  Day,     icons::Bolt(),    words::fullRings},

        {"ManyKills",   Hard,   KillNumber, tags.kill,      100,  160,  20,   800,  Day,     icons::Helmet(),  words::kills},
        {"RunKills",    Hard,   KillNumber, tags.kill,      20,   30,   5,    800,  OneGame, icons::Helmet(),  words::kills},
        {"RunScore",    Hard,   Earn,       tags.score,     400,  700,  100,  800,  OneGame, icons::Star(),    words::runScore},
        {"RunHits",     Hard,   Precision,  tags.cannonHit, 10,   20,   5,    800,  OneGame, icons::Target(),  words::cannonHits},
        {"RunRings",    Hard,   ScoreX,     tags.fullRing,  1,    2,    1,    1200, OneGame, icons::Crown(),   words::fullRings, &ringer},
    };
    // clang-format on
    for (const TaskRow& row : rows) tasks.allTasks.push_back(MakeTask(row));
}

void TankData::SetUpRun() {
    upgrades = {.shellCapacity = &shellCapacity,
                .shellReload = &shellReload,
                .heatDuration = &heatDuration,
                .laneChangeSpeed = &laneChangeSpeed,
                .health = &health};
    for (StoredTrack* track : Tracks()) upgrades.savedLevels.push_back(&track->level);

    progress = {.maxScore = &records.score,
                .maxKill = &records.kills,
                .maxKillAccuracy = &records.accuracy,
                .maxKillInARow = &records.killsInARow,
                .maxKillDistance = &records.distance,
                .dailyTasks = &tasks,
                .killTasks = {&tags.kill},
                .scoreTasks = {&tags.score},
                .endTasks = {&tags.runEnd},
                .cannonHitTasks = {&tags.cannonHit},
                .circleTasks = {&tags.fullRing}};
}
