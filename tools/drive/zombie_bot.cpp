#include "drive/zombie_bot.h"

#include <algorithm>
#include <cmath>

#include "drive/bot_talent.h"
#include "drive/driver.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "modes/round/ui_magazine.h"
#include "modes/zombie/enemy/zombie_enemy.h"
#include "modes/zombie/hero/zombie_hero.h"
#include "modes/zombie/hero/zombie_laser.h"
#include "modes/zombie/hero/zombie_shoulder_camera.h"
#include "modes/zombie/hud/zombie_hud.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
#include "modes/zombie/run/zombie_route_sign.h"

namespace {

using Phase = ZombieGameplayManager::Phase;
using Kind = PointerEvent::Kind;

constexpr double tapSeconds = 0.05;  // well under the hold that brakes the walk
constexpr int swipeFrames = 4;
constexpr float swipeShare = 0.2f;     // of the screen's width, well past what the gesture needs
constexpr float sightRange = 34;       // metres: the laser's reach, within which a head can pull the sight
constexpr float headHalfWidth = 0.1f;  // metres of a head across the line of fire that still catches it
constexpr float signHalfWidth = 0.5f;
constexpr float rangedUrgency = 8;   // metres: a thrower or shooter counts as this much nearer
constexpr float knifeShare = 0.85f;  // of the knife's reach, within which a swipe is worth it
constexpr float closeCall = 2.2f;    // metres: nearer than this a biter gets the knife whatever the magazine
constexpr float quietDistance = 16;  // metres: with no zombie nearer, a fight is over
constexpr const char* reloadButtonName = "Reload";

/// What a player of some skill makes of a street, beyond aiming.
struct Streetcraft {
    explicit Streetcraft(float skill)
        : knifeLiking(Lerp(0.15f, 0.6f, skill)),
          lowHealth(Lerp(0.35f, 0.6f, skill)),
          patience(Lerp(0.2f, 0.8f, skill)),
          reloadBelow(Lerp(0.0f, 0.45f, skill)) {}

    float knifeLiking;  // the chance that a biter in reach gets the knife though rounds are left
    float lowHealth;    // the share of health below which a health sign comes first
    float patience;     // the chance that a shot waits for the sight to lie on the head
    float reloadBelow;  // the share of a full magazine at or below which it reloads between fights
};

/// Plays a zombie run from a routine of its own, by the finger and the turning of the phone, or by keys and mouse.
class ZombieBot final : public RoundBot {
public:
    Talent talent{0};
    Streetcraft craft{0};
    std::optional<Hand> hand;  // none: it plays a phone
    Handle<ZombieGameplayManager> game;

    Routine Play() override {
        for (;; co_await NextFrame()) {
            if (!game->CanAct()) continue;
            if (game->State() == Phase::Crossroads) {
                if (HasAppeared(sign) && IsOnTarget()) co_await Tap();
            } else if (const Handle<ZombieEnemy> near = KnifeTarget()) {
                co_await Swipe(Side(*near));
            } else if (game->Rounds() == 0 && game->Reserves() > 0) {
                co_await Tap();  // an empty magazine reloads on a tap
            } else if (WantsToReload()) {
                co_await Press(*reloadButton);
            } else if (target && IsOnTarget()) {
                co_await Tap();
                target = nullptr;
            }
        }
    }

    void LetGo() override {
        driver->SetTurnRate(0);
        turner.Release(*driver);
        if (fingerDown) driver->Touch(Kind::Up, Thumb() + Vec2{0, 300}, finger);
        fingerDown = false;
    }

protected:
    void OnFrame() override {
        if (!game || !game->IsPlaying()) {
            // Nothing to aim at: neither the phone nor a key keeps turning.
            driver->SetTurnRate(0);
            turner.Stop(*driver);
            return;
        }
        if (Time().Now() >= nextLook) Look();
        Turn();
    }

private:
    static constexpr int finger = 700;

    static Vec2 Thumb() { return ScreenSize() * Vec2{0.5f, 0.45f}; }

    const ZombieHero& Hero() const { return *game->hero; }
    /// A sign can be shot only once it has grown to its full size, as a player sees.
    static bool HasAppeared(const Handle<ZombieRouteSign>& sign) {
        return sign && sign->hitArea && sign->hitArea->IsEnabled();
    }
    Vec3 Eye() const { return game->laser->Origin(); }
    float AimYaw() const { return YawOf(game->shoulderCamera->AimRotation() * axis::forward); }

