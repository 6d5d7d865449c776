#include "modes/football/match/football_ball_path.h"

// Placeholder bodies, until each part is built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

FootballBallPath::FootballBallPath(Vec3 start, Vec3 direction, float distance, float degrees, float ballRadius,
                                   float speed, float lift, float g, float restitution, float surfaceRetention) {}
FootballBallPath::FootballBallPath(Vec3 start, Vec3 velocity, float ballRadius, float g, float restitution,
                                   float surfaceRetention, float rollingDeceleration) {}
Vec3 FootballBallPath::Position(float elapsed, float& distance) const {
    return {};
}
Vec3 FootballBallPath::Position(float elapsed) const {
    return {};
}
Vec3 FootballBallPath::Velocity(float elapsed) const {
    return {};
}
Vec3 FootballBallPath::GroundPosition(float distance) const {
    return {};
}
float FootballBallPath::BounceTime(int index) const {
    return 0;
}
float FootballBallPath::BounceSpeed(int index) const {
    return 0;
}
