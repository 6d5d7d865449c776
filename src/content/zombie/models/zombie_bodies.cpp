/*
 * Builds the node trees of the player's avatar and of the zombie template. Both start the same
 * way: the skeleton becomes a tree of bone nodes, skinned parts are bound to those bones, and an
 * animator is put on the model above them. The list of bone handles, indexed by the bone names,
 * then passes through the builders, which hang weapons from the right hand and, for the zombie,
 * ragdoll bodies from the limbs. The hero or enemy component comes after what it points to, and
 * only then can the animator take it as the source of its IK goals.
 */
#include "content/zombie/models/zombie_bodies.h"

#include "content/data/game_data.h"
#include "content/effects/effects.h"
#include "content/kits/skeleton.h"
#include "content/layers.h"
#include "content/people/humanoid.h"
#include "content/people/ragdoll.h"
#include "content/sounds/sounds.h"
#include "content/zombie/models/zombie_clips.h"
#include "content/zombie/models/zombie_looks.h"
#include "content/zombie/zombie_effects.h"
#include "content/zombie/zombie_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "modes/shared/character_health.h"
#include "modes/zombie/city/zombie_navigation.h"
#include "modes/zombie/enemy/zombie_enemy.h"
#include "modes/zombie/enemy/zombie_ragdoll.h"
#include "modes/zombie/hero/zombie_hero.h"

namespace {

using namespace bones;

constexpr float nearDistance = 14;  // metres, before the level of detail drops

// How each held thing turns in the right fist, whose -x runs to the fingers and +z to the thumb.
const Quat topToThumb = LookRotation(-axis::up, axis::forward);    // its +y toward the thumb, its x kept
const Quat bladeToThumb = LookRotation(axis::up, -axis::forward);  // its -y toward the thumb, its x kept
const Quat alongBarrel = LookRotation(-axis::right, axis::up);     // +z along a pistol's barrel

constexpr Vec3 pistolGrip{0.006f, -0.022f, 0};  // in the pistol's space, where the fist closes
constexpr Vec3 knifeGrip{0, 0.025f, 0};
constexpr Vec3 macheteGrip{0, 0.02f, 0};
constexpr Vec3 bottleGrip{0, -0.02f, 0};

/// Puts `item` in the right fist, with `grip` (in its own space) at the middle of the fist.
Node& Held(Node& hand, const std::string& name, Quat turn, Vec3 grip) {
    // A point `p` of the item lands at position + turn * p, so taking `turn * grip` from the
    // fist's middle brings the grip exactly there, whatever the turn.
    return hand.AddChild(name, fistCenter - turn * grip, turn);
}

/// The skeleton's bones below `model`, at rest, in its order.
std::vector<Handle<Node>> AddBones(Node& model) {
    const Skeleton& skeleton = HumanoidSkeleton();
    std::vector<Handle<Node>> bones;
    bones.reserve(skeleton.bones.size());
    for (const Skeleton::Bone& bone : skeleton.bones) {
        // The number of bones made so far is the index of the bone now being made.
        const NodePose rest = skeleton.RestPose(static_cast<int>(bones.size()));
        // The parent is looked up among the bones already made, so the skeleton must list a parent
        // before its children.
        Node& parent = bone.parent == Skeleton::noParent ? model : *bones[bone.parent];
        bones.emplace_back(parent.AddChild(bone.name, rest.position, rest.rotation));
    }
    return bones;
}

// Adds one skinned mesh on a child node of its own. Parts of one model share the same bones and so
// move together. The renderer is returned so that a caller can change it, as `BuildAvatar` does
// with the far distance.
SkinnedMeshRenderer& AddPart(Node& model, const std::string& name, const Model& look,
                             const std::vector<Handle<Node>>& bones) {
    Node& part = model.AddChild(name);
    return part.Add<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& renderer) {
        renderer.mesh = look.nearMesh;
        renderer.farMesh = look.farMesh;
        renderer.farDistance = nearDistance;
        renderer.bones = bones;
        renderer.rootBone = bones[Hips];
    });
}

MeshRenderer& AddHeld(Node& node, const Model& model) {
    MeshRenderer& renderer = AddModel(node, model);
    renderer.farDistance = nearDistance;
    return renderer;
}

