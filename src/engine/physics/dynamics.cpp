/*
 * Runs the Bullet world that moves the dynamic bodies, and keeps its actors matched to the scene.
 * MatchMembers goes from bodies to joints to fixed colliders, since a joint needs the actors of
 * both its bodies and a fixed collider is one that no body carries. Step then recentres the world,
 * feeds the bodies in, simulates, cuts short the fast ones, copies speeds back and reports new
 * contacts. WritePoses puts the result on the nodes. Actors hold a reference to the shared
 * `origin`, so a change to it must be followed at once by shifting them all.
 */
#include "engine/physics/dynamics.h"

#include "engine/physics/physics.h"
#include "engine/scene/game_time.h"

namespace {

constexpr float worldReach = 500;      // metres from the origin; things further out still collide, only less cheaply
constexpr float originGrid = 64;       // metres; a power of two, so that moving by it loses no precision
constexpr float bodiesStrayFar = 128;  // metres from the origin, along an axis, at which it moves after them
constexpr unsigned short maxActors = 8192;
constexpr int pooledContacts = 512;
// Metres. Bullet also keeps contact points for shapes that are merely close, and NoteContacts uses
// this to tell them apart.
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
    // Bullet then refreshes the boxes of active objects only, which is why the actors call
    // updateSingleAabb when they move something themselves.
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(this);
}

Dynamics::~Dynamics() {
    // Actors are destroyed one by one, and a constraint must not outlive either of its two bodies.
    for (const auto& actor : moving) actor->Detach();
}

void Dynamics::MatchMembers() {
    MatchBodies();
    MatchJoints();
    MatchFixedColliders();
}

// Joints of other bodies to this one are undone before its actor goes. They count as unattached
// from then on, so the next MatchJoints can join them to a new actor. A body without an actor is
// ignored.
void Dynamics::Release(const RigidBody& body) {
    const auto place = std::ranges::find(moving, &body, [](const auto& actor) { return actor->body.Get(); });
    if (place == moving.end()) return;
    for (const auto& actor : moving) {
        if (actor->AttachedTo() == place->get()) actor->Detach();
    }
    moving.erase(place);
}

void Dynamics::FollowFixedColliders() {
    for (auto& [ticket, actor] : fixed) actor.FollowNode();
}

void Dynamics::Step() {
    // Comes before BeginStep, so that the poses saved there are already measured from the new
    // origin.
    FollowBodies();
    FollowFixedColliders();
    for (const auto& actor : moving) actor->BeginStep(physics.gravity);
    // With no substeps allowed, Bullet takes a single step of exactly this length and does not
    // split or save up time.
    world.stepSimulation(GameTime::fixedDelta, /*maxSubSteps=*/0);
    for (const auto& actor : moving) {
        if (actor->SweepRadius() > 0) StopAtFirstHit(*actor);
    }
    // Speeds are copied back before the collisions are reported, so listeners see those that the
    // step produced.
    for (const auto& actor : moving) actor->EndStep();
    ReportCollisions();
}

void Dynamics::WritePoses(float progress) {
    for (const auto& actor : moving) actor->WritePose(progress);
}

bool Dynamics::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const auto& objectA = *static_cast<const btCollisionObject*>(first->m_clientObject);
    const auto& objectB = *static_cast<const btCollisionObject*>(second->m_clientObject);
    // Fixed colliders do not collide with each other, and turning them away here spares the layer
    // and ignore checks.
    if (objectA.isStaticObject() && objectB.isStaticObject()) return false;

    const Actor& a = Actor::Of(objectA);
    const Actor& b = Actor::Of(objectB);
    return physics.LayersCollide(a.layer, b.layer) && !a.Ignores(b);
}

void Dynamics::FollowBodies() {
    if (moving.empty()) return;
    Bounds spread;
    // Measured in Bullet's space, so the middle is already the distance from the current origin.
    for (const auto& actor : moving) spread.Include(actor->SimCenter());
    const Vec3 middle = spread.Center();
    if (glm::all(glm::lessThan(glm::abs(middle), Vec3{bodiesStrayFar}))) return;

    // A middle at 200 gives round(3.125) * 64 = 192 and leaves the bodies around 8. After a shift
    // the middle is at most 32 from the origin on each axis, well short of the 128 that sets off
    // the next.
    const Vec3 step = glm::round(middle / originGrid) * originGrid;
    origin += step;
    for (const auto& actor : moving) actor->ShiftBy(step);
    for (auto& [ticket, actor] : fixed) actor.FollowNode(/*everywhere=*/true);
}

