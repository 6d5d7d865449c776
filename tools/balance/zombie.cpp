// The zombie mode's trials: how long its runs last, what they clear and earn, and what kills the avatar.

#include <numeric>
#include <ranges>

#include "content/data/game_data.h"
#include "drive/driver.h"
#include "drive/zombie_bot.h"
#include "modes/zombie/enemy/zombie_enemy.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
#include "trials.h"

namespace balance {
namespace {

using enum GameDifficultyType;

constexpr double longestRun = 900;  // seconds
constexpr int zombieSeedCount = 12;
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

/// `prepare`, if given, runs in each seed's process before its run.
RoundMedians ReportZombieRuns(std::string_view what, GameDifficultyType difficulty, float skill, Controls controls,
                              void (*prepare)() = nullptr) {
    const auto columns = OverSeeds(
        [=](Driver& driver) {
            if (prepare) prepare();
            return PlayZombieRun(driver, difficulty, skill, controls);
        },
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
    return {Median(columns[RunSeconds]), Median(columns[Points])};
}

/// Leaves the briefing and the avatar to itself: the seconds until it dies.
Figures StandStill(Driver& driver, GameDifficultyType difficulty) {
    driver.Start(GameType::Zombie, difficulty);
    driver.WaitUntilVisible("Continue");
    driver.Tap("Continue");
    const double start = Time().Now();
    driver.RunUntil([] { return CurrentZombieRun()->HasEnded(); }, "the avatar's death");
    return {Time().Now() - start};
}

/// Prints a row of counts over every seed, and gives their medians.
Figures ReportCounts(std::string_view what, std::initializer_list<const char*> units, const Trial& trial) {
    const Columns columns = OverSeeds(trial, zombieSeedCount, zombieTrialsAtOnce);
    fmt::print("| {} |", what);
    Figures medians{};
    for (std::size_t i = 0; const char* unit : units) {
        medians[i] = Median(columns[i]);
        fmt::print("{} {:.0f} {} ({:.0f} to {:.0f})", i > 0 ? "," : "", medians[i], unit, columns[i].front(),
                   columns[i].back());
        ++i;
    }
    fmt::print(" | | |\n");
    return medians;
}

}  // namespace

void ReportZombie() {
    fmt::print("| Trial | Median over {} seeds (least to most) | Deaths | Damage taken |\n|---|---|---|---|\n",
               zombieSeedCount);
    std::vector<RoundMedians> byDifficulty;
    for (Controls controls : {Controls::Phone, Controls::Desktop}) {
        for (GameDifficultyType difficulty : allDifficulties) {
            const RoundMedians run =
                ReportZombieRuns(NameOf(difficulty) + Suffix(controls), difficulty, casualSkill, controls);
            if (controls == Controls::Phone) byDifficulty.push_back(run);
        }
    }
    for (Controls controls : {Controls::Phone, Controls::Desktop}) {
        for (float skill : {0.2f, 0.9f}) {
            ReportZombieRuns(fmt::format("Easy, skill {}{}", skill, Suffix(controls)), Easy, skill, controls);
        }
    }
    const RoundMedians upgraded = ReportZombieRuns("Easy, full upgrades", Easy, casualSkill, Controls::Phone,
                                                   [] { BuyEveryLevel(Data().zombie); });
    std::vector<double> idle;
    for (GameDifficultyType difficulty : allDifficulties) {
        idle.push_back(ReportCounts(NameOf(difficulty) + ", doing nothing", {"s"},
                                    [=](Driver& driver) { return StandStill(driver, difficulty); })[0]);
    }
    const Figures saving = ReportCounts(
        "Scores alone pay for the first upgrade, and for Normal, after", {"runs", "runs"}, [](Driver& driver) {
            return RoundsToSave(Data().zombie,
                                [&] { return PlayZombieRun(driver, Easy, casualSkill, Controls::Phone)[Points]; });
        });
    IntSO coins("Coins");
    const ZombieData data(coins);
    std::vector<std::pair<std::string, double>> tasks;
    for (std::size_t i = 0; i < data.tasks.allTasks.size(); ++i) {
        const TaskSO& task = data.tasks.allTasks[i];
        const std::string name = fmt::format("Task {}, target {}", task.name, task.numberNeedMinMax.second);
        tasks.emplace_back(name, ReportCounts(name, {"runs"}, [i](Driver& driver) {
                               ZombieData& zombie = Data().zombie;
                               return RoundsToFinish(zombie, i, zombie.tags.upgrade, [&] {
                                   return PlayZombieRun(driver, Easy, casualSkill, Controls::Phone)[CoinsEarned];
                               });
                           })[0]);
    }

    PrintRoundGoals({
        .rounds = "runs",
        .easyFound = fmt::format("{:.0f} s", byDifficulty[0].seconds),
        .easyMet = byDifficulty[0].seconds >= shortestEasyRound && byDifficulty[0].seconds <= longestEasyRound,
        .byDifficulty = byDifficulty,
        .idlest = std::ranges::max(idle),
        .saving = saving,
        .upgradedPoints = upgraded.points,
        .tasks = tasks,
    });
}

}  // namespace balance
