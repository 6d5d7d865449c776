#include "content/tank/tank_templates.h"

#include "content/data/game_data.h"
#include "content/kits/models.h"
#include "content/models/ground.h"
#include "content/tank/tank_keys.h"
#include "content/tank/tank_soldier_animations.h"
#include "drive/galleries/galleries.h"
#include "drive/galleries/stage.h"
#include "engine/scene/world.h"
#include "foundation/prefabs/prefabs_so.h"
#include "foundation/prefabs/resources.h"
#include "modes/tank/match/tank_parts.h"
#include "modes/tank/world/tank_enemy.h"
#include "modes/tank/world/tank_human_presentation.h"

namespace {

constexpr Color sand = Rgb(0xd8b078);
const Quat facingTheTank = LookRotation(-axis::forward);  // as the road's enemies are spawned

/// The game registers them once it has a tank scene; the gallery may come first.
PrefabsSO& TankTemplates() {
    PrefabsSO& prefabs = Data().prefabs;
    const auto registered = [](const GamePrefab& entry) { return entry.name == tank_keys::soldier; };
    if (std::ranges::none_of(prefabs.prefabs, registered)) RegisterTankTemplates(prefabs);
    return prefabs;
}

/// Built from its template, on the page, outside any pool: the page takes it away.
Node& Place(Node& page, const char* key, Vec3 position, Quat rotation = facingTheTank) {
    TankTemplates();
    return page.Instantiate(key, Service<Resources>().Load(key), position, rotation);
}

Animator& BodyOf(Node& man) {
    return *man.Get<Tulvarin::TankMode::TankHumanPresentation>().animator;
}

/// Held still `seconds` into a state.
void Hold(Animator& animator, const char* state, float seconds) {
    animator.Play(state, seconds);
    animator.speed = 0;
}

/// Every kind of the road as the spawner leaves it, facing the tank.
void BuildStanding(Node& page) {
    Place(page, tank_keys::soldier, {-1.1f, 0, -3});
    Place(page, tank_keys::bazooka, {0.5f, 0, -3.3f});
    Place(page, tank_keys::mine, {2, 0, -5});
    Place(page, tank_keys::enemyTank, {1.4f, 0, 1.5f});
    Place(page, tank_keys::fortress, {-1.6f, 0, 7});
}

/// A man of each kind as his round leaves, and behind them one running and one reloading.
void BuildShooting(Node& page) {
    constexpr float kick = tank_animations::launchSeconds + 0.05f;
    Hold(BodyOf(Place(page, tank_keys::soldier, {-0.9f, 0, 0}, Euler(0, 200, 0))), tank_animations::shoot, kick);
    Hold(BodyOf(Place(page, tank_keys::bazooka, {0.9f, 0, 0}, Euler(0, 160, 0))), tank_animations::shoot, kick);
    Animator& runner = BodyOf(Place(page, tank_keys::soldier, {-1.2f, 0, 4}, Euler(0, 150, 0)));
    runner.SetFloat("Move Y", 2);
    Hold(runner, tank_animations::moveNormal, 0.2f);
    Hold(BodyOf(Place(page, tank_keys::bazooka, {1.2f, 0, 4.5f}, Euler(0, 210, 0))), tank_animations::reload, 2.2f);
}

/// A state, stopped at even steps from left to right.
void AddPoseRow(Node& page, int row, const char* key, const char* state) {
    constexpr int poses = 6;
    Node& terrace = page.AddChild("Terrace", Vec3{0, 2.9f, 3} * static_cast<float>(row));
    AddMesh(terrace, ToMesh(forms::Box({40, 6, 3}).At({0, -3.01f, 0}).Painted(sand)));
    for (int i = 0; i < poses; ++i) {
        Animator& animator =
            BodyOf(Place(terrace, key, {(static_cast<float>(i) - 2.5f) * 1.45f, 0, 0}, Euler(0, 150, 0)));
        Hold(animator, state, animator.Duration(state) * (static_cast<float>(i) + 0.4f) / poses);
    }
    for (const auto& renderer : terrace.FindAllInChildren<ModelRenderer>()) renderer->farDistance = infinity;
}

void BuildStrips(Node& page) {
    AddPoseRow(page, 0, tank_keys::bazooka, tank_animations::reload);
    AddPoseRow(page, 1, tank_keys::bazooka, tank_animations::shoot);
    AddPoseRow(page, 2, tank_keys::soldier, tank_animations::reload);
    AddPoseRow(page, 3, tank_keys::soldier, tank_animations::shoot);
}

/// Sets off each of the mode's flashes and blasts from its pool, again and again.
class Blasts final : public Component {
protected:
    void OnEnable() override { StartRoutine(SetOff()); }

private:
    static constexpr float period = 3;  // seconds, past the longest of them