void Dynamics::StopAtFirstHit(MovingActor& actor) {
    // Like Bullet's own clamping, which leaves out compound shapes: the body stops where a sphere swept along its
    // step first runs into something it collides with, keeps its speed, and bounces off in the next step.
    struct FirstHit final : btCollisionWorld::ClosestConvexResultCallback {
        FirstHit(const Dynamics& dynamics, const btCollisionObject& self, const btVector3& from, const btVector3& to)
            : ClosestConvexResultCallback(from, to), dynamics(dynamics), self(self) {}

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            // The sweep must obey the same layer and ignore rules as ordinary contacts, or a body
            // would halt at things it passes through.
            return other != &self && other->hasContactResponse() &&
                   dynamics.needBroadphaseCollision(const_cast<btBroadphaseProxy*>(self.getBroadphaseHandle()), proxy);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
            const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                        : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                              result.m_hitNormalLocal;
            // Without this, a body that slides along a surface or departs from it would be stopped
            // by it at once. Skipping the base call leaves the closest hit as it was.
            if (normal.dot(m_convexToWorld - m_convexFromWorld) >= 0) return 1;  // leaving it
            return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
        }

        const Dynamics& dynamics;
        const btCollisionObject& self;
    };

    const btVector3 from = ToBullet(actor.SimCenterBeforeStep());
    const btVector3 to = ToBullet(actor.SimCenter());
    // A step no longer than the radius is left to ordinary collision: with radius 0.2, one of 0.15
    // is not swept.
    if ((to - from).length() <= actor.SweepRadius()) return;
    const btSphereShape sphere(actor.SweepRadius());
    FirstHit hit(*this, actor.Object(), from, to);
    world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                          btTransform(btQuaternion::getIdentity(), to), hit);
    // The fraction is a share of the whole step: from 0 to 3 with a hit at 0.4, the centre is put
    // at 1.2.
    if (hit.hasHit()) actor.MoveCenterTo(FromBullet(from.lerp(to, hit.m_closestHitFraction)));
}

MovingActor* Dynamics::Find(const Handle<RigidBody>& body) const {
    const auto place = std::ranges::find(moving, body, [](const auto& actor) { return actor->body; });
    return place == moving.end() ? nullptr : place->get();
}

void Dynamics::MatchBodies() {
    // `moving` stays sorted by depth in the node tree, so WritePoses places a parent's body before
    // its child's. In the other order the parent's move would carry the child away from the pose
    // just written.
    const auto depth = [](const auto& actor) { return DepthOf(actor->body->GetNode()); };
    for (RigidBody* body : physics.dynamicBodies) {
        const MovingActor* known = Find(body);
        // A body whose colliders have changed is rebuilt from scratch, because its shape, inertia
        // and centre of mass all derive from them.
        if (known && known->HasPresentColliders()) continue;
        Release(*body);
        auto actor = std::make_unique<MovingActor>(world, *body, origin);
        const auto place = std::ranges::upper_bound(moving, depth(actor), {}, depth);
        moving.insert(place, std::move(actor));
    }
}

void Dynamics::MatchJoints() {
    for (const auto& actor : moving) {
        if (actor->AttachedTo()) continue;
        const Handle<Joint> joint = actor->body->GetNode().Find<Joint>();
        MovingActor* other = joint && joint->IsEnabled() ? Find(joint->ConnectedBody()) : nullptr;
        // Joined only when the other body has an actor and is not this one. A joint that cannot be
        // made yet is tried again at the next match.
        if (other && other != actor.get()) actor->Attach(*other, *joint);
    }
}

