// Plays many rounds with the bot and prints how long they last, what they earn and how soon the daily tasks fall;
// with `zombie` or `football`, that mode's rounds instead.

#include <cstdio>
#include <numeric>
#include <ranges>
#include <set>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/data/game_data.h"
#include "drive/bot.h"
#include "drive/driver.h"
#include "drive/football_bot.h"
#include "drive/zombie_bot.h"
#include "engine/storage/preferences.h"
#include "modes/football/match/football_gameplay_manager.h"
#include "modes/fortress/character_shoot.h"
#include "modes/fortress/enemy_pathfinding_mover_fortress.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/fortress/hero_magazine.h"
#include "modes/zombie/enemy/zombie_enemy.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"

namespace {

using enum GameDifficultyType;

constexpr int seedCount = 20;
constexpr int zombieSeedCount = 12;
constexpr double longestRound = 1200;  // seconds
constexpr int mostRounds = 30;

/// What a trial found; most leave the later figures at 0.
using Figures = std::array<double, 12>;
using Trial = std::function<Figures(Driver&)>;

Figures RunTrial(const Trial& trial, int seed) {
    const LogCapture quiet;
    Driver driver({.seed = static_cast<std::uint64_t>(seed), .render = false});
    // A scene's first play has rules of its own.
    Prefs().SetInt("PlayCount_Fortress", 1);
    Prefs().SetInt("PlayCount_Daily Mission", 1);
    return trial(driver);
}

/// The figures of every seed, each sorted. A process holds one world, so each seed gets a process.
std::array<std::vector<double>, std::tuple_size_v<Figures>> OverSeeds(const Trial& trial, int seeds = seedCount,
                                                                      int atOnce = 0) {
    const std::size_t bytes = sizeof(Figures) * static_cast<std::size_t>(seeds);
    auto* results =
        static_cast<Figures*>(mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (results == MAP_FAILED) throw FatalError("There is no memory for the results.");
    std::fflush(stdout);

    const int cores = atOnce > 0 ? atOnce : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (int started = 0, finished = 0; finished < seeds;) {
        if (started < seeds && started - finished < cores) {
            const int seed = started++;
            if (fork() == 0) _exit(RunGuarded([&] { results[seed] = RunTrial(trial, seed + 1); }) ? 0 : 1);
        } else {
            int status = 0;
            if (wait(&status) < 0 || status != 0) throw FatalError("A trial failed.");
            ++finished;
        }
    }

    std::array<std::vector<double>, std::tuple_size_v<Figures>> columns;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        for (const Figures& figures : std::span(results, static_cast<std::size_t>(seeds))) {
            columns[column].push_back(figures[column]);
        }
        std::ranges::sort(columns[column]);
    }
    munmap(results, bytes);
    return columns;
}

double Median(const std::vector<double>& sorted) {
    return (sorted[(sorted.size() - 1) / 2] + sorted[sorted.size() / 2]) / 2;
}

void Report(std::string_view what, std::initializer_list<const char*> units, const Trial& trial) {
    const auto columns = OverSeeds(trial);
    fmt::print("| {} |", what);
    for (std::size_t i = 0; const char* unit : units) {
        const auto& sorted = columns[i++];
        const double median = Median(sorted);
        fmt::print("{} {:.0f} {} ({:.0f} to {:.0f})", i > 1 ? "," : "", median, unit, sorted.front(), sorted.back());
    }
    fmt::print(" |\n");
}

Figures PlayRound(Driver& driver, GameDifficultyType difficulty, float skill, GameType mode = GameType::Sniper,
                  Controls controls = Controls::Phone) {
    driver.Start(mode, difficulty);
    const BotResult result = Autoplay(driver, longestRound, skill, controls);
    return {result.seconds, static_cast<double>(result.score)};
}

/// Plays an Easy round and follows every warning that begins while the hero has a shot to answer it with: how many end
/// with the shooter dead before he fires, how many with his shot, and the milliseconds of warning that were left, on
/// average, when one fell.
Figures AnswerWarnings(Driver& driver, Controls controls) {
    using Enemy = EnemyPathfindingMoverFortress;
    std::map<const Enemy*, double> shotDue;  // those whose warning shows, by when they will fire
    std::set<const Enemy*> unarmed;          // warned while the hero was dry, and left out
    int warnings = 0;
    int answered = 0;
    double spare = 0;
    driver.afterFrame = [&] {
        if (!GameplayManager::Instance) return;
        const auto& magazine = GameplayManager::Instance->HeroT()->Get<HeroMagazine>();
        const bool armed = magazine.BulletNumber() > 0 || magazine.MagazineNumber() > 1;
        for (const Enemy* enemy : Enemy::ActiveMovers()) {
            if (!enemy->shoot->IsWarning() ||
                !shotDue.emplace(enemy, Time().Now() + enemy->shoot->warningTime).second) {
                continue;
            }
            if (armed) {
                ++warnings;
            } else {
                unarmed.insert(enemy);
            }
        }
        for (auto each = shotDue.begin(); each != shotDue.end();) {
            const auto& [enemy, due] = *each;
            const bool alive = std::ranges::find(Enemy::ActiveMovers(), enemy) != Enemy::ActiveMovers().end();
            if (alive && !enemy->IsDead() && enemy->shoot->IsWarning()) {
                ++each;
                continue;
            }
            if ((!alive || enemy->IsDead()) && !unarmed.contains(enemy)) {
                ++answered;
                spare += std::max(0.0, due - Time().Now());
            }
            unarmed.erase(enemy);
            each = shotDue.erase(each);
        }
    };
    PlayRound(driver, Easy, casualSkill, GameType::Sniper, controls);
    driver.afterFrame = {};
    return {static_cast<double>(answered), static_cast<double>(warnings - answered),
            1000 * spare / std::max(answered, 1)};
}

void BuyEverything() {
    for (StoredTrack* track : Data().fortress.Tracks()) track->level.SetValue(track->GetMaxLevel());
}

/// How a trial's name tells the desktop from the phone.
std::string Suffix(Controls controls) {
    return controls == Controls::Desktop ? ", desktop" : "";
}

void ReportRounds() {
    for (Controls controls : {Controls::Phone, Controls::Desktop}) {
        for (GameDifficultyType difficulty : allDifficulties) {
            Report(NameOf(difficulty) + ", no upgrades" + Suffix(controls), {"s", "points"}, [=](Driver& driver) {
                return PlayRound(driver, difficulty, casualSkill, GameType::Sniper, controls);
            });
        }
    }
    for (float skill : {casualSkill, 1.0f}) {
        Report(fmt::format("Easy, full upgrades, skill {}", skill), {"s", "points"}, [=](Driver& driver) {
            BuyEverything();
            return PlayRound(driver, Easy, skill);
        });
    }
    for (GameDifficultyType difficulty : allDifficulties) {
        Report(NameOf(difficulty) + ", doing nothing", {"s"}, [=](Driver& driver) {
            driver.Start(GameType::Sniper, difficulty);
            driver.Tap("Continue");
            const double start = Time().Now();
            driver.RunUntil([] { return GameplayManager::Instance->HasEnded(); }, "the hero's death");
            return Figures{Time().Now() - start};
        });
    }
    for (Controls controls : {Controls::Phone, Controls::Desktop}) {
        Report("Daily mission" + Suffix(controls), {"s", "points"},
               [=](Driver& driver) { return PlayRound(driver, Easy, casualSkill, GameType::DailyMission, controls); });
    }
    for (Controls controls : {Controls::Phone, Controls::Desktop}) {
        Report("Easy warnings while armed: stopped, fired, and what was left of those stopped" + Suffix(controls),
               {"stopped", "fired", "ms"}, [=](Driver& driver) { return AnswerWarnings(driver, controls); });
    }
}

void ReportSavings() {
    for (Controls controls : {Controls::Phone, Controls::Desktop}) {
        Report("Scores alone pay for the first upgrade, and for Normal, after" + Suffix(controls), {"rounds", "rounds"},
               [=](Driver& driver) {
                   FortressData& data = Data().fortress;
                   const StoredTrack* cheapest = std::ranges::min(data.Tracks(), {}, &StoredTrack::GetUpgradePrice);
                   Figures rounds{};
                   for (double coins = 0; coins < data.unlockPrices[1] && rounds[1] < mostRounds; ++rounds[1]) {
                       if (coins < cheapest->GetUpgradePrice()) ++rounds[0];
                       coins += PlayRound(driver, Easy, casualSkill, GameType::Sniper, controls)[1];
                   }
                   return rounds;
               });
    }
}

/// Makes the task the only one of the day, at its highest target, and plays Easy until it is done.
Figures RoundsToFinish(Driver& driver, std::size_t taskIndex) {
    FortressData& data = Data().fortress;
    TaskSO task = data.tasks.allTasks[taskIndex];
    task.numberNeedMinMax.first = task.numberNeedMinMax.second;
    task.selectionConditions.clear();
    data.tasks.allTasks = {task};
    data.tasks.GenerateNewTasksForToday();

    const bool forExperts =
        task.conditions[0] == &data.tags.multiplier5 || task.conditions[0] == &data.tags.multiplier10;
    if (forExperts) BuyEverything();
    int rounds = 0;
    for (int coins = 0; data.tasks.CountClaimableRewards() == 0 && rounds < mostRounds; ++rounds) {
        coins += RoundToInt(PlayRound(driver, Easy, forExperts ? 1 : casualSkill)[1]);
        StoredTrack& cheapest = *std::ranges::min(data.Tracks(), {}, &StoredTrack::GetUpgradePrice);
        if (task.conditions[0] == &data.tags.upgrade && cheapest.IsAffordable(coins)) cheapest.Upgrade();
    }
    return {static_cast<double>(rounds)};
}

void ReportTasks() {
    IntSO coins("Coins");
    const FortressData data(coins);
    for (std::size_t i = 0; i < data.tasks.allTasks.size(); ++i) {
        const TaskSO& task = data.tasks.allTasks[i];
        Report(fmt::format("Task {}, target {}", task.name, task.numberNeedMinMax.second), {"rounds"},
               [i](Driver& driver) { return RoundsToFinish(driver, i); });
    }
}

// The zombie mode

constexpr double longestRun = 900;  // seconds
constexpr int zombieTrialsAtOnce = 4;
constexpr float zombieHitSize = 1;  // health: less in one frame is the burn of a bottle's fire
constexpr float meleeReach = 2.5f;  // metres from the avatar within which a melee zombie's blow can land
constexpr double deathWindow = 4;   // seconds before the death whose damage names its cause

/// What took the avatar's last health.
enum class DeathCause { None, Biter, Machete, Fire, Shooter, Other };
constexpr std::array causeNames{"alive", "biter", "machete", "fire", "shooter", "other"};

/// What a loss of health came from: a slow loss while burning is the fire's, a blow is the living zombie's whose
/// power it matches, in reach for a melee kind. A last blow takes only what health was left, and two may land in one
/// frame, so a zombie strong enough for it counts when none matches.
DeathCause CauseOfLoss(const ZombieGameplayManager& run, float loss) {
    if (loss < zombieHitSize && run.BurnTime() > 0) return DeathCause::Fire;
    const Vec3 avatar = run.Track().Position();
    DeathCause exact = DeathCause::Other;
    DeathCause strongEnough = DeathCause::Other;
    for (const Handle<ZombieEnemy>& zombie : run.Enemies()) {
        if (!zombie || !zombie->Alive() || zombie->AttackPower() < loss - 0.01f) continue;
        const bool inReach = Length(Flattened(zombie->GetNode().Position() - avatar)) < meleeReach;
        DeathCause cause = DeathCause::Other;
        switch (zombie->kind) {
            case ZombieKind::Biter: cause = inReach ? DeathCause::Biter : DeathCause::Other; break;
            case ZombieKind::Machete: cause = inReach ? DeathCause::Machete : DeathCause::Other; break;
            case ZombieKind::Shooter: cause = DeathCause::Shooter; break;
            case ZombieKind::Thrower: break;
        }
        if (cause == DeathCause::Other) continue;
        if (std::abs(zombie->AttackPower() - loss) <= 0.01f && exact == DeathCause::Other) exact = cause;
        if (strongEnough == DeathCause::Other || cause != DeathCause::Shooter) strongEnough = cause;
    }
    return exact != DeathCause::Other ? exact : strongEnough;
}

// The damage columns follow `DeathCause` from `Biter` on.
enum ZombieColumn : std::uint8_t {
    RunSeconds,
    Streets,
    Kills,
    Points,
    CoinsEarned,
    Cause,
    BiterDamage,
    MacheteDamage,
    FireDamage,
    ShooterDamage,
    OtherDamage,
    ColumnCount
};
static_assert(ColumnCount <= std::tuple_size_v<Figures>);

/// Plays one zombie run to its results: how long the avatar lived, what it cleared and earned, what hurt it and what
/// killed it: whatever took the most health in the last moments, since a fire still burning finishes many a bite.
Figures PlayZombieRun(Driver& driver, GameDifficultyType difficulty, float skill, Controls controls) {
    const int coinsBefore = Data().coins.Value();
    driver.Start(GameType::Zombie, difficulty);
    Figures figures{};
    double began = -1;
    float lastHealth = 0;
    std::vector<std::tuple<double, DeathCause, float>> losses;
    driver.afterFrame = [&] {
        const Handle<ZombieGameplayManager> run = CurrentZombieRun();
        if (!run || run->State() == ZombieGameplayManager::Phase::Briefing) return;
        if (began < 0) {
            began = Time().Now();
            lastHealth = run->Health();
        }
        if (run->Health() < lastHealth) {
            const float loss = lastHealth - run->Health();
            const DeathCause cause = CauseOfLoss(*run, loss);
            losses.emplace_back(Time().Now(), cause, loss);
            figures[BiterDamage + static_cast<int>(cause) - static_cast<int>(DeathCause::Biter)] += loss;
        }
        lastHealth = run->Health();
        if (!run->HasEnded()) figures[RunSeconds] = Time().Now() - began;
    };
    const BotResult result = AutoplayZombie(driver, longestRun, skill, controls);
    driver.afterFrame = {};
    const Handle<ZombieGameplayManager> run = CurrentZombieRun();
    if (run) {
        figures[Streets] = run->Blocks();
        figures[Kills] = run->Kills();
    }
    DeathCause cause = DeathCause::None;
    if (result.ended && !losses.empty()) {
        std::array<float, causeNames.size()> recent{};
        for (const auto& [when, what, loss] : losses) {
            if (when >= std::get<0>(losses.back()) - deathWindow) recent[static_cast<std::size_t>(what)] += loss;
        }
        cause = static_cast<DeathCause>(std::ranges::max_element(recent) - recent.begin());
    }
    figures[Points] = result.score;
    figures[CoinsEarned] = Data().coins.Value() - coinsBefore;
    figures[Cause] = static_cast<double>(cause);
    return figures;
}

void ReportZombieRuns(std::string_view what, GameDifficultyType difficulty, float skill, Controls controls) {
    const auto columns = OverSeeds([=](Driver& driver) { return PlayZombieRun(driver, difficulty, skill, controls); },
                                   zombieSeedCount, zombieTrialsAtOnce);
    fmt::print("| {} |", what);
    constexpr std::array units{"s", "streets", "kills", "points", "coins"};
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto& sorted = columns[i];
        fmt::print("{} {:.0f} {} ({:.0f} to {:.0f})", i > 0 ? "," : "", Median(sorted), units[i], sorted.front(),
                   sorted.back());
    }
    std::array<int, causeNames.size()> causes{};
    for (const double cause : columns[Cause]) ++causes[static_cast<std::size_t>(cause)];
    fmt::print(" |");
    for (std::size_t i = 0, shown = 0; i < causes.size(); ++i) {
        if (causes[i] > 0) fmt::print("{} {} {}", shown++ > 0 ? "," : "", causes[i], causeNames[i]);
    }
    double hurt = 0;
    for (int column = BiterDamage; column <= OtherDamage; ++column)
        hurt += std::accumulate(columns[column].begin(), columns[column].end(), 0.0);
    fmt::print(" |");
    for (int column = BiterDamage, shown = 0; column <= OtherDamage; ++column) {
        const double share = std::accumulate(columns[column].begin(), columns[column].end(), 0.0) / std::max(hurt, 1.0);
        if (share > 0) {
            fmt::print("{} {:.0f}% {}", shown++ > 0 ? "," : "", 100 * share,
                       causeNames[static_cast<std::size_t>(column - BiterDamage) + 1]);
        }
    }
    fmt::print(" |\n");
}

