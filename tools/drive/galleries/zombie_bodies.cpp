/*
 * Builds the pages of a gallery that shows the zombie mode's avatar and its four kinds of zombie.
 * Each page builder lays the street, puts bodies on turned stands and starts clips on their
 * animators, which either run on or are frozen at a chosen moment. AddPoseRow takes the function
 * that makes a body, so one row builder serves the avatar, the avatar with its knife and the
 * zombies. BuildZombieBodiesGallery pairs each page builder with a camera view and hands the pairs
 * to AddStage.
 */
#include "content/zombie/models/zombie_bodies.h"

#include <algorithm>

#include "content/kits/forms.h"
#include "content/kits/models.h"
#include "content/models/ground.h"
#include "drive/galleries/galleries.h"
#include "drive/galleries/stage.h"
#include "engine/render/mesh_renderer.h"
#include "modes/zombie/enemy/zombie_enemy.h"
#include "modes/zombie/hero/zombie_hero.h"

namespace {

constexpr Color asphalt = Rgb(0x4a4e58);
// The order matters to AddLineUp, where one index picks the kind, its place and its idle pose.
constexpr ZombieKind kinds[] = {ZombieKind::Biter, ZombieKind::Machete, ZombieKind::Thrower, ZombieKind::Shooter};
// Forty bodies in eight columns make five full rows.
constexpr int crowdSize = 40;
constexpr int crowdColumns = 8;
constexpr Vec3 crowdSpacing{1.5f, 0, 2.0f};

Node& AddStand(Node& page, Vec3 position, float yaw) {
    return page.AddChild("Stand", position, Euler(0, yaw, 0));
}

void AddStreet(Node& page) {
    // Sunk by half its thickness of 0.1, which brings the top of a centred box to y = 0, where the
    // stands are.
    AddMesh(page.AddChild("Street"), ToMesh(forms::Box({60, 0.1f, 60}).At({0, -0.05f, 10}).Painted(asphalt)));
}

// The avatar, posed by its animator alone

Animator& AddAvatar(Node& stand) {
    Node& anchor = stand.AddChild("Anchor");
    ZombieHero& hero = AddZombieAvatar(stand, anchor);
    // Dereferenced unchecked, so the avatar must carry an animator somewhere below the hero's
    // node.
    return *hero.GetNode().FindInChildren<Animator>();
}

/// With the knife out in place of the pistol, as during a slash.
Animator& AddKnifeman(Node& stand) {
    Animator& animator = AddAvatar(stand);
    // AddAvatar hands back only the animator, so the hero is looked up again from the stand.
    ZombieHero& hero = *stand.FindInChildren<ZombieHero>();
    hero.pistol->SetActive(false);
    hero.dagger->SetActive(true);
    return animator;
}

/// "Aim" below and an action over it on "Upper Actions", or a base state alone.
void Pose(Animator& animator, const std::string& state, float share) {
    // Avatars and zombies both come through here, and a graph may lack this layer. The test for
    // none comes first so that HasState is not asked about a layer that does not exist.
    const int layer = animator.graph->FindLayer(ZombieHero::actionLayerName);
    if (layer != AnimationGraph::none && animator.HasState(state, layer)) {
        animator.Play("Aim");
        // The start time is a share of the state's own length: a share of 0.3 in a state of 2
        // seconds starts at 0.6.
        animator.Play(layer, state, animator.Duration(state, layer) * share);
        animator.SetLayerWeight(layer, 1);
    } else {
        // Set only where the graph declares the parameter, since not every graph posed here need
        // have it.
        if (animator.graph->FindParameter("MoveZ") != AnimationGraph::none) animator.SetFloat("MoveZ", 1);
        animator.Play(state, animator.Duration(state) * share);
    }
    // With no speed the animator stays at the start time given to Play, which makes the still
    // pose.
    animator.speed = 0;
}

/// A state, stopped at even steps from left to right.
void AddPoseRow(Node& page, int row, const std::function<Animator&(Node&)>& add, const std::string& state, float yaw,
                int poses = 5) {
    // Rows lie 3.2 apart in depth, so row 4 stands at z = 12.8.
    Node& terrace = page.AddChild("Terrace", Vec3{0, 0, 3.2f} * static_cast<float>(row));
    for (int i = 0; i < poses; ++i) {
        // Centres the row on x = 0: five poses get -2 to 2 and stand from -2.6 to 2.6, three get
        // -1 to 1.
        const float across = static_cast<float>(i) - static_cast<float>(poses - 1) / 2;
        // The added 0.3 keeps clear of both ends of the clip: five poses show it at 0.06, 0.26,
        // 0.46, 0.66 and 0.86 of its length.
        Pose(add(AddStand(terrace, {across * 1.3f, 0, 0}, yaw)), state, (i + 0.3f) / static_cast<float>(poses));
    }
    // Comes after the loop because the search finds only renderers that are already there.
    for (const auto& renderer : terrace.FindAllInChildren<ModelRenderer>()) renderer->farDistance = infinity;
}

// The zombie, dressed as its kind

/// Shows one of a kind's looks and its weapon, as a zombie of that kind wears them.
ZombieEnemy& Dress(ZombieEnemy& zombie, ZombieKind kind, int look) {
    const std::vector<ZombieEnemyProfile::Outfit> outfits = ZombieOutfits(kind);
    // Any look from 0 up is valid, as it wraps around: look 7 among three outfits gives outfit 1.
    // The list must not be empty.
    const ZombieEnemyProfile::Outfit& outfit = outfits[look % outfits.size()];
    for (const Handle<SkinnedMeshRenderer>& part : zombie.outfitParts) {
        const std::string& name = part->GetNode().name;
        // Each part is set either way, so the result does not depend on which parts were active
        // before.
        part->GetNode().SetActive(name == outfit.head || name == outfit.body || name == outfit.legs);
    }
    // Indexed by the kind's numeric value, so the order must follow the enum and a new kind needs
    // an entry. The empty handle at 0 stands for bare hands and is skipped by the test below.
    const Handle<Node> held[] = {{}, zombie.macheteModel, zombie.bottleModel, zombie.pistolModel};
    if (const Handle<Node>& item = held[static_cast<int>(kind)]) item->SetActive(true);
    return zombie;
}

ZombieEnemy& AddZombie(Node& stand, ZombieKind kind, int look = 0) {
    return Dress(stand.Instantiate("Zombie", BuildZombieEnemy).Get<ZombieEnemy>(), kind, look);
}

std::function<Animator&(Node&)> Zombies(ZombieKind kind) {
    // The kind is captured by value because the function outlives this call. The return type is
    // spelled out, since a lambda would otherwise deduce a plain Animator and not a reference.
    return [kind](Node& stand) -> Animator& { return *AddZombie(stand, kind).animator; };
}

/// The avatar in front, the four kinds behind it.
void AddLineUp(Node& page, float yaw) {
    AddAvatar(AddStand(page, {0, 0, -1.2f}, yaw - 20)).Play("Aim");
    constexpr Vec3 places[] = {{-1.7f, 0, 0.6f}, {-0.6f, 0, 1.3f}, {0.6f, 0, 1.3f}, {1.7f, 0, 0.6f}};
    for (int i = 0; i < std::ssize(kinds); ++i) {
        ZombieEnemy& zombie = AddZombie(AddStand(page, places[i], yaw), kinds[i]);
        // Starts of 0, 0.4, 0.8 and 1.2 keep the four idle clips out of step.
        zombie.animator->Play(ZombieEnemy::IdlePoses[i], 0.4f * static_cast<float>(i));
    }
}

void BuildFronts(Node& page) {
    AddStreet(page);
    AddLineUp(page, 180);
}

void BuildBacks(Node& page) {
    AddStreet(page);
    AddLineUp(page, 20);  // turned away from the camera, as the player sees the avatar
}

void BuildAvatarMoves(Node& page) {
    AddStreet(page);
    // Row 0 is the nearest to the camera, which looks down the rows from z = -8.
    AddPoseRow(page, 0, AddAvatar, "Walk", 130);
    AddPoseRow(page, 1, AddAvatar, "Run", 130);
    AddPoseRow(page, 2, AddAvatar, "Die", 150);
    AddPoseRow(page, 3, AddAvatar, "Briefing Salute", 180, 3);
}

void BuildAvatarActions(Node& page) {
    AddStreet(page);
    AddPoseRow(page, 0, AddAvatar, "Shoot", 150);
    AddPoseRow(page, 1, AddAvatar, "Reload", 150);
    AddPoseRow(page, 2, AddKnifeman, "Left", 180);
    AddPoseRow(page, 3, AddKnifeman, "Right", 180);
}

void BuildZombieMoves(Node& page) {
    AddStreet(page);
    AddPoseRow(page, 0, Zombies(ZombieKind::Biter), "Walk", 120);
    AddPoseRow(page, 1, Zombies(ZombieKind::Thrower), "Walk E", 120);
    AddPoseRow(page, 2, Zombies(ZombieKind::Biter), "Rise", 150);
    AddPoseRow(page, 3, Zombies(ZombieKind::Machete), "Kneel", 150);
    AddPoseRow(page, 4, Zombies(ZombieKind::Shooter), "Feed", 150);
}

void BuildZombieAttacks(Node& page) {
    AddStreet(page);
    AddPoseRow(page, 0, Zombies(ZombieKind::Biter), "Attack", 150);
    AddPoseRow(page, 1, Zombies(ZombieKind::Machete), "Slash", 150);
    AddPoseRow(page, 2, Zombies(ZombieKind::Machete), "Slash B", 150);
    AddPoseRow(page, 3, Zombies(ZombieKind::Shooter), "Fire Gun", 160);
}

/// Forty zombies of every kind coming down the street, each on its own clip, for measuring what a street fight's
/// bodies cost.
void BuildCrowd(Node& page) {
    AddStreet(page);
    for (int i = 0; i < crowdSize; ++i) {
        const int row = i / crowdColumns;
        // Eight columns give -3.5 to 3.5, which the spacing of 1.5 widens to -5.25 to 5.25.
        const float across = static_cast<float>(i % crowdColumns) - (crowdColumns - 1) / 2.0f;
        Node& stand = AddStand(page, Vec3{across, 0, static_cast<float>(row)} * crowdSpacing, 180);
        // The kind changes with each zombie and the look after every four, so a look number goes
        // once through all kinds: zombie 9 is of kind 1 with look 2.
        ZombieEnemy& zombie = AddZombie(stand, kinds[i % std::size(kinds)], i / 4);
        const std::string_view walk = ZombieEnemy::WalkPoses[(i / 4) % 5];
        // Six of the forty attack, numbers 3, 10, 17, 24, 31 and 38; the others walk. The growing
        // start time keeps neighbours with the same clip out of step.
        zombie.animator->Play(i % 7 == 3 ? std::string_view{"Attack"} : walk, 0.37f * static_cast<float>(i));
    }
}

/// A street fight as the player sees it: the avatar from behind its shoulder, the dead lying before it.
void BuildStreetFight(Node& page) {
    AddStreet(page);
    Animator& avatar = AddAvatar(AddStand(page, {0, 0, 0}, 0));
    Pose(avatar, "Shoot", 0.2f);
    const std::pair<Vec3, const char*> places[] = {
        {{-1.2f, 0, 4.5f}, "Walk"}, {{1.5f, 0, 6}, "Walk C"},  {{0.2f, 0, 2.4f}, "Attack"}, {{-2.5f, 0, 8}, "Walk E"},
        {{2.8f, 0, 9}, "Aim Gun"},  {{0.8f, 0, 11}, "Walk B"}, {{-1.5f, 0, 3.2f}, "Rise"},  {{3, 0, 4}, "Slash"}};
    for (int i = 0; i < std::ssize(places); ++i) {
        const auto& [at, state] = places[i];
        ZombieKind kind = kinds[i % std::size(kinds)];
        // These two states need a certain kind, whatever the index gave: place 4 would be a Biter
        // and place 7 a Shooter. The string_view makes the comparison one of text and not of
        // pointers.
        if (std::string_view{state} == "Aim Gun") kind = ZombieKind::Shooter;
        if (std::string_view{state} == "Slash") kind = ZombieKind::Machete;
        // The yaw runs through 170, 180 and 190, so the zombies do not all face exactly the same
        // way.
        ZombieEnemy& zombie = AddZombie(AddStand(page, at, 180 + 10.0f * static_cast<float>(i % 3 - 1)), kind, i / 4);
        zombie.animator->Play(state, std::string_view{state} == "Rise" ? 0.9f : 0.3f * static_cast<float>(i));
        zombie.animator->speed = 0;
    }
}

}  // namespace

void BuildZombieBodiesGallery(Node& scene) {
    // The ground belongs to the scene and not to a page, so the page builders add only their
    // street.
    scene.Instantiate("Ground", BuildSweptGround);
    constexpr StageView lineUp{{0, 2.3f, -8}, {0, 0.9f, 0.2f}, 36};
    constexpr StageView rows{{0, 7, -8}, {0, 0.5f, 4.8f}, 44};
    constexpr StageView shoulder{{0.6f, 2.2f, -3.2f}, {0.1f, 1.1f, 8}, 56};
    constexpr StageView crowd{{0, 6, -7}, {0, 0.5f, 6}, 56};
    AddStage(scene, {{lineUp, BuildFronts},
                     {lineUp, BuildBacks},
                     {rows, BuildAvatarMoves},
                     {rows, BuildAvatarActions},
                     {rows, BuildZombieMoves},
                     {rows, BuildZombieAttacks},
                     {shoulder, BuildStreetFight},
                     {crowd, BuildCrowd}});
}
