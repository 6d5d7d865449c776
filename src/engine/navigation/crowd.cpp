/*
 * Walks agents over a navigation mesh with Detour's crowd and copies the outcome to their nodes.
 * Each `Move` drops members that left, admits newcomers, hands every member its settings and path
 * request, steps the crowd once, then reads paths and poses back. An agent's slot is both Detour's
 * agent index and its index in `members`, so the two must be filled and cleared together.
 * Decisions taken before the step use the neighbours and velocities that the previous step left
 * behind.
 */
#include "engine/navigation/crowd.h"

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace {

constexpr Vec3 searchReaches[] = {{1, 2, 1}, {8, 8, 8}};  // the small one nearly always does, and is much cheaper
constexpr int searchNodes = 4096;
constexpr int longestPath = 512;             // polygons
constexpr float neighbourRange = 5;          // radii
constexpr float shortcutRange = 30;          // radii
constexpr float slowestTurningSpeed = 0.2f;  // slower than this, an agent keeps its heading
constexpr float groundProbe = 0.5f;          // metres above and below the mesh

constexpr float goalApproach = 5;  // radii
constexpr float blockedSpeedShare = 0.45f;
constexpr float passingRoom = 1.3f;  // times the two radii
constexpr float patience = 0.3f;     // seconds
constexpr float sidestepLength = 3;  // radii
constexpr float sidestepSpeedShare = 0.8f;

Vec3 ToVec3(const float* values) {
    return {values[0], values[1], values[2]};
}

float DistanceToGoal(const dtCrowdAgent& walker) {
    return Length(Flattened(ToVec3(walker.targetPos) - ToVec3(walker.npos)));
}

}  // namespace

// `maxAgents` sizes both the crowd and `members`, so a slot that Detour hands out is a valid index
// here. The query and the crowd hold plain pointers to the mesh, which is declared before them and
// so outlives them.
Crowd::Crowd(std::unique_ptr<dtNavMesh> bakedMesh, int maxAgents, float agentRadius)
    : mesh(std::move(bakedMesh)), members(maxAgents) {
    if (dtStatusFailed(query.init(mesh.get(), searchNodes)) || !crowd.init(maxAgents, 2 * agentRadius, mesh.get())) {
        throw std::runtime_error("The navigation graph could not make room for its agents.");
    }
    // Agents are admitted with zeroed parameters, which makes their avoidance type 0, so this one
    // set serves them all. The getter gives read-only access, hence the copy that is changed and
    // handed back.
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.horizTime = 1.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    crowd.setObstacleAvoidanceParams(0, &avoidance);
}

std::optional<Crowd::Spot> Crowd::FindSpot(Vec3 point) const {
    if (!IsFinite(point)) return std::nullopt;
    std::optional<Spot> found;
    for (const Vec3& reach : searchReaches) {
        Spot spot;
        query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.position.x);
        if (spot.polygon == 0) continue;
        found = spot;
        // A hit further off than the box's sideways reach may not be the nearest, as a closer
        // polygon can lie just outside the box. The wider search then gets its turn, and the
        // earlier hit stands only if that one finds nothing.
        if (Distance(spot.position, point) <= reach.x) break;
    }
    return found;
}

bool Crowd::Connects(Vec3 from, Vec3 to) const {
    const auto start = FindSpot(from);
    const auto end = FindSpot(to);
    if (!start || !end) return false;
    dtPolyRef path[longestPath];
    int length = 0;
    const dtStatus status = query.findPath(start->polygon, end->polygon, &start->position.x, &end->position.x, &filter,
                                           path, &length, longestPath);
    // When the end is out of reach, Detour still succeeds with a path to the closest polygon it
    // found, so success alone does not prove a connection.
    return dtStatusSucceed(status) && !dtStatusDetail(status, DT_PARTIAL_RESULT);
}

