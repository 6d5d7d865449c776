/*
 * Carries out the player's shots, reloads and knife strikes, and settles the hits, kills and
 * damage that follow. One timed action runs at a time: Act starts it, UpdateAction ends it, and a
 * shot or strike has to wait until the action is Ready again. A strike is spread over time: Knife
 * picks the target, ResolveKnifeContact looks for the blade's touch, and FinishKnifeHit makes the
 * kill. Headshots, strikes and blasts all end in Kill, which raises the score and the streak,
 * while misses and damage end in BreakStreak.
 */
#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "foundation/prefabs/game_prefab.h"
#include "foundation/prefabs/prefabs_so.h"
#include "frontend/tasks/daily_task_so.h"
#include "frontend/upgrades/upgrade_element_so.h"
#include "modes/shared/character_health.h"
#include "modes/zombie/city/zombie_street.h"
#include "modes/zombie/enemy/zombie_bottle.h"
#include "modes/zombie/enemy/zombie_enemy.h"
#include "modes/zombie/hero/zombie_hero.h"
#include "modes/zombie/hero/zombie_laser.h"
#include "modes/zombie/hero/zombie_projectile.h"
#include "modes/zombie/hero/zombie_shoulder_camera.h"
#include "modes/zombie/hud/zombie_hud.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
#include "modes/zombie/run/zombie_run_rules.h"

namespace {

constexpr float shortestAction = 0.1f;     // seconds
constexpr float offSideTolerance = 0.04f;  // metres across the avatar's line that a knife target may stand
constexpr float missDeadline = 0.16f;      // seconds after the planned contact
constexpr float bottleBurstShake = 0.6f;
constexpr float knifeKillShake = 0.35f;
constexpr float hitShake = 0.6f;
constexpr float burnShake = 0.5f;
constexpr float sqrShortestSpray = 0.001f;

// A missing track counts as 0, which Act then raises to its shortest duration.
float LevelValue(const UpgradeElementSO* track) {
    return track ? track->GetCurrentLevelValue() : 0;
}

}  // namespace

void ZombieGameplayManager::Act(Action next, float seconds, const std::string& pose) {
    action = next;
    // The floor also keeps ReloadProgress from dividing by zero: a recovery of 0 still ends 0.1 s
    // from now.
    actionDuration = std::max(shortestAction, seconds);
    actionEnd = Now() + actionDuration;
    hero->PlayAction(pose, actionDuration);
}

void ZombieGameplayManager::UpdateAction() {
    // Runs before the test for the end, so the frame that completes a reload still reports a
    // progress of 1.
    if (action == Action::Reloading) hero->UpdateReloadFeedback(ReloadProgress(), settings->vibrationEnabled);
    if (action == Action::Ready || Now() < actionEnd) return;
    // The reserve is spent and the rounds arrive at the end, so a reload that is replaced or cut
    // off by death costs nothing. The free reload of a route reward fills the magazine and leaves
    // the reserves alone.
    if (action == Action::Reloading) {
        if (reloadUsesReserve) reserves = std::max(0, reserves - 1);
        rounds = FullMagazine();
        hud->UpdateReserves();
    }
    // A blade still embedded when the swing ends has to kill now, because the next strike picks a
    // new bladeTarget.
    if (knifeEmbedded) FinishKnifeHit();
    contactPending = false;
    action = Action::Ready;
    hero->EndAction();
    // After the last round the weapon reloads by itself, so the action can be Reloading rather
    // than Ready when this returns.
    if (rounds == 0 && reserves > 0) StartReload(/*useReserve=*/true);
}

bool ZombieGameplayManager::CanReleaseGesture() {
    if (paused || (state != Phase::Street && state != Phase::Crossroads)) return false;
    // Settles an action whose time has run out without waiting for the next frame, so a gesture
    // released in between is not refused. CanAct is asked afterwards, since the settling may have
    // begun a reload.
    if (action != Action::Ready && Now() >= actionEnd) UpdateAction();
    return CanAct();
}

