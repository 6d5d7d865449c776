#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/math/random.h"
#include "engine/particles/particle.h"
#include "engine/render/renderer.h"

class PointLight;

enum class SimulationSpace { Local, World };
enum class ParticleStop { StopEmitting, StopEmittingAndClear };

/// Emits, moves and draws small shapes. Distances follow its node's scale. `Play`, `Stop`, `Clear` and `IsPlaying` take
/// in the systems below it too, so an effect is one system with its layers as children. Chance comes from a generator
/// of its own.
class ParticleSystem final : public Renderer {
public:
    ParticleEmission emission;
    ParticleMotion motion;
    ParticleLook look;
    Between lifetime = 1;  // seconds
    Color startColor;
    Color startColorOther;
    StartColorMode startColorMode = StartColorMode::Constant;
    int maxParticles = 256;
    SimulationSpace simulationSpace = SimulationSpace::World;
    bool playOnEnable = true;  // a layer follows the system at the top of its effect
    bool unscaled = false;
    float simulateStep = 0.2f;  // seconds in each step of `Simulate`; shorter is finer and costs more
    /// Left to a `UIParticles`, which draws it among the interface; its distances are then screen units.
    bool overInterface = false;
    /// Particles bounce off this node's x-z plane; with none, off the level `floorHeight`, if that is set.
    Handle<Node> collisionPlane;
    std::optional<float> floorHeight;
    /// Shines with `lightIntensity` times the oldest particle's opacity. Optional.
    Handle<PointLight> light;
    float lightIntensity = 1;

    /// It and the systems below it have stopped emitting, and their last particle has died.
    Event<> Stopped;

    /// Starts emitting from the beginning; live particles stay.
    void Play();
    void Stop(ParticleStop how = ParticleStop::StopEmitting);
    void Clear();
    /// From `Play` until it has stopped.
    bool IsPlaying() const { return playing; }
    /// Runs it and the systems below it ahead by `seconds` at once, as frames would, in steps of `simulateStep`.
    /// With `restart` each first clears and starts from the beginning, as `Play` does; without, only a busy one runs.
    void Simulate(float seconds, bool restart = true);

    /// Adds particles now, as far as `maxParticles` allows.
    void Emit(int count);
    /// The live particles, oldest first, to read and to change. Valid until the next emission or frame.
    std::span<Particle> Particles() { return particles; }
    std::span<const Particle> Particles() const { return particles; }

    void Submit(DrawList& list) const override;

protected:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    bool PlaysByItself() const;
    void Advance(float dt);
    void Start();
    bool IsBusy() const { return emitting || !particles.empty(); }
    void ReportWhenStopped();

    void EmitDue(float dt);
    void EmitAlongTheWay();
    void EmitAt(Vec3 origin);
    Vec3 DrawDirection();
    float Draw(Between range) { return random.Range(range.from, range.to); }
    void Move(float dt);
    /// The noise's push on a particle, in the simulation space.
    Vec3 NoiseAt(Vec3 position) const;
    /// From the node's axes to the simulation space, scaled as a length would be.
    Vec3 AlongNode(Vec3 value) const;
    Color DrawStartColor();
    std::optional<Plane> Floor() const;
    void Shine();

    /// From a length in the settings to one in the simulation space.
    float Scale() const;

    std::vector<Particle> particles;
    Random random;
    bool playing = false;
    bool emitting = false;
    bool burstDone = false;
    float age = 0;
    float owed = 0;       // particles that the rate has earned
    float travelled = 0;  // since the last particle that travelling earned
    std::optional<Vec3> lastPosition;
    int born = 0;
};