void Crowd::Move(std::span<NavAgent* const> agents, float dt) {
    // Comes before the early return, so that the last agents to leave are removed as well.
    DropLeavers();
    if (agents.empty()) return;
    for (NavAgent* agent : agents) {
        if (!IsMember(*agent)) Admit(*agent);
        // Asked again because `Admit` can fail, off the mesh or with the crowd full; such an agent
        // is tried again at the next step.
        if (IsMember(*agent)) Instruct(*agent, dt);
    }
    crowd.update(dt, nullptr);
    for (NavAgent* agent : agents) {
        if (!IsMember(*agent)) continue;
        ReadPath(*agent);
        PlaceNode(*agent, dt);
    }
}

// A dropped agent keeps its old slot number, which another may hold by now, so the table decides
// and not the number.
bool Crowd::IsMember(const NavAgent& agent) const {
    return agent.slot >= 0 && agent.slot < std::ssize(members) && members[agent.slot].agent.Get() == &agent;
}

// One that was moved from outside leaves too, and is admitted again where it now stands.
void Crowd::DropLeavers() {
    for (int slot = 0; slot < std::ssize(members); ++slot) {
        Member& member = members[slot];
        // A free slot is told by its default lifetime. A null agent would not do as the test,
        // since a used slot whose agent is gone must still be removed from the crowd.
        if (member.agent.GetLifetime() == Lifetime{}) continue;
        const NavAgent* agent = member.agent.Get();
        if (agent && agent->IsActiveAndEnabled() && agent->GetNode().Position() == member.nodePosition) continue;
        crowd.removeAgent(slot);
        member = {};
    }
}

void Crowd::Admit(NavAgent& agent) {
    const Vec3 position = agent.GetNode().Position();
    const auto spot = FindSpot(position);
    const dtCrowdAgentParams params{};
    // The zeroed parameters are only placeholders: `Instruct` fills them in before the crowd is
    // stepped.
    agent.slot = spot ? crowd.addAgent(&spot->position.x, &params) : -1;
    if (agent.slot < 0) {
        Log::WarnOnce(fmt::format("\"{}\" finds no place on the navigation graph.", agent.GetNode().Path()));
        return;
    }
    // Stores the node's own position, not the spot on the mesh, because `DropLeavers` compares it
    // exactly with the node.
    members[agent.slot] = {agent, position};
    // Leaving the crowd lost any earlier path, so an agent that has a destination asks for it
    // again.
    agent.SearchPath();
}

void Crowd::Instruct(NavAgent& agent, float dt) {
    dtCrowdAgent& walker = *crowd.getEditableAgent(agent.slot);
    LocalAvoidance* avoidance = agent.avoidance && agent.avoidance->IsEnabled() ? agent.avoidance.Get() : nullptr;
    const bool walks = agent.simulateMovement && !agent.isStopped && agent.maxSpeed > 0 && agent.destination;
    if (avoidance && avoidance->lockWhenNotMoving) avoidance->locked = !walks || agent.ReachedEndOfPath();

    // Detour neither steers nor pushes an agent in this state, while the others still see it.
    const bool held = !agent.simulateMovement || (avoidance && avoidance->locked);
    walker.state = held ? DT_CROWDAGENT_STATE_INVALID : DT_CROWDAGENT_STATE_WALKING;
    if (held) {
        // Velocities left over from walking would still be read by neighbours in `IsClosingIn` and
        // be reported as the agent's own.
        for (float* velocity : {walker.vel, walker.dvel, walker.nvel}) std::fill_n(velocity, 3, 0.0f);
    }

    dtCrowdAgentParams& params = walker.params;
    params.radius = std::max(agent.radius, 0.01f);
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    // A limit of 0 makes the agent brake at its acceleration while its target and path stay in
    // place.
    params.maxSpeed = walks && !held && !YieldsGoal(walker) ? agent.maxSpeed : 0;
    // For a radius of 0.4 this is 2 m, and the shortcut range below is 12 m.
    params.collisionQueryRange = params.radius * neighbourRange;
    params.pathOptimizationRange = params.radius * shortcutRange;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Must follow the settings above: it reads the speed limit and may override the acceleration
    // and the flags.
    if (avoidance) Avoid(members[agent.slot], walker, dt);

    // States from REQUESTING on mean that no answer has come yet. `pathPending` stays set all that
    // time, so without this test the same search would be started anew at each step.
    const bool searching =
        walker.targetState >= DT_CROWDAGENT_TARGET_REQUESTING && agent.searchedDestination == agent.destination;
    if (agent.pathPending && !searching) RequestPath(agent);
}

