/*
 * Drives the run from the briefing to the results. The phase goes from Briefing to Street, then
 * round through Crossroads, Turning and Street again, until death sets End. Each frame settles the
 * current action and any burning before it moves the hero, since either can change what the walk
 * may do, and the camera follows in the late frame. `cell` and `direction` name the present
 * street, and the positions of its junction and end are worked out from them. Finish closes the
 * run: it gathers the feeding circle, writes the records and shows the results after a delay.
 */
#include "modes/zombie/run/zombie_gameplay_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "foundation/save/game_level_settings_so.h"
#include "foundation/variables/variable_so.h"
#include "frontend/boot/ui_loading.h"
#include "frontend/tasks/daily_task_so.h"
#include "frontend/upgrades/upgrade_element_so.h"
#include "modes/round/ui_magazine.h"
#include "modes/zombie/city/zombie_street.h"
#include "modes/zombie/enemy/zombie_enemy.h"
#include "modes/zombie/hero/zombie_hero.h"
#include "modes/zombie/hero/zombie_shoulder_camera.h"
#include "modes/zombie/hud/zombie_gesture.h"
#include "modes/zombie/hud/zombie_hud.h"
#include "modes/zombie/run/zombie_run_rules.h"

namespace {

constexpr const char* mainMenuScene = "Main Menu";
constexpr float minimumLoadingSeconds = 0.5f;
constexpr float missileShake = 1;
constexpr float arrivalDistance = 0.02f;  // metres from the street's end at which a cleared street is done
// Squared metres: walking stops within 0.01 m of the end, which is inside arrivalDistance. If it
// stopped farther out than that, the hero would stand still without reaching the crossroads.
constexpr float sqrArrivalTolerance = 0.0001f;
constexpr float nearZero = 0.00001f;

}  // namespace

float ZombieGameplayManager::Now() {
    return static_cast<float>(Time().Now());
}

bool ZombieGameplayManager::InCombat() const {
    // Turning counts as combat, so damage, burning and pausing go on through a turn, while
    // CanStartGesture leaves it out.
    return state == Phase::Street || state == Phase::Crossroads || state == Phase::Turning;
}

bool ZombieGameplayManager::CanStartGesture() const {
    return !paused && (state == Phase::Street || state == Phase::Crossroads);
}

bool ZombieGameplayManager::CanAct() const {
    return CanStartGesture() && action == Action::Ready;
}

int ZombieGameplayManager::MaxMagazines() const {
    const float value = settings && settings->magazines ? settings->magazines->GetCurrentLevelValue() : 0;
    // Rounded to the nearest whole and at least 1, so 2.6 gives 3 and a missing upgrade track
    // gives 1.
    return std::max(1, static_cast<int>(std::nearbyint(value)));
}

float ZombieGameplayManager::ReloadProgress() const {
    // A value of -1 tells callers that no reload is running; otherwise a 2 s reload with 0.5 s
    // left reads 0.75.
    if (action != Action::Reloading) return -1;
    return Clamp01(1 - (actionEnd - Now()) / actionDuration);
}

float ZombieGameplayManager::KnifeReadiness() const {
    const float now = Now();
    // Returning early here means the division below is reached only while the ready time lies
    // ahead.
    if (now >= knifeReadyAt) return 1;
    return Clamp01((now - knifeUsedAt) / (knifeReadyAt - knifeUsedAt));
}

float ZombieGameplayManager::PaceMultiplier() const {
    return ZombiePaceMultiplier(difficulty, blocks);
}

Vec3 ZombieGameplayManager::Forward() const {
    // The grid's y is the world's z: direction (0, 1) faces +z, and its right is +x.
    return {static_cast<float>(direction.x), 0, static_cast<float>(direction.y)};
}

Vec3 ZombieGameplayManager::Right() const {
    return {static_cast<float>(direction.y), 0, static_cast<float>(-direction.x)};
}

Vec3 ZombieGameplayManager::Junction() const {
    return city->World(cell + direction);
}

