/*
 * Replays effects in a loop so that they can be watched without a fight. The builder adds ground,
 * camera and an EffectsShow, then the helpers fill its lists and projectile handles. Its routine
 * starts on the first frame and reads them without checks, so they must be filled by then and
 * `bangs` must not be empty. One round lasts six seconds: two for shots and hits, two for bangs,
 * two for bursts.
 */
#include "content/effects/effects.h"

#include "content/data/game_data.h"
#include "content/fortress/hero.h"
#include "content/fortress/models/bottle_model.h"
#include "content/models/ground.h"
#include "content/models/ordnance.h"
#include "content/people/person.h"
#include "content/ui/palette.h"
#include "drive/galleries/galleries.h"
#include "drive/galleries/stage.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr float actSeconds = 2;

struct Hit {
    const char* effect;
    Vec3 position;
    float yaw = 180;
};

/// Plays three acts over and over: shots and hits, things that blow up or break, and the bursts of the interface.
class EffectsShow final : public Component {
public:
    std::vector<Hit> hits;
    std::vector<Handle<ParticleSystem>> bangs;
    std::vector<Handle<ParticleSystem>> bursts;
    Handle<Node> bullet;
    Handle<Node> missile;

protected:
    void OnFirstFrame() override { StartRoutine(Perform()); }

private:
    Routine Perform() {
        for (;;) {
            for (const Hit& hit : hits) Data().prefabs.GetPrefab(hit.effect).Create(hit.position, Euler(0, hit.yaw, 0));
            Fly(*bullet, {0, 2, 2}, {1, 2, 50}, 0.4f);
            co_await Seconds(actSeconds / 2);
            // The target is the last entry of `bangs`, so the order of that list matters. The
            // flight takes one second, as does the wait below, so the missile lands as the bangs
            // begin.
            Fly(*missile, {-9, 14, 22}, bangs.back()->GetNode().Position(), actSeconds / 2);
            co_await Seconds(actSeconds / 2);
            for (const auto* act : {&bangs, &bursts}) {
                for (const auto& effect : *act) effect->Play();
                co_await Seconds(actSeconds);
            }
        }
    }

    static void Fly(Node& node, Vec3 from, Vec3 to, float seconds) {
        node.SetPose(from, LookRotation(to - from));
        node.SetActive(true);
        // The callback keeps a reference to the node, which must therefore outlive the flight.
        // Hiding it at the end lets the next round start it again from `from`.
        TweenPosition(node, {from, to, {.duration = seconds, .ease = Ease::Linear}}).OnComplete([&node] {
            node.SetActive(false);
        });
    }
};

void AddHits(Node& scene, EffectsShow& show) {
    const Person hero = AddHeroModel(scene.AddChild("Hero"));
    show.hits = {{effects::muzzleFlash, hero.muzzle->Position(), 0}, {effects::coverHit, {0, 1, 10}}};
    for (const float z : {18.0f, 50.0f}) {
        // Three enemies stand a quarter of the distance apart: at x -4.5, 0 and 4.5 for z 18, and
        // at -12.5, 0 and 12.5 for z 50. Both rows thus spread over the same angle seen from the
        // origin.
        float x = -z / 4;
        for (const char* effect : {effects::enemyHitLight, effects::enemyHitDefault, effects::enemyHitFull}) {
            const Person enemy = AddNormalEnemyModel(scene.AddChild("Enemy", {x, 0, z}, Euler(0, 180, 0)));
            show.hits.push_back({effect, enemy.chest->Position()});
            x += z / 4;
        }
    }
}

void AddProjectiles(Node& scene, EffectsShow& show) {
    show.bullet = scene.Instantiate("Bullet", BuildHeroBulletModel);
    AddTracer(*show.bullet, palette::gold);
    show.missile = scene.Instantiate("Missile", BuildMissileModel);
    AddSmokeTrail(show.missile->GetChild("Exhaust"));
    // Its first flight comes a second into the act, so it stays hidden until Fly shows it.
    show.missile->SetActive(false);
}

}  // namespace

void BuildEffectsGallery(Node& scene) {
    scene.Instantiate("Ground", BuildGround);
    AddStage(scene, {{StageView::Behind(views::fortress)}});
    auto& show = scene.AddChild("Show").Add<EffectsShow>();
    AddHits(scene, show);
    AddProjectiles(scene, show);
    show.bangs = {AddHeroHit(scene.AddChild("Wound", {0, 1.6f, 0})),
                  AddShatteringGlass(scene.AddChild("Bottle", {-2, 1.5f, 3}), bottleGlass),
                  AddBarrelExplosion(scene.AddChild("Barrel", {-2, 0, 13})),
                  AddMissileExplosion(scene.AddChild("Strike", {5, 0, 36}))};

    Node& canvas = AddCanvas(scene, "Canvas").GetNode();
    show.bursts = {AddUnlockBurst(AddElement(canvas, "Unlock", Centered({}, {0, 350}))),
                   AddUpgradeBurst(AddElement(canvas, "Upgrade", Centered({}, {0, -550})))};
}
