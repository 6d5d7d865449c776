#pragma once

class Driver;

struct BotResult {
    double seconds = 0;
    int score = 0;
    bool ended = false;  // the results are showing
};

/// Leaves the briefing and plays the round until the time is up or the results show. The bot looks at the world, but
/// acts only by touch and by turning the phone. At skill 0.5 it reacts and misses like a casual player; at 1 it is
/// quick, and fires only at what it will hit.
BotResult Autoplay(Driver& driver, double seconds, float skill);
