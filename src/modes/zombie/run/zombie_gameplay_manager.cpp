#include "modes/zombie/run/zombie_gameplay_manager.h"

#include <stdexcept>

// Placeholder bodies, so that the mode links while its parts are built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

bool ZombieGameplayManager::InCombat() const {
    return false;
}
bool ZombieGameplayManager::CanStartGesture() const {
    return false;
}
bool ZombieGameplayManager::CanAct() const {
    return false;
}
int ZombieGameplayManager::MaxMagazines() const {
    return 0;
}
float ZombieGameplayManager::ReloadProgress() const {
    return 0;
}
float ZombieGameplayManager::KnifeReadiness() const {
    return 0;
}
float ZombieGameplayManager::PaceMultiplier() const {
    return 0;
}
Vec3 ZombieGameplayManager::Forward() const {
    return {};
}
Vec3 ZombieGameplayManager::Right() const {
    return {};
}
Vec3 ZombieGameplayManager::Junction() const {
    return {};
}
Vec3 ZombieGameplayManager::StreetEnd() const {
    return {};
}
const Node& ZombieGameplayManager::Track() const {
    throw std::logic_error("not built");
}
bool ZombieGameplayManager::SpendMissile(int cost) {
    return false;
}
void ZombieGameplayManager::MissileImpact(Vec3 point) {}
void ZombieGameplayManager::Pause(bool on) {}
void ZombieGameplayManager::Leave(bool replay) {}
bool ZombieGameplayManager::IsPlaying() const {
    return false;
}
void ZombieGameplayManager::Begin() {}
bool ZombieGameplayManager::TryQueueGrowl() {
    return false;
}
Handle<ZombieEnemy> ZombieGameplayManager::Spawn(const ZombieEnemyProfile& type, Vec3 position, Vec3 facing) {
    return {};
}
void ZombieGameplayManager::Crossroads() {}
bool ZombieGameplayManager::SelectRoute(const RaycastHit& hit) {
    return false;
}
void ZombieGameplayManager::Choose(ZombieRouteSign& board) {}
void ZombieGameplayManager::MovePreviewToSideStreet() {}
void ZombieGameplayManager::Act(Action next, float seconds, const std::string& pose) {}
void ZombieGameplayManager::UpdateAction() {}
bool ZombieGameplayManager::CanReleaseGesture() {
    return false;
}
void ZombieGameplayManager::Shoot() {}
void ZombieGameplayManager::Reload() {}
void ZombieGameplayManager::StartReload(bool useReserve) {}
void ZombieGameplayManager::Knife(int side) {}
void ZombieGameplayManager::ResolveKnifeContact() {}
void ZombieGameplayManager::ProjectileHit(const RaycastHit& hit, Vec3 direction) {}
void ZombieGameplayManager::ProjectileMiss() {}
void ZombieGameplayManager::BreakStreak() {}
void ZombieGameplayManager::EnemyContact(float damage, Vec3 point, std::optional<Vec3> shotDirection) {}
void ZombieGameplayManager::Hurt(float amount) {}
void ZombieGameplayManager::Burn(float damage) {}
void ZombieGameplayManager::EnemyShoot(Vec3 origin, Vec3 along, float damage) {}
void ZombieGameplayManager::ThrowBottle(const Node& heldBottle, float damage) {}
void ZombieGameplayManager::LaunchRound(Vec3 origin, Vec3 direction, float speed, float damage) {}
void ZombieGameplayManager::ShotFeedback() {}
void ZombieGameplayManager::OnFirstFrame() {}
void ZombieGameplayManager::OnFrame() {}
void ZombieGameplayManager::OnDestroy() {}
void ZombieGameplayManager::Walk(float dt) {}
void ZombieGameplayManager::Turn(float dt) {}
void ZombieGameplayManager::Finish() {}
Routine ZombieGameplayManager::DeathReport() {
    co_return;
}
void ZombieGameplayManager::FinishKnifeHit() {}
void ZombieGameplayManager::FormFeedingCircle() {}
void ZombieGameplayManager::WriteRecords() {}
