#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/solid.h"

// Bullet is indifferent to handedness, so values cross over as they are.

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// The solid's shape, round the origin.
std::unique_ptr<btConvexShape> MakeBulletShape(const Solid& solid);
