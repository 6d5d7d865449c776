#pragma once

#include "engine/scene/node.h"

class PrefabsSO;

/// A bullet that collides with nothing: it is told where to go when it is fired, and flies there. Afterwards it lingers
/// unseen, so that its trail can fade, and returns to its pool.
class Projectile : public Component {
public:
    Handle<Node> t;      // what flies; its own node when unset
    Handle<Node> model;  // optional; shown during the flight
    float damage = 1;
    float speed = 20;  // metres a second
    PrefabsSO* prefab = nullptr;
    std::string prefabName;   // with no name or no registry it is destroyed, not pooled
    float endDistance = 100;  // metres that it flies when aimed at nothing

protected:
    /// Takes the present place as the start, and aims straight ahead.
    void Load();
    /// Flies after `endTarget` if that is set, else to `endPos`.
    void Launch();
    virtual void Arrive() = 0;

    Vec3 startPos;
    Vec3 endPos;
    Handle<Node> endTarget;

private:
    Routine Flight();
    Routine FlyStraight();
    Routine HomeIn();

    RoutineHandle flight;
};
