/*
 * Offers the next street and plans the way into it. Crossroads sets out a group of preview zombies
 * and three signs, each with a reward. A hit on a sign goes through SelectRoute to Choose, which
 * grants the reward, lays out the turn, fills the next street and enters the Turning phase. The
 * previews first stand straight ahead, so a turn to the side has MovePreviewToSideStreet shift
 * them into the chosen street on the way.
 */
#include <array>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "frontend/tasks/daily_task_so.h"
#include "modes/zombie/city/zombie_navigation.h"
#include "modes/zombie/city/zombie_street.h"
#include "modes/zombie/enemy/zombie_enemy.h"
#include "modes/zombie/hero/zombie_hero.h"
#include "modes/zombie/hero/zombie_shoulder_camera.h"
#include "modes/zombie/hud/zombie_hud.h"
#include "modes/zombie/run/zombie_gameplay_manager.h"
#include "modes/zombie/run/zombie_route_sign.h"
#include "modes/zombie/run/zombie_run_rules.h"

namespace {

constexpr float previewJunctionLead = 3;  // metres past the junction's edge where the preview street begins
constexpr float previewSpacing = 1.45f;   // metres between preview biters along the street
constexpr float previewStraightSpread = 0.35f;
constexpr float previewSideSpread = 0.28f;
constexpr float previewLateral = 1;
constexpr float signStandOff = 1.1f;    // metres short of the junction that the view must leave free
constexpr float signWidthShare = 0.6f;  // of the visible half width that the signs may spread over
constexpr float largestSignScale = 0.95f;
constexpr float signHitBoxMargin = 1.15f;
constexpr float straightSignLead = 1;  // metres past the junction
constexpr float sideSignLead = -1.1f;
constexpr float turnExitLead = 3;  // metres past the junction's edge where a turn ends
constexpr float defaultNavigationRadius = 0.32f;

}  // namespace

void ZombieGameplayManager::Crossroads() {
    state = Phase::Crossroads;
    const Vec3 junction = Junction();
    const Vec3 forward = Forward();
    const Vec3 right = Right();
    for (int i = 0; i < settings->straightPreviewEnemies; ++i) {
        // With a road 8 wide and a preview distance of 5, the first stands 4 + 3 + 5 = 12 m past
        // the junction and the second at 13.45, none beyond FarPlacement.
        const float ahead =
            std::min(FarPlacement(), difficulty.roadWidth / 2 + previewJunctionLead +
                                         settings->straightPreviewDistance + previewSpacing * static_cast<float>(i));
        // The places alternate and widen: 1 m right, 1.35 m left, 1.7 m right.
        const float side =
            (previewLateral + previewStraightSpread * static_cast<float>(i)) * (i % 2 == 1 ? -1.0f : 1.0f);
        preview.push_back(Spawn(*biter, junction + forward * ahead + right * side, -forward));
    }
    PlaceSigns(junction, forward, right);
}

void ZombieGameplayManager::PlaceSigns(Vec3 junction, Vec3 forward, Vec3 right) {
    ZombieRewardPool pool = ZombieFullRewardPool();
    const float spacing = std::min(signSpacing, VisibleSignWidth(junction, forward));

    // The first sign is built early so that its width can be measured, and is then used as the
    // left board.
    Node& probe = GetNode().Instantiate("Route Sign", sign);
    // The scale leaves a margin between neighbouring hit boxes: boards 2 m wide at a spacing of
    // 1.84 m shrink to 1.84 / 2.3 = 0.8.
    const float scale = std::min(largestSignScale, spacing / (SignWidth(probe) * signHitBoxMargin));
    for (int k = 0; k < 3; ++k) {
        const int side = k - 1;
        // The straight sign stands just past the junction and the side signs just short of it.
        const float lead = side == 0 ? straightSignLead : sideSignLead;
        const Vec3 at = city->OnSurface(junction + forward * lead + right * (spacing * static_cast<float>(side)));
        Node& node = k == 0 ? probe : GetNode().Instantiate("Route Sign", sign);
        node.SetPose(at, LookRotation(forward));
        node.SetLocalScale(node.LocalScale() * scale);
        ZombieRouteSign& board = node.Get<ZombieRouteSign>();

        const ZombieReward reward = ZombieDrawReward(Rng(), pool, k);
        if (reward == ZombieReward::Multiplier) {
            board.Set(reward, *settings, side, Rng().Range(1, 3));
            if (hud->score) board.UseScoreBadge(*hud->score);
        } else {
            board.Set(reward, *settings, side, 0);
        }
        board.Reveal(signRevealStagger * static_cast<float>(k));
        signs.push_back(board);
    }
}

float ZombieGameplayManager::VisibleSignWidth(Vec3 junction, Vec3 forward) const {
    // The depth is counted from the camera, not the hero: a shoulder offset behind the hero is
    // negative and so adds to it.
    const float depth = Dot(junction - hero->Track().Position(), forward) - signStandOff - shoulderCamera->shoulder.z;
    const Handle<Camera> camera = hero->aimCamera;
    const float fieldOfView = camera ? camera->fieldOfView : Camera{}.fieldOfView;
    const Vec2 screen = ScreenSize();
    // A screen without height counts as square, which avoids a division by zero.
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
    // The tangent gives half the visible height, and the aspect turns it into half the width: 5 m
    // deep at 60 degrees and an aspect of 0.5 allows about 0.87 m.
    return depth * std::tan(fieldOfView / 2 * degToRad) * aspect * signWidthShare;
}

