/*
 * Drives a phone's simulated online services (cloud database, sign-in, games account, purchases,
 * server time) through their asynchronous calls and checks what comes back. A test hands a service
 * the completion from Answer::Take(), runs Frames() so that the reply can arrive, then looks at
 * the Answer's status, result or call count. Phones opened in one test share a cloud but have
 * their own data folder and signed-in account, which is how access between users is checked. Order
 * matters: a games sign-in must come before its auth code is used, and a user must be signed in
 * before its node is written.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "phone.h"

namespace {

using namespace platform;
using platform::testing::Answer;
using platform::testing::Frames;
using platform::testing::Phone;

// The helpers make one call, run the frames and hand back the outcome, so a test can read as
// straight steps. They take the phone as a parameter because several tests work with two.
struct CloudTest : platform::testing::PhoneTest {
    // Signs the phone in with its games account and returns the user id.
    static QString SignInWithGames(Phone& phone) {
        // The games sign-in has to finish first: until then ServerAuthCode() is empty and there is
        // nothing to sign in to the cloud with.
        Answer<> games;
        phone.services.games().SignIn(games.Take());
        Frames();
        EXPECT_EQ(games.status(), Status::Ok);
        Answer<AuthUser> user;
        phone.services.auth().SignInWithGamesCode(phone.services.games().ServerAuthCode(), user.Take());
        Frames();
        EXPECT_EQ(user.status(), Status::Ok) << user.result->error.toStdString();
        // The expectations above do not stop the helper, so a reply that never came yields an
        // empty id here instead of a null access.
        return user.result ? user.result->value.userId : QString();
    }
    static QString SignInAsGuest(Phone& phone) {
        Answer<AuthUser> user;
        phone.services.auth().SignInAnonymously(user.Take());
        Frames();
        EXPECT_EQ(user.status(), Status::Ok);
        return user.result ? user.result->value.userId : QString();
    }
    // Gives nullopt both when the read fails and when the node does not exist. A test that must
    // tell the two apart has to look at the status of its own Answer. A reply that does not arrive
    // at all is reported as a test failure.
    static std::optional<QString> Read(Phone& phone, const QString& path) {
        Answer<std::optional<QString>> read;
        phone.services.cloud().Read(path, read.Take());
        Frames();
        EXPECT_TRUE(read.arrived());
        return read.result && read.result->ok() ? read.result->value : std::nullopt;
    }
    static Status Write(Phone& phone, const QString& path, const QString& json) {
        Answer<> write;
        phone.services.cloud().Write(path, json, write.Take());
        Frames();
        return write.status();
    }
};

TEST_F(CloudTest, ACompletionArrivesOnlyOnALaterFrame) {
    const QString node = "users/" + SignInAsGuest(*phone) + "/userData";
    Answer<> write;
    phone->services.cloud().Write(node, "{\"coins\":5}", write.Take());
    EXPECT_FALSE(write.arrived());
    Frames();
    EXPECT_EQ(write.calls, 1);
    // Asked from inside a frame, the answer still waits for the next one.
    Answer<std::optional<QString>> read;
    // The queued call runs inside the first Frames(), so its reply is due a frame later. The two
    // Frames() below therefore have to stay separate, with the check for no answer between them.
    engine::QueueToNextFrame([&] { phone->services.cloud().Read(node, read.Take()); });
    Frames();
    EXPECT_FALSE(read.arrived());
    Frames();
    ASSERT_TRUE(read.arrived());
    EXPECT_EQ(read.result->value, "{\"coins\":5}");
}

// Both calls are still pending when the phone is destroyed. Their completions point at Answers on
// this test's stack, and the extra frames give a late reply the chance to show itself.
TEST_F(CloudTest, ServicesThatHaveEndedAnswerNothing) {
    Answer<> write;
    Answer<PurchaseReceipt> bought;
    phone->services.cloud().Write("a", "1", write.Take());
    phone->services.purchases().Buy("coins", bought.Take());
    phone.reset();
    Frames(2);
    EXPECT_FALSE(write.arrived());
    EXPECT_FALSE(bought.arrived());
}

TEST_F(CloudTest, AFaultMakesACallFailStallOrBeCancelledAndNothingHappens) {
    struct Case {
        Fault fault;
        Status status;
    };
    // Stall comes with Status::Ok because its write does go through once released, while the
    // failed and the cancelled write leave the node empty for good.
    for (Case c : {Case{Fault::Fail, Status::Failed}, Case{Fault::Cancel, Status::Cancelled},
                   Case{Fault::Stall, Status::Ok}}) {
        const QString node = "users/" + SignInAsGuest(*phone) + "/userData";
        SCOPED_TRACE(int(c.fault));
        phone->services.faults().Clear();
        // The fault covers one "Write" call, so the reads below pass untouched even while the
        // write is stalled, and Hits() is 1 at the end of every round.
        phone->services.faults().Set(Service::Cloud, "Write", c.fault, 1, "the server said no");
        Answer<> write;
        phone->services.cloud().Write(node, "{\"v\":1}", write.Take());
        Frames(10);
        EXPECT_EQ(write.arrived(), c.fault != Fault::Stall);
        EXPECT_FALSE(Read(*phone, node));
        if (c.fault == Fault::Fail) {
            EXPECT_EQ(write.result->error, "the server said no");
        }
        if (c.fault == Fault::Stall) {
            // Released late, the call completes as if it had never stalled.
            phone->services.faults().ReleaseStalled();
            // Releasing does not complete the call on the spot; the reply still waits for a frame,
            // like that of an ordinary call.
            EXPECT_FALSE(write.arrived());
            Frames();
            EXPECT_EQ(write.calls, 1);
        }
        EXPECT_EQ(write.status(), c.status);
        EXPECT_EQ(Read(*phone, node).has_value(), c.fault == Fault::Stall);
        EXPECT_EQ(phone->services.faults().Hits(), 1);
    }
}

TEST_F(CloudTest, AFaultOnEveryCallOfAServiceStopsWhenItsCountRunsOut) {
    phone->services.faults().Set(Service::Cloud, "*", Fault::Fail, 2);
    // Both faults match a write, and this one is expected to act first. The first write is
    // cancelled, the second write and the read use up the two failures, and the third write goes
    // through.
    phone->services.faults().Set(Service::Cloud, "Write", Fault::Cancel, 1);
    EXPECT_EQ(Write(*phone, "a", "1"), Status::Cancelled);
    EXPECT_EQ(Write(*phone, "a", "1"), Status::Failed);
    // Nothing is stored at "a" yet, so this would be empty even if the read succeeded. It is the
    // successful write after it that shows the count has run out.
    EXPECT_FALSE(Read(*phone, "a"));
    EXPECT_EQ(Write(*phone, "a", "1"), Status::Ok);
    EXPECT_EQ(Read(*phone, "a"), "1");
}

TEST_F(CloudTest, TwoDataFoldersOnOneCloudFileAreTwoPhones) {
    // A reference to the fixture's pointer, not a copy of the phone: after Restart() below,
    // `first` must mean the reopened phone.
    auto& first = phone;
    auto second = Open("second");
    first->games().SetDeviceAccount("arjun");
    const QString arjun = SignInWithGames(*first);
    ASSERT_EQ(Write(*first, "users/" + arjun + "/userData", "{\"coins\":5}"), Status::Ok);

    // The same games account on the other phone finds the same user and its cloud copy.
    second->games().SetDeviceAccount("arjun");
    EXPECT_EQ(SignInWithGames(*second), arjun);
    EXPECT_EQ(Read(*second, "users/" + arjun + "/userData"), "{\"coins\":5}");

    // A guest on the second phone is another user; the first phone stays signed in as before.
    Answer<AuthUser> guest;
    second->services.auth().SignInAnonymously(guest.Take());
    Frames();
    ASSERT_TRUE(guest.result && guest.result->ok());
    EXPECT_NE(guest.result->value.userId, arjun);
    EXPECT_TRUE(guest.result->value.anonymous);
    EXPECT_EQ(first->services.auth().CurrentUser()->userId, arjun);

    // The signed-in account lives in the data folder: it is still there after a restart.
    Restart();
    ASSERT_TRUE(first->services.auth().CurrentUser());
    EXPECT_EQ(first->services.auth().CurrentUser()->userId, arjun);
    EXPECT_FALSE(first->services.auth().CurrentUser()->anonymous);
    EXPECT_TRUE(first->services.games().IsAuthenticated());
}

TEST_F(CloudTest, AServerAuthCodeIsSpentByItsFirstUse) {
    EXPECT_TRUE(phone->services.games().ServerAuthCode().isEmpty());
    SignInWithGames(*phone);
    // The helper has already spent one code, so this must be a fresh one: it still signs in once
    // before it is refused.
    const QString code = phone->services.games().ServerAuthCode();
    Answer<AuthUser> once, twice;
    phone->services.auth().SignInWithGamesCode(code, once.Take());
    Frames();
    phone->services.auth().SignInWithGamesCode(code, twice.Take());
    Frames();
    EXPECT_EQ(once.status(), Status::Ok);
    EXPECT_EQ(twice.status(), Status::Failed);
}

TEST_F(CloudTest, NodesFormATree) {
    const QString user = "users/" + SignInAsGuest(*phone);
    ASSERT_EQ(Write(*phone, user + "/userData", "{\"name\":\"Arjun\",\"coins\":5}"), Status::Ok);
    Answer<> stamp;
    phone->services.cloud().WriteServerTimestamp(user + "/timeStamp", stamp.Take());
    Frames();
    ASSERT_EQ(stamp.status(), Status::Ok);
    const qint64 now = engine::clock().UtcNow().toMSecsSinceEpoch();
    // A missing stamp becomes 0, which is far outside the one-second tolerance, so the check below
    // fails cleanly. The tolerance covers the time between the stamp and the reading of the clock.
    const qint64 stored = Read(*phone, user + "/timeStamp").value_or("0").toLongLong();
    EXPECT_LE(std::abs(stored - now), 1000);

    // The fallback text "null" is valid JSON, whereas parsing an empty text would throw. With it,
    // a failed read ends in failed comparisons.
    auto tree = nlohmann::json::parse(Read(*phone, user).value_or("null").toStdString());
    EXPECT_EQ(tree["userData"]["coins"], 5);
    EXPECT_EQ(tree["timeStamp"], stored);

    // Writing a node replaces all that lay below it.
    ASSERT_EQ(Write(*phone, user, "{\"banned\":false}"), Status::Ok);
    EXPECT_FALSE(Read(*phone, user + "/userData"));
    EXPECT_EQ(Read(*phone, user), "{\"banned\":false}");
    EXPECT_FALSE(Read(*phone, "shared/nothing"));
}

TEST_F(CloudTest, AUserReachesOnlyItsOwnNode) {
    auto second = Open("second");
    const QString first = SignInAsGuest(*phone);
    const QString other = SignInAsGuest(*second);
    ASSERT_EQ(Write(*phone, "users/" + first + "/userData", "{\"coins\":5}"), Status::Ok);
    EXPECT_EQ(Write(*second, "users/" + first + "/userData", "{\"coins\":0}"), Status::Failed);
    // The parents are tried as well as the node itself, since reading "users" or the user's root
    // would return the same data from higher up the tree.
    for (const QString& path : {"users/" + first + "/userData", "users/" + first, QString("users")}) {
        // Asked directly and not through the Read helper, whose nullopt would look the same for a
        // refused read and an empty node.
        Answer<std::optional<QString>> read;
        second->services.cloud().Read(path, read.Take());
        Frames();
        EXPECT_EQ(read.status(), Status::Failed) << path.toStdString();
    }
    EXPECT_EQ(Write(*second, "users/" + other + "/userData", "{}"), Status::Ok);
    // Signed out, the phone reaches no user's node.
    phone->services.auth().SignOut();
    EXPECT_EQ(Write(*phone, "users/" + first + "/userData", "{}"), Status::Failed);
    phone->services.auth().SignInAnonymously([](const Result<AuthUser>&) {});
    Frames();
    EXPECT_EQ(Write(*phone, "users/" + first + "/userData", "{}"), Status::Failed)
        << "a new guest is another user";
}

TEST_F(CloudTest, BadPathsBadJsonAndNoNetworkFail) {
    const QString user = "users/" + SignInAsGuest(*phone);
    // The account survives the restart, so the user is still signed in while offline. The last
    // write of the test, to the same path, confirms it: the first failure comes from the network
    // and the one on "{not json" from the text.
    Restart(/*offline=*/true);
    EXPECT_EQ(Write(*phone, user, "{}"), Status::Failed);
    phone->services.SetReachable(true);
    for (const char* path : {"", "users//x", "users/a.b", "users/$x", "users/[0]"})
        EXPECT_EQ(Write(*phone, path, "{}"), Status::Failed) << path;
    EXPECT_EQ(Write(*phone, user, "{not json"), Status::Failed);
    EXPECT_EQ(Write(*phone, user, "{}"), Status::Ok);
}

