#include "content/fortress/arena/enemies.h"

#include "content/data/game_data.h"
#include "content/effects/effects.h"
#include "content/layers.h"
#include "content/people/person.h"
#include "content/people/soldier_clips.h"
#include "content/screens/play_hud.h"
#include "content/sounds/sounds.h"
#include "modes/fortress/character_die.h"
#include "modes/fortress/character_shoot.h"
#include "modes/fortress/enemy_pathfinding_mover_fortress.h"

namespace {

struct EnemyKind {
    const char* name;
    Person (*addModel)(Node&);
    int score;
    Vec2 speed;
    Vec2 secondsInCover;
    glm::ivec2 coversBeforeShooting;  // an end fortress cuts the count short
    float warningSeconds;
};

// One shot kills any of them: the stronger are quicker, and open fire sooner and from further away.
constexpr EnemyKind kinds[] = {
    {enemies::weak, AddWeakEnemyModel, 10, {2.8f, 3.5f}, {1.5f, 3}, {100, 100}, 4},
    {enemies::normal, AddNormalEnemyModel, 15, {3.5f, 4.3f}, {1.5f, 3.5f}, {3, 4}, 3.5f},
    {enemies::hard, AddHardEnemyModel, 25, {4.2f, 5}, {2, 4}, {2, 3}, 3},
};

constexpr float height = 1.8f * fortressScale;
constexpr float targetRadius = 0.7f;  // generous: at the arena's edge it is a single degree across

/// The components that the parts of a soldier share.
struct Soldier {
    Node& node;
    const EnemyKind& kind;
    Person person;
    CharacterVariables& variables = node.Add<CharacterVariables>();
    CharacterModel& model = AddCharacterModel(node, person);
    NavAgent& agent = node.Add<NavAgent>();
    DestinationFollower& follower = node.Add<DestinationFollower>();
    LocalAvoidance& avoidance = node.Add<LocalAvoidance>();
};

CharacterShoot& AddShooting(const Soldier& soldier) {
    auto& shoot = soldier.node.Add<CharacterShoot>();
    shoot.enemyVariables = soldier.variables;
    shoot.t = soldier.node;
    shoot.model = soldier.model;
    shoot.anim = soldier.person.animator;
    shoot.shootAnimName = animations::shoot;
    shoot.prefab = &Data().prefabs;
    shoot.warningTime = soldier.kind.warningSeconds;
    shoot.showSymbolSetting = &Data().settings.symbols;
    shoot.warningPrefabName = hud::enemyWarning;
    shoot.warningObjectPos = soldier.node.AddChild("Warning Anchor", {0, height, 0});
    shoot.warningOffset = {0, 70};
    shoot.enemyShootingTaskTypes = {&Data().fortress.tags.shooterKill};
    return shoot;
}

void AddMover(const Soldier& soldier, CharacterShoot& shoot) {
    soldier.agent.radius = 0.45f;
    soldier.agent.height = height;
    soldier.agent.groundMask = LayerMask::Of(layers::ground);

    auto& mover = soldier.node.Add<EnemyPathfindingMoverFortress>();
    mover.enemyVariables = soldier.variables;
    mover.hitPoint = soldier.person.chest;
    mover.ai = soldier.agent;
    mover.destinationSetter = soldier.follower;
    mover.shoot = shoot;
    mover.moveSpeed = soldier.kind.speed;
    mover.minMaxWaitTime = soldier.kind.secondsInCover;
    mover.minMaxCoverToShoot = soldier.kind.coversBeforeShooting;
    mover.coverAcceptanceRadius = 1.35f;  // or a man at the next cover point would count as taking this one
    mover.stuckTimeRequired = 4.5f;  // the long way round a wall and its barrels gains no ground for over three seconds
    mover.coverOccupancyMask = LayerMask::Of(layers::enemy);
    mover.anim = soldier.person.animator;
    mover.RunAnimName = animations::run;
    mover.TakeCoverAnimName = animations::takeCover;
    mover.idleAnimName = animations::idle;
}

FadeOutMaterial& AddFade(const Soldier& soldier) {
    auto& fade = soldier.node.Add<FadeOutMaterial>();
    fade.skinnedMeshRenderers = {soldier.person.renderer};
    fade.meshRenderers = {soldier.person.gunRenderer};
    fade.fadeSetting.timing = {.duration = 0.7f, .ease = Ease::InQuad, .startDelay = 2.2f};
    return fade;
}

CharacterDie& AddDeath(const Soldier& soldier, Collider& target) {
    const FortressTags& tags = Data().fortress.tags;
    soldier.model.gun->minMaxThrowUpForceY = {7, 11};

    auto& die = soldier.node.Add<CharacterDie>();
    die.enemyVariables = soldier.variables;
    die.model = soldier.model;
    die.score = soldier.kind.score;
    die.enemyDieTaskTypes = {&tags.kill};
    die.enemyFarTaskTypes = {&tags.farKill};
    die.enemyCloseTaskTypes = {&tags.closeKill};
    die.closeTaskDistance = 30;  // nearer than the inner ring only the few who reach an end fortress are
    die.seeker = soldier.follower;
    die.ai = soldier.agent;
    die.rvo = soldier.avoidance;
    die.collidersToDisable = {target};
    die.anims = {soldier.person.animator};
    die.Colliders = soldier.person.ragdoll.colliders;
    die.rbs = soldier.person.ragdoll.bodies;
    die.forceRB = soldier.person.ragdoll.chest;
    die.forcePower = 190;  // enough to lay him out: a heap would pass for a man in cover
    die.fadeOutMaterial = AddFade(soldier);
    die.audioSource = sounds::AddVoiceSource(soldier.node);
    die.deadSound = sounds::DeathCries();
    return die;
}

// The fade only deactivates him, and a long round would pile up hundreds.
void RemoveAfterFade(CharacterDie& die) {
    die.onDie.Subscribe(
        [&die] { Delay(die, die.fadeOutMaterial->TotalFadeTime(), [&die] { die.GetNode().Destroy(); }); });
}

void AddHealth(const Soldier& soldier, CharacterDie& die) {
    auto& health = soldier.node.Add<CharacterHealth>();
    health.enemyVariables = soldier.variables;
    health.die = die;
    health.hitSound = sounds::EnemyHit();
    health.prefab = &Data().prefabs;
    health.violentEffect = &Data().settings.violentEffect;
}

void BuildEnemy(Node& node, const EnemyKind& kind) {
    node.layer = layers::enemy;
    const Soldier soldier{node, kind, kind.addModel(node)};
    // Sunk, since the aim runs along the ground and must meet its full width there.
    Collider& target =
        AddCapsuleCollider(node, targetRadius, height + targetRadius, {0, (height - targetRadius) / 2, 0});

    AddMover(soldier, AddShooting(soldier));
    CharacterDie& die = AddDeath(soldier, target);
    AddHealth(soldier, die);
    RemoveAfterFade(die);
    AddDustTrail(node);
}

}  // namespace

void RegisterEnemyTemplates(PrefabsSO& prefabs) {
    // Without a pool: a soldier taken from one would come back dead.
    for (const EnemyKind& kind : kinds) {
        prefabs.Add(kind.name, [&kind](Node& node) { BuildEnemy(node, kind); }, Pooling::Off);
    }
}
