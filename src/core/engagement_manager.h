#pragma once
// Every analytics event of the game passes through the one EngagementManager, which sends nothing while
// DevSettings.FirebaseAnaltiycs is off. It also starts the social SDK, asks once for the permission to post
// notifications, and keeps the absence reminders: scheduled when the game goes to the background, cancelled
// when it comes back.
#include <QString>

#include "core/reminders.h"
#include "core/singleton.h"

class EngagementManager : public SingletonBaseClass<EngagementManager> {
public:
    static constexpr const char* ChannelId = Reminders::ChannelId;
    static constexpr const char* ChannelName = Reminders::ChannelName;

    void LogFirebaseAnalytics(const QString& eventName);
    void LogFirebaseAnalyticsParams(const QString& eventName, const QString& paramName, int paramValue);
    // Two events of one name: first with the service's index parameter, then with paramName, both paramValue.
    void LogFirebaseAnalyticsWithParams(const QString& eventName, const QString& paramName, int paramValue);
    // An app event to the social SDK; not gated.
    void LogFacebookAnalytics(const QString& eventName);

    void SendingAllNotifications();
    // When the game was opened from one of its notifications: cancels it and counts the opening.
    void GetNotificationIntent();

    void OnApplicationPause(bool paused) override;

protected:
    void Start() override;

private:
    static bool AnalyticsOn();
};

// Starts the social SDK by itself, without registering as a manager.
class FacebookControl : public engine::Behaviour {
public:
    void LogFacebookAnalytics(const QString& eventName);

protected:
    void Awake() override;
};

// Marks the app active on the social SDK, initialising it first when needed.
void StartSocialSdk();