float ZombieGameplayManager::SignWidth(const Node& board) {
    const Handle<ZombieRouteSign> found = board.Find<ZombieRouteSign>();
    if (found && found->hitArea) return found->hitArea->size.x;
    // A board without a hit area counts as 1 m wide, so the scale can still be worked out.
    return 1;
}

bool ZombieGameplayManager::SelectRoute(const RaycastHit& hit) {
    if (state != Phase::Crossroads || !hit.collider) return false;
    const Handle<ZombieRouteSign> board = hit.collider->GetNode().FindInParents<ZombieRouteSign>();
    // Boards that are no longer in the list cannot be chosen, which keeps a choice from being made
    // twice.
    if (!board || std::ranges::find(signs, board) == signs.end()) return false;
    Choose(*board);
    return true;
}

void ZombieGameplayManager::Choose(ZombieRouteSign& board) {
    // The exit, the prize and its value are read before the signs are destroyed, because `board`
    // is one of them.
    const int exit = board.ExitSide();
    const ZombieReward prize = board.Prize();
    GrantReward(prize, board.RewardValue());

    for (const Handle<ZombieRouteSign>& each : signs) {
        if (each) each->GetNode().Destroy();
    }
    signs.clear();

    if (exit != 0) {
        relocatePreview = true;
        // A quarter turn on the grid: heading (0, 1), the right exit gives (1, 0) and the left one
        // (-1, 0).
        nextDirection = {exit * direction.y, -exit * direction.x};
        if (settings->dailyTasks) settings->dailyTasks->TaskDone(settings->sideRouteTaskTypes, 1);
    } else {
        relocatePreview = false;
        nextDirection = direction;
    }

    const Vec3 next{static_cast<float>(nextDirection.x), 0, static_cast<float>(nextDirection.y)};
    turnStart = hero->Track().Position();
    turnControl = Junction();
    // With a road 8 wide the turn ends 4 + 3 = 7 m beyond the junction's centre.
    turnEnd = turnControl + next * (difficulty.roadWidth / 2 + turnExitLead);
    turnT = 0;
    // The two straight legs stand in for the curve's length, which they are at least as long as;
    // Turn uses the sum to convert speed into progress.
    turnLength = Length(turnControl - turnStart) + Length(turnEnd - turnControl);

    // `cell` and `direction` still describe the old street and stay so until Turn is complete,
    // hence the sum.
    const ZombieCell junctionCell = cell + direction;
    city->OpenExit(junctionCell, nextDirection);
    if (ground) {
        const Vec3 centre = city->World(junctionCell + nextDirection);
        ground->SetPosition({centre.x, ground->Position().y, centre.z});
    }
    // The new street's zombies go into a list of their own, so Walk does not meet them until the
    // turn is over.
    PrepareStreet(junctionCell, nextDirection, turnEnd, prize, nextEnemies, static_cast<int>(preview.size()));
    state = Phase::Turning;

    if (prize == ZombieReward::Reload) {
        // The free reload takes over from whatever is running, even a reload that would have cost
        // a reserve.
        StartReload(/*useReserve=*/false);
    } else if (action != Action::Reloading) {
        hero->EndAction();
        action = Action::Ready;
        // Ending the action here goes round UpdateAction, so the reload due after a last round has
        // to be started here as well.
        if (rounds == 0 && reserves >= 1) StartReload(/*useReserve=*/true);
    }
}

void ZombieGameplayManager::GrantReward(ZombieReward prize, int value) {
    switch (prize) {
        case ZombieReward::Coins:
            score += value;
            hud->UpdateScore();
            break;
        case ZombieReward::Health:
            health = std::min(maxHealth, health + static_cast<float>(value));
            hud->PulseHealthReward();
            break;
        case ZombieReward::Magazine:
            // Adds no more than there is room for: with 4 of 5 held, a reward of 3 adds 1. The
            // inner limit of 0 keeps a full stock from being reduced.
            reserves += std::min(value, std::max(0, MaxMagazines() - reserves));
            hud->UpdateReserves();
            hud->PulseMagazineReward();
            break;
        case ZombieReward::Multiplier:
            // Bonuses from several crossroads add up until BreakStreak clears them.
            routeMultiplierBonus += value;
            hud->UpdateScore();
            break;
        case ZombieReward::Reload: break;  // the free reload starts once the turn is planned
    }
}

void ZombieGameplayManager::MovePreviewToSideStreet() {
    const Vec3 next{static_cast<float>(nextDirection.x), 0, static_cast<float>(nextDirection.y)};
    const Vec3 nextRight{next.z, 0, -next.x};
    const float far = FarPlacement();
    // Measured from the junction and beyond the turn's end, so the hero comes out of the turn in
    // front of the previews.
    const float base = std::min(far, Length(turnEnd - turnControl) + settings->sideStreetPreviewDistance);
    for (std::size_t i = 0; i < preview.size(); ++i) {
        const Handle<ZombieEnemy>& enemy = preview[i];
        if (!enemy) continue;
        const auto place = static_cast<float>(i);
        const float ahead = std::min(far, base + previewSpacing * place);
        const float side = (previewLateral + previewSideSpread * place) * (i % 2 == 1 ? -1.0f : 1.0f);
        Vec3 target = turnControl + next * ahead + nextRight * side;
        target.y = turnControl.y;
        // The place is fitted to the zombie's own radius; one without navigation uses the default.
        const float radius = enemy->navigation ? enemy->navigation->radius : defaultNavigationRadius;
        enemy->GetNode().SetPose(city->FreePosition(target, radius), LookRotation(-next));
    }
}
