#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/random.h"
#include "modes/zombie/enemy/zombie_enemy_profile.h"
#include "modes/zombie/run/zombie_reward.h"
#include "modes/zombie/run/zombie_stage_settings.h"

struct GameLevelSettingsSO;

// The run's arithmetic that needs no scene: how a street is filled, where a zombie halts the walk, how the walk
// speeds up and brakes, and how long a knife swing lasts.

/// What a street holds, from the chosen row, the streets cleared and the upgrades bought.
struct ZombieStreetPlan {
    float ramp = 0;  // 0 on the first street, 1 once the ramp is over
    float pace = 1;
    float damageMultiplier = 1;
    int count = 0;
    float throwerChance = 0;
    float specialChance = 0;
};

ZombieStreetPlan PlanZombieStreet(const ZombieStageSettings& settings, const ZombieStageSettings::Difficulty& row,
                                  int blocks, float upgradeProgress, std::optional<ZombieReward> route);

/// One zombie's place in a street: its index, kind, distance along the street and signed distance to its right.
struct ZombiePlacement {
    int index = 0;
    ZombieKind kind = ZombieKind::Biter;
    bool ambush = false;
    float along = 0;
    float lateral = 0;
};

/// What a street's placing needs besides the plan.
struct ZombiePlacementInput {
    int blocks = 0;
    int reserved = 0;
    float near = 0, far = 0;  // the span along the street
    float roadWidth = 12;
    float sidewalkWidth = 2.3f;
    bool hasShooter = true;
};

/// Called as each zombie's place and kind are known, before its ambush is decided: whatever a new zombie draws of
/// the generator comes between the two, as the street's own draws are ordered.
using ZombieSpawnStep = std::function<void(const ZombiePlacement&)>;

/// Draws the street's zombies from `input.reserved` on, in the order the draws must come in, and has `spawn` make
/// each one as soon as it is placed.
std::vector<ZombiePlacement> PlaceZombieStreet(Random& random, const ZombieStageSettings& settings,
                                               const ZombieStageSettings::Difficulty& copy,
                                               const ZombieStreetPlan& plan, const ZombiePlacementInput& input,
                                               const ZombieSpawnStep& spawn = {});

/// The farthest a street's zombies stand from its starting junction: short of where the avatar stops.
float ZombieFarPlacement(const ZombieStageSettings& settings, float roadWidth);

/// The span along a street, from its starting junction, over which its zombies are spread, for an avatar entering
/// `entryDistance` along it.
Vec2 ZombieStreetSpan(const ZombieStageSettings& settings, float roadWidth, float entryDistance,
                      float firstSpawnDistance);

/// Where one zombie stands relative to the avatar, and what it is.
struct ZombieInTheWay {
    bool ranged = false;
    float along = 0;     // ahead along the street
    float lateral = 0;   // to the right
    float vertical = 0;  // above the avatar
    float planar = 0;    // flat distance
    float blockingDistance = 3;
    float range = 0;
};

/// What one zombie does to the walk: whether it halts it, and how far the avatar may still go.
struct ZombieWalkLimit {
    bool blocks = false;
    float travel = 0;
};

/// None when the zombie neither halts nor limits the walk. `cone` is 1 / tan of the blocking cone's half angle.
std::optional<ZombieWalkLimit> ZombieLimitOfWalk(const ZombieInTheWay& zombie, const ZombieStageSettings& settings,
                                                 float cone, float forwardClearance, bool wasBlocked, bool hasRounds);

/// 1 / tan of the half angle within which zombies halt the walk, for a camera that turns `yawLimit` degrees either way.
float ZombieBlockingCone(float yawLimit);

/// The walking speed after one frame.
struct ZombieSpeedInput {
    float current = 0;
    float full = 0;  // the speed the avatar walks or runs at
    bool holdingAim = false;
    bool canMove = false;
    float sinceAimReleased = 0;  // seconds
};

float ZombieNextWalkSpeed(const ZombieSpeedInput& input, const ZombieStageSettings& settings, float dt);

/// A knife swing's length before the shortest action applies: the recovery, shortened with the track's level.
float ZombieKnifeSwingSeconds(float recovery, int level, int maxLevel, float reductionAtMaxUpgrade);

/// The points of one kill, with the streak as it was before it.
inline int ZombieKillPoints(int pointsPerKill, int routeBonus, int streakBefore) {
    return pointsPerKill * (routeBonus + streakBefore / 5 + 1);
}

/// When an embedded knife comes out of a head touched at `touchedAt`: a little after the touch, never after the swing.
float ZombieKnifeReleaseTime(float touchedAt, float contactAt, float actionEnd, float actionDuration);

/// The difficulty row a run plays: the menu's choice when it chose this mode, else the first, within the rows.
int ZombieDifficultyRow(const GameLevelSettingsSO* level, int rows);

/// The health upgrade's value, but at least 1.
float ZombieStartingHealth(const ZombieStageSettings& settings);

/// The factor on every walking and running speed after `blocks` cleared streets.
float ZombiePaceMultiplier(const ZombieStageSettings::Difficulty& row, int blocks);

/// The five rewards, from which a crossroads draws its signs' one by one.
using ZombieRewardPool = std::array<ZombieReward, 5>;
ZombieRewardPool ZombieFullRewardPool();

/// The reward of sign `k` (0 to 2, left first): a partial shuffle of `pool`, so the three signs always differ and
/// each reward is as likely on each sign.
ZombieReward ZombieDrawReward(Random& random, ZombieRewardPool& pool, int k);