// The animator keeps a pointer to the graph, so the graph must outlive it; the ones passed here
// are statics in `zombie_clips`.
Animator& AddAnimator(Node& model, const AnimationGraph& graph) {
    auto& animator = model.Add<Animator>();
    animator.graph = &graph;
    animator.applyRootMotion = false;
    animator.Evaluate(0);
    return animator;
}

CharacterHealth& AddHitEffects(Node& node, const SoundSettingMulti& sound) {
    auto& health = node.Add<CharacterHealth>();
    health.hitSound = sound;
    health.prefab = &Data().prefabs;
    // A pointer to the setting, not a copy, so a later change of the setting is seen by characters
    // already built.
    health.violentEffect = &Data().settings.violentEffect;
    // The street's fights are seen from a few metres.
    health.funParticle = effects::closeEnemyHitLight;
    health.defaultParticle = effects::closeEnemyHitDefault;
    health.hitParticle = effects::closeEnemyHitFull;
    return health;
}

// The avatar

struct Pistol {
    Handle<Node> node, muzzle, emitter;
};

// Makes the pistol for the avatar and the zombie alike. Muzzle and emitter are children of the
// pistol, so they follow the hand, and their +z points down the barrel, the pistol's own -x.
Pistol AddPistol(Node& hand, const std::string& name) {
    Node& pistol = Held(hand, name, topToThumb, pistolGrip);
    AddHeld(pistol, zombie_looks::Pistol());
    return {pistol, pistol.AddChild("Muzzle", zombie_looks::pistolMuzzle, alongBarrel),
            pistol.AddChild("Laser Emitter", zombie_looks::pistolEmitter, alongBarrel)};
}

void ArmAvatar(ZombieHero& hero, const std::vector<Handle<Node>>& bones) {
    Node& hand = *bones[RightHand];
    const Pistol pistol = AddPistol(hand, "Pistol");
    hero.pistol = pistol.node;
    hero.laserEmitter = pistol.emitter;
    hero.muzzle = AddZombieMuzzleFlash(*pistol.muzzle);

    Node& knife = Held(hand, "Knife", bladeToThumb, knifeGrip);
    AddHeld(knife, zombie_looks::Knife());
    hero.dagger = knife;
    hero.bladeTip = knife.AddChild("Blade Tip", zombie_looks::knifeTip);
    knife.SetActive(false);  // out only while it slashes

    // The fist is a mesh apart from the skinned body, and the hero gets both its renderer and the
    // mesh of the saluting hand. The infinite far distance keeps it at full detail, like the body.
    MeshRenderer& fist = AddMesh(hand.AddChild("Hand Mesh"), zombie_looks::SurvivorFist());
    fist.farDistance = infinity;
    hero.rightHandMesh = fist;
    hero.saluteHandMesh = zombie_looks::SurvivorSaluteHand();
}

void GiveAvatarSounds(ZombieHero& hero) {
    hero.audioSource = sounds::AddVoiceSource(hero.GetNode());
    hero.shot = zombie_sounds::PistolShot();
    hero.slash = zombie_sounds::KnifeSwing();
    hero.knifeImpactClips = zombie_sounds::KnifeImpacts();
    hero.shootNoBulletSound = zombie_sounds::EmptyClick();
    hero.shootNoBulletVibratePattern = zombie_sounds::EmptyClickBuzz();
    // The cues are appended, so a second call for the same hero would double them.
    for (const zombie_sounds::ReloadStep& step : zombie_sounds::ReloadSteps()) {
        hero.reloadCues.push_back({step.progress, step.sound, step.buzz});
    }
    hero.hitEffects = AddHitEffects(hero.GetNode(), zombie_sounds::AvatarHit());
}

void BuildAvatar(Node& avatar, Node& streetAnchor) {
    Node& model = avatar.AddChild("Model");
    const std::vector<Handle<Node>> bones = AddBones(model);
    AddPart(model, "Survivor", zombie_looks::Survivor(), bones).farDistance = infinity;

    Animator& animator = AddAnimator(model, zombie_clips::Avatar());
    auto& hero = avatar.Add<ZombieHero>([&](ZombieHero& made) {
        made.streetAnchor = streetAnchor;
        ArmAvatar(made, bones);
    });
    GiveAvatarSounds(hero);
    // The hero is made after the animator, so this link can only be set here.
    animator.ikGoals = hero;
}

