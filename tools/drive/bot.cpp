/*
 * Plays a fortress round through the driver's touches, keys and drags, as a player of a given
 * skill would. Autoplay builds a Bot with its talent, its hero and, for desktop, a Hand, and
 * RunBot steps the frames until the round's exit is on the screen or the time is up. Inside those
 * frames the bot's Play routine reloads, calls missiles and hunts one quarry at a time, with state
 * such as the last shot shared between hunts. HeldKeys and KeyTurner, at the end, turn by keys.
 */
#include "drive/bot.h"

#include "drive/bot_talent.h"
#include "drive/driver.h"
#include "engine/platform/gyroscope.h"
#include "engine/render/camera.h"
#include "modes/fortress/bottle.h"
#include "modes/fortress/character_shoot.h"
#include "modes/fortress/enemy_pathfinding_mover_fortress.h"
#include "modes/fortress/explosive_barrel.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/fortress/hero_shooter.h"
#include "modes/fortress/score_system.h"

namespace {

using Kind = PointerEvent::Kind;
using Enemy = EnemyPathfindingMoverFortress;

constexpr float shooterUrgency = 200;        // more than any turn: whoever is about to fire comes first
constexpr double bulletFlightSeconds = 0.6;  // a target is left alone for so long after a shot at it
constexpr double longestHunt = 6;            // seconds

// Something to shoot at. `isWorthIt` is asked again in every frame of a hunt, so it tests its own
// handle first, in case the target has gone since.
struct Quarry {
    Handle<Node> point;
    std::function<bool()> isWorthIt;
    float urgency = 0;  // worth this many degrees of turning
};

// An enemy standing at the point itself counts too, so a count of 2 around an enemy means that it
// has one neighbour.
int LivingEnemiesNear(Vec3 point, float radius) {
    return static_cast<int>(std::ranges::count_if(Enemy::ActiveMovers(), [&](const Enemy* enemy) {
        return !enemy->IsDead() && Distance(enemy->GetNode().Position(), point) < radius;
    }));
}

std::vector<Quarry> ListQuarry() {
    std::vector<Quarry> all;
    for (Handle<Enemy> enemy : Enemy::ActiveMovers()) {
        // An enemy that is not shooting loses one degree of appeal for each unit of distance from
        // the origin. At 15 units and 30 degrees round it has -45, while one that is shooting 170
        // degrees round has 30.
        const float urgency = enemy->shoot->IsShooting() ? shooterUrgency : -Length(enemy->GetNode().Position());
        all.push_back({enemy->hitPoint, [enemy] { return enemy && enemy->CanBeHit(); }, urgency});
    }
    for (const auto& barrel : World::Current().FindAll<ExplosiveBarrel>()) {
        // A barrel is worth a bullet only while a living enemy stands within its blast.
        const auto catchesSomeone = [barrel] {
            return barrel && barrel->CanBeHit() &&
                   LivingEnemiesNear(barrel->GetNode().Position(), barrel->damageRadius) > 0;
        };
        all.push_back({barrel->GetNode(), catchesSomeone, -Length(barrel->GetNode().Position())});
    }
    for (const auto& bottle : Bottle::ActiveBottles()) {
        // Bottles keep an urgency of 0, so the turn alone decides their appeal.
        all.push_back({bottle->HitT(), [bottle] { return bottle && bottle->CanBeHit(); }});
    }
    return all;
}

/// Plays from a routine of its own, on a node of the scene.
class Bot final : public RoundBot {
public:
    Talent talent{0};
    std::optional<Hand> hand;  // none: it turns the phone
    // Must be set before Play starts, as its first step reads the magazine.
    Handle<HeroShooter> hero;

    Routine Play() override {
        // The wait at the end of each pass gives the frame back even when there was nothing to do;
        // without it the loop would never yield.
        for (;; co_await NextFrame()) {
            if (hero->magazine->BulletNumber() == 0) co_await Reload();
            if (const auto crowd = FindMissileTarget()) co_await CallMissile(*crowd);
            if (const auto quarry = ChooseQuarry()) co_await (hand ? HuntByMouse(*quarry) : Hunt(*quarry));
        }
    }

