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

}  // namespace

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

}  // namespace balance
