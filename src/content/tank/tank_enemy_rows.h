#pragma once

#include "modes/tank/match/tank_types.h"

/// How one kind of enemy plays. The player's shell does 150, a machine-gun bullet 100, and the tank starts with 100
/// health; a man on foot dies of any hit whatever his health, and bullets do nothing to armour.
struct TankEnemyRow {
    float health;
    float speed;           // metres a second toward the tank, or across the road on patrol
    float range;           // metres ahead of the tank within which it stops to fire
    float attackInterval;  // seconds from a shot to the next warning
    float firstDelay;      // seconds in range before the first warning
    float warning;         // seconds that the warning shows before the shot
    float shellSpeed;      // metres a second
    float damage;          // to the tank, for each shell that strikes it
    float escapeDamage;    // to the tank, for a man on foot who gets past it
    int score;
};

/// Every kind's row, in one place to be tuned together. A shot takes about 1.5 s to cross 35 m toward the oncoming
/// tank, and a lane change half a second, so a player who moves when the marker fills is missed. On the tank's first
/// level a casual run that shoots what is in its lane and dodges what it sees coming there lasts a minute and a half
/// on Easy: the shells it fails to dodge and the men who get past wear it down a little at a time, while a tank left
/// in the lane ends the run at once. Men who get past hurt the more, so that a tank left to itself is lost within
/// about half a minute, however few shells reach it.
namespace tank_enemy_rows {

using Tulvarin::TankMode::TankEnemyKind;

/// Many, cheap and harmless at range: they only walk at the tank, and hurt it by getting past.
inline constexpr TankEnemyRow soldier{.health = 100,
                                      .speed = 3,
                                      .range = 0,
                                      .attackInterval = 4,
                                      .firstDelay = 2,
                                      .warning = 1,
                                      .shellSpeed = 24,
                                      .damage = 0,
                                      .escapeDamage = 4,
                                      .score = 10};
/// Slower, they stop far off and fire a rocket once or twice as the tank comes on.
inline constexpr TankEnemyRow bazooka{.health = 100,
                                      .speed = 2,
                                      .range = 45,
                                      .attackInterval = 4,
                                      .firstDelay = 1.5f,
                                      .warning = 1.3f,
                                      .shellSpeed = 22,
                                      .damage = 4.5f,
                                      .escapeDamage = 5,
                                      .score = 20};
/// Two shells each, they come on or patrol across the road and fire harder than a bazooka.
inline constexpr TankEnemyRow tank{.health = 300,
                                   .speed = 2.5f,
                                   .range = 50,
                                   .attackInterval = 3.5f,
                                   .firstDelay = 1.5f,
                                   .warning = 1.2f,
                                   .shellSpeed = 26,
                                   .damage = 7,
                                   .escapeDamage = 0,
                                   .score = 45};
/// Four shells each; they stand by the road and fire heavy, slow shells from afar.
inline constexpr TankEnemyRow fortress{.health = 600,
                                       .speed = 0,
                                       .range = 65,
                                       .attackInterval = 4.5f,
                                       .firstDelay = 1.5f,
                                       .warning = 1.5f,
                                       .shellSpeed = 20,
                                       .damage = 13,
                                       .escapeDamage = 0,
                                       .score = 90};

/// What a mine does to the tank that drives over it.
inline constexpr float mineDamage = 35;

constexpr const TankEnemyRow& Of(TankEnemyKind kind) {
    switch (kind) {
        case TankEnemyKind::Soldier: return soldier;
        case TankEnemyKind::Bazooka: return bazooka;
        case TankEnemyKind::Tank: return tank;
        case TankEnemyKind::Fortress: break;
    }
    return fortress;
}

}  // namespace tank_enemy_rows
