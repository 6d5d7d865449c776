/*
 * Shows soldiers and animals on seven pages: standing front and back, frozen along their clips,
 * falling as ragdolls, and placed among fortresses at playing distance. The stage calls one page
 * builder at a time with a fresh page node, and the builders hang their figures on stands under
 * it. Most go through the `cast` table or the two AddPoseRow overloads.
 */
#include "content/fortress/hero.h"
#include "content/fortress/models/fortresses.h"
#include "content/models/ground.h"
#include "content/people/animals.h"
#include "content/people/person.h"
#include "content/people/soldier_clips.h"
#include "drive/galleries/galleries.h"
#include "drive/galleries/stage.h"
#include "modes/shared/ragdoll.h"

namespace {

constexpr Color sand = Rgb(0xd8b078);

using Cast = Person (*)(Node&);
// The order matters: the hero is first and the three enemies follow, and BuildPlayingDistance
// relies on that to pick enemies alone.
constexpr Cast cast[] = {AddHeroModel, AddWeakEnemyModel, AddNormalEnemyModel, AddHardEnemyModel};

/// Lets a person go limp after a moment, with a push on the chest.
class Toppler final : public Component {
public:
    Person person;
    Vec3 push;

protected:
    void OnEnable() override { StartRoutine(Topple()); }

private:
    Routine Topple() {
        // The wait also gives BuildFalls time to set `person` and `push`, which it does after
        // adding this component.
        co_await Seconds(0.3f);
        // The gun leaves the body first, so that it falls by itself. It must stop being kinematic
        // before the impulse, since a kinematic body does not answer to one.
        person.gun->SetParent(&GetNode());
        person.gunBody->SetKinematic(false);
        person.gunBody->AddImpulse({2, 8, 0});
        SwitchRagdoll(true, {&person.animator, 1}, person.ragdoll.colliders, person.ragdoll.bodies);
        PushRagdoll(push, person.ragdoll.bodies, person.ragdoll.chest);
    }
};

Node& AddStand(Node& page, Vec3 position, float yaw) {
    return page.AddChild("Stand", position, Euler(0, yaw, 0));
}

/// A state, stopped at even steps from left to right.
void AddPoseRow(Node& page, int row, const std::function<Animator&(Node&)>& add, const char* state, float yaw) {
    constexpr int poses = 6;
    Node& terrace = page.AddChild("Terrace", Vec3{0, 2.9f, 3} * static_cast<float>(row));
    AddMesh(terrace, ToMesh(forms::Box({40, 6, 3}).At({0, -3.01f, 0}).Painted(sand)));
    for (int i = 0; i < poses; ++i) {
        Animator& animator = add(AddStand(terrace, {(i - 2.5f) * 1.85f, 0, 0}, yaw));
        // Samples lie at 0.4, 1.4 and so on up to 5.4 sixths of the clip, about 7% to 90%. The
        // very end is left out, where a looping clip would repeat its start. A speed of 0 then
        // holds the pose.
        animator.Play(state, animator.Duration(state) * (i + 0.4f) / poses);
        animator.speed = 0;
    }
    // This comes after the figures are added, because the search finds only what already hangs
    // under the terrace.
    for (const auto& renderer : terrace.FindAllInChildren<ModelRenderer>()) renderer->farDistance = infinity;
}

void AddPoseRow(Node& page, int row, Cast add, const char* state, float yaw) {
    // Soldier builders return a Person, so this wraps them to give the animator. The lambda
    // captures `add` and so cannot become a plain function pointer, which sends the call to the
    // overload above and not back here.
    AddPoseRow(page, row, [add](Node& stand) -> Animator& { return *add(stand).animator; }, state, yaw);
}

void AddLineUp(Node& page, float yaw) {
    for (int i = 0; i < std::ssize(cast); ++i) {
        // Two to a row: the first pair stands at z 0, the second at 7.5, with x at -1 and 1.
        const int row = i / 2;
        cast[i](AddStand(page, {i % 2 * 2.0f - 1, 0, row * 7.5f}, yaw));
    }
}

void BuildFronts(Node& page) {
    AddLineUp(page, 200);
}

void BuildBacks(Node& page) {
    AddLineUp(page, 35);
}

void BuildHeroClips(Node& page) {
    AddPoseRow(page, 0, AddHeroModel, animations::reload, 170);
    AddPoseRow(page, 1, AddHeroModel, animations::reload, 0);
    AddPoseRow(page, 2, AddHeroModel, animations::shoot, 130);
    AddPoseRow(page, 3, AddHeroModel, animations::aim, 180);
}

void BuildEnemyClips(Node& page) {
    AddPoseRow(page, 0, AddNormalEnemyModel, animations::run, 90);
    AddPoseRow(page, 1, AddWeakEnemyModel, animations::takeCover, 140);
    AddPoseRow(page, 2, AddHardEnemyModel, animations::shoot, 130);
    AddPoseRow(page, 3, AddWeakEnemyModel, animations::idle, 180);
}

void BuildAnimals(Node& page) {
    AddPoseRow(page, 0, AddFoxModel, "run", 105);
    AddPoseRow(page, 1, AddGazelleModel, "run", 105);
    AddPoseRow(page, 2, AddFoxModel, "idle", 130);
    AddPoseRow(page, 3, AddGazelleModel, "idle", 130);
}

void BuildFalls(Node& page) {
    for (int i = 0; i < 8; ++i) {
        const int row = i / 2;
        Node& stand = AddStand(page, {i % 2 * 4.5f - 2.25f, 0, row * 4.5f - 1}, 180);
        Toppler& toppler = stand.Add<Toppler>();
        toppler.person = cast[i % std::size(cast)](stand);
        // The direction swings from -50 degrees for the first to 55 for the last, so the falls
        // differ.
        toppler.push = DirectionOfYaw(i * 15.0f - 50) * 120.0f;
        // The last three fall out of a run, each from a different moment of the clip: 0.75, 0.9
        // and 1.05.
        if (i > 4) toppler.person.animator->Play(animations::run, i * 0.15f);
    }
}

/// As the fortress's camera sees them: at each wall one who hides, one who aims, and one who runs by.
void BuildPlayingDistance(Node& page) {
    AddHeroModel(page);
    const Vec3 walls[] = {{-2.5f, 0, 15}, {4, 0, 27}, {-5, 0, 40}, {2, 0, 58}};
    for (int i = 0; i < std::ssize(walls); ++i) {
        Node& fortress = page.AddChild("Fortress", walls[i]);
        const FortressPoints points = FortressKinds()[i].build(fortress);
        // Adding 1 skips the hero, and the remainder goes round the three enemies. At wall 1,
        // ranks 0, 1 and 2 give entries 2, 3 and 1, so each wall shows all three kinds.
        const auto enemy = [&](int rank, Node& stand) { return cast[1 + (i + rank) % 3](stand).animator; };
        enemy(0, *points.cover.front())->Play(animations::takeCover);
        enemy(1, *points.cover.back())->Play(animations::idle);
        const auto runner = enemy(2, AddStand(fortress, {i % 2 ? -6.0f : 6.0f, 0, 1}, 160.0f + i * 15));
        runner->Play(animations::run, i * 0.2f);
        runner->SetFloat(animations::runSpeed, 4);
    }
    AddGazelleModel(AddStand(page, {3, 0, 8}, 250));
    AddFoxModel(AddStand(page, {-3, 0, 6}, 70));
}

}  // namespace

void BuildPeopleGallery(Node& scene) {
    scene.Instantiate("Ground", BuildSweptGround);

    constexpr StageView lineUp{{0, 6.5f, -11}, {0, 1.1f, 2.9f}, 25};
    constexpr StageView terraces{{0, 12, -32}, {0, 5.4f, 4.5f}, 26.5f};
    constexpr StageView fromAbove{{0, 11, -13}, {0, 0.5f, 6.3f}, 42};
    AddStage(scene, {{lineUp, BuildFronts},
                     {lineUp, BuildBacks},
                     {terraces, BuildHeroClips},
                     {terraces, BuildEnemyClips},
                     {terraces, BuildAnimals},
                     {fromAbove, BuildFalls},
                     {StageView::Behind(views::fortress), BuildPlayingDistance}});
}
