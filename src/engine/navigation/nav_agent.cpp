/*
 * Takes an agent's destination and decides when it needs a new path; while enabled, the agent is
 * listed with the navigation service by plain pointer, so disabling must unlist it.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/navigation.h"
#include "engine/scene/world.h"

void NavAgent::SetDestination(Vec3 point) {
    if (!IsFinite(point)) {
        Log::WarnOnce(fmt::format("\"{}\" was given a destination that is not finite.", GetNode().Path()));
        return;
    }
    destination = point;
    // With the default reach of 0.2, shifts of up to 0.1 m keep the old path.
    if (!pathEnd || Distance(point, searchedDestination) > endReachedDistance / 2) pathPending = true;
}

void NavAgent::OnEnable() {
    avoidance = GetNode().Find<LocalAvoidance>();
    Service<Navigation>().agents.push_back(this);
}

void NavAgent::OnDisable() {
    std::erase(Service<Navigation>().agents, this);
    velocity = {};
}

bool NavAgent::IsAt(Vec3 point) const {
    const Vec3 offset = point - GetNode().Position();
    return Length(Flattened(offset)) <= endReachedDistance && std::abs(offset.y) <= height;
}
