#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "modes/round/mode_bindings.h"
#include "modes/zombie/enemy/zombie_enemy_profile.h"
#include "modes/zombie/run/zombie_cell.h"
#include "modes/zombie/run/zombie_late_order.h"
#include "modes/zombie/run/zombie_reward.h"
#include "modes/zombie/run/zombie_stage_settings.h"

class PrefabsSO;
class ZombieBottle;
class ZombieEnemy;
class ZombieHUD;
class ZombieHero;
class ZombieLaser;
class ZombieRouteSign;
class ZombieShoulderCamera;
class ZombieStreet;

/// Owns a zombie run: the briefing, the walk from street to street, the crossroads and their turns, the shots, the
/// knife, the damage and the end, whose score the shared results screen pays out. It never touches the coins.
class ZombieGameplayManager final : public Component, public IZombieRun {
public:
    using Phase = IZombieRun::Phase;
    enum class Action { Ready, Firing, Slashing, Reloading };

    /// The camera follows the avatar after the laser, the zombies' arms and the rounds have had their late frames.
    ZombieGameplayManager() { lateOrder = ZombieLateOrder::camera; }

    // Set on the scene
    const ZombieStageSettings* settings = nullptr;
    Handle<ZombieHero> hero;
    Handle<ZombieShoulderCamera> shoulderCamera;
    Handle<ZombieStreet> city;
    Handle<Node> ground;  // optional; moved along at each turn
    Handle<ZombieHUD> hud;
    Template enemyPrefab;
    const ZombieEnemyProfile* biter = nullptr;
    const ZombieEnemyProfile* machete = nullptr;
    const ZombieEnemyProfile* thrower = nullptr;
    const ZombieEnemyProfile* shooter = nullptr;  // optional: no shooters without it
    Template bottle;                              // builds a `ZombieBottle`
    Template sign;                                // builds a `ZombieRouteSign`
    Template burnEffect;                          // flames on the avatar
    Handle<ZombieLaser> laser;
    PrefabsSO* projectilePrefabs = nullptr;
    std::string roundPoolKey = "Zombie Pistol Round";

    // Tuning
    float signSpacing = 2.65f;           // metres, the widest spacing of the three signs
    float signRevealStagger = 0.085f;    // seconds between the signs' reveals
    float firstSpawnDistance = 10;       // metres along a street
    float enemyForwardClearance = 0.8f;  // metres kept to a melee zombie in the way
    float passedEnemyTolerance = 0.2f;   // metres behind the avatar before a zombie is dropped
    float minimumGapBetweenGrowls = 1.25f;
    float openingSaluteSeconds = 1;

    // The run as others read it
    Phase State() const override { return state; }
    bool IsPaused() const { return paused; }
    int Rounds() const { return rounds; }
    int Reserves() const override { return reserves; }
    float Health() const { return health; }
    float MaxHealth() const { return maxHealth; }
    int Kills() const { return kills; }
    int Score() const { return score; }
    int Streak() const { return streak; }
    /// Streets cleared.
    int Blocks() const { return blocks; }
    int Headshots() const { return headshots; }
    int KnifeKills() const { return knifeKills; }
    float CurrentSpeed() const { return currentSpeed; }
    void SetCurrentSpeed(float speed) { currentSpeed = speed; }
    Action CurrentAction() const { return action; }
    ZombieCell Direction() const { return direction; }
    ZombieCell Cell() const { return cell; }
    float Heading() const { return heading; }
    const std::vector<Handle<ZombieEnemy>>& Enemies() const { return enemies; }
    const std::vector<Handle<ZombieEnemy>>& Preview() const { return preview; }
    const std::vector<Handle<ZombieRouteSign>>& Signs() const { return signs; }
    const ZombieStageSettings::Difficulty& StreetDifficulty() const { return difficulty; }
    const ZombieStageSettings::Difficulty& ChosenDifficulty() const { return difficultyTemplate; }
    int RouteMultiplierBonus() const { return routeMultiplierBonus; }
    bool IsBlocked() const { return blocked; }
    float BurnTime() const { return burnTime; }
    bool KnifePending() const { return contactPending; }
    bool KnifeEmbedded() const { return knifeEmbedded; }
    float KnifeReadyAt() const { return knifeReadyAt; }
    float ActionDuration() const { return actionDuration; }

    bool InCombat() const;
    bool CanStartGesture() const;
    bool CanAct() const override;
    int MagazineCount() const { return reserves + 1; }
    int MaxMagazines() const;
    int Multiplier() const { return routeMultiplierBonus + streak / 5 + 1; }
    /// -1 unless reloading; else 0 to 1.
    float ReloadProgress() const;
    float KnifeReadiness() const;
    float PaceMultiplier() const;
    /// The street's direction as a flat vector.
    Vec3 Forward() const;
    Vec3 Right() const;
    /// The junction at the end of the street.
    Vec3 Junction() const;
    /// Where the avatar stops short of the junction.
    Vec3 StreetEnd() const;