// The zombie

// The head's capsule is the outfit's and is set apart, since it alone takes a head shot.
constexpr RagdollPart trunkParts[] = {
    {Hips, Skeleton::noParent, 11, 0.15f, -0.14f, 0.17f},
    {Spine1, Hips, 14, 0.17f, -0.05f, 0.28f, {-25, -30, -20}, {50, 30, 20}},
};
// Radius, bottom and top stay zero, because `AddZombieRagdoll` gives this part a body only and
// takes the capsule from the outfit.
constexpr RagdollPart headPart{Head, Spine1, 5, 0, 0, 0, {-35, -50, -25}, {40, 50, 25}};
// Only the right side is listed; `OnTheLeft` supplies the other. A part's parent must come earlier
// in the build order, since each body is joined to its parent's as it is made: the thigh before
// the shin, the upper arm before the forearm.
constexpr RagdollPart limbParts[] = {
    {RightUpLeg, Hips, 6, 0.095f, -0.4f, -0.03f, {-100, -25, 7}, {20, 35, 45}},
    {RightLeg, RightUpLeg, 4, 0.09f, -0.49f, 0, {0, 0, 0}, {125, 0, 0}},
    {RightArm, Spine1, 2.5f, 0.065f, -0.29f, 0, {-120, -60, -50}, {45, 60, 70}},
    {RightForeArm, RightArm, 2.5f, 0.06f, -0.39f, 0, {-135, 0, 0}, {0, 0, 0}},
};
/// Limper than the house's people, and a head shot may spin the head hard.
constexpr RagdollFeel ragdollFeel{.limpness = 0.65f, .maxSpin = 30};

/// The part's body, hung from its parent's. Its collider, enabled, is its hit zone while the zombie lives.
void AddBoneBody(ZombieRagdoll& ragdoll, const std::vector<Handle<Node>>& bones, const RagdollPart& part) {
    ragdoll.bodies.emplace_back(AddRagdollBody(bones, part, ragdollFeel));
    JoinRagdollPart(bones, part);
}

void AddRagdollPart(ZombieRagdoll& ragdoll, const std::vector<Handle<Node>>& bones, const RagdollPart& part) {
    AddBoneBody(ragdoll, bones, part);
    Collider& collider = AddCapsuleCollider(*bones[part.bone], part.radius, part.top - part.bottom,
                                            {0, (part.bottom + part.top) / 2, 0});
    ragdoll.parts.emplace_back(collider);
}

CapsuleCollider& AddZombieRagdoll(ZombieRagdoll& ragdoll, const std::vector<Handle<Node>>& bones) {
    for (const RagdollPart& part : trunkParts) AddRagdollPart(ragdoll, bones, part);
    AddBoneBody(ragdoll, bones, headPart);
    // Taking the front needs at least one look of the biter kind; on an empty list it would be
    // undefined behaviour.
    const ZombieEnemyProfile::Outfit outfit = ZombieOutfits(ZombieKind::Biter).front();
    CapsuleCollider& head = AddCapsuleCollider(*bones[Head], outfit.headRadius, outfit.headHeight, outfit.headCenter);
    ragdoll.parts.emplace_back(head);
    for (const RagdollPart& part : limbParts) {
        AddRagdollPart(ragdoll, bones, part);
        AddRagdollPart(ragdoll, bones, part.OnTheLeft());
    }
    return head;
}

