/*
 * Sends analytics events, social app events and reminder notifications through the platform
 * services. Firebase events pass AnalyticsOn first, while social events go out whatever that flag
 * says. Start brings up the social SDK and requests the notification permission, and
 * OnApplicationPause replaces the scheduled reminders each time the game leaves the foreground.
 */
#include "core/engagement_manager.h"

#include "core/dev_settings.h"
#include "core/reminders.h"
#include "engine/core/clock.h"
#include "platform/services.h"

ENGINE_BEHAVIOUR(EngagementManager);
ENGINE_BEHAVIOUR(FacebookControl);

namespace {

constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";

platform::Notification ToNotification(const Reminder& reminder) {
    platform::Notification notification;
    notification.title = reminder.title;
    notification.text = reminder.text;
    notification.smallIcon = reminder.smallIcon;
    notification.largeIcon = reminder.largeIcon;
    notification.intentData = reminder.intentData;
    notification.channelId = reminder.channelId;
    notification.fireTime = reminder.fireTime;
    notification.bigText = reminder.bigText;
    return notification;
}

// Android does not show a notification whose channel does not exist, so this runs before each
// batch is scheduled; creating the same channel again there is harmless.
void RegisterChannel() {
    platform::services().notifications().CreateChannel({Reminders::ChannelId, Reminders::ChannelName,
                                                        Reminders::ChannelDescription,
                                                        platform::NotificationChannel::Importance::High});
}

}  // namespace

void StartSocialSdk() {
    platform::SocialSdk& social = platform::services().social();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    // Activation waits for the result, and a failed one activates nothing. The callback captures
    // nothing, so it does not depend on the caller still being alive.
    social.Initialize([](const platform::Result<>& result) {
        if (result.ok()) platform::services().social().ActivateApp();
    });
}

bool EngagementManager::AnalyticsOn() {
    // Without a DevSettings instance analytics count as off, so the log methods can be called
    // before one exists.
    const DevSettings* settings = DevSettings::instance();
    return settings && settings->FirebaseAnaltiycs;
}

void EngagementManager::LogFirebaseAnalytics(const QString& eventName) {
    if (AnalyticsOn()) platform::services().analytics().LogEvent(eventName);
}

void EngagementManager::LogFirebaseAnalyticsParams(const QString& eventName, const QString& paramName,
                                                   int paramValue) {
    if (AnalyticsOn())
        platform::services().analytics().LogEvent(eventName, {{paramName, int64_t(paramValue)}});
}

void EngagementManager::LogFirebaseAnalyticsWithParams(const QString& eventName, const QString& paramName,
                                                       int paramValue) {
    if (!AnalyticsOn()) return;
    platform::Analytics& analytics = platform::services().analytics();
    // For the event "win" with "arena" and 3, this sends "win" with index 3 and then "win" with
    // arena 3, so each call raises the event's count by two.
    analytics.LogEvent(eventName, {{platform::Analytics::IndexParameter, int64_t(paramValue)}});
    analytics.LogEvent(eventName, {{paramName, int64_t(paramValue)}});
}

void EngagementManager::LogFacebookAnalytics(const QString& eventName) {
    platform::services().social().LogAppEvent(eventName);
}

void EngagementManager::SendingAllNotifications() {
    RegisterChannel();
    // The reminders are worked out from the current time, so a set fits only the moment of absence
    // it was made for.
    for (const Reminder& reminder : Reminders::ForAbsence(engine::clock().Now()))
        platform::services().notifications().Schedule(ToNotification(reminder));
}

void EngagementManager::GetNotificationIntent() {
    platform::Notifications& notifications = platform::services().notifications();
    if (const auto opened = notifications.TakeLaunchIntent()) {
        // With analytics off the notification is still cancelled, but the opening is not counted.
        notifications.Cancel(opened->id);
        LogFirebaseAnalytics(Reminders::OpenedEvent);
    }
}

void EngagementManager::OnApplicationPause(bool paused) {
    if (!IsInstance()) return;
    // Cancelling comes first in both directions: on return it drops reminders no longer needed,
    // and on leaving it keeps a repeated pause from stacking a second set.
    platform::services().notifications().CancelAll();
    if (paused) SendingAllNotifications();
}

void EngagementManager::Start() {
    if (!IsInstance()) return;
    StartSocialSdk();
    platform::Permissions& permissions = platform::services().permissions();
    // The answer is ignored, since SendingAllNotifications schedules without looking at the
    // permission.
    if (!permissions.IsGranted(kNotificationPermission))
        permissions.Request(kNotificationPermission, [](const platform::Result<bool>&) {});
}

void FacebookControl::LogFacebookAnalytics(const QString& eventName) {
    platform::services().social().LogAppEvent(eventName);
}

void FacebookControl::Awake() {
    StartSocialSdk();
}
