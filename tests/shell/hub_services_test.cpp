// The hub's small services: the app-open rule, status labels, start-up and unlock analytics, warrior levels
// and toasts.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QQuickWindow>

#include "core/dev_settings.h"
#include "core/engagement_manager.h"
#include "engine/core/clock.h"
#include "engine/runtime/log_viewer.h"
#include "engine/runtime/templates.h"
#include "hub_fixture.h"
#include "shell/model/player_rules_context.h"
#include "shell/user_interface.h"

namespace shell_test {
namespace {

// The managers live on a node of their own, apart from the hub's scene, so a test can destroy the
// scene and open another hub while DevSettings and its flags stay in place. They are added in the
// constructor, before a test body opens a hub, and the destructor takes the node down.
class HubServicesTest : public HubTest {
protected:
    HubServicesTest() {
        managers = engine::Instantiate("ShellManagersFixture");
        managers.Add<DevSettings>();
        managers.Add<EngagementManager>();
    }
    ~HubServicesTest() override { managers.Destroy(); }
    std::vector<std::string> Events() const { return AnalyticsEvents(*services); }
    // Opens the hub on a stored model and counts the app-open advertisements it asks for.
    UserInterface& OpenCounting(const PlayerSaveData& model) {
        // The model has to be in the saves before the hub opens, because the hub starts from what
        // is stored there.
        StorePlayer(model);
        UserInterface& hub = OpenHub();
        // The counter is plugged in only once the hub is open, so a request made inside OpenHub()
        // itself is not counted, while one made during the half second that follows is.
        hub.appOpenAdShower = [this] { ++appOpenAds; };
        game.Step(0.5);
        return hub;
    }
    int appOpenAds = 0;
    engine::Node managers;
};

// Any one of the three counts is enough: 4 wins, 3 jigsaws or 5 stories. The second row holds each
// of them one below that mark (3, 2, 4) and must show nothing, which proves that the counts are
// compared one by one and not added up.
TEST_F(HubServicesTest, ReturningPlayersWhoQualifyGetTheAppOpenAdvertisement) {
    struct Case {
        int wins, jigsaws, stories;
        bool shown;
    };
    for (const Case c :
         {Case{4, 0, 0, true}, Case{3, 2, 4, false}, Case{0, 3, 0, true}, Case{0, 0, 5, true}}) {
        PlayerSaveData model;
        // All three flags are needed. With isFTUECompleted alone the hub opens on the pre-match
        // screen, where the next test expects no advertisement.
        model.isFTUECompleted = model.oftueGameCompleted = model.isProfileCreated = true;
        model.totalWins = c.wins;
        model.totalJigsawSolved = c.jigsaws;
        model.storyPuzzlesProgress.completedPuzzles = c.stories;
        appOpenAds = 0;
        UserInterface& hub = OpenCounting(model);
        // Focus is gained and then lost, and a qualifying player still gets a count of 1, so
        // losing focus asks for nothing.
        hub.OnApplicationFocus(true);
        hub.OnApplicationFocus(false);
        EXPECT_EQ(appOpenAds, c.shown ? 1 : 0) << c.wins << " " << c.jigsaws << " " << c.stories;
        // The old hub has to go, and a frame has to pass, before the next row stores its model and
        // opens a hub of its own.
        scene.Destroy();
        game.Step(0.1);
    }
}

TEST_F(HubServicesTest, NoAppOpenAdvertisementOverThePreMatchScreenOrInThePremiumEdition) {
    PlayerSaveData model;
    model.isFTUECompleted = true;  // the first screen is the pre-match screen
    model.totalWins = 9;
    UserInterface& hub = OpenCounting(model);
    hub.OnApplicationFocus(true);
    EXPECT_EQ(appOpenAds, 0);
    // Leaving the pre-match screen removes the first obstacle, so the zero that follows can only
    // come from the premium flag.
    hub.SwitchScreen(ScreenNames::LevelSelectionScreen);
    game.Step(1);
    DevSettings::instance()->premiumVersion = true;
    hub.OnApplicationFocus(true);
    EXPECT_EQ(appOpenAds, 0);
    // Clearing the flag serves as the control: the same hub and the same 9 wins now give one
    // advertisement, so both earlier zeros came from the rule and not from a player who fails to
    // qualify.
    DevSettings::instance()->premiumVersion = false;
    hub.OnApplicationFocus(true);
    EXPECT_EQ(appOpenAds, 1);
}

TEST_F(HubServicesTest, TheStartUpTimeIsLoggedOncePerInstallation) {
    // The program's clock has run since the first test of this process.
    const double since = engine::clock().RealTime();
    // The upper bounds are exclusive: 9.9 s gives Under10Sec, exactly 10 s gives Under15Sec, and
    // 20 s or more gives Over20Sec.
    const char* bucket = since < 10   ? "splash_screen_ended_First_Under10Sec"
                         : since < 15 ? "splash_screen_ended_First_Under15Sec"
                         : since < 20 ? "splash_screen_ended_First_Under20Sec"
                                      : "splash_screen_ended_First_Over20Sec";
    OpenHub();
    game.Step(0.1);
    const auto first = Events();
    EXPECT_EQ(std::count(first.begin(), first.end(), "splash_screen_ended_First"), 1);
    // Order matters here: the bucket event has to be the last one logged, after the plain
    // splash_screen_ended_First.
    EXPECT_EQ(first.back(), bucket);
    // The hub has already logged its start-up, so calling the method again by hand must leave the
    // event count as it was.
    UserInterface::instance()->StartUpTimeEvent();
    EXPECT_EQ(Events().size(), first.size());
}

TEST_F(HubServicesTest, ArenaUnlocksLogTheirArenaAndWarriorLevelsFollowTheWins) {
    UserInterface& hub = OpenHub();
    game.Step(0.2);
    // Opening the hub logs events of its own, so the calls below are measured against this count.
    const size_t before = Events().size();
    hub.CheckFBEvents(LayoutType::Sprint, LevelMode::ThreePlayer);
    hub.CheckFBEvents(LayoutType::Dash, LevelMode::TwoPlayer);
    // Two calls add a single event, so one of these pairs of layout and mode logs nothing. The
    // assertion also makes sure that back() on the next line reads the new event and not an older
    // one.
    ASSERT_EQ(Events().size(), before + 1);
    EXPECT_EQ(Events().back(), "ArenaUnlockedDakkhan");

    PlayerSaveData model = hub.playerSaveData();
    model._warriorSelected.emplace_back();
    model._warriorSelected.back().warriorType = WarriorType::Teal;
    model._warriorSelected.back().gamesWon = 15;
    // The changes above were made to a copy, and the hub sees them only once the copy is handed
    // back.
    hub.SetPlayerSaveData(model);
    hub.winsForLevel1 = 5;
    hub.winsForLevel2 = 15;
    hub.winsForLevel3 = 30;
    // The marks are inclusive: 15 wins equal winsForLevel2 and so give level 2, while level 3
    // would take 30.
    EXPECT_EQ(hub.GetWarriorLevel(WarriorType::Teal), 2);
    EXPECT_EQ(hub.GetWarriorLevel(WarriorType::Pink), 0);
    hub.winsForLevel1 = 0;
    // Pink has no record and counts as having 0 wins. That is below a first mark of 5, hence level
    // 0 above, but it meets a first mark of 0 and gives level 1.
    EXPECT_EQ(hub.GetWarriorLevel(WarriorType::Pink), 1);
}

TEST_F(HubServicesTest, WinningWarriorsGoToRestOnlyWhileTheBuildsSleepFlagIsOn) {
    OpenHub();
    for (bool flag : {false, true}) {
        DevSettings::instance()->WarriorSleepSystem = flag;
        PlayerRulesContext context;
        // The context starts with the opposite value, so the check passes only if LinkPlayerRules
        // really writes the field. With the flag off, for example, it starts as true and must end
        // as false.
        context.warriorSleepSystem = !flag;
        UserInterface::LinkPlayerRules(context);
        EXPECT_EQ(context.warriorSleepSystem, flag);
    }
}

TEST_F(HubServicesTest, TheFrameRateSwitchIsStoredAndToastsReachThePlayer) {
    UserInterface& hub = OpenHub();
    game.Step(0.2);
    hub.ToggleFpsMeter();
    EXPECT_TRUE(hub.playerSaveData().isFpsDisplayed);
    hub.ToggleFpsMeter();
    // The first press was read through playerSaveData() and this one through runTimeData(), so
    // each of the two is seen to follow the switch.
    EXPECT_FALSE(hub.runTimeData()->isFpsDisplayed);
    hub._ShowAndroidToastMessage("Profile saved");
    EXPECT_EQ(services->headlessPresenter().toasts.back(), "Profile saved");
}

TEST_F(HubServicesTest, AFrameRateSwitchedOnInAnEarlierRunShowsFromTheStart) {
    PlayerSaveData model;
    model.isFpsDisplayed = true;
    StorePlayer(model);
    OpenHub();
    game.Step(0.2);
    EXPECT_TRUE(engine::FrameRateCounterShown());
    // The counter is switched through the engine and not through the hub, so it is turned off here
    // to keep it from showing in later tests.
    engine::ShowFrameRateCounter(false);
}

}  // namespace
}  // namespace shell_test

