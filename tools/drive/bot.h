#pragma once

#include <functional>

#include "engine/math/random.h"
#include "engine/scene/component.h"
#include "modes/round/round_flow.h"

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

/// A mode's bot, playing from a routine of its own on a node of the scene.
class RoundBot : public Component {
public:
    Driver* driver = nullptr;
    Random random;

    virtual Routine Play() = 0;
    /// Takes every finger and key off without firing.
    virtual void LetGo() = 0;
};

/// What the run of any bot needs of its round.
struct BotRound {
    Handle<IRoundFlow> flow;
    bool inBriefing = false;  // "Continue" is tapped first
    int (*score)() = nullptr;
};

/// Leaves the briefing, then lets a bot that `make` puts on the node play until the time is up or the results show.
/// While the round is idle, paused or on its offer, the bot lets go, and the offer is closed.
BotResult RunBot(Driver& driver, double seconds, const BotRound& round,
                 const std::function<Handle<RoundBot>(Node&)>& make);

/// Leaves the briefing and plays the round until the time is up or the results show. The bot looks at the world, but
/// acts only by touch (the left button, at a desktop) and by turning. Skill runs from 0 to 1, where it is quick and
/// fires only at what it will hit.
BotResult Autoplay(Driver& driver, double seconds, float skill, Controls controls = Controls::Phone);
