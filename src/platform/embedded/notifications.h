#pragma once
// The embedded notification service keeps its channels and notifications in the data folder, as a phone
// keeps them while the game is closed.
#include "platform/embedded/backend.h"
#include "platform/services/notifications.h"

namespace platform {

class EmbeddedNotifications : public Notifications {
public:
    explicit EmbeddedNotifications(Backend& backend);
    void CreateChannel(const NotificationChannel& channel) override;
    int Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::vector<Notification> Scheduled() const override { return scheduled; }
    std::optional<Notification> TakeLaunchIntent() override;

    std::vector<NotificationChannel> Channels() const { return channels; }
    // Fired notifications: the ones whose time has come.
    std::vector<Notification> Fired() const;
    // The player taps a fired notification: the application opens from it.
    bool OpenFrom(int id);

private:
    bool Save();

    Backend& backend;
    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;
    int nextId = 1;
    std::optional<Notification> launchedFrom;
};

}  // namespace platform
