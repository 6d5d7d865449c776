/*
 * Builds the pooled templates of two kinds of men, two kinds of vehicles and a mine, and registers
 * them with the attack warning. For an enemy the model comes first, then its collider, then
 * AddEnemy, which copies the numbers of the kind's row into a TankEnemy; the builder finishes by
 * wiring in the model's parts. Men also get a presentation that holds their gun, ragdoll and
 * sounds, and vehicles get physics for their wreck. The mine has a component of its own and takes
 * no row.
 */
#include "content/tank/tank_enemies.h"

#include "content/data/game_data.h"
#include "content/effects/effects.h"
#include "content/layers.h"
#include "content/screens/play_hud.h"
#include "content/sounds/sounds.h"
#include "content/tank/models/tank_models.h"
#include "content/tank/models/tank_people.h"
#include "content/tank/tank_effects.h"
#include "content/tank/tank_enemy_rows.h"
#include "content/tank/tank_keys.h"
#include "content/tank/tank_soldier_animations.h"
#include "content/tank/tank_sounds.h"
#include "content/tank/tank_status.h"
#include "engine/scene/world.h"
#include "foundation/prefabs/prefabs_so.h"
#include "foundation/prefabs/resources.h"
#include "modes/shared/gun.h"
#include "modes/tank/world/tank_destruction_physics.h"
#include "modes/tank/world/tank_enemy.h"
#include "modes/tank/world/tank_human_presentation.h"
#include "modes/tank/world/tank_mine.h"
#include "modes/tank/world/tank_track_dust.h"

using namespace Tulvarin::TankMode;