    // The round's shared widgets
    const Node& Track() const override;
    bool SpendMissile(int cost) override;
    void MissileImpact(Vec3 point) override;
    void Pause(bool on) override;
    void Leave(bool replay) override;
    bool IsPlaying() const override;
    bool HasEnded() const override { return state == Phase::End; }

    // The run's own
    void Begin();
    bool TryQueueGrowl();

    // The street's zombies
    void PrepareStreet(ZombieCell streetCell, ZombieCell streetDirection, Vec3 entry, std::optional<ZombieReward> route,
                       std::vector<Handle<ZombieEnemy>>& destination, int reserved);
    Handle<ZombieEnemy> Spawn(const ZombieEnemyProfile& type, Vec3 position, Vec3 facing);

    // The crossroads
    void Crossroads();
    bool SelectRoute(const RaycastHit& hit);
    void Choose(ZombieRouteSign& board);
    void MovePreviewToSideStreet();

    // Combat
    void Act(Action next, float seconds, const std::string& pose);
    void UpdateAction();
    bool CanReleaseGesture();
    void Shoot();
    void Reload();
    void StartReload(bool useReserve);
    void Knife(int side);
    void ResolveKnifeContact();
    void ProjectileHit(const RaycastHit& hit, Vec3 direction);
    void ProjectileMiss();
    void Kill(ZombieEnemy& enemy, bool bullet, bool explosive, std::optional<Vec3> sprayDirection,
              std::optional<Vec3> impact, bool missile);
    void BreakStreak();
    void EnemyContact(float damage, Vec3 point, std::optional<Vec3> shotDirection);
    void Hurt(float amount);
    void Burn(float damage);
    void EnemyShoot(Vec3 origin, Vec3 along, float damage);
    void ThrowBottle(const Node& heldBottle, float damage);
    void LaunchRound(Vec3 origin, Vec3 direction, float speed, float damage);
    void ShotFeedback();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    static float Now();
    /// Rounds in a full magazine: what the magazine widget holds.
    int FullMagazine() const;
    void ChooseDifficulty();
    /// How far along a street its zombies may stand.
    float FarPlacement() const;
    const ZombieEnemyProfile* ProfileOf(ZombieKind kind) const;
    void PlaceSigns(Vec3 junction, Vec3 forward, Vec3 right);
    /// How wide the signs may spread and still be seen from where the avatar stands.
    float VisibleSignWidth(Vec3 junction, Vec3 forward) const;
    static float SignWidth(const Node& board);
    void GrantReward(ZombieReward prize, int value);
    bool IsCurrent(const Handle<ZombieEnemy>& enemy) const;
    void BurstBottle(ZombieEnemy& holder, Vec3 point);
    const ZombieBottle& BottleTemplate();
    void ReportTasks(const TaskTags& tags) const;
    void Walk(float dt);
    void Turn(float dt);
    void Finish();
    Routine DeathReport();
    void FinishKnifeHit();
    void FormFeedingCircle();
    void WriteRecords();

    float currentSpeed = 0;
    Vec3 turnStart, turnControl, turnEnd;
    float turnT = 0;
    float turnLength = 0;
    bool relocatePreview = false;
    float nextGrowlTime = 0;
    Phase state = Phase::Briefing;
    bool paused = false;
    int rounds = 0;
    int reserves = 0;
    float health = 0, maxHealth = 0;
    int kills = 0, score = 0, streak = 0, blocks = 0;
    std::vector<Handle<ZombieEnemy>> enemies;
    std::vector<Handle<ZombieEnemy>> preview;
    std::vector<Handle<ZombieEnemy>> nextEnemies;
    std::vector<Handle<ZombieRouteSign>> signs;
    ZombieStageSettings::Difficulty difficulty;
    ZombieStageSettings::Difficulty difficultyTemplate;  // the chosen row, never written
    float upgradeProgress = 0;
    ZombieCell cell{0, 0};
    ZombieCell direction{0, 1};
    ZombieCell nextDirection{0, 0};
    float heading = 0;  // degrees
    float actionEnd = 0, actionDuration = 0;
    float contactAt = 0, knifeReleaseAt = 0, knifeUsedAt = 0, knifeReadyAt = 0;
    float burnTime = 0, burnDps = 0;
    bool holdingAim = false;
    float aimReleasedAt = -std::numeric_limits<float>::infinity();
    bool blocked = false;
    bool contactPending = false, knifeEmbedded = false;
    Handle<ZombieEnemy> bladeTarget;
    Handle<Node> flames;
    Action action = Action::Ready;
    bool reloadUsesReserve = false;
    int headshots = 0, knifeKills = 0;
    int routeMultiplierBonus = 0;
    float saluteEnds = 0;
    Handle<Node> bottleHolder;  // an asleep bottle, whose settings a bottle burst in a hand uses
};
