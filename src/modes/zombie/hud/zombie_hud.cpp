#include "modes/zombie/hud/zombie_hud.h"

#include <stdexcept>

// Placeholder bodies, so that the mode links while its parts are built.
#pragma clang diagnostic ignored "-Wunused-parameter"
#pragma clang diagnostic ignored "-Wunused-private-field"

void ZombieHUD::Initialize(ZombieGameplayManager& owner) {}
void ZombieHUD::Gameplay(bool show) {}
void ZombieHUD::Begin() {}
void ZombieHUD::Recenter() {}
void ZombieHUD::Reload() {}
void ZombieHUD::ShowPlay() {}
void ZombieHUD::UpdateReserves() {}
void ZombieHUD::Pause(bool on) {}
void ZombieHUD::Fire(int roundsBeforeShot) {}
void ZombieHUD::StartReload(float duration) {}
void ZombieHUD::PulseHealthReward() {}
void ZombieHUD::PulseMagazineReward() {}
ShotWarning ZombieHUD::WarnRangedAttack(Handle<Node> head, float duration) {
    return {};
}
void ZombieHUD::UpdateScore() {}
void ZombieHUD::HideForDeath() {}
void ZombieHUD::Finish() {}
void ZombieHUD::SetSide(bool touchOnRight) {}
void ZombieHUD::OnLateFrame() {}
