/*
 * Describes a kick or a rebound as a formula of time: three arcs, the later two launched with the
 * restitution's share of the previous landing speed, then a roll that slows to rest. The
 * constructors fix the speeds and durations once. Position finds the phase by subtracting those
 * durations in turn, works out the distance along the ground and has GroundPosition bend it into a
 * point, while Velocity takes differences of Position. The queries leave the path unchanged, so
 * times may be asked for in any order.
 */
#include "modes/football/match/football_ball_path.h"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.h"

namespace {

/// Up × forward: the horizontal unit vector to the right of a direction of travel.
Vec3 SideOf(Vec3 forward) {
    return {forward.z, 0, -forward.x};
}

/// The vertical speed with which a ball that leaves `start` at `up` lands at the height of its radius.
float LandingSpeed(float up, float g, float startHeight, float ballRadius) {
    return std::sqrt(up * up + 2 * g * std::max(0.0f, startHeight - ballRadius));
}

}  // namespace

FootballBallPath::FootballBallPath(Vec3 start, Vec3 direction, float distance, float degrees, float ballRadius,
                                   float speed, float lift, float g, float restitution, float surfaceRetention) {
    origin = start;
    forward = Normalized(direction);
    gravity = std::max(g, 0.1f);
    // The speed that peaks `lift` above the start: 1 m under 9.81 m/s² needs √19.62, about 4.43
    // m/s.
    firstUp = std::sqrt(2 * gravity * std::max(lift, 0.01f));
    const float e = Clamp(restitution, 0.0f, 1.0f);
    const float landing = LandingSpeed(firstUp, gravity, start.y, ballRadius);
    reboundUp = e * landing;
    lastUp = e * reboundUp;
    airTime = (firstUp + landing) / gravity;
    reboundTime = 2 * reboundUp / gravity;
    lastTime = 2 * lastUp / gravity;
    range = std::max(distance, 0.1f);
    // The heading turns by twice `degrees` over the range, so that the straight line from start to
    // end lies `degrees` off the first direction. For 10 degrees over 20 m that is 0.349 / 20,
    // about 0.0175 radians a metre.
    curvature = 2 * degrees * pi / 180 / range;
    const float r = Clamp(surfaceRetention, 0.1f, 1.0f);
    // The arcs cover at most 72 % of the range, so that every kick ends in a roll.
    airSpeed = std::min(std::max(speed, 0.1f), 0.72f * range / (airTime + r * reboundTime + r * r * lastTime));
    reboundSpeed = r * airSpeed;
    lastSpeed = r * r * airSpeed;
    rollSpeed = r * r * r * airSpeed;
    airDistance = airTime * airSpeed + reboundTime * reboundSpeed + lastTime * lastSpeed;
    side = SideOf(forward);
    radius = ballRadius;
    // Slowing evenly to rest covers half of speed times time, so 5 m left at 4 m/s take 2.5 s.
    rollTime = 2 * (range - airDistance) / rollSpeed;
}

FootballBallPath::FootballBallPath(Vec3 start, Vec3 velocity, float ballRadius, float g, float restitution,
                                   float surfaceRetention, float rollingDeceleration) {
    origin = start;
    radius = ballRadius;
    curvature = 0;
    gravity = std::max(g, 0.1f);
    const Vec3 horizontal = Flattened(velocity);
    const float groundSpeed = Length(horizontal);
    forward = SqrLength(horizontal) <= 1e-5f ? axis::forward : horizontal / groundSpeed;
    firstUp = velocity.y;
    const float e = Clamp(restitution, 0.0f, 1.0f);
    const float landing = LandingSpeed(firstUp, gravity, start.y, ballRadius);
    reboundUp = e * landing;
    lastUp = e * reboundUp;
    airTime = std::max(0.0f, (firstUp + landing) / gravity);
    reboundTime = 2 * reboundUp / gravity;
    lastTime = 2 * lastUp / gravity;
    side = SideOf(forward);
    const float r = Clamp(surfaceRetention, 0.0f, 1.0f);
    airSpeed = groundSpeed;
    reboundSpeed = r * groundSpeed;
    lastSpeed = r * r * groundSpeed;
    rollSpeed = r * r * r * groundSpeed;
    airDistance = groundSpeed * airTime + reboundSpeed * reboundTime + lastSpeed * lastTime;
    // Here the deceleration sets the roll and the range follows from it, the reverse of a kick:
    // 3.4 m/s at 1.7 lasts 2 s and adds 3.4 m. The lower bound keeps Position from dividing by
    // zero.
    rollTime = std::max(0.001f, rollSpeed / std::max(rollingDeceleration, 0.1f));
    range = std::max(0.001f, airDistance + rollSpeed * rollTime / 2);
}

Vec3 FootballBallPath::Position(float elapsed, float& distance) const {
    const float t = std::max(elapsed, 0.0f);
    const float g = gravity;
    float height = radius;
    if (t < airTime) {
        distance = t * airSpeed;
        height = origin.y + t * (firstUp - g * t / 2);
    } else if (const float rebound = t - airTime; rebound < reboundTime) {
        distance = airTime * airSpeed + rebound * reboundSpeed;
        height = radius + rebound * (reboundUp - g * rebound / 2);
    } else if (const float last = rebound - reboundTime; last < lastTime) {
        distance = airTime * airSpeed + reboundTime * reboundSpeed + last * lastSpeed;
        height = radius + last * (lastUp - g * last / 2);
    } else {
        const float roll = std::min(last - lastTime, rollTime);
        // Half of the roll's time covers three quarters of its length; after rollTime the ball
        // stays where it stopped.
        distance = airDistance + rollSpeed * roll * (1 - roll / (2 * rollTime));
    }
    Vec3 point = GroundPosition(distance);
    point.y = std::max(radius, height);
    return point;
}

Vec3 FootballBallPath::Position(float elapsed) const {
    float distance = 0;
    return Position(elapsed, distance);
}

Vec3 FootballBallPath::Velocity(float elapsed) const {
    // The window is 2 ms wide, clipped at both ends of the path. Across a bounce it blends the
    // falling and the rising speed, and well past the end it closes, which gives zero.
    const float later = std::min(Duration(), elapsed + 0.001f);
    const float earlier = std::max(0.0f, elapsed - 0.001f);
    if (later <= earlier) return {};
    return (Position(later) - Position(earlier)) / (later - earlier);
}

Vec3 FootballBallPath::GroundPosition(float distance) const {
    const float d = Clamp(distance, 0.0f, range);
    if (std::abs(curvature) < 1e-5f) return origin + forward * d;
    const float k = curvature;
    // Twice the squared half-angle sine equals 1 - cos(k * d), without the loss of precision at
    // small angles.
    const float half = std::sin(k * d / 2);
    return origin + (forward * std::sin(k * d) + side * (2 * half * half)) / k;
}

float FootballBallPath::BounceTime(int index) const {
    if (index == 0) return airTime;
    if (index == 1) return airTime + reboundTime;
    return airTime + reboundTime + lastTime;
}

float FootballBallPath::BounceSpeed(int index) const {
    // What gravity adds over the first arc, less the upward start, is the landing speed. The later
    // arcs start and end at the ball's radius, so they land as fast as they left.
    if (index == 0) return std::max(0.0f, gravity * airTime - firstUp);
    if (index == 1) return reboundUp;
    return lastUp;
}
