/*
 * Sets up the bottle stage: a range with a creator that fetches bottles from the registry by name,
 * a countdown, and a hero whose rifle ignores the player's upgrades. BuildBottle makes each bottle
 * with its later debris already in place, as kinematic bodies that share one fade. The scene is
 * put together in order of need: the HUD first, then the hero that takes it, then the round that
 * takes both. RegisterBottleTemplate must have run before the creator asks for a bottle.
 */
#include "content/fortress/daily_mission_scene.h"

#include "content/data/game_data.h"
#include "content/effects/effects.h"
#include "content/fortress/models/bottle_model.h"
#include "content/fortress/models/bottle_range.h"
#include "content/fortress/models/hero_nest.h"
#include "content/fortress/round.h"
#include "content/layers.h"
#include "content/models/ground.h"
#include "content/models/light_rigs.h"
#include "content/scenes/scenes.h"
#include "content/screens/pause_menu.h"
#include "content/screens/results_screen.h"
#include "content/sounds/sounds.h"
#include "content/sounds/vibrations.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "foundation/effects/fade_out_material.h"
#include "foundation/graphics/graphic_manager.h"
#include "modes/fortress/attack_degree_graphic_manager.h"
#include "modes/fortress/bottle.h"
#include "modes/fortress/bottle_creator.h"
#include "modes/fortress/hero_init.h"
#include "modes/fortress/hero_magazine.h"
#include "modes/fortress/timer_system.h"

namespace {

constexpr const char* bottleTemplate = "Bottle";
constexpr float startingSeconds = 12;

// Prepares a piece for flying off: it joins the bottle's common fade, moves to the debris layer
// and gets a body. The body is kinematic, so gravity does not pull the piece away while the bottle
// is whole.
RigidBody& MakeDebris(Node& piece, FadeOutMaterial& fade) {
    auto& renderer = piece.Get<MeshRenderer>();
    fade.meshRenderers.emplace_back(renderer);
    piece.layer = layers::debris;
    // Smaller than the piece, so that it starts clear of the stand.
    AddBoxCollider(piece, renderer.mesh.GetBounds().Size() * 0.7f).bounciness = 0.3f;
    return AddKinematicBody(piece);
}

void BuildBottle(Node& node) {
    node.layer = layers::enemy;
    auto& fade = node.Add<FadeOutMaterial>();
    // Once started, the fade waits 1.1 seconds and then takes 0.5, so the pieces are gone after
    // 1.6.
    fade.fadeSetting.timing = {.duration = 0.5f, .startDelay = 1.1f};

    auto& bottle = node.Add<Bottle>();
    // The model is a child of its own so that it can be scaled from nothing while the root, and
    // the hit point on it, keep their size.
    bottle.t = node.AddChild("Model");
    bottle.scaleUp.timing = {.duration = 0.3f, .ease = Ease::OutBack};
    bottle.fadeOutMaterial = fade;
    bottle.explosionPosT = node.AddChild("Hit Point", {0, 0.2f * bottleHeight, 0});  // low, so that the shards fly up
    bottle.minMaxForcePower = {3.5f, 6.5f};
    bottle.isVibrate = &Data().settings.vibration;
    bottle.hitSound = sounds::BottleHit();
    bottle.hitVibratePattern = vibrations::BottleHit();
    bottle.prefab = &Data().prefabs;
    bottle.prefabName = bottleTemplate;

    const BottleParts parts = BuildBottleModel(*bottle.t);
    bottle.bottle = parts.whole;
    bottle.cap = parts.cap;
    bottle.capRB = MakeDebris(*parts.cap, fade);
    bottle.brokenPieces = parts.shards;
    // Filled in the order of the shards, so that a body and its piece have the same index.
    for (const Handle<Node>& shard : parts.shards) bottle.brokenPieceRBs.emplace_back(MakeDebris(*shard, fade));
    // Tied to a shard, the glass effect plays when that shard is enabled. The model must have at
    // least one shard, since back() is undefined on an empty list.
    AddShatteringGlass(*parts.shards.back(), bottleGlass).playOnEnable = true;
    bottle.t->SetLocalScale(0);  // it is drawn once before its first frame, and must not flash up at full size
}

void AddRange(Node& scene) {
    scene.Instantiate("Ground", BuildSweptGround);
    scene.Instantiate("Hero Nest", BuildHeroNest);
    AddLightRig(scene, TimeOfDay::Noon);
    sounds::AddAmbience(scene);
    // The pieces of one bottle start out touching or overlapping, and would otherwise thrust each
    // other apart.
    Service<Physics>().IgnoreLayerCollision(layers::debris, layers::debris);

    Node& range = scene.AddChild("Range");
    range.Add<AttackDegreeGraphicManager>();  // every round needs one; here it has no sector to show
    auto& creator = range.Add<BottleCreator>();
    creator.prefab = &Data().prefabs;
    // Must be the name that RegisterBottleTemplate uses, hence the shared constant.
    creator.prefabName = bottleTemplate;
    creator.spawnPoints = BuildBottleRange(range);
}

void AddCountdown(Node& scene) {
    auto& timer = scene.AddChild("Countdown").Add<TimerSystem>();
    timer.timerDuration = startingSeconds;
    timer.isVibrate = &Data().settings.vibration;
    timer.addTimeSound = sounds::TimeAdded();
    timer.addTimeVibratePattern = vibrations::TimeAdded();
}

/// The same rifle for everyone. A magazine of five takes longer than its bottles give back, so every round ends.
void IssueTrainingRifle(const Hero& hero) {
    // Each value counts only together with its flag, so they are set in pairs. Shooting and
    // reloading match the first levels of the fortress upgrades, 0.7 and 2.2, while the sight has
    // their best, 0.2.
    auto& init = hero.node.Get<HeroInit>();
    init.useShootUpgradeValue = true;
    init.shootUpgradeValue = 0.7f;
    init.useReloadUpgradeValue = true;
    init.reloadUpgradeValue = 2.2f;
    init.useSightUpgradeValue = true;
    init.sightUpgradeValue = 0.2f;
    init.useMagazineNumberUpgradeValue = true;
    init.magazineNumberUpgradeValue = 20;
    hero.magazine.shouldShowNoBulletMenu = false;
}

}  // namespace

void BuildDailyMissionScene(Node& scene) {
    AddRange(scene);
    AddCountdown(scene);
    const PlayHud hud = AddBottleHud(scene);
    const Hero hero = AddBottleShooter(scene, hud);
    // Needs the HeroInit that AddBottleShooter has put on the hero's node.
    IssueTrainingRifle(hero);
    // The round is recorded in the daily mission's own records, though the results screen below is
    // given the fortress data.
    AddRound(scene, scenes::dailyMission, hero, hud, Data().dailyMissionRecords);

    AddPauseMenu(scene, hud.controls, hero.graphics);
    AddResultsScreen(scene, Data().fortress, ResultsFor::Bottles);
}

void RegisterBottleTemplate(PrefabsSO& prefabs) {
    // Without pooling each bottle is built anew, with its pieces whole and in place, so nothing
    // has to gather up the debris of a broken one.
    prefabs.Add(bottleTemplate, BuildBottle, Pooling::Off);
}