/// Casual Easy runs until the coins they earned buy the cheapest upgrade.
Figures RunsToFirstUpgrade(Driver& driver, Controls controls) {
    ZombieData& data = Data().zombie;
    const int price = std::ranges::min(data.Tracks() | std::views::transform(&StoredTrack::GetUpgradePrice));
    Figures runs{};
    for (double coins = 0; coins < price && runs[0] < mostRounds; ++runs[0]) {
        coins += PlayZombieRun(driver, Easy, casualSkill, controls)[CoinsEarned];
    }
    return runs;
}

void ReportZombie() {
    fmt::print("| Trial | Median over {} seeds (least to most) | Deaths | Damage taken |\n|---|---|---|---|\n",
               zombieSeedCount);
    for (Controls controls : {Controls::Phone, Controls::Desktop}) {
        for (GameDifficultyType difficulty : allDifficulties) {
            ReportZombieRuns(NameOf(difficulty) + Suffix(controls), difficulty, casualSkill, controls);
        }
    }
    for (Controls controls : {Controls::Phone, Controls::Desktop}) {
        for (float skill : {0.2f, 0.9f}) {
            ReportZombieRuns(fmt::format("Easy, skill {}{}", skill, Suffix(controls)), Easy, skill, controls);
        }
    }
    for (Controls controls : {Controls::Phone, Controls::Desktop}) {
        const auto columns = OverSeeds([=](Driver& driver) { return RunsToFirstUpgrade(driver, controls); },
                                       zombieSeedCount, zombieTrialsAtOnce);
        fmt::print("| Easy runs that buy the first upgrade{} | {:.0f} runs ({:.0f} to {:.0f}) | | |\n",
                   Suffix(controls), Median(columns[0]), columns[0].front(), columns[0].back());
    }
}

