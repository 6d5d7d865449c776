#pragma once

class Driver;

/// The skill at which the bot reacts and misses like a casual player.
inline constexpr float casualSkill = 0.5f;

/// How the bot turns: like a phone in the hand, or at a desktop by the keys and the right button's drag alone.
enum class Controls { Phone, Desktop };

struct BotResult {
    double seconds = 0;
    int score = 0;
    bool ended = false;  // the results are showing
};

/// Leaves the briefing and plays the round until the time is up or the results show. The bot looks at the world, but
/// acts only by touch (the left button, at a desktop) and by turning. Skill runs from 0 to 1, where it is quick and
/// fires only at what it will hit.
BotResult Autoplay(Driver& driver, double seconds, float skill, Controls controls = Controls::Phone);
