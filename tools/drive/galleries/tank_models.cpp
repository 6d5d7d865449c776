/*
 * Shows the tank mode's vehicles, people and ammunition on six pages: a road seen from the tank's
 * camera, close-ups with wrecks, vehicles blowing up, and small things. Model builders return
 * their parts, and the pages use these to turn turrets and swap an intact body for its wreck.
 * ShowWreck lays the pieces out by hand for a still view, while AddBlast leaves them to the
 * destruction physics.
 */
#include "content/tank/models/tank_models.h"

#include "content/models/ground.h"
#include "content/people/soldier_clips.h"
#include "content/tank/models/tank_people.h"
#include "drive/galleries/galleries.h"
#include "drive/galleries/stage.h"
#include "modes/tank/world/tank_destruction_physics.h"

namespace {

// The player's tank stands at yaw 0 and looks along +z, so half a turn makes the others face it.
constexpr float facingTheTank = 180;

Node& AddStand(Node& page, const char* name, Vec3 position, float yaw = facingTheTank) {
    return page.AddChild(name, position, Euler(0, yaw, 0));
}

/// Lays a wreck's pieces out a little apart, as after the blast.
void ShowWreck(const Handle<Node>& intact, const TankWreckParts& wreck, float spread) {
    intact->SetActive(false);
    wreck.root->SetActive(true);
    for (int i = 0; const Handle<RigidBody>& piece : wreck.pieces) {
        Node& node = piece->GetNode();
        // A piece moves out by `spread` times its flattened offset: at a spread of 0.5, one at x 2
        // ends at x 3. Every second piece also shifts 0.3 along z, which breaks up the symmetry.
        const Vec3 out = Flattened(node.LocalPosition()) * spread + Vec3{0, 0, 0.3f * static_cast<float>(i++ % 2)};
        node.SetLocalPosition(node.LocalPosition() + out);
        // The counter has already moved on in the line above, so the first piece is tilted 6
        // degrees and turned 17, and the second is level and turned 34.
        node.SetLocalRotation(Euler(static_cast<float>(i % 2) * 6.0f, static_cast<float>(i) * 17.0f, 0));
    }
}

void AddSoldier(Node& page, Vec3 position, const char* state, float yaw = facingTheTank) {
    AddTankSoldierModel(AddStand(page, "Soldier", position, yaw), animations::Enemy()).animator->Play(state, 0.3f);
}

void AddBazooka(Node& page, Vec3 position, const char* state, float yaw = facingTheTank) {
    // The bazooka builder returns more than a person, so the animator is reached through its
    // `person` part.
    AddTankBazookaModel(AddStand(page, "Bazooka", position, yaw), animations::Enemy())
        .person.animator->Play(state, 0.3f);
}

/// The road as the tank's camera sees it: the tank, and ahead of it each enemy, a wreck, a mine and shots in flight.
void BuildRoad(Node& page) {
    // Its yaw of 0 overrides the default, which would turn it back towards the camera.
    PlayerTankParts player = BuildPlayerTankModel(AddStand(page, "Player Tank", {}, 0));
    player.turret->SetLocalRotation(Euler(0, 12, 0));
    BuildEnemyTankModel(AddStand(page, "Enemy Tank", {6, 0, 34}));
    const EnemyTankParts wreck = BuildEnemyTankModel(AddStand(page, "Enemy Wreck", {-6, 0, 14}, 160));
    ShowWreck(wreck.intact, wreck.wreck, 0.5f);
    BuildEnemyFortressModel(AddStand(page, "Fortress", {-7, 0, 48}));
    const EnemyFortressParts ruin = BuildEnemyFortressModel(AddStand(page, "Ruin", {8, 0, 58}));
    ShowWreck(ruin.intact, ruin.wreck, 0.4f);
    AddSoldier(page, {-2, 0, 22}, animations::shoot);
    AddSoldier(page, {1.5f, 0, 26}, animations::run, 200);
    AddBazooka(page, {0, 0, 40}, animations::shoot);
    AddBazooka(page, {-4, 0, 30}, animations::idle);
    BuildMineModel(AddStand(page, "Mine", {0, 0, 12}));
    BuildMineModel(AddStand(page, "Mine", {-6, 0, 24}));
    BuildTankShellModel(AddStand(page, "Shell", {0.6f, 1.2f, 8}, 12));
    for (int i = 0; i < 3; ++i) {
        // The three bullets make one burst in flight, at z 5, 7.5 and 10, each 0.3 further to the
        // side.
        BuildTankSmallBulletModel(AddStand(page, "Bullet", {0.6f + 0.3f * i, 1.1f, 5.0f + 2.5f * i}, 10));
    }
    BuildEnemyShellModel(AddStand(page, "Enemy Shell", {4.5f, 1.2f, 22}, 195));
}

void BuildPlayerTanks(Node& page) {
    const PlayerTankParts intact = BuildPlayerTankModel(AddStand(page, "Player Tank", {-0.5f, 0, -2.5f}, 25));
    intact.turret->SetLocalRotation(Euler(0, -20, 0));
    const PlayerTankParts wreck = BuildPlayerTankModel(AddStand(page, "Player Wreck", {0.5f, 0, 4}, -20));
    ShowWreck(wreck.intact, wreck.wreck, 0.6f);
}

void BuildEnemies(Node& page) {
    BuildEnemyTankModel(AddStand(page, "Enemy Tank", {-0.5f, 0, -2.5f}, 150));
    const EnemyTankParts wreck = BuildEnemyTankModel(AddStand(page, "Enemy Wreck", {0.5f, 0, 4}, 200));
    ShowWreck(wreck.intact, wreck.wreck, 0.6f);
}

void BuildFortresses(Node& page) {
    BuildEnemyFortressModel(AddStand(page, "Fortress", {-0.3f, 0, -2.5f}, 160));
    const EnemyFortressParts ruin = BuildEnemyFortressModel(AddStand(page, "Ruin", {0.3f, 0, 4.5f}, 200));
    ShowWreck(ruin.intact, ruin.wreck, 0.5f);
}

void BuildSmallThings(Node& page) {
    AddSoldier(page, {-1.2f, 0, 0}, animations::shoot, 200);
    AddBazooka(page, {1.2f, 0, 0}, animations::shoot, 160);
    AddBazooka(page, {3.2f, 0, 1}, animations::idle, 120);
    BuildMineModel(AddStand(page, "Mine", {-3, 0, -1}));
    BuildTankShellModel(AddStand(page, "Shell", {0, 0.6f, -2}, 90));
    BuildTankSmallBulletModel(AddStand(page, "Bullet", {0, 0.6f, -2.8f}, 90));
    BuildEnemyShellModel(AddStand(page, "Enemy Shell", {0, 0.6f, -3.6f}, 90));
    // Keep this last, as it reaches only the renderers already on the page.
    for (const auto& renderer : page.FindAllInChildren<ModelRenderer>()) renderer->farDistance = infinity;
}

/// Blows a vehicle up a moment after the page shows, as the rules do.
class Blast final : public Component {
public:
    Handle<Node> intact;
    Handle<Node> wreckRoot;
    Handle<Tulvarin::TankMode::TankDestructionPhysics> wreck;

protected:
    // The stage rebuilds a page each time it is shown, so the blast plays again whenever the page
    // comes back.
    void OnEnable() override { StartRoutine(BlowUp()); }

private:
    Routine BlowUp() {
        // AddBlast fills the fields after adding this component, and the wait lets it finish
        // before they are read.
        co_await Seconds(0.3f);
        intact->SetActive(false);
        wreckRoot->SetActive(true);
        // The wreck is made active before it is broken, and the centre is the stand's own
        // position, where the vehicle was built.
        wreck->Break(GetNode().Position());
    }
};

template <class Parts>
void AddBlast(Node& stand, const Parts& parts) {
    // Works for any parts that have `intact`, `wreck.root` and `wreck.pieces`, which lets the
    // tanks and the fortress share it. The physics and the blast sit on the same stand as the
    // model.
    auto& physics = stand.Add<Tulvarin::TankMode::TankDestructionPhysics>();
    physics.pieces = parts.wreck.pieces;
    physics.upwardSpeed = 4;
    auto& blast = stand.Add<Blast>();
    blast.intact = parts.intact;
    blast.wreckRoot = parts.wreck.root;
    blast.wreck = physics;
}

/// Each wreck flies apart as its vehicle is destroyed.
void BuildBlasts(Node& page) {
    Node& player = AddStand(page, "Player Tank", {-3.5f, 0, -3}, 20);
    // The model is built on the stand first, and the parts it returns are then handed to the
    // blast.
    AddBlast(player, BuildPlayerTankModel(player));
    Node& enemy = AddStand(page, "Enemy Tank", {3.5f, 0, -2});
    AddBlast(enemy, BuildEnemyTankModel(enemy));
    Node& fortress = AddStand(page, "Fortress", {0, 0, 6});
    AddBlast(fortress, BuildEnemyFortressModel(fortress));
}

}  // namespace

void BuildTankModelsGallery(Node& scene) {
    constexpr StageView tankCamera{{0, 26, -18}, {0, 1.3f, 9}, 60};
    constexpr StageView closeUp{{0, 9, -13}, {0, 0.6f, 0.5f}, 38};
    scene.Instantiate("Ground", BuildSweptGround);
    // The first view is wide and high, to show the road at playing distance; the others use a
    // narrower lens of 38 degrees close to the models.
    AddStage(scene, {{tankCamera, BuildRoad},
                     {closeUp, BuildPlayerTanks},
                     {closeUp, BuildEnemies},
                     {closeUp, BuildFortresses},
                     {{{0, 16, -20}, {0, 0.5f, 2}, 38}, BuildBlasts},
                     {{{0, 5, -9}, {0, 0.9f, -0.5f}, 38}, BuildSmallThings}});
}
