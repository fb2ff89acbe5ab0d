/*
 * Exercises the phone's device-side services, from analytics and notifications to sharing,
 * permissions and publisher settings. Most tests make a request, step a frame and read the
 * captured answer. Restarting the phone shows what was stored rather than merely remembered. Where
 * the public interface does not reveal enough, Phone::As reaches the embedded provider behind it.
 * References taken from a phone end with it, so they are fetched again after each restart.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "phone.h"
#include "platform/embedded/analytics.h"
#include "platform/embedded/device.h"
#include "platform/embedded/notifications.h"

namespace {

using namespace platform;
using platform::testing::Answer;
using platform::testing::Frames;
using platform::testing::Phone;

using DeviceTest = platform::testing::PhoneTest;

TEST_F(DeviceTest, AnalyticsOfBothReceiversGoToOneBoundedLog) {
    Analytics& analytics = phone->services.analytics();
    analytics.LogEvent("level_increase_count",
                       {{Analytics::IndexParameter, int64_t(-3)}, {"level_number", int64_t(4)}});
    analytics.LogEvent("splash_screen_started");
    SocialSdk& social = phone->services.social();
    // Sent before Initialize, so it must leave no line in the log.
    social.LogAppEvent("dropped before initialisation");
    Answer<> ready;
    social.Initialize(ready.Take());
    Frames();
    ASSERT_EQ(ready.status(), Status::Ok);
    social.ActivateApp();
    social.LogAppEvent("fb_pressed");

    const auto& lines = phone->services.analyticsLog().Lines();
    // Two analytics events, the activation and fb_pressed make four; the early social event is not
    // among them.
    ASSERT_EQ(lines.size(), 4u);
    auto first = nlohmann::json::parse(lines[0].toStdString());
    EXPECT_EQ(first["sdk"], "analytics");
    EXPECT_EQ(first["event"], "level_increase_count");
    EXPECT_EQ(first["params"]["index"], -3);
    EXPECT_EQ(first["params"]["level_number"], 4);
    EXPECT_EQ(nlohmann::json::parse(lines[3].toStdString())["sdk"], "social");

    // Past its bound the log keeps the newest lines, in memory and on disk across a restart.
    for (int i = 0; i < 2 * AnalyticsLog::capacity + 10; ++i) analytics.LogEvent(QString::number(i));
    // The phone that owns `analytics`, `social` and `lines` is destroyed here, hence the new
    // lookup below.
    Restart();
    const auto& kept = phone->services.analyticsLog().Lines();
    ASSERT_EQ(int(kept.size()), AnalyticsLog::capacity);
    // The loop ends at i = 2 * capacity + 9, so a capacity of 100 would make "209" the newest
    // event.
    EXPECT_EQ(nlohmann::json::parse(kept.back().toStdString())["event"],
              std::to_string(2 * AnalyticsLog::capacity + 9));
    QFile file(phone->services.analyticsLog().path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file may hold up to twice as many lines as memory does: with a capacity of 100, up to
    // 200 on disk and 100 after loading.
    EXPECT_LE(file.readAll().count('\n'), 2 * AnalyticsLog::capacity);
}

TEST_F(DeviceTest, NotificationsPersistUntilCancelled) {
    auto& notifications = phone->services.notifications();
    Notification reminder{.title = "Tolvane",
                          .text = "It's tolvaning time",
                          .channelId = "Thistlecrown",
                          .fireTime = engine::clock().Now().addDays(1)};
    // A notification whose channel does not exist is refused with -1 instead of an id.
    EXPECT_EQ(notifications.Schedule(reminder), -1);  // no channel yet
    notifications.CreateChannel(
        {"Thistlecrown", "Tolvane", "Absence Notification", NotificationChannel::Importance::High});
    // Creating a channel under an id already in use changes nothing: the first name is still there
    // after the restart.
    notifications.CreateChannel({"Thistlecrown", "Renamed", "", NotificationChannel::Importance::Low});
    const int first = notifications.Schedule(reminder);
    reminder.fireTime = engine::clock().Now().addDays(2);
    const int second = notifications.Schedule(reminder);
    EXPECT_NE(first, second);

    Restart();
    auto& embedded = Phone::As<EmbeddedNotifications>(phone->services.notifications());
    ASSERT_EQ(embedded.Channels().size(), 1u);
    EXPECT_EQ(embedded.Channels().front().name, "Tolvane");
    ASSERT_EQ(embedded.Scheduled().size(), 2u);
    EXPECT_EQ(embedded.Scheduled().front().text, "It's tolvaning time");

    // A day later the first one has fired; the player opens the game from it, once.
    EXPECT_TRUE(embedded.Fired().empty());
    // One day and one minute ahead, which is past the first reminder at one day but short of the
    // second at two.
    engine::clock().JumpDate(86400 + 60);
    EXPECT_EQ(embedded.Fired().size(), 1u);
    // A notification that has not fired yet cannot be opened.
    EXPECT_FALSE(embedded.OpenFrom(second));
    EXPECT_TRUE(embedded.OpenFrom(first));
    // Puts the engine's clock back, since it is not part of the phone and would stay shifted. The
    // launch intent is not affected by the jump.
    engine::clock().JumpDate(-86400 - 60);
    // Taking the intent also clears it, so the next call finds none and the game handles one
    // launch once.
    EXPECT_EQ(embedded.TakeLaunchIntent()->id, first);
    EXPECT_FALSE(embedded.TakeLaunchIntent());

    embedded.Cancel(first);
    EXPECT_EQ(embedded.Scheduled().size(), 1u);
    embedded.CancelAll();
    // The cancellation has to reach storage too, or the reminders would come back with the new
    // phone.
    Restart();
    EXPECT_TRUE(phone->services.notifications().Scheduled().empty());
}

TEST_F(DeviceTest, ASharedPictureAndTextAreLeftInAFolder) {
    const QString picture = dir.filePath("shared img.png");
    // A plain red image, so one pixel is enough to recognise the shared copy.
    QImage image(8, 8, QImage::Format_RGB888);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    ShareItem item{picture, "I am playing Tolvane\n\nGet it on Android: ", "https://tolvane.example/store"};
    // The same item is shared twice to check that each share gets file names of its own.
    for (int i = 0; i < 2; ++i) {
        Answer<> shared;
        phone->services.sharing().Share(item, shared.Take());
        Frames();
        ASSERT_EQ(shared.status(), Status::Ok) << shared.result->error.toStdString();
    }
    QDir folder(Phone::As<EmbeddedSharing>(phone->services.sharing()).Folder());
    const QStringList pictures = folder.entryList({"*.png"}), texts = folder.entryList({"*.txt"});
    ASSERT_EQ(pictures.size(), 2);  // the second share does not overwrite the first
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(QImage(folder.filePath(pictures.front())).pixelColor(3, 3), QColor(Qt::red));
    QFile text(folder.filePath(texts.front()));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // The link is appended directly to the text, which therefore ends in its own space, and a
    // newline closes the file.
    EXPECT_EQ(text.readAll(), "I am playing Tolvane\n\nGet it on Android: https://tolvane.example/store\n");
    EXPECT_TRUE(phone->presenter().toasts.back().contains(QDir::toNativeSeparators(folder.path())));

    // A picture that does not exist fails the share instead of leaving the text on its own.
    Answer<> missing;
    phone->services.sharing().Share({dir.filePath("none.png"), "x", ""}, missing.Take());
    Frames();
    EXPECT_EQ(missing.status(), Status::Failed);
}

TEST_F(DeviceTest, LinksOpenOnlyWebAndMailAddresses) {
    std::vector<QString> asked;
    // Stands in for the system's opener and records what reaches it.
    EmbeddedLinks links([&](const QString& url) {
        asked.push_back(url);
        return true;
    });
    for (const char* url : {"https://tolvane.example/discord", "mailto:support@tolvane.example"})
        EXPECT_TRUE(links.Open(url)) << url;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "/bin/sh", ""})
        EXPECT_FALSE(links.Open(url)) << url;
    // Only the two accepted addresses were passed on; the refused ones never got as far as the
    // opener.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(links.opened, asked);
}

TEST_F(DeviceTest, APermissionIsAskedOnceAndRemembered) {
    const QString notify = "android.permission.POST_NOTIFICATIONS";
    // Button 1 refuses and button 0 grants. The refusal comes first because it must not be final:
    // the second request asks again.
    for (int button : {1, 0}) {
        phone->presenter().QueueAnswer(button);
        Answer<bool> granted;
        phone->services.permissions().Request(notify, granted.Take());
        Frames();
        ASSERT_EQ(granted.status(), Status::Ok);
        EXPECT_EQ(granted.result->value, button == 0);
    }
    Restart();
    EXPECT_TRUE(phone->services.permissions().IsGranted(notify));
    Answer<bool> again;
    phone->services.permissions().Request(notify, again.Take());
    Frames();
    EXPECT_TRUE(again.result->value);
    // The new phone has shown no sheet, so the answer came from the stored grant.
    EXPECT_TRUE(phone->presenter().sheets.empty());
}

TEST_F(DeviceTest, TheReviewFlowNeedsItsToken) {
    Answer<int> token;
    phone->services.review().RequestReview(token.Take());
    Frames();
    ASSERT_EQ(token.status(), Status::Ok);
    Answer<> wrong, launched;
    // Any token other than the one handed out must be turned down.
    phone->services.review().LaunchReview(token.result->value + 1, wrong.Take());
    phone->presenter().QueueAnswer(1);  // four stars
    phone->services.review().LaunchReview(token.result->value, launched.Take());
    // The completion waits for a frame even though the press was already queued.
    EXPECT_FALSE(launched.arrived());
    Frames();
    EXPECT_EQ(wrong.status(), Status::Failed);
    EXPECT_EQ(launched.status(), Status::Ok);
    EXPECT_EQ(Phone::As<EmbeddedReview>(phone->services.review()).Stars(), 4);
}

TEST_F(DeviceTest, SmallServicesAnswerAsThePlayerWouldSee) {
    phone->services.vibration().Vibrate();
    phone->services.toast().Show("Internet Required");
    EXPECT_EQ(phone->presenter().vibrations.size(), 1u);
    EXPECT_EQ(phone->presenter().toasts, std::vector<QString>{"Internet Required"});

    struct Case {
        const char* installed;
        bool newer;
    };
    // The offered version lies above 0.9.5 and not above 1.0.0, so equal and higher installed
    // versions report no update. 1.2 also checks that a version of two parts is understood.
    for (Case c : {Case{"0.9.5", true}, Case{"1.0.0", false}, Case{"1.2", false}}) {
        Answer<bool> update;
        phone->services.update().CheckForUpdate(c.installed, update.Take());
        Frames();
        EXPECT_EQ(update.result->value, c.newer) << c.installed;
    }
    Answer<> dependencies;
    phone->services.dependencies().Check(dependencies.Take());
    Frames();
    EXPECT_EQ(dependencies.status(), Status::Ok);
}

TEST_F(DeviceTest, OfflineOnlyCutsTheNetwork) {
    Restart(/*offline=*/true);
    EXPECT_FALSE(phone->services.reachability().IsReachable());
    Answer<> games;
    phone->services.games().SignIn(games.Take());
    Answer<AuthUser> guest;
    phone->services.auth().SignInAnonymously(guest.Take());
    Frames();
    EXPECT_EQ(games.status(), Status::Failed);
    EXPECT_EQ(guest.status(), Status::Failed);
    // Preferences are local, so writing them works without a network.
    EXPECT_TRUE(phone->services.preferences().SetInt("Reload", 1));
    // Reachability can change while the phone runs, with no restart.
    phone->services.SetReachable(true);
    EXPECT_TRUE(phone->services.reachability().IsReachable());
}

