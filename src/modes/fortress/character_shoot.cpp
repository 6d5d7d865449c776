/*
 * Repeats a cycle of warning, wait and shot in one routine until the enemy is dead or `StopShoot`
 * ends it. The warning handle is shared state: the routine waits on it, and `AddDeathTaskTypes`
 * reads it to tell whether he was killed while about to fire.
 */
#include "modes/fortress/character_shoot.h"

#include "foundation/prefabs/prefabs_so.h"
#include "foundation/variables/variable_so.h"
#include "modes/fortress/enemy_bullet.h"
#include "modes/fortress/gameplay_manager.h"
#include "modes/round/ui_indicator.h"

namespace {

constexpr float shotAnimationFade = 0.1f;  // seconds

}  // namespace

void CharacterShoot::StartShoot() {
    // A second call while the routine runs is ignored, or two cycles would fire side by side.
    if (!IsShooting()) shootingRoutine = StartRoutine(Shooting());
}

void CharacterShoot::StopShoot() {
    // A stopped routine does not get to its own `Hide`, so the warning is taken down here.
    warningIndicator.Hide();
    shootingRoutine.Stop();
}

void CharacterShoot::AddDeathTaskTypes(TaskTags& taskTypes) const {
    if (warningIndicator.IsShowing()) {
        taskTypes.insert(taskTypes.end(), enemyShootingTaskTypes.begin(), enemyShootingTaskTypes.end());
    }
}

Routine CharacterShoot::Shooting() {
    while (!IsDead()) {
        if (ShowWarning()) {
            // The marker was given `warningTime` and ends the wait by ceasing to show. Death ends
            // it early, whereas the plain wait below runs its full time first.
            co_await Until([this] { return IsDead() || !warningIndicator.IsShowing(); });
        } else {
            co_await Seconds(warningTime);
        }
        warningIndicator.Hide();
        // He may have died during the wait, and a dead enemy must not fire.
        if (IsDead()) break;
        Fire();
        // Keeps shots at least a frame apart, even if the wait ended at once.
        co_await NextFrame();
    }
}

bool CharacterShoot::ShowWarning() {
    const bool wanted = showSymbolSetting && showSymbolSetting->Value() > 0;
    if (!wanted || !UIIndicator::Instance || warningPrefabName.empty()) return false;

    const Handle<Node> anchor = warningObjectPos ? warningObjectPos : t;
    Node& item = UIIndicator::Instance->ShowItem(warningPrefabName, anchor->Position(), warningOffset);
    const auto marker = item.Find<UIIndicatorEnemyShoot>();
    if (!marker) {
        // An item without the marker could not time the warning, so it is given back and the
        // caller waits by the clock instead.
        prefab->GetPrefab(warningPrefabName).Destroy(item);
        return false;
    }
    warningIndicator = marker->Initialize(warningTime, anchor, warningOffset, prefab, warningPrefabName);
    return true;
}

void CharacterShoot::Fire() const {
    if (anim && !shootAnimName.empty()) anim->CrossFade(shootAnimName, shotAnimationFade);

    // The direction is taken from `t`, though the bullet starts at the gun's spawn point. A
    // manager with a hero must exist by now.
    const Quat rotation = LookRotation(GameplayManager::Instance->HeroT()->Position() - t->Position());
    Node& object = prefab->GetPrefab(shootBulletPrefabName).Create(model->gun->bulletSpawnPoint->Position(), rotation);
    if (const auto bullet = object.Find<EnemyBullet>()) bullet->Initialize();
}
