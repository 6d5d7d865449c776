/*
 * Builds the shared part of a reminder, and wraps notification work so that its failure does not
 * reach the game.
 */
#include "frontend/notifications/reminders.h"

#include "engine/scene/world.h"

namespace {

constexpr const char* SmallIconId = "daily_mission_fist";

}  // namespace

Notification MakeReminder(int id, const NotificationChannel& channel, DateTime fireTimeUtc) {
    return {.id = id,
            .channelId = channel.id,
            .smallIcon = SmallIconId,
            .fireTimeUtc = fireTimeUtc,
            .style = Notification::Style::BigText,
            .autoCancel = true};
}

void WithNotifications(std::string_view caller, const std::function<void(Notifications&)>& steps) {
    try {
        // The lookup sits inside the try, so a standard exception from it is also turned into a
        // warning. Steps finished before a throw are not undone.
        Notifications& notifications = Service<Notifications>();
        if (!notifications.IsDevelopmentBuild()) steps(notifications);
    } catch (const std::exception& error) {
        Log::Warning("[{}] {}", caller, error.what());
    }
}
