#pragma once

#include "foundation/audio/sound_setting.h"

class Fortress;
class PrefabsSO;

using Fortresses = std::vector<Handle<Fortress>>;

/// A place where an enemy stands: in cover behind a fortress, or where it enters the arena.
class PathPoint final : public Component {
public:
    Handle<Node> t;  // its rotation is the way the enemy faces there
    Handle<Fortress> fortress;
};

/// A piece of cover on the enemies' way to the hero.
class Fortress final : public Component {
public:
    bool isEndPoint = false;  // the last stop: enemies stand here and shoot
    std::vector<Handle<PathPoint>> pathPoints;
    std::vector<Handle<Node>> hitPointT;        // where a blocked shot strikes, for each of `pathPoints`
    std::vector<Handle<Node>> ExplosivePoints;  // where a barrel may stand
    SoundSetting hitSound;
    PrefabsSO* prefab = nullptr;
    std::string hitParticle = "Bullet Hit World";

    bool IsEndPoint() const { return isEndPoint; }
    const Fortresses& NextFortresses() const { return nextFortresses; }
    void SetNextFortresses(Fortresses fortresses) { nextFortresses = std::move(fortresses); }

    // Neither answers the same twice in a row, while it has a choice.
    Handle<PathPoint> GetPathPoint();
    Handle<Fortress> GetNextFortress();

    /// Where a shot at the enemy in cover at `point` lands.
    Vec3 GetHitPosition(Handle<PathPoint> point) const;
    void PlayHitSound() { hitSound.Play(*this); }
    void CreateHitParticle(Vec3 position, Vec3 direction) const;

    /// Turns its +z away from the world's origin, where the hero stands.
    void FixRotation();
    /// For a template: lists the points below it, and tells them whose they are.
    void FixPathPoints();

private:
    Fortresses nextFortresses;
    int lastPointIndex = 0;
    int lastFortressIndex = 0;
};
