#include "content/football/football_scene.h"

#include "content/data/game_data.h"
#include "content/football/football_sounds.h"
#include "content/football/models/footballer.h"
#include "content/football/pitch/football_pitch.h"
#include "content/football/screen/football_screen.h"
#include "content/scenes/scene_camera.h"
#include "content/ui/coins.h"
#include "content/ui/windows.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "foundation/audio/sound_on_enable.h"
#include "foundation/graphics/graphic_manager.h"
#include "foundation/gyro/gyro_controller.h"
#include "modes/football/match/football_gameplay_manager.h"

namespace {

/// The match places and launches the ball after every other late frame, and before the screen's.
constexpr int matchOrder = -50;
/// Tall enough, in a tall window, for the aim's line and the goal ahead of it. The camera looks down at 41°.
constexpr float fieldOfView = 58;

struct Rig {
    Node& pivot;
    GraphicManager& graphics;
    GyroController& gyro;
};

/// The match moves the pivot; the camera's own node, below it, is the one that a missile's blast shakes, so that the
/// shake is laid over the match's camera rather than fought by it.
Rig AddMatchCamera(Node& scene) {
    Node& pivot = scene.AddChild("Match Camera");
    const SceneCamera camera = AddSceneCamera(pivot, fieldOfView);
    auto& gyro = pivot.Add<GyroController>();
    gyro.gyroData = &Data().gyro;
    // The aim adds the heading: turning the phone to the right turns the aim to the right.
    gyro.invertYaw = true;
    return {pivot, camera.graphics, gyro};
}

FootballGameplayManager& AddMatch(Node& scene, Node& pitch, const Rig& rig) {
    FootballData& data = Data().football;
    Node& node = scene.AddChild("Match");
    auto& match = node.Add<FootballGameplayManager>([](FootballGameplayManager& match) { match.order = matchOrder; });
    static_cast<FootballTuning&>(match) = data.tuning;
    match.NormalizeDifficulties();

    match.pitchModel = pitch;
    using Role = FootballPlayer::Role;
    match.teammate = FootballerTemplate(Role::Teammate);
    match.keeper = FootballerTemplate(Role::Keeper);
    match.stationary = FootballerTemplate(Role::Stationary);
    match.chaser = FootballerTemplate(Role::Chaser);
    match.anticipator = FootballerTemplate(Role::Anticipator);
    match.enemyKeeper = FootballerTemplate(Role::EnemyKeeper);
    match.ballTemplate = BuildFootball;
    data.DrawKits();
    match.kits = &data.kit;

    match.settings = &Data().levelSettings;
    match.ballCount = &data.ballCount;
    match.curveAngle = &data.curveAngle;
    match.curveTime = &data.curveTime;
    match.kickRange = &data.kickRange;
    match.runningSpeed = &data.runningSpeed;
    match.coins = &Data().coins;
    match.bestScore = &data.values.bestScore;
    match.records = &data.records;
    match.tasks = &data.tasks;
    match.passTasks = {&data.tags.pass};
    match.goalTasks = {&data.tags.goal};
    match.twoGoalTasks = {&data.tags.twoGoals};
    match.threeGoalTasks = {&data.tags.threeGoals};
    match.fourGoalTasks = {&data.tags.fourGoals};
    match.finishTasks = {&data.tags.finish};
    match.winTasks = {&data.tags.win};
    match.vibrationEnabled = &Data().settings.vibration;

    match.whistle = football_sounds::Whistle();
    match.cheer = football_sounds::Cheer();
    match.kickSound = football_sounds::Kicks();
    match.turfImpact = football_sounds::TurfImpacts();
    match.goalpostImpact = football_sounds::PostImpacts();
    match.goalnetImpact = football_sounds::NetImpacts();

    match.gyro = rig.gyro;
    match.matchCamera = rig.pivot;
    match.trajectory = AddFootballAimLine(scene).Find<LineRenderer>();
    return match;
}

}  // namespace

void BuildFootballScene(Node& scene) {
    // Whether the menu or a test opened it, the screens tell a match by this.
    Data().levelSettings.gameType = GameType::Football;

    Node& pitch = AddFootballPitch(scene);
    const Rig rig = AddMatchCamera(scene);
    FootballGameplayManager& match = AddMatch(scene, pitch, rig);
    AddFootballScreen(scene, match, rig.graphics);

    // The stands murmur under the whole match.
    scene.AddChild("Crowd").Add<SoundOnEnable>().sound = football_sounds::CrowdAmbience();

    AddRewardLayer(scene);
    AddButtonSounds(scene);
}
