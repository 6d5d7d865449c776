/*
 * Works out where the pistol points each late frame, then poses the hero's arms, draws the beam
 * and places the dot from that one line. The emitter's rotation is the shared state: Origin and
 * Direction read it, so it must be set before the cast and the drawing. Cast is also the hit test
 * of the flying rounds, so beam and rounds pass through and stop at colliders by the same rules.
 */
#include "modes/zombie/hero/zombie_laser.h"

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "modes/zombie/city/zombie_street_obstacle.h"
#include "modes/zombie/enemy/zombie_enemy.h"
#include "modes/zombie/hero/zombie_hero.h"
#include "modes/zombie/hero/zombie_shoulder_camera.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
#include "modes/zombie/run/zombie_route_sign.h"

namespace {

constexpr float dotLift = 0.007f;  // metres off the surface, so that the dot is not buried in it
constexpr float endWidthShare = 0.25f;
constexpr Color beamColor{1, 0, 0, 1};

// A solid collider counts, a trigger only under a zombie or a route sign. The car test comes
// first, so with ignoreCars even a solid car is passed through.
bool Counts(const Collider& collider, bool ignoreCars) {
    const Node& node = collider.GetNode();
    if (ignoreCars && node.FindInParents<ZombieStreetObstacle>()) return false;
    return !collider.isTrigger || node.FindInParents<ZombieEnemy>() || node.FindInParents<ZombieRouteSign>();
}

}  // namespace

Vec3 ZombieLaser::Origin() const {
    return emitter->Position();
}

Vec3 ZombieLaser::Direction() const {
    return emitter->Forward();
}

// On a miss `nearest` is left as it was, so read it only when the answer is true.
bool ZombieLaser::Cast(Vec3 origin, Vec3 direction, float length, RaycastHit& nearest, bool ignoreCars) {
    Physics& physics = Service<Physics>();
    // Nodes may have moved since the last sync, and the cast must meet them where they stand now.
    physics.SyncTransforms();
    // Kept from cast to cast, since the beam is cast every frame and a fresh list would be a fresh allocation.
    static std::vector<RaycastHit> hits;
    physics.SphereCastAll({origin, Normalized(direction)}, 0, length, hits, {rayLayers, true});
    // Nearest first, so the first that counts is the answer.
    for (const RaycastHit& hit : hits) {
        if (!hit.collider || !Counts(*hit.collider, ignoreCars)) continue;
        nearest = hit;
        return true;
    }
    return false;
}

// Signs draw the aim only at the crossroads. The caller must have checked game and shoulderCamera.
Vec3 ZombieLaser::HorizontalAim() const {
    const Vec3 aim = Normalized(Flattened(game->shoulderCamera->AimRotation() * axis::forward));
    const bool choosing = game->State() == ZombieGameplayManager::Phase::Crossroads;
    return AimAcross(emitter->Position(), aim, range, game->Enemies(),
                     choosing ? std::span{game->Signs()} : std::span<const Handle<ZombieRouteSign>>{});
}

