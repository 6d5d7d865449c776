/*
 * Works out target spots from the holder, the pitch and the difficulty, without moving anyone or
 * changing the match state. Marking spots lie on the line from holder to receiver. Midfield and
 * wide slots have two layouts: while corner defence is active they fan out from the corner,
 * otherwise they are set between the holder and the goal. Results are passed through
 * LegalDefenderPosition or ClampField, except that DefensiveFormationAnchor returns the holder
 * unchanged outside a flight.
 */
#include "modes/football/ai/football_defence_slots.h"

#include <algorithm>
#include <cmath>

#include "modes/football/match/football_gameplay_manager.h"

namespace {

constexpr float leastMarkingGap = 1.2f;
constexpr float markingGapShare = 0.4f;  // of the lane, at most
constexpr float receiverBerth = 0.6f;    // a marker never stands nearer to its receiver
constexpr float cornerScreenTurn = 25;   // degrees between the midfield slots at a corner
constexpr float cornerWideTurn = 35;     // degrees of each wide slot off the corner's direction

/// Turns a direction about the vertical; positive degrees turn +z toward +x.
Vec3 Turned(Vec3 v, float degrees) {
    const float c = std::cos(degrees * degToRad);
    const float s = std::sin(degrees * degToRad);
    return {v.x * c + v.z * s, v.y, v.z * c - v.x * s};
}

/// 0 for the front slot, then the −x side, then the +x side.
float MidfieldSide(int index) {
    return index == 0 ? 0.0f : index == 1 ? -1.0f : 1.0f;
}

}  // namespace

Vec3 FootballDefenceSlots::MarkLanePoint(Vec3 holder, Vec3 receiver) const {
    const Vec3 lane = Flattened(receiver - holder);
    const float length = Length(lane);
    // With both on the same spot there is no lane, and dividing by its length below would fail.
    if (length < 0.01f) return m.rules.LegalDefenderPosition(receiver, holder);

    // The gap shrinks on short lanes. If the difficulty gives 3, a lane of 10 keeps 3 and the
    // marker stands 7 along; a lane of 5 allows only 2, so it stands 3 along.
    const float gap = std::min(std::max(m.rules.ProgressValue(m.Level().markingGap), leastMarkingGap),
                               std::max(markingGapShare * length, leastMarkingGap));
    // Capped at the farthest point, so the two limits below cannot contradict each other on a
    // short lane.
    const float nearest = std::min(m.rules.ExclusionDistance() + 0.15f, length - receiverBerth);
    const float farthest = length - receiverBerth;
    float along = length - gap;
    if (along < nearest) along = nearest;
    if (along > farthest) along = farthest;
    return m.rules.LegalDefenderPosition(holder + lane / length * along, holder);
}

Vec3 FootballDefenceSlots::MidfieldSlot(Vec3 holder, int index) const {
    const float range = m.Range();
    const float goalZ = m.Goal().z;
    if (m.cornerDefenceActive) {
        const Vec3 direction =
            Turned(m.restartForward, cornerScreenTurn * static_cast<float>(index) - cornerScreenTurn);
        const float reach = Clamp(0.72f * range, 10.5f, 22);
        return m.rules.LegalDefenderPosition(m.cornerDefenceOrigin + direction * reach, m.cornerDefenceOrigin);
    }

    const float side = MidfieldSide(index);
    if (holder.z >= goalZ - m.midfieldReleaseDistance) {
        // Near goal the screen drops back to a fixed depth.
        const float layer = index == 1 ? -m.midfieldLayerGap : index == 2 ? m.midfieldLayerGap : 0;
        return m.ClampField({side * m.midfieldWidth * 1.25f, 0, goalZ - m.midfieldReleaseDistance + layer});
    }

    const int guards = std::max(m.Level().midfieldGuards, 1);
    const float ahead = Clamp(0.55f * range, 7, 13);
    const float depth = m.midfieldLayerGap * static_cast<float>(guards - 1);
    const float back = std::min(goalZ - 5, std::max(goalZ - m.midfieldReleaseDistance, holder.z + ahead + depth));
    // Keeps at least depth between front and back. With a range of 20, 3 guards, a layer gap of 4,
    // goal at 50, release at 20 and the holder at 0, back is 30 and front 11, so the slots stand
    // at 11, 20.5 and 30.
    const float front = std::min(holder.z + ahead, back - depth);
    // A single guard takes the front, which also avoids dividing by zero.
    const float share = guards < 2 ? 0 : Clamp01(static_cast<float>(index) / static_cast<float>(guards - 1));
    const float z = std::max(front + (back - front) * share, -0.42f * m.pitch.y);

    // The screen follows the holder across, less so the nearer its layer is to the goal.
    const float width = std::min(m.midfieldWidth, 0.3f * m.pitch.x);
    const float reach = std::max(0.35f * m.pitch.x - width, 0.0f);
    const float toGoal = holder.z == goalZ ? 0 : Clamp01((z - holder.z) / (goalZ - holder.z));
    const float follow = Clamp(holder.x * (1 - toGoal), -reach, reach);
    return m.ClampField({side * width * 0.65f + follow, 0, z});
}

Vec3 FootballDefenceSlots::WideCoverSlot(Vec3 holder, int index) const {
    if (m.cornerDefenceActive) {
        const Vec3 direction = Turned(m.restartForward, index == 0 ? -cornerWideTurn : cornerWideTurn);
        const float reach = Clamp(0.88f * m.Range(), 14, 32);
        return m.rules.LegalDefenderPosition(m.cornerDefenceOrigin + direction * reach, m.cornerDefenceOrigin);
    }
    const float goalZ = m.Goal().z;
    const float x = (index == 0 ? -1.0f : 1.0f) * m.pitch.x * m.wideCoverWidth;
    const float share = index == 0 ? 0.34f : 0.48f;
    // The two sides are staggered: with the holder at 0 and goal at 50, they stand at 17 and 24.
    const float z = Clamp(holder.z + share * (goalZ - holder.z), -0.3f * m.pitch.y, goalZ - 8);
    return m.ClampField({x, 0, z});
}

Vec3 FootballDefenceSlots::DefensiveFormationAnchor(Vec3 holder) const {
    if (m.phase != FootballPhase::Flight) return holder;
    Vec3 direction = Flattened(m.path.Velocity(m.flightTime));
    // A ball moving almost straight up or down has no usable ground direction, so the heading
    // stands in.
    if (SqrLength(direction) < 0.01f) direction = Flattened(m.heading);
    direction = Normalized(direction);
    return m.ClampField(holder + direction * std::min(0.65f * m.Range(), 15.0f));
}
