#pragma once

#include <optional>
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "drive/bot.h"
#include "engine/core/handle.h"
#include "foundation/save/game_level_settings_so.h"
#include "modes/round/round_flow.h"

class Driver;

/// What the driver knows of a mode that can be played: where `start` leads, what `state` adds in its round, and how
/// `autoplay` plays it. Each mode brings its own entry and touches no other.
struct DrivenMode {
    GameType type;
    std::string_view scene;  // whose briefing `start` ends on
    /// The mode's round while it is the scene, or none.
    Handle<IRoundFlow> (*round)();
    /// What `state` adds while the round runs.
    nlohmann::ordered_json (*describe)();
    /// Leaves the briefing and plays by input alone until the time is up or the results show.
    BotResult (*autoplay)(Driver& driver, double seconds, float skill, Controls controls);
    /// Optional: seeds, as the scene wakes, whatever of it the world's generator does not reach, so that the
    /// driver's seed gives one game.
    void (*seed)(std::uint64_t seed) = nullptr;
    /// Optional, for measuring: keeps the round at its busiest, with its hero alive and armed, as `crowd` describes.
    /// The count is unset where none was given.
    void (*crowd)(Driver& driver, std::optional<int> count) = nullptr;
};

/// Every mode that can be played, the fortress's bottle stage among them.
std::span<const DrivenMode> DrivenModes();
/// Unset for a mode that cannot be played.
const DrivenMode* DrivenModeOf(GameType type);
/// The mode whose round is the scene, if any.
const DrivenMode* PlayingMode();

// The entries of each mode.
DrivenMode DrivenFortress();
DrivenMode DrivenBottles();
DrivenMode DrivenTank();
DrivenMode DrivenZombie();
DrivenMode DrivenFootball();
