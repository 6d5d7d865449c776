#pragma once

#include "engine/core/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/ads/rewarded_ad_request.h"
#include "foundation/audio/sound_setting.h"
#include "foundation/audio/vibration.h"
#include "frontend/menu/scale_pulse.h"

/// The menu's way into the daily mission. The first entry ever is free; each later one takes a rewarded ad and closes
/// the gate for four hours.
class DailyMissionGate : public Component {
public:
    static constexpr const char* DailyMissionNextAvailableUtcKey = "MainMenu.DailyMissionNextAvailableUtc";
    static constexpr const char* DailyMissionFirstEntryUsedKey = "MainMenu.DailyMissionFirstEntryUsed";
    static constexpr int DailyMissionCooldown = 4 * 3600;  // seconds

    std::string dailyMissionSceneName = "Daily Mission";
    Handle<UIRect> dailyMissionButton;
    TweenSettings<float> dailyButtonScaleAnim;  // its pulse while the gate is open
    Handle<Node> dailyTimerGO;                  // shown while it is closed
    Handle<Label> dailyTimerText;               // optional; see `CountdownText`
    Handle<Image> dailyMissionFace;             // optional; wears one of these two
    Sprite openFace;
    Sprite closedFace;  // looks unavailable
    SoundSetting startGameSound;
    BoolSO* isVibrate = nullptr;
    HapticPattern errorVibratePattern;

    void ClickOnDailyMission();

protected:
    void OnWake() override { dailyMissionButtonTween.Attach(dailyMissionButton->GetNode()); }
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    bool IsOpen() const;
    bool SceneExists() const;
    void Refuse();
    void ShowAd();
    void DailyMissionAdFailed(const std::string& message);
    /// Brings a stored time that lies beyond one cooldown back to it, and stores that.
    void ReadNextAvailableUtc();
    void EnterDailyMission(bool startCooldown);
    void StartCooldown();
    void RefreshDailyMissionUI();
    void UpdateDailyTimer();

    DateTime dailyMissionNextAvailableUtc;
    bool dailyMissionAvailable = false;  // as last shown
    int displayedDailySeconds = -1;
    RewardedAdRequest ad;
    ScalePulse dailyMissionButtonTween;
};
