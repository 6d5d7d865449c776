#pragma once

#include <array>
#include <vector>

#include "engine/math/vector.h"

class FootballOpponentSO;

/// One difficulty's tuning of the match and of the opponents' positioning. The two-component fields are ranges: the
/// positioning either takes the value between their ends by the user's upgrade progress (`ProgressValue`) or draws a
/// random time between them (`RandomSeconds`).
struct FootballDifficulty {
    FootballDifficulty() = default;
    FootballDifficulty(int fixedCount, int chaseCount, int predictCount, float bias)
        : stationary(fixedCount), chasers(chaseCount), anticipators(predictCount), distanceBias(bias) {}

    const FootballOpponentSO* opponent = nullptr;  // none: the default opponent, "آمریکا"
    int goalPoints = 1000;
    float defenceStrength = 1;
    int stationary = 0;
    int chasers = 0;
    int anticipators = 0;
    float distanceBias = 0;
    float upgradeDifficultyInfluence = 0.1f;
    Vec2 reactionDelay{0.85f, 0.55f};
    Vec2 markingGap{3.4f, 2.6f};
    Vec2 chasePace{0.94f, 1.05f};
    Vec2 supportHoldTime{2.8f, 4.2f};
    Vec2 supportRoamTime{5, 8};
    Vec2 blockedLaneDelay{1.6f, 2.3f};
    Vec2 markReactionTime{0.9f, 1.4f};
    Vec2 defenderHoldTime{0.75f, 1.2f};
    float markingSpeedMultiplier = 1;
    int goalGuards = 2;
    int midfieldGuards = 3;
    int wideGuards = 2;
    int pressingPlayers = 0;  // 0: nobody presses
    float holderSpacing = 4;
    float looseBallAwareness = 1;
    Vec2 keeperPace{0.55f, 0.65f};
    Vec2 keeperReaction{0.46f, 0.36f};
    float keeperRush = 1;

    /// The opponents always field ten outfield players: anticipators to 0..10, chasers to what is left, and the rest
    /// stationary.
    void Normalize();
};

/// The match's tuning: every number of the match, the kick, the ball and the positioning that the scene may change.
/// Distances in metres, times in seconds of game time unless said, angles in degrees.
struct FootballTuning {
    FootballTuning();

    /// Percent by which the chance of a tougher round grows with every round that is not.
    static constexpr int TougherDefenceChanceStep = 10;

    /// One row by difficulty, Easy to Expert.
    std::vector<FootballDifficulty> difficulties;
    /// Brings every row to ten outfield players.
    void NormalizeDifficulties();

    // The match
    Vec2 pitch{68, 105};  // width, length
    float goalWidth = 7.32f;
    float goalHeight = 2.44f;
    float ballHeight = 0.11f;  // the ball's radius, and the height of a ball at the feet
    float footOffset = 0.65f;
    float handHeight = 1.55f;
    int teammates = 10;
    float restartDelay = 1.3f;
    int missilePrice = 500;
    float missileRadius = 5;
    float missileImpulse = 8;
    float shortWhistleSeconds = 0.22f;
    float whistleGapSeconds = 0.15f;

    // The ball
    float gravity = 9.81f;
    float bounce = 0.42f;
    float turfSpeedRetention = 0.8f;
    float postRestitution = 0.68f;
    float goalNetDepth = 1.4966f;
    float goalNetSag = 0.12f;
    float netRestitution = 0.1f;
    float netDrag = 6;
    float minimumImpactSpeed = 0.45f;

    // The kick, the aim and the camera
    float keyboardDegreesPerSecond = 80;
    float fullSwipeWidth = 0.25f;  // a share of the screen's width
    float ballSpeed = 13;
    float ballSpeedMultiplier = 1.18f;
    float referenceKickRange = 15;
    float kickLift = 0.65f;
    float throwArc = 1.8f;
    Vec2 shotAnimationRate{3.1f, 4.2f};
    float previewHeight = 0.065f;
    Vec3 cameraOffset{0, 15, -9};
    float lookAhead = 8;
    float cameraSmoothing = 16;
    float receiveCameraSmoothing = 5.5f;
    float receiveCameraDuration = 0.65f;
    float cameraRotationSmoothing = 24;
    float cameraZoomSmoothing = 5;
    float flightZoom = 1.2f;
    float fullKickHapticSpeed = 30;
    float fullImpactSpeed = 8;
    float impactHapticCooldown = 0.09f;  // seconds of real time

    // The restart
    float quarterJitter = 2;
    float centreWeight = 1, cornerWeight = 1, throwInWeight = 1, keeperWeight = 1, quarterWeight = 1;
    float throwInGoalBias = 0.45f;
    float interiorStartMargin = 8;
    float throwInEndMargin = 18;
    float cornerBallInset = 0.18f;

    // The positioning of both teams
    float holderClearance = 4;
    float cornerDefenderDistance = 9.15f;
    float throwInDefenderDistance = 6;
    float defenderBoundaryInset = 2.2f;
    float restartSupportInset = 3;
    float setPieceReactionDelay = 1.1f;
    float restartPassFraction = 0.78f;
    Vec2 supportJogSpeed{2.6f, 4.2f};
    Vec2 markingJogSpeed{3.2f, 4.4f};
    Vec2 positioningSpeed{8, 12};
    float recoverySprintMultiplier = 1.65f;
    float defensiveRecoveryMultiplier = 1.05f;
    float defensiveRecoveryDistance = 6;
    float defensiveRecoveryArrival = 2.5f;
    float defensiveRoleRefreshDistance = 5;
    float defenderTargetChange = 1;
    float defenderSpacing = 2.2f;
    float teammateSpacing = 2.4f;
    float teammateClearance = 3.2f;
    float offsideBuffer = 0.85f;
    float passingLaneWidth = 1.7f;
    float goalSupportZone = 18;
    float supportArrivalDistance = 0.4f;
    float supportResumeDistance = 1;
    float supportSpaceGain = 0.85f;
    float supportRangeFraction = 0.76f;
    float supportRefresh = 0.18f;
    float supportRunWidth = 2.6f;
    float blockedLaneWidth = 1.4f;
    float keeperRushDistance = 12;
    float nearBallReactionDistance = 2.8f;
    float midfieldWidth = 8.5f;
    float midfieldLayerGap = 7.5f;
    float midfieldReleaseDistance = 24;
    float wideCoverWidth = 0.3f;
    float receiverReviewInterval = 0.16f;
    float receiverSwitchAdvantage = 0.4f;
    float receptionHeight = 1.9f;
    float predictionSeconds = 0.7f;
};