Vec3 ZombieGameplayManager::StreetEnd() const {
    // A road 8 wide with a setback of 1 stops the hero 5 m short of the junction's centre.
    return Junction() - Forward() * (difficulty.roadWidth / 2 + settings->junctionSetback);
}

const Node& ZombieGameplayManager::Track() const {
    return hero->Track();
}

int ZombieGameplayManager::FullMagazine() const {
    return hud && hud->magazine ? hud->magazine->Capacity() : 0;
}

// Set-up

void ZombieGameplayManager::OnFirstFrame() {
    // The difficulty has to be chosen first, because the city is shown with its road width.
    ChooseDifficulty();
    rounds = FullMagazine();
    // One magazine is already in the weapon, so a limit of 3 starts with 2 in reserve.
    reserves = MaxMagazines() - 1;
    maxHealth = health = ZombieStartingHealth(*settings);

    hero->aimCamera = shoulderCamera->view ? shoulderCamera->view->Find<Camera>() : Handle<Camera>{};
    city->viewer = hero->Track();
    shoulderCamera->Recenter();
    city->Show(cell, direction, settings->streetLength, difficulty.roadWidth);
    if (settings->dailyTasks) settings->dailyTasks->ResetOneGameTasks();
    hud->Initialize(*this);
    hero->SetBriefingPose(true);
    saluteEnds = Now() + openingSaluteSeconds;
    shoulderCamera->Follow(*hero, heading, /*takeInput=*/false, /*dt=*/1);
}

void ZombieGameplayManager::ChooseDifficulty() {
    const int rows = static_cast<int>(settings->difficulties.size());
    // Without any rows the difficulty keeps its default values.
    if (rows == 0) return;
    difficultyTemplate = settings->difficulties[ZombieDifficultyRow(settings->levelSettings, rows)];
    difficulty = difficultyTemplate;  // a plain record, so the copy shares nothing with the asset
}

void ZombieGameplayManager::Begin() {
    if (state != Phase::Briefing) return;
    hero->SetBriefingPose(false);
    shoulderCamera->Recenter();
    upgradeProgress = settings->UpgradeProgress();
    // The first street fills `enemies` directly, as there is no reward or preview to account for;
    // later ones are prepared during the turn.
    PrepareStreet(cell, direction, hero->Track().Position(), std::nullopt, enemies, 0);
    state = Phase::Street;
    hud->ShowPlay();
}

bool ZombieGameplayManager::TryQueueGrowl() {
    const float now = Now();
    // Asking also claims the turn: after a true answer, other callers are refused until the gap
    // has passed.
    if (now < nextGrowlTime) return false;
    nextGrowlTime = now + minimumGapBetweenGrowls;
    return true;
}

// Every frame

void ZombieGameplayManager::OnFrame() {
    if (paused) return;
    const float dt = Time().Delta();
    if (state == Phase::Briefing) {
        if (Now() >= saluteEnds) hero->SetBriefingPose(false);
        return;
    }
    if (state == Phase::End) {
        // After death the zombies' feeding is the one thing still moved here.
        for (const Handle<ZombieEnemy>& enemy : enemies) {
            if (enemy) enemy->TickFeeding(dt);
        }
        return;
    }
    // Comes before the walk so that a reload finishing in this frame already counts as having
    // rounds.
    UpdateAction();
    if (burnTime > 0) {
        // The last step is cut to the time left, so with 0.01 s remaining a 0.016 s frame burns
        // for 0.01 s and the total stays as planned.
        const float step = std::min(dt, burnTime);
        burnTime -= step;
        Hurt(step * burnDps);
        if (!InCombat()) return;
    }
    if (state == Phase::Turning) {
        Turn(dt);
    } else {
        Walk(dt);
    }
}

void ZombieGameplayManager::OnLateFrame() {
    if (paused || state == Phase::Briefing) return;
    // After death the camera still follows the hero but takes no input.
    shoulderCamera->Follow(*hero, heading, /*takeInput=*/state != Phase::End, Time().Delta());
}