    Routine SetOff() const {
        // As the tank's camera sees them: its flashes before it, a shell's blast ahead, then a tank's and a keep's.
        constexpr std::pair<const char*, Vec3> effects[] = {{tank_keys::muzzle, {-1.5f, 1.2f, 2.5f}},
                                                            {tank_keys::smallMuzzle, {1.5f, 1.1f, 2.5f}},
                                                            {tank_keys::explosion, {0, 1, 12}},
                                                            {tank_keys::deathExplosion, {-3, 0, 26}},
                                                            {tank_keys::fortressDeathExplosion, {3, 0, 44}}};
        PrefabsSO& prefabs = TankTemplates();
        for (;;) {
            for (const auto& [key, at] : effects) prefabs.GetPrefab(key).Create(at, facingTheTank);
            co_await Seconds(period);
        }
    }
};

void BuildBlasts(Node& page) {
    page.Add<Blasts>();
}

/// Kills every enemy on the page a moment after it shows, as the rules do: the men as ragdolls thrown by a bullet or
/// a blast, the vehicles in pieces.
class Deaths final : public Component {
protected:
    void OnEnable() override { StartRoutine(Kill()); }

private:
    Routine Kill() const {
        using namespace Tulvarin::TankMode;
        co_await Seconds(0.5f);
        const Vec3 blast{0, 0, 1};
        for (const Handle<TankEnemy>& enemy : GetNode().FindAllInChildren<TankEnemy>()) {
            if (enemy->humanPresentation) {
                const bool shot = enemy->kind == TankEnemyKind::Soldier;
                enemy->humanPresentation->HitFeedback(enemy->AimPoint(), -axis::forward);
                enemy->humanPresentation->Die(shot ? TankDeathCause::SmallBullet : TankDeathCause::Explosion, blast);
                continue;
            }
            enemy->intactModel->SetActive(false);
            enemy->destroyedModel->SetActive(true);
            enemy->destructionPhysics->Break(enemy->AimPoint());
            const char* key =
                enemy->kind == TankEnemyKind::Fortress ? tank_keys::fortressDeathExplosion : tank_keys::deathExplosion;
            TankTemplates().GetPrefab(key).Create(Flattened(enemy->GetNode().Position()));
        }
    }
};

void BuildDeaths(Node& page) {
    Place(page, tank_keys::soldier, {-1.5f, 0, -3});
    Place(page, tank_keys::bazooka, {1.2f, 0, -2});
    Place(page, tank_keys::enemyTank, {2, 0, 4});
    Place(page, tank_keys::fortress, {-2.5f, 0, 9});
    page.Add<Deaths>();
}

}  // namespace

void BuildTankTemplatesGallery(Node& scene) {
    constexpr StageView closeUp{{0, 12, -16}, {0, 0.8f, 1.5f}, 44};
    constexpr StageView men{{0, 7, -9}, {0, 1.1f, 2}, 40};
    constexpr StageView terraces{{0, 12, -32}, {0, 5.4f, 4.5f}, 26.5f};
    constexpr StageView blasts{{0, 26, -18}, {0, 1.3f, 9}, 60};  // the tank's own camera
    scene.Instantiate("Ground", BuildSweptGround);
    AddStage(scene, {{closeUp, BuildStanding},
                     {men, BuildShooting},
                     {terraces, BuildStrips},
                     {blasts, BuildBlasts},
                     {closeUp, BuildDeaths}});
}