    /// Chooses what to aim at: at a crossroads the sign it wants, in a street the zombie that threatens most.
    void Look() {
        nextLook = Time().Now() + talent.reaction * random.Range(0.5f, 1.0f);
        aimError = talent.wobble * random.Range(-1.0f, 1.0f);
        if (game->State() == Phase::Crossroads) {
            sign = WantedSign();
            target = nullptr;
            return;
        }
        sign = nullptr;
        if (target && target->CanBeShot()) return;
        target = nullptr;
        float best = INFINITY;
        for (const Handle<ZombieEnemy>& zombie : game->Enemies()) {
            if (!zombie || !zombie->CanBeShot()) continue;
            const float distance = Length(Flattened(zombie->HeadPoint() - Eye()));
            if (distance > sightRange || !IsWithinReachOfTheAim(zombie->HeadPoint())) continue;
            const float urgency = distance - (zombie->IsRanged() ? rangedUrgency : 0);
            if (urgency < best) {
                best = urgency;
                target = zombie;
            }
        }
    }

    /// The camera turns only so far about the street.
    bool IsWithinReachOfTheAim(Vec3 point) const {
        const float limit = game->shoulderCamera->yawLimit;
        return std::abs(DeltaAngle(game->Heading(), YawOf(point - Eye()))) < limit - 2;
    }

    Handle<ZombieRouteSign> WantedSign() {
        const auto& signs = game->Signs();
        if (signs.empty()) return {};
        // Health when it runs low, then rounds when they do, else what pays.
        const bool fewRounds =
            game->hud && game->hud->magazine && game->Rounds() <= game->hud->magazine->Capacity() * craft.reloadBelow;
        const auto wants = [&](ZombieRouteSign::Reward reward) {
            switch (reward) {
                case ZombieRouteSign::Reward::Health:
                    return game->Health() < craft.lowHealth * game->MaxHealth() ? 4 : 0;
                case ZombieRouteSign::Reward::Magazine:
                    return game->Reserves() == 0 ? 3 : game->Reserves() + 1 < game->MaxMagazines() ? 1 : 0;
                case ZombieRouteSign::Reward::Reload: return game->Rounds() == 0 || fewRounds ? 2 : 0;
                case ZombieRouteSign::Reward::Coins:
                case ZombieRouteSign::Reward::Multiplier: return 1;
            }
            return 0;
        };
        Handle<ZombieRouteSign> chosen = signs[random.Index(signs.size())];
        for (const auto& sign : signs) {
            if (sign && wants(sign->Prize()) > wants(chosen->Prize())) chosen = sign;
        }
        return chosen;
    }

    std::optional<Vec3> AimPoint() const {
        if (sign) return sign->GetNode().Position() + Vec3{0, 1.5f, 0};
        if (target) return target->HeadPoint();
        return std::nullopt;
    }

    /// Degrees to turn the aim to the right to lie on what it aims at, wobble included.
    float AimGap() const {
        const auto point = AimPoint();
        if (!point) return DeltaAngle(AimYaw(), game->Heading());  // back toward the street
        return DeltaAngle(AimYaw(), YawOf(*point - Eye())) + aimError;
    }

    void Turn() {
        const float gap = AimGap();
        if (hand) return turner.Turn(*driver, *hand, random, gap, game->shoulderCamera->keyboardSpeed);
        driver->SetTurnRate(Clamp(gap * 8, -talent.turnRate, talent.turnRate));
    }

    /// The sight's line passes the target within its half width; a careful or patient player waits for the laser.
    bool IsOnTarget() {
        const auto point = AimPoint();
        if (!point) return false;
        const float along = Length(Flattened(*point - Eye()));
        const float halfWidth = sign ? signHalfWidth : headHalfWidth;
        const float tolerance = std::atan2(halfWidth, std::max(along, 0.5f)) * 180 / std::numbers::pi_v<float>;
        if (std::abs(AimGap() - aimError) > (talent.careful ? tolerance : tolerance + std::abs(aimError))) return false;
        if (!talent.careful && random.Value() > craft.patience) return true;
        RaycastHit hit;
        const ZombieLaser& laser = *game->laser;
        if (!ZombieLaser::Cast(laser.Origin(), laser.Direction(), laser.range, hit, true)) return false;
        if (sign) return hit.collider && hit.collider->GetNode().IsWithin(sign->GetNode());
        return hit.collider && target && target->IsHead(*hit.collider);
    }