    /// Takes the finger off without firing.
    void LetGo() override {
        driver->SetTurnRate(0);
        turnKeys.Hold(*driver, 0);
        // The finger goes up 50 units away from where it went down, whereas Fire lifts it at the
        // thumb's own place. This may be called with no finger down.
        driver->Touch(Kind::Up, Thumb() + Vec2{0, 50}, finger);
    }

private:
    static constexpr int finger = 500;

    static Vec2 Thumb() { return ScreenSize() * Vec2{0.7f, 0.45f}; }
    // Signed degrees from the hero's heading to the point. The bearing comes from the point's
    // position alone, so it is seen from the origin, from which ListQuarry measures distance too.
    float TurnTo(const Node& point) const { return DeltaAngle(hero->GetNode().Yaw(), YawOf(point.Position())); }

    std::optional<Quarry> ChooseQuarry() const {
        std::optional<Quarry> best;
        const auto appeal = [&](const Quarry& quarry) { return quarry.urgency - std::abs(TurnTo(*quarry.point)); };
        for (Quarry& quarry : ListQuarry()) {
            // For 0.6 s after a shot its target is passed over, so the bot turns to another
            // instead of wasting a second bullet.
            const bool bulletOnItsWay =
                quarry.point == lastFiredAt && Time().Now() < lastShotTime + bulletFlightSeconds;
            // The appeal reads the point's node, so it is worked out only once `isWorthIt` has
            // passed. On a tie the earlier quarry stays.
            if (!bulletOnItsWay && quarry.isWorthIt() && (!best || appeal(quarry) > appeal(*best))) best = quarry;
        }
        return best;
    }

    // Aims by setting a turn rate each frame until the aim has rested on the target long enough,
    // then fires. Each way out of the loop ends in LetGo, so no turning is left over for the next
    // hunt.
    Routine Hunt(Quarry quarry) {
        co_await Seconds(talent.reaction * random.Range(0.6f, 1.4f));
        // Drawn once a hunt, so the aim is off by a steady amount and does not tremble. With a
        // wobble of 2, draws of 0.5 and 0.7 give 0.4 degrees.
        const float error = talent.wobble * (random.Value() + random.Value() - 1);
        driver->Touch(Kind::Down, Thumb(), finger);

        constexpr float closeEnough = 1;  // degrees
        constexpr float eagerness = 12;   // degrees a second for each degree that is left
        const double giveUpAt = Time().Now() + longestHunt;
        float onTarget = 0;
        for (float lastHeading = NAN;; co_await NextFrame()) {
            // Past half the settling time he shoots even if the target has just stopped being
            // worth it; a careful player still breaks off.
            const bool committed = onTarget > talent.settling / 2 && !talent.careful;
            // The point is tested first because the lines below read its position.
            if (!quarry.point || Time().Now() > giveUpAt || (!committed && !quarry.isWorthIt())) break;

            // Following a runner means turning with him, and not only after him.
            const float heading = YawOf(quarry.point->Position());
            // Degrees a second: a bearing that moves 0.5 degrees in a frame of 1/60 s gives 30.
            // The first frame has no earlier bearing and counts as still.
            const float drift =
                std::isnan(lastHeading) ? 0 : DeltaAngle(lastHeading, heading) / float(Driver::frameSeconds);
            const float left = TurnTo(*quarry.point) + error;
            // With 5 degrees left and a drift of 10, the rate is 5 * 12 + 10 = 70, unless the
            // talent's turn rate is lower.
            driver->SetTurnRate(Clamp(left * eagerness + drift, -talent.turnRate, talent.turnRate));
            lastHeading = heading;

            // One frame off the target starts the count again from 0.
            onTarget = std::abs(left) < closeEnough ? onTarget + Time().Delta() : 0;
            if (onTarget > talent.settling && MayFire()) {
                Fire(quarry);
                break;
            }
        }
        LetGo();
        // Leaves a frame between this lift and the next touch down.
        co_await NextFrame();
    }

