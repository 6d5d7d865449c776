#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

struct Particle {
    Vec3 position;  // in the system's simulation space, as is the velocity
    Vec3 velocity;
    float size = 1;
    float startLifetime = 1;
    float remainingLifetime = 1;
    Color color;
    float angle = 0;  // degrees
    float spin = 0;   // degrees a second
    Vec3 spinAxis = axis::forward;
    int serial = 0;  // how many were born before it since its system was last cleared

    /// From 0 at birth to 1 at death.
    float Progress() const { return InverseLerp(startLifetime, 0, remainingLifetime); }
};

/// A value drawn anew for each particle.
struct Between {
    float from;
    float to;

    constexpr Between(float value) : from(value), to(value) {}
    constexpr Between(float from, float to) : from(from), to(to) {}
};

enum class EmitterShape {
    Cone,  // from the node, within `radius` and `spread` of its +z
    Box,   // anywhere in a box in the node's axes, flying along its +z
};

/// When, where and how fast particles are born.
struct ParticleEmission {
    int burst = 0;           // at once, when the delay is over
    float rate = 0;          // a second, while emitting
    float ratePerMetre = 0;  // along the way that the node travels, while emitting
    float delay = 0;         // seconds
    float duration = 0;      // seconds of emitting
    bool loop = false;       // emits until it is stopped
    float radius = 0;        // how far from the node a particle may start, along its direction of flight
    /// The angle between the flight and the node's +z, in degrees: up to 180 fills a ball, exactly 90 makes a ring.
    Between spread{0, 180};
    Between speed = 0;
    /// Off, nothing is born by rate, distance or burst, while the system plays on and its particles live out their
    /// lives.
    bool enabled = true;
    EmitterShape shape = EmitterShape::Cone;
    Vec3 boxCenter;  // in the node's space, for a box
    Vec3 boxSize{1};
};

/// A smooth, wandering push, as of air: each axis has a field of its own.
struct ParticleNoise {
    Vec3 strength;           // metres a second at most along each of the node's axes; 0 on all three is off
    float frequency = 0.5f;  // swirls a metre
    float scrollSpeed = 0;   // how fast the field changes, in swirls a second
};

struct ParticleMotion {
    float gravity = 0;  // metres a second squared, downward; negative rises
    float drag = 0;     // the rate, per second, at which speed is lost
    Between angle = 0;  // degrees, at birth
    Between spin = 0;   // degrees a second, either way round
    float bounce = 0.3f;
    // Over each particle's whole life, along the node's axes.
    Vec3 velocityOverLife;   // metres a second, added to the particle's own
    Vec3 forceOverLife;      // metres a second squared
    float spinOverLife = 0;  // degrees a second, about the axis it faces along
    ParticleNoise noise;
};

enum class StartColorMode {
    Constant,    // `startColor`
    BetweenTwo,  // anywhere between `startColor` and `startColorOther`, drawn for each particle
};

enum class ParticleFacing {
    Camera,     // the shape's x-y plane faces the viewer
    Stretched,  // likewise, with its +y along the flight
    Flat,       // its x-y plane lies level
    Tumbling,   // a solid that spins about an axis of its own
};

struct ParticleLook {
    Mesh shape = Mesh::Quad();  // about one unit across
    ParticleFacing facing = ParticleFacing::Camera;
    Shading shading = Shading::Unlit;
    Color emission = colors::black;  // for a lit shape
    float stretch = 0;               // seconds of flight that are added to a stretched particle's length
    Between size = 1;
    Curve sizeOverLife;                // multiplies the size; none leaves it
    Curve alphaOverLife;               // likewise
    std::vector<Color> palette;        // each particle takes one, times the start colour
    std::vector<Color> colorOverLife;  // evenly spaced tints from birth to death
    bool castShadows = false;
    bool alwaysOnTop = false;

    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
};
