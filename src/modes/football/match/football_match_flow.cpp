/*
 * Drives the match through its phases, all on state shared with the match's other parts. SetUp
 * creates the squads, starts the first round and then holds it in the briefing until StartGame
 * opens possession. Frame steps whichever phase is current: possession counts the hold, flight
 * advances the ball in small steps, and a restart counts down to the next round or to FinishMatch.
 * Possess is the single entry to a new owner, both at a round's start and after a reception.
 */
#include "modes/football/match/football_match_flow.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "foundation/gyro/gyro_controller.h"
#include "foundation/variables/variable_so.h"
#include "frontend/upgrades/upgrade_element_so.h"
#include "modes/football/body/football_team_kit.h"
#include "modes/football/match/football_gameplay_manager.h"
#include "modes/football/match/football_match_hud.h"
#include "modes/football/match/football_records_so.h"
#include "modes/round/ui_end.h"

namespace {

constexpr const char* footballScene = "Football";
constexpr const char* mainMenuScene = "Main Menu";
/// The ball never moves further than this in one step of its flight.
constexpr float flightStep = 0.015f;
/// The thickness of the goal's posts and bar.
constexpr float frameThickness = 0.12f;
constexpr float whistlePulse = 0.35f;
constexpr float lastWhistlePulse = 0.9f;

/// "{count}{phrase}", the count in ASCII digits.
std::string Counted(int count, const std::string& phrase) {
    return std::to_string(count) + phrase;
}

}  // namespace

void FootballMatchFlow::SetUp() {
    PlacePitchFrame();
    if (m.ballTemplate) m.ball = World::Current().Instantiate("Ball", m.ballTemplate);

    m.initialRecord = m.bestScore ? m.bestScore->Value() : 0;
    if (m.records) m.records->Load();
    // The level's value is rounded to a whole number of attacks. StartRound takes one off as it
    // begins, so even a count of 0 plays one attack before the match ends.
    m.remaining = m.ballCount ? static_cast<int>(std::nearbyint(m.ballCount->GetCurrentLevelValue())) : 0;

    // At least one teammate is created, and the teammates come first: StartRound gives the ball to
    // the front of the list unless the keeper restarts.
    for (int i = 0; i < std::max(m.teammates, 1); ++i) Add(m.teammate);
    Add(m.keeper);
    Add(m.enemyKeeper);
    const FootballDifficulty& level = m.Level();
    const int anticipators = std::clamp(level.anticipators, 0, 10);
    // Chasers get only what the anticipators leave, so the three kinds add up to 10. With 7
    // anticipators and 6 chasers asked for, 3 chasers and no stationary players are made.
    const int chasers = std::clamp(level.chasers, 0, 10 - anticipators);
    for (int i = 0; i < 10 - anticipators - chasers; ++i) Add(m.stationary);
    for (int i = 0; i < chasers; ++i) Add(m.chaser);
    for (int i = 0; i < anticipators; ++i) Add(m.anticipator);

    int iranShirt = 0;
    int opponentShirt = 0;
    for (const PlayerHandle& player : m.players) {
        if (player->role == FootballPlayer::Role::EnemyKeeper) m.defendingKeeper = player;
        int index = 0;
        // Each side numbers its outfield players from 1 in creation order; goalkeepers keep index
        // 0.
        if (!player->Goalkeeper()) index = player->Friendly() ? ++iranShirt : ++opponentShirt;
        if (m.kits) m.kits->Apply(*player, index, m.Opponent());
    }

    if (m.matchHUD) m.matchHUD->SetOpponent(m.Opponent());
    if (m.tasks) m.tasks->ResetOneGameTasks();
    if (m.gyro) m.gyro->ResetReference();

    m.StartRound();

    // StartRound ends in Possess, which sets the Possession phase, so the briefing has to be set
    // after it or play would begin behind the tutorial.
    m.phase = FootballPhase::Briefing;
    if (m.trajectory) m.trajectory->SetEnabled(false);
    ShowGameplayUI(false);
    if (m.tutorial) m.tutorial->Show(true);
}

// The pitch model is authored at 68 × 105; the posts and the bar are unit shapes, sized here so that they stand
// `frameThickness` thick round the goal mouth whatever the pitch's size.
void FootballMatchFlow::PlacePitchFrame() {
    if (!m.pitchModel) return;
    Node& model = *m.pitchModel;
    const Vec3 scale{m.pitch.x / 68, 1, m.pitch.y / 105};
    model.SetLocalScale(scale);
    for (Node* child : model.Children()) {
        const Vec3 at = child->LocalPosition();
        if (child->name == "Post") {
            // Local sizes are divided by the model's scale to come out in world units. With a goal
            // 7 wide and a scale of 0.5, the post sits at 7.12 locally and 3.56 in the world, its
            // inner face at 3.5. The sign of the authored x keeps each post on its side.
            const float x = std::copysign((m.goalWidth + frameThickness) / (2 * scale.x), at.x);
            child->SetLocalPosition({x, m.goalHeight * 0.5f, at.z});
            child->SetLocalScale({frameThickness / scale.x, m.goalHeight, frameThickness / scale.z});
        } else if (child->name == "Crossbar") {
            // The bar reaches the outer faces of both posts, and its underside lies at goalHeight.
            child->SetLocalScale(
                {(m.goalWidth + 2 * frameThickness) / scale.x, frameThickness, frameThickness / scale.z});
            child->SetLocalPosition({at.x, m.goalHeight + frameThickness / 2, at.z});
        }
    }
}