// `aim` must be level and of unit length. From (0, 1.4, 0) along (0, 0, 1), a box centred on (0.1,
// 1.7, 10) lies 10 ahead and 0.1 aside; if it is at least that wide to the side, the result is (0,
// 0.3, 10) normalized, some 1.7 degrees up.
Vec3 ZombieLaser::AimAcross(Vec3 from, Vec3 aim, float reach, std::span<const Handle<ZombieEnemy>> enemies,
                            std::span<const Handle<ZombieRouteSign>> signs) {
    const Vec3 right = Cross(axis::up, aim);
    float nearest = reach;
    std::optional<Vec3> point;
    const auto consider = [&](const Collider& box) {
        const Bounds bounds = box.WorldBounds();
        const Vec3 c = bounds.Center() - from;
        // Projected onto `right` below, this gives the box's reach to either side: a half size of
        // 0.15 seen at 45 degrees reaches about 0.21.
        const Vec3 half = bounds.Size() / 2.0f;
        const float along = Dot(aim, c);
        // Drops boxes behind the muzzle and those no nearer than the best so far; on a tie the
        // earlier one stays.
        if (along <= 0 || along >= nearest) return;
        // The line of fire passes the box on one side.
        if (std::abs(Dot(right, c)) > std::abs(right.x) * half.x + std::abs(right.z) * half.z) return;
        nearest = along;
        point = bounds.Center();
    };
    for (const Handle<ZombieEnemy>& enemy : enemies) {
        if (!enemy || !enemy->CanBeShot()) continue;
        if (enemy->headCollider) consider(*enemy->headCollider);
        if (const Handle<Collider> bottle = enemy->HeldBottleTarget()) consider(*bottle);
    }
    for (const Handle<ZombieRouteSign>& sign : signs) {
        if (sign && sign->hitArea && sign->hitArea->IsActiveAndEnabled()) consider(*sign->hitArea);
    }
    // Only the height is corrected. The sideways offset to the box's centre is left, so the yaw
    // stays the camera's.
    return point ? Normalized(aim * nearest + axis::up * (point->y - from.y)) : aim;
}

void ZombieLaser::OnLateFrame() {
    const bool active = PoseAndResolve();
    if (beam) beam->SetEnabled(active);
    if (dot) dot->SetActive(false);
    if (!active) return;

    ZombieHero& hero = *game->hero;
    // Worked out again, because posing the arms can move the emitter that the line starts from.
    emitter->SetRotation(LookRotation(HorizontalAim()));
    if (hero.freeAim && !game->IsPaused()) game->shoulderCamera->AlignWeapon(emitter->Position(), Time().Delta());

    RaycastHit hit;
    // Cars are ignored here as they are for the player's own rounds.
    const bool struck = Cast(Origin(), Direction(), range, hit, true);
    const float length = struck ? hit.distance : range;
    if (beam) DrawBeam(length);
    if (struck && dot && ShowsDot(*hit.collider)) {
        dot->SetPose(hit.point + hit.normal * dotLift, LookRotation(hit.normal));
        dot->SetLocalScale(dotSize);
        dot->SetActive(true);
    }
}

bool ZombieLaser::PoseAndResolve() {
    if (!game || !game->hero || !game->shoulderCamera || !emitter ||
        game->State() == ZombieGameplayManager::Phase::End) {
        return false;
    }
    ZombieHero& hero = *game->hero;
    // The aim reads the colliders' world bounds, which must match this frame's poses.
    Service<Physics>().SyncTransforms();
    hero.ApplyCombatPose(LookRotation(HorizontalAim()));
    game->ResolveKnifeContact();
    // Tested last, so the pose and the knife contact still happen when the pistol is hidden or
    // cannot be aimed.
    return hero.CanAimWeapon() && hero.pistol && hero.pistol->IsActive();
}

void ZombieLaser::DrawBeam(float length) const {
    const Vec3 from = Origin();
    beam->SetPositionCount(2);
    beam->SetPosition(0, from);
    beam->SetPosition(1, from + Direction() * length);
    beam->startWidth = width;
    beam->endWidth = width * endWidthShare;
    beam->startColor = {beamColor.r, beamColor.g, beamColor.b, opacity};
    // With a range of 35 and an opacity of 0.55, a hit at 14 m ends at 0.33; a beam that meets
    // nothing fades to 0.
    beam->endColor = {beamColor.r, beamColor.g, beamColor.b, opacity * Clamp01(1 - length / range)};
}

bool ZombieLaser::ShowsDot(const Collider& collider) const {
    const Node& node = collider.GetNode();
    if (node.FindInParents<ZombieRouteSign>()) return true;
    const Handle<ZombieEnemy> enemy = node.FindInParents<ZombieEnemy>();
    return enemy && enemy->CanBeShot() && (enemy->IsHead(collider) || enemy->IsHeldBottle(collider));
}
