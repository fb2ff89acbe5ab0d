// The profile editor and the profile screen on the real templates: names as typed, the avatar choice, the
// first and later saves, the record, and the profile's sign-in popup.
#include <QDir>
#include <QQuickItem>
#include <functional>

#include "../signin/signin_fixture.h"
#include "core/audio_controller.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/templates.h"
#include "platform/services.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"
#include "shell/warrior_portrait.h"

namespace signin_test {
namespace {

// Adds to the sign-in fixture a stored player who is past the onboarding match, and short ways to
// open a profile screen and read its texts.
class ProfileTest : public SigninTest {
protected:
    // A player past the onboarding match, as the hub's start would find them.
    void StorePlayerPastOnboarding(PlayerSaveData model = {}) {
        // Both flags are set whatever the caller passed. The model is taken by value, so the
        // caller's own copy keeps its values.
        model.isFTUECompleted = true;
        model.oftueGameCompleted = true;
        // A name given by the test is kept; only an empty one is filled in.
        if (model._name.isEmpty()) model._name = "You";
        StorePlayer(model);
    }
    // Stores the player, then opens one of the profile's screens over the sign-in.
    void OpenProfileScreen(const PlayerSaveData& model, ScreenNames screen) {
        StorePlayerPastOnboarding(model);
        OpenSignin();
        // Switches away from whatever screen the sign-in chose, and the second that follows lets
        // the transition finish before the test taps anything.
        UserInterface::instance()->SwitchScreen(screen);
        game.Step(1);
    }
    engine::TextEntry NameField() const { return engine::TextEntry(engine::Node(game.Find("inputName"))); }
    QString TextOf(const QString& id) const {
        QQuickItem* item = game.Find(id);
        // The marker tells an item that can't be found from one that shows an empty text.
        return item ? item->property("text").toString() : QString("<hidden>");
    }
};

// The first save and a later one go to different screens, so the test saves twice: the first marks
// the profile as created, and that decides where the second one leads.
TEST_F(ProfileTest, AGuestSeesTheNamePromptAndSavingItAsItStandsStoresTheDefaultName) {
    StorePlayerPastOnboarding();
    OpenSignin();
    ASSERT_NE(Shown(ScreenNames::ProfileEdit), nullptr);
    // The stored name is the "You" filled in by StorePlayerPastOnboarding, yet the field shows the
    // prompt instead. Saving then stores the default name and not the prompt's text.
    EXPECT_EQ(NameField().text(), "Enter your name");
    ASSERT_TRUE(game.Tap("saveButton"));
    game.Step(1);
    EXPECT_EQ(StoredModel()._name, "QRVX Player");
    EXPECT_TRUE(StoredModel().isProfileCreated);
    EXPECT_NE(Shown(ScreenNames::LevelSelectionScreen), nullptr) << "the first save leads to the map";

    UserInterface::instance()->SwitchScreen(ScreenNames::ProfileEdit);
    game.Step(1);
    ASSERT_TRUE(game.Tap("saveButton"));
    game.Step(1);
    EXPECT_NE(Shown(ScreenNames::Profile), nullptr) << "a later save returns to the profile";
}

TEST_F(ProfileTest, TypingOverTheNamePromptReplacesIt) {
    StorePlayerPastOnboarding();
    OpenSignin();
    // The tap gives the field the focus, so the typed keys land in it. Nothing is deleted first:
    // the prompt has to give way by itself.
    ASSERT_TRUE(game.Tap("inputName"));
    game.Step(0.1);
    game.Type("Karna");
    EXPECT_EQ(NameField().text(), "Karna");
    ASSERT_TRUE(game.Tap("saveButton"));
    game.Step(1);
    EXPECT_EQ(StoredModel()._name, "Karna");
}

TEST_F(ProfileTest, ABlankNameIsRefusedAndNothingChanges) {
    StorePlayerPastOnboarding();
    OpenSignin();
    // The whole model is kept for comparison, so a refused save that altered any compared field
    // would show, not just a changed name.
    const PlayerSaveData before = StoredModel();
    NameField().SetText("");
    ASSERT_TRUE(game.Tap("saveButton"));
    game.Step(0.5);
    EXPECT_EQ(StoredModel(), before);
    // This must stop the test when it fails, since back() on an empty list is undefined.
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().back(), "Name can't be blank");
    EXPECT_NE(Shown(ScreenNames::ProfileEdit), nullptr);
}

TEST_F(ProfileTest, TheChosenAvatarGetsTheGlowAndIsStoredWithTheCountry) {
    PlayerSaveData model;
    // The stored id is the number in the item's name: "3" belongs to the item a3, and tapping a7
    // stores "7".
    model._avatarId = "3";
    StorePlayerPastOnboarding(model);
    OpenSignin();
    QQuickItem* glow = game.Find("particleGlow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->parentItem(), game.Find("a3")) << "behind the stored avatar once the editor opens";
    ASSERT_TRUE(game.Tap("a7"));
    game.Step(0.2);
    EXPECT_EQ(glow->parentItem(), game.Find("a7"));
    // Qt Quick paints siblings of equal z in child order, so the first child lies beneath the
    // others.
    EXPECT_EQ(glow->parentItem()->childItems().front(), glow) << "drawn behind the portrait";
    // The dropdown's index is itself the stored country, so choosing 4 stores 4.
    engine::Dropdown(engine::Node(game.Find("countryDropdown"))).SetCurrentIndex(4);
    ASSERT_TRUE(game.Tap("saveButton"));
    game.Step(1);
    EXPECT_EQ(StoredModel()._avatarId, "7");
    EXPECT_EQ(StoredModel()._country, 4);
}

// Player-typed text is plain: stored and shown exactly as typed, in this run and the next.
TEST_F(ProfileTest, ANameIsStoredAndShownAsTyped) {
    // The names hold markup, both kinds of quotes, emoji outside the 16-bit range, and Devanagari
    // with two spaces in a row. Each would change if the text were read as rich text, cut between
    // surrogates or tidied up.
    const std::vector<QString> names = {"<color=red>R</color><br>", "Bheem \"the\" 'B'",
                                        "Arjun \U0001F3F9\U0001F525", "अर्जुन  पाण्डव"};
    // The offscreen platform's font engine notes that it shapes Devanagari without OpenType tables.
    const test::ExpectWarning shaping("OpenType support missing");
    for (const QString& name : names) {
        PlayerSaveData model;
        // With the profile already created, saving leads to the profile screen, where the name can
        // be read, and not to the map.
        model.isProfileCreated = true;
        OpenProfileScreen(model, ScreenNames::ProfileEdit);
        NameField().SetText(name);
        ASSERT_TRUE(game.Tap("saveButton"));
        game.Step(1);
        EXPECT_EQ(StoredModel()._name, name);
        ASSERT_NE(Shown(ScreenNames::Profile), nullptr);
        EXPECT_EQ(TextOf("nameText"), name);
        // The matching text alone would not show how it is drawn: the item also has to be marked
        // as plain, or the tags in the first name could act as formatting.
        EXPECT_TRUE(game.Find("nameText")->property("plain").toBool());

        scene.Destroy();  // the next run
        game.Step(0.1);
        // The new scene gets no model from the test, so the name it shows can only come from what
        // the save stored.
        OpenSignin();
        UserInterface::instance()->SwitchScreen(ScreenNames::Profile);
        game.Step(1);
        EXPECT_EQ(TextOf("nameText"), name);
        scene.Destroy();
        game.Step(0.1);
        // Clears what this name left behind, so the next one starts from empty preferences.
        services->preferences().DeleteAll();
    }
}

TEST_F(ProfileTest, TheRecordCountsTheOnboardingMatchAndNewPlayersSeeThePlayMoreNotes) {
    PlayerSaveData model;
    model.isProfileCreated = true;
    // The onboarding match was won, so it adds one to the wins and nothing to the losses.
    model.oftueGameWon = true;
    // This total differs from the sum on purpose: the screen must show 1 + 2 = 3 wins, so a 9
    // would mean that it read the wrong field.
    model.totalWins = 9;
    model._levelPerModeData.emplace_back();
    model._levelPerModeData.back()._gameWon = 2;
    model._levelPerModeData.back()._gameLost = 3;
    model.userId = "abc-123";
    StorePlayerPastOnboarding(model);
    engine::Node managers = engine::Instantiate("ShellManagersFixture");
    auto* audio = managers.Add<AudioController>();
    OpenSignin();
    UserInterface::instance()->SwitchScreen(ScreenNames::Profile);
    game.Step(1);
    ASSERT_NE(Shown(ScreenNames::Profile), nullptr);
    // A line of the record holds its figure in an item of its own, reached through the line's
    // "value" property. A line that can't be found gives an empty text, which fails the
    // comparison.
    const auto countOf = [&](const char* statId) {
        QQuickItem* stat = game.Find(statId);
        return stat ? stat->property("value").value<QQuickItem*>()->property("text").toString() : QString();
    };
    EXPECT_EQ(countOf("wonStat"), "3") << "the onboarding win plus the per-mode wins";
    EXPECT_EQ(countOf("lostStat"), "3");
    EXPECT_EQ(TextOf("idText"), "abc-123");
    // This player has not signed in, so the profile offers the login button and no logout button.
    EXPECT_TRUE(game.Find("loginButton") != nullptr);
    EXPECT_TRUE(game.Find("logoutButton") == nullptr);

    // Each line of the record sounds on the game's effect channel when tapped.
    const auto heard = [&] {
        const auto clip = audio->sfxAudioSource.Clip();
        return clip ? QString::fromStdString(clip->Address()) : QString();
    };
    for (const char* stat : {"wonStat", "warriorsLostStat"}) {
        // The channel is emptied before each tap; otherwise the second line would pass on the clip
        // left by the first.
        audio->sfxAudioSource.Stop();
        audio->sfxAudioSource.SetClip({});
        ASSERT_TRUE(game.Tap(stat)) << stat;
        EXPECT_EQ(heard(), "sound/ui/tap") << stat;
    }
    // The test made these managers itself, so it also takes them down.
    managers.Destroy();
}

// The share button sends a picture of the profile with the store link; the edit button opens the editor.
// Each is logged.
TEST_F(ProfileTest, TheShareButtonSendsAPictureAndTheEditButtonOpensTheEditor) {
    StorePlayerPastOnboarding();
    OpenSignin();
    UserInterface::instance()->SwitchScreen(ScreenNames::Profile);
    game.Step(1);
    ASSERT_NE(Shown(ScreenNames::Profile), nullptr);
    const QDir shared(QDir(services->dataFolder()).filePath("shared"));
    ASSERT_TRUE(game.Tap("shareButton"));
    // The share does not finish within the tap, so the test steps the game for up to 2 seconds
    // until the text file appears. The picture must be there by then, as its count is checked
    // without further waiting.
    ASSERT_TRUE(game.StepUntil([&] { return shared.entryList({"*.txt"}).size() == 1; }, 2));
    EXPECT_EQ(shared.entryList({"*.png"}).size(), 1);
    ASSERT_TRUE(game.Tap("editProfileButton"));
    game.Step(1);
    EXPECT_NE(Shown(ScreenNames::ProfileEdit), nullptr);
    const auto events = shell_test::AnalyticsEvents(*services);
    // A count of exactly one also catches a press that is logged twice.
    for (const char* event : {"app_sharebutton_profilepage_pressed", "profile_editbutton_pressed"})
        EXPECT_EQ(std::ranges::count(events, event), 1) << event;
}

// The editor's sign-out is refused offline with a word and changes nothing; online it signs out, forgets the
// player and leads to the login screen.
TEST_F(ProfileTest, SigningOutFromTheEditorNeedsTheNetworkAndThenForgetsThePlayer) {
    PlayerSaveData model;
    model.isProfileCreated = true;
    OpenProfileScreen(model, ScreenNames::ProfileEdit);
    ASSERT_NE(Shown(ScreenNames::ProfileEdit), nullptr);
    services->SetReachable(false);
    ASSERT_TRUE(game.Tap("signOutButton"));
    game.Step(0.5);
    EXPECT_EQ(Toasts().back(), "This action needs internet...");
    EXPECT_NE(Shown(ScreenNames::ProfileEdit), nullptr);
    // The stored save is the proof that the refusal changed nothing; after the sign-out online the
    // same key must be gone.
    EXPECT_TRUE(services->preferences().HasKey("SaveData"));
    services->SetReachable(true);
    ASSERT_TRUE(game.Tap("signOutButton"));
    // Longer than the wait after the refusal, as here the sign-out and then the change to the
    // login screen have to finish.
    game.Step(1.5);
    EXPECT_NE(Shown(ScreenNames::Login), nullptr);
    EXPECT_FALSE(services->preferences().HasKey("SaveData"));
    // Both presses came before this count, so the refused one must not have been logged.
    EXPECT_EQ(std::ranges::count(shell_test::AnalyticsEvents(*services), "user_profile_logout"), 1);
}

// The editor's two buttons show their labels at full size with face to spare on either side; "Sign Out"
// once ran from bevel to bevel.
TEST_F(ProfileTest, TheEditorsButtonLabelsKeepAMarginInsideTheirFaces) {
    PlayerSaveData model;
    model.isProfileCreated = true;
    OpenProfileScreen(model, ScreenNames::ProfileEdit);
    for (const char* id : {"signOutButton", "saveButton"}) {
        QQuickItem* button = game.Find(id);
        ASSERT_NE(button, nullptr) << id;
        const QString label = button->property("label").toString();
        // Stays null when no child shows the label, which the assertion after the search reports
        // under the button's name.
        QQuickItem* text = nullptr;
        // Held in a std::function because the search calls itself for each child, which a lambda
        // stored in an auto variable could not do by name.
        std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
            // The button itself is passed over, as the text's own box is wanted and not the whole
            // face. When several children match, the last one visited wins.
            if (item->property("text").toString() == label && item != button) text = item;
            for (QQuickItem* child : item->childItems()) find(child);
        };
        find(button);
        ASSERT_NE(text, nullptr) << id;
        // Maps the text's box into the button's coordinates, so the offsets and scales of the
        // items between them count as well.
        const QRectF box = text->mapRectToItem(button, QRectF(0, 0, text->width(), text->height()));
        // The free space wanted on each side, in the button's own units: on a button 300 wide the
        // text has to lie between 36 and 264.
        constexpr qreal kMargin = 36;
        EXPECT_GE(box.left(), kMargin) << id;
        EXPECT_LE(box.right(), button->width() - kMargin) << id;
    }
}

TEST_F(ProfileTest, TheFavouriteArenaShowsItsArtAndNameAndTheExperienceItsTotals) {
    PlayerSaveData model;
    model.isProfileCreated = true;
    model._levelNumber = 1;
    model._xpScore = 40;
    model.battlefieldDatas.emplace_back();
    model.battlefieldDatas.back().battlefield = Battlefield::Thar;
    // As the only arena with a record, and with three games played there, Thar has to be the
    // favourite.
    model.battlefieldDatas.back().timesPPlayed = 3;
    OpenProfileScreen(model, ScreenNames::Profile);
    ASSERT_NE(Shown(ScreenNames::Profile), nullptr);
    QQuickItem* favourite = game.Find("favField");
    ASSERT_NE(favourite, nullptr);
    EXPECT_EQ(favourite->property("name").value<QQuickItem*>()->property("text").toString(), "Thar Desert");
    QQuickItem* art = favourite->property("picture").value<QQuickItem*>();
    EXPECT_EQ(art->property("source").toString(), "art/menus/arena_thar");
    // Full opacity shows that the art is really visible, and not merely assigned to the picture.
    EXPECT_EQ(art->opacity(), 1.0);
    // Only the wording is checked, so the figures can follow the level table without breaking the
    // test.
    EXPECT_TRUE(TextOf("currentXP").startsWith("TOTAL XP ")) << TextOf("currentXP").toStdString();
    EXPECT_TRUE(TextOf("requiredXP").startsWith("XP left ")) << TextOf("requiredXP").toStdString();
}

TEST_F(ProfileTest, TheAchievementsButtonSignsInFirstAndShowsNothingOfflineOrAfterARefusal) {
    PlayerSaveData model;
    model.isProfileCreated = true;
    OpenProfileScreen(model, ScreenNames::Profile);
    // Counts the matching sheets among those the headless presenter has recorded. The list is not
    // cleared between taps, so the expected counts run on: 0, 0, 1 and 2.
    const auto achievementSheets = [&] {
        return std::ranges::count(services->headlessPresenter().sheets, QString("Achievements"),
                                  &platform::Sheet::title);
    };
    services->SetReachable(false);
    ASSERT_TRUE(game.Tap("profileAchievements"));
    game.Step(0.5);
    EXPECT_EQ(achievementSheets(), 0);
    EXPECT_FALSE(services->games().IsAuthenticated());

    services->SetReachable(true);
    // The fault is set for a single call: this sign-in is cancelled, and the next tap signs in
    // without the fault being removed first.
    services->faults().Set(platform::Service::Games, "SignIn", platform::Fault::Cancel, 1);
    ASSERT_TRUE(game.Tap("profileAchievements"));
    game.Step(0.5);
    EXPECT_EQ(achievementSheets(), 0);
    EXPECT_FALSE(services->games().IsAuthenticated());

    ASSERT_TRUE(game.Tap("profileAchievements"));
    game.Step(0.5);
    // A single tap both signs in and opens the view, with no second press needed after the
    // sign-in.
    EXPECT_EQ(achievementSheets(), 1);
    ASSERT_TRUE(game.Tap("profileAchievements"));  // signed in now: the view at once
    game.Step(0.5);
    EXPECT_EQ(achievementSheets(), 2);
}

TEST_F(ProfileTest, TheProfileShowsTheSignedInLookOnlyAfterASuccess) {
    PlayerSaveData model;
    model.isProfileCreated = true;
    OpenProfileScreen(model, ScreenNames::Profile);
    // Only the first sign-in fails. The second goes through the same taps, so the difference in
    // outcome comes from the service alone.
    services->faults().Set(platform::Service::Games, "SignIn", platform::Fault::Fail, 1);
    ASSERT_TRUE(game.Tap("loginButton"));
    game.Step(1);
    ASSERT_TRUE(game.Tap("popupSignIn"));
    game.Step(1.5);
    // The popup closes after a failure and after a success alike, so its closing proves nothing;
    // the login button and the stored flag tell the two apart.
    EXPECT_EQ(OpenPopup(ScreenNames::ProfileLoginScreen), nullptr) << "a failed sign-in closes the popup";
    EXPECT_TRUE(game.Find("loginButton") != nullptr) << "and leaves the signed-out look";

    ASSERT_TRUE(game.Tap("loginButton"));
    game.Step(1);
    ASSERT_TRUE(game.Tap("popupSignIn"));
    game.Step(2);
    EXPECT_EQ(OpenPopup(ScreenNames::ProfileLoginScreen), nullptr);
    // Read from the stored document and not from the screen, so the success has to have been
    // saved.
    EXPECT_TRUE(StoredDocument().isGooglePlayAuthValid);
    EXPECT_NE(Shown(ScreenNames::Profile), nullptr);
}

TEST_F(ProfileTest, TheFavouriteWarriorLaughsInItsPortrait) {
    PlayerSaveData model;
    model.isProfileCreated = true;
    model._warriorSelected.emplace_back();
    model._warriorSelected.back().warriorType = WarriorType::Orange;
    // The only warrior with a record, selected four times, which makes it the favourite.
    model._warriorSelected.back().warriorSelected = 4;
    OpenProfileScreen(model, ScreenNames::Profile);
    ASSERT_NE(Shown(ScreenNames::Profile), nullptr);
    auto portraits = engine::FindAll<WarrirorAnimationUI>();
    // Exactly one portrait has to exist, so front() in the checks below is certain to be the
    // favourite's.
    ASSERT_EQ(portraits.size(), 1u);
    EXPECT_EQ(portraits.front()->animator().clip(), "warriorLaugh_Cut");
    EXPECT_FALSE(portraits.front()->animator().GetBool("Should_Reset"));
}

}  // namespace
}  // namespace signin_test
