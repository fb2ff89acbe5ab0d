// The login screen and the sign-in manager, driven by taps and stepped time on the embedded services: the
// way in for a guest and a games account, every step of the sign-in failing, cancelled or offline, and one
// games account on two devices.
#include "core/dev_settings.h"
#include "engine/runtime/controls.h"
#include "liveops/booster_manager.h"
#include "liveops/live_ops_context.h"
#include "platform/embedded/account.h"
#include "shell/base_screen.h"
#include "shell/model/cloud_paths.h"
#include "shell/model/countdown.h"
#include "shell/model/data_manager.h"
#include "shell/model/save_store.h"
#include "shell/signin/login_manager.h"
#include "shell/signin/login_screen.h"
#include "shell/user_interface.h"
#include "signin_fixture.h"

namespace signin_test {
namespace {

using platform::Fault;
using platform::Service;

TEST_F(SigninTest, AFirstLaunchShowsTheLoginAndTheGuestButtonMakesTheFirstProfile) {
    OpenSignin();
    ASSERT_NE(dynamic_cast<LoginScreen*>(Shown(ScreenNames::Login)), nullptr);
    EXPECT_EQ(LabelOf("guestLoginButton"), "Play as Guest");
    ASSERT_TRUE(game.Tap("guestLoginButton"));
    game.Step(1);
    const PlayerSaveData model = StoredModel();
    EXPECT_EQ(model._name, "You");
    EXPECT_EQ(model._avatarId, "0");
    // Both flags are already stored as true while the onboarding match is still loading, so they
    // do not show that the match was played.
    EXPECT_TRUE(model.isFTUECompleted);
    EXPECT_TRUE(model.isFTUERewardClaimed);
    EXPECT_NE(Shown(ScreenNames::Loading), nullptr) << "a new player goes to the onboarding match";
    const auto events = shell_test::AnalyticsEvents(*services);
    EXPECT_NE(std::find(events.begin(), events.end(), "logged_in_as_guest"), events.end());
}

// One row of the table: which call of which service goes wrong, and how. The name becomes the end
// of the test's name, so it must be unique and hold only letters, digits or underscores.
struct StepFault {
    const char* name;
    Service service;
    const char* call;
    Fault fault;
    bool gamesSignedOutAfter;  // a fault past the games sign-in signs the games service out, for a retry
};

// Each row runs on a fixture object of its own, so a fault, a stored model or a sign-in from one
// row does not reach the next through the fixture's members.
class SignInStepFails : public SigninTest, public testing::WithParamInterface<StepFault> {};

TEST_P(SignInStepFails, TheLoginScreenIsReadyAgainAndNothingIsStored) {
    const StepFault c = GetParam();
    OpenSignin();
    const PlayerSaveData before = StoredModel();
    // The count of 1 spends the fault on the first matching call, which is what lets the second
    // tap further down succeed without clearing anything.
    services->faults().Set(c.service, c.call, c.fault, 1);
    ASSERT_TRUE(game.Tap("googlePlayLoginButton"));
    game.Step(1);
    // This guards the table itself: a call name that matched nothing would let the sign-in run
    // through, and the checks below would then fail for a misleading reason.
    EXPECT_GE(services->faults().Hits(), 1);
    ASSERT_NE(Shown(ScreenNames::Login), nullptr);
    EXPECT_TRUE(Visible("guestLoginButton"));
    EXPECT_EQ(LabelOf("googlePlayLoginButton"), "Sign in with Games");
    EXPECT_EQ(StoredModel(), before);
    EXPECT_FALSE(StoredDocument().isLoggedIn);
    // For the games rows the service comparison makes this false, as the sign-in never happened.
    // For the auth and cloud rows the flag makes it false, as the games sign-in worked and was
    // then undone. A row for a later step that keeps the games sign-in would set the flag to false
    // and expect true here.
    EXPECT_EQ(services->games().IsAuthenticated(), !c.gamesSignedOutAfter && c.service != Service::Games);

    // The retry works.
    ASSERT_TRUE(game.Tap("googlePlayLoginButton"));
    game.Step(1.5);
    EXPECT_TRUE(StoredDocument().isGooglePlayAuthValid);
    EXPECT_EQ(StoredModel()._name, "You");
}

INSTANTIATE_TEST_SUITE_P(
    Table, SignInStepFails,
    testing::Values(StepFault{"GamesFails", Service::Games, "SignIn", Fault::Fail, false},
                    StepFault{"GamesCancelled", Service::Games, "SignIn", Fault::Cancel, false},
                    StepFault{"AuthFails", Service::Auth, "SignInWithGamesCode", Fault::Fail, true},
                    StepFault{"AuthCancelled", Service::Auth, "SignInWithGamesCode", Fault::Cancel, true},
                    StepFault{"CloudReadFails", Service::Cloud, "Read", Fault::Fail, true},
                    StepFault{"CloudReadCancelled", Service::Cloud, "Read", Fault::Cancel, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SigninTest, OfflineTheGamesButtonSaysSoAndLeavesBothButtonsReady) {
    OpenSignin();
    // The network goes only after the screen has opened, so the tap is the first thing to meet the
    // offline state.
    services->SetReachable(false);
    ASSERT_TRUE(game.Tap("googlePlayLoginButton"));
    game.Step(1);
    EXPECT_TRUE(Visible("guestLoginButton"));
    EXPECT_EQ(LabelOf("googlePlayLoginButton"), "Sign in with Games");
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), "Internet Required");
    // The guest way in needs no network.
    ASSERT_TRUE(game.Tap("guestLoginButton"));
    game.Step(1);
    EXPECT_EQ(StoredModel()._name, "You");
}

TEST_F(SigninTest, WhileTheSignInRunsThePressedButtonWaitsAndTheOtherHides) {
    OpenSignin();
    // A stall holds back the answer until ReleaseStalled, which keeps the sign-in in progress for
    // as long as the checks need. Without it the waiting state could pass within one step.
    services->faults().Set(Service::Games, "SignIn", Fault::Stall, 1);
    ASSERT_TRUE(game.Tap("googlePlayLoginButton"));
    game.Step(0.5);
    EXPECT_EQ(LabelOf("googlePlayLoginButton"), "Please wait");
    EXPECT_FALSE(Visible("guestLoginButton"));
    // Tap reports whether it found something to press, so false here means that a player cannot
    // start a guest login beside the running one.
    EXPECT_FALSE(game.Tap("guestLoginButton"));
    services->faults().ReleaseStalled();
    game.Step(1.5);
    // A new player with an empty cloud node goes on to the first profile.
    EXPECT_EQ(StoredModel()._name, "You");
    EXPECT_NE(Shown(ScreenNames::Loading), nullptr);
    const SaveData document = StoredDocument();
    EXPECT_TRUE(document.isLoggedIn);
    EXPECT_TRUE(document.isGooglePlayAuthValid);
    // The id becomes part of cloud paths such as users/ID/timeStamp, so it must be fit to stand as
    // one part of a path.
    EXPECT_TRUE(IsSafeUserId(document.playerSaveData.userId));
}

TEST_F(SigninTest, AlreadySignedInThePressReleasesTheScreenAtOnce) {
    OpenSignin();
    // This signs in on the service directly, past the login manager, so the service is
    // authenticated while the screen still offers the button. The press must then not leave the
    // screen stuck on "Please wait".
    services->games().SignIn([](const platform::Result<>&) {});
    game.Step(0.1);
    ASSERT_TRUE(services->games().IsAuthenticated());
    ASSERT_TRUE(game.Tap("googlePlayLoginButton"));
    game.Step(0.5);
    EXPECT_TRUE(Visible("guestLoginButton"));
    EXPECT_EQ(LabelOf("googlePlayLoginButton"), "Sign in with Games");
}

TEST_F(SigninTest, AGuestSignInInTheBackgroundKeepsAnExistingName) {
    PlayerSaveData model;
    model._name = "Arjun";
    model._avatarId = "5";
    // The model has to be stored before the hub opens, so that the hub starts with this player and
    // not with an empty one.
    StorePlayer(model);
    OpenSignin();
    manager().OnAnonumyousLoginBackend();
    manager().OnAnonumyousLoginBackend();  // one at a time
    EXPECT_TRUE(manager().isAuthenticating);
    game.Step(1);
    EXPECT_FALSE(manager().isAuthenticating);
    const PlayerSaveData stored = StoredModel();
    EXPECT_EQ(stored._name, "Arjun");
    EXPECT_EQ(stored._avatarId, "5");
    EXPECT_TRUE(stored.isGuestLoggedin);
}

TEST_F(SigninTest, AFailedBackgroundGuestSignInClearsItsFlagSoALaterSaveTriesAgain) {
    OpenSignin();
    // Only the first attempt fails. If the failure left isAuthenticating set, the one-at-a-time
    // rule would turn the second call away and the guest would stay signed out.
    services->faults().Set(Service::Auth, "SignInAnonymously", Fault::Fail, 1);
    manager().OnAnonumyousLoginBackend();
    game.Step(0.5);
    EXPECT_FALSE(manager().isAuthenticating);
    EXPECT_FALSE(StoredModel().isGuestLoggedin);
    manager().OnAnonumyousLoginBackend();
    game.Step(0.5);
    EXPECT_TRUE(StoredModel().isGuestLoggedin);
    EXPECT_EQ(StoredModel()._name, "You") << "a guest with no name gets the defaults";
}

// Two data folders on one cloud file are two phones; one games account on both brings the progress across.
TEST_F(SigninTest, TheSameGamesAccountOnASecondDeviceRestoresModelAndWallet) {
    const QString cloudFile = game.dataFolder().path() + "/shared-cloud.sqlite";
    // The assignment destroys the fixture's earlier services, so the new ones must be made current
    // before the hub opens or time is stepped. The cloud file is named explicitly because by
    // itself each device would not share one.
    services = std::make_unique<platform::Services>(
        platform::ServicesOptions{.dataFolder = game.dataFolder().path(), .cloudFile = cloudFile});
    platform::Services::MakeCurrent(services.get());
    OpenSignin();
    ASSERT_TRUE(game.Tap("googlePlayLoginButton"));
    game.Step(1.5);
    UserInterface& hub = *UserInterface::instance();
    PlayerSaveData model = hub.playerSaveData();
    // Quotes and angle brackets show that the name survives being stored, sent to the cloud and
    // read back without being cut or escaped twice.
    model._name = "Draupadi \"the bold\" <b>";
    model._levelNumber = 7;
    ASSERT_TRUE(hub.SetPlayerSaveData(model));
    BoosterManager& wallet = *BoosterManager::instance();
    wallet.ModifyBoosterCounts(0, 0, 2, 4321, false);
    // The counts are copied after the change, as the expected value for the second device, because
    // this wallet goes away with the scene.
    const BoosterCounts counts = wallet.boosterCounts;
    // The model and the wallet need this time to reach the cloud file before the first device is
    // closed.
    game.Step(0.5);
    // The account name is read now because these services are replaced below.
    const QString account = dynamic_cast<platform::EmbeddedGames&>(services->games()).DeviceAccount();
    // The first hub is taken down and a step is run while its services still exist. Replacing the
    // services first would leave live screens and managers holding objects that are gone.
    scene.Destroy();
    game.Step(0.1);

    QTemporaryDir otherPhone;
    platform::DataFolder folder(otherPhone.path());
    ASSERT_TRUE(folder.ok());
    services = std::make_unique<platform::Services>(
        platform::ServicesOptions{.dataFolder = otherPhone.path(), .cloudFile = cloudFile});
    platform::Services::MakeCurrent(services.get());
    // The embedded games service signs in as its device's account, so giving the second device the
    // same one makes both devices the same player. It must be set before the tap.
    dynamic_cast<platform::EmbeddedGames&>(services->games()).SetDeviceAccount(account);
    OpenSignin();
    // The new folder holds no save, so the login shows here. Whatever is found after the sign-in
    // therefore came from the cloud file.
    ASSERT_NE(Shown(ScreenNames::Login), nullptr);
    ASSERT_TRUE(game.Tap("googlePlayLoginButton"));
    game.Step(1.5);
    EXPECT_EQ(StoredModel()._name, "Draupadi \"the bold\" <b>");
    EXPECT_EQ(StoredModel()._levelNumber, 7);
    EXPECT_EQ(StoredDocument().boosterCounts, counts);
    EXPECT_EQ(BoosterManager::instance()->boosterCounts, counts) << "the wallet itself, not only its record";
    EXPECT_NE(Shown(ScreenNames::LevelSelectionScreen), nullptr) << "a player with a name lands on the map";
}

TEST_F(SigninTest, SignOutWipesThePreferencesAndReturnsToTheLogin) {
    OpenSignin();
    ASSERT_TRUE(game.Tap("googlePlayLoginButton"));
    game.Step(1.5);
    ASSERT_TRUE(services->games().IsAuthenticated());
    manager().SignOut();
    game.Step(1);
    EXPECT_FALSE(services->games().IsAuthenticated());
    EXPECT_FALSE(services->preferences().HasKey("DataManager"));
    EXPECT_NE(Shown(ScreenNames::Login), nullptr);
}

// Experience reaches the games service's board as the player's whole total: the table's experience of the
// level reached plus the points within it, on the edition's own board.
TEST_F(SigninTest, EarnedExperienceReportsTheTotalToTheEditionsLeaderboard) {
    UserInterface& hub = OpenSignin();
    ASSERT_TRUE(game.Tap("googlePlayLoginButton"));
    game.Step(1.5);
    ASSERT_TRUE(services->games().IsAuthenticated());
    auto& games = dynamic_cast<platform::EmbeddedGames&>(services->games());
    const auto& boards = services->settings().leaderboards;
    // Works on a copy of the hub's model placed at a chosen level and points, adds the experience,
    // and gives the report 0.5 s to arrive. The copy is returned so that the level reached can be
    // checked.
    const auto earn = [&](int level, int points, int gained) {
        PlayerSaveData model = hub.playerSaveData();
        model._levelNumber = level;
        model._xpScore = points;
        model.AddXP(gained, false, liveops::MenuRulesContext());
        game.Step(0.5);
        return model;
    };
    // Level 2 starts at 150 and level 3 at 320: 160 + 15 points cross into level 3 with 5 to spare.
    const PlayerSaveData raised = earn(2, 160, 15);
    ASSERT_EQ(raised._levelNumber, 3);
    using Board = std::vector<std::pair<QString, int64_t>>;
    // Level 2 is 320 - 150 = 170 points long, so 160 + 15 = 175 leaves 5 points in level 3, and
    // the total is 320 + 5 = 325.
    EXPECT_EQ(games.Leaderboard(boards.experience), (Board{{games.DeviceAccount(), 325}}));
    EXPECT_TRUE(games.Leaderboard(boards.experiencePremium).empty());

    // The edition flag picks the board at the moment of the report, so it is set only around this
    // call. The total 550 is the 510 at which level 4 starts plus 30 + 10 points, and the other
    // board must keep its 325.
    DevSettings::instance()->premiumVersion = true;
    earn(4, 30, 10);
    DevSettings::instance()->premiumVersion = false;
    EXPECT_EQ(games.Leaderboard(boards.experiencePremium), (Board{{games.DeviceAccount(), 550}}));
    EXPECT_EQ(games.Leaderboard(boards.experience), (Board{{games.DeviceAccount(), 325}}));
}

TEST_F(SigninTest, TheServerTimeStampBecomesTheDateAndABadOneIsTheEpoch) {
    OpenSignin();
    std::optional<platform::Result<platform::AuthUser>> guest;
    // A real guest sign-in supplies the user id, since the cloud gives a user only that user's own
    // node. The optional tells an answer that never came from one that failed.
    services->auth().SignInAnonymously([&](const platform::Result<platform::AuthUser>& r) { guest = r; });
    game.Step(0.1);
    ASSERT_TRUE(guest && guest->ok());
    const QString user = guest->value.userId;
    services->cloud().Write("users/" + user + "/timeStamp", "1798761600000");  // 2027-01-01 00:00 UTC
    game.Step(0.1);
    const DataManager& data = *DataManager::instance();
    // The refused read must leave dateFetched false, which also proves that the true value below
    // comes from the next call.
    manager().GetTimeFromServer("nobody");  // another user's node is not given out
    game.Step(0.1);
    EXPECT_FALSE(UserInterface::instance()->dateFetched);
    manager().GetTimeFromServer(user);
    game.Step(0.1);
    EXPECT_TRUE(UserInterface::instance()->dateFetched);
    EXPECT_EQ(data.gameDate, "2027 - 01 - 01");
    manager().GetTimeFromServer("../" + user);  // not a user id: no node is read
    game.Step(0.1);
    EXPECT_EQ(data.gameDate, "2027 - 01 - 01");
    // This is a JSON string where a number of milliseconds is expected. It counts as 0, so the
    // earlier good date is replaced by 1970 and not kept.
    services->cloud().Write("users/" + user + "/timeStamp", "\"soon\"");
    game.Step(0.1);
    manager().GetTimeFromServer(user);
    game.Step(0.1);
    EXPECT_EQ(data.gameDate, "1970 - 01 - 01");
    EXPECT_EQ(data.hourTime, "00");
}

// A return to the game refreshes the server date and restarts the countdowns from its time of day; offline
// it changes nothing.
TEST_F(SigninTest, AReturnToTheGameOnlineRestartsTheCountdownsFromTheServerTime) {
    OpenSignin();
    ASSERT_TRUE(game.Tap("googlePlayLoginButton"));
    game.Step(1.5);
    ASSERT_TRUE(services->games().IsAuthenticated());
    UserInterface& hub = *UserInterface::instance();
    CountdownClock& clock = hub.countdowns();
    // The 5 is a marker: as long as it reads back, nothing has restarted the countdowns.
    clock.setDailyResetTime(5);
    services->SetReachable(false);
    hub.OnApplicationPause(false);
    game.Step(2.5);
    EXPECT_EQ(clock.dailyResetTime(), 5);

    services->SetReachable(true);
    // The flag is cleared so that finding it true at the end proves a fetch made by this return
    // and not by the sign-in.
    hub.dateFetched = false;
    hub.OnApplicationPause(true);
    game.Step(2.5);
    EXPECT_EQ(clock.dailyResetTime(), 5) << "pausing fetches nothing";
    hub.OnApplicationPause(false);
    game.Step(1);
    EXPECT_EQ(clock.dailyResetTime(), 5) << "the date is taken over after 2 s";
    game.Step(1.5);
    ASSERT_TRUE(hub.dateFetched);
    const DataManager& data = *DataManager::instance();
    // For a server time of 01:02:03 this gives 3600 + 120 + 3 = 3723, so the daily reset is
    // DayLength - 3723 seconds away while the other two clocks stand at 3723.
    const int sinceMidnight = 3600 * data.hourTime.toInt() + 60 * data.minTime.toInt() + data.secTime.toInt();
    EXPECT_NE(data.gameDate, "1970 - 01 - 01");
    EXPECT_EQ(clock.dailyResetTime(), CountdownClock::DayLength - sinceMidnight);
    EXPECT_EQ(clock.currentTime(), sinceMidnight);
    EXPECT_EQ(clock.piggyTime, sinceMidnight);
}

TEST_F(SigninTest, TheTurnClockRenewsTheTurnUntilTheLimitAndAnswersTrueAtIt) {
    UserInterface& hub = OpenSignin();
    // This call comes first because the turn start times below are counted back from the manager's
    // dateTime.
    manager().CheckFetchSucess();
    EXPECT_EQ(manager().GetTimeSuffix(), "LT");
    // Ten seconds is inside the limit: the answer is false and the turn start moves up to
    // dateTime, so the next measurement would begin from there.
    hub.turnStartTime = manager().dateTime.addSecs(-10);
    EXPECT_FALSE(manager().IsTimePassed());
    EXPECT_EQ(hub.turnStartTime, manager().dateTime);
    EXPECT_FALSE(hub.runTimeData()->turnTime.isEmpty());
    // The limit itself counts as passed, so a turn started exactly 300 s ago answers true.
    hub.turnStartTime = manager().dateTime.addSecs(-300);
    EXPECT_TRUE(manager().IsTimePassed()) << "exactly at the limit";
}

}  // namespace
}  // namespace signin_test
