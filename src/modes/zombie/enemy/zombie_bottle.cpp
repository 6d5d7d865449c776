/*
 * Flies a fire bottle from the thrower to the ground under the hero and lights a fire where it
 * lands. Launch sets the start, and OnLateFrame then moves the bottle until it ignites or play
 * ends. BurstInHand skips the flight and ignites at once.
 */
#include "modes/zombie/enemy/zombie_bottle.h"

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "foundation/prefabs/prefabs_so.h"
#include "modes/zombie/city/zombie_street.h"
#include "modes/zombie/enemy/zombie_ground_fire.h"
#include "modes/zombie/hero/zombie_hero.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"

namespace {

constexpr float tumbleSpeed = 280;       // degrees a second about the world's x axis
constexpr float burstSeconds = 3;        // the in-hand burst's life
constexpr float shortestFlight = 1e-3f;  // seconds

/// Removes its node a while after it starts.
class RemoveAfter final : public Component {
public:
    float seconds = 0;

protected:
    // The wait begins at waking, so the seconds are set while the component is being added.
    void OnWake() override { StartRoutine(Remove()); }

private:
    Routine Remove() {
        co_await Seconds(seconds);
        GetNode().Destroy();
    }
};

bool InPlay(const ZombieGameplayManager& game) {
    using Phase = ZombieGameplayManager::Phase;
    const Phase phase = game.State();
    return phase == Phase::Street || phase == Phase::Crossroads || phase == Phase::Turning;
}

}  // namespace

void ZombieBottle::Launch(ZombieGameplayManager& owner, Vec3 from, float damage) {
    game = owner;
    origin = from;
    power = damage;
    elapsed = 0;
    GetNode().SetPosition(from);
}

void ZombieBottle::BurstInHand(ZombieGameplayManager& owner, Vec3 contact, Vec3 groundPoint, float damage) const {
    if (heldBurst) {
        Node& burst = World::Current().Instantiate("Bottle Burst", heldBurst, contact);
        for (const auto& flash : burst.FindAllInChildren<ParticleSystem>()) flash->Play();
        burst.Add<RemoveAfter>([](RemoveAfter& removal) { removal.seconds = burstSeconds; });
    }
    Ignite(owner, groundPoint, damage);
}

void ZombieBottle::Ignite(ZombieGameplayManager& owner, Vec3 groundPoint, float damage) const {
    if (!prefabs) {
        Log::Warning("A fire bottle has no template registry to light its fire from");
        return;
    }
    Node& fire = prefabs->GetPrefab(poolKey).Create(groundPoint);
    // The damage reaches the fire only through this component; without it the created node stays
    // as it is.
    if (const Handle<ZombieGroundFire> patch = fire.FindInChildren<ZombieGroundFire>()) {
        patch->Initialize(owner, damage);
    }
}

void ZombieBottle::OnLateFrame() {
    // A bottle still in the air when play ends vanishes without lighting a fire.
    if (!game || !InPlay(*game)) {
        GetNode().Destroy();
        return;
    }
    if (game->IsPaused()) return;
    static const ZombieStageSettings defaults;
    const ZombieStageSettings& settings = game->settings ? *game->settings : defaults;

    // Read anew each frame, so the path bends after a moving hero and ends under them.
    Vec3 target = game->hero ? game->hero->GetNode().Position() : origin;
    if (game->city) target = game->city->OnSurface(target);

    const float dt = Time().Delta();
    elapsed += dt;
    const float t = Clamp01(elapsed / std::max(settings.bottleFlightSeconds, shortestFlight));
    // A straight line plus a parabola that is 0 at both ends and equals bottleArc at t = 0.5,
    // where 4 * 0.5 * 0.5 = 1.
    GetNode().SetPosition(origin + (target - origin) * t + axis::up * (4 * t * (1 - t) * settings.bottleArc));
    if (model) model->SetRotation(AngleAxis(tumbleSpeed * dt, axis::right) * model->Rotation());

    if (t < 1) return;
    Ignite(*game, target, power);
    // Cleared so that another late frame before the node is gone could not light a second fire.
    game = {};
    GetNode().Destroy();
}