// Two who make for the same spot would circle it for ever, so the one further from it waits.
bool Crowd::YieldsGoal(const dtCrowdAgent& walker) {
    // With radii of 0.4 and goals less than 0.8 m apart, an agent 1.5 m from its goal waits for
    // one that is 1 m from its own. At equal distances neither waits.
    const float distance = DistanceToGoal(walker);
    if (distance > goalApproach * walker.params.radius) return false;
    return std::any_of(walker.neis, walker.neis + walker.nneis, [&](const dtCrowdNeighbour& neighbour) {
        const dtCrowdAgent& other = *crowd.getAgent(neighbour.idx);
        const float goalGap = Distance(ToVec3(other.targetPos), ToVec3(walker.targetPos));
        return other.active && other.state == DT_CROWDAGENT_STATE_WALKING &&
               goalGap < walker.params.radius + other.params.radius && DistanceToGoal(other) < distance;
    });
}

// Detour's avoidance only looks for a velocity near the wanted one, and so dithers where a standing agent and a wall
// close the way between them. One that has been slowed for a while steps aside, and tries again from there.
void Crowd::Avoid(Member& member, dtCrowdAgent& walker, float dt) {
    dtCrowdAgentParams& params = walker.params;
    const bool arriving =
        DistanceToGoal(walker) <= sidestepLength * params.radius;  // it would shy off a goal by a wall
    if (params.maxSpeed == 0 || walker.nneis == 0 || arriving) {
        member.blockedFor = member.sidestepLeft = 0;
        return;
    }

    // At a top speed of 3.5 m/s, anything below 1.575 counts as blocked. A sidestep runs at 0.8 of
    // top speed, so it does not count as blocked itself.
    const bool blocked = Length(ToVec3(walker.vel)) < blockedSpeedShare * params.maxSpeed;
    member.blockedFor = blocked ? member.blockedFor + dt : 0;
    if (member.blockedFor > patience) {
        member.blockedFor = 0;
        member.sidestep = FreerSide(walker) * (sidestepSpeedShare * params.maxSpeed);
        // Time is length over speed: with a radius of 0.4 and a top speed of 3.5, 1.2 m at 2.8 m/s
        // takes about 0.43 s.
        member.sidestepLeft = sidestepLength * params.radius / (sidestepSpeedShare * params.maxSpeed);
    }

    if (member.sidestepLeft > 0) {
        member.sidestepLeft -= dt;
        // Detour changes a velocity by at most the acceleration times `dt`, so 0 keeps the
        // sidestep written below from being steered away. `Instruct` restores the value at the
        // next step.
        params.maxAcceleration = 0;
        std::copy_n(&member.sidestep.x, 3, walker.vel);
    } else if (IsClosingIn(walker)) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
}

// Avoidance is the dearest part of a step, and most neighbours are behind or going the same way.
bool Crowd::IsClosingIn(const dtCrowdAgent& walker) {
    return std::any_of(walker.neis, walker.neis + walker.nneis, [&](const dtCrowdNeighbour& neighbour) {
        const dtCrowdAgent& other = *crowd.getAgent(neighbour.idx);
        const Vec3 offset = ToVec3(other.npos) - ToVec3(walker.npos);
        const Vec3 closing = ToVec3(walker.dvel) - ToVec3(other.vel);
        // How far the other lies from the line of relative motion. Wanting to go along +z with a
        // standing neighbour at (0.5, 0, 2) gives 0.5, which is under 1.3 * 0.8 = 1.04 for radii
        // of 0.4, so avoidance is switched on.
        const float miss = Length(Cross(Normalized(closing), offset));
        return Dot(closing, offset) > 0 && miss < passingRoom * (walker.params.radius + other.params.radius);
    });
}

