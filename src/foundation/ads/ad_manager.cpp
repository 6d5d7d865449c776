/*
 * Loads interstitial and rewarded ads through the AdNetwork service, holds one response ID per
 * kind and spends it on a show. Initialize leads to NetworkStarted, which requests both kinds; a
 * failed load sets RetryAt, and the fixed step loads again once that time has come. Both kinds
 * share `isShowing`, which blocks loads and further shows until the attempt closes or fails.
 * Network callbacks are tied to the manager's lifetime, and those of a show also to a ShowAttempt,
 * whose flags discard repeated answers. In a development build, rewarded shows are simulated
 * without the network.
 */
#include "foundation/ads/ad_manager.h"

#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "foundation/save/start_public_variable.h"

namespace {

// Limits the exponent in ScheduleRetry, so the delay before the ceiling is at most 1024 times the
// base, however many retries are set.
constexpr int mostDoublings = 10;

void Report(AdManager::MessageEvent& event, const std::string& message) {
    Log::Warning("[AdManager] {}", message);
    event.Raise(message);
}

std::string MessageOr(const std::string& message, const char* fallback) {
    return message.empty() ? fallback : message;
}

/// Wraps a callback for the network, which may answer after the service has gone.
template <class Callback>
auto WhileAlive(const Tracked& owner, Callback callback) {
    // The lifetime is tested before the callback runs, because the callbacks passed in hold a
    // plain `this`.
    return [lifetime = owner.GetLifetime(), callback](const auto&... args) {
        if (lifetime.IsAlive()) callback(args...);
    };
}

}  // namespace

bool AdManager::IsRewardedAvailable() const {
    return Service<AdNetwork>().IsDevelopmentBuild() ? !isShowing : IsHolding(rewarded);
}

void AdManager::OnWake() {
    // The first manager stays in charge; a later one removes itself and leaves `Instance` alone.
    if (Instance) {
        Destroy();
        return;
    }
    Instance = this;
    Node* root = &GetNode();
    while (root->Parent()) root = root->Parent();
    root->KeepAcrossScenes();
}

void AdManager::OnFirstFrame() {
    if (initializeOnStart) Initialize();
}

void AdManager::OnFixedStep() {
    for (AdState* state : {&interstitial, &rewarded}) {
        // RetryAt is infinite while no retry is planned, so this test fails then. During a show
        // Load returns early and leaves RetryAt as it is, so the retry happens on a step after the
        // show has ended.
        if (Time().RealNow() >= state->RetryAt) Load(*state);
    }
}

void AdManager::Initialize() {
    if (Instance != this || initializationStarted) return;
    AdNetwork& network = Service<AdNetwork>();
    if (network.IsDevelopmentBuild() || !network.IsSupported()) {
        Report(InitializationFailed, "Network ads require an Android device build.");
        return;
    }
    if (IsBlank(appKey)) {
        Report(InitializationFailed, "Set the ad network app key in the AdManager settings.");
        return;
    }

    // Set only after the checks above, so a call they refused can be repeated, for example once
    // the key has been filled in.
    initializationStarted = true;
    const auto started = [this](const std::string& networkName) { NetworkStarted(networkName); };
    const auto failed = [this](const std::string& message) {
        Report(InitializationFailed, MessageOr(message, "Ad network initialization failed."));
    };
    try {
        network.Initialize(appKey, WhileAlive(*this, started), WhileAlive(*this, failed));
    } catch (const std::exception& error) {
        Report(InitializationFailed, error.what());
    }
}

void AdManager::NetworkStarted(const std::string& networkName) {
    // Must come before LoadBoth, since Load returns at once while this is false.
    initialized = true;
    LoadBoth();
    InitializationSucceeded.Raise(networkName);
}

void AdManager::LoadBoth() {
    Load(interstitial);
    Load(rewarded);
}

void AdManager::Load(AdState& state) {
    // An infinite RetryAt does not count as waiting. A load asked for by hand therefore goes
    // through once the automatic retries are used up, but does not cut a planned wait short.
    const bool awaitsRetry = state.RetryAt != never && Time().RealNow() < state.RetryAt;
    if (!initialized || isShowing || state.Loading || !state.ResponseId.empty() || awaitsRetry) return;

    state.RetryAt = never;
    if (IsBlank(state.zoneId)) {
        const char* kindName = state.kind == AdKind::Rewarded ? "rewarded" : "interstitial";
        Report(state.LoadFailed, fmt::format("Set the {} zone ID in the AdManager settings.", kindName));
        return;
    }

    // Set before the request, so that an answer given during the call itself is accepted.
    state.Loading = true;
    const auto loaded = [this, &state](const std::string& responseId) {
        // An answer counts only while Loading is set; one that arrives with no request out changes
        // nothing.
        if (state.Loading) LoadAnswered(state, responseId);
    };
    const auto failed = [this, &state](const std::string& message) {
        if (state.Loading) LoadFailed(state, MessageOr(message, "Ad request failed."));
    };
    try {
        Service<AdNetwork>().Request(state.kind, state.zoneId, WhileAlive(*this, loaded), WhileAlive(*this, failed));
    } catch (const std::exception& error) {
        LoadFailed(state, error.what());
    }
}