TEST(PublisherSettingsTest, TheShippedFileLoadsAndABrokenOneNamesItsField) {
    const PublisherSettings& shipped = PublisherSettings::Shipped();
    EXPECT_EQ(shipped.rewardsStore.applicationKey.size(), 64);
    EXPECT_EQ(shipped.rewardsStore.experienceCurrency.size(), 36);
    EXPECT_FALSE(shipped.ads.rewardedTwo.isEmpty());
    EXPECT_TRUE(shipped.links.store.startsWith("https://"));

    QTemporaryDir dir;
    struct Case {
        const char* json;
        const char* error;
    };
    // The cases are a missing field, a field of the wrong type and text that is not complete JSON.
    // The first two must name the field by its full path.
    for (Case c : {Case{"{\"ads\":{}}", "ads.interstitial"}, Case{"{\"ads\":{\"banner\":3}}", "ads.banner"},
                   Case{"{", "syntax error"}}) {
        QFile file(dir.filePath("publisher.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.json);
        // Closed before loading, so that the bytes are in the file when Load opens it by name.
        file.close();
        QString error;
        EXPECT_FALSE(PublisherSettings::Load(file.fileName(), &error));
        EXPECT_TRUE(error.contains(c.error)) << error.toStdString();
    }
}

}  // namespace