// Lets every zombie act and limit the hero's step, then moves the hero by the tightest of those
// limits. The same pass drops zombies left behind, and the crossroads begins once the street is
// empty and its end is reached.
void ZombieGameplayManager::Walk(float dt) {
    Node& track = hero->Track();
    const Vec3 from = track.Position();
    // The avatar's own place, which stands off the track while it lunges at a zombie: its legs follow its own motion.
    const Vec3 avatarBefore = hero->GetNode().Position();
    const Vec3 forward = Forward();
    const Vec3 right = Right();
    const float cone = ZombieBlockingCone(shoulderCamera->yawLimit);
    // At the crossroads this starts out false, so the hero stands still while the zombies' list is
    // still worked through.
    bool allowed = state == Phase::Street;
    float travel = infinity;

    // Goes backwards so that erasing the current entry does not shift the ones still to come.
    for (auto i = static_cast<std::ptrdiff_t>(enemies.size()) - 1; i >= 0; --i) {
        const Handle<ZombieEnemy> enemy = enemies[static_cast<std::size_t>(i)];
        if (!enemy) {
            enemies.erase(enemies.begin() + i);
            continue;
        }
        const Vec3 offset = enemy->GetNode().Position() - from;
        const float along = Dot(offset, forward);
        // Zombies the hero has passed are removed without Kill, so they bring no points and do not
        // touch the streak.
        if (along < -passedEnemyTolerance) {
            enemies.erase(enemies.begin() + i);
            enemy->GetNode().SetActive(false);
            enemy->GetNode().Destroy();
            continue;
        }
        enemy->Tick(dt);
        // The zombie's tick may have killed the hero; Finish has then already run and nothing more
        // may move.
        if (!InCombat()) return;
        if (!enemy->Alive()) continue;

        const ZombieInTheWay zombie{.ranged = enemy->IsRanged(),
                                    .along = along,
                                    .lateral = Dot(offset, right),
                                    .vertical = offset.y,
                                    .planar = Length(Flattened(offset)),
                                    .blockingDistance = enemy->BlockingDistance(),
                                    .range = enemy->range};
        // `blocked` still holds the last frame's answer here and is rewritten after the loop.
        const std::optional<ZombieWalkLimit> limit =
            ZombieLimitOfWalk(zombie, *settings, cone, enemyForwardClearance, blocked, rounds > 0);
        if (!limit) continue;
        if (limit->blocks) allowed = false;
        // A negative limit becomes 0, so a zombie that is too close stops the hero but does not
        // push it back.
        travel = std::min(travel, std::max(0.0f, limit->travel));
    }

    blocked = !allowed;
    const Vec3 end = StreetEnd();
    const bool canMove = allowed && SqrLength(end - track.Position()) > sqrArrivalTolerance;

    // A shot or a reload ends the hold as well, since the action is then not Ready.
    const bool hold = state == Phase::Street && !paused && action == Action::Ready && rounds > 0 && hud->controls &&
                      hud->controls->HoldingAim();
    // The release is stamped on the one frame where the hold ends, because the walking speed
    // depends on the time since then.
    if (holdingAim && !hold) aimReleasedAt = Now();
    holdingAim = hold;

    const float full = (enemies.empty() ? settings->clearStreetRunSpeed : settings->walkSpeed) * PaceMultiplier();
    currentSpeed = ZombieNextWalkSpeed({.current = currentSpeed,
                                        .full = full,
                                        .holdingAim = holdingAim,
                                        .canMove = canMove,
                                        .sinceAimReleased = Now() - aimReleasedAt},
                                       *settings, dt);
    // Speed and the zombies' limit both bound the step: 3 m/s over 0.02 s would be 0.06 m, but a
    // limit of 0.04 wins.
    if (canMove) track.SetPosition(MoveTowards(track.Position(), end, std::min(dt * currentSpeed, travel)));

    // Reaching the end is not enough: the crossroads waits until no zombie is left in the list.
    if (state == Phase::Street && enemies.empty() && Distance(track.Position(), end) < arrivalDistance) {
        currentSpeed = 0;
        ++blocks;
        if (settings->dailyTasks) settings->dailyTasks->TaskDone(settings->streetTaskTypes, 1);
        Crossroads();
    }
    hero->UpdateLocomotion(avatarBefore, dt);
}