void FootballMatchFlow::Frame(float dt) {
    // A pause drops the gesture, so a hold begun before it cannot go on charging or release a kick
    // afterwards.
    if (Time().scale == 0) {
        m.kick.CancelGesture();
        return;
    }
    switch (m.phase) {
        case FootballPhase::Possession:
            m.kick.Aim(dt);
            // The phase is read again after Aim, so time is added only while possession still
            // stands. A hold that reaches the curve time is released without waiting for the
            // finger.
            if (m.phase == FootballPhase::Possession && m.holding) {
                m.heldTime += dt;
                if (m.curveTime && m.heldTime >= m.curveTime->GetCurrentLevelValue()) m.kick.ReleaseKick();
            }
            break;
        case FootballPhase::Flight:
            // A frame of 0.04 s advances by 0.015, 0.015 and 0.01. The phase is tested before each
            // step, so the rest of the frame is dropped once a step ends the flight.
            for (float left = dt; left > 0 && m.phase == FootballPhase::Flight; left -= flightStep) {
                m.flight.Advance(std::min(left, flightStep));
            }
            break;
        case FootballPhase::Restart:
            if (m.coasting) m.flight.AdvanceAfterGoal(dt);
            m.nextRound -= dt;
            if (m.nextRound <= 0) {
                // The count was lowered when the round began, so 0 here means that the last attack
                // has been played.
                if (m.remaining <= 0) {
                    FinishMatch();
                } else {
                    m.StartRound();
                }
            }
            break;
        case FootballPhase::Windup: m.supportRun.MoveInPossession(dt); break;
        case FootballPhase::Finished:
        case FootballPhase::Briefing: break;
    }
}

void FootballMatchFlow::StartGame() {
    // Outside the briefing a further press on the button changes nothing.
    if (m.phase != FootballPhase::Briefing) return;
    if (m.gyro) m.gyro->ResetReference();
    m.keyboardYaw = 0;
    m.kick.CancelGesture();
    // StartRound stamped this time before the briefing; stamping it again keeps the reading time
    // out of the attack's duration.
    m.attackStartedAt = m.Now();
    m.phase = FootballPhase::Possession;
    if (m.tutorial) m.tutorial->Show(false);
    ShowGameplayUI(true);
    m.kick.Aim(0);
}

void FootballMatchFlow::Possess(FootballPlayer& p, Vec3 direction) {
    // This must be read before the phase is overwritten below: only a ball taken from flight
    // counts as a reception, while a round's start arrives from another phase.
    const bool received = m.phase == FootballPhase::Flight;
    if (received) m.cornerDefenceActive = false;
    m.camera.BeginPossessionCamera(received, direction);
    m.owner = p;
    m.phase = FootballPhase::Possession;
    m.kick.CancelGesture();
    // A throw-in sets this flag again after Possess returns.
    m.throwing = false;
    m.nextMark = 0;
    m.homeRunner = {};
    m.supportPlan.PlanSupport(p.GetNode().Position(), &p);
    for (const PlayerHandle& player : m.players) {
        if (player && player->Available()) player->Rest();
    }
    m.kick.Aim(0);
}

void FootballMatchFlow::FinishMatch() {
    // The guard keeps the whistle, the task counts and the result from being given twice.
    if (m.phase == FootballPhase::Finished) return;
    m.phase = FootballPhase::Finished;
    m.StartRoutine(FullTimeWhistle());
    if (m.tasks) {
        m.tasks->TaskDone(m.finishTasks, 1);
        if (m.goals > m.conceded) m.tasks->TaskDone(m.winTasks, 1);
    }
    if (m.trajectory) m.trajectory->SetEnabled(false);
    for (const Handle<Node>& hud : m.matchOnlyHUD) {
        if (hud) hud->SetActive(false);
    }
    if (m.endPanel) m.endPanel->SetActive(true);
    if (m.matchHUD) m.matchHUD->ShowFinal(m.goals, m.conceded);
    if (m.footballEnd) {
        const char* verdict = m.goals > m.conceded ? "پیروزی" : m.goals < m.conceded ? "شکست" : "مساوی";
        // The record passed is the one read in SetUp, before this match could change it.
        m.footballEnd->ShowFootballResult(m.points, m.initialRecord, verdict, "", BuildMatchReport());
    }
    // The best score and the records of this match reach the disk now, not at the next save another screen asks for.
    Prefs().Save();
}

