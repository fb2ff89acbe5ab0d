#pragma once
// Local notifications: channels, notifications scheduled for a time, cancelled one by one or all at once.
// They persist across runs, as the phone keeps them.
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace platform {

struct NotificationChannel {
    QString id, name, description;
    enum class Importance { Low, Default, High } importance = Importance::Default;
};

struct Notification {
    int id = 0;  // given by Schedule
    QString title, text, smallIcon, largeIcon, intentData, channelId;
    QDateTime fireTime;
    bool bigText = false;
};

class Notifications {
public:
    virtual ~Notifications() = default;
    // Registering a channel again changes nothing.
    virtual void CreateChannel(const NotificationChannel& channel) = 0;
    // The new notification's id, or -1 when its channel is unknown or it cannot be stored.
    virtual int Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // Every notification not cancelled: still pending, or fired and waiting in the shade.
    virtual std::vector<Notification> Scheduled() const = 0;
    // The notification the application was opened from, once.
    virtual std::optional<Notification> TakeLaunchIntent() = 0;
};

}  // namespace platform
