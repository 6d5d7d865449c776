#include "modes/zombie/hero/zombie_hero.h"

#include <stdexcept>

// Placeholder bodies, so that the mode links while its parts are built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

Node& ZombieHero::Track() const {
    throw std::logic_error("not built");
}
Vec3 ZombieHero::ChestPosition() const {
    return {};
}
Vec3 ZombieHero::TorsoPosition() const {
    return {};
}
Vec3 ZombieHero::BodyPosition() const {
    return {};
}
float ZombieHero::ActionProgress() const {
    return 0;
}
float ZombieHero::WeaponTransition() const {
    return 0;
}
void ZombieHero::SetBriefingPose(bool active) {}
void ZombieHero::PlayAction(std::string_view state, float duration) {}
void ZombieHero::EndAction() {}
float ZombieHero::ClipDuration(std::string_view state) {
    return 0;
}
void ZombieHero::Die() {}
void ZombieHero::UpdateLocomotion(Vec3 previous, float dt) {}
void ZombieHero::StartReloadFeedback(const BoolSO* vibration) {}
void ZombieHero::UpdateReloadFeedback(float progress, const BoolSO* vibration) {}
void ZombieHero::PlayEmptyShot(const BoolSO* vibration) {}
void ZombieHero::Sound(const AudioClip* clip) {}
void ZombieHero::StepIntoStrike(Handle<ZombieEnemy> target, float contact) {}
void ZombieHero::PlayKnifeSwing() {}
void ZombieHero::PlayKnifeImpact() {}
bool ZombieHero::BladeTouches(const Collider& target) const {
    return false;
}
void ZombieHero::ApplyCombatPose(Quat direction) {}
void ZombieHero::SolveKnifeArm() {}
void ZombieHero::OnWake() {}
void ZombieHero::OnFrame() {}
void ZombieHero::OnLateFrame() {}
void ZombieHero::SetIKGoals(Animator& animator, int layer) {}
void ZombieHero::PoseSaluteArm(float dt) {}
