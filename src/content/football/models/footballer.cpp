/*
 * Builds a footballer's nodes for a role: a `FootballPlayer` on the root, the skinned body with
 * its animator below, and the team ring. The player comes first, because its kit, its animation
 * graph and the ring's colour are chosen by asking it for its side and whether it keeps goal. Once
 * the body exists, the player is handed the animator and the bones.
 */
#include "content/football/models/footballer.h"

#include "content/data/game_data.h"
#include "content/football/models/footballer_body.h"
#include "content/football/models/footballer_clips.h"
#include "content/people/humanoid.h"

namespace {

using Role = FootballPlayer::Role;
using namespace bones;

constexpr float nearDistance = 22;  // metres, before the level of detail drops; the match camera is 17 m off

/// One colour a side, bright enough to read from the stand against the grass in sun or shade.
constexpr Color friendlyMarker = Rgb(0x36f0ff, 0.9f);
constexpr Color opponentMarker = Rgb(0xff4438, 0.9f);

/// The opponents' roles differ in pace alone.
float SpeedOf(Role role) {
    switch (role) {
        case Role::Chaser: return 3.3f;
        case Role::Anticipator: return 2.9f;
        default: return 3.1f;
    }
}

/// The kit that a player of the role wears before the match dresses him, when the kits are drawn.
std::shared_ptr<Material> DefaultKit(const FootballPlayer& player) {
    // Has to come before the kit is read, as the materials may not have been made until then.
    Data().football.DrawKits();
    const FootballTeamKit& kit = Data().football.kit;
    const std::shared_ptr<Material>& worn = player.Friendly() ? (player.Goalkeeper() ? kit.iranKeeper : kit.iran)
                                                              : (player.Goalkeeper() ? kit.usaKeeper : kit.usa);
    // An unset kit gives way to a plain material, so the renderer is not left with a null one.
    return worn ? worn : std::make_shared<Material>();
}

void AddTeamMarker(Node& root, bool friendly) {
    Node& marker = root.AddChild("Team marker");
    MeshRenderer& ring = AddMesh(marker, footballer_body::TeamMarker(),
                                 {.shading = Shading::Unlit, .color = friendly ? friendlyMarker : opponentMarker});
    ring.shadowCasting = ShadowCasting::Off;
    ring.receiveShadows = false;
}

}  // namespace

void BuildFootballer(Node& root, Role role) {
    auto& player = root.Add<FootballPlayer>([role](FootballPlayer& made) {
        made.role = role;
        made.speed = SpeedOf(role);
        // The stride speeds and contact times come from the clips' own constants, so that a change
        // to a clip reaches the player without an edit here.
        made.jogStrideSpeed = footballer_clips::runStrideSpeed;
        made.sidestepStrideSpeed = footballer_clips::sidestepStrideSpeed;
        made.passContact = footballer_clips::passContact;
        made.shotContact = footballer_clips::shotContact;
        made.throwInContact = footballer_clips::throwInContact;
        made.keeperThrowContact = footballer_clips::keeperThrowContact;
        made.throwInStart = footballer_clips::throwInStart;
    });

    Node& visualRoot = root.AddChild("Visual Root");
    Node& model = visualRoot.AddChild("Model");
    const Model& skin = footballer_body::Skin();
    SkinnedMeshRenderer& renderer = AddSkinnedMesh(model, HumanoidSkeleton(), skin.nearMesh);
    renderer.farMesh = skin.farMesh;
    renderer.farDistance = nearDistance;
    // `bones` is indexed by the constants of the `bones` namespace, so these lookups rely on the
    // skeleton keeping that order.
    renderer.rootBone = renderer.bones[Hips];
    renderer.sharedMaterials = {DefaultKit(player)};

    auto& animator = model.Add<Animator>();
    animator.graph = player.Goalkeeper() ? &footballer_clips::Goalkeeper() : &footballer_clips::Outfield();
    animator.applyRootMotion = false;
    // Comes after the graph is set, since that is what it evaluates.
    animator.Evaluate(0);

    player.animator = animator;
    player.visualRoot = visualRoot;
    player.hips = renderer.bones[Hips];
    player.rightHand = renderer.bones[RightHand];
    player.leftHand = renderer.bones[LeftHand];
    player.kickingToe = renderer.bones[RightToeBase];

    AddTeamMarker(root, player.Friendly());
}

Template FootballerTemplate(Role role) {
    // The role is captured by value, so the template can outlive this call and build any number of
    // players.
    return [role](Node& root) { BuildFootballer(root, role); };
}
