#pragma once

#include "engine/core/date_time.h"

/// Tells the player when the daily mission is open again.
class DailyMissionNotifications {
public:
    static constexpr int NotificationId = 520401;

    /// For when the menu opens: clears the tray, and makes the schedule agree with the gate.
    static void Initialize(DateTime nextAvailableUtc);
    static void Schedule(DateTime nextAvailableUtc);
};
