// The fortress's trials: how long its rounds last and what they earn, how soon its first upgrade and its Normal are
// paid for, and how soon each daily task falls.

#include <map>
#include <set>

#include "content/data/game_data.h"
#include "drive/driver.h"
#include "modes/fortress/character_shoot.h"
#include "modes/fortress/enemy_pathfinding_mover_fortress.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/fortress/hero_magazine.h"
#include "trials.h"

namespace balance {
namespace {

using enum GameDifficultyType;

// Plays fortress rounds and prints a row for each trial. Most trials go through PlayRound, which
// starts a round, lets the bot play it and returns the seconds and then the points; those that
// save up or finish a task read the points from index 1 as coins. Report is given the units in the
// same order as the figures its trial returns. Upgrades are made in the shared Data(), so they
// have to be in place before the round starts.
constexpr double longestRound = 1200;  // seconds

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
    // Runs after each frame of the round and refers to the locals above, so it must be cleared
    // before this function returns.
    driver.afterFrame = [&] {
        if (!GameplayManager::Instance) return;
        const auto& magazine = GameplayManager::Instance->HeroT()->Get<HeroMagazine>();
        // An empty magazine still counts as armed if another is left: 0 bullets and 2 magazines is
        // armed, 0 bullets and 1 magazine is dry.
        const bool armed = magazine.BulletNumber() > 0 || magazine.MagazineNumber() > 1;
        for (const Enemy* enemy : Enemy::ActiveMovers()) {
            // emplace reports false for an enemy already in the map, so a warning is counted, and
            // its due time set, only in the first frame that shows it.
            if (!enemy->shoot->IsWarning() ||
                !shotDue.emplace(enemy, Time().Now() + enemy->shoot->warningTime).second) {
                continue;
            }
            if (armed) {
                ++warnings;
            } else {
                // He stays in shotDue too; otherwise his warning would look new in the next frame
                // and be counted once the hero had reloaded.
                unarmed.insert(enemy);
            }
        }
        // The header does not advance the iterator, because an entry may be erased on the way:
        // erase returns the next one.
        for (auto each = shotDue.begin(); each != shotDue.end();) {
            const auto& [enemy, due] = *each;
            // Looks the pointer up among the active enemies before using it, as he may be gone
            // since the last frame. The tests below rely on this and ask alive first.
            const bool alive = std::ranges::find(Enemy::ActiveMovers(), enemy) != Enemy::ActiveMovers().end();
            if (alive && !enemy->IsDead() && enemy->shoot->IsWarning()) {
                ++each;
                continue;
            }
            // The warning is over here. An enemy who is dead or gone was stopped; one who is alive
            // has merely ceased to warn and is left to the difference between warnings and
            // answered.
            if ((!alive || enemy->IsDead()) && !unarmed.contains(enemy)) {
                ++answered;
                // With the shot due at 12.0 s and the enemy down at 11.4 s, 0.6 s were left. A
                // fall after the due time adds nothing.
                spare += std::max(0.0, due - Time().Now());
            }
            // Must come before the erase below, since enemy refers into the map entry that it
            // destroys. Forgetting him in both places lets his next warning count afresh.
            unarmed.erase(enemy);
            each = shotDue.erase(each);
        }
    };
    PlayRound(driver, Easy, casualSkill, GameType::Sniper, controls);
    driver.afterFrame = {};
    // Three stopped with 1.2 s left in total give 400 ms; with none stopped the divisor is 1 and
    // the average 0.
    return {static_cast<double>(answered), static_cast<double>(warnings - answered),
            1000 * spare / std::max(answered, 1)};
}

void BuyEverything() {
    for (StoredTrack* track : Data().fortress.Tracks()) track->level.SetValue(track->GetMaxLevel());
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
                   // Each round counts towards the prices not yet reached when it began. With an
                   // upgrade at 120, Normal at 400 and 150 points a round, they begin with 0, 150
                   // and 300 coins, which gives 1 and 3.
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
    // Leaves the highest target as the only one possible. This and the clearing of the conditions
    // must precede the generation of the day's tasks.
    task.numberNeedMinMax.first = task.numberNeedMinMax.second;
    task.selectionConditions.clear();
    data.tasks.allTasks = {task};
    data.tasks.GenerateNewTasksForToday();

    // Compares addresses, not contents: the copied task still points at the tags in data. Tasks on
    // these two multipliers are played with full upgrades and at skill 1.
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

}  // namespace

void ReportFortress(std::string_view only) {
    fmt::print("| Trial | Median over {} seeds (least to most) |\n|---|---|\n", seedCount);
    // An empty argument passes both tests and runs everything; "rounds" leaves out the tasks, and
    // "tasks" leaves out the rounds and savings.
    if (only != "tasks") {
        ReportRounds();
        ReportSavings();
    }
    if (only != "rounds") ReportTasks();
}

}  // namespace balance
