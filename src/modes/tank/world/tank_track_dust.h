#pragma once

#include <vector>

#include "engine/scene/node.h"

class ITankEnemy;
class ParticleSystem;

namespace Tulvarin::TankMode {

class TankMotor;

/// The dust under a vehicle's tracks: it rises only while the vehicle moves over the ground, lives and the match
/// plays. It serves an enemy's tank, which it asks whether it lives, and the player's, which lives until the tank is
/// destroyed.
class TankTrackDust final : public Component {
public:
    static constexpr float slowestGroundSpeed = 0.2f;  // metres a second, at or below which it stands

    std::vector<Handle<ParticleSystem>> tracks;

    void SetEmission(bool on) const;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    bool IsMoving() const;
    bool IsAlive() const;

    Handle<ITankEnemy> enemy;  // on its own node, if any
    Handle<TankMotor> motor;   // likewise
    Vec3 previous;             // where it stood at the end of the last frame
};

}  // namespace Tulvarin::TankMode
