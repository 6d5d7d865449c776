#pragma once

#include "engine/platform/haptics.h"
#include "engine/tween/tween.h"
#include "foundation/audio/sound_setting.h"

class BoolSO;
class Collider;
class FadeOutMaterial;
class PrefabsSO;
class RigidBody;

/// A target of the bottle stage. It is made whole only on its first frame, so its template must keep no pool.
class Bottle : public Component {
public:
    Handle<Node> t;  // the part that grows in
    TweenSettings<float> scaleUp{.from = 0, .to = 1};
    Handle<Node> bottle;
    Handle<Node> cap;
    Handle<RigidBody> capRB;
    Handle<FadeOutMaterial> fadeOutMaterial;  // optional
    std::vector<Handle<Node>> brokenPieces;
    std::vector<Handle<RigidBody>> brokenPieceRBs;
    Handle<Node> explosionPosT;    // what is aimed at, and what the shards fly from
    Handle<Collider> hitCollider;  // optional
    int score = 10;                // before the multiplier
    float timeToAdd = 1;           // seconds
    const BoolSO* isVibrate = nullptr;
    SoundSettingMulti hitSound;
    HapticPattern hitVibratePattern;
    Vec2 minMaxForcePower{5, 10};  // of each shard's impulse
    float explosionRadius = 5;
    float explosionPositionVariation = 0.05f;  // metres
    PrefabsSO* prefab = nullptr;
    std::string prefabName = "Bottle";

    /// Those that are enabled, the oldest first.
    static std::span<const Handle<Bottle>> ActiveBottles() { return activeBottles; }

    Handle<Node> HitT() const { return explosionPosT; }
    bool CanBeHit() const { return !isHit; }
    /// Only the first hit counts.
    void Hit();

protected:
    void OnEnable() override { activeBottles.emplace_back(this); }
    void OnDisable() override { std::erase(activeBottles, this); }
    void OnFirstFrame() override;

private:
    void SetBroken(bool broken);
    Routine Shattering();
    void ScatterShards();

    static inline std::vector<Handle<Bottle>> activeBottles;
    bool isHit = false;
};
