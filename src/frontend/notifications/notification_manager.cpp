/*
 * Keeps one manager alive across scenes and plans its reminders afresh at the first frame, on
 * every pause event and on quitting. The pause flag is ignored, so both leaving and returning move
 * the reminders on.
 */
#include "frontend/notifications/notification_manager.h"

#include "engine/scene/world.h"
#include "frontend/notifications/reminders.h"

namespace {

constexpr const char* logName = "NotificationManager";
constexpr const char* ChannelId = "return_to_battle";
constexpr const char* Title = "باز آمریکا حمله کرده!";
constexpr const char* Body = "آمریکا حمله کرده! برگرد توی بازی و جلوی حمله رو بگیر.";

NotificationChannel Channel() {
    return {.id = ChannelId, .name = "بازگشت به نبرد", .description = "یادآوری بازگشت به بازی"};
}

}  // namespace

void NotificationManager::OnWake() {
    if (instance) {
        // A duplicate removes only itself. The checks against the instance in the other methods
        // keep it from asking for permission or scheduling.
        Destroy();
        return;
    }
    instance = this;
    GetNode().KeepAcrossScenes();
}

void NotificationManager::OnFirstFrame() {
    if (instance != this) return;
    WithNotifications(logName, [](Notifications& notifications) {
        if (!notifications.IsPermitted()) notifications.RequestPermission();
    });
    RescheduleNotifications();
}

void NotificationManager::RescheduleNotifications() {
    if (instance != this) return;
    WithNotifications(logName, [](Notifications& notifications) {
        notifications.RegisterChannel(Channel());
        // One clock reading serves the whole loop, so the gaps between reminders are exact.
        const DateTime now = Time().UtcNow();
        int id = FirstNotificationId;
        for (const int hours : ReminderHours) {
            // Ids follow the position in the list: 520501 for 24 hours, 520502 for 48 and 520503
            // for 168. Each new plan therefore replaces the same three.
            Notification reminder = MakeReminder(id++, Channel(), now.AddHours(hours));
            reminder.title = Title;
            reminder.text = Body;
            reminder.intentData = "return_to_battle";
            notifications.Cancel(reminder.id);
            notifications.Schedule(reminder);
        }
    });
}
