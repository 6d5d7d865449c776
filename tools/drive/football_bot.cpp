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
constexpr float shotInset = 0.75f;    // metres inside a post that a shot aims for
constexpr float touchlineMargin = 5;  // metres: a teammate nearer a line than this is a pass that may run out
constexpr float closeRival = 8;       // metres from the kicker within which an opponent is the more dangerous

/// What a player of some skill makes of the pitch, beyond aiming.
struct Footballcraft {
    explicit Footballcraft(float skill)
        : shotReach(Lerp(0.65f, 0.85f, skill)),
          bendLiking(Lerp(0.2f, 0.7f, skill)),
          laneClearance(Lerp(2.4f, 4.0f, skill)),
          shotClearance(Lerp(0.3f, 1.6f, skill)),
          forwardLiking(Lerp(0.6f, 1.4f, skill)),
          patience(Lerp(1.0f, 3.0f, skill)),
          shortestPass(Lerp(0.2f, 0.5f, skill)),
          holdShare(Lerp(0.3f, 0.12f, skill)) {}

    float shotReach;      // of the kick's reach, the distance from the goal within which it shoots
    float bendLiking;     // the chance that a shot is bent round the keeper
    float laneClearance;  // metres that an opponent must stand off a pass's lane for it to look safe
    float shotClearance;  // the same for a shot, keeper aside
    float forwardLiking;  // how much a pass toward the goal counts over a safe one
    float patience;       // seconds that it waits for a teammate to come free before it kicks anyway
    float shortestPass;   // of the kick's reach: a teammate nearer is passed over, as the ball runs on past him fast
    float holdShare;      // of the longest hold, how long the finger stays down
};

/// Who had the ball when the bot last looked, and since when: a player's memory, kept across the bots of one match
/// that short stretches of play each start afresh, so that his patience with a marked-out holder runs out.
struct HeldSince {
    int match = -1;  // node identifiers, which one seed gives alike in every run
    int owner = -1;
    double since = 0;
};
HeldSince lastHolder;

/// Plays a match from a routine of its own, by the finger and the turning of the phone, or by keys and mouse.
class FootballBot final : public RoundBot {
public:
    Talent talent{0};
    Footballcraft craft{0};
    std::optional<Hand> hand;  // none: it plays a phone
    Handle<FootballGameplayManager> game;

    // A pitch seen from high up hides a smaller miss of the aim than a street does.
    FootballBot() { turner.smallestNudge = 0.4f; }

    Routine Play() override {
        for (;; co_await NextFrame()) {
            if (game->State() != MatchPhase::Possession || !game->owner || Time().scale == 0) {
                onTargetSince.reset();
                continue;
            }
            if (!aim) {
                onTargetSince.reset();
                continue;
            }
            if (std::abs(AimGap()) > tolerance) {
                onTargetSince.reset();
                continue;
            }
            if (!onTargetSince) onTargetSince = Time().Now();
            if (Time().Now() - *onTargetSince < talent.settling) continue;
            // A last glance along the line before the finger goes down: a pass that an opponent has stepped into
            // is given up for another.
            if (passing && Lane(Holder(), *aim) < craft.laneClearance * 0.8f &&
                Time().Now() - lastHolder.since < craft.patience) {
                onTargetSince.reset();
                Look();
                continue;
            }
            co_await Kick();
            onTargetSince.reset();
            aim.reset();
        }
    }

    void LetGo() override {
        driver->SetTurnRate(0);
        turner.Release(*driver);
        if (fingerDown) driver->Touch(Kind::Up, Thumb(), finger);
        fingerDown = false;
        kicking = false;
    }

protected:
    void OnFrame() override {
        if (!game || game->State() != MatchPhase::Possession || !game->owner || Time().scale == 0) {
            driver->SetTurnRate(0);
            turner.Stop(*driver);
            aim.reset();
            owner = nullptr;
            lastHolder = {};
            return;
        }
        if (kicking) return;  // the aim stays where it was when the finger went down
        if (game->owner != owner || Time().Now() >= nextLook) Look();
        Turn();
    }

private:
    static constexpr int finger = 800;

    static Vec2 Thumb() { return ScreenSize() * Vec2{0.5f, 0.38f}; }

