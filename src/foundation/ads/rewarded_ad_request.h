#pragma once

#include "foundation/ads/ad_manager.h"

/// One button's dealings with rewarded ads: it listens to the service only while its own ad shows, and lets a reward
/// through only for the attempt that is still current.
class RewardedAdRequest : public Tracked {
public:
    struct Outcomes {
        std::function<void()> granted;  // may come after `closed`, and then still counts
        std::function<void()> closed;   // without a reward so far
        std::function<void(const std::string&)> failed;
    };

    RewardedAdRequest() = default;

    /// An ad of this request is showing.
    bool IsPending() const { return static_cast<bool>(service); }

    /// Shows an ad. With none ready, it asks for one and fails at once.
    void Show(const Outcomes& outcomes);
    /// Stops listening, and drops a reward that is still on its way.
    void Cancel();

private:
    void StopListening();

    Handle<AdManager> service;
    int attempt = 0;
};
