/*
 * Works out the numbers of a zombie run without touching the scene: how many zombies a street
 * holds, their kinds and places, how far the avatar may walk, its speed, the knife's timing and
 * the rewards on offer. `PlanZombieStreet` turns a difficulty row and the streets cleared into a
 * plan, and `PlaceZombieStreet` draws the zombies from that plan between the distances
 * `ZombieStreetSpan` supplies. Nothing is kept between calls: randomness, progress and the reward
 * pool come in as arguments.
 */
#include "modes/zombie/run/zombie_run_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"
#include "foundation/save/game_level_settings_so.h"
#include "frontend/upgrades/upgrade_element_so.h"

namespace {

constexpr float rampPaceFloor = 0.65f;      // share of the row's damage on the first street
constexpr float upgradeShareFloor = 0.35f;  // share of the upgrade extras on the first street
constexpr float throwerShareFloor = 0.55f;  // share of the thrower chance on the first street
constexpr int ambushEvery = 6;              // every sixth place from the fourth on is a buried biter
constexpr int ambushPlace = 3;
constexpr float entryLead = 8;                        // metres past the entry before the first zombie stands
constexpr float farEdgeMargin = 1;                    // metres short of where the avatar stops
constexpr float placementJitter = 0.6f;               // places, either way
constexpr float sidewalkDepth = 0.35f;                // share of the sidewalk's width in from the kerb
constexpr float nearestRoadLateral = 0.5f;            // metres from the centre line
constexpr float farthestRoadLateral = 0.37f;          // share of the road's width from the centre line
constexpr float blockingConeMargin = 8;               // degrees inside the camera's turning limit
constexpr float narrowestCone = 10, widestCone = 75;  // degrees
constexpr float knifeStopShare = 0.98f;               // of the knife's reach, where an empty gun halts the walk
constexpr float rangedHaltTolerance = 0.001f;         // metres
constexpr float embedAtLeast = 0.08f;                 // seconds the blade stays in a head
constexpr float embedShare = 0.16f;                   // of the swing, from the planned contact

// Under the default rounding mode, halves go to the even neighbour: 6.5 gives 6 and 7.5 gives 8.
int RoundEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

ZombieStreetPlan PlanZombieStreet(const ZombieStageSettings& settings, const ZombieStageSettings::Difficulty& row,
                                  int blocks, float upgradeProgress, std::optional<ZombieReward> route) {
    ZombieStreetPlan plan;
    // Runs from 0 on the first street to 1 once `rampStreets` are cleared: 2 of 4 gives 0.5. The
    // floor of 1 avoids dividing by zero, so a row without a ramp is at full strength from the
    // second street.
    const float b =
        std::clamp(static_cast<float>(blocks) / static_cast<float>(std::max(1, row.rampStreets)), 0.0f, 1.0f);
    plan.ramp = b;
    plan.pace = row.pace * (row.openingPace + b * (1 - row.openingPace));
    plan.damageMultiplier = (rampPaceFloor + (1 - rampPaceFloor) * b) * row.damageMultiplier;

    int ramped = RoundEven(static_cast<float>(row.firstStreetEnemies) +
                           b * static_cast<float>(row.enemies - row.firstStreetEnemies)) +
                 std::max(0, blocks - row.rampStreets) * row.extraEnemiesPerStreet;
    // The cap covers only the ramped count; upgrade extras and the route's extra zombies are added
    // afterwards and may exceed it.
    ramped = std::min(ramped, row.maxEnemies);

    const float g = (upgradeShareFloor + (1 - upgradeShareFloor) * b) * upgradeProgress;
    plan.count = ramped + RoundEven(g * static_cast<float>(row.extraEnemiesAtMaxUpgrade));
    plan.throwerChance = (throwerShareFloor + (1 - throwerShareFloor) * b) * row.throwerChance;
    plan.specialChance = g * row.specialChanceAtMaxUpgrade;

    // An empty `route` matches none of these. The floor of 1 comes last, so a clinic's reduction
    // cannot empty the street.
    if (route == ZombieReward::Coins) plan.count += settings.marketExtraEnemies;
    if (route == ZombieReward::Health) plan.count -= settings.clinicFewerEnemies;
    if (route == ZombieReward::Magazine) plan.throwerChance += settings.depotExtraThrowerChance;
    plan.count = std::max(1, plan.count);
    return plan;
}

namespace {

// Holds references only, so it must not outlive the call that builds it.
struct KindRules {
    const ZombieStageSettings& settings;
    const ZombieStageSettings::Difficulty& copy;
    const ZombieStreetPlan& plan;
    const ZombiePlacementInput& input;
};

ZombieKind ChooseKind(Random& random, const KindRules& rules, int i, float k, int throwers, int shooters) {
    const int count = rules.plan.count;
    // Throwers stand past the middle place, at most `blocks / 2 + 1` of them: one after one
    // cleared street, two after two.
    const bool throwerAllowed = throwers <= rules.input.blocks / 2 && i > count / 2;
    const bool shooterAllowed = rules.input.hasShooter && rules.input.blocks + 1 >= rules.settings.firstShooterStreet &&
                                shooters < rules.settings.maxShootersPerStreet &&
                                i >= std::max(rules.input.reserved, count / 3);
    if (throwerAllowed && k < rules.plan.throwerChance) return ZombieKind::Thrower;
    if (k < rules.plan.throwerChance + rules.copy.macheteChance) return ZombieKind::Machete;
    if (shooterAllowed && random.Value() < rules.copy.shooterChance) return ZombieKind::Shooter;
    if (rules.plan.specialChance > 0 && random.Value() < rules.plan.specialChance) {
        // The upper bound is exclusive, so with neither ranged kind allowed the pick is 0, a
        // machete. If only shooters are allowed, pick 1 falls through to the shooter.
        const int pick = random.Range(0, 1 + (throwerAllowed ? 1 : 0) + (shooterAllowed ? 1 : 0));
        if (pick == 0) return ZombieKind::Machete;
        if (pick == 1 && throwerAllowed) return ZombieKind::Thrower;
        return ZombieKind::Shooter;
    }
    return ZombieKind::Biter;
}

}  // namespace

std::vector<ZombiePlacement> PlaceZombieStreet(Random& random, const ZombieStageSettings& settings,
                                               const ZombieStageSettings::Difficulty& copy,
                                               const ZombieStreetPlan& plan, const ZombiePlacementInput& input,
                                               const ZombieSpawnStep& spawn) {
    const int count = plan.count;
    std::optional<int> throwerPlace;
    // On the first street this is the only way to get a thrower; the other places there hold
    // biters. With 7 zombies its place is drawn from 3 to 6.
    if (input.blocks == 0 && count >= 2 &&
        random.Chance(std::clamp(plan.specialChance + settings.firstStreetMolotovChance, 0.0f, 1.0f))) {
        throwerPlace = random.Range(count / 2, count);
    }

    std::vector<ZombiePlacement> placed;
    if (input.reserved >= count) return placed;
    const KindRules rules{settings, copy, plan, input};
    int throwers = 0, shooters = 0;
    // Starts after the reserved places but still spreads over the whole count, so the new zombies
    // take the later parts of the street.
    for (int i = input.reserved; i < count; ++i) {
        ZombiePlacement zombie{.index = i};
        const float p = random.Value();
        const float j = random.Range(-placementJitter, placementJitter);
        // Equals `(i + 3 * j) / count`. Place 5 of 12 is at 0.417 without jitter and at 0.567 with
        // `j` at 0.6; the clamp keeps the ends inside the span.
        const float t = std::clamp((static_cast<float>(i) / 3 + j) / (static_cast<float>(count) / 3), 0.0f, 1.0f);
        const float q = random.Value();
        const float lateral = p < copy.sideSpawnChance
                                  ? copy.roadWidth / 2 + sidewalkDepth * input.sidewalkWidth
                                  : random.Range(nearestRoadLateral, farthestRoadLateral * copy.roadWidth);
        zombie.lateral = q < 0.5f ? -lateral : lateral;

        const float k = random.Value();
        // True for places 3, 9, 15 and so on, once a street has been cleared.
        const bool forcedAmbush = input.blocks >= 1 && i % ambushEvery == ambushPlace;
        if (input.blocks == 0) {
            zombie.kind = throwerPlace == i ? ZombieKind::Thrower : ZombieKind::Biter;
        } else if (forcedAmbush) {
            zombie.kind = ZombieKind::Biter;
        } else {
            zombie.kind = ChooseKind(random, rules, i, k, throwers, shooters);
        }
        zombie.along = input.near + (input.far - input.near) * t;
        // The callback runs before the ambush is decided, so only the returned placement carries
        // the final flag.
        if (spawn) spawn(zombie);

        if (input.blocks >= 1 && i >= 1 && zombie.kind == ZombieKind::Biter) {
            zombie.ambush = forcedAmbush || random.Value() < plan.ramp * copy.ambushChance;
        }
        if (zombie.kind == ZombieKind::Thrower) ++throwers;
        if (zombie.kind == ZombieKind::Shooter) ++shooters;
        placed.push_back(zombie);
    }
    return placed;
}

float ZombieFarPlacement(const ZombieStageSettings& settings, float roadWidth) {
    return settings.streetLength - roadWidth / 2 - settings.junctionSetback - farEdgeMargin;
}

Vec2 ZombieStreetSpan(const ZombieStageSettings& settings, float roadWidth, float entryDistance,
                      float firstSpawnDistance) {
    const float far = ZombieFarPlacement(settings, roadWidth);
    // The near end is capped at the far one, so a short street gives an empty span, not a reversed
    // one. With a first spawn distance of 10 and an entry at 4, the near end is 12.
    return {std::min(far, std::max(firstSpawnDistance, entryDistance + entryLead)), far};
}

// Metres ahead per metre sideways at which a zombie sits on the edge of the view cone. A limit of
// 53 degrees gives a half angle of 45 and a result of 1; the clamp keeps the tangent finite and
// above zero.
float ZombieBlockingCone(float yawLimit) {
    const float halfAngle = std::clamp(yawLimit - blockingConeMargin, narrowestCone, widestCone);
    return 1 / std::tan(halfAngle * degToRad);
}

std::optional<ZombieWalkLimit> ZombieLimitOfWalk(const ZombieInTheWay& zombie, const ZombieStageSettings& settings,
                                                 float cone, float forwardClearance, bool wasBlocked, bool hasRounds) {
    const float lateral = zombie.lateral;
    if (!zombie.ranged) {
        const float reach = zombie.blockingDistance;
        // Once blocked, the zombie must be farther off than its reach by this margin before the
        // walk resumes, which stops flicker at the boundary.
        const float margin = wasBlocked ? settings.resumeMargin : 0;
        float stop = std::max(forwardClearance, std::abs(lateral) * cone);
        // Stops where the path enters the circle of the zombie's reach: a reach of 1 and a lateral
        // of 0.6 give 0.8 metres short of it.
        if (std::abs(lateral) < reach) stop = std::max(stop, std::sqrt(reach * reach - lateral * lateral));
        return ZombieWalkLimit{.blocks = zombie.planar <= reach + margin, .travel = zombie.along - stop};
    }
    float halt = 0;
    if (hasRounds) {
        const float s = zombie.range * zombie.range - lateral * lateral;
        // The straight path never comes within range of this zombie, so it sets no limit.
        if (s <= 0) return std::nullopt;
        halt = std::sqrt(s);
    } else {
        // With no rounds left the avatar walks on until the knife can reach. Height counts here,
        // because it uses up part of that reach.
        const float knife = knifeStopShare * settings.knifeReach;
        const float s = knife * knife - lateral * lateral - zombie.vertical * zombie.vertical;
        if (s <= 0) return std::nullopt;
        halt = std::min(settings.stopDistance, std::sqrt(s));
    }
    // The tolerance lets a walk that ended on the halt, give or take float error, still count as
    // blocked.
    return ZombieWalkLimit{.blocks = zombie.along <= halt + rangedHaltTolerance, .travel = zombie.along - halt};
}

float ZombieNextWalkSpeed(const ZombieSpeedInput& input, const ZombieStageSettings& settings, float dt) {
    float rate = settings.acceleration;
    float target = 0;
    if (input.holdingAim) {
        // Aiming takes priority over moving and brings full speed to zero in `aimStopSeconds`.
        rate = input.full / settings.aimStopSeconds;
    } else if (input.canMove) {
        target = input.full;
        if (input.sinceAimReleased < settings.aimResumeSeconds) {
            // Shortly after aiming, speed returns at least this fast: a full speed of 3 over 0.5
            // seconds gives a rate of 6. A higher normal acceleration is kept.
            rate = std::max(rate, input.full / settings.aimResumeSeconds);
        }
    }
    return MoveTowards(input.current, target, rate * dt);
}

float ZombieKnifeSwingSeconds(float recovery, int level, int maxLevel, float reductionAtMaxUpgrade) {
    const float share = static_cast<float>(level) / static_cast<float>(std::max(1, maxLevel));
    // Half the levels with a maximum reduction of 0.4 leave 0.8 of the recovery.
    return recovery * (1 - share * reductionAtMaxUpgrade);
}

float ZombieKnifeReleaseTime(float touchedAt, float contactAt, float actionEnd, float actionDuration) {
    // Takes the later of the two waits, but never past the swing's end. A touch at 1.0, planned
    // for 0.9 in a swing of 0.6, releases at 1.08, since the planned wait would end at 0.996.
    return std::min(actionEnd, std::max(touchedAt + embedAtLeast, contactAt + embedShare * actionDuration));
}

// A missing level or another game type selects row 0. The result is 0 even when `rows` is 0, so
// the caller must have a row to index.
int ZombieDifficultyRow(const GameLevelSettingsSO* level, int rows) {
    const int chosen = level && level->gameType == GameType::Zombie ? static_cast<int>(level->gameDifficultyType) : 0;
    return std::clamp(chosen, 0, std::max(0, rows - 1));
}

float ZombieStartingHealth(const ZombieStageSettings& settings) {
    return std::max(1.0f, settings.health ? settings.health->GetCurrentLevelValue() : 0);
}

float ZombiePaceMultiplier(const ZombieStageSettings::Difficulty& row, int blocks) {
    return std::min(row.maxSpeedMultiplier, 1 + row.speedGrowthPerStreet * static_cast<float>(blocks));
}

ZombieRewardPool ZombieFullRewardPool() {
    return {ZombieReward::Coins, ZombieReward::Health, ZombieReward::Magazine, ZombieReward::Reload,
            ZombieReward::Multiplier};
}

// One step of a partial shuffle: places before `k` hold earlier draws and stay put. Calling it
// with 0, 1, 2 on the same pool gives different rewards; `k` must be below the pool's size.
ZombieReward ZombieDrawReward(Random& random, ZombieRewardPool& pool, int k) {
    const int other = random.Range(k, static_cast<int>(pool.size()));
    std::swap(pool[static_cast<std::size_t>(k)], pool[static_cast<std::size_t>(other)]);
    return pool[static_cast<std::size_t>(k)];
}
