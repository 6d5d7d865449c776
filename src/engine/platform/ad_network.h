#pragma once

#include <functional>
#include <string>

#include "engine/scene/system.h"

enum class AdKind { Interstitial, Rewarded };

/// The company that serves the ads. Every call may throw. Callbacks come on the main thread, perhaps during the call.
///
/// This class itself stands for a development build, which has no network.
class AdNetwork : public System {
public:
    using TextCallback = std::function<void(const std::string&)>;

    /// A show ends with `closed` or `failed`. Any of the four may repeat or come late.
    struct ShowCallbacks {
        std::function<void()> opened;
        std::function<void()> rewarded;  // rewarded ads only
        std::function<void()> closed;
        TextCallback failed;
    };

    /// A development build acts rewarded ads out, so that whatever they pay for can be tried.
    virtual bool IsDevelopmentBuild() const { return true; }
    /// There is a network behind the calls below.
    virtual bool IsSupported() const { return false; }

    /// `started` is given the network's name.
    virtual void Initialize(const std::string& appKey, TextCallback started, TextCallback failed);
    /// `loaded` is given the response id.
    virtual void Request(AdKind kind, const std::string& zoneId, TextCallback loaded, TextCallback failed);
    virtual void Show(AdKind kind, const std::string& responseId, ShowCallbacks callbacks);
};