void ZombieGameplayManager::Turn(float dt) {
    Node& track = hero->Track();
    const Vec3 avatarBefore = hero->GetNode().Position();
    // At 5 m/s over a length of 10 m, a 0.02 s frame adds 0.01 to the progress, which stops at 1.
    turnT = std::min(1.0f, turnT + dt * settings->clearStreetRunSpeed * PaceMultiplier() / turnLength);
    const float t = turnT;
    // A quadratic Bezier curve: it begins at the start, ends at the end and is drawn towards the
    // junction. Halfway, the place is a quarter start, half junction and a quarter end.
    track.SetPosition((1 - t) * (1 - t) * turnStart + 2 * t * (1 - t) * turnControl + t * t * turnEnd);
    // The curve's derivative, used for its direction alone, so that the hero faces along the path.
    const Vec3 tangent = 2 * (1 - t) * (turnControl - turnStart) + 2 * t * (turnEnd - turnControl);
    heading = std::atan2(tangent.x, tangent.z) * radToDeg;
    hero->facingYaw = heading;
    hero->UpdateLocomotion(avatarBefore, dt);

    // The flag is cleared at once, so the previews move a single time, at the middle of a turn to
    // the side.
    if (relocatePreview && turnT >= 0.5f) {
        relocatePreview = false;
        MovePreviewToSideStreet();
    }
    if (turnT < 1) return;
    // The cell has to advance along the old direction before that is replaced: from (2, 3) heading
    // (0, 1) into (1, 0), it becomes (2, 4).
    cell = cell + direction;
    direction = nextDirection;
    city->Show(cell, direction, settings->streetLength, difficulty.roadWidth);
    for (const Handle<ZombieEnemy>& enemy : preview) {
        if (enemy) enemy->Initialize(*this, difficulty);
    }
    // Both groups join the street together, and the lists are emptied for the next crossroads.
    for (auto* list : {&preview, &nextEnemies}) {
        for (const Handle<ZombieEnemy>& enemy : *list) {
            if (enemy) enemies.push_back(enemy);
        }
        list->clear();
    }
    state = Phase::Street;
}

// The end

void ZombieGameplayManager::Finish() {
    // Set first, so that InCombat is false from here on and further damage cannot finish the run
    // again.
    state = Phase::End;
    if (knifeEmbedded && bladeTarget && bladeTarget->Alive()) bladeTarget->CancelHeldKnife();
    contactPending = false;
    knifeEmbedded = false;
    hero->Die();
    FormFeedingCircle();
    WriteRecords();
}

void ZombieGameplayManager::FormFeedingCircle() {
    const Vec3 origin = hero->Track().Position();
    struct Feeder {
        Handle<ZombieEnemy> enemy;
        float distance = 0;
        float bearing = 0;
    };
    std::vector<Feeder> feeders;
    for (const Handle<ZombieEnemy>& enemy : enemies) {
        if (!enemy || !enemy->CanBeShot()) continue;
        const Vec3 offset = enemy->GetNode().Position() - origin;
        const float distance = Length(offset);
        if (distance <= settings->feedingRadius) {
            feeders.push_back({enemy, distance, std::atan2(offset.x, offset.z) * radToDeg});
        }
    }
    if (feeders.empty()) return;
    // Nearest first, so that cutting the list to its limit keeps the closest zombies.
    std::stable_sort(feeders.begin(), feeders.end(),
                     [](const Feeder& a, const Feeder& b) { return a.distance < b.distance; });
    if (std::cmp_greater(feeders.size(), std::max(0, settings->maxFeeders))) {
        feeders.resize(static_cast<std::size_t>(std::max(0, settings->maxFeeders)));
    }
    // A limit of 0 or less empties the list, and front() below needs an entry.
    if (feeders.empty()) return;
    const float start = feeders.front().bearing;
    // Bearings are counted round from the nearest zombie: with a start of 170, a bearing of -170
    // becomes 20.
    const auto relative = [start](const Feeder& feeder) { return Repeat(feeder.bearing - start, 360); };
    std::stable_sort(feeders.begin(), feeders.end(),
                     [&](const Feeder& a, const Feeder& b) { return relative(a) < relative(b); });
    const auto n = static_cast<float>(feeders.size());
    for (std::size_t i = 0; i < feeders.size(); ++i) {
        // The places are spread evenly in the order the zombies already stand, so three starting
        // at 90 get 90, 210 and 330.
        feeders[i].enemy->BeginFeeding(start + static_cast<float>(i) * 360 / n, static_cast<int>(i));
    }
}

