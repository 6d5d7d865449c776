#pragma once

#include <optional>

#include "engine/scene/node.h"

/// Makes the `NavAgent` on its node steer round the others; without one it only pushes its way through.
class LocalAvoidance final : public Component {
public:
    bool locked = false;             // neither moves nor is pushed: a fixed obstacle for the others
    bool lockWhenNotMoving = false;  // `locked` follows whether the agent has anywhere to go
};

/// Walks its node over the scene's `NavGraph` and turns it the way it goes, after the frame's routines and tweens.
class NavAgent final : public Component {
public:
    float maxSpeed = 3.5f;    // metres a second
    float acceleration = 20;  // metres a second, each second
    float turnSpeed = 540;    // degrees a second
    float radius = 0.4f;
    float height = 1.8f;
    float endReachedDistance = 0.2f;          // on the ground plane
    LayerMask groundMask = LayerMask::All();  // what its feet rest on
    bool simulateMovement = true;             // off: it leaves its node alone, and follows it
    bool isStopped = false;                   // on: it brakes, and keeps its path

    std::optional<Vec3> Destination() const { return destination; }
    /// A new path is searched once the destination has strayed from the old one's. It is followed as near as it leads.
    void SetDestination(Vec3 point);
    /// Drops the present path, so that the search runs in this frame.
    void SearchPath() { pathPending = destination.has_value(); }

    bool PathPending() const { return pathPending; }
    /// It stands at the end of its path, which may fall short of the destination.
    bool ReachedEndOfPath() const { return pathEnd && !pathPending && IsAt(*pathEnd); }
    bool ReachedDestination() const { return destination && IsAt(*destination); }
    Vec3 Velocity() const { return velocity; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Crowd;
    bool IsAt(Vec3 point) const;

    Handle<LocalAvoidance> avoidance;
    std::optional<Vec3> destination;
    Vec3 searchedDestination;
    std::optional<Vec3> pathEnd;
    bool pathPending = false;
    Vec3 velocity;
    int slot = -1;  // its place in the crowd, when it has one
};

/// Keeps the `NavAgent` on its node heading for a node.
class DestinationFollower final : public Component {
public:
    Handle<Node> target;

protected:
    void OnWake() override { agent = GetNode().Find<NavAgent>(); }
    void OnFrame() override {
        if (agent && target) agent->SetDestination(target->Position());
    }

private:
    Handle<NavAgent> agent;
};
