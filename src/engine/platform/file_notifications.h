#pragma once

#include <vector>

#include "engine/platform/notifications.h"

/// Notifications for a desktop: kept in a file between runs, and written to the log when they fall due.
class FileNotifications final : public Notifications {
public:
    /// A file that is missing or unreadable holds none.
    explicit FileNotifications(std::string path);

    bool IsDevelopmentBuild() const override { return false; }
    bool IsPermitted() const override { return true; }

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification) override;
    bool IsScheduled(int id) const override;
    void CancelScheduled(int id) override;

    SystemOrder Order() const override { return SystemOrder::Notifications; }
    void OnPhase(Phase phase) override;
    void OnSuspend() override { SaveChanges(); }

private:
    void Load();
    void DeliverDue();
    void SaveChanges();

    std::string path;
    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;
    bool changed = false;
};