TEST_F(CloudTest, ALeaderboardKeepsEachPlayersBestScore) {
    auto& first = phone;
    auto second = Open("second");
    Answer<> early;
    first->services.games().ReportScore("xp", 10, early.Take());
    Frames();
    EXPECT_EQ(early.status(), Status::Failed);  // not signed in yet

    SignInWithGames(*first);
    SignInWithGames(*second);
    // The lower score of 80 is accepted with Ok but must not replace the 120 before it. The board
    // then has one entry per account, highest first: 200, then 120. The loop's `phone` hides the
    // fixture's.
    for (auto [phone, score] : {std::pair{first.get(), 120}, {first.get(), 80}, {second.get(), 200}}) {
        Answer<> reported;
        phone->services.games().ReportScore("xp", score, reported.Take());
        Frames();
        EXPECT_EQ(reported.status(), Status::Ok);
    }
    auto board = first->games().Leaderboard("xp");
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0], std::pair(second->games().DeviceAccount(), int64_t(200)));
    EXPECT_EQ(board[1], std::pair(first->games().DeviceAccount(), int64_t(120)));

    Answer<> unlocked;
    first->services.games().UnlockAchievement("first_raid", unlocked.Take());
    Frames();
    EXPECT_TRUE(first->games().HasAchievement("first_raid"));
    EXPECT_FALSE(second->games().HasAchievement("first_raid"));
}