namespace {

// A man as drawn: the aim's sweep and the level shots pass between 0.35 m and 1.3 m above the ground, and he is hit
// anywhere up to his helmet.
constexpr float manHeight = 1.8f * fortressScale;
constexpr float manRadius = 0.45f;
constexpr Vec3 manAimOffset{0, 1.3f, 0};  // his chest
constexpr float warningAbove = 0.4f;      // metres over his head, or over the gun of a vehicle
constexpr Vec2 warningOffset{0, 60};      // screen units above that

// The vehicles' boxes reach the aim's height and a little over the hull.
constexpr Vec3 enemyTankBox{2 * enemyTankHalfWidth, 1.6f, 4.3f};
constexpr Vec3 enemyTankAimOffset{0, 1, 0};
constexpr float fortressHeight = 2.4f;
// A full size, twice the half width on both sides, whereas the collision fields of the enemy take
// halves.
constexpr Vec3 fortressBox{2 * enemyFortressHalfWidth, fortressHeight, 2 * enemyFortressHalfWidth};
constexpr Vec3 fortressAimOffset{0, 1.2f, 0};

// The key a template is registered under, with the kind that picks its row.
struct EnemyTemplate {
    const char* key;
    TankEnemyKind kind;
};

/// What every kind shares: its row, its registry and its warning.
TankEnemy& AddEnemy(Node& node, PrefabsSO& prefabs, const EnemyTemplate& kind, float warningHeight) {
    node.layer = layers::enemy;  // for the missile's blast
    const TankEnemyRow& row = tank_enemy_rows::Of(kind.kind);
    auto& enemy = node.Add<TankEnemy>();
    enemy.prefab = &prefabs;
    // This key is written twice, in the builder and in the table of RegisterTankEnemyTemplates,
    // and the two must agree for the name to lead back to this template.
    enemy.prefabName = kind.key;
    enemy.kind = kind.kind;
    enemy.maximumHealth = row.health;
    enemy.moveSpeed = row.speed;
    enemy.attackDistance = row.range;
    enemy.attackInterval = row.attackInterval;
    enemy.firstAttackDelay = row.firstDelay;
    enemy.warningTime = row.warning;
    enemy.projectileSpeed = row.shellSpeed;
    enemy.projectilePrefab = tank_keys::enemyShell;
    enemy.damage = row.damage;
    enemy.escapeDamage = row.escapeDamage;
    enemy.score = row.score;
    enemy.warningPrefabName = tank_keys::attackWarning;
    // A pointer to the setting and not its value, so a change the player makes later also reaches
    // enemies that were built before it.
    enemy.showSymbolSetting = &Data().settings.symbols;
    // The height passed in is the top of the enemy: a tank's 1.6 puts the anchor at 2 m, a
    // fortress's 2.4 at 2.8 m.
    enemy.warningAnchor = node.AddChild("Warning Anchor", {0, warningHeight + warningAbove, 0});
    enemy.warningOffset = warningOffset;
    return enemy;
}

// Men on foot

Gun& AddGun(const Person& person) {
    // The component sits on the gun's own node, which is also the transform it is given.
    auto& gun = person.gun->Add<Gun>();
    gun.t = person.gun;
    gun.bulletSpawnPoint = person.muzzle;
    gun.rb = person.gunBody;
    return gun;
}

// `living` is the capsule of the man on his feet. It is listed for disabling, apart from the
// ragdoll's own colliders, because the two sets cover the same body.
TankHumanPresentation& AddPresentation(Node& node, PrefabsSO& prefabs, const Person& person, Collider& living) {
    auto& presentation = node.Add<TankHumanPresentation>();
    presentation.animator = person.animator;
    presentation.gun = AddGun(person);
    presentation.rbs = person.ragdoll.bodies;
    presentation.Colliders = person.ragdoll.colliders;
    presentation.collidersToDisable = {living};
    presentation.forceRB = person.ragdoll.chest;
    presentation.moveState = tank_animations::moveNormal;
    presentation.aimState = tank_animations::moveAim;
    presentation.shootState = tank_animations::shoot;
    presentation.reloadState = tank_animations::reload;
    // Both times come from the same place as the states above, so a changed shooting animation
    // needs its seconds changed there and not here.
    presentation.shootDuration = tank_animations::shootSeconds;
    presentation.launchDelay = tank_animations::launchSeconds;
    presentation.audioSource = sounds::AddVoiceSource(node);
    presentation.deadSound = tank_sounds::DeathCries();
    presentation.hitSound = tank_sounds::BulletHitMan();
    presentation.prefab = &prefabs;
    presentation.violentEffect = &Data().settings.violentEffect;
    return presentation;
}

/// The enemy with his living collider on his own node, under which his body and gun stand.
void BuildMan(Node& node, PrefabsSO& prefabs, const EnemyTemplate& kind, const Person& person,
              Handle<Node> loadedRocket) {
    // Round his feet, so that the collider stands on the ground and reaches the top of his helmet.
    Collider& living = AddCapsuleCollider(node, manRadius, manHeight, {0, manHeight / 2, 0});
    // The order matters: the presentation needs the capsule that was just made, and the enemy
    // below needs the presentation.
    TankHumanPresentation& presentation = AddPresentation(node, prefabs, person, living);
    // An empty handle for the soldier, who carries no rocket; only the bazooka passes one, and
    // only he animates his reload.
    presentation.loadedRocket = loadedRocket;
    presentation.animateReload = kind.kind == TankEnemyKind::Bazooka;

    TankEnemy& enemy = AddEnemy(node, prefabs, kind, manHeight);
    enemy.humanPresentation = presentation;
    enemy.animator = person.animator;
    // The same node that the gun has as its bullet spawn point, so the enemy and his gun agree on
    // where a shot starts.
    enemy.muzzle = person.muzzle;
    enemy.aimOffset = manAimOffset;
}

// The graph is picked by the row's speed, the number that AddEnemy also sets as moveSpeed, so one
// edit of the row changes the walk and its animation together.
const AnimationGraph& GraphFor(TankEnemyKind kind) {
    return tank_animations::Soldier(tank_enemy_rows::Of(kind).speed);
}

void BuildSoldier(Node& node, PrefabsSO& prefabs) {
    const EnemyTemplate kind{tank_keys::soldier, TankEnemyKind::Soldier};
    // The model is added while the arguments are evaluated, so it is in place before BuildMan adds
    // the collider and components.
    BuildMan(node, prefabs, kind, AddTankSoldierModel(node, GraphFor(kind.kind)), {});
}

void BuildBazooka(Node& node, PrefabsSO& prefabs) {
    const EnemyTemplate kind{tank_keys::bazooka, TankEnemyKind::Bazooka};
    const TankBazookaModel model = AddTankBazookaModel(node, GraphFor(kind.kind));
    BuildMan(node, prefabs, kind, model.person, model.loadedRocket);
}

// Vehicles

TankDestructionPhysics& AddBreaking(Node& node, const TankWreckParts& wreck, Collider& intact) {
    // Takes the intact collider along with the pieces, so the box has to be added to the node
    // before this call.
    auto& physics = node.Add<TankDestructionPhysics>();
    physics.pieces = wreck.pieces;
    physics.intactCollider = intact;
    return physics;
}

void BuildEnemyTank(Node& node, PrefabsSO& prefabs) {
    const EnemyTankParts parts = BuildEnemyTankModel(node);
    // The box is centred on its offset, so half the height, 0.8 of 1.6, sets its bottom on the
    // ground.
    Collider& box = AddBoxCollider(node, enemyTankBox, {0, enemyTankBox.y / 2, 0});
    // The braced template is a temporary that lasts only for this call; AddEnemy copies the key
    // and kind out of it and keeps no reference.
    TankEnemy& enemy = AddEnemy(node, prefabs, {tank_keys::enemyTank, TankEnemyKind::Tank}, enemyTankBox.y);
    enemy.body = parts.body;
    enemy.cannon = parts.cannon;
    enemy.muzzle = parts.muzzle;
    enemy.intactModel = parts.intact;
    enemy.destroyedModel = parts.wreck.root;
    enemy.destructionPhysics = AddBreaking(node, parts.wreck, box);
    enemy.aimOffset = enemyTankAimOffset;
    enemy.collisionHalfWidth = enemyTankHalfWidth;
    // Half of the box's 4.3 m, so 2.15 m from the middle to either end; taken from the box to stay
    // in step with it.
    enemy.collisionHalfLength = enemyTankBox.z / 2;
    AddTrackDust(node, parts.trackEnds);
}

void BuildFortress(Node& node, PrefabsSO& prefabs) {
    const EnemyFortressParts parts = BuildEnemyFortressModel(node);
    Collider& box = AddBoxCollider(node, fortressBox, {0, fortressBox.y / 2, 0});
    // Wired like the tank, but with no body to set and no track dust.
    TankEnemy& enemy = AddEnemy(node, prefabs, {tank_keys::fortress, TankEnemyKind::Fortress}, fortressHeight);
    enemy.cannon = parts.cannon;
    enemy.muzzle = parts.muzzle;
    enemy.intactModel = parts.intact;
    enemy.destroyedModel = parts.wreck.root;
    enemy.destructionPhysics = AddBreaking(node, parts.wreck, box);
    enemy.aimOffset = fortressAimOffset;
    // The footprint is square, so one half width serves both directions.
    enemy.collisionHalfWidth = enemy.collisionHalfLength = enemyFortressHalfWidth;
}

/// Without a collider: one would stop the tank's shots and its aim.
void BuildMine(Node& node, PrefabsSO& prefabs) {
    BuildMineModel(node);
    // Does not go through AddEnemy, so a mine has no health, score or warning, and its layer is
    // left as it was.
    auto& mine = node.Add<TankMine>();
    mine.prefab = &prefabs;
    mine.prefabName = tank_keys::mine;
    mine.damage = tank_enemy_rows::mineDamage;
}

}  // namespace

void RegisterTankEnemyTemplates(PrefabsSO& prefabs) {
    using Build = void (*)(Node&, PrefabsSO&);
    // This table is local and gone after registration, so the lambda below copies the function
    // pointer; a reference to it would dangle when the pool builds later. `prefabs` is captured by
    // reference and must outlive its templates.
    const std::pair<const char*, Build> enemies[] = {{tank_keys::soldier, BuildSoldier},
                                                     {tank_keys::bazooka, BuildBazooka},
                                                     {tank_keys::enemyTank, BuildEnemyTank},
                                                     {tank_keys::fortress, BuildFortress},
                                                     {tank_keys::mine, BuildMine}};
    for (const auto& [key, build] : enemies) {
        prefabs.Add(key, [&prefabs, build](Node& node) { build(node, prefabs); }, Pooling::On);
    }
    // The key that AddEnemy gives each enemy as its warning. The builder needs only the node, so
    // it is passed without a lambda.
    prefabs.Add(tank_keys::attackWarning, BuildTankAttackWarning, Pooling::On);
}
