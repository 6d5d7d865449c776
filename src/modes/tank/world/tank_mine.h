#pragma once

#include <string>

#include "engine/scene/node.h"

class PrefabsSO;

namespace Tulvarin::TankMode {

class TankGameplayManager;

/// A pooled mine on the road. It lies still until the player's tank passes over it, then blows up under it, or it
/// is cleared once the tank has left it well behind. The tank's whole move over each frame is tested, so no speed
/// carries it over a mine unseen.
class TankMine final : public Component {
public:
    static constexpr const char* explosionPrefab = "Tank Explosion";
    static constexpr float explosionHeight = 1;  // metres above the mine
    static constexpr float clearedBehind = 12;   // metres behind the tank

    PrefabsSO* prefab = nullptr;           // whence it came and its explosion comes
    std::string prefabName = "Tank Mine";  // the key it was made under
    float damage = 35;
    float triggerHalfWidth = 1.45f;  // metres across the road from its centre
    float triggerHalfLength = 2.6f;  // metres along the road

    /// Taken from its pool and not yet back.
    bool IsRented() const { return !released && GetNode().IsActive(); }

    /// Right after it is taken from the pool: armed for this match.
    void Initialize(TankGameplayManager& manager);
    /// Once.
    void Release();

protected:
    void OnEnable() override { released = false; }
    void OnFrame() override;

private:
    /// Whether the tank's centre came within the trigger as it crossed the mine's line this frame.
    bool TankCrossed() const;
    void Explode();

    bool released = false;
    Handle<TankGameplayManager> game;
};

}  // namespace Tulvarin::TankMode
