/*
 * Decides whether the daily mission may be entered by comparing the clock with one stored UTC
 * time. A click passes several checks, then enters directly the first time, or shows an ad whose
 * granted callback enters. `EnterDailyMission` checks again, records the entry and loads the
 * scene. The time lives both in the preferences and in a member, and `StartCooldown` sets the two
 * together. The frame loop refreshes everything when the gate opens or closes, and otherwise only
 * counts down.
 */
#include "frontend/menu/daily_mission_gate.h"

#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "frontend/boot/ui_loading.h"
#include "frontend/menu/round_loading.h"
#include "frontend/notifications/daily_mission_notifications.h"
#include "frontend/windows/countdown_text.h"
#include "frontend/windows/main_menu_sound_manager.h"

namespace {

/// A time that cannot be read opens the gate. Only the form that the gate writes is read, to the character.
DateTime GetDailyMissionNextAvailableUtc() {
    const std::string text = Prefs().GetString(DailyMissionGate::DailyMissionNextAvailableUtcKey);
    const auto time = DateTime::Parse(text);
    return time && time->ToRoundTripText() == text ? *time : DateTime();
}

/// A clock that once ran far ahead must not lock the gate for longer than one cooldown.
DateTime LatestNextAvailableUtc() {
    return Time().UtcNow().AddSeconds(DailyMissionGate::DailyMissionCooldown);
}

bool HasUsedDailyMissionFirstEntry() {
    // Either key is enough: a stored cooldown time also shows that the free entry is gone.
    return Prefs().GetInt(DailyMissionGate::DailyMissionFirstEntryUsedKey) != 0 ||
           Prefs().HasKey(DailyMissionGate::DailyMissionNextAvailableUtcKey);
}

}  // namespace

void DailyMissionGate::OnEnable() {
    // Comes first, so that the notifications and the display both get the time after it has been
    // limited.
    ReadNextAvailableUtc();
    DailyMissionNotifications::Initialize(dailyMissionNextAvailableUtc);
    RefreshDailyMissionUI();
}

void DailyMissionGate::ReadNextAvailableUtc() {
    dailyMissionNextAvailableUtc = GetDailyMissionNextAvailableUtc();
    // At 12:00 a stored 15:00 is kept, while a stored 20:00 becomes 16:00, is saved, and has its
    // notification scheduled anew.
    if (dailyMissionNextAvailableUtc <= LatestNextAvailableUtc()) return;
    dailyMissionNextAvailableUtc = LatestNextAvailableUtc();
    Prefs().SetString(DailyMissionNextAvailableUtcKey, dailyMissionNextAvailableUtc.ToRoundTripText());
    Prefs().Save();
    DailyMissionNotifications::Schedule(dailyMissionNextAvailableUtc);
}

void DailyMissionGate::OnFrame() {
    if (IsOpen() != dailyMissionAvailable) {
        RefreshDailyMissionUI();
    } else if (!dailyMissionAvailable) {
        UpdateDailyTimer();
    }
}

void DailyMissionGate::OnDisable() {
    ad.Cancel();
    dailyMissionButtonTween.Stop();
}

void DailyMissionGate::ClickOnDailyMission() {
    // A busy overlay would ignore the load, and the entry would be spent for nothing.
    if (UILoading::Instance && UILoading::Instance->IsBusy()) return;

    // Reads and limits the time again, since the clock may have been changed while the menu was
    // open.
    ReadNextAvailableUtc();
    if (ad.IsPending() || !IsOpen()) {
        Refuse();
        return;
    }
    if (!SceneExists()) {
        Log::Error("Daily mission scene '{}' is not in Build Settings.", dailyMissionSceneName);
        Refuse();
        return;
    }
    if (!CheckLoadingOverlay()) return;

    if (HasUsedDailyMissionFirstEntry()) {
        ShowAd();
    } else {
        EnterDailyMission(/*startCooldown=*/false);
    }
}

bool DailyMissionGate::IsOpen() const {
    return Time().UtcNow() >= dailyMissionNextAvailableUtc;
}

bool DailyMissionGate::SceneExists() const {
    return World::Current().scenes.Exists(dailyMissionSceneName);
}

void DailyMissionGate::Refuse() {
    PlayErrorEffect(isVibrate, errorVibratePattern);
    RefreshDailyMissionUI();
}

void DailyMissionGate::ShowAd() {
    // Only `granted` enters the mission; closing the ad merely refreshes the display.
    ad.Show({.granted = [this] { EnterDailyMission(/*startCooldown=*/true); },
             .closed = [this] { RefreshDailyMissionUI(); },
             .failed = [this](const std::string& message) { DailyMissionAdFailed(message); }});
    // Needed after `Show`, because the button must not pulse while a request is pending.
    RefreshDailyMissionUI();
}

void DailyMissionGate::DailyMissionAdFailed(const std::string& message) {
    Log::Warning("{}", message);
    Refuse();
}

void DailyMissionGate::EnterDailyMission(bool startCooldown) {
    // A reward may land after its ad has closed, and so after the player has started something else.
    if (!UILoading::Instance || UILoading::Instance->IsBusy() || !SceneExists()) {
        Log::Error("The daily mission scene or loader is no longer available.");
        RefreshDailyMissionUI();
        return;
    }
    if (startCooldown) {
        StartCooldown();
    } else {
        // The free entry sets no cooldown, so the gate stays open and the next entry asks for an
        // ad.
        Prefs().SetInt(DailyMissionFirstEntryUsedKey, 1);
    }
    // Saved before the scene load begins, so the entry is on record by then.
    Prefs().Save();
    LoadRound(dailyMissionSceneName, startGameSound);
}

void DailyMissionGate::StartCooldown() {
    dailyMissionNextAvailableUtc = Time().UtcNow().AddSeconds(DailyMissionCooldown);
    Prefs().SetString(DailyMissionNextAvailableUtcKey, dailyMissionNextAvailableUtc.ToRoundTripText());
    DailyMissionNotifications::Schedule(dailyMissionNextAvailableUtc);
    RefreshDailyMissionUI();
}

void DailyMissionGate::RefreshDailyMissionUI() {
    // No clamped count equals -1, so `UpdateDailyTimer` is sure to write the text again.
    displayedDailySeconds = -1;
    dailyMissionAvailable = IsOpen();
    dailyTimerGO->SetActive(!dailyMissionAvailable);
    if (dailyMissionFace) dailyMissionFace->sprite = dailyMissionAvailable ? openFace : closedFace;
    UpdateDailyTimer();
    dailyMissionButtonTween.SetRunning(dailyMissionAvailable && !ad.IsPending(), dailyButtonScaleAnim);
}

void DailyMissionGate::UpdateDailyTimer() {
    const double remaining = dailyMissionNextAvailableUtc.SecondsSince(Time().UtcNow());
    // Rounds up, so 0.2 seconds left shows as 1 and zero appears only once the gate is due. The
    // clamp keeps a clock that was set back from showing more than 14400.
    const int seconds = CeilToInt(Clamp(remaining, 0, DailyMissionCooldown));
    // Runs every frame while closed, but touches the label only when the whole second changes.
    if (std::exchange(displayedDailySeconds, seconds) == seconds) return;
    if (dailyTimerText) dailyTimerText->text = CountdownText(seconds);
}