// Where there is room on both sides, the one away from the nearest neighbour.
Vec3 Crowd::FreerSide(const dtCrowdAgent& walker) {
    const Vec3 position = ToVec3(walker.npos);
    const auto room = [&](Vec3 side) {
        const Vec3 end = position + side * (sidestepLength * walker.params.radius);
        dtRaycastHit hit{};
        query.raycast(walker.corridor.getFirstPoly(), &position.x, &end.x, &filter, 0, &hit);
        // Detour reports a huge `t` when the ray meets no wall. Capping it at 1 makes two clear
        // sides equal, and the tie goes to the side chosen below.
        return std::min(hit.t, 1.0f);
    };
    Vec3 side = Cross(axis::up, Normalized(ToVec3(walker.dvel)));
    // Detour sorts neighbours nearest first. There must be at least one, which `Avoid` checks
    // before it calls this.
    if (Dot(side, ToVec3(crowd.getAgent(walker.neis[0].idx)->npos) - position) > 0) side = -side;
    return room(side) >= room(-side) ? side : -side;
}

void Crowd::RequestPath(NavAgent& agent) {
    // Recorded even when no spot is found, since `SetDestination` measures later changes against
    // it.
    agent.searchedDestination = *agent.destination;
    if (const auto spot = FindSpot(*agent.destination)) {
        crowd.requestMoveTarget(agent.slot, spot->polygon, &spot->position.x);
    } else {
        Log::WarnOnce(fmt::format("The destination of \"{}\" is off the navigation graph.", agent.GetNode().Path()));
        // With no target left, `ReadPath` ends the pending search and takes the agent's present
        // position as the end of its path.
        crowd.resetMoveTarget(agent.slot);
    }
}

void Crowd::ReadPath(NavAgent& agent) {
    const dtCrowdAgent& walker = *crowd.getAgent(agent.slot);
    if (!agent.destination || walker.targetState >= DT_CROWDAGENT_TARGET_REQUESTING) return;
    agent.pathPending = false;
    agent.pathEnd =
        ToVec3(walker.targetState == DT_CROWDAGENT_TARGET_VALID ? walker.corridor.getTarget() : walker.npos);
}

void Crowd::PlaceNode(NavAgent& agent, float dt) {
    const dtCrowdAgent& walker = *crowd.getAgent(agent.slot);
    // Set before the return, so that an agent that does not walk reports its zero velocity.
    agent.velocity = Flattened(ToVec3(walker.vel));
    if (walker.state != DT_CROWDAGENT_STATE_WALKING) return;

    // The mesh floats a little above the ground. While it stays level, so does the ground.
    Member& member = members[agent.slot];
    Vec3 position = ToVec3(walker.npos);
    if (!member.probedHeight || std::abs(position.y - *member.probedHeight) > 1e-3f) {
        const Ray down{position + axis::up * groundProbe, -axis::up};
        const auto hit = Service<Physics>().Raycast(down, 2 * groundProbe, agent.groundMask);
        member.probedHeight = position.y;
        // With no hit, or one at distance 0, the feet stay at the mesh's height.
        member.groundHeight = hit && hit->distance > 0 ? hit->point.y : position.y;
    }
    position.y = member.groundHeight;

    Node& node = agent.GetNode();
    // The direction of a very small velocity is mostly noise and would make the node twitch.
    const bool turns = Length(agent.velocity) > slowestTurningSpeed;
    node.SetPose(position, turns ? RotateTowards(node.Rotation(), LookRotation(agent.velocity), agent.turnSpeed * dt)
                                 : node.Rotation());
    // Read back from the node, so that the exact comparison in `DropLeavers` does not mistake
    // rounding for a move from outside.
    member.nodePosition = node.Position();
}
