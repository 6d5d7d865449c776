#include "drive/football_bot.h"

#include <algorithm>
#include <cmath>

#include "drive/bot_talent.h"
#include "drive/driver.h"
#include "engine/scene/world.h"
#include "frontend/upgrades/upgrade_element_so.h"
#include "modes/football/match/football_gameplay_manager.h"

namespace {

using MatchPhase = FootballGameplayManager::Phase;
using Kind = PointerEvent::Kind;

constexpr int swipeFrames = 6;
constexpr float shotInset = 0.9f;      // metres inside a post that a shot aims for
constexpr float laneClearance = 2.4f;  // metres: an opponent nearer the lane than this may cut a pass out
constexpr float smallestNudge = 0.4f;  // degrees: a player at the keys lets a smaller miss of the aim be

/// What a player of some skill makes of the pitch, beyond aiming.
struct Footballcraft {
    explicit Footballcraft(float skill)
        : shootFrom(Lerp(14.0f, 22.0f, skill)),
          bendLiking(Lerp(0.1f, 0.7f, skill)),
          forwardLiking(Lerp(0.4f, 1.0f, skill)),
          holdShare(Lerp(0.45f, 0.2f, skill)) {}

    float shootFrom;      // metres from the goal within which it shoots when the kick reaches
    float bendLiking;     // the chance that a shot is bent round the keeper
    float forwardLiking;  // how much a pass toward the goal counts over a safe one
    float holdShare;      // of the longest hold, how long the finger stays down
};

/// Plays a match from a routine of its own, by the finger and the turning of the phone, or by keys and mouse.
class FootballBot final : public RoundBot {
public:
    Talent talent{0};
    Footballcraft craft{0};
    std::optional<Hand> hand;  // none: it plays a phone
    Handle<FootballGameplayManager> game;

    Routine Play() override {
        for (;; co_await NextFrame()) {
            if (game->State() != MatchPhase::Possession || !game->owner || Time().scale == 0) {
                onTargetSince.reset();
                continue;
            }
            if (!aim) continue;
            if (std::abs(AimGap()) > tolerance) {
                onTargetSince.reset();
                continue;
            }
            if (!onTargetSince) onTargetSince = Time().Now();
            if (Time().Now() - *onTargetSince < talent.settling) continue;
            co_await Kick();
            onTargetSince.reset();
            aim.reset();
        }
    }

    void LetGo() override {
        driver->SetTurnRate(0);
        turnKeys.Hold(*driver, 0);
        if (fingerDown) driver->Touch(Kind::Up, Thumb(), finger);
        fingerDown = false;
    }

protected:
    void OnFrame() override {
        if (!game || game->State() != MatchPhase::Possession || !game->owner || Time().scale == 0) {
            driver->SetTurnRate(0);
            turnKeys.Hold(*driver, 0);
            nudgeEnds = 0;
            aim.reset();
            owner = nullptr;
            return;
        }
        if (game->owner != owner || Time().Now() >= nextLook) Look();
        Turn();
    }

private:
    static constexpr int finger = 800;

    static Vec2 Thumb() { return ScreenSize() * Vec2{0.5f, 0.38f}; }

    Vec3 Holder() const { return game->owner->GetNode().Position(); }
    float AimYaw() const { return YawOf(game->targetDirection); }

    /// Chooses where the ball goes: the far side of the goal when it is in range, else the teammate who is best to
    /// pass to, else the goal anyway.
    void Look() {
        owner = game->owner;
        nextLook = Time().Now() + talent.reaction * random.Range(1.0f, 2.0f);
        aimError = talent.wobble * random.Range(-1.0f, 1.0f);
        bend = 0;
        const Vec3 from = Holder();
        const Vec3 goal = game->Goal();
        const float range = game->Range();
        const float toGoal = Length(goal - from);
        if (toGoal < std::min(craft.shootFrom, range + 1) && !game->throwing) {
            aim = ShotPoint(from);
            // A bend to the keeper's far side, with the aim a little wide of the post it curls back to.
            if (random.Chance(craft.bendLiking)) {
                const float side = aim->x > 0 ? 1.0f : -1.0f;
                bend = -side;
                aim->x += side * 1.2f;
            }
            tolerance = Lerp(3.0f, 1.2f, Clamp01(talent.turnRate / 240));
            return;
        }
        aim = PassPoint(from, range);
        if (!aim) aim = Vec3{from.x * 0.5f, 0, goal.z};
        tolerance = Lerp(4.0f, 2.0f, Clamp01(talent.turnRate / 240));
    }

    Vec3 ShotPoint(Vec3 from) const {
        const float half = game->goalWidth / 2 - shotInset;
        const float keeperX = game->defendingKeeper ? game->defendingKeeper->GetNode().Position().x : 0;
        const float side = keeperX > 0.3f ? -1.0f : keeperX < -0.3f ? 1.0f : (from.x > 0 ? -1.0f : 1.0f);
        return {side * half, 0, game->Goal().z + 0.5f};
    }

