#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/node.h"

class BoxCollider;
class ZombieStreet;

/// A parked car that zombies steer around and that spawn points keep clear of. It is counted by its city while it
/// is enabled.
class ZombieStreetObstacle final : public Component {
public:
    Handle<ZombieStreet> owner;
    Handle<BoxCollider> box;

    /// The world-space box about the turned, scaled collider, grown by `padding` on every side.
    Bounds Footprint(float padding) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
