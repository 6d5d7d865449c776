#include "drive/tank_bot.h"

#include <map>
#include <set>

#include "drive/bot_talent.h"
#include "drive/driver.h"
#include "engine/render/camera.h"
#include "modes/tank/control/tank_aim_controller.h"
#include "modes/tank/control/tank_input_controller.h"
#include "modes/tank/control/tank_lane_layout.h"
#include "modes/tank/control/tank_motor.h"
#include "modes/tank/control/tank_projectile.h"
#include "modes/tank/control/tank_weapon_controller.h"
#include "modes/tank/match/tank_gameplay_manager.h"
#include "modes/tank/match/tank_score_system.h"
#include "modes/tank/world/tank_enemy.h"
#include "modes/tank/world/tank_mine.h"

namespace {

using namespace Tulvarin::TankMode;
using Kind = PointerEvent::Kind;

constexpr float warningUrgency = 200;  // degrees of turning: whoever is about to fire comes first
constexpr float armourUrgency = 40;    // bazookas and tanks before men with rifles
constexpr float urgencyPerMetre = 0.5f;
constexpr float nearest = 4;             // metres ahead: nearer than this a target is passing
constexpr float farthestTarget = 110;    // metres ahead
constexpr float gunRange = 30;           // metres ahead, within which men on foot get the machine guns
constexpr float targetHalfWidth = 0.9f;  // metres: an aim that passes closer is on the target
constexpr float swipeUnits = 170;        // screen units, three times what the gesture needs on a phone
constexpr int swipeFrames = 4;
constexpr double tapSeconds = 0.05;
constexpr double longestHold = 2.5;  // seconds on the machine guns
constexpr double holdMargin = 0.1;   // seconds held beyond the gesture's delay, at least
constexpr double restBetweenMissiles = 20;
constexpr float blastRadius = 6;          // metres, of a missile: a cluster fits in it
constexpr float shotDangerRadius = 1.8f;  // metres from the tank's middle that an enemy shell must pass to hit
constexpr float shotHorizon = 2;          // seconds ahead that a shell coming is judged

/// What a driver of some skill makes of the road, beyond aiming: how far ahead he reads it, how often he sees a shot
/// coming in time, and how thriftily he spends shells.
struct Roadcraft {
    explicit Roadcraft(float skill)
        : sight(Lerp(30.0f, 70.0f, skill)),
          noticing(Lerp(0.3f, 0.95f, skill)),
          gunsOnFoot(Lerp(0.3f, 1.0f, skill)),
          coolHead(Lerp(1.0f, 0.8f, skill)),
          missileCrowd(skill >= 0.6f ? 4 : 3),
          missileReserve(RoundToInt(Lerp(6.0f, 12.0f, skill))) {}

    float sight;         // metres ahead at which mines and armour in a lane are seen
    float noticing;      // the chance that a shell coming at the tank is seen in time to swerve
    float gunsOnFoot;    // the chance that a man on foot close by gets the machine guns rather than a shell
    float coolHead;      // the heat at which the machine guns are let go
    int missileCrowd;    // enemies together that are worth a missile
    int missileReserve;  // shells kept back after paying for one
};

/// Plays the tank from a routine of its own, by the finger and the turning of the phone, or by the keys.
class TankBot final : public RoundBot {
public:
    Talent talent{0};
    Roadcraft craft{0};
    std::optional<Hand> hand;  // none: it plays a phone
    Handle<TankGameplayManager> game;

    Routine Play() override {
        for (;; co_await NextFrame()) {
            if (const int direction = ChooseSwerve()) {
                co_await ChangeLane(direction);
            } else if (target && IsOnFoot(*target) && ShouldUseGuns()) {
                co_await HoldGuns();
            } else if (target && MayFireCannon()) {
                co_await FireCannon();
            } else if (const auto crowd = FindMissileTarget()) {
                co_await CallMissile(*crowd);
            }
        }
    }