void ZombieGameplayManager::Shoot() {
    if (!CanReleaseGesture()) return;
    if (rounds > 0) {
        // The magazine display takes the count before the shot, so the decrement has to follow.
        hud->Fire(rounds);
        --rounds;
        // The player's round carries no damage; ProjectileHit decides by the collider it strikes.
        LaunchRound(laser->Origin(), laser->Direction(), settings->bulletSpeed, 0);
        Act(Action::Firing, LevelValue(settings->shotRecovery), "Shoot");
        ShotFeedback();
        return;
    }
    // With an empty magazine the laser itself can pick a sign, so a player without rounds or
    // reserves can still leave the crossroads.
    if (state == Phase::Crossroads) {
        RaycastHit hit;
        if (ZombieLaser::Cast(laser->Origin(), laser->Direction(), settings->shotRange, hit, /*ignoreCars=*/false) &&
            SelectRoute(hit)) {
            return;
        }
    }
    if (reserves <= 0) {
        hero->PlayEmptyShot(settings->vibrationEnabled);
    } else {
        Reload();
    }
}

void ZombieGameplayManager::Reload() {
    if (paused || (state != Phase::Street && state != Phase::Crossroads) || action != Action::Ready) return;
    // A full magazine is refused, or a reserve would be spent for no rounds.
    if (reserves <= 0 || rounds == FullMagazine()) return;
    StartReload(/*useReserve=*/true);
}

void ZombieGameplayManager::StartReload(bool useReserve) {
    reloadUsesReserve = useReserve;
    // Act has to come before the display is told, because it sets actionDuration with its floor
    // applied.
    Act(Action::Reloading, LevelValue(settings->reloadSeconds), "Reload");
    hud->StartReload(actionDuration);
    hero->StartReloadFeedback(settings->vibrationEnabled);
}

// The knife

void ZombieGameplayManager::Knife(int side) {
    if (state != Phase::Street || Now() < knifeReadyAt || !CanReleaseGesture()) return;
    const Vec3 from = hero->Track().Position();
    const Vec3 forward = Forward();
    const Vec3 right = Right();

    bladeTarget = {};
    // The limit starts as the knife's reach and shrinks to the nearest target found so far; at
    // equal distances the later enemy wins.
    float best = settings->knifeReach;
    for (const Handle<ZombieEnemy>& enemy : enemies) {
        if (!enemy || !enemy->CanBeShot()) continue;
        const Vec3 offset = enemy->GetNode().Position() - from;
        // For a strike to the right, a zombie 0.03 m left of the line still counts, while one 0.05
        // m left is passed over.
        if (Dot(offset, right) * static_cast<float>(side) < -offSideTolerance) continue;
        const float distance = Length(offset);
        if (distance <= best) {
            bladeTarget = enemy;
            best = distance;
        }
    }
    // Without a target the hero turns halfway to the struck side: facing along +z, a right strike
    // gives 45 degrees and a left one 315.
    const Vec3 facing =
        bladeTarget ? bladeTarget->GetNode().Position() - from : right * static_cast<float>(side) + forward;
    hero->facingYaw = Repeat(std::atan2(facing.x, facing.z) * radToDeg, 360);

    knifeUsedAt = Now();
    const float recovery = LevelValue(settings->knifeRecovery);
    // The cooldown counts from the start of the swing and is kept apart from the action, so the
    // hero may be Ready to shoot while the knife is still cooling.
    knifeReadyAt = knifeUsedAt + recovery + settings->knifeExtraCooldown;
    const UpgradeElementSO* track = settings->knifeRecovery;
    const float swing =
        ZombieKnifeSwingSeconds(recovery, track ? track->GetLevel() : 0, track ? track->GetMaxLevel() : 0,
                                settings->knifeSwingReductionAtMaxUpgrade);
    Act(Action::Slashing, swing, side < 0 ? "Left" : "Right");
    hero->StepIntoStrike(bladeTarget, settings->knifeContact);
    contactPending = true;
    // Uses the duration Act has just set: a 0.5 s swing with a contact share of 0.4 is due to
    // touch after 0.2 s.
    contactAt = Now() + actionDuration * settings->knifeContact;
    hero->PlayKnifeSwing();
}

