#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/scene/system.h"

struct NotificationChannel {
    static constexpr int defaultImportance = 3;

    std::string id;
    std::string name;
    std::string description;
    int importance = defaultImportance;
    bool vibrates = true;
};

struct Notification {
    enum class Style { Plain = 0, BigText = 2 };

    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    DateTime fireTimeUtc;  // a backend whose system wants local time converts it
    Style style = Style::Plain;
    bool autoCancel = false;  // a tap takes it out of the tray
    std::string intentData;
};

/// The phone's local notifications. Every call may throw.
///
/// This class itself stands for a development build, where there are none.
class Notifications : public System {
public:
    virtual bool IsDevelopmentBuild() const { return true; }

    virtual bool IsPermitted() const { return false; }
    /// Asks the player, who answers later.
    virtual void RequestPermission() {}

    /// Registering a channel again replaces it.
    virtual void RegisterChannel(const NotificationChannel& /*channel*/) {}
    /// Replaces a scheduled notification of the same id.
    virtual void Schedule(const Notification& /*notification*/) {}
    virtual bool IsScheduled(int /*id*/) const { return false; }
    virtual void CancelScheduled(int /*id*/) {}
    /// Takes it out of the tray.
    virtual void CancelShown(int /*id*/) {}

    void Cancel(int id) {
        CancelScheduled(id);
        CancelShown(id);
    }
};