    void LetGo() override {
        driver->SetTurnRate(0);
        turnKeys.Hold(*driver, 0);
        driver->SetKey(Key::LeftControl, false);
        // Moved well away from where it came down, the finger neither taps nor swipes as it lifts.
        if (fingerDown) driver->Touch(Kind::Up, Thumb() + Vec2{0, 300}, finger);
        fingerDown = false;
    }

protected:
    void OnFrame() override {
        if (!game || !game->IsPlaying()) return;
        TrackShells();
        TrackArmour();
        if (Time().Now() >= nextLook) LookForTarget();
        if (target && !target->IsAlive()) target = nullptr;
        Aim();
    }

private:
    static constexpr int finger = 600;

    static Vec2 Thumb() { return ScreenSize() * Vec2{0.5f, 0.3f}; }
    static bool IsOnFoot(const TankEnemy& enemy) {
        return enemy.kind == TankEnemyKind::Soldier || enemy.kind == TankEnemyKind::Bazooka;
    }
    static bool IsArmour(const TankEnemy& enemy) {
        return enemy.kind == TankEnemyKind::Tank || enemy.kind == TankEnemyKind::Fortress;
    }

    const TankLaneLayout& Lanes() const { return *game->lanes; }
    const TankMotor& Motor() const { return *game->motor; }
    TankWeaponController& Weapons() const { return *game->weapons; }
    float Ahead(Vec3 point) const { return Lanes().Distance(point) - Motor().Distance(); }
    Vec3 Turret() const { return game->aim->bigGunRotator->Position(); }

    /// The lane whose middle is nearest to a point.
    int LaneOf(Vec3 point) const {
        const float across = Lanes().SideOffset(point);
        int best = 0;
        for (int lane = 1; lane < Lanes().Count(); ++lane) {
            const auto off = [&](int l) { return std::abs(Lanes().SideOffset(Lanes().Point(l, 0)) - across); };
            if (off(lane) < off(best)) best = lane;
        }
        return best;
    }

    /// Degrees right of the road from the turret to a point.
    float YawTo(Vec3 point) const { return DeltaAngle(YawOf(Lanes().Forward()), YawOf(Flattened(point - Turret()))); }

    // Reading the road.

    /// Metres that the tank may drive on in a lane before it meets a mine or living armour there, as a player reads
    /// the road: a vehicle's length counts, one coming on closes the faster, and one crossing the road blocks every
    /// lane that it will cross before the tank is past it.
    float ClearAhead(int lane) const {
        float clear = INFINITY;
        const float speed = std::max(Motor().forwardSpeed, 1.0f);
        const float laneSide = Lanes().SideOffset(Lanes().Point(lane, 0));
        const auto see = [&](Vec3 at, Vec3 velocity, Vec2 halfSize) {
            const float reach = halfSize.y + TankEnemy::playerHalfLength;
            const float ahead = Ahead(at);
            if (ahead < -reach || ahead > craft.sight) return;
            const float closing = std::max(speed - Dot(velocity, Lanes().Forward()), 1.0f);
            const float seconds = std::max(0.0f, ahead - reach) / closing;
            const float passed = (ahead + reach) / closing;  // and it is behind
            const float side = Lanes().SideOffset(at);
            const float later = side + Dot(velocity, Lanes().Right()) * passed;
            const float halfWidth = halfSize.x + TankEnemy::playerHalfWidth;
            if (laneSide >= std::min(side, later) - halfWidth && laneSide <= std::max(side, later) + halfWidth) {
                clear = std::min(clear, speed * seconds);
            }
        };
        for (const auto& mine : World::Current().FindAll<TankMine>()) {
            if (mine->IsRented())
                see(mine->GetNode().Position(), {}, {mine->triggerHalfWidth, mine->triggerHalfLength});
        }
        for (const Handle<TankEnemy>& enemy : TankEnemy::ActiveEnemies()) {
            if (!enemy->IsAlive() || !IsArmour(*enemy)) continue;
            const auto seen = armourVelocities.find(enemy.Get());
            see(enemy->GetNode().Position(), seen != armourVelocities.end() ? seen->second : Vec3{},
                {enemy->collisionHalfWidth, enemy->collisionHalfLength});
        }
        return clear;
    }

