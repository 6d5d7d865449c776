#include "engine/physics/dynamics.h"

#include "engine/physics/physics.h"
#include "engine/scene/game_time.h"

namespace {

constexpr float worldReach = 500;  // metres; things further out still collide, only less cheaply
constexpr unsigned short maxActors = 8192;
constexpr int pooledContacts = 512;
constexpr float touchingGap = 0.005f;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = pooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 2 * pooledContacts;
    return info;
}

int DepthOf(const Node& node) {
    return node.Parent() ? 1 + DepthOf(*node.Parent()) : 0;
}

}  // namespace

Dynamics::Dynamics(const Physics& physics)
    : physics(physics),
      configuration(SmallPools()),
      dispatcher(&configuration),
      broadphase(ToBullet(Vec3{-worldReach}), ToBullet(Vec3{worldReach}), maxActors, nullptr,
                 /*disableRaycastAccelerator=*/true),
      world(&dispatcher, &broadphase, &solver, &configuration) {
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(this);
}

Dynamics::~Dynamics() {
    for (const auto& actor : moving) actor->Detach();
}

void Dynamics::MatchMembers() {
    MatchBodies();
    MatchJoints();
    MatchFixedColliders();
}

void Dynamics::Release(const RigidBody& body) {
    const auto place = std::ranges::find(moving, &body, [](const auto& actor) { return actor->body.Get(); });
    if (place == moving.end()) return;
    for (const auto& actor : moving) {
        if (actor->AttachedTo() == place->get()) actor->Detach();
    }
    moving.erase(place);
}

void Dynamics::Step() {
    for (auto& [ticket, actor] : fixed) actor.FollowNode();
    for (const auto& actor : moving) actor->BeginStep(physics.gravity);
    world.stepSimulation(GameTime::fixedDelta, /*maxSubSteps=*/0);
    for (const auto& actor : moving) actor->EndStep();
    ReportCollisions();
}

void Dynamics::WritePoses(float progress) {
    for (const auto& actor : moving) actor->WritePose(progress);
}

bool Dynamics::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const auto& objectA = *static_cast<const btCollisionObject*>(first->m_clientObject);
    const auto& objectB = *static_cast<const btCollisionObject*>(second->m_clientObject);
    if (objectA.isStaticObject() && objectB.isStaticObject()) return false;

    const Actor& a = Actor::Of(objectA);
    const Actor& b = Actor::Of(objectB);
    return physics.LayersCollide(a.layer, b.layer) && std::ranges::none_of(physics.ignoredPairs, [&](const auto& pair) {
               return (a.Has(pair[0]) && b.Has(pair[1])) || (a.Has(pair[1]) && b.Has(pair[0]));
           });
}

MovingActor* Dynamics::Find(const Handle<RigidBody>& body) const {
    const auto place = std::ranges::find(moving, body, [](const auto& actor) { return actor->body; });
    return place == moving.end() ? nullptr : place->get();
}

void Dynamics::MatchBodies() {
    const auto depth = [](const auto& actor) { return DepthOf(actor->body->GetNode()); };
    for (RigidBody* body : physics.dynamicBodies) {
        const MovingActor* known = Find(body);
        if (known && known->HasPresentColliders()) continue;
        Release(*body);
        auto actor = std::make_unique<MovingActor>(world, *body);
        const auto place = std::ranges::upper_bound(moving, depth(actor), {}, depth);
        moving.insert(place, std::move(actor));
    }
}

void Dynamics::MatchJoints() {
    for (const auto& actor : moving) {
        if (actor->AttachedTo()) continue;
        const Handle<Joint> joint = actor->body->GetNode().Find<Joint>();
        MovingActor* other = joint && joint->IsEnabled() ? Find(joint->ConnectedBody()) : nullptr;
        if (other && other != actor.get()) actor->Attach(*other, *joint);
    }
}

void Dynamics::MatchFixedColliders() {
    LayerMask reachable;
    std::vector<std::uint64_t> carried;
    for (const auto& actor : moving) {
        reachable = reachable | ~physics.ignoredLayers.at(actor->layer);
        for (const auto& collider : actor->colliders) carried.push_back(collider->ticket);
    }
    std::ranges::sort(carried);
    const auto isFixed = [&](const Collider& collider) {
        return QueryFilter(reachable).Sees(collider) && !std::ranges::binary_search(carried, collider.ticket);
    };

    std::erase_if(fixed, [&](const auto& entry) {
        const Collider* collider = entry.second.colliders.front().Get();
        return !collider || !collider->IsActiveAndEnabled() || collider->ticket != entry.first || !isFixed(*collider);
    });
    for (Collider* collider : physics.colliders) {
        if (isFixed(*collider)) fixed.try_emplace(collider->ticket, world, *collider);
    }
}

void Dynamics::NoteContact(const btCollisionObject& object, const btCollisionObject& other,
                           const btManifoldPoint& contact, float side) {
    if (object.isStaticObject()) return;
    auto& actor = static_cast<MovingActor&>(Actor::Of(object));
    const Handle<Collider>& collider = Actor::Of(other).colliders.front();
    if (!actor.BeginsToTouch(collider)) return;
    notices.push_back({actor.body,
                       {collider, FromBullet(contact.getPositionWorldOnB()),
                        FromBullet(contact.m_normalWorldOnB) * side, contact.getAppliedImpulse()}});
}

void Dynamics::ReportCollisions() {
    notices.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& contact = manifold.getContactPoint(j);
            if (contact.getDistance() > touchingGap && contact.getAppliedImpulse() == 0) continue;
            NoteContact(*manifold.getBody0(), *manifold.getBody1(), contact, 1);
            NoteContact(*manifold.getBody1(), *manifold.getBody0(), contact, -1);
        }
    }
    // Only now, since a listener may take actors out of the world.
    for (const Notice& notice : notices) {
        if (notice.body) notice.body->Collided.Raise(notice.collision);
    }
}
