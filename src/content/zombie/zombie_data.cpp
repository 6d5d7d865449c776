#include "content/zombie/zombie_data.h"

#include "content/data/task_row.h"
#include "content/ui/sprites.h"
#include "content/zombie/texts/zombie_task_texts.h"

ZombieData::ZombieData(IntSO& coins) : ModeData(coins, "Zombie") {
    unlockPrices = {0, 5000, 12000, 25000};
    SetUpTracks();
    SetUpTasks();
    SetUpDifficulties();
    SetUpProfiles();
    SetUpRun();
}

const ZombieEnemyProfile& ZombieData::Profile(ZombieKind kind) const {
    switch (kind) {
        case ZombieKind::Machete: return machete;
        case ZombieKind::Thrower: return thrower;
        case ZombieKind::Shooter: return shooter;
        case ZombieKind::Biter: break;
    }
    return biter;
}

std::vector<IVariableSO*> ZombieData::Variables() {
    std::vector<IVariableSO*> variables = records.Variables();
    for (StoredTrack* track : Tracks()) variables.push_back(&track->level);
    return variables;
}

void ZombieData::SetUpTracks() {
    // clang-format off
    // Each level is {value, price}. A biter's bite takes 12 and a heal sign gives 10 to 40, so the first health
    // level lasts eight bites; a swing, which the last levels also shorten by the stage's reduction, never gets shorter
    // than the blade's own motion can show, 0.28 s.
    magazines.levels     = {{4,     0}, {5,    500}, {6,    1200}, {7,    2400}, {8,    4000}, {10,   6500}};
    reloadSeconds.levels = {{1.8f,  0}, {1.6f, 500}, {1.4f, 1200}, {1.2f, 2400}, {1.05f,4000}, {0.9f, 6500}};
    shotRecovery.levels  = {{0.42f, 0}, {0.38f,400}, {0.34f,1000}, {0.3f, 2000}, {0.27f,3500}, {0.24f,6000}};
    knifeRecovery.levels = {{0.5f,  0}, {0.45f,600}, {0.4f, 1500}, {0.36f,3000}, {0.33f,5500}};
    health.levels        = {{100,   0}, {120,  600}, {140,  1600}, {165,  3200}, {190,  5500}, {220,  9000}};
    // clang-format on
    magazines.isInt = true;
    health.isInt = true;
    for (StoredTrack* track : Tracks()) {
        track->dailyTaskEntity = &tasks;
        track->upgradeTaskTypes = {&tags.upgrade};
        levelsLeft.upgrades.push_back(track);
    }
}

// A first run on Easy clears three to five streets and puts down 20 to 40 zombies, a handful of them by the head
// and one or two by the knife: the Easy tasks take a day of two or three such runs, the Medium ones four or five.
void ZombieData::SetUpTasks() {
    using enum TaskDifficultyType;
    using enum TaskTargetType;
    using enum TaskSpan;
    namespace words = texts::zombie::tasks;
    // clang-format off
    const TaskRow rows[] = {
        // id            slot    kind        counts          target from, to, step coins
        {"Kills",        Easy,   KillNumber, tags.kill,      30,   60,  10,  200,  Day,     icons::ModeZombie(), words::kills},
        {"Streets",      Easy,   End,        tags.street,    5,    10,  1,   200,  Day,     icons::Flag(),       words::streets},
        {"Headshots",    Easy,   Precision,  tags.headshot,  10,   20,  5,   250,  Day,     icons::Target(),     words::headshots},
        {"Upgrade",      Easy,   Upgrade,    tags.upgrade,   1,    1,   1,   250,  Day,     icons::Upgrade(),    words::upgrades, &levelsLeft},

        {"MoreKills",    Medium, KillNumber, tags.kill,      80,   120, 10,  400,  Day,     icons::ModeZombie(), words::kills},
        {"KnifeKills",   Medium, KillExpert, tags.knife,     5,    10,  1,   450,  Day,     icons::Knife(),      words::knifeKills},
        {"SideRoutes",   Medium, Environment,tags.sideRoute, 3,    6,   1,   400,  Day,     icons::LaneChange(), words::sideRoutes},
        {"MoreHeads",    Medium, Precision,  tags.headshot,  30,   50,  10,  450,  Day,     icons::Target(),     words::headshots},

        {"ManyKills",    Hard,   KillNumber, tags.kill,      150,  220, 10,  800,  Day,     icons::ModeZombie(), words::kills},
        {"RunKills",     Hard,   KillNumber, tags.kill,      40,   60,  5,   800,  OneGame, icons::ModeZombie(), words::kills},
        {"RunStreets",   Hard,   End,        tags.street,    5,    7,   1,   900,  OneGame, icons::Flag(),       words::streets},
        {"RunHeads",     Hard,   Precision,  tags.headshot,  15,   25,  5,   900,  OneGame, icons::Target(),     words::headshots},
        {"RunKnife",     Hard,   KillExpert, tags.knife,     4,    6,   1,   1200, OneGame, icons::Crown(),      words::knifeKills},
    };
    // clang-format on
    for (const TaskRow& row : rows) tasks.allTasks.push_back(MakeTask(row));
}

