#pragma once

#include <functional>

#include "engine/platform/notifications.h"

/// A notification in the game's look: its icon, a long text, and gone at a tap. The caller fills in the rest.
Notification MakeReminder(int id, const NotificationChannel& channel, DateTime fireTimeUtc);

/// Runs `steps` unless this is a development build. A failure ends them with a warning under the caller's name: no
/// reminder is worth stopping the game for.
void WithNotifications(std::string_view caller, const std::function<void(Notifications&)>& steps);
