#pragma once

#include "engine/math/vector.h"

/// One whole flight of the ball in closed form: a first arc, two rebound arcs, then a roll that slows evenly to a
/// stop, along a ground track that is a circular arc (straight when it does not bend). A value; it refers to nothing.
struct FootballBallPath {
    FootballBallPath() = default;
    /// A kick from `start` along `direction` that comes to rest `distance` along its track, bent by `degrees` (to
    /// the kicker's right when positive). `lift` is the first arc's apex above the start.
    FootballBallPath(Vec3 start, Vec3 direction, float distance, float degrees, float ballRadius, float speed,
                     float lift, float g, float restitution, float surfaceRetention);
    /// A free ball leaving `start` with `velocity`, as off a post.
    FootballBallPath(Vec3 start, Vec3 velocity, float ballRadius, float g, float restitution, float surfaceRetention,
                     float rollingDeceleration);

    Vec3 origin;
    Vec3 forward{0, 0, 1};
    Vec3 side{1, 0, 0};  // up × forward
    float radius = 0.11f;
    float range = 0.001f;
    float curvature = 0;  // 1 / metres, signed; positive bends toward `side`
    float gravity = 9.81f;
    float firstUp = 0;
    float reboundUp = 0;
    float lastUp = 0;
    float airTime = 0;
    float reboundTime = 0;
    float lastTime = 0;
    float rollTime = 0;
    float airSpeed = 0;
    float reboundSpeed = 0;
    float lastSpeed = 0;
    float rollSpeed = 0;
    float airDistance = 0;

    float Duration() const { return airTime + reboundTime + lastTime + rollTime; }
    float FirstBounceTime() const { return airTime; }

    /// The ball's centre `elapsed` seconds after the start; `distance` is the ground distance covered.
    Vec3 Position(float elapsed, float& distance) const;
    Vec3 Position(float elapsed) const;
    Vec3 Velocity(float elapsed) const;
    /// The track's point `distance` along it, at the origin's height.
    Vec3 GroundPosition(float distance) const;
    /// Of the three landings, 0 to 2.
    float BounceTime(int index) const;
    float BounceSpeed(int index) const;
};