    /// How each living vehicle moved over the last frame, as the eye follows it.
    void TrackArmour() {
        if (Time().Delta() <= 0) return;
        std::map<const TankEnemy*, Vec3> now;
        for (const Handle<TankEnemy>& enemy : TankEnemy::ActiveEnemies()) {
            if (!enemy->IsAlive() || !IsArmour(*enemy)) continue;
            const Vec3 at = enemy->GetNode().Position();
            if (const auto was = armourPositions.find(enemy.Get()); was != armourPositions.end()) {
                armourVelocities[enemy.Get()] = (at - was->second) / Time().Delta();
            }
            now.emplace(enemy.Get(), at);
        }
        std::erase_if(armourVelocities, [&](const auto& seen) { return !now.contains(seen.first); });
        armourPositions = std::move(now);
    }

    /// Metres the tank covers while it swerves into the next lane.
    float SwerveDistance() const {
        const float spacing = Lanes().AdjacentLaneSpacing(Motor().GetNode().Position());
        return Motor().forwardSpeed * (Motor().LaneChangeDuration(spacing) + 0.3f);
    }

    /// The enemy shells in flight, and how each moved over the last frame.
    void TrackShells() {
        std::map<const TankProjectile*, Vec3> now;
        for (const auto& shot : World::Current().FindAll<TankProjectile>()) {
            if (!shot->IsRented() || shot->prefabName == Weapons().shellPrefab ||
                shot->prefabName == Weapons().smallBulletPrefab) {
                continue;
            }
            const Vec3 at = shot->GetNode().Position();
            if (const auto was = shellPositions.find(shot.Get()); was != shellPositions.end()) {
                const Vec3 velocity = (at - was->second) / std::max(Time().Delta(), 1e-4f);
                if (!judged.contains(shot.Get()) && WillHit(at, velocity)) {
                    judged.insert(shot.Get());
                    if (random.Chance(craft.noticing)) dodgeSince = std::min(dodgeSince, Time().Now());
                }
            }
            now.emplace(shot.Get(), at);
        }
        std::erase_if(judged, [&](const TankProjectile* shot) { return !now.contains(shot); });
        shellPositions = std::move(now);
    }

    /// Whether a shell so placed and flying passes through where the tank will be.
    bool WillHit(Vec3 at, Vec3 velocity) const {
        const Vec3 tank = Motor().GetNode().Position();
        const Vec3 relative = Flattened(velocity - Lanes().Forward() * Motor().forwardSpeed);
        const Vec3 offset = Flattened(at - tank);
        const float speed = Dot(relative, relative);
        if (speed < 1e-3f) return false;
        const float time = -Dot(offset, relative) / speed;
        return time > 0 && time < shotHorizon && Length(offset + relative * time) < shotDangerRadius;
    }

    /// -1 or +1 to swerve that way now, 0 to keep the lane. A threat is met after the reaction time.
    int ChooseSwerve() {
        if (Motor().SideVelocity() != 0) return 0;  // a change under way runs its course
        const int lane = Motor().Lane();
        const float here = ClearAhead(lane);
        const bool shotComing = Time().Now() >= dodgeSince;
        const bool blocked = here < craft.sight;
        if (!shotComing && !blocked) {
            threatSeenAt = INFINITY;
            return LineUp();
        }
        if (std::isinf(threatSeenAt)) threatSeenAt = Time().Now() + talent.reaction * random.Range(0.6f, 1.4f);
        if (Time().Now() < threatSeenAt) return 0;
        threatSeenAt = INFINITY;
        dodgeSince = INFINITY;

        // The nearest lane that is clear, passing only through lanes that leave time to cross them.
        int best = 0;
        float bestScore = -INFINITY;
        for (int other = 0; other < Lanes().Count(); ++other) {
            if (other == lane) continue;
            const int step = other > lane ? 1 : -1;
            bool passable = true;
            for (int l = lane + step; l != other; l += step) passable = passable && ClearAhead(l) > SwerveDistance();
            const float clear = std::min(ClearAhead(other), craft.sight);
            const float score = clear - 5 * static_cast<float>(std::abs(other - lane));
            if (passable && clear > SwerveDistance() && score > bestScore) {
                bestScore = score;
                best = step;
            }
        }
        // Nowhere better: stay, unless a shell is coming, where a neighbour that can be crossed into beats this lane.
        if (best == 0 && shotComing && !blocked) {
            for (const int step : {lane == 0 ? 1 : -1, lane == 0 ? -1 : 1}) {
                const int other = lane + step;
                if (best == 0 && other >= 0 && other < Lanes().Count() && ClearAhead(other) > SwerveDistance()) {
                    best = step;
                }
            }
        }
        return best;
    }

