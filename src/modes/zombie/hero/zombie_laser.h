#pragma once

#include <optional>
#include <span>

#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "modes/zombie/run/zombie_late_order.h"

class LineRenderer;
class ZombieEnemy;
class ZombieGameplayManager;
class ZombieRouteSign;

/// The laser sight on the pistol. After every frame it turns the aim into a line of fire that keeps the camera's
/// yaw but pitches onto the nearest shootable head, held bottle or route sign, poses the player's arms along it,
/// lets the run settle the knife, draws the beam and its dot, and slides the camera to keep the line centred.
class ZombieLaser final : public Component {
public:
    ZombieLaser() { lateOrder = ZombieLateOrder::laser; }

    Handle<ZombieGameplayManager> game;
    Handle<Node> emitter;
    Handle<LineRenderer> beam;
    Handle<Node> dot;
    float range = 35;      // metres
    float width = 0.012f;  // metres at the emitter
    float dotSize = 0.065f;
    float opacity = 0.55f;  // the beam's alpha at the emitter

    /// The layers that the hit ray sees: all of them, since no layer of this game is one that rays pass through. A
    /// scene that gives itself such a layer leaves it out here.
    static inline LayerMask rayLayers = LayerMask::All();

    Vec3 Origin() const;
    Vec3 Direction() const;
    /// The mode's one hit ray: the nearest hit that counts, triggers of zombies and signs included.
    static bool Cast(Vec3 origin, Vec3 direction, float length, RaycastHit& nearest, bool ignoreCars);
    /// The line of fire: the camera's yaw, pitched onto the nearest target across it.
    Vec3 HorizontalAim() const;
    /// The line of fire from `from` along the level `aim`, pitched onto the centre of the nearest box that it crosses
    /// within `reach`: the heads and held bottles of the zombies that can be shot, and then the signs' enabled hit
    /// areas.
    static Vec3 AimAcross(Vec3 from, Vec3 aim, float reach, std::span<const Handle<ZombieEnemy>> enemies,
                          std::span<const Handle<ZombieRouteSign>> signs);

protected:
    void OnLateFrame() override;

private:
    /// Poses the arms along the line of fire and lets the run settle the knife; answers whether the sight is live.
    bool PoseAndResolve();
    void DrawBeam(float length) const;
    /// Whether the dot marks what the beam meets: a shootable head or held bottle, or a route sign.
    bool ShowsDot(const Collider& collider) const;
};
