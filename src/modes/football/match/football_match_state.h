#pragma once

#include <limits>
#include <map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/vector.h"
#include "modes/football/body/football_player.h"
#include "modes/football/match/football_ball_path.h"
#include "modes/football/match/football_restart_kind.h"

enum class FootballPhase { Possession, Flight, Restart, Finished, Windup, Briefing };

/// A map that visits its entries in the order they were first inserted, whatever their keys.
template <class Key, class Value>
class InsertionOrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    Value* Find(const Key& key) {
        for (Entry& entry : entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    const Value* Find(const Key& key) const { return const_cast<InsertionOrderedMap*>(this)->Find(key); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries.emplace_back(key, Value{}).second;
    }
    void Erase(const Key& key) {
        std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; });
    }
    void Clear() { entries.clear(); }
    bool Empty() const { return entries.empty(); }
    std::size_t Size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

using PlayerHandle = Handle<FootballPlayer>;

/// A supporter's clock: whether it stands at its spot, how long it holds, and when it looks for a better one.
struct FootballSupportTiming {
    bool arrived = false;
    float holdUntil = 0;
    float blockedSince = -1;
    float blockedWait = 0;
    float nextReview = 0;
    float roamAt = 0;
    float steeringUntil = 0;
    Vec3 steeringTarget;
    int searches = 0;
};

/// A defender's clock: what it has seen, when it reacts, and whether it is running back.
struct FootballDefenderTiming {
    bool arrived = false;
    bool pending = false;
    bool recovering = false;
    bool hasTarget = false;
    float holdUntil = 0;
    float reactAt = 0;
    float trafficUntil = 0;
    float recoverySprintUntil = 0;
    float initialFormationUntil = 0;
    Vec3 observed;
    Vec3 primaryTarget;
    Vec3 assignmentAnchor;
    Vec3 recoveryTarget;
    Vec3 trafficTarget;
};

/// What a match is at this moment: the phase, the players, the ball's flight, the gesture, the restart and the
/// counts. The match's parts read and write it; it starts afresh with the scene.
struct FootballMatchState {
    static constexpr float infinity = std::numeric_limits<float>::infinity();

    FootballPhase phase = FootballPhase::Briefing;
    std::vector<PlayerHandle> players;  // in creation order
    Handle<Node> ball;
    PlayerHandle owner;
    PlayerHandle defendingKeeper;

    // The match's counts
    int remaining = 0;
    int goals = 0;
    int conceded = 0;
    int points = 0;
    int multiplier = 1;
    int completedPasses = 0;
    int interceptions = 0;
    int outOfPlay = 0;
    int offsides = 0;
    int attackPasses = 0;
    float attackStartedAt = 0;
    int initialRecord = 0;
    float nextRound = 0;

    // The restart
    bool tougherDefence = false;
    int tougherDefenceChance = 10;
    FootballRestartKind restartChoice = FootballRestartKind::CentreSpot;
    Vec3 restartForward;
    bool exemptRestart = false;
    Vec3 cornerBallPosition;
    bool cornerDefenceActive = false;
    Vec3 cornerDefenceOrigin;
    bool throwing = false;

    // The flight
    FootballBallPath path;
    float flightTime = 0;
    float travelled = 0;
    Vec3 heading;
    Vec3 start;
    std::vector<PlayerHandle> offsideAtKick;
    PlayerHandle homeRunner;
    PlayerHandle awayRunner;
    bool attemptedChallenge = false;
    bool preparingReception = false;
    float nextDefenderRead = 0;
    float nextReceiverRead = 0;
    float nextKeeperRead = 0;
    float defenderStartsAt = 0;
    Vec3 receiveFrom;
    float receiveUntil = 0;
    PlayerHandle turnoverWinner;
    bool coasting = false;
    bool ballInGoalNet = false;
    bool goalNetTouched = false;
    Vec3 goalVelocity;

    // The aim and the gesture
    float baseYaw = 0;      // degrees
    float keyboardYaw = 0;  // degrees
    Vec3 targetDirection{0, 0, 1};
    Vec3 committedStart;
    bool holding = false;
    float heldTime = 0;
    float bend = 0;  // degrees
    PlayerHandle heldPassOption;
    bool handRelease = false;
    float releaseAt = 0;

    // The camera and the feel
    float cameraZoom = 1;
    bool receiveCameraActive = false;
    float receiveCameraStarted = 0;
    Vec3 receiveFocusFrom;
    float nextImpactPulse = 0;  // real time

    // The support of Iran's players
    InsertionOrderedMap<PlayerHandle, Vec3> supportSlots;
    std::vector<PlayerHandle> unassigned;
    Vec3 supportAnchor;
    float nextSupport = 0;
    InsertionOrderedMap<PlayerHandle, FootballSupportTiming> supportTiming;

    bool Contains(const std::vector<PlayerHandle>& group, const FootballPlayer& player) const;
};