    /// Over to the lane of a man on foot close ahead, to run him down, if that lane is clear.
    int LineUp() const {
        if (!target || !IsOnFoot(*target) || Ahead(target->GetNode().Position()) > gunRange) return 0;
        const int lane = LaneOf(target->GetNode().Position());
        const int step = lane > Motor().Lane() ? 1 : -1;
        if (std::abs(lane - Motor().Lane()) != 1 || ClearAhead(lane) < craft.sight) return 0;
        return Time().Now() >= lineUpAfter ? step : 0;
    }

    // Aiming.

    void LookForTarget() {
        nextLook = Time().Now() + talent.reaction * random.Range(0.6f, 1.4f);
        Handle<TankEnemy> best;
        float bestAppeal = -INFINITY;
        const float yaw = game->aim->SmoothedYaw();
        for (const Handle<TankEnemy>& enemy : TankEnemy::ActiveEnemies()) {
            if (!enemy->IsAlive() || !IsInSight(*enemy)) continue;
            const bool shellOnItsWay = enemy == lastFiredAt && Time().Now() < shellLandsAt;
            if (shellOnItsWay) continue;
            const float ahead = Ahead(enemy->GetNode().Position());
            float appeal = -urgencyPerMetre * ahead - std::abs(DeltaAngle(yaw, YawTo(enemy->AimPoint())));
            if (enemy->ActiveWarning().IsShowing()) appeal += warningUrgency;
            if (!IsOnFoot(*enemy) || enemy->kind == TankEnemyKind::Bazooka) appeal += armourUrgency;
            if (appeal > bestAppeal) {
                bestAppeal = appeal;
                best = enemy;
            }
        }
        if (best != target) {
            target = best;
            aimError = talent.wobble * (random.Value() + random.Value() - 1);
            onTarget = 0;
            lineUpAfter = Time().Now() + talent.reaction;
        }
    }

    bool IsInSight(const TankEnemy& enemy) const {
        const float ahead = Ahead(enemy.GetNode().Position());
        if (ahead < nearest || ahead > farthestTarget) return false;
        if (std::abs(YawTo(enemy.AimPoint())) > game->aim->maximumYaw) return false;
        const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(enemy.AimPoint());
        return onScreen.z > 0 && Rect{{}, ScreenSize()}.Contains(onScreen);
    }

    /// Degrees that the turret's aim is short of the target, as the player judges it.
    float AimLeft() const { return YawTo(target->AimPoint()) + aimError - game->aim->Yaw(); }

    void Aim() {
        if (!target) {
            driver->SetTurnRate(0);
            turnKeys.Hold(*driver, 0);
            onTarget = 0;
            return;
        }
        const float left = AimLeft();
        if (hand) {
            AimByKeys(left);
        } else {
            constexpr float eagerness = 8;  // degrees a second for each degree that is left
            driver->SetTurnRate(Clamp(left * eagerness, -talent.turnRate, talent.turnRate));
        }
        const float closeEnough = OnTargetDegrees();
        const bool settled = std::abs(YawTo(target->AimPoint()) - game->aim->SmoothedYaw() + aimError) < closeEnough;
        onTarget = settled ? onTarget + Time().Delta() : 0;
    }