    /// The teammate within the kick's reach, onside, whose lane no opponent stands near, further upfield first.
    std::optional<Vec3> PassPoint(Vec3 from, float range) {
        std::optional<Vec3> best;
        float bestScore = -INFINITY;
        const float line = game->rules.OffsideLine(from.z);
        for (const PlayerHandle& mate : game->players) {
            if (!mate || mate == game->owner || !mate->Friendly() || mate->Goalkeeper() || !mate->Available()) {
                continue;
            }
            const Vec3 at = mate->GetNode().Position();
            const float distance = Length(Flattened(at - from));
            if (distance < game->teammateClearance || distance > range * 0.92f) continue;
            if (at.z > line) continue;
            float lane = INFINITY;
            for (const PlayerHandle& rival : game->players) {
                if (!rival || rival->Friendly() || !rival->Available()) continue;
                lane = std::min(lane, DistanceToSegment(rival->GetNode().Position(), from, at));
            }
            if (lane < laneClearance * 0.5f) continue;
            const float score =
                craft.forwardLiking * (at.z - from.z) / 10 + std::min(lane, 6.0f) + random.Range(0.0f, 1.0f);
            if (score > bestScore) {
                bestScore = score;
                best = at;
            }
        }
        return best;
    }

    static float DistanceToSegment(Vec3 point, Vec3 a, Vec3 b) {
        const Vec3 ab = Flattened(b - a);
        const float t = Clamp01(Dot(Flattened(point - a), ab) / std::max(Dot(ab, ab), 0.01f));
        return Length(Flattened(point - (a + ab * t)));
    }

    /// Degrees to turn the aim to the right to lie on what it aims at, wobble included.
    float AimGap() const {
        if (!aim) return 0;
        return DeltaAngle(AimYaw(), YawOf(*aim - Holder())) + aimError;
    }

    void Turn() {
        if (!aim) return;
        const float gap = AimGap();
        if (hand) return TurnByKeys(gap);
        driver->SetTurnRate(Clamp(gap * 6, -talent.turnRate, talent.turnRate));
    }

    /// Holds a key across a wide gap and lets go near the end; a gap too small for that gets a short press judged
    /// from its size, and is looked at again a moment after.
    void TurnByKeys(float gap) {
        const double now = Time().Now();
        const float speed = game->keyboardDegreesPerSecond;
        if (now < nudgeEnds) return;
        const int toward = gap > 0 ? 1 : -1;
        if (std::abs(gap) > hand->keyTiming * speed) {
            turnKeys.Hold(*driver, toward);
            return;
        }
        if (turnKeys.Held() != 0) {
            turnKeys.Hold(*driver, 0);
            nextNudge = now + hand->secondLook;
            return;
        }
        if (now < nextNudge || std::abs(gap) < smallestNudge) return;
        const float press = std::abs(gap) / speed * (1 + hand->sweepError * Bell(random));
        nudgeEnds = now + std::max(press, 1.0f / 60);
        turnKeys.Hold(*driver, toward);
    }

    /// Presses, drags sideways for a bend, and lifts well before the kick would go by itself.
    Routine Kick() {
        driver->SetTurnRate(0);
        turnKeys.Hold(*driver, 0);
        Vec2 at = Thumb();
        driver->Touch(Kind::Down, at, finger);
        fingerDown = true;
        const float longest = game->curveTime ? game->curveTime->GetCurrentLevelValue() : 1;
        const float hold = std::max(0.08f, longest * craft.holdShare * random.Range(0.7f, 1.3f));
        if (bend != 0) {
            const float width = ScreenSize().x * game->fullSwipeWidth * std::abs(bend);
            for (int frame = 0; frame < swipeFrames; ++frame) {
                co_await NextFrame();
                at.x += bend / std::abs(bend) * width / swipeFrames;
                driver->Touch(Kind::Move, at, finger);
            }
        }
        co_await Seconds(hold);
        driver->Touch(Kind::Up, at, finger);
        fingerDown = false;
        co_await Seconds(talent.reaction / 2);
    }

    PlayerHandle owner;
    std::optional<Vec3> aim;
    float bend = 0;  // -1 to 1 of the fullest swipe; positive to the right
    float tolerance = 3;
    float aimError = 0;  // degrees
    std::optional<double> onTargetSince;
    double nextLook = 0;
    double nudgeEnds = 0;
    double nextNudge = 0;
    HeldKeys turnKeys;
    bool fingerDown = false;
};

}  // namespace

Handle<FootballGameplayManager> CurrentFootballMatch() {
    const auto matches = World::Current().FindAll<FootballGameplayManager>();
    return matches.empty() ? Handle<FootballGameplayManager>{} : matches.front();
}

BotResult AutoplayFootball(Driver& driver, double seconds, float skill, Controls controls) {
    const Handle<FootballGameplayManager> game = CurrentFootballMatch();
    if (!game) throw std::runtime_error("No football match is being driven.");
    const auto score = [] {
        const auto match = CurrentFootballMatch();
        return match ? match->points : 0;
    };
    const bool inBriefing = game->State() == MatchPhase::Briefing;
    return RunBot(driver, seconds, {game, inBriefing, score}, [&](Node& node) {
        FootballBot& bot = node.Add<FootballBot>();
        bot.talent = Talent(skill);
        bot.craft = Footballcraft(skill);
        if (controls == Controls::Desktop) bot.hand.emplace(skill);
        bot.game = game;
        return Handle<RoundBot>(bot);
    });
}