void Dynamics::MatchFixedColliders() {
    LayerMask reachable;
    std::vector<std::uint64_t> carried;
    for (const auto& actor : moving) {
        // Gathers the layers that at least one moving body can collide with; fixed colliders
        // outside them get no actor.
        reachable = reachable | ~physics.ignoredLayers.at(actor->layer);
        for (const auto& collider : actor->colliders) carried.push_back(collider->ticket);
    }
    // The binary search in `isFixed` depends on this order.
    std::ranges::sort(carried);
    const auto isFixed = [&](const Collider& collider) {
        return QueryFilter(reachable).Sees(collider) && !std::ranges::binary_search(carried, collider.ticket);
    };

    std::erase_if(fixed, [&](const auto& entry) {
        const Collider* collider = entry.second.colliders.front().Get();
        // A collider enabled again has a new ticket, so its old entry goes and the loop below
        // makes another. The null check has to come first.
        return !collider || !collider->IsActiveAndEnabled() || collider->ticket != entry.first || !isFixed(*collider);
    });
    for (Collider* collider : physics.colliders) {
        // Builds an actor only where the ticket has none yet, and in place, since actors cannot be
        // copied.
        if (isFixed(*collider)) fixed.try_emplace(collider->ticket, world, *collider, origin);
    }
}

// Handles one side of a manifold. Bullet's normal points from its second body to its first, so
// `side` turns it to point from `other` towards `object` in both calls.
void Dynamics::NoteContacts(const btCollisionObject& object, const btCollisionObject& other,
                            const btPersistentManifold& manifold, float side) {
    // Only moving actors are told of collisions, and the cast below relies on this check.
    if (object.isStaticObject()) return;
    auto& actor = static_cast<MovingActor&>(Actor::Of(object));
    // A body of several colliders is known by its first, so touching more of them starts no second
    // collision.
    const Handle<Collider>& collider = Actor::Of(other).colliders.front();
    Collision* collision = nullptr;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& contact = manifold.getContactPoint(i);
        // A gap of 0.01 without an impulse is no touch yet; with an impulse it is, since the
        // solver has already acted on it.
        if (contact.getDistance() > touchingGap && contact.getAppliedImpulse() == 0) continue;
        const Vec3 point = origin == Vec3{} ? FromBullet(contact.getPositionWorldOnB())
                                            : FromBullet(contact.getPositionWorldOnB()) + origin;
        const Vec3 normal = FromBullet(contact.m_normalWorldOnB) * side;
        if (!collision) {
            // Nothing is reported while a touch merely continues. Asked at the first real contact
            // only, because asking also records the touch.
            if (!actor.BeginsToTouch(collider)) return;
            // The pointer stays good for the rest of this call, which appends no further notice; a
            // later one may move the list's storage.
            collision =
                &notices.emplace_back(actor.body, Collision{collider, point, normal, contact.getAppliedImpulse()})
                     .collision;
        }
        collision->contacts.push_back({point, normal, contact.getDistance()});
    }
}

void Dynamics::ReportCollisions() {
    notices.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        NoteContacts(*manifold.getBody0(), *manifold.getBody1(), manifold, 1);
        NoteContacts(*manifold.getBody1(), *manifold.getBody0(), manifold, -1);
    }
    // Only now, since a listener may take actors out of the world.
    for (const Notice& notice : notices) {
        // An earlier listener may have destroyed this body, so its handle is checked again.
        if (notice.body) notice.body->Collided.Raise(notice.collision);
    }
}

btScalar Dynamics::CappedSolver::solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                                            int manifoldCount, btTypedConstraint** constraints, int constraintCount,
                                            const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                                            btDispatcher* dispatcher) {
    // Bullet closes a share `erp` of a contact's depth in each step, so a depth held to this much closes at the cap.
    const float closedShare = std::max(info.m_erp, info.m_erp2);
    for (int i = 0; i < manifoldCount; ++i) {
        btPersistentManifold& manifold = *manifolds[i];
        // A fixed actor's cap stays infinite, so against one the moving body's own cap decides;
        // between two bodies the lower one does.
        const float cap = std::min(Actor::Of(*manifold.getBody0()).depenetrationCap,
                                   Actor::Of(*manifold.getBody1()).depenetrationCap);
        if (cap == infinity) continue;
        // Depths are negative distances. A cap of 3, a step of 0.02 and a share of 0.2 give 3 *
        // 0.02 / 0.2 = 0.3, so a contact 0.5 deep is solved as 0.3 deep. The slop is added because
        // the solver forgives that much depth.
        const float deepest = -std::max(cap, 0.0f) * info.m_timeStep / closedShare - info.m_linearSlop;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            btManifoldPoint& contact = manifold.getContactPoint(j);
            contact.m_distance1 = std::max(contact.m_distance1, deepest);
        }
    }
    return btSequentialImpulseConstraintSolver::solveGroup(bodies, bodyCount, manifolds, manifoldCount, constraints,
                                                           constraintCount, info, debugDrawer, dispatcher);
}