void ZombieGameplayManager::ResolveKnifeContact() {
    if (paused || state != Phase::Street) return;
    const float now = Now();
    // Whichever comes first, this release time or the end of the action, makes the kill;
    // FinishKnifeHit clears the flag, so the other finds nothing to do.
    if (knifeEmbedded && now >= knifeReleaseAt) FinishKnifeHit();
    if (!contactPending || now < contactAt) return;

    // The colliders have to match the poses of the moved nodes before the blade is tested against
    // the head.
    Service<Physics>().SyncTransforms();
    // Tested again on each call from the planned contact on, so a blade that arrives a little late
    // still hits. The target is checked anew because it may have died since the swing began.
    if (bladeTarget && bladeTarget->CanBeShot() && bladeTarget->headCollider &&
        hero->BladeTouches(*bladeTarget->headCollider)) {
        contactPending = false;
        knifeEmbedded = true;
        knifeReleaseAt = ZombieKnifeReleaseTime(now, contactAt, actionEnd, actionDuration);
        bladeTarget->HoldForKnife();
        hero->PlayKnifeImpact();
        return;
    }
    // Reached after the touch test has failed, so a touch found on the deadline itself still
    // counts as a hit.
    if (now >= contactAt + missDeadline) {
        contactPending = false;
        BreakStreak();
    }
}

void ZombieGameplayManager::FinishKnifeHit() {
    knifeEmbedded = false;
    // The target can have died while the blade was in it, for instance in a blast; it is then not
    // scored a second time.
    if (!bladeTarget || !bladeTarget->Alive()) return;
    Kill(*bladeTarget, /*bullet=*/false, /*explosive=*/false, std::nullopt, std::nullopt, /*missile=*/false);
    shoulderCamera->Shake(knifeKillShake);
    settings->Pulse(settings->knifeHaptic);
}

// Rounds

bool ZombieGameplayManager::IsCurrent(const Handle<ZombieEnemy>& enemy) const {
    // The preview zombies at a crossroads join this list when the turn ends, so until then rounds
    // do not kill them.
    return enemy && std::ranges::find(enemies, enemy) != enemies.end();
}

void ZombieGameplayManager::ProjectileHit(const RaycastHit& hit, Vec3 direction) {
    if (!InCombat()) return;
    // A sign takes the round before anything else is judged; choosing it already moves the run on
    // to the turn.
    if (state == Phase::Crossroads && SelectRoute(hit)) return;
    const Handle<ZombieEnemy> zombie =
        hit.collider ? hit.collider->GetNode().FindInParents<ZombieEnemy>() : Handle<ZombieEnemy>{};
    const bool target = IsCurrent(zombie) && zombie->CanBeShot();
    if (target && zombie->IsHeldBottle(*hit.collider)) {
        BurstBottle(*zombie, hit.point);
        return;
    }
    if (target && zombie->IsHead(*hit.collider)) {
        if (zombie->hitEffects) zombie->hitEffects->PlayHitSound();
        Kill(*zombie, /*bullet=*/true, /*explosive=*/false, direction, hit.point, /*missile=*/false);
        return;
    }
    // In a street, anything but a live zombie's head or held bottle ends the streak; a stray round
    // at the crossroads or in a turn costs nothing.
    if (state == Phase::Street) BreakStreak();
}

