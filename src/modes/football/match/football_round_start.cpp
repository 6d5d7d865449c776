/*
 * Starts one attack. StartRound clears what the last one left, spreads the squads, draws one spot
 * for each kind of restart and picks among them by weight, then moves the receiver to the chosen
 * spot. The other players are arranged round that spot before Possess hands over the ball, so the
 * steps depend on their order.
 */
#include "modes/football/match/football_round_start.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rotation.h"
#include "engine/scene/world.h"
#include "modes/football/match/football_gameplay_manager.h"
#include "modes/football/match/football_match_hud.h"

namespace {

/// A randomly placed player keeps at least this far from every other.
constexpr float freeSpotClearance = 3;
// When every try is crowded, the last candidate is used all the same, so placing always ends.
constexpr int freeSpotTries = 40;
/// The back line stands this far in front of the attacked goal line, its members this far apart.
constexpr float backLineDepth = 12;
constexpr float backLineGap = 8;

/// Turns a player on the spot to look along a horizontal direction, or along +z when there is hardly one.
void Turn(FootballPlayer& p, Vec3 direction) {
    p.GetNode().SetRotation(LookRotation(SqrLength(direction) > 0.01f ? direction : axis::forward));
}

/// −1 when a uniform draw falls below a half, else +1.
float DrawSide() {
    return Rng().Value() < 0.5f ? -1.0f : 1.0f;
}

}  // namespace

void FootballRoundStart::StartRound() {
    // This fills the back line that PlaceSquads reads, so it has to come first.
    m.assignments.SetRoundDefence();
    m.attackPasses = 0;
    m.attackStartedAt = m.Now();
    // The attack is counted as it begins, which lets the restart phase end the match as soon as
    // this reaches 0.
    --m.remaining;
    ClearRoundState();
    PlaceSquads();

    const RestartSpots drawn = DrawRestartSpots();
    m.cornerBallPosition = drawn.cornerBall + Vec3{0, m.ballHeight, 0};
    const FootballRestartKind kind = PickRestart(drawn.spots);
    PlayerHandle receiver = m.players.empty() ? PlayerHandle{} : m.players.front();
    if (kind == FootballRestartKind::KeeperRestart) {
        const auto keeper = std::ranges::find_if(
            m.players, [](const PlayerHandle& p) { return p && p->role == FootballPlayer::Role::Keeper; });
        if (keeper != m.players.end()) receiver = *keeper;
    }
    // Without a receiver the round stops here, before any possession is set.
    if (!receiver) return;

    // The kind's numeric value is the index, so the spots and the weights must both follow the
    // order of FootballRestartKind.
    const Vec3 at = drawn.spots[static_cast<int>(kind)];
    // This overrides the place that PlaceSquads gave the receiver.
    receiver->Place(at);
    const Vec3 direction = RestartDirection(kind, at);
    Turn(*receiver, direction);
    m.restartChoice = kind;
    m.restartForward = Normalized(direction);
    const bool corner = kind == FootballRestartKind::Corner;
    const bool throwIn = kind == FootballRestartKind::ThrowIn;
    m.cornerDefenceActive = corner;
    m.cornerDefenceOrigin = at;
    m.exemptRestart = corner || throwIn;

    m.assignments.PlaceRestartOutlet(*receiver, direction);
    m.assignments.PlaceMidfieldScreen(at);
    m.assignments.RefreshWideAssignments(at, true);
    m.assignments.PrepareRestartDefence(at);

    m.Possess(*receiver, direction);
    // Possess clears this flag, so it can only be set afterwards; the aim is then refreshed, since
    // Possess aimed without it.
    m.throwing = throwIn;
    if (throwIn) receiver->PrepareThrowIn();
    m.kick.Aim(0);
    m.flow.RefreshHUD();
}

// What the positioning remembers of the last attack is forgotten; the marks and the back line stay, the latter
// just filled for this round.
void FootballRoundStart::ClearRoundState() {
    m.defensiveTargets.Clear();
    m.defensiveReads.Clear();
    m.pressers.clear();
    m.supportTiming.Clear();
    m.defenderTiming.Clear();
    m.wideLine.clear();
    m.nextMark = 0;
    m.receiveUntil = 0;
    m.turnoverWinner = {};
    m.heldPassOption = {};
    m.coasting = false;
    m.ballInGoalNet = false;
    m.goalNetTouched = false;
    if (m.matchHUD) m.matchHUD->HideEvent();
    if (m.roundMessage) m.roundMessage->SetActive(false);
}

void FootballRoundStart::PlaceSquads() {
    const float gz = m.pitch.y / 2;
    for (const PlayerHandle& handle : m.players) {
        if (!handle) continue;
        FootballPlayer& p = *handle;
        const auto inBackLine = std::ranges::find(m.backLine, handle);
        if (p.role == FootballPlayer::Role::Keeper) {
            // Iran's goalkeeper stands one unit inside the −z goal line and the opponent's one
            // inside the +z line, so Iran attacks towards +z.
            p.Place({0, 0, 1 - gz});
        } else if (p.role == FootballPlayer::Role::EnemyKeeper) {
            p.Place({0, 0, gz - 1});
        } else if (!p.Friendly() && inBackLine != m.backLine.end()) {
            const float i = static_cast<float>(inBackLine - m.backLine.begin());
            const float n = static_cast<float>(m.backLine.size());
            // The line is centred on the pitch whatever its size: four members stand at x = −12,
            // −4, 4 and 12.
            p.Place({(i - (n - 1) / 2) * backLineGap, 0, gz - backLineDepth});
        } else {
            p.Place(FreeSpot(p));
        }
    }
    for (const PlayerHandle& p : m.players) {
        if (p && !p->Friendly()) Turn(*p, -axis::forward);
    }
}