    /// At a desktop the turret turns at one rate while A or D is held: he lets go where he expects it to stop.
    void AimByKeys(float left) {
        const float rate = game->aim->keyboardAimSpeed;
        if (turnKeys.Held() != 0 && left * static_cast<float>(turnKeys.Held()) < keyLetGoAt) {
            turnKeys.Hold(*driver, 0);
            nextKeyLook = Time().Now() + hand->secondLook;
        }
        if (turnKeys.Held() == 0 && Time().Now() >= nextKeyLook && std::abs(left) > OnTargetDegrees()) {
            turnKeys.Hold(*driver, left > 0 ? 1 : -1);
            keyLetGoAt = rate * hand->keyTiming * Bell(random) / 2;
        }
    }

    /// The angle that the target fills, but at least a degree.
    float OnTargetDegrees() const {
        const float distance = Length(Flattened(target->AimPoint() - Turret()));
        return std::max(1.0f, std::atan2(targetHalfWidth, distance) * radToDeg);
    }

    bool IsAimOnTarget() const {
        if (!target || onTarget < talent.settling) return false;
        if (!talent.careful) return true;
        // He fires only along a line that passes through the target.
        const Vec3 toTarget = Flattened(target->AimPoint() - Turret());
        const Vec3 aim = Flattened(game->aim->AimDirection());
        return Length(toTarget - aim * Dot(toTarget, aim)) < targetHalfWidth;
    }

    // The finger, or the keys.

    bool ShouldUseGuns() {
        if (Weapons().Overheated() || Ahead(target->GetNode().Position()) > gunRange || !IsAimOnTarget()) return false;
        if (gunsChosenFor != target) {
            gunsChosenFor = target;
            gunsChosen = random.Chance(craft.gunsOnFoot) || Weapons().Shells() <= 1;
        }
        return gunsChosen;
    }

    bool MayFireCannon() const {
        // The last shell would open the offer, which ends the run: it is kept.
        return Weapons().ReloadRemaining() <= 0 && Weapons().Shells() > 1 && IsAimOnTarget();
    }

    Routine FireCannon() {
        const float distance = Length(target->AimPoint() - Turret());
        lastFiredAt = target;
        shellLandsAt = Time().Now() + distance / Weapons().shellSpeed + 0.2f;
        if (hand) {
            driver->SetKey(Key::Space, true);
            co_await Seconds(tapSeconds);
            driver->SetKey(Key::Space, false);
        } else {
            Press();
            co_await Seconds(tapSeconds);
            Lift(Thumb());
        }
        target = nullptr;
        nextLook = Time().Now();
        co_await NextFrame();
    }

    Routine HoldGuns() {
        const Handle<TankEnemy> aimedAt = target;
        if (hand) {
            driver->SetKey(Key::LeftControl, true);
        } else {
            Press();
        }
        // Lifted sooner than the gesture's delay, a press is a tap, which fires the cannon.
        const double atLeast = Time().UnscaledNow() + game->input->holdDelay + holdMargin;
        const double until = Time().Now() + longestHold;
        const auto goesOn = [&] {
            return aimedAt && aimedAt->IsAlive() && Time().Now() < until && Weapons().Heat() < craft.coolHead &&
                   !Weapons().Overheated() && std::isinf(dodgeSince);
        };
        for (co_await NextFrame(); Time().UnscaledNow() < atLeast || goesOn();) co_await NextFrame();
        if (hand) {
            driver->SetKey(Key::LeftControl, false);
        } else {
            Lift(Thumb());  // a hold is no tap, wherever it lifts
        }
        co_await Seconds(talent.reaction / 2);
    }

    Routine ChangeLane(int direction) {
        if (hand) {
            const Key key = direction > 0 ? Key::Right : Key::Left;
            driver->SetKey(key, true);
            co_await Seconds(tapSeconds);
            driver->SetKey(key, false);
        } else {
            Press();
            Vec2 at = Thumb();
            for (int frame = 0; frame < swipeFrames; ++frame) {
                co_await NextFrame();
                at.x += static_cast<float>(direction) * swipeUnits / swipeFrames;
                driver->Touch(Kind::Move, at, finger);
            }
            co_await NextFrame();
            Lift(at);
        }
        // Until the change has begun, the tank reads as still in its lane.
        co_await Seconds(0.1);
    }

