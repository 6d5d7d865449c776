/*
 * Keeps Bullet's objects and the scene's nodes in agreement, in both directions. A fixed actor
 * copies its node into Bullet whenever the node's transform version changes. A moving actor takes
 * speeds from its body in BeginStep, hands Bullet's results back in EndStep, and WritePose then
 * blends the poses before and after the step into the node. The local pose last written is
 * remembered, so that any difference from it counts as a move from outside and overrides the
 * simulation.
 */
#include "engine/physics/actors.h"

#include "engine/physics/body_colliders.h"

namespace {

constexpr float sleepSpeed = 0.25f;         // metres a second
constexpr float sleepAngularSpeed = 0.8f;   // radians a second
constexpr float leastInertiaShare = 0.35f;  // of the largest axis; a thinner limb makes its joints jitter

/// Bullet's angles lose their meaning where the middle one nears 90 degrees, so the narrowest axis goes there.
RotateOrder OrderFor(const Joint& joint) {
    // Limits reaching 40, 20 and 60 degrees on X, Y and Z give RO_XYZ, with Y in the middle; 20,
    // 40 and 60 give RO_YXZ, with X there.
    const Vec3 reach = glm::max(glm::abs(joint.minAngles), glm::abs(joint.maxAngles));
    if (reach.y <= std::min(reach.x, reach.z)) return RO_XYZ;
    return reach.x <= reach.z ? RO_YXZ : RO_XZY;
}

}  // namespace

// Only this actor's own lists are searched, which is enough because ignored colliders list each
// other. Handles that have gone empty are skipped.
bool Actor::Ignores(const Actor& other) const {
    return std::ranges::any_of(colliders, [&](const Handle<Collider>& collider) {
        return collider &&
               std::ranges::any_of(collider->ignored, [&](const auto& pair) { return pair && other.Has(pair); });
    });
}

// Call this once `colliders` is filled and before the object enters the world: the pair filter
// reads the user pointer through `Of`. The first collider's surface stands for the whole actor.
// Frictions of 0.4 and 0.9 meet as sqrt(0.4) * sqrt(0.9) = 0.6.
void Actor::Prepare(btCollisionObject& object) {
    object.setUserPointer(this);
    if (colliders.empty()) return;
    // Bullet multiplies the values of two objects, and two of one kind should give that kind's.
    object.setFriction(std::sqrt(colliders.front()->friction));
    object.setRestitution(std::sqrt(colliders.front()->bounciness));
}

FixedActor::FixedActor(btDynamicsWorld& world, Collider& collider, const Vec3& origin)
    : Actor(world, collider.GetNode().layer, origin) {
    colliders.emplace_back(collider);
    Prepare(object);
    object.setActivationState(ISLAND_SLEEPING);
    Place();
}

FixedActor::~FixedActor() {
    world.removeCollisionObject(&object);
}

// The collider must still exist here, since its handle is followed without a check. A moved origin
// changes no node's version, hence `everywhere`.
void FixedActor::FollowNode(bool everywhere) {
    if (everywhere || colliders.front()->GetNode().TransformVersion() != transformVersion) Place();
}

