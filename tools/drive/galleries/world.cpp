/*
 * Fills a field with obstacles and thirty soldiers who find their way around them, then blows up a
 * barrel among ten of them. Fuse scans the navigation graph, waits, and calls ThrowFrom on its
 * victims, which turns them from walking agents into ragdolls that fade out. The other twenty keep
 * roaming. BuildWorldGallery ties it together by giving the victims a post and listing them in the
 * fuse.
 */
#include "engine/scene/world.h"

#include "content/effects/effects.h"
#include "content/fortress/hero.h"
#include "content/fortress/models/fortresses.h"
#include "content/fortress/models/hero_nest.h"
#include "content/layers.h"
#include "content/models/ground.h"
#include "content/models/ordnance.h"
#include "content/models/scenery.h"
#include "content/people/person.h"
#include "content/people/soldier_clips.h"
#include "drive/galleries/galleries.h"
#include "drive/galleries/stage.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_graph.h"
#include "engine/physics/rigid_body.h"
#include "foundation/effects/fade_out_material.h"
#include "modes/shared/ragdoll.h"

namespace {

constexpr int walkerCount = 30;
constexpr int victimCount = 10;
constexpr float fuseSeconds = 8;
// The barrel, the ring of posts and the centre of the blast all use this point, so they move
// together.
constexpr Vec3 barrelPlace{0, 0, 17};

/// Anywhere on the field, which widens with the view.
Vec3 DrawFieldPoint() {
    // Half the width is 3 + z / 4: 5 m at z = 8 and 17 m at z = 56.
    const float z = Rng().Range(8.0f, 56.0f);
    return {Rng().Range(-1.0f, 1.0f) * (3 + z / 4), 0, z};
}

/// Runs from one random place to the next, or to its post and stays there.
class Walker final : public Component {
public:
    Person person;
    Handle<NavAgent> agent;
    Handle<FadeOutMaterial> fade;
    std::optional<Vec3> post;

    // The walker and its agent go off first; otherwise OnFrame would go on choosing clips and
    // destinations for a body that the ragdoll now moves.
    void ThrowFrom(Vec3 blast) {
        SetEnabled(false);
        agent->SetEnabled(false);
        SwitchRagdoll(true, std::array{person.animator}, person.ragdoll.colliders, person.ragdoll.bodies);
        for (const auto& body : person.ragdoll.bodies) body->AddExplosionForce(75, blast, 9, 2.5f);
        fade->SetFadeMaterials(/*disableOnComplete=*/true);
    }

protected:
    void OnFrame() override {
        // A roamer draws a new place at each path's end. One with a post sets it once, since a
        // destination then exists and the post blocks the second condition.
        if (!agent->Destination() || (agent->ReachedEndOfPath() && !post)) {
            agent->SetDestination(post ? *post : DrawFieldPoint());
        }
        const float speed = Length(agent->Velocity());
        const char* state = speed > 0.3f ? animations::run : animations::idle;
        // Fades only on a change of state, so that the clip is not started afresh every frame.
        if (person.animator->CurrentState() != state) person.animator->CrossFade(state, 0.15f);
        person.animator->SetFloat(animations::runSpeed, speed);
    }
};

/// Scans the ground, lets the victims gather, and blows the barrel up.
class Fuse final : public Component {
public:
    Handle<Node> barrel;
    Handle<ParticleSystem> explosion;
    std::vector<Handle<Walker>> victims;

protected:
    void OnFirstFrame() override { StartRoutine(Burn()); }

private:
    Routine Burn() {
        // The wait begins once the scan is done, so a slow scan does not eat into the victims'
        // time to gather.
        co_await NavGraph::Instance->Scan();
        co_await Seconds(fuseSeconds);
        // Only the barrel is hidden: the site node carries this routine and must stay active.
        barrel->SetActive(false);
        explosion->Play();
        for (const Handle<Walker>& victim : victims) victim->ThrowFrom(barrelPlace);
    }
};

Walker& AddWalker(Node& scene, int number, Vec3 position) {
    constexpr std::array outfits{AddWeakEnemyModel, AddNormalEnemyModel, AddHardEnemyModel};
    Node& node = scene.AddChild("Walker", position, Euler(0, 180, 0));
    auto& walker = node.Add<Walker>();
    // Outfits go round by number: 0 is weak, 1 normal, 2 hard, 3 weak again.
    walker.person = outfits[number % outfits.size()](node);
    walker.agent = node.Add<NavAgent>();
    walker.agent->groundMask = LayerMask::Of(layers::ground);
    node.Add<LocalAvoidance>();
    walker.fade = node.Add<FadeOutMaterial>();
    walker.fade->skinnedMeshRenderers = {walker.person.renderer};
    walker.fade->meshRenderers = {walker.person.gunRenderer};
    // Counted from ThrowFrom, the body stays whole for 2.5 s and is gone at 3.5 s.
    walker.fade->fadeSetting.timing = {.duration = 1, .ease = Ease::Linear, .startDelay = 2.5f};
    return walker;
}

void AddObstacles(Node& scene) {
    constexpr std::array<Vec3, 6> fortresses{
        {{-3, 0, 9}, {5, 0, 26}, {-6, 0, 29}, {1, 0, 39}, {-10, 0, 47}, {10, 0, 51}}};
    constexpr std::array<Vec3, 7> scenery{
        {{9, 0, 13}, {-11, 0, 20}, {14, 0, 36}, {-15, 0, 38}, {-2, 0, 60}, {18, 0, 63}, {-19, 0, 62}}};
    // The modulo starts the kinds over when there are more places than kinds.
    for (std::size_t i = 0; i < fortresses.size(); ++i) {
        FortressKinds()[i % FortressKinds().size()].build(scene.AddChild("Fortress", fortresses[i]));
    }
    for (std::size_t i = 0; i < scenery.size(); ++i) {
        SceneryKinds()[i % SceneryKinds().size()].build(scene.AddChild("Scenery", scenery[i]));
    }
    auto& graph = scene.AddChild("Navigation").Add<NavGraph>();
    graph.bounds = Bounds::Around({0, 0, 32}, {50, 10, 60});
    graph.groundLayers = LayerMask::Of(layers::ground);
    graph.obstacleLayers = LayerMask::Of(layers::obstacle);
}

}  // namespace

void BuildWorldGallery(Node& scene) {
    scene.Instantiate("Ground", BuildGround);
    AddStage(scene, {{StageView::Behind(views::fortress)}});
    AddObstacles(scene);
    AddHeroModel(scene.Instantiate("Hero", BuildHeroNest));

    Node& site = scene.AddChild("Fuse", barrelPlace);
    auto& fuse = site.Add<Fuse>();
    fuse.barrel = site.Instantiate("Barrel", BuildBarrelModel);
    fuse.explosion = AddBarrelExplosion(site);

    for (int i = 0; i < walkerCount; ++i) {
        const auto place = static_cast<float>(i);
        // Rows of ten, 1.8 m apart from x = -8, at z = 34, 44 and 54. Walker 23 starts at x =
        // -2.6, z = 54.
        Walker& walker = AddWalker(scene, i, {Repeat(place, 10) * 1.8f - 8, 0, 34 + std::floor(place / 10) * 10});
        if (i >= victimCount) continue;
        // Ten victims stand 36 degrees apart on a ring 2.6 m from the barrel; walker 3 takes 108
        // degrees.
        walker.post = barrelPlace + DirectionOfYaw(place * 360 / victimCount) * 2.6f;
        fuse.victims.emplace_back(walker);
    }
}
