/*
 * Runs SaveStore on a simulated phone and checks how the copies of a player's progress stay in
 * step: the model text under "SaveData", the document under "DataManager" that adds the wallet and
 * sign-in state, and that document's copy in the user's cloud node. A player write must succeed on
 * the device first, and goes on to the document and the cloud only when the network is reachable
 * and the player is signed in. The tests interrupt this path with a missing network, disk faults,
 * damaged texts and unusable user ids. Cloud answers arrive some frames after the call, so the
 * helpers run frames before they look at a result.
 */
#include "shell/model/save_store.h"

#include <gtest/gtest.h>

#include "platform/phone.h"
#include "platform/store/disk_faults.h"
#include "shell/model/core_settings_link.h"

namespace {

using platform::testing::Frames;
using platform::testing::PhoneTest;

struct SaveStoreTest : PhoneTest {
    BoosterCounts wallet{3, 2, 1, 100};
    int guestSignIns = 0, renewals = 0;
    // Built while the fixture is constructed, so phone must already exist from the PhoneTest base.
    // The callbacks reach the wallet and the counters through this, so a test can change the
    // wallet later and the store sees the new value.
    std::unique_ptr<SaveStore> store = Make();

    // Another call gives a store with an empty cache over the same preferences and cloud, which
    // shows what was really stored.
    std::unique_ptr<SaveStore> Make() {
        return std::make_unique<SaveStore>(SaveStore::Links{
            .preferences = &phone->services.preferences(),
            .cloud = &phone->services.cloud(),
            .network = &phone->services.reachability(),
            .wallet = [this] { return wallet; },
            .startGuestSignIn = [this] { ++guestSignIns; },
            .renewGamesSignIn = [this] { ++renewals; },
        });
    }
    // The disk faults are one shared object, so a test that stops early would otherwise pass its
    // fault on to the next.
    void TearDown() override { platform::DiskFaults::Get().Clear(); }