// Serves both the first placing, when `shape` is still null and the object enters the world, and
// every later move.
void FixedActor::Place() {
    const Solid before = std::exchange(solid, colliders.front()->GetSolid());
    transformVersion = colliders.front()->GetNode().TransformVersion();
    object.setWorldTransform(ToBullet(ToSim(solid.center), solid.rotation));
    // A solid without extent still gets a thin shape from MakeBulletShape, so its contact response
    // is switched off to keep it from stopping anything.
    const int flags = object.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(solid.HasExtent() ? flags : flags | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // With its size unchanged the object keeps its shape and its place in the world, and only its
    // box is refreshed. A new size takes it out and puts it back, so that no pair goes on using
    // the old shape.
    if (shape && solid.halfSize == before.halfSize && solid.radius == before.radius) {
        world.updateSingleAabb(&object);
        return;
    }
    if (shape) world.removeCollisionObject(&object);
    shape = MakeBulletShape(solid);
    object.setCollisionShape(shape.get());
    world.addCollisionObject(&object);
}

MovingActor::MovingActor(btDynamicsWorld& world, RigidBody& body, const Vec3& origin)
    : Actor(world, body.GetNode().layer, origin), body(body) {
    for (Collider* collider : body.Colliders()) colliders.emplace_back(collider);
    BuildShape();

    // A body without colliders keeps its mass as the inertia about each axis. Otherwise the
    // smallest axes are raised: (0.1, 1, 1) becomes (0.35, 1, 1).
    btVector3 inertia = btVector3(1, 1, 1) * body.SafeMass();
    if (!pieces.empty()) shape.calculateLocalInertia(body.SafeMass(), inertia);
    inertia.setMax(btVector3(1, 1, 1) * (inertia[inertia.maxAxis()] * leastInertiaShare));

    object = std::make_unique<btRigidBody>(body.SafeMass(), nullptr, &shape, inertia);
    // Keeps addRigidBody from giving it the world's gravity; BeginStep sets the body's own
    // instead.
    object->setFlags(BT_DISABLE_WORLD_GRAVITY);
    object->setDamping(body.linearDamping, body.angularDamping);
    object->setSleepingThresholds(sleepSpeed, sleepAngularSpeed);
    Prepare(*object);
    if (body.continuousCollision) SetUpContinuousCollision();
    // Needs both the object and the `centerOfMass` that BuildShape found, and comes before
    // addRigidBody so that the body enters the world where its node stands.
    MoveToNode();
    world.addRigidBody(object.get());
}

MovingActor::~MovingActor() {
    // The constraint refers to the rigid body, so it has to leave the world first.
    Detach();
    world.removeRigidBody(object.get());
}

void MovingActor::BuildShape() {
    const Node& node = body->GetNode();
    const Vec3 center = body->WorldCenterOfMass();
    centerOfMass = Inverse(node.Rotation()) * (ToSim(center) - ToSim(node.Position()));

    // Bullet takes a body's origin as its centre of mass, so the pieces are placed relative to
    // that point and not to the node. The compound shape only points at them; `pieces` owns them.
    const btTransform pose = ToBullet(ToSim(center), node.Rotation());
    for (const auto& collider : colliders) {
        const Solid solid = collider->GetSolid();
        pieces.push_back(MakeBulletShape(solid));
        shape.addChildShape(pose.inverseTimes(ToBullet(ToSim(solid.center), solid.rotation)), pieces.back().get());
    }
}

void MovingActor::SetUpContinuousCollision() {
    // A sphere a little smaller than the body's narrowest width is swept along any step longer than its radius.
    constexpr float sphereShare = 0.8f;
    btVector3 low;
    btVector3 high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    const btVector3 size = high - low;
    const float narrowest = pieces.empty() ? 0 : size[size.minAxis()] - 2 * shape.getMargin();
    // A narrowest width of 0.5 gives a radius of 0.5 / 2 * 0.8 = 0.2. Without pieces the radius
    // stays 0, and Dynamics then skips the sweep.
    if (narrowest > 0) sweepRadius = narrowest / 2 * sphereShare;
}

// Leaves `poseBeforeStep` alone, so WritePose still blends from where the step began to the new
// place.
void MovingActor::MoveCenterTo(Vec3 center) {
    object->getWorldTransform().setOrigin(ToBullet(center));
    object->getInterpolationWorldTransform().setOrigin(ToBullet(center));
    world.updateSingleAabb(object.get());
}

bool MovingActor::HasPresentColliders() const {
    // Asked of every body whenever the members change, so it walks the colliders in place rather than list them.
    std::size_t matched = 0;
    const bool same = VisitBodyColliders(body->GetNode(), [&](Collider* collider) {
        // The order counts too. The bound catches a collider too many, and the final count one too
        // few: with two on record and one found, `matched` ends at 1.
        return matched < colliders.size() && colliders[matched++].Get() == collider;
    });
    return same && matched == colliders.size();
}

void MovingActor::Attach(MovingActor& to, const Joint& joint) {
    // The joint turns about this node's origin, which lies at -centerOfMass in the body's own
    // frame. The same point is carried through the world into the other body's frame, so the two
    // pivots coincide at the start, wherever the bodies stand.
    const btVector3 pivot = ToBullet(-centerOfMass);
    const btVector3 pivotInOther = to.object->getWorldTransform().invXform(object->getWorldTransform() * pivot);
    auto limits = std::make_unique<btGeneric6DofSpring2Constraint>(
        *to.object, *object, btTransform(ToBullet(joint.RestRotation()), pivotInOther),
        btTransform(btQuaternion::getIdentity(), pivot), OrderFor(joint));

    // Bullet measures these angles the other way round. A pose that begins beyond a limit widens it, or the limb
    // would snap back.
    for (int i = 0; i < 3; ++i) {
        // Bullet's angle is in radians and the joint's limits are in degrees. Limits of -20 to 45
        // become about -0.79 to 0.35; a joint that starts at 0.5 gets 0.5 as its upper limit.
        const float now = limits->getAngle(i);
        limits->setLimit(3 + i, std::min(now, -joint.maxAngles[i] * degToRad),
                         std::max(now, -joint.minAngles[i] * degToRad));
    }
    constraint = std::move(limits);
    attachedTo = &to;
    world.addConstraint(constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
}

void MovingActor::Detach() {
    if (constraint) world.removeConstraint(constraint.get());
    constraint.reset();
    attachedTo = nullptr;
}

void MovingActor::ShiftBy(Vec3 step) {
    const btVector3 shift = ToBullet(step);
    object->getWorldTransform().getOrigin() -= shift;
    object->getInterpolationWorldTransform().getOrigin() -= shift;
    // The earlier pose shifts as well, or the blend in WritePose and the sweep would see a leap as
    // long as the shift.
    poseBeforeStep.getOrigin() -= shift;
    world.updateSingleAabb(object.get());
}

void MovingActor::BeginStep(Vec3 gravity) {
    // Comes first, because a move from outside replaces the pose that is saved below as the start
    // of the step.
    FollowOutsideMove();
    depenetrationCap = body->maxDepenetrationSpeed;
    poseBeforeStep = object->getWorldTransform();
    std::swap(touching, touchedBefore);
    touching.clear();

    // Inverse inertia times the impulse gives the change in spin. The exchange empties the pending
    // impulse, so it acts in one step only.
    const btVector3 kick =
        object->getInvInertiaTensorWorld() * ToBullet(std::exchange(body->pendingAngularImpulse, {}));
    const btVector3 velocity = ToBullet(body->velocity);
    const btVector3 spin = ToBullet(body->angularVelocity) + kick;
    const btVector3 pull = ToBullet(body->useGravity ? gravity : Vec3{});
    // Setting a speed does not wake a sleeping Bullet body. EndStep copied Bullet's own values
    // into the body, so a difference here means that something else changed them, and an
    // undisturbed body may stay asleep.
    if (velocity != object->getLinearVelocity() || spin != object->getAngularVelocity() ||
        pull != object->getGravity()) {
        object->activate();
    }
    object->setLinearVelocity(velocity);
    object->setAngularVelocity(ToBullet(ClampLength(FromBullet(spin), body->maxAngularSpeed)));
    object->setGravity(pull);
}

void MovingActor::EndStep() {
    body->velocity = FromBullet(object->getLinearVelocity());
    body->angularVelocity = FromBullet(object->getAngularVelocity());
}

void MovingActor::WritePose(float progress) {
    // After a move from outside both poses are equal, so the blend below yields the node's new
    // pose and does not undo the move.
    FollowOutsideMove();
    const btTransform& pose = object->getWorldTransform();
    const Quat rotation = Slerp(FromBullet(poseBeforeStep.getRotation()), FromBullet(pose.getRotation()), progress);
    const Vec3 center = Lerp(FromBullet(poseBeforeStep.getOrigin()), FromBullet(pose.getOrigin()), progress);

    Node& node = body->GetNode();
    node.SetPose(FromSim(center - rotation * centerOfMass), rotation);
    // Read back from the node and not computed, so that rounding inside SetPose is not mistaken
    // for a move from outside.
    writtenPosition = node.LocalPosition();
    writtenRotation = node.LocalRotation();
}

bool MovingActor::BeginsToTouch(const Handle<Collider>& other) {
    // A collider can turn up in several manifolds of one step; only its first appearance may count
    // as a beginning.
    if (std::ranges::find(touching, other) != touching.end()) return false;
    touching.push_back(other);
    return std::ranges::find(touchedBefore, other) == touchedBefore.end();
}

void MovingActor::MoveToNode() {
    const Node& node = body->GetNode();
    // Setting the earlier pose too leaves no path between old and new place to blend or sweep
    // along.
    poseBeforeStep = ToBullet(ToSim(node.Position()) + node.Rotation() * centerOfMass, node.Rotation());
    object->setCenterOfMassTransform(poseBeforeStep);
    object->activate();
    writtenPosition = node.LocalPosition();
    writtenRotation = node.LocalRotation();
}

void MovingActor::FollowOutsideMove() {
    const Node& node = body->GetNode();
    if (node.LocalPosition() != writtenPosition || node.LocalRotation() != writtenRotation) MoveToNode();
}