void ZombieGameplayManager::BurstBottle(ZombieEnemy& holder, Vec3 point) {
    if (holder.bottleModel) holder.bottleModel->SetActive(false);
    BottleTemplate().BurstInHand(*this, point, city->OnSurface(holder.GetNode().Position()), holder.AttackPower());
    const Handle<ZombieEnemy> thrower = holder;
    // Goes backwards because Kill erases from the list: removing entry 2 of 4 moves the last one
    // into its place, and that one has been visited already.
    for (auto i = static_cast<std::ptrdiff_t>(enemies.size()) - 1; i >= 0; --i) {
        const Handle<ZombieEnemy> enemy = enemies[static_cast<std::size_t>(i)];
        if (!enemy) continue;
        // The thrower dies however far its head is from the burst; the others have to be within
        // the fire radius.
        if (enemy == thrower || Distance(enemy->HeadPoint(), point) <= settings->fireRadius) {
            Kill(*enemy, /*bullet=*/false, /*explosive=*/true, std::nullopt, std::nullopt, /*missile=*/false);
        }
    }
    // Kill leaves the score display alone for explosive deaths, so it is refreshed once for the
    // whole blast.
    hud->UpdateScore();
    shoulderCamera->Shake(bottleBurstShake);
}

const ZombieBottle& ZombieGameplayManager::BottleTemplate() {
    if (!bottleHolder) {
        // Kept asleep: it only lends the template's settings to a bottle shot in a thrower's hand.
        Node& holder = GetNode().AddChild("Bottle Template");
        // The holder is put to sleep before the bottle is added, so the bottle is at no time under
        // an active parent.
        holder.SetActive(false);
        holder.Instantiate("Bottle", bottle);
        bottleHolder = holder;
    }
    return bottleHolder->GetChild("Bottle").Get<ZombieBottle>();
}

void ZombieGameplayManager::ProjectileMiss() {
    if (state == Phase::Street) BreakStreak();
}

// Kills and the streak

void ZombieGameplayManager::Kill(ZombieEnemy& enemy, bool bullet, bool explosive, std::optional<Vec3> sprayDirection,
                                 std::optional<Vec3> impact, bool missile) {
    Vec3 spray = sprayDirection.value_or(Vec3{});
    // Without a usable direction, such as the zero vector of a missile landing right on the
    // zombie, the spray goes out behind it. The limit is a squared length, so it is about 0.03.
    if (SqrLength(spray) < sqrShortestSpray) spray = -enemy.GetNode().Forward();
    if (enemy.hitEffects) enemy.hitEffects->CreateHitParticles(impact.value_or(enemy.HeadPoint()), spray);
    const int points = enemy.PointsPerKill();
    enemy.Die(bullet, explosive, sprayDirection, missile);
    std::erase(enemies, Handle<ZombieEnemy>(enemy));

    // Scored with the streak as it stood before this kill; the raised streak counts from the next
    // one on.
    score += ZombieKillPoints(points, routeMultiplierBonus, streak);
    ++kills;
    ++streak;
    if (bullet) ++headshots;
    if (!bullet && !explosive) ++knifeKills;
    ReportTasks(settings->killTaskTypes);
    // Blasts count neither as headshots nor as knife kills, and their callers refresh the score
    // after the last victim.
    if (explosive) return;
    ReportTasks(bullet ? settings->headshotTaskTypes : settings->knifeTaskTypes);
    hud->UpdateScore();
}

void ZombieGameplayManager::ReportTasks(const TaskTags& tags) const {
    if (settings->dailyTasks) settings->dailyTasks->TaskDone(tags, 1);
}

void ZombieGameplayManager::BreakStreak() {
    // The route bonus is tested too, because a multiplier sign can grant one while the streak is
    // still 0.
    if (streak == 0 && routeMultiplierBonus == 0) return;
    streak = 0;
    routeMultiplierBonus = 0;
    hud->UpdateScore();
}

// Damage