Vec3 FootballRoundStart::FreeSpot(const FootballPlayer& p) const {
    Vec3 candidate;
    for (int attempt = 0; attempt < freeSpotTries; ++attempt) {
        const float x = Rng().Range(-0.45f, 0.45f) * m.pitch.x;
        const float z = Rng().Range(-0.44f, 0.44f) * m.pitch.y;
        candidate = {x, 0, z};
        // Players not yet placed in this round still count, at the positions where the last attack
        // left them.
        const bool crowded = std::ranges::any_of(m.players, [&](const PlayerHandle& other) {
            return other && other.Get() != &p && Distance(other->GetNode().Position(), candidate) < freeSpotClearance;
        });
        if (!crowded) break;
    }
    return candidate;
}

FootballRoundStart::RestartSpots FootballRoundStart::DrawRestartSpots() const {
    const float width = m.pitch.x;
    const float length = m.pitch.y;
    const float gz = length / 2;
    const auto inset = [&](float size) {
        // The margin is capped at 45% of the side, so some room is always left. For a side of 68,
        // a margin of 10 gives a reach of 24; a margin of 40 is cut to 30.6 and gives 3.4.
        return std::max(0.0f, size / 2 - std::min(0.45f * size, m.interiorStartMargin));
    };

    // Each draw in its turn, one a statement, since the operands of one expression may be drawn in any order: the
    // quarter's sides and jitters, the corner's side, the throw-in's side and place.
    const float quarterSideX = DrawSide();
    const float quarterX = quarterSideX * width / 4 + Rng().Range(-m.quarterJitter, m.quarterJitter);
    const float quarterSideZ = DrawSide();
    const float quarterZ = quarterSideZ * length / 4 + Rng().Range(-m.quarterJitter, m.quarterJitter);
    const float cornerSide = DrawSide();
    const float throwInX = DrawSide() * width / 2;
    // The margin keeps throw-ins away from the corners, with the same cap for a short pitch.
    const float throwInReach = std::max(0.0f, gz - std::min(m.throwInEndMargin, 0.45f * length));
    const float throwInZ = Rng().Range(-throwInReach, throwInReach);

    RestartSpots drawn;
    drawn.cornerBall = {cornerSide * (width / 2 - m.cornerBallInset), 0, gz - m.cornerBallInset};
    // The kicker stands diagonally outside the ball, away from the pitch. Each axis takes the
    // offset divided by √2, so the distance between the two is exactly footOffset.
    const Vec3 kicker =
        drawn.cornerBall + Vec3{cornerSide * m.footOffset / std::sqrt(2.0f), 0, m.footOffset * 0.70710677f};
    drawn.spots = {
        Vec3{0, 0, 0},
        kicker,
        Vec3{throwInX, 0, throwInZ},
        Vec3{0, 0, 1 - gz},
        Vec3{std::clamp(quarterX, -inset(width), inset(width)), 0, std::clamp(quarterZ, -inset(length), inset(length))},
    };
    return drawn;
}

// Picks in a single pass: each kind replaces the current pick with a chance of its weight over the
// total so far. With weights 1 and 3 the second wins three times in four. A weight of 0 is never
// picked, and if all are 0 the centre spot remains.
FootballRestartKind FootballRoundStart::PickRestart(const std::array<Vec3, 5>& spots) const {
    const std::array<float, 5> weights{m.centreWeight, m.cornerWeight, m.throwInWeight, m.keeperWeight,
                                       m.quarterWeight};
    const float bias = m.Level().distanceBias;
    float total = 0;
    int pick = 0;
    for (int i = 0; i < 5; ++i) {
        // A positive bias favours spots far from the goal, a negative one those near it, and 0
        // leaves the weights as they are. The added 0.25 keeps the base above zero, so a negative
        // power stays finite even at the goal.
        const float w = weights[i] * std::pow(Distance(spots[i], m.Goal()) / m.pitch.y + 0.25f, bias);
        total += w;
        if (Rng().Value() * total < w) pick = i;
    }
    return static_cast<FootballRestartKind>(pick);
}

Vec3 FootballRoundStart::RestartDirection(FootballRestartKind kind, Vec3 at) const {
    // Points from the touchline into the pitch; x = 0 counts as the positive side.
    const float inward = at.x >= 0 ? -1.0f : 1.0f;
    switch (kind) {
        // A corner is aimed diagonally, inward and back from the goal line, instead of straight at
        // the goal as in the default case.
        case FootballRestartKind::Corner: return {inward, 0, -1};
        case FootballRestartKind::ThrowIn: return {inward, 0, m.throwInGoalBias};
        default: return m.Goal() - at;
    }
}