    /// Aims as a desktop player does: by a key toward what is far round, then by sweeps of the mouse, following a
    /// runner as he goes.
    Routine HuntByMouse(Quarry quarry) {
        co_await Seconds(talent.reaction * random.Range(0.6f, 1.4f));
        const float error = talent.wobble * (random.Value() + random.Value() - 1);
        driver->Touch(Kind::Down, Thumb(), finger);

        constexpr float closeEnough = 1;  // degrees
        // at(0) throws if the scene has no TurningDrag.
        const float degreesPerUnit = World::Current().FindAll<TurningDrag>().at(0)->degreesPerUnit;
        const double giveUpAt = Time().Now() + longestHunt;
        double nextLook = Time().Now();
        float onTarget = 0;
        sweepFrames = 0;
        // While this is NAN, the comparison below that ends the hunt is false, so no warning means
        // no breaking off.
        double warnedAt = NAN;  // when he saw that another is about to fire
        for (float lastHeading = NAN;; co_await NextFrame()) {
            const bool committed = onTarget > talent.settling / 2 && !talent.careful;
            if (!quarry.point || Time().Now() > giveUpAt || (!committed && !quarry.isWorthIt())) break;
            // A warning on the screen draws the eye from whatever he was after.
            if (std::isnan(warnedAt) && IsAnotherWarning(quarry)) warnedAt = Time().Now();
            // He needs his reaction time to heed the warning, and a shot that is nearly ready is
            // still taken first.
            if (!committed && Time().Now() > warnedAt + talent.reaction) break;

            const float heading = YawOf(quarry.point->Position());
            // Degrees for this one frame, not a second as in Hunt, because the mouse is dragged by
            // an amount and not at a rate.
            const float drift = std::isnan(lastHeading) ? 0 : DeltaAngle(lastHeading, heading);
            lastHeading = heading;
            const float left = TurnTo(*quarry.point) + error;
            // The product is the degrees still to go in the key's direction, and it turns negative
            // once he is past. With the left key held, -4 left gives 4, which lets go if
            // keyLetGoAt is 5.
            if (turnKeys.Held() != 0 && left * static_cast<float>(turnKeys.Held()) < keyLetGoAt) {
                turnKeys.Hold(*driver, 0);
                nextLook = Time().Now() + hand->secondLook;
            }
            if (turnKeys.Held() == 0 && sweepFrames == 0 && Time().Now() >= nextLook && std::abs(left) > closeEnough) {
                // The next look waits until this sweep has ended and he has had time to see where
                // it stopped: a sweep of 0.3 s and a second look of 0.2 s make 0.5 s.
                nextLook = Time().Now() + StartTurn(left) + hand->secondLook;
            }

            const float turn = hand->pursuit * drift + TakeSweepStep();
            // While a key turns the view the mouse rests, or the two would add up.
            if (turnKeys.Held() == 0) driver->DragToTurn(turn / degreesPerUnit);

            // Time on the target does not count during a sweep, which may just be passing over it.
            onTarget = std::abs(left) < closeEnough && sweepFrames == 0 ? onTarget + Time().Delta() : 0;
            if (onTarget > talent.settling && MayFire()) {
                Fire(quarry);
                break;
            }
        }
        LetGo();
        co_await NextFrame();
    }

    /// Holds a key toward what is too far for a sweep, or sweeps toward it. Gives the seconds that it takes.
    float StartTurn(float left) {
        // Far turns go to a key and give 0 seconds, since HuntByMouse decides each frame when to
        // let go.
        if (std::abs(left) > Hand::longestSweep) {
            constexpr float viewLag = 0.06f;  // seconds that the view takes to follow the heading
            turnKeys.Hold(*driver, left > 0 ? 1 : -1);
            // He lets go where he expects the view to come to rest, give or take his timing.
            const float rate = World::Current().FindAll<TurningKeys>().at(0)->degreesPerSecond;
            // At 100 degrees a second and with no error in timing, the key is let go 6 degrees
            // early.
            keyLetGoAt = rate * (viewLag + hand->keyTiming * Bell(random) / 2);
            return 0;
        }
        const float length = std::abs(left);
        // The time grows with the logarithm of the distance, as in Fitts's law: 7 degrees count as
        // log2(8) = 3 bits.
        const float seconds = Hand::sweepStart + hand->sweepSecondsPerBit * std::log2(1 + length);
        // The error scales with the length, so a long sweep misses by more and the next look
        // starts a shorter one.
        sweepLeft = left * (1 + hand->sweepError * Bell(random));
        // At least one frame, since 0 means that no sweep is running.
        sweepFrames = std::max(1, RoundToInt(seconds / Driver::frameSeconds));
        return seconds;
    }

