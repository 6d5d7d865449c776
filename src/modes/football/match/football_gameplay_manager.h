#pragma once

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_setting.h"
#include "frontend/tasks/daily_task_so.h"
#include "frontend/tasks/task_type_so.h"
#include "modes/football/ai/football_ai_rules.h"
#include "modes/football/ai/football_defence_assignments.h"
#include "modes/football/ai/football_defence_slots.h"
#include "modes/football/ai/football_defence_state.h"
#include "modes/football/ai/football_defender_motion.h"
#include "modes/football/ai/football_runners.h"
#include "modes/football/ai/football_support_plan.h"
#include "modes/football/ai/football_support_run.h"
#include "modes/football/match/football_ball_contest.h"
#include "modes/football/match/football_ball_flight.h"
#include "modes/football/match/football_feedback.h"
#include "modes/football/match/football_kick.h"
#include "modes/football/match/football_match_camera.h"
#include "modes/football/match/football_match_flow.h"
#include "modes/football/match/football_round_start.h"
#include "modes/football/match/football_scoring.h"
#include "modes/football/match/football_tuning.h"
#include "modes/round/mode_bindings.h"

class BoolSO;
class FootballMatchHUD;
class FootballOpponentSO;
class FootballRecordsSO;
class FootballUITutorial;
struct GameLevelSettingsSO;
class GyroController;
class IntSO;
class UIEnd;
class UpgradeElementSO;
struct FootballTeamKit;

/// Runs a football match, the only component of its scene that others call: Iran attacks the computer team's goal
/// at +z for a fixed number of attacks, each from a restart drawn by weighted chance, and the score is paid out on
/// the shared results screen. Its parts are plain members, each one concern: the flow, the scoring, the round start,
/// the ball's flight and contest, the kick, the camera, the feel, and the positioning of both teams.
class FootballGameplayManager final : public Component,
                                      public IFootballMatch,
                                      public FootballTuning,
                                      public FootballMatchState,
                                      public FootballDefenceState {
public:
    using Phase = FootballPhase;
    using Difficulty = FootballDifficulty;

    FootballGameplayManager();

    // Set on the scene
    Handle<Node> pitchModel;  // authored at 68 × 105, with children "Post" and "Crossbar"
    Template teammate, keeper, stationary, chaser, anticipator, enemyKeeper;  // each builds a `FootballPlayer`
    Template ballTemplate;
    GameLevelSettingsSO* settings = nullptr;
    UpgradeElementSO* ballCount = nullptr;  // attacks a match
    UpgradeElementSO* curveAngle = nullptr;
    UpgradeElementSO* curveTime = nullptr;
    UpgradeElementSO* kickRange = nullptr;
    UpgradeElementSO* runningSpeed = nullptr;
    IntSO* coins = nullptr;
    IntSO* bestScore = nullptr;
    const FootballRecordsSO* records = nullptr;
    DailyTaskSO* tasks = nullptr;
    TaskTags passTasks, goalTasks, finishTasks, winTasks, twoGoalTasks, threeGoalTasks, fourGoalTasks;
    Handle<FootballMatchHUD> matchHUD;
    const FootballTeamKit* kits = nullptr;
    Handle<FootballUITutorial> tutorial;
    std::vector<Handle<Node>> matchOnlyHUD;
    Handle<Label> pointsText, multiplierText;
    Handle<Node> roundMessage;
    Handle<Node> endPanel;
    Handle<UIEnd> footballEnd;
    SoundSetting whistle, cheer;
    SoundSettingMulti kickSound, goalpostImpact, goalnetImpact, turfImpact;
    Handle<LineRenderer> trajectory;
    Handle<GyroController> gyro;
    Handle<Node> matchCamera;
    BoolSO* vibrationEnabled = nullptr;

    // The parts
    FootballMatchFlow flow{*this};
    FootballScoring scoring{*this};
    FootballRoundStart roundStart{*this};
    FootballBallFlight flight{*this};
    FootballBallContest contest{*this};
    FootballKick kick{*this};
    FootballMatchCamera camera{*this};
    FootballFeedback feedback{*this};
    FootballAiRules rules{*this};
    FootballDefenceSlots slots{*this};
    FootballDefenceAssignments assignments{*this};
    FootballDefenderMotion defenders{*this};
    FootballSupportPlan supportPlan{*this};
    FootballSupportRun supportRun{*this};
    FootballRunners runners{*this};

    // What the match is now
    Phase State() const { return phase; }
    const Difficulty& MatchLevel() const;
    const Difficulty& Level() const;
    const FootballOpponentSO* Opponent() const;
    std::string OpponentName() const;
    /// The centre of the attacked goal line.
    Vec3 Goal() const { return {0, 0, pitch.y / 2}; }
    /// Every kick's length.
    float Range() const;
    /// Iran's running pace.
    float FriendlyPace() const;
    bool IsSetPieceSetup() const { return exemptRestart; }
    Vec3 ClampField(Vec3 v) const;
    /// The track's level over its highest level; 0 without a track.
    static float UpgradeFraction(const UpgradeElementSO* upgrade);
    /// The game clock, constant through a frame.
    static float Now();

    // Called from outside
    void StartGame() { flow.StartGame(); }
    void StartRound() { roundStart.StartRound(); }
    void Possess(FootballPlayer& p, Vec3 direction) { flow.Possess(p, direction); }
    void FinishMatch() { flow.FinishMatch(); }
    std::string BuildMatchReport() const { return flow.BuildMatchReport(); }
    bool BeginKick() { return kick.BeginKick(); }
    void SetSwipe(float width) { kick.SetSwipe(width); }
    void ReleaseKick() { kick.ReleaseKick(); }
    void CancelGesture() { kick.CancelGesture(); }
    void ResetCamera() { camera.ResetCamera(); }

    // The shared widgets
    int Coins() const override;
    int MissilePrice() const override { return missilePrice; }
    bool SpendMissile() override { return flow.SpendMissile(); }
    void MissileImpact(Vec3 point) override { flow.MissileImpact(point); }
    void Replay() override { flow.Replay(); }
    void Exit() override { flow.Exit(); }
    bool IsPolled() const override { return true; }
    bool IsPlaying() const override;
    bool HasEnded() const override { return phase == Phase::Finished; }

    // Reused by the frame's sweep
    std::vector<RaycastHit> frameHits;
    InsertionOrderedMap<Handle<Node>, bool> briefingHUDStates;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
};
