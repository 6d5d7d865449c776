#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/system.h"

/// Offers a picture to the player's other applications. A failure is thrown.
///
/// This class itself stands for a platform that cannot share.
class ScoreSharePlatform : public System {
public:
    /// The class that a phone's backend calls, through its static `cachePath` and `share`.
    static constexpr std::string_view AndroidBridge = "com.morvanteq.scoreshare.ScoreShareBridge";

    /// A folder that the game may write to, and from which it may share.
    virtual std::string CachePath() const { ThrowUnavailable(); }
    virtual void Open(const std::string& /*filePath*/, const std::string& /*message*/) { ThrowUnavailable(); }
    /// Whether `Open` shows the player his picture for certain, as a phone's share sheet does. Where it may not, the
    /// game tells him where the picture was saved.
    virtual bool ShowsThePicture() const { return false; }

private:
    [[noreturn]] static void ThrowUnavailable() {
        throw std::runtime_error("The sharing plug-in " + std::string(AndroidBridge) + " is not available.");
    }
};