    /// Degrees of the running sweep for this frame.
    float TakeSweepStep() {
        if (sweepFrames == 0) return 0;
        // Dividing what is left by the frames left gives equal steps: 9 degrees over 3 frames go
        // as 3, 3 and 3.
        const float step = sweepLeft / static_cast<float>(sweepFrames--);
        sweepLeft -= step;
        return step;
    }

    static bool IsAnotherWarning(const Quarry& quarry) {
        return std::ranges::any_of(Enemy::ActiveMovers(), [&](const Enemy* enemy) {
            return !enemy->IsDead() && enemy->shoot->IsWarning() && enemy->hitPoint != quarry.point;
        });
    }

    bool MayFire() const {
        if (!hero->magazine->IsShootAvailable()) return false;
        const ScopeTarget inLine = hero->GetAimTarget();
        // A careful player also wants something in line that can be hit; others fire at whatever
        // the aim rests on.
        return !talent.careful || (inLine.hitT && inLine.canBeHit);
    }

    void Fire(const Quarry& quarry) {
        driver->Touch(Kind::Up, Thumb(), finger);
        const Handle<Node> inLine = hero->GetAimTarget().hitT;
        // The shot may meet something in front of the quarry, and then that is what ChooseQuarry
        // leaves alone for a while.
        lastFiredAt = inLine ? inLine : quarry.point;
        lastShotTime = Time().Now();
    }

    Routine Reload() {
        co_await Seconds(talent.reaction / 2);
        driver->Touch(Kind::Down, Thumb(), finger);
        // The touch is held for the magazine's shootTime and ended by LetGo, not by Fire, so no
        // shot is noted.
        co_await Seconds(hero->magazine->shootTime);
        LetGo();
    }

    /// A missile costs the streak, so it is for when there is none to lose and several enemies stand together.
    std::optional<Vec2> FindMissileTarget() const {
        constexpr float blastRadius = 6;
        constexpr double restBetweenMissiles = 20;
        const bool affordable = hero->magazine->MagazineNumber() >= 4 && ScoreSystem::instance->Multiplier() == 1;
        // As lastMissileTime starts at 0, no missile is called before the clock reaches 20 s
        // either.
        if (talent.careful || !affordable || Time().Now() < lastMissileTime + restBetweenMissiles) return std::nullopt;
        for (const Enemy* enemy : Enemy::ActiveMovers()) {
            const Vec3 place = enemy->GetNode().Position();
            const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(place);
            // A point behind the camera can still have screen coordinates, so its depth must be
            // positive as well.
            const bool inView = onScreen.z > 0 && Rect{{}, ScreenSize()}.Contains(onScreen);
            if (inView && enemy->IsTakingCover() && LivingEnemiesNear(place, blastRadius) >= 2) return onScreen;
        }
        return std::nullopt;
    }

    Routine CallMissile(Vec2 target) {
        // Noted before the button is looked for, so a call that finds none also waits out the rest
        // between missiles.
        lastMissileTime = Time().Now();
        const auto button = driver->FindTouchPoint("Missile Button");
        if (!button) co_return;
        driver->Touch(Kind::Down, *button, finger);
        co_await Seconds(talent.reaction);
        // The missile is dragged from its button to the place found earlier; enemies that move
        // meanwhile are not followed.
        driver->Touch(Kind::Move, target, finger);
        co_await Seconds(talent.settling);
        driver->Touch(Kind::Up, target, finger);
    }

    Handle<Node> lastFiredAt;
    double lastShotTime = 0;
    HeldKeys turnKeys;
    float keyLetGoAt = 0;  // degrees short of the target
    float sweepLeft = 0;   // degrees
    int sweepFrames = 0;
    double lastMissileTime = 0;
};

}  // namespace