    /// A missile is for several enemies together, when there are shells enough to keep some after paying.
    std::optional<Vec2> FindMissileTarget() const {
        const int cost = std::max(1, (Weapons().Shells() - 1) / 2);
        if (Weapons().Shells() - cost < craft.missileReserve || Time().Now() < lastMissileTime + restBetweenMissiles) {
            return std::nullopt;
        }
        for (const Handle<TankEnemy>& enemy : TankEnemy::ActiveEnemies()) {
            if (!enemy->IsAlive() || !IsInSight(*enemy) || Ahead(enemy->GetNode().Position()) < gunRange) continue;
            const Vec3 place = enemy->GetNode().Position();
            const auto near = std::ranges::count_if(TankEnemy::ActiveEnemies(), [&](const Handle<TankEnemy>& other) {
                return other->IsAlive() && Distance(other->GetNode().Position(), place) < blastRadius;
            });
            if (near >= craft.missileCrowd) return Vec2(Camera::Main()->WorldToScreenPoint(place));
        }
        return std::nullopt;
    }

    Routine CallMissile(Vec2 onScreen) {
        lastMissileTime = Time().Now();
        const auto button = driver->FindTouchPoint("Missile Button");
        if (!button) co_return;
        constexpr int thumb = finger + 1;
        driver->Touch(Kind::Down, *button, thumb);
        co_await Seconds(talent.reaction);
        constexpr int steps = 6;
        for (int step = 1; step <= steps; ++step) {
            driver->Touch(Kind::Move, Lerp(*button, onScreen, static_cast<float>(step) / steps), thumb);
            co_await NextFrame();
        }
        co_await Seconds(talent.settling);
        driver->Touch(Kind::Up, onScreen, thumb);
    }

    void Press() {
        driver->Touch(Kind::Down, Thumb(), finger);
        fingerDown = true;
    }

    void Lift(Vec2 at) {
        driver->Touch(Kind::Up, at, finger);
        fingerDown = false;
    }

    Handle<TankEnemy> target;
    float aimError = 0;  // degrees
    float onTarget = 0;  // seconds
    double nextLook = 0;
    Handle<TankEnemy> lastFiredAt;
    double shellLandsAt = 0;
    Handle<TankEnemy> gunsChosenFor;
    bool gunsChosen = false;
    double lineUpAfter = 0;
    HeldKeys turnKeys;
    float keyLetGoAt = 0;  // degrees short of the target
    double nextKeyLook = 0;
    bool fingerDown = false;
    std::map<const TankProjectile*, Vec3> shellPositions;
    std::set<const TankProjectile*> judged;
    std::map<const TankEnemy*, Vec3> armourPositions;
    std::map<const TankEnemy*, Vec3> armourVelocities;
    double dodgeSince = INFINITY;    // a shell coming was seen then
    double threatSeenAt = INFINITY;  // and the swerve comes then
    double lastMissileTime = -restBetweenMissiles;
};

}  // namespace

BotResult AutoplayTank(Driver& driver, double seconds, float skill, Controls controls) {
    const Handle<TankGameplayManager> game = TankGameplayManager::Instance;
    if (!game) throw std::runtime_error("No tank run is being driven.");
    const auto score = [] {
        const auto game = TankGameplayManager::Instance;
        return game ? game->Score() : 0;
    };
    const bool inBriefing = game->State() == TankGameState::Briefing;
    return RunBot(driver, seconds, {game, inBriefing, score}, [&](Node& node) {
        TankBot& bot = node.Add<TankBot>();
        bot.talent = Talent(skill);
        bot.craft = Roadcraft(skill);
        if (controls == Controls::Desktop) bot.hand.emplace(skill);
        bot.game = game;
        return Handle<RoundBot>(bot);
    });
}
