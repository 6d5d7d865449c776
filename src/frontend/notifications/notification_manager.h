#pragma once

#include <array>

#include "engine/scene/component.h"

/// Keeps three reminders scheduled, counted from when the player was last seen. It lasts for the whole run.
class NotificationManager : public Component {
public:
    static constexpr int FirstNotificationId = 520501;
    static constexpr std::array ReminderHours{24, 48, 168};

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnPause(bool /*paused*/) override { RescheduleNotifications(); }
    void OnQuit() override { RescheduleNotifications(); }

private:
    static inline Handle<NotificationManager> instance;

    void RescheduleNotifications();
};
