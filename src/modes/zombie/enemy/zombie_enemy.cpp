#include "modes/zombie/enemy/zombie_enemy.h"

#include <stdexcept>

// Placeholder bodies, so that the mode links while its parts are built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void ZombieEnemy::Configure(const ZombieEnemyProfile& profile) {}
void ZombieEnemy::Initialize(ZombieGameplayManager& owner, const ZombieStageSettings::Difficulty& difficulty) {}
void ZombieEnemy::SetAmbush() {}
void ZombieEnemy::Tick(float dt) {}
void ZombieEnemy::TickFeeding(float dt) {}
void ZombieEnemy::BeginFeeding(float angle, int order) {}
void ZombieEnemy::HoldForKnife() {}
void ZombieEnemy::CancelHeldKnife() {}
void ZombieEnemy::Die(bool bullet, bool explosive, std::optional<Vec3> direction, bool missile) {}
void ZombieEnemy::HideAttackWarning() {}
float ZombieEnemy::AttackRange() const {
    return 0;
}
float ZombieEnemy::BlockingDistance() const {
    return 0;
}
Vec3 ZombieEnemy::HeadPoint() const {
    return {};
}
bool ZombieEnemy::IsHead(const Collider& collider) const {
    return false;
}
Handle<Collider> ZombieEnemy::HeldBottleTarget() const {
    return {};
}
bool ZombieEnemy::IsHeldBottle(const Collider& collider) const {
    return false;
}
void ZombieEnemy::OnWake() {}
void ZombieEnemy::OnLateFrame() {}
void ZombieEnemy::OnDisable() {}
void ZombieEnemy::SetIKGoals(Animator& animator, int layer) {}
void ZombieEnemy::WalkToward(Vec3 goal, float step, float dt) {}
void ZombieEnemy::Pose(std::string_view name) {}
void ZombieEnemy::Growl() {}
void ZombieEnemy::PlayVoice(const AudioClips& clips, float volume, bool interrupt) {}
void ZombieEnemy::KeepFootAboveGround(Animator& body, BodySide foot) {}
void ZombieEnemy::StartAttack() {}
void ZombieEnemy::PoseFinger(Vec3 handDirection) {}
void ZombieEnemy::PoseThrow(float dt) {}
void ZombieEnemy::PoseGun(float dt) {}
