#pragma once

#include "engine/math/curve.h"
#include "engine/ui/image.h"
#include "foundation/audio/sound_setting.h"
#include "foundation/audio/vibration.h"

class PrefabsSO;

enum class ParticleUISoundType { None, CoinParticleAdd, CoinParticleRemove };

/// One reward icon: it flies along a curve to its target, is heard and felt there, and goes back to its pool.
class ParticleUI final : public Component {
public:
    using Arrival = std::function<void(int)>;

    PrefabsSO* prefab = nullptr;
    std::string prefabName;
    Handle<Image> image;
    Handle<UIRect> rt;
    // How far the icon has come toward full opacity and a scale of 1, over its flight.
    Curve alphaCurve = Curve::Linear();
    Curve scaleCurve = Curve::Linear();
    SoundSetting coinAddSound;
    SoundSetting coinRemoveSound;
    const BoolSO* isVibrate = nullptr;
    HapticPattern reachVibratePattern;

    void SetSoundType(ParticleUISoundType type) { soundType = type; }

    /// Flies to where the target is now, and hands `value` to `onArrive` there. A flight under way is dropped.
    void MoveToTarget(const UIRect& target, float time, Arrival onArrive, int value, bool useUnscaledTime);
    void StartMoving(const Sprite& icon, const UIRect& target, float time, Arrival onEnd, int collectedDiamonds);

    void PlayArrivalSound();
    void ReturnToPool();

private:
    Routine Fly(Vec3 end, float time, Arrival onArrive, int arrivalValue, bool useUnscaledTime);

    RoutineHandle currentMoveRoutine;
    ParticleUISoundType soundType = ParticleUISoundType::None;
};