BotResult RunBot(Driver& driver, double seconds, const BotRound& round,
                 const std::function<Handle<RoundBot>(Node&)>& make) {
    // Unscaled time runs on while the game is paused, so a pause cannot outlast the limit. The
    // wait for the briefing counts as well.
    const double start = Time().UnscaledNow();
    if (round.inBriefing) {
        driver.WaitUntilVisible("Continue");
        driver.Tap("Continue");
    }

    const Handle<RoundBot> bot = make(driver.GetWorld().CreateNode("Bot"));
    bot->driver = &driver;
    // Seeded before Play starts, so the same seed at the same frame draws the same numbers.
    bot->random.Seed(driver.Seed() + static_cast<std::uint64_t>(Time().Frame()));
    if (round.flow && !round.flow->HasEnded()) bot->StartRoutine(bot->Play());

    BotResult result;
    const Handle<IRoundFlow>& flow = round.flow;
    // The handle is tested on each pass because the round may be destroyed during a frame.
    while (flow && !result.ended && Time().UnscaledNow() - start < seconds) {
        driver.RunFrame();
        const bool idle = flow && (flow->HasEnded() || Time().scale == 0);
        if (!idle) continue;
        // A stopped routine does not reach its own LetGo, so the finger, keys and turning are
        // released here.
        bot->StopAllRoutines();
        bot->LetGo();
        if (driver.FindTouchPoint("Offer/Panel/Close")) driver.Tap("Offer/Panel/Close");
        // The round counts as ended only when its Exit can be seen; if the time runs out first,
        // `ended` keeps its default.
        result.ended = flow && flow->HasEnded() && driver.FindVisible("Exit");
    }
    if (bot) {
        bot->LetGo();
        bot->GetNode().DestroyNow();
    }
    result.seconds = Time().UnscaledNow() - start;
    result.score = round.score();
    return result;
}

BotResult Autoplay(Driver& driver, double seconds, float skill, Controls controls) {
    const auto round = GameplayManager::Instance;
    if (!round) throw std::runtime_error("No round is being played.");
    const auto score = [] { return ScoreSystem::instance ? ScoreSystem::instance->Score() : 0; };
    return RunBot(driver, seconds, {round, !round->HasStarted(), score}, [&](Node& node) {
        Bot& bot = node.Add<Bot>();
        bot.talent = Talent(skill);
        // Having a hand is what makes Play choose HuntByMouse over Hunt.
        if (controls == Controls::Desktop) bot.hand.emplace(skill);
        bot.hero = round->HeroT()->Get<HeroShooter>();
        return Handle<RoundBot>(bot);
    });
}

void HeldKeys::Hold(Driver& driver, int direction) {
    if (direction == held) return;
    // The old key goes up before the new one goes down, so the two are not held together.
    if (held != 0) driver.SetKey(held > 0 ? right : left, false);
    if (direction != 0) driver.SetKey(direction > 0 ? right : left, true);
    held = direction;
}

// Meant to be called each frame, with the signed gap in degrees and a speed above 0 in degrees a
// second. Far gaps hold a key down; near ones are closed by short presses with a look between
// them.
void KeyTurner::Turn(Driver& driver, const Hand& hand, Random& random, float gap, float speed) {
    const double now = Time().Now();
    // A nudge runs its length undisturbed; the first call after it lets go of the key below, or
    // holds on if the gap is still wide.
    if (now < nudgeEnds) return;
    const int toward = gap > 0 ? 1 : -1;
    // With a keyTiming of 0.05 s and 120 degrees a second, a gap above 6 degrees keeps the key
    // down.
    if (std::abs(gap) > hand.keyTiming * speed) {
        keys.Hold(driver, toward);
        return;
    }
    if (keys.Held() != 0) {
        keys.Hold(driver, 0);
        nextNudge = now + hand.secondLook;
        return;
    }
    if (now < nextNudge || std::abs(gap) < smallestNudge) return;
    const float press = std::abs(gap) / speed * (1 + hand.sweepError * Bell(random));
    // A gap of 3 degrees at 120 a second asks for 0.025 s. The floor of 1/60 s keeps the press
    // from being shorter than a frame at 60 a second.
    nudgeEnds = now + std::max(press, 1.0f / 60);
    keys.Hold(driver, toward);
}
