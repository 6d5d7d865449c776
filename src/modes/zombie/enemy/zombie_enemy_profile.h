#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/vector.h"

/// The four kinds of zombie. Biters and machete zombies fight hand to hand, throwers and shooters from afar.
enum class ZombieKind { Biter, Machete, Thrower, Shooter };

/// What makes one kind of zombie: copied onto each zombie of that kind when it is made.
struct ZombieEnemyProfile {
    /// One look of the kind: the names of its skinned parts and the head's hit capsule.
    struct Outfit {
        std::string source;  // where the look comes from, for whoever authors more
        std::string head;
        std::string body;
        std::string legs;
        Vec3 headCenter;  // in the head bone's space
        float headHeight = 0.3f;
        float headRadius = 0.11f;
    };

    ZombieKind kind = ZombieKind::Biter;
    std::vector<Outfit> outfits;  // one is drawn for each zombie
    float approachSpeed = 0;      // metres a second at pace 1
    float range = 0;              // metres; a ranged kind also halts the walk at this distance
    float attackInterval = 0;     // seconds between attacks at pace 1
    float attackDuration = 0;     // seconds of one attack at pace 1
    float damage = 0;             // one hit's, before the street's multiplier
    int pointsPerKill = 10;
    Vec2 attackClipWindow;      // clip seconds that one attack plays
    float contactFraction = 0;  // share of the attack at which the hit lands
    AudioClips attackVoices;
};