    platform::Preferences& prefs() { return phone->services.preferences(); }
    // The fallback text tells a missing key from a stored empty text.
    QString Stored(const char* key) { return prefs().GetString(key, "<none>"); }
    // The cloud node's text once the read has come back.
    std::optional<QString> CloudNode(const QString& path) {
        platform::testing::Answer<std::optional<QString>> answer;
        phone->services.cloud().Read(path, answer.Take());
        // The answer does not come inside the call, so frames must run first. A missing node gives
        // nullopt, while a failed read fails the test.
        Frames(2);
        EXPECT_TRUE(answer.arrived() && answer.result->ok());
        return answer.result ? answer.result->value : std::nullopt;
    }
    // A new guest of the authentication service: the cloud lets a user reach only its own node.
    QString Guest() {
        platform::testing::Answer<platform::AuthUser> guest;
        phone->services.auth().SignInAnonymously(guest.Take());
        Frames();
        EXPECT_TRUE(guest.result && guest.result->ok());
        return guest.result ? guest.result->value.userId : QString();
    }
    QString user;
    QString Node(const char* leaf) const { return "users/" + user + "/" + leaf; }
    // A stored document of a player signed in one way or the other, as a new guest of the service.
    void SignIn(bool gamesAccount) { SignInAs(gamesAccount, user = Guest()); }
    // Prepares the document and the model text with the same user id. Neither write here reaches
    // the cloud, which tests rely on when they expect the node to be absent after signing in.
    void SignInAs(bool gamesAccount, const QString& userId) {
        SaveData document(store->ReadPlayer(), wallet);
        document.isGooglePlayAuthValid = gamesAccount;
        document.playerSaveData.isGuestLoggedin = !gamesAccount;
        document.playerSaveData.userId = userId;
        ASSERT_TRUE(store->WriteDocument(document));
        PlayerSaveData model = document.playerSaveData;
        ASSERT_TRUE(prefs().SetString("SaveData", QString::fromStdString(engine::ToJsonText(model))));
    }
    static QString Json(const auto& record) { return QString::fromStdString(engine::ToJsonText(record)); }
};

TEST_F(SaveStoreTest, FirstReadsAreEqualIndependentDefaultsAndStoreNothing) {
    PlayerSaveData first = store->ReadPlayer();
    const PlayerSaveData second = store->ReadPlayer();
    EXPECT_EQ(first, PlayerSaveData{});
    // Each read hands out its own copy, so this change reaches neither the other copy nor the
    // store.
    first._name = "Changed";
    EXPECT_EQ(second, PlayerSaveData{});
    EXPECT_EQ(store->ReadPlayer(), PlayerSaveData{});
    EXPECT_FALSE(prefs().HasKey("SaveData"));
}

TEST_F(SaveStoreTest, AHolderOfTheSharedModelKeepsItAcrossWrites) {
    // A write replaces the shared model instead of changing it in place, so this pointer goes on
    // showing the old values.
    const auto before = store->Current();
    PlayerSaveData model = store->ReadPlayer();
    model.totalWins = 4;
    ASSERT_TRUE(store->WritePlayer(model));
    EXPECT_EQ(before->totalWins, 0);
    EXPECT_EQ(store->Current()->totalWins, 4);
    EXPECT_NE(store->Current(), before);
    EXPECT_EQ(store->Current(), store->Current());  // unchanged text: no new parse
}

TEST_F(SaveStoreTest, AnOfflineWriteIsStoredLocallyOnly) {
    SignIn(false);
    phone->services.SetReachable(false);
    // Taken after the sign-in, so the comparison below shows that the offline write left the
    // document alone.
    const QString document = Stored("DataManager");
    PlayerSaveData model = store->ReadPlayer();
    model._name = "Offline";
    ASSERT_TRUE(store->WritePlayer(model));
    EXPECT_EQ(Stored("SaveData"), Json(model));
    EXPECT_EQ(store->Current()->_name, "Offline");
    EXPECT_EQ(Stored("DataManager"), document);
    phone->services.SetReachable(true);
    // Coming back online does not by itself send the offline write: the node is still absent after
    // the frames CloudNode runs.
    EXPECT_EQ(CloudNode(Node("userData")), std::nullopt);
}

TEST_F(SaveStoreTest, AWriteByAPlayerSignedInNeitherWayStartsTheGuestSignIn) {
    // Reading a missing document also stores one, which gives the write below an older document to
    // leave untouched.
    const SaveData older = store->ReadDocument();
    PlayerSaveData model = store->ReadPlayer();
    model._name = "Newer";
    ASSERT_TRUE(store->WritePlayer(model));
    EXPECT_EQ(guestSignIns, 1);
    EXPECT_EQ(Stored("SaveData"), Json(model));
    EXPECT_EQ(store->ReadDocument(), older);
}

TEST_F(SaveStoreTest, AGuestWriteUpdatesTheDocumentsModelAndMirrorsIt) {
    SignIn(false);
    PlayerSaveData model = store->ReadPlayer();
    // Letters outside Latin, an emoji, quotes and angle brackets must pass through the JSON and
    // the cloud unchanged.
    model._name = "अर्जुन \"🏹\" <b>";
    wallet.coinCount = 999;  // the document keeps the wallet it holds
    ASSERT_TRUE(store->WritePlayer(model));

    const SaveData document = store->ReadDocument();
    EXPECT_EQ(document.playerSaveData, model);
    EXPECT_EQ(document.boosterCounts.coinCount, 100);
    EXPECT_EQ(CloudNode(Node("userData")), Json(document));
    EXPECT_EQ(guestSignIns, 0);
    EXPECT_EQ(renewals, 0);
}

TEST_F(SaveStoreTest, AWalletChangeOfAGamesAccountCarriesModelAndWallet) {
    SignIn(true);
    wallet = {0, 0, 0, 42};
    // Unlike WritePlayer, this call is given the wallet, so the document takes the new counts: 42
    // coins in place of the 100 it was signed in with.
    store->SaveToServer(store->ReadPlayer(), wallet);
    const SaveData document = store->ReadDocument();
    EXPECT_TRUE(document.isGooglePlayAuthValid);
    EXPECT_EQ(document.boosterCounts, wallet);
    EXPECT_EQ(document.playerSaveData, store->ReadPlayer());
    EXPECT_EQ(CloudNode(Node("userData")), Json(document));
    // Saving for a games account renews its sign-in once; a guest's write renews nothing.
    EXPECT_EQ(renewals, 1);
}

TEST_F(SaveStoreTest, AMissingDocumentIsBuiltFromTheModelAndWallet) {
    PlayerSaveData model;
    model._name = "Bhima";
    // Offline, the write stores only the model, so ReadDocument finds no document and has to build
    // one from that model and the linked wallet. It also stores what it built.
    phone->services.SetReachable(false);
    ASSERT_TRUE(store->WritePlayer(model));
    const SaveData document = store->ReadDocument();
    EXPECT_FALSE(document.isGooglePlayAuthValid);
    EXPECT_FALSE(document.isLoggedIn);
    EXPECT_EQ(document.playerSaveData, model);
    EXPECT_EQ(document.boosterCounts, wallet);
    EXPECT_EQ(Stored("DataManager"), Json(document));
}

TEST_F(SaveStoreTest, AnUnsafeUserIdNamesNoCloudNode) {
    // Any cloud call would hit this fault and be counted.
    phone->services.faults().Set(platform::Service::Cloud, "*", platform::Fault::Fail, 100);
    // These ids hold spaces, slashes or dots, or are empty. They are refused as part of a cloud
    // path, yet must not stop the save on the device.
    for (const QString id : {"Press SAVE to generate Unique ID", "../../users/other", "a/b", "", "x.y"}) {
        SignInAs(false, id);
        PlayerSaveData model = store->ReadPlayer();
        // The model carries over from one id to the next, so the total climbs from 1 to 5 and each
        // check can only be met by its own write.
        model.totalWins += 1;
        ASSERT_TRUE(store->WritePlayer(model));
        EXPECT_EQ(store->ReadDocument().playerSaveData.totalWins,
                  model.totalWins);  // the device copy still is
    }
    // A cloud call started above would need frames to reach the fault, so the count is read only
    // after them.
    Frames(2);
    EXPECT_EQ(phone->services.faults().Hits(), 0);
}

TEST_F(SaveStoreTest, TheServerTimeIsStampedOnlyForASignedInPlayer) {
    store->SaveTimeToServer(store->ReadPlayer());
    SignIn(false);
    // The call before the sign-in had no user to stamp, so the new guest's node is still absent.
    EXPECT_EQ(CloudNode(Node("timeStamp")), std::nullopt);
    store->SaveTimeToServer(store->ReadPlayer());
    Frames(2);
    const auto stamp = CloudNode(Node("timeStamp"));
    ASSERT_TRUE(stamp);
    // The service supplies the time, so the test asks only for a positive number.
    EXPECT_GT(stamp->toLongLong(), 0);
}

TEST_F(SaveStoreTest, AFailedLocalWriteIsReportedAndMirrorsNothing) {
    SignIn(false);
    const auto before = store->Current();
    PlayerSaveData model = store->ReadPlayer();
    model._name = "Lost?";
    platform::DiskFaults::Get().SetFull(true);
    EXPECT_FALSE(store->WritePlayer(model));
    platform::DiskFaults::Get().SetFull(false);
    // The very same shared model is still current: a failed write does not swap the cache, so
    // memory never runs ahead of the disk.
    EXPECT_EQ(store->Current(), before);
    EXPECT_NE(store->ReadDocument().playerSaveData._name, "Lost?");
    EXPECT_EQ(CloudNode(Node("userData")), std::nullopt);
}

// Texts that do not read as a model: not JSON, a wrong kind, a value out of range, the wrong shape.
const char* const kDamagedTexts[] = {"{\"_name\":", "{\"_name\":12}", "{\"_gender\":9}", "[1,2]", ""};

TEST_F(SaveStoreTest, ADamagedModelIsKeptAsideAndTheDocumentsModelUsed) {
    for (const char* damaged : kDamagedTexts) {
        // This also clears the texts kept aside in the round before, so the list checked below
        // holds only this round's text.
        prefs().DeleteAll();
        SaveData document;
        document.playerSaveData._name = "From the document";
        ASSERT_TRUE(store->WriteDocument(document));
        ASSERT_TRUE(prefs().SetString("SaveData", damaged));

        // An empty text under an existing key counts as damage too, unlike a missing key, which
        // gives plain defaults and stores nothing.
        EXPECT_EQ(store->ReadPlayer()._name, "From the document") << damaged;
        EXPECT_EQ(store->DamagedTexts("SaveData"), std::vector<QString>{damaged});
        EXPECT_EQ(Stored("SaveData"), Json(document.playerSaveData));  // repaired
        store = Make();  // a fresh cache reads the repaired text, and keeps nothing aside again
        EXPECT_EQ(store->ReadPlayer()._name, "From the document");
        EXPECT_EQ(store->DamagedTexts("SaveData").size(), 1u);
    }
}

TEST_F(SaveStoreTest, ADamagedModelWithoutADocumentFallsBackToTheDefaults) {
    ASSERT_TRUE(prefs().SetString("SaveData", "{oops"));
    // With the document unreadable as well, there is no other device copy to restore the model
    // from.
    ASSERT_TRUE(prefs().SetString("DataManager", "{also broken"));
    EXPECT_EQ(store->ReadPlayer(), PlayerSaveData{});
    // A second damage of the same key is kept beside the first.
    ASSERT_TRUE(prefs().SetString("SaveData", "{again"));
    EXPECT_EQ(store->ReadPlayer(), PlayerSaveData{});
    // Kept texts are listed oldest first, and a later one does not overwrite an earlier one.
    EXPECT_EQ(store->DamagedTexts("SaveData"), (std::vector<QString>{"{oops", "{again"}));
}

TEST_F(SaveStoreTest, ADamagedTextThatCannotBeKeptAsideIsNotReplaced) {
    ASSERT_TRUE(prefs().SetString("SaveData", "{oops"));
    // With the disk read-only the damaged text cannot be copied elsewhere, so it is the only trace
    // of the player's data. The read answers with defaults and must leave it in place.
    platform::DiskFaults::Get().SetReadOnly(true);
    EXPECT_EQ(store->ReadPlayer(), PlayerSaveData{});
    platform::DiskFaults::Get().SetReadOnly(false);
    EXPECT_EQ(Stored("SaveData"), "{oops");
}

TEST_F(SaveStoreTest, ADamagedDocumentIsKeptAsideAndRebuilt) {
    PlayerSaveData model;
    model._name = "Kept";
    phone->services.SetReachable(false);
    ASSERT_TRUE(store->WritePlayer(model));
    // This is valid JSON with the wrong kind for one field. The whole document is rejected instead
    // of being read in part, then rebuilt from the stored model and the current wallet.
    ASSERT_TRUE(prefs().SetString("DataManager", "{\"boosterCounts\":\"many\"}"));

    const SaveData document = store->ReadDocument();
    EXPECT_EQ(document.playerSaveData._name, "Kept");
    EXPECT_EQ(document.boosterCounts, wallet);
    EXPECT_EQ(store->DamagedTexts("DataManager"), std::vector<QString>{"{\"boosterCounts\":\"many\"}"});
    EXPECT_EQ(Stored("DataManager"), Json(document));
}

struct CloudReadTest : SaveStoreTest {
    SaveStore::CloudRead Read(const QString& userId) {
        std::optional<SaveStore::CloudRead> read;
        store->ReadCloudCopy(userId, [&](SaveStore::CloudRead r) { read = std::move(r); });
        // The callback must come after ReadCloudCopy returns, even for an id that is refused at
        // once, so callers meet one order of events.
        EXPECT_FALSE(read) << "answered inside the call";
        Frames(3);
        EXPECT_TRUE(read);
        return read.value_or(SaveStore::CloudRead{});
    }
    void PutCloud(const QString& path, const QString& json) {
        // The frames let the write land before the next read. The path must belong to the guest
        // signed in at that moment, or the cloud refuses it.
        phone->services.cloud().Write(path, json);
        Frames(2);
    }
};

TEST_F(CloudReadTest, TheCloudCopyIsFoundMissingDamagedOrFailed) {
    SaveData document(PlayerSaveData{}, BoosterCounts{1, 1, 1, 77});
    document.playerSaveData._name = "Cloud";
    EXPECT_EQ(Read(Guest()).outcome, SaveStore::CloudCopy::Missing);

    // Guest also switches the signed-in user, so each node is written and read before the next
    // guest is made.
    const QString damagedUser = Guest();
    PutCloud("users/" + damagedUser + "/userData", "{\"playerSaveData\":{\"totalWins\":\"seven\"}}");
    const auto damaged = Read(damagedUser);
    EXPECT_EQ(damaged.outcome, SaveStore::CloudCopy::Damaged);
    EXPECT_FALSE(damaged.error.isEmpty());
    EXPECT_EQ(store->DamagedTexts("userData"),
              std::vector<QString>{"{\"playerSaveData\":{\"totalWins\":\"seven\"}}"});

    const QString owner = Guest();
    PutCloud("users/" + owner + "/userData", Json(document));
    const auto found = Read(owner);
    EXPECT_EQ(found.outcome, SaveStore::CloudCopy::Found);
    EXPECT_EQ(found.document, document);

    // The last guest is signed in now, so this node, read as Damaged a moment ago, is refused and
    // gives Failed.
    EXPECT_EQ(Read(damagedUser).outcome, SaveStore::CloudCopy::Failed) << "another user's node";
    EXPECT_EQ(Read("../" + owner).outcome, SaveStore::CloudCopy::Failed);
    // The single fault hits a read that succeeded above. The outcome is Failed and not Missing, so
    // a caller can tell an unanswered read from a player without a cloud copy.
    phone->services.faults().Set(platform::Service::Cloud, "Read", platform::Fault::Fail, 1);
    EXPECT_EQ(Read(owner).outcome, SaveStore::CloudCopy::Failed);
}

TEST_F(SaveStoreTest, CoreServicesReadAndWriteTheirSettingsThroughTheLink) {
    PlayerSaveData model;
    model.totalWins = 9;
    model._name = "Nakula";
    phone->services.SetReachable(false);
    ASSERT_TRUE(store->WritePlayer(model));
    // From here PlayerLink's static calls go to this store, so the link is removed at the end,
    // before the fixture destroys the store.
    InstallCoreSettingsLink(*store);

    CorePlayerSettings settings = PlayerLink::Read();
    EXPECT_EQ(settings.totalWins, 9);
    settings.musicMuted = true;
    settings.previousMusic2 = 3;
    settings.totalWins = 0;  // read only
    // Only the writable settings are merged into the stored model: the total stays 9 despite the 0
    // above, and the name is kept.
    PlayerLink::Write(settings);
    const PlayerSaveData stored = store->ReadPlayer();
    EXPECT_TRUE(stored.musicMuted);
    EXPECT_EQ(stored.previousMusic2, 3);
    EXPECT_EQ(stored.totalWins, 9);
    EXPECT_EQ(stored._name, "Nakula");

    RemoveCoreSettingsLink();
    // Without the link the read gives defaults, although the store still holds the muted setting.
    EXPECT_FALSE(PlayerLink::Read().musicMuted);
}

}  // namespace
