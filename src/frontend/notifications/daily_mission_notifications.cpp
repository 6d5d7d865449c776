/*
 * Keeps one reminder for the moment the daily mission opens. Initialize drops a pending reminder
 * once that moment has come, and adds one when none is pending; Schedule replaces whatever is
 * there. Both work on the same id inside WithNotifications, so a development build skips them and
 * a standard exception ends as a warning.
 */
#include "frontend/notifications/daily_mission_notifications.h"

#include "engine/scene/world.h"
#include "frontend/notifications/reminders.h"

namespace {

constexpr const char* logName = "DailyMissionNotifications";
constexpr const char* ChannelId = "daily_mission_training";
constexpr const char* Title = "فراخوان اعزام به آموزشی";
constexpr const char* Body = "مرحله آموزشی باز شده. برگرد توی بازی و آموزشت رو کامل کن.";

NotificationChannel Channel() {
    return {.id = ChannelId, .name = "مرحله آموزشی", .description = "یادآوری آماده شدن مرحله آموزشی"};
}

/// The player is asked once a run, however often the menu opens.
struct PermissionRequest final : System {
    bool started = false;
};

}  // namespace

void DailyMissionNotifications::Initialize(DateTime nextAvailableUtc) {
    WithNotifications(logName, [&](Notifications& notifications) {
        notifications.RegisterChannel(Channel());
        // The flag is set only when permission is lacking, because the exchange runs after that
        // test. Later calls in the same run then find it set and do not ask again.
        if (!notifications.IsPermitted() && !std::exchange(Service<PermissionRequest>().started, true)) {
            notifications.RequestPermission();
        }
        notifications.CancelShown(NotificationId);
        if (nextAvailableUtc <= Time().UtcNow()) {
            notifications.CancelScheduled(NotificationId);
        } else if (!notifications.IsScheduled(NotificationId)) {
            Schedule(nextAvailableUtc);
        }
    });
}

void DailyMissionNotifications::Schedule(DateTime nextAvailableUtc) {
    WithNotifications(logName, [&](Notifications& notifications) {
        notifications.RegisterChannel(Channel());
        // Cancelling comes before the time check, so a time already past removes the old reminder
        // and leaves none.
        notifications.Cancel(NotificationId);
        if (nextAvailableUtc <= Time().UtcNow()) return;

        Notification reminder = MakeReminder(NotificationId, Channel(), nextAvailableUtc);
        reminder.title = Title;
        reminder.text = Body;
        reminder.intentData = "daily_mission";
        notifications.Schedule(reminder);
    });
}