// Easy is a walk among slow, thin crowds that bite softly; Expert sends dense, fast crowds from the first street,
// with throwers and shooters among them and ambushes at every other corner.
void ZombieData::SetUpDifficulties() {
    using Row = ZombieStageSettings::Difficulty;
    // clang-format off
    settings.difficulties = {
        Row{.enemies = 16, .firstStreetEnemies = 4, .rampStreets = 6, .openingPace = 0.55f, .pace = 0.9f,
            .throwerChance = 0.08f, .shooterChance = 0.05f, .macheteChance = 0.22f, .damageMultiplier = 0.98f,
            .speedGrowthPerStreet = 0.03f,  .maxSpeedMultiplier = 1.35f, .extraEnemiesPerStreet = 1, .maxEnemies = 22,
            .ambushChance = 0.1f, .sideSpawnChance = 0.45f, .extraEnemiesAtMaxUpgrade = 3,
            .specialChanceAtMaxUpgrade = 0.04f},
        Row{.enemies = 17, .firstStreetEnemies = 7, .rampStreets = 5, .openingPace = 0.72f, .pace = 0.92f,
            .throwerChance = 0.11f, .shooterChance = 0.07f, .macheteChance = 0.22f, .damageMultiplier = 1.25f,
            .speedGrowthPerStreet = 0.035f, .maxSpeedMultiplier = 1.5f, .extraEnemiesPerStreet = 2, .maxEnemies = 30,
            .ambushChance = 0.16f, .sideSpawnChance = 0.5f, .extraEnemiesAtMaxUpgrade = 4,
            .specialChanceAtMaxUpgrade = 0.05f},
        Row{.enemies = 19, .firstStreetEnemies = 8, .rampStreets = 4, .openingPace = 0.8f,  .pace = 1.05f,
            .throwerChance = 0.15f, .shooterChance = 0.09f, .macheteChance = 0.27f, .damageMultiplier = 1.45f,
            .speedGrowthPerStreet = 0.04f,  .maxSpeedMultiplier = 1.75f, .extraEnemiesPerStreet = 2, .maxEnemies = 40,
            .ambushChance = 0.22f, .sideSpawnChance = 0.55f, .extraEnemiesAtMaxUpgrade = 5,
            .specialChanceAtMaxUpgrade = 0.06f},
        Row{.enemies = 22, .firstStreetEnemies = 9, .rampStreets = 3, .openingPace = 0.9f,  .pace = 1.2f,
            .throwerChance = 0.18f, .shooterChance = 0.12f, .macheteChance = 0.32f, .damageMultiplier = 1.7f,
            .speedGrowthPerStreet = 0.045f, .maxSpeedMultiplier = 2, .extraEnemiesPerStreet = 3, .maxEnemies = 48,
            .ambushChance = 0.3f, .sideSpawnChance = 0.6f, .extraEnemiesAtMaxUpgrade = 6,
            .specialChanceAtMaxUpgrade = 0.08f},
    };
    // clang-format on
}

// Points follow the danger: a biter must come to the hero, a machete reaches further and hits harder, and the two
// that fight from afar hurt from where they stand. A bottle's damage is one burning, and its fire lights the hero
// again for as long as he stands in it, so it is the smallest.
void ZombieData::SetUpProfiles() {
    biter = {.kind = ZombieKind::Biter,
             .approachSpeed = 1.5f,
             .range = 1.15f,
             .attackInterval = 1.7f,
             .attackDuration = 0.9f,
             .damage = 12,
             .pointsPerKill = 10,
             .attackClipWindow = {0, 0.9f},
             .contactFraction = 0.55f};
    machete = {.kind = ZombieKind::Machete,
               .approachSpeed = 1.9f,
               .range = 1.35f,
               .attackInterval = 1.5f,
               .attackDuration = 0.8f,
               .damage = 20,
               .pointsPerKill = 15,
               .attackClipWindow = {0, 0.8f},
               .contactFraction = 0.5f};
    thrower = {.kind = ZombieKind::Thrower,
               .approachSpeed = 1.2f,
               .range = 14,
               .attackInterval = 4.2f,
               .attackDuration = 1.1f,
               .damage = 8,
               .pointsPerKill = 20,
               .attackClipWindow = {0, 1.1f},
               .contactFraction = 0.6f};
    shooter = {.kind = ZombieKind::Shooter,
               .approachSpeed = 1.1f,
               .range = 18,
               .attackInterval = 2.8f,
               .attackDuration = 0.7f,
               .damage = 10,
               .pointsPerKill = 25,
               .attackClipWindow = {0, 0.7f},
               .contactFraction = 0.4f};
}

void ZombieData::SetUpRun() {
    settings.magazines = &magazines;
    settings.reloadSeconds = &reloadSeconds;
    settings.shotRecovery = &shotRecovery;
    settings.knifeRecovery = &knifeRecovery;
    settings.health = &health;
    settings.bestKills = &records.bestKills;
    settings.bestBlocks = &records.bestBlocks;
    settings.totalHeadshots = &records.totalHeadshots;
    settings.totalKnifeKills = &records.totalKnifeKills;
    settings.bestScore = &records.bestScore;
    settings.dailyTasks = &tasks;
    settings.killTaskTypes = {&tags.kill};
    settings.headshotTaskTypes = {&tags.headshot};
    settings.knifeTaskTypes = {&tags.knife};
    settings.streetTaskTypes = {&tags.street};
    settings.sideRouteTaskTypes = {&tags.sideRoute};
}