    Vec3 Holder() const { return game->owner->GetNode().Position(); }
    float AimYaw() const { return YawOf(game->targetDirection); }

    /// Chooses where the ball goes: at the goal when it is near enough for a shot with pace, else to the teammate
    /// who is best to pass to; with nobody free it waits a moment for the runs, then kicks toward the goal anyway.
    void Look() {
        const int match = game->GetNode().Id(), holder = game->owner->GetNode().Id();
        if (match != lastHolder.match || holder != lastHolder.owner || lastHolder.since > Time().Now()) {
            lastHolder = {match, holder, Time().Now()};
        }
        owner = game->owner;
        nextLook = Time().Now() + talent.reaction * random.Range(1.0f, 2.0f);
        aimError = talent.wobble * random.Range(-1.0f, 1.0f);
        bend = 0;
        passing = false;
        const Vec3 from = Holder();
        const Vec3 goal = game->Goal();
        const float range = game->Range();
        const float toGoal = Length(Flattened(goal - from));
        const bool open = std::abs(from.x) < toGoal;  // not from so wide that the goal mouth is a sliver
        const bool patient = Time().Now() - lastHolder.since < craft.patience;
        if (!game->throwing && open && toGoal < range * craft.shotReach) {
            // With a defender in the way of both corners it looks for a pass first, for a while.
            if (const std::optional<float> side = OpenSide(from); side || !patient) {
                return Shoot(from, range, side.value_or(KeeperFreeSide(from)));
            }
        }
        aim = PassPoint(from, range, craft.laneClearance);
        passing = aim.has_value();
        tolerance = Lerp(4.0f, 2.0f, Clamp01(talent.turnRate / 240));
        if (aim) return;
        if (patient) return;
        if (!game->throwing && open && toGoal < range + 1)
            return Shoot(from, range, OpenSide(from).value_or(KeeperFreeSide(from)));
        aim = PassPoint(from, range, 0);  // the least bad of the passes
        passing = aim.has_value();
        if (!aim) aim = ForwardPoint(from, range);
    }

    /// Aims inside the post that the keeper leaves open; sometimes a little wide of it with a swipe that curls the
    /// ball back in, judged from how the aim line bends.
    void Shoot(Vec3 from, float range, float side) {
        aim = Corner(side);
        tolerance = Lerp(3.0f, 1.2f, Clamp01(talent.turnRate / 240));
        if (!game->curveAngle || !random.Chance(craft.bendLiking)) return;
        // A curl of b degrees over the whole reach moves the ball b·π/180·d²/reach sideways after d metres.
        const float degrees = game->curveAngle->GetCurrentLevelValue();
        const float d = Length(Flattened(*aim - from));
        const float drift = degrees * pi / 180 * d * d / std::max(range, 1.0f);
        bend = -side;
        aim->x += side * std::min(drift, game->goalWidth / 2);
    }

    /// The side of the goal (-1 left, 1 right) that the keeper leaves open.
    float KeeperFreeSide(Vec3 from) const {
        const float keeperX = game->defendingKeeper ? game->defendingKeeper->GetNode().Position().x : 0;
        return keeperX > 0.3f ? -1.0f : keeperX < -0.3f ? 1.0f : (from.x > 0 ? -1.0f : 1.0f);
    }

    Vec3 Corner(float side) const { return {side * (game->goalWidth / 2 - shotInset), 0, game->Goal().z}; }

    /// The corner, the keeper's free one first, that no outfield opponent stands in the way of; none when both are
    /// covered.
    std::optional<float> OpenSide(Vec3 from) const {
        const float first = KeeperFreeSide(from);
        for (const float side : {first, -first}) {
            if (Lane(from, Corner(side), false) >= craft.shotClearance) return side;
        }
        return std::nullopt;
    }

