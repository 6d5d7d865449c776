/*
 * Detaches the gun from its owner and throws it as a free body, with either a tumble of set speed
 * or a random torque.
 */
#include "modes/shared/gun.h"

#include "engine/scene/world.h"

namespace {

// Radians a second.
constexpr Vec2 tumbleSpeed{8, 12};
constexpr Vec2 tumbleRollSpeed{1, 3};
constexpr float tumbleSpeedLimit = 20;

float EitherWay(Vec2 range) {
    const float speed = Rng().Range(range);
    return Rng().Value() < 0.5f ? -speed : speed;
}

}  // namespace

void Gun::ThrowUp(Node& parent, bool tumble) {
    t->SetParent(&parent);
    rb->SetKinematic(false);
    rb->useGravity = true;
    // Motion left from before is cleared, so the throw depends only on the impulse and spin given
    // here.
    rb->SetVelocity({});
    rb->SetAngularVelocity({});
    rb->AddImpulse(
        {Rng().Range(minMaxThrowUpForceX), Rng().Range(minMaxThrowUpForceY), Rng().Range(minMaxThrowUpForceZ)});
    tumble ? Tumble() : Spin();
}

void Gun::Tumble() {
    const Vec3 spin{EitherWay(tumbleSpeed), EitherWay(tumbleSpeed), EitherWay(tumbleRollSpeed)};
    // The fastest spin that can be drawn is (12, 12, 3), about 17.2 radians a second, so this
    // limit leaves it whole.
    rb->maxAngularSpeed = tumbleSpeedLimit;
    rb->SetAngularVelocity(rb->GetNode().Rotation() * spin);
}

void Gun::Spin() {
    const auto upTo = [](float bound) { return Rng().Range(-bound, bound); };
    // The gun's own x axis gets a third of the bound: with a torque of 10, up to 3.3 either way
    // against 10 on the others.
    const Vec3 torque{upTo(throwUpTorque / 3), upTo(throwUpTorque), upTo(throwUpTorque)};
    rb->AddTorque(rb->GetNode().Rotation() * torque, ForceMode::Impulse);
}
