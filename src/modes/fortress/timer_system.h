#pragma once

#include "engine/platform/haptics.h"
#include "foundation/audio/sound_setting.h"
#include "modes/round/ui_timer.h"

class BoolSO;

/// The bottle stage's countdown, which ends the round when it reaches 0.
class TimerSystem : public Component, public ICountdown {
public:
    static inline Handle<TimerSystem> Instance;

    float timerDuration = 3;  // seconds, scaled
    const BoolSO* isVibrate = nullptr;
    SoundSetting addTimeSound;
    HapticPattern addTimeVibratePattern;

    float TimeLeft() const override { return timeLeft; }
    bool IsRunning() const override { return isRunning; }
    bool HasFinished() const override { return hasFinished; }

    /// Only the first call counts.
    void StartTimer();
    /// Only while it runs.
    void AddTime(float seconds);

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    float timeLeft = 0;
    bool isRunning = false;
    bool hasFinished = false;
};