    /// The teammate within the kick's reach, onside and inside the lines, whose lane no opponent stands within
    /// `clearance` of; further upfield and the clearer lane first.
    std::optional<Vec3> PassPoint(Vec3 from, float range, float clearance) {
        std::optional<Vec3> best;
        float bestScore = -INFINITY;
        const float line = game->rules.OffsideLine(from.z);
        const float halfWidth = game->pitch.x / 2 - touchlineMargin;
        const float goalLine = game->pitch.y / 2 - touchlineMargin / 2;
        for (const PlayerHandle& mate : game->players) {
            if (!mate || mate == game->owner || !mate->Friendly() || mate->Goalkeeper() || !mate->Available()) {
                continue;
            }
            const Vec3 at = mate->GetNode().Position();
            const float distance = Length(Flattened(at - from));
            if (distance < std::max(game->teammateClearance, range * craft.shortestPass) || distance > range * 0.95f) {
                continue;
            }
            if (at.z > line || std::abs(at.x) > halfWidth || at.z > goalLine) continue;
            // The aim line shows where the ball stops if nobody takes it: a pass whose line runs out is left alone.
            const Vec3 end = from + Normalized(Flattened(at - from)) * range;
            if (std::abs(end.x) > game->pitch.x / 2 || end.z > game->pitch.y / 2) continue;
            const float lane = Lane(from, at);
            if (lane < clearance) continue;
            const float progress = at.z - from.z;
            if (progress < -range / 2) continue;
            const float score = craft.forwardLiking * progress / 4 + std::min(lane, 6.0f) / 2 -
                                std::abs(at.x) / halfWidth + random.Range(0.0f, 1.0f);
            if (score > bestScore) {
                bestScore = score;
                best = at;
            }
        }
        return best;
    }

    /// With nobody free: the point toward the goal that keeps the ball inside the lines.
    Vec3 ForwardPoint(Vec3 from, float range) const {
        const Vec3 toward = Normalized(Flattened(game->Goal() - from));
        Vec3 to = from + toward * range * 0.6f;
        to.x = Clamp(to.x * 0.7f, -(game->pitch.x / 2 - touchlineMargin), game->pitch.x / 2 - touchlineMargin);
        return to;
    }

    /// How near the nearest opponent stands to the line from one point to another, in metres; one close to the
    /// kicker counts nearer, as he is on the ball before it has pace.
    float Lane(Vec3 from, Vec3 to, bool withKeeper = true) const {
        float lane = INFINITY;
        for (const PlayerHandle& rival : game->players) {
            if (!rival || rival->Friendly() || !rival->Available() || (!withKeeper && rival->Goalkeeper())) continue;
            const Vec3 at = rival->GetNode().Position();
            const float closeness = std::max(0.0f, closeRival - Length(Flattened(at - from)));
            lane = std::min(lane, DistanceToSegment(at, from, to) - 0.3f * closeness);
        }
        return lane;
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
        if (hand) return turner.Turn(*driver, *hand, random, gap, game->keyboardDegreesPerSecond);
        driver->SetTurnRate(Clamp(gap * 6, -talent.turnRate, talent.turnRate));
    }

    /// Presses, drags sideways for a bend, and lifts well before the kick would go by itself.
    Routine Kick() {
        driver->SetTurnRate(0);
        turner.Release(*driver);
        Vec2 at = Thumb();
        driver->Touch(Kind::Down, at, finger);
        fingerDown = true;
        kicking = true;
        const float longest = game->curveTime ? game->curveTime->GetCurrentLevelValue() : 1;
        const float hold = std::max(0.08f, longest * craft.holdShare * random.Range(0.7f, 1.3f));
        // The swipe is judged once, as the finger goes down, whatever the bot looks at meanwhile.
        const float swipe = bend;
        if (swipe != 0) {
            const float step = ScreenSize().x * game->fullSwipeWidth * swipe / swipeFrames;
            for (int frame = 0; frame < swipeFrames; ++frame) {
                co_await NextFrame();
                at.x += step;
                driver->Touch(Kind::Move, at, finger);
            }
        }
        co_await Seconds(hold);
        driver->Touch(Kind::Up, at, finger);
        fingerDown = false;
        kicking = false;
        co_await Seconds(talent.reaction / 2);
    }

    PlayerHandle owner;
    std::optional<Vec3> aim;
    float bend = 0;  // -1 to 1 of the fullest swipe; positive to the right
    float tolerance = 3;
    float aimError = 0;  // degrees
    std::optional<double> onTargetSince;
    double nextLook = 0;
    KeyTurner turner;
    bool fingerDown = false;
    bool kicking = false;
    bool passing = false;  // the aim is at a teammate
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
