/*
 * Runs real managers on fixture nodes and watches them from outside, through their class-wide
 * instance, the analytics log and the scheduled notifications. Attaching a manager wakes it at
 * once, while removal and the start of the social SDK need frames, so the tests step frames
 * wherever those matter. Tests of the engagement manager attach DevSettings first, since its flag
 * decides whether analytics events are logged. Pauses and clock jumps are sent by hand, which lets
 * days pass without waiting.
 */
#include <gtest/gtest.h>

#include "core/dev_settings.h"
#include "core/engagement_manager.h"
#include "core/singleton.h"
#include "engine/core/clock.h"
#include "manager_fixture.h"
#include "platform/embedded/notifications.h"

// A manager of its own, so that these tests own its registration.
class SampleManager : public SingletonBaseClass<SampleManager> {};
ENGINE_BEHAVIOUR(SampleManager);

namespace {

using core_test::ManagerTest;
using Strings = std::vector<std::string>;

TEST_F(ManagerTest, TheFirstToWakeIsTheInstanceAndALaterCopyLeavesAtTheEndOfTheFrame) {
    EXPECT_EQ(SampleManager::instance(), nullptr);  // no lazy creation
    SampleManager* first = Attach<SampleManager>();
    // The node is kept here, and not only the component, because the test has to ask after the
    // frame whether the node itself is gone.
    engine::Node copyNode = NewNode();
    copyNode.Add<SampleManager>();
    EXPECT_EQ(SampleManager::instance(), first);
    EXPECT_TRUE(copyNode);  // still there until the frame ends
    StepFrame();
    EXPECT_FALSE(copyNode);
    EXPECT_EQ(SampleManager::instance(), first);

    // Destroying the registered one empties the slot; the next to wake takes it.
    first->DestroyNode();
    // The slot is looked at only after a frame, when the destruction has been carried out.
    StepFrame();
    EXPECT_EQ(SampleManager::instance(), nullptr);
    SampleManager* next = Attach<SampleManager>();
    EXPECT_EQ(SampleManager::instance(), next);
}

TEST_F(ManagerTest, DestroyingTheCopyKeepsTheInstance) {
    SampleManager* first = Attach<SampleManager>();
    SampleManager* copy = Attach<SampleManager>();
    // The copy is now due to leave twice over, once as a latecomer and once by this call; neither
    // removal may empty the slot that the first one holds.
    copy->DestroyNode();  // destroyed by hand in the same frame as its own removal
    StepFrame();
    EXPECT_EQ(SampleManager::instance(), first);
}

TEST_F(ManagerTest, EachManagerClassHasItsOwnSlot) {
    SampleManager* sample = Attach<SampleManager>();
    DevSettings* settings = Attach<DevSettings>();
    EXPECT_EQ(SampleManager::instance(), sample);
    EXPECT_EQ(DevSettings::instance(), settings);
}

TEST_F(ManagerTest, DevSettingsTakesTheShippedValuesThenTheCommandLine) {
    // The result holds a message only when a setting is refused, so false means accepted. A bare
    // name such as "autoRelease" switches a flag on, and "GameLostTime=90" gives a number.
    ASSERT_FALSE(DevSettings::SetOverrides(QStringList{"autoRelease", "GameLostTime=90"}));
    EXPECT_EQ(DevSettings::SetOverrides(QStringList{"noSuchFlag=1"}).value_or(""),
              "noSuchFlag: no such setting");  // refused, the earlier ones kept
    // The overrides are given before this line because the manager wakes inside Attach.
    const DevSettings* settings = Attach<DevSettings>();
    EXPECT_TRUE(settings->FirebaseAnaltiycs);  // shipped
    EXPECT_TRUE(settings->autoRelease);        // overridden
    EXPECT_DOUBLE_EQ(settings->GameLostTime, 90);
    // Overrides are set on the class and not on a node, so an empty list is passed at the end to
    // keep these values from the tests that follow.
    ASSERT_FALSE(DevSettings::SetOverrides(QStringList{}));
}

TEST_F(ManagerTest, AnalyticsAreSilentWhileSwitchedOffButTheSocialSdkIsNot) {
    DevSettings* settings = Attach<DevSettings>();
    // The shipped value is true, so the flag is cleared before the engagement manager wakes and
    // runs its first frames.
    settings->FirebaseAnaltiycs = false;
    EngagementManager* engagement = Attach<EngagementManager>();
    // The manager starts the social SDK on its first frame; the SDK answers a frame later.
    for (int frame = 0; frame < 3; ++frame) StepFrame();
    ASSERT_TRUE(services->social().IsInitialized());
    settings->FirebaseAnaltiycs = true;
    engagement->LogFirebaseAnalytics("splash_screen_started");
    // One call with a parameter makes two log entries, one with the value under "index" and one
    // under the given name, here 7 both times.
    engagement->LogFirebaseAnalyticsWithParams("level_increase_count", "level_number", 7);
    settings->FirebaseAnaltiycs = false;
    engagement->LogFirebaseAnalytics("splash_screen_ended");
    engagement->LogFirebaseAnalyticsParams("settings_music", "value", -3);
    engagement->LogFacebookAnalytics("fb_pressed");
    // The whole log is compared, so the two analytics calls made while the flag was off would show
    // up as extra entries. "fb_pressed" was also sent with the flag off and is still expected.
    EXPECT_EQ(LoggedEvents(),
              (Strings{"social:activate_app", "analytics:splash_screen_started",
                       "analytics:level_increase_count:index=7",
                       "analytics:level_increase_count:level_number=7", "social:fb_pressed"}));
    settings->FirebaseAnaltiycs = true;
    // The same call that was silent above is logged now, so the flag alone made the difference.
    engagement->LogFirebaseAnalyticsParams("settings_music", "value", -3);
    EXPECT_EQ(LoggedEvents().back(), "analytics:settings_music:value=-3");
}

TEST_F(ManagerTest, RemindersAreScheduledOnLeavingAndCancelledOnReturning) {
    Attach<DevSettings>();
    Attach<EngagementManager>();
    auto& notifications = services->notifications();
    engine::SendApplicationPause(true);
    EXPECT_EQ(notifications.Scheduled().size(), 4u);
    engine::SendApplicationPause(false);
    EXPECT_TRUE(notifications.Scheduled().empty());

    // An hour passes between the pauses. Reminders still counted from the first pause would be
    // 3600 seconds early, far outside the one second allowed below.
    engine::clock().JumpDate(3600);
    const QDateTime secondPause = engine::clock().Now();
    engine::SendApplicationPause(true);
    const auto scheduled = notifications.Scheduled();
    ASSERT_EQ(scheduled.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        // The time was read just before the pause, hence the second of tolerance. Entry 0 is due
        // one day after the pause and entry 3 four days after.
        EXPECT_LE(std::abs(scheduled[i].fireTime.secsTo(secondPause.addDays(qint64(i + 1)))), 1);
        EXPECT_EQ(scheduled[i].channelId, "Thistlecrown");
    }
    engine::SendApplicationPause(false);
}

TEST_F(ManagerTest, OpeningTheGameFromAReminderCancelsItAndCountsTheOpening) {
    Attach<DevSettings>();
    EngagementManager* engagement = Attach<EngagementManager>();
    engine::SendApplicationPause(true);
    // One day and one minute takes the clock past the first reminder but not the ones due after
    // two, three and four days, which leaves the three counted below.
    engine::clock().JumpDate(86400 + 60);  // the first reminder has fired
    // Fired and OpenFrom are called on the embedded implementation; the reference cast throws if
    // the services hold another one.
    auto& notifications = dynamic_cast<platform::EmbeddedNotifications&>(services->notifications());
    ASSERT_TRUE(notifications.OpenFrom(notifications.Fired().at(0).id));
    engagement->GetNotificationIntent();
    EXPECT_EQ(notifications.Scheduled().size(), 3u);
    EXPECT_EQ(LoggedEvents().back(), "analytics:push_notification_clickcount");
    engagement->GetNotificationIntent();  // once only
    // The opening is the whole log because no frame has been stepped, so the social SDK has not
    // started and added its own event.
    EXPECT_EQ(LoggedEvents().size(), 1u);
    engine::SendApplicationPause(false);
}

}  // namespace