// The football mode

constexpr double longestMatch = 900;  // seconds
constexpr int footballSeedCount = 12;
constexpr int footballTrialsAtOnce = 4;

enum FootballColumn : std::uint8_t { MatchSeconds, Goals, Conceded, Passes, MatchPoints, MatchCoins, Won };

/// Plays one match to its results: how long it lasted, its score and passes, and what it earned.
Figures PlayFootballMatch(Driver& driver, GameDifficultyType difficulty, float skill, Controls controls) {
    const int coinsBefore = Data().coins.Value();
    driver.Start(GameType::Football, difficulty);
    const BotResult result = AutoplayFootball(driver, longestMatch, skill, controls);
    Figures figures{};
    figures[MatchSeconds] = result.seconds;
    if (const Handle<FootballGameplayManager> match = CurrentFootballMatch()) {
        figures[Goals] = match->goals;
        figures[Conceded] = match->conceded;
        figures[Passes] = match->completedPasses;
        figures[Won] = match->goals > match->conceded ? 1 : 0;
    }
    figures[MatchPoints] = result.score;
    figures[MatchCoins] = Data().coins.Value() - coinsBefore;
    return figures;
}

/// `prepare`, if given, runs in each seed's process before its match.
void ReportFootballMatches(std::string_view what, GameDifficultyType difficulty, float skill, Controls controls,
                           void (*prepare)() = nullptr) {
    const auto columns = OverSeeds(
        [=](Driver& driver) {
            if (prepare) prepare();
            return PlayFootballMatch(driver, difficulty, skill, controls);
        },
        footballSeedCount, footballTrialsAtOnce);
    fmt::print("| {} |", what);
    constexpr std::array units{"s", "goals", "conceded", "passes", "points", "coins"};
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto& sorted = columns[i];
        fmt::print("{} {:.0f} {} ({:.0f} to {:.0f})", i > 0 ? "," : "", Median(sorted), units[i], sorted.front(),
                   sorted.back());
    }
    const double wins = std::accumulate(columns[Won].begin(), columns[Won].end(), 0.0);
    fmt::print(" | {:.0f} of {} |\n", wins, columns[Won].size());
}