void ZombieGameplayManager::WriteRecords() {
    // Bests keep the higher value, while the totals below are added to, so this must run once per
    // run.
    if (settings->bestKills) settings->bestKills->SetValue(std::max(settings->bestKills->Value(), kills));
    if (settings->bestBlocks) settings->bestBlocks->SetValue(std::max(settings->bestBlocks->Value(), blocks));
    if (settings->totalHeadshots) settings->totalHeadshots->Add(headshots);
    if (settings->totalKnifeKills) settings->totalKnifeKills->Add(knifeKills);
    hud->HideForDeath();
    StartRoutine(DeathReport());
    if (settings->bestScore) settings->bestScore->SetValue(std::max(settings->bestScore->Value(), score));
}

Routine ZombieGameplayManager::DeathReport() {
    co_await Seconds(settings->resultDelay);
    hud->Finish();
}

// The round's shared widgets

bool ZombieGameplayManager::IsPlaying() const {
    return InCombat() && !paused;
}

bool ZombieGameplayManager::SpendMissile(int cost) {
    // Tests and pays in one step: a false answer leaves the reserves as they were.
    if (paused || state != Phase::Street || action != Action::Ready || reserves < cost) return false;
    reserves -= cost;
    hud->UpdateReserves();
    return true;
}

void ZombieGameplayManager::MissileImpact(Vec3 point) {
    if (state != Phase::Street) return;
    shoulderCamera->Shake(missileShake);
    bool killed = false;
    for (auto i = static_cast<std::ptrdiff_t>(enemies.size()) - 1; i >= 0; --i) {
        const Handle<ZombieEnemy> enemy = enemies[static_cast<std::size_t>(i)];
        if (!enemy) continue;
        const Vec3 offset = enemy->GetNode().Position() - point;
        const float distance = Length(offset);
        if (distance > settings->missileRadius) continue;
        // A zombie right at the impact would mean dividing by zero; it gets no direction, and Kill
        // chooses one.
        const Vec3 spray = distance < nearZero ? Vec3{} : offset / distance;
        Kill(*enemy, /*bullet=*/false, /*explosive=*/true, spray, std::nullopt, /*missile=*/true);
        killed = true;
    }
    // The explosive kills left the score display alone, so it is refreshed once here; a blast
    // without a victim ends the streak.
    if (killed) {
        hud->UpdateScore();
    } else {
        BreakStreak();
    }
}

void ZombieGameplayManager::Pause(bool on) {
    // Refused outside combat, so the briefing and the results cannot be paused.
    if (!InCombat()) return;
    paused = on;
    Time().scale = on ? 0 : 1;
    hud->Pause(on);
}

void ZombieGameplayManager::Leave(bool replay) {
    // Leaving from the pause menu would otherwise carry a time scale of 0 into the next scene.
    Time().scale = 1;
    const std::string scene = replay ? World::Current().scenes.ActiveName() : std::string(mainMenuScene);
    if (UILoading::Instance) {
        UILoading::Instance->LoadScene(scene, minimumLoadingSeconds, /*showEndButton=*/false, /*showNewText=*/false);
    } else {
        World::Current().scenes.Load(scene);
    }
}

void ZombieGameplayManager::OnDestroy() {
    // Covers a scene that is torn down while paused without going through Leave.
    if (paused) Time().scale = 1;
}