Routine FootballMatchFlow::FullTimeWhistle() {
    for (int i = 0; i < 3; ++i) {
        if (m.whistle.clip) m.whistle.Play(m);
        m.feedback.Pulse(i < 2 ? whistlePulse : lastWhistlePulse);
        // The last whistle leaves here, before the Stop below, so its clip plays to its end while
        // the first two are cut short.
        if (i == 2) break;
        // A clip that starts late is given its delay on top, so it still sounds for the full short
        // length; a negative delay does not shorten it.
        co_await RealSeconds(m.shortWhistleSeconds + std::max(0.0f, m.whistle.delay));
        m.whistle.Stop();
        co_await RealSeconds(m.whistleGapSeconds);
    }
}

// Counts of zero are left out, the others are joined by a comma and closed with a full stop. When
// nothing happened at all, one fixed sentence stands in.
std::string FootballMatchFlow::BuildMatchReport() const {
    std::vector<std::string> phrases;
    if (m.completedPasses > 0) phrases.push_back(Counted(m.completedPasses, " پاس موفق ایران"));
    if (m.goals > 0) phrases.push_back(Counted(m.goals, " گل ایران"));
    if (m.interceptions > 0) phrases.push_back(Counted(m.interceptions, " توپ\u200cگیری " + m.OpponentName()));
    if (m.outOfPlay > 0) phrases.push_back(Counted(m.outOfPlay, " توپ بیرون از زمین"));
    if (m.offsides > 0) phrases.push_back(Counted(m.offsides, " آفساید ایران"));
    if (phrases.empty()) return "مسابقه به پایان رسید.";
    std::string report;
    for (const std::string& phrase : phrases) report += (report.empty() ? "" : "، ") + phrase;
    return report + ".";
}

// Hiding records whether each entry was showing, and showing brings back only those that were. The
// calls have to alternate: a second hide in a row would record everything as hidden, and nothing
// would return.
void FootballMatchFlow::ShowGameplayUI(bool on) {
    for (const Handle<Node>& entry : m.matchOnlyHUD) {
        if (!entry) continue;
        const Handle<Canvas> canvas = entry->Find<Canvas>();
        if (!on) {
            m.briefingHUDStates[entry] = canvas ? canvas->IsEnabled() : entry->IsActiveSelf();
            // Where there is a canvas only its drawing is switched off, and the node stays active.
            if (canvas) {
                canvas->SetEnabled(false);
            } else {
                entry->SetActive(false);
            }
        } else if (const bool* was = m.briefingHUDStates.Find(entry); was && *was) {
            if (canvas) {
                canvas->SetEnabled(true);
            } else {
                entry->SetActive(true);
            }
        }
    }
}

FootballPlayer& FootballMatchFlow::Add(const Template& footballer) {
    Node& node = m.GetNode().Instantiate("Footballer", footballer);
    FootballPlayer& player = node.Get<FootballPlayer>();
    m.players.emplace_back(player);
    return player;
}

void FootballMatchFlow::RefreshHUD() {
    if (m.matchHUD) m.matchHUD->SetScore(m.goals, m.conceded);
    if (m.pointsText) m.pointsText->text = std::to_string(m.points);
    if (m.multiplierText) m.multiplierText->text = "×" + std::to_string(m.multiplier);
}

void FootballMatchFlow::RoundMessage(const std::string& message) {
    if (m.matchHUD) m.matchHUD->Event(message, m.restartDelay);
}

void FootballMatchFlow::Replay() {
    // The match can be left while paused, and at a scale of 0 Frame would do nothing in the newly
    // loaded scene.
    Time().scale = 1;
    World::Current().scenes.Load(footballScene);
}

void FootballMatchFlow::Exit() {
    Time().scale = 1;
    World::Current().scenes.Load(mainMenuScene);
}

// Coins are taken only when true is returned: play must be running, in possession, with at least
// the price in hand. A balance equal to the price is enough.
bool FootballMatchFlow::SpendMissile() {
    if (Time().scale == 0 || m.phase != FootballPhase::Possession) return false;
    if (!m.coins || m.coins->Value() < m.missilePrice) return false;
    m.coins->Sub(m.missilePrice);
    return true;
}

// Strikes the opponents still available, the goalkeeper among them, up to and including the
// radius; Iran's players are passed over.
void FootballMatchFlow::MissileImpact(Vec3 point) {
    for (const PlayerHandle& player : m.players) {
        if (!player || player->Friendly() || !player->Available()) continue;
        if (Distance(player->GetNode().Position(), point) > m.missileRadius) continue;
        player->KnockDown(point, m.missileImpulse, m.missileRadius);
    }
}