// Puts the three weapons in the same fist at once and hands the enemy a handle to each. They are
// switched off at the end, so a new zombie is empty-handed until one of them is activated.
void ArmZombie(ZombieEnemy& enemy, Node& hand) {
    Node& machete = Held(hand, "Machete", bladeToThumb, macheteGrip);
    AddHeld(machete, zombie_looks::Machete());
    enemy.macheteModel = machete;

    Node& bottle = Held(hand, "Bottle", topToThumb, bottleGrip);
    AddHeld(bottle, zombie_looks::Bottle());
    Collider& glass = AddCapsuleCollider(bottle, 0.05f, 0.28f, {0, 0.03f, 0});
    // As a trigger the glass can be touched without pushing other bodies about.
    glass.isTrigger = true;
    AddZombieWickFlame(bottle.AddChild("Wick", zombie_looks::bottleWick));
    enemy.bottleModel = bottle;

    const Pistol pistol = AddPistol(hand, "Pistol");
    enemy.pistolModel = pistol.node;
    enemy.gunMuzzle = pistol.muzzle;
    enemy.muzzleFlash = AddZombieMuzzleFlash(*pistol.muzzle);

    for (Node* held : {&machete, &bottle, &*pistol.node}) held->SetActive(false);
}

// Each look becomes a part on the same bones, and just the one whose name matches the first look
// is active. Look names must therefore be unique. The head capsule is sized from the first biter,
// so it fits the part shown only while the first look is a biter.
void DressZombie(ZombieEnemy& enemy, Node& model, const std::vector<Handle<Node>>& bones) {
    const std::string& shown = zombie_looks::ZombieLooks().front().name;  // a template is dressed as a biter
    for (const zombie_looks::ZombieLook& look : zombie_looks::ZombieLooks()) {
        SkinnedMeshRenderer& renderer = AddPart(model, look.name, look.whole, bones);
        renderer.GetNode().SetActive(look.name == shown);
        enemy.outfitParts.emplace_back(renderer);
    }
}

void GiveZombieVoice(ZombieEnemy& enemy) {
    enemy.voice = sounds::AddVoiceSource(enemy.GetNode());
    enemy.growls = zombie_sounds::Growls();
    enemy.deaths = zombie_sounds::Deaths();
    enemy.gunshot = zombie_sounds::ZombieGunshot();
    enemy.hitEffects = AddHitEffects(enemy.GetNode(), zombie_sounds::ZombieHit());
}

}  // namespace

ZombieHero& AddZombieAvatar(Node& parent, Node& streetAnchor) {
    Node& avatar = parent.Instantiate("Avatar", [&](Node& node) {
        // The pose is set before the avatar is built, so its bones and weapons are made already
        // standing at the anchor.
        node.SetPose(streetAnchor.Position(), streetAnchor.Rotation());  // in the world, whatever the parent
        BuildAvatar(node, streetAnchor);
    });
    return avatar.Get<ZombieHero>();
}

void BuildZombieEnemy(Node& root) {
    Node& model = root.AddChild("Model");
    const std::vector<Handle<Node>> bones = AddBones(model);

    Animator& animator = AddAnimator(model, zombie_clips::Zombie());
    auto& ragdoll = root.Add<ZombieRagdoll>([&](ZombieRagdoll& made) { made.animator = animator; });
    // The ragdoll must exist before the enemy, which takes both it and the head's collider; the
    // latter is kept apart for head shots.
    CapsuleCollider& head = AddZombieRagdoll(ragdoll, bones);
    auto& navigation = root.Add<ZombieNavigation>();

    auto& enemy = root.Add<ZombieEnemy>([&](ZombieEnemy& made) {
        made.animator = animator;
        made.head = bones[Head];
        made.hand = bones[RightHand];
        made.weaponFinger = bones[RightHandIndex1];
        made.headCollider = head;
        made.ragdoll = ragdoll;
        made.navigation = navigation;
        ArmZombie(made, *bones[RightHand]);
        DressZombie(made, model, bones);
    });
    GiveZombieVoice(enemy);
    animator.ikGoals = enemy;
}

// Keeps the order of `ZombieLooks`, on which the choice of the first biter for the head capsule
// rests. A kind without looks gives an empty list.
std::vector<ZombieEnemyProfile::Outfit> ZombieOutfits(ZombieKind kind) {
    std::vector<ZombieEnemyProfile::Outfit> outfits;
    for (const zombie_looks::ZombieLook& look : zombie_looks::ZombieLooks()) {
        if (look.kind != kind) continue;
        outfits.push_back({.source = "zombie looks: " + look.name,
                           .head = look.name,
                           .body = look.name,
                           .legs = look.name,
                           .headCenter = look.headCenter,
                           .headHeight = look.headHeight,
                           .headRadius = look.headRadius});
    }
    return outfits;
}