    /// Between fights a magazine running low is changed for a full one, though what is left in it is lost.
    bool WantsToReload() {
        if (game->Reserves() == 0 || game->CurrentAction() != ZombieGameplayManager::Action::Ready) return false;
        if (!game->hud || !game->hud->magazine) return false;
        if (game->Rounds() > game->hud->magazine->Capacity() * craft.reloadBelow) return false;
        for (const Handle<ZombieEnemy>& zombie : game->Enemies()) {
            if (zombie && zombie->CanBeShot() && Length(Flattened(zombie->HeadPoint() - Eye())) < quietDistance) {
                return false;
            }
        }
        reloadButton = driver->FindTouchPoint(reloadButtonName);
        return reloadButton.has_value();
    }

    /// A living zombie close enough for the knife, when the knife is ready and worth it.
    Handle<ZombieEnemy> KnifeTarget() {
        if (game->State() != Phase::Street || game->KnifeReadiness() < 1) return {};
        const float reach = game->settings->knifeReach * knifeShare;
        for (const Handle<ZombieEnemy>& zombie : game->Enemies()) {
            if (!zombie || !zombie->CanBeShot()) continue;
            const float distance = Length(zombie->GetNode().Position() - Hero().Track().Position());
            if (distance > reach) continue;
            const bool wanted = game->Rounds() == 0 || distance < closeCall || random.Chance(craft.knifeLiking);
            if (wanted) return zombie;
        }
        return {};
    }

    int Side(const ZombieEnemy& zombie) const {
        const float lateral = Dot(zombie.GetNode().Position() - Hero().Track().Position(), game->Right());
        return lateral < 0 ? -1 : 1;
    }

    Routine Tap() {
        driver->Touch(Kind::Down, Thumb(), finger);
        fingerDown = true;
        co_await Seconds(tapSeconds);
        driver->Touch(Kind::Up, Thumb(), finger);
        fingerDown = false;
        co_await Seconds(talent.reaction / 3);
    }

    Routine Press(Vec2 at) {
        driver->Touch(Kind::Down, at, finger);
        fingerDown = true;
        co_await Seconds(tapSeconds);
        driver->Touch(Kind::Up, at, finger);
        fingerDown = false;
        co_await Seconds(talent.reaction / 2);
    }

    Routine Swipe(int side) {
        Vec2 at = Thumb();
        driver->Touch(Kind::Down, at, finger);
        fingerDown = true;
        for (int frame = 0; frame < swipeFrames; ++frame) {
            co_await NextFrame();
            at.x += static_cast<float>(side) * ScreenSize().x * swipeShare / swipeFrames;
            driver->Touch(Kind::Move, at, finger);
        }
        co_await NextFrame();
        driver->Touch(Kind::Up, at, finger);
        fingerDown = false;
        co_await Seconds(talent.reaction / 2);
    }

    Handle<ZombieEnemy> target;
    Handle<ZombieRouteSign> sign;
    std::optional<Vec2> reloadButton;
    float aimError = 0;  // degrees
    double nextLook = 0;
    KeyTurner turner;
    bool fingerDown = false;
};

}  // namespace

Handle<ZombieGameplayManager> CurrentZombieRun() {
    const auto runs = World::Current().FindAll<ZombieGameplayManager>();
    return runs.empty() ? Handle<ZombieGameplayManager>{} : runs.front();
}

BotResult AutoplayZombie(Driver& driver, double seconds, float skill, Controls controls) {
    const Handle<ZombieGameplayManager> game = CurrentZombieRun();
    if (!game) throw std::runtime_error("No zombie run is being driven.");
    const auto score = [] {
        const auto run = CurrentZombieRun();
        return run ? run->Score() : 0;
    };
    const bool inBriefing = game->State() == ZombieGameplayManager::Phase::Briefing;
    return RunBot(driver, seconds, {game, inBriefing, score}, [&](Node& node) {
        ZombieBot& bot = node.Add<ZombieBot>();
        bot.talent = Talent(skill);
        bot.craft = Streetcraft(skill);
        if (controls == Controls::Desktop) bot.hand.emplace(skill);
        bot.game = game;
        return Handle<RoundBot>(bot);
    });
}
