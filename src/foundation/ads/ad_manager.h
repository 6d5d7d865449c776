#pragma once

#include <limits>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/platform/ad_network.h"
#include "engine/scene/component.h"

/// Keeps one ad of each kind ready for the whole run, and shows it when asked. It never decides when an ad is shown
/// and grants nothing itself.
class AdManager : public Component {
public:
    using MessageEvent = Event<const std::string&>;

    /// May be unset: the game runs without ads.
    static inline Handle<AdManager> Instance;

    std::string appKey;
    std::string interstitialZoneId;
    std::string rewardedZoneId;
    bool initializeOnStart = true;
    float initialRetryDelay = 5;   // real seconds; doubles with each failure in a row
    float maximumRetryDelay = 60;  // real seconds
    int maximumLoadRetries = 5;

    // The events are heard for every show, whoever asked for it, so a caller unsubscribes when its own has ended.
    MessageEvent InitializationSucceeded;  // with the network's name
    MessageEvent InitializationFailed;
    Event<> InterstitialLoaded;
    MessageEvent InterstitialLoadFailed;
    Event<> InterstitialOpened;
    Event<> InterstitialClosed;
    MessageEvent InterstitialShowFailed;
    Event<> RewardedLoaded;
    MessageEvent RewardedLoadFailed;
    Event<> RewardedOpened;
    Event<> RewardedGranted;
    Event<> RewardedClosed;
    MessageEvent RewardedShowFailed;

    bool IsInitialized() const { return initialized; }
    bool IsInterstitialAvailable() const { return IsHolding(interstitial); }
    bool IsRewardedAvailable() const;

    void Initialize();
    void LoadInterstitial() { Load(interstitial); }
    void LoadRewarded() { Load(rewarded); }

    /// True when the show has started, which is no promise that it will end well.
    bool ShowInterstitial() { return Show(interstitial, {}); }
    /// Runs `onReward` at most once, when the network grants the reward. That may be after the ad has closed.
    bool ShowRewarded(std::function<void()> onReward);

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;

private:
    static constexpr double never = std::numeric_limits<double>::infinity();

    /// One kind of ad: its settings and events, and how its loading stands.
    struct AdState {
        AdKind kind;
        const std::string& zoneId;
        Event<>& Loaded;
        MessageEvent& LoadFailed;
        Event<>& Opened;
        Event<>& Closed;
        MessageEvent& ShowFailed;

        std::string ResponseId;  // empty while no ad is held
        bool Loading = false;
        int Failures = 0;        // in a row, of loads and shows alike
        double RetryAt = never;  // real time
    };

    struct ShowAttempt {
        AdState& state;
        std::function<void()> onReward;
        bool finished = false;
        bool showFailed = false;
        bool opened = false;
        bool rewardGranted = false;
    };

    bool IsHolding(const AdState& state) const { return initialized && !isShowing && !state.ResponseId.empty(); }
    void NetworkStarted(const std::string& networkName);

    void Load(AdState& state);
    void LoadBoth();
    void LoadAnswered(AdState& state, const std::string& responseId);
    void LoadFailed(AdState& state, const std::string& message);
    void ScheduleRetry(AdState& state) const;

    bool Show(AdState& state, std::function<void()> onReward);
    AdNetwork::ShowCallbacks CallbacksFor(const std::shared_ptr<ShowAttempt>& attempt);
    bool SimulateRewarded(const std::function<void()>& onReward);
    void ShowOpened(ShowAttempt& attempt);
    void ShowGranted(ShowAttempt& attempt);
    void ShowClosed(ShowAttempt& attempt);
    void ShowFailed(ShowAttempt& attempt, const std::string& message);

    bool initializationStarted = false;
    bool initialized = false;
    bool isShowing = false;
    AdState interstitial{.kind = AdKind::Interstitial,
                         .zoneId = interstitialZoneId,
                         .Loaded = InterstitialLoaded,
                         .LoadFailed = InterstitialLoadFailed,
                         .Opened = InterstitialOpened,
                         .Closed = InterstitialClosed,
                         .ShowFailed = InterstitialShowFailed};
    AdState rewarded{.kind = AdKind::Rewarded,
                     .zoneId = rewardedZoneId,
                     .Loaded = RewardedLoaded,
                     .LoadFailed = RewardedLoadFailed,
                     .Opened = RewardedOpened,
                     .Closed = RewardedClosed,
                     .ShowFailed = RewardedShowFailed};
};
