/*
 * Answers nothing by itself: each accepted call leaves its callbacks in a list, and the test
 * invokes them later to choose the outcome and its moment. Two switches change this, one making
 * calls throw and the other making a show fail before it returns.
 */
#pragma once

#include <stdexcept>
#include <vector>

#include "engine/platform/ad_network.h"

/// An ad network on a phone that answers only when the test does.
class ScriptedAdNetwork final : public AdNetwork {
public:
    struct Call {
        TextCallback succeed;
        TextCallback fail;
    };

    std::vector<Call> starts;
    std::vector<Call> interstitialRequests;
    std::vector<Call> rewardedRequests;
    std::vector<ShowCallbacks> shows;
    std::string shownId;
    bool throws = false;
    std::string failsShowsAtOnce;  // a network that refuses a show before the call returns

    bool IsDevelopmentBuild() const override { return false; }
    bool IsSupported() const override { return true; }

    void Initialize(const std::string&, TextCallback started, TextCallback failed) override {
        // Comes before the recording, so a call that throws adds no entry.
        ThrowIfAsked();
        starts.push_back({started, failed});
    }

    void Request(AdKind kind, const std::string&, TextCallback loaded, TextCallback failed) override {
        ThrowIfAsked();
        (kind == AdKind::Rewarded ? rewardedRequests : interstitialRequests).push_back({loaded, failed});
    }

    void Show(AdKind, const std::string& responseId, ShowCallbacks callbacks) override {
        ThrowIfAsked();
        shownId = responseId;
        shows.push_back(std::move(callbacks));
        // The callbacks are stored by now, so a refused show still has its entry in `shows`.
        if (!failsShowsAtOnce.empty()) shows.back().failed(failsShowsAtOnce);
    }

private:
    void ThrowIfAsked() const {
        if (throws) throw std::runtime_error("No connection.");
    }
};
