/*
 * Runs a countdown once: StartTimer arms it, OnFrame drains it, and AddTime extends it while it
 * runs, until zero ends the game through GameplayManager.
 */
#include "modes/fortress/timer_system.h"

#include "engine/scene/world.h"
#include "foundation/audio/vibration.h"
#include "modes/fortress/gameplay_manager.h"

void TimerSystem::OnWake() {
    Instance = this;
    timeLeft = timerDuration;
}

void TimerSystem::OnDisable() {
    // A timer that woke later may have taken `Instance`, and disabling this one must not clear
    // that.
    if (Instance == this) Instance = nullptr;
}

void TimerSystem::StartTimer() {
    if (isRunning || hasFinished) return;
    isRunning = true;
    timeLeft = timerDuration;
}

void TimerSystem::AddTime(float seconds) {
    if (seconds <= 0 || !isRunning) return;
    timeLeft += seconds;
    if (addTimeSound.clip) addTimeSound.Play(*this);
    Vibrate(isVibrate, addTimeVibratePattern);
    if (UITimer::Instance) UITimer::Instance->ShowTimerAdd();
}

void TimerSystem::OnFrame() {
    if (!isRunning) return;
    timeLeft = std::max(0.0f, timeLeft - Time().Delta());
    if (timeLeft > 0) return;
    isRunning = false;
    // Set before EndGame, so that code reached from there already sees the timer finished.
    hasFinished = true;
    if (GameplayManager::Instance) GameplayManager::Instance->EndGame();
}