namespace shell_test {
namespace {

TEST_F(HubServicesTest, StatusLabelsSayWhatTheAdvertisementUnitsDid) {
    UserInterface& hub = OpenHub();
    game.Step(0.2);
    hub.ShowSecondAdDialogue(false);
    EXPECT_NE(game.Find("InterAd_2: Failed To Load"), nullptr);
    // The step goes just past the 3 s for which the label is shown.
    game.Step(3.1);
    EXPECT_EQ(game.Find("InterAd_2: Failed To Load"), nullptr) << "hidden again after 3 s";

    hub.ShowRewardAd1Status(false, false);
    EXPECT_EQ(game.Find("RewardAd_1: Failed"), nullptr) << "only with the developer flag";
    DevSettings::instance()->showRewardAdStatus = true;
    hub.ShowRewardAd1Status(true, false);
    EXPECT_NE(game.Find("RewardAd_1: Failed"), nullptr) << "isPassed does not change the text";
    // The loaded state comes from a callback that the test plugs in. It goes on answering true
    // below, yet the label changes from Loaded to Used, so the second argument takes precedence
    // over it.
    hub.rewardAd2Loaded = [] { return true; };
    hub.ShowRewardAd2Status(false, false);
    EXPECT_NE(game.Find("RewardAd_2: Loaded"), nullptr);
    hub.ShowRewardAd2Status(false, true);
    EXPECT_NE(game.Find("RewardAd_2: Used"), nullptr);
    DevSettings::instance()->showRewardAdStatus = false;
}

TEST_F(HubServicesTest, AScreenshotIsSharedWithTheStoreLink) {
    UserInterface& hub = OpenHub();
    game.Step(0.5);
    // The capture runs as a routine over several frames, so the game has to be stepped before the
    // files are looked for.
    hub.StartRoutine(hub.TakeScreenshotAndShare());
    game.Step(0.2);
    ASSERT_TRUE(QFile::exists(UserInterface::SharedPicturePath()));
    // The picture covers the whole window, pixel for pixel.
    EXPECT_EQ(QImage(UserInterface::SharedPicturePath()).size(), game.runtime().window()->size());
    const QDir shared(QDir(services->dataFolder()).filePath("shared"));
    const QStringList texts = shared.entryList({"*.txt"});
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(shared.entryList({"*.png"}).size(), 1);
    QFile text(shared.filePath(texts.front()));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QString body = QString::fromUtf8(text.readAll());
    EXPECT_TRUE(
        body.startsWith("I am playing Tolvane, a game where Mahabharat warriors play on a Cross Ludo "
                        "battlefield with Power Cards\n\nGet it on Android: " +
                        services->settings().links.store));
}

}  // namespace
}  // namespace shell_test

