/*
 * Runs one rewarded show at a time and turns the manager's shared events into the caller's
 * outcomes. The `attempt` counter ties a reward to the show that asked for it.
 */
#include "foundation/ads/rewarded_ad_request.h"

void RewardedAdRequest::Show(const Outcomes& outcomes) {
    Cancel();
    const Handle<AdManager> ads = AdManager::Instance;
    if (!ads || !ads->IsRewardedAvailable()) {
        if (ads) ads->LoadRewarded();
        outcomes.failed("A rewarded ad is not ready. Please try again shortly.");
        return;
    }

    service = ads;
    // Subscribed before the show starts, because its events can be raised inside ShowRewarded.
    ads->RewardedClosed.Subscribe(*this, [this, closed = outcomes.closed] {
        // Leaves `attempt` unchanged, so a reward that follows the closing still counts; Cancel
        // would drop it.
        StopListening();
        closed();
    });
    ads->RewardedShowFailed.Subscribe(*this, [this, failed = outcomes.failed](const std::string& message) {
        Cancel();
        failed(message);
    });
    const bool started = ads->ShowRewarded([self = Handle<RewardedAdRequest>(this), shown = attempt, outcomes] {
        if (!self || self->attempt != shown) return;
        // Stops listening first, so `closed` is not reported after a reward.
        self->Cancel();
        outcomes.granted();
    });
    if (!started) StopListening();
}

void RewardedAdRequest::Cancel() {
    ++attempt;
    StopListening();
}

void RewardedAdRequest::StopListening() {
    if (!service) return;
    service->RewardedClosed.Unsubscribe(*this);
    service->RewardedShowFailed.Unsubscribe(*this);
    service = nullptr;
}