void AdManager::LoadAnswered(AdState& state, const std::string& responseId) {
    if (responseId.empty()) {
        LoadFailed(state, "The ad network returned an empty ad response ID.");
        return;
    }
    state.Loading = false;
    state.ResponseId = responseId;
    state.Failures = 0;
    state.RetryAt = never;
    state.Loaded.Raise();
}

void AdManager::LoadFailed(AdState& state, const std::string& message) {
    state.Loading = false;
    state.ResponseId.clear();
    // Planned before the failure is reported, so a listener that asks for a new load at once meets
    // the wait, unless the retries are used up.
    ScheduleRetry(state);
    Report(state.LoadFailed, message);
}

// Doubles the wait with each failure in a row, from a base of at least one second up to the
// ceiling. With the default settings the waits are 5, 10, 20, 40 and 60 seconds, the last cut down
// from 80, and the sixth failure plans no retry. Only a successful load sets Failures back to 0.
void AdManager::ScheduleRetry(AdState& state) const {
    if (state.Failures >= maximumLoadRetries) {
        state.RetryAt = never;
        return;
    }
    const float base = std::max(initialRetryDelay, 1.0f);
    const float ceiling = std::max(maximumRetryDelay, base);
    const float delay = std::min(std::ldexp(base, std::min(state.Failures, mostDoublings)), ceiling);
    ++state.Failures;
    state.RetryAt = Time().RealNow() + delay;
}

bool AdManager::ShowRewarded(std::function<void()> onReward) {
    return Service<AdNetwork>().IsDevelopmentBuild() ? SimulateRewarded(onReward) : Show(rewarded, std::move(onReward));
}

bool AdManager::SimulateRewarded(const std::function<void()>& onReward) {
    if (isShowing) return false;
    isShowing = true;
    RewardedOpened.Raise();
    if (onReward) RunGuarded(onReward);
    RewardedGranted.Raise();
    // Cleared before the closing event, so a listener may start the next show from there.
    isShowing = false;
    RewardedClosed.Raise();
    return true;
}

bool AdManager::Show(AdState& state, std::function<void()> onReward) {
    if (!IsHolding(state)) {
        Load(state);
        Report(state.ShowFailed, "The ad is not available or another ad is showing.");
        return false;
    }

    // The ID is taken out before the show, so it serves one attempt only, and Load finds the slot
    // empty afterwards.
    const std::string responseId = std::exchange(state.ResponseId, {});
    // Shared with the callbacks, which keep the attempt alive for a reward that arrives after this
    // method has returned.
    const auto attempt = std::make_shared<ShowAttempt>(state, std::move(onReward));
    isShowing = true;
    try {
        Service<AdNetwork>().Show(state.kind, responseId, CallbacksFor(attempt));
    } catch (const std::exception& error) {
        ShowFailed(*attempt, error.what());
        return false;
    }
    // The network may report a failure during the Show call itself, without throwing.
    return !attempt->showFailed;
}

AdNetwork::ShowCallbacks AdManager::CallbacksFor(const std::shared_ptr<ShowAttempt>& attempt) {
    const auto failed = [this, attempt](const std::string& message) {
        ShowFailed(*attempt, MessageOr(message, "The ad network could not show the ad."));
    };
    AdNetwork::ShowCallbacks callbacks{.opened = WhileAlive(*this, [this, attempt] { ShowOpened(*attempt); }),
                                       .closed = WhileAlive(*this, [this, attempt] { ShowClosed(*attempt); }),
                                       .failed = WhileAlive(*this, failed)};
    if (attempt->state.kind == AdKind::Rewarded) {
        callbacks.rewarded = WhileAlive(*this, [this, attempt] { ShowGranted(*attempt); });
    }
    return callbacks;
}

void AdManager::ShowOpened(ShowAttempt& attempt) {
    if (attempt.opened || attempt.finished) return;
    attempt.opened = true;
    if (attempt.state.kind == AdKind::Interstitial && StartPublicVariable::Instance) {
        StartPublicVariable::Instance->adPlayGameNumber = 0;
    }
    attempt.state.Opened.Raise();
}

void AdManager::ShowGranted(ShowAttempt& attempt) {
    // Tests `showFailed` and not `finished`, since a reward may follow the closing. The flag is
    // set and the callback taken out before it runs, so a second grant does nothing.
    if (attempt.showFailed || attempt.rewardGranted) return;
    attempt.rewardGranted = true;
    if (const auto onReward = std::exchange(attempt.onReward, {})) RunGuarded(onReward);
    RewardedGranted.Raise();
}

void AdManager::ShowClosed(ShowAttempt& attempt) {
    if (attempt.finished) return;
    attempt.finished = true;
    // Must precede LoadBoth, because Load refuses to work while an ad is showing.
    isShowing = false;
    LoadBoth();
    attempt.state.Closed.Raise();
}

void AdManager::ShowFailed(ShowAttempt& attempt, const std::string& message) {
    // A failure reported after the ad has closed is ignored.
    if (attempt.finished) return;
    attempt.onReward = {};
    attempt.finished = true;
    attempt.showFailed = true;
    isShowing = false;
    // The next load waits its turn here, whereas a normal closing starts it at once.
    ScheduleRetry(attempt.state);
    Report(attempt.state.ShowFailed, message);
}