/// Casual Easy matches until the coins they earned buy the cheapest upgrade.
Figures MatchesToFirstUpgrade(Driver& driver, Controls controls) {
    FootballData& data = Data().football;
    const int price = std::ranges::min(data.Tracks() | std::views::transform(&StoredTrack::GetUpgradePrice));
    Figures matches{};
    for (double coins = 0; coins < price && matches[0] < mostRounds; ++matches[0]) {
        coins += PlayFootballMatch(driver, Easy, casualSkill, controls)[MatchCoins];
    }
    return matches;
}

/// Makes the football task the only one of the day, at its highest target, and plays casual Easy matches until it is
/// done, buying the cheapest upgrade whenever the coins allow it.
Figures FootballMatchesToFinish(Driver& driver, std::size_t taskIndex) {
    FootballData& data = Data().football;
    TaskSO task = data.tasks.allTasks[taskIndex];
    task.numberNeedMinMax.first = task.numberNeedMinMax.second;
    task.selectionConditions.clear();
    data.tasks.allTasks = {task};
    data.tasks.GenerateNewTasksForToday();
    int matches = 0;
    for (int coins = 0; data.tasks.CountClaimableRewards() == 0 && matches < mostRounds; ++matches) {
        coins += RoundToInt(PlayFootballMatch(driver, Easy, casualSkill, Controls::Phone)[MatchCoins]);
        StoredTrack& cheapest = *std::ranges::min(data.Tracks(), {}, &StoredTrack::GetUpgradePrice);
        if (cheapest.IsAffordable(coins)) {
            coins -= cheapest.GetUpgradePrice();
            cheapest.Upgrade();
        }
    }
    return {static_cast<double>(matches)};
}