void ZombieGameplayManager::EnemyContact(float damage, Vec3 point, std::optional<Vec3> shotDirection) {
    if (hero->hitEffects) {
        hero->hitEffects->CreateHitParticles(point, shotDirection.value_or(hero->GetNode().Forward()));
        hero->hitEffects->PlayHitSound();
    }
    Hurt(damage);
}

void ZombieGameplayManager::Hurt(float amount) {
    if (amount <= 0 || !InCombat()) return;
    health = std::max(0.0f, health - amount);
    // Damage of any size ends the streak, a single frame of burning included.
    BreakStreak();
    // Small amounts come without shake or vibration, or burning would rattle on every frame: 10 a
    // second is about 0.17 per frame at 60 frames a second.
    if (amount >= 1) {
        shoulderCamera->Shake(hitShake);
        settings->Pulse(settings->hitHaptic);
    }
    // This can end the run in the middle of a caller's work, so Walk and OnFrame ask InCombat
    // again after anything that may hurt.
    if (health <= 0) Finish();
}

void ZombieGameplayManager::Burn(float damage) {
    // A new burn replaces the old one instead of adding to it; 12 damage over 3 seconds gives 4 a
    // second, and what was left of the earlier burn is dropped.
    burnTime = settings->burnSeconds;
    burnDps = damage / settings->burnSeconds;
    if (flames) flames->Destroy();
    flames = {};
    if (burnEffect) {
        Node& track = hero->Track();
        Node& fire = track.Instantiate("Flames", burnEffect);
        fire.SetRotation({});
        for (const Handle<ParticleSystem>& particles : fire.FindAllInChildren<ParticleSystem>()) {
            particles->GetNode().SetActive(true);
            particles->Play();
        }
        // The delayed call keeps its own handle rather than reading `flames`, so an older timer
        // cannot put out a newer fire.
        const Handle<Node> doomed = fire;
        Delay(fire, burnTime, [doomed] {
            if (doomed) doomed->Destroy();
        });
        flames = fire;
    }
    shoulderCamera->Shake(burnShake);
    settings->Pulse(settings->hitHaptic);
}

void ZombieGameplayManager::EnemyShoot(Vec3 origin, Vec3 along, float damage) {
    LaunchRound(origin, along, settings->enemyBulletSpeed, damage);
}

void ZombieGameplayManager::ThrowBottle(const Node& heldBottle, float damage) {
    const Vec3 from = heldBottle.Position();
    Node& node = GetNode().Instantiate("Bottle", bottle);
    node.SetPose(from, heldBottle.Rotation());
    ZombieBottle& flying = node.Get<ZombieBottle>();
    if (flying.model) {
        Node& model = *flying.model;
        model.SetPose(from, heldBottle.Rotation());
        // Dividing by the parent's scale keeps the bottle's size in the world: one held at 0.5
        // gets a local scale of 0.25 under a parent scaled by 2.
        const Vec3 parentScale = model.Parent() ? model.Parent()->WorldScale() : Vec3{1};
        model.SetLocalScale(heldBottle.WorldScale() / parentScale);
    }
    flying.Launch(*this, from, damage);
}

void ZombieGameplayManager::LaunchRound(Vec3 origin, Vec3 direction, float speed, float damage) {
    GamePrefab& pool = projectilePrefabs->GetPrefab(roundPoolKey);
    Node& node = pool.Create(origin, LookRotation(direction));
    ZombieProjectile& round = node.Get<ZombieProjectile>();
    // Speed and range are set before each launch, since the pool serves both the player's and the
    // enemies' rounds.
    round.speed = speed;
    round.range = settings->shotRange;
    round.Launch(*this, pool, direction, damage);
}

void ZombieGameplayManager::ShotFeedback() {
    hero->Sound(hero->shot);
    if (hero->muzzle) hero->muzzle->Play();
    shoulderCamera->Recoil(settings->shotKickDegrees);
    settings->Pulse(settings->shotHaptic);
}
