#pragma once

class Driver;

/// The skill at which the bot reacts and misses like a casual player.
inline constexpr float casualSkill = 0.5f;

struct BotResult {
    double seconds = 0;
    int score = 0;
    bool ended = false;  // the results are showing
};

/// Leaves the briefing and plays the round until the time is up or the results show. The bot looks at the world, but
/// acts only by touch and by turning the phone. Skill runs from 0 to 1, where it is quick and fires only at what it
/// will hit.
BotResult Autoplay(Driver& driver, double seconds, float skill);
