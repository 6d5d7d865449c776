#pragma once

#include <DetourCrowd.h>

#include "engine/navigation/nav_agent.h"

/// A baked navigation mesh and Detour's crowd on it. Private to this folder.
class Crowd {
public:
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 position;
    };

    Crowd(std::unique_ptr<dtNavMesh> bakedMesh, int maxAgents, float agentRadius);

    std::optional<Spot> FindSpot(Vec3 point) const;
    bool Connects(Vec3 from, Vec3 to) const;

    void Move(std::span<NavAgent* const> agents, float dt);

private:
    struct Member {
        Handle<NavAgent> agent;
        Vec3 nodePosition;                  // as it was left, to notice a move from outside
        std::optional<float> probedHeight;  // of the mesh, when the ground below was last looked for
        float groundHeight = 0;
        float blockedFor = 0;    // seconds
        float sidestepLeft = 0;  // seconds
        Vec3 sidestep;
    };

    bool IsMember(const NavAgent& agent) const;
    void DropLeavers();
    void Admit(NavAgent& agent);
    void Instruct(NavAgent& agent, float dt);
    bool YieldsGoal(const dtCrowdAgent& walker);
    void Avoid(Member& member, dtCrowdAgent& walker, float dt);
    bool IsClosingIn(const dtCrowdAgent& walker);
    Vec3 FreerSide(const dtCrowdAgent& walker);
    void RequestPath(NavAgent& agent);
    void ReadPath(NavAgent& agent);
    void PlaceNode(NavAgent& agent, float dt);

    std::unique_ptr<dtNavMesh> mesh;
    dtNavMeshQuery query;
    dtCrowd crowd;
    dtQueryFilter filter;
    std::vector<Member> members;  // by slot
};