void ReportFootball() {
    fmt::print("| Trial | Median over {} seeds (least to most) | Won |\n|---|---|---|\n", footballSeedCount);
    for (Controls controls : {Controls::Phone, Controls::Desktop}) {
        for (GameDifficultyType difficulty : allDifficulties) {
            ReportFootballMatches(NameOf(difficulty) + Suffix(controls), difficulty, casualSkill, controls);
        }
    }
    for (float skill : {0.2f, 0.9f}) {
        ReportFootballMatches(fmt::format("Easy, skill {}", skill), Easy, skill, Controls::Phone);
    }
    for (GameDifficultyType difficulty : {Easy, Expert}) {
        ReportFootballMatches(NameOf(difficulty) + ", every upgrade", difficulty, casualSkill, Controls::Phone, [] {
            for (StoredTrack* track : Data().football.Tracks()) track->level.SetValue(track->GetMaxLevel());
        });
    }
    for (Controls controls : {Controls::Phone, Controls::Desktop}) {
        const auto columns = OverSeeds([=](Driver& driver) { return MatchesToFirstUpgrade(driver, controls); },
                                       footballSeedCount, footballTrialsAtOnce);
        fmt::print("| Easy matches that buy the first upgrade{} | {:.0f} matches ({:.0f} to {:.0f}) | |\n",
                   Suffix(controls), Median(columns[0]), columns[0].front(), columns[0].back());
    }
    IntSO coins("Coins");
    const FootballData data(coins);
    for (std::size_t i = 0; i < data.tasks.allTasks.size(); ++i) {
        const TaskSO& task = data.tasks.allTasks[i];
        const auto columns = OverSeeds([i](Driver& driver) { return FootballMatchesToFinish(driver, i); },
                                       footballSeedCount, footballTrialsAtOnce);
        fmt::print("| Task {}, target {} | {:.0f} matches ({:.0f} to {:.0f}) | |\n", task.name,
                   task.numberNeedMinMax.second, Median(columns[0]), columns[0].front(), columns[0].back());
    }
}

}  // namespace

int main(int count, char** arguments) try {
    const std::string_view only = count > 1 ? arguments[1] : "";
    if (count > 2 || (!only.empty() && only != "rounds" && only != "tasks" && only != "zombie" && only != "football")) {
        throw FatalError("Usage: tulvarin-balance [rounds | tasks | zombie | football]");
    }
    if (only == "zombie") {
        ReportZombie();
        return EXIT_SUCCESS;
    }
    if (only == "football") {
        ReportFootball();
        return EXIT_SUCCESS;
    }
    fmt::print("| Trial | Median over {} seeds (least to most) |\n|---|---|\n", seedCount);
    if (only != "tasks") {
        ReportRounds();
        ReportSavings();
    }
    if (only != "rounds") ReportTasks();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Write(LogLevel::Error, error.what());
    return EXIT_FAILURE;
}