TEST_F(CloudTest, ASwappedOutProviderStillAnswersWhatItWasAsked) {
    Answer<> write;
    phone->services.cloud().Write("a", "1", write.Take());
    // Refuses everything at once, inside the call. The write above was asked before the swap and
    // must still end with Ok from the provider that took it; the write after the swap gets the
    // refusal.
    struct Refusing : CloudDatabase {
        void Read(const QString&, Completion<std::optional<QString>> done) override {
            done(Result<std::optional<QString>>::Failure("refused"));
        }
        void Write(const QString&, const QString&, Completion<> done) override {
            done(Result<>::Failure("refused"));
        }
        void WriteServerTimestamp(const QString&, Completion<> done) override {
            done(Result<>::Failure("refused"));
        }
    };
    phone->services.Replace(std::make_unique<Refusing>());
    Frames();
    EXPECT_EQ(write.status(), Status::Ok);
    EXPECT_EQ(Write(*phone, "a", "2"), Status::Failed);
}

TEST_F(CloudTest, TheServerTimeFollowsTheGameClock) {
    constexpr double tenDays = 10 * 86400;
    // The jump is far larger than the one-second tolerance below: a server time that ignored the
    // game clock would be off by 864000 seconds.
    engine::clock().JumpDate(tenDays);
    const QDateTime expected = engine::clock().UtcNow();
    Answer<QDateTime> time;
    phone->services.serverTime().Fetch(time.Take());
    Frames();
    // The date goes back before the ASSERT, which leaves the test at once on failure and would
    // otherwise leave the shared clock ten days ahead.
    engine::clock().JumpDate(-tenDays);
    ASSERT_TRUE(time.result && time.result->ok());
    EXPECT_LE(std::abs(time.result->value.secsTo(expected)), 1);
    EXPECT_EQ(time.result->value.timeSpec(), Qt::UTC);
}

}  // namespace