namespace shell_test {
namespace {

TEST_F(HubServicesTest, OverAMatchTheHubsCanvasDrawsOnTopAndInTheMenusBehindIt) {
    UserInterface& hub = OpenHub();
    game.Step(0.2);
    engine::Node level = engine::Instantiate("KitBackdrop");
    game.Step(0.1);
    // This has to hold first: if the hub were already on top, the overlay check below would pass
    // without anything having moved.
    ASSERT_GT(level.siblingIndex(), scene.siblingIndex()) << "a scene loaded later draws over the hub";
    hub.SetCanvasRenderMode(UserInterface::CanvasRenderMode::ScreenSpaceOverlay);
    EXPECT_GT(scene.siblingIndex(), level.siblingIndex());
    hub.SetCanvasRenderMode(UserInterface::CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_LT(scene.siblingIndex(), level.siblingIndex());
    level.Destroy();
}

TEST_F(HubServicesTest, F2FlipsTheReporterFlagOnceAPress) {
    OpenHub();
    game.Step(0.2);
    const bool before = DevSettings::instance()->AddLogsToReporter;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QCoreApplication::sendEvent(game.runtime().window(), &press);
    game.Step(0.1);
    EXPECT_NE(DevSettings::instance()->AddLogsToReporter, before);
    // The last argument marks the event as an auto-repeat, which is what a held key sends.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(game.runtime().window(), &repeat);
    game.Step(0.1);
    // A second flip would have brought the flag back to its value in before, so still being
    // different means that the repeat was ignored.
    EXPECT_NE(DevSettings::instance()->AddLogsToReporter, before) << "a held key is one press";
}

}  // namespace
}  // namespace shell_test
