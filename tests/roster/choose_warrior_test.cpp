// The warrior choice on the hub, by taps: the pick and the start, the refusals, the paid wake with enough,
// exactly enough and too few coins, and the custom slots of a levelled deck. With TOLVANE_SHOTS set to a
// folder, every state is also written there as a picture at each shape.
#include "roster/choose_warrior.h"
#include <QQuickItem>
#include <QQuickWindow>
#include <set>

#include "core/dev_settings.h"
#include "engine/core/clock.h"
#include "engine/runtime/made_ahead.h"
#include "engine/runtime/templates.h"
#include "liveops/booster_manager.h"
#include "match/game_controller.h"
#include "match/player_data.h"
#include "match/user_data.h"
#include "roster/roster_fixture.h"
#include "roster/roster_rules.h"
#include "roster/warrior_decks.h"
#include "roster/warrior_model.h"
#include "roster/warrior_store.h"
#include "shell/profile/profile_tables.h"
#include "shell/user_interface.h"
#include "support/pictures.h"
#include "support/shine.h"
#include "tools/test_run.h"

namespace {

using Model = PlayerSaveData;

class WarriorChoice : public roster_test::RosterTest {
protected:
    ChooseWarrior* Open(const Model& model, int coins) {
        auto* road = RosterTest::Open(model, coins, ScreenNames::LevelRoadScreen);
        EXPECT_NE(road, nullptr);
        UserInterface::instance()->SwitchScreen(ScreenNames::ChooseWarrior);
        game.Step(1);
        return dynamic_cast<ChooseWarrior*>(Shown(ScreenNames::ChooseWarrior));
    }
    // Scrolls the card picker to the offered kind, as a player's swipe would, and taps it.
    bool PickOffer(const QString& kind) {
        QQuickItem* offer = game.Find("offer" + kind);
        QQuickItem* scroll = game.Find("customCardSelectionScrollScroll");
        if (!offer || !scroll) return false;
        const QList<QQuickItem*> row = offer->parentItem()->childItems();
        const qsizetype index = row.indexOf(offer);
        scroll->setProperty("normalizedPosition",
                            row.size() > 1 ? double(index) / double(row.size() - 1) : 0.0);
        game.Step(0.1);
        return game.Tap("offer" + kind);
    }
};

TEST_F(WarriorChoice, ANewPlayerStartsWithTheFirstWarriorAndCanGoBack) {
    ChooseWarrior* screen = Open(Veteran(0), 500);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(UserData::warriorTypeChoosen, WarriorType::Red);
    EXPECT_TRUE(screen->startAllowed());
    EXPECT_EQ(WarriorDeck(WarriorType::Red).availablePowers().size(), 6u);
    game.Step(2.6);
    EXPECT_GT(test::ShineOf(game.Find("warriorStart")),
              0);  // the allowed start shines, from 1 down to 0
    EXPECT_LT(test::ShineOf(game.Find("warriorStart")), 1);

    // A card of the deck is lifted for a closer look with its tip, its mandala turning clockwise, turn after
    // turn, and put back, where the mandala rests where it stopped.
    QQuickItem* crush = game.Find("cardCrush");
    QQuickItem* mandala = game.Find("mandalaCrush");
    ASSERT_NE(crush, nullptr);
    ASSERT_NE(mandala, nullptr);
    QQuickItem* holder = crush->parentItem()->parentItem();
    ASSERT_TRUE(game.Tap("cardCrush"));
    game.Step(0.5);
    ASSERT_NE(screen->liftedCard(), nullptr);
    EXPECT_NEAR(crush->parentItem()->scale(), 2.1, 0.01);
    EXPECT_TRUE(game.Find("TIP: Crush: A mace knocks one enemy warrior 6 cells back."));
    const double turned = mandala->rotation();
    EXPECT_GT(turned, 0) << "clockwise on the screen";
    game.Step(7);
    EXPECT_GT(mandala->rotation(), 360 + turned - 1) << "a second turn goes on from the first";
    ASSERT_TRUE(game.Tap("cardCrush"));
    game.Step(0.5);
    EXPECT_EQ(screen->liftedCard(), nullptr);
    EXPECT_EQ(crush->parentItem()->parentItem(), holder);
    EXPECT_NEAR(crush->parentItem()->scale(), 1, 0.01);
    const double rested = mandala->rotation();
    game.Step(1);
    EXPECT_EQ(mandala->rotation(), rested);

    // A locked warrior refuses the start, and a refused start does not count as started.
    ASSERT_TRUE(game.Tap("chevronRight"));
    game.Step(0.6);
    EXPECT_EQ(UserData::warriorTypeChoosen, WarriorType::NavyBlue);
    EXPECT_TRUE(game.Find("Win <color=#A4FF00>22</color>        more to unlock") || game.Find("lockedText"));
    EXPECT_FALSE(screen->startAllowed());
    ASSERT_TRUE(game.Tap("warriorStart"));
    game.Step(1);
    EXPECT_FALSE(UserInterface::instance()->isGameStarted);
    EXPECT_NE(Shown(ScreenNames::ChooseWarrior), nullptr);

    ASSERT_TRUE(game.Tap("chevronLeft"));
    game.Step(0.6);
    ASSERT_TRUE(game.Tap("warriorBrown"));
    game.Step(0.3);
    EXPECT_EQ(UserData::warriorTypeChoosen, WarriorType::Brown);
    DevSettings::instance()->GameHUD_TESTCANVAS = true;  // shows the status line
    const bool tapped = game.Tap("warriorStart");
    game.Step(1);
    QQuickItem* status = game.Find("lastTimeSave");
    const QString shownStart = status ? status->property("text").toString() : QString();
    DevSettings::instance()->GameHUD_TESTCANVAS = false;
    ASSERT_TRUE(tapped);
    EXPECT_TRUE(UserInterface::instance()->isGameStarted);
    EXPECT_NE(Shown(ScreenNames::Loading), nullptr);
    EXPECT_FALSE(Saved().turnTime.isEmpty()) << "the match's start time is recorded";
    // The developer's status line shows it as hours/minutes/seconds (and, with a sign-in, the clock it came
    // from, which this hub has not).
    EXPECT_EQ(shownStart, UserInterface::instance()->turnStartTime.toString("H/m/s"));
    EXPECT_EQ(shownStart.count('/'), 2);
}

// A resting warrior's "Zzz" keeps out of the way of a card lifted for a closer look, and comes back with its
// return.
TEST_F(WarriorChoice, ALiftedCardHushesTheRestingWarriors) {
    Model model = Veteran(6);
    model.warriorsUnlocked = 5;
    auto& red = model._warriorSelected.emplace_back(WarriorType::Red, 2, true);
    red.isAvaiable = false;
    red.resetValue = 3;
    red.isUnlocked = true;
    ASSERT_NE(Open(model, 0), nullptr);
    const auto sleeping = [&] {
        const QQuickItem* zzz = game.Find("warriorRedSleep");
        return zzz && zzz->isVisible();
    };
    ASSERT_TRUE(sleeping());
    ASSERT_TRUE(game.Tap("warriorBrown"));
    game.Step(0.5);
    ASSERT_TRUE(game.Tap("cardBulldoze"));
    game.Step(0.5);
    EXPECT_FALSE(sleeping());
    ASSERT_TRUE(game.Tap("cardShadeButton"));
    game.Step(0.5);
    EXPECT_TRUE(sleeping());
}

TEST_F(WarriorChoice, TheComingSoonTeaserGlowsAndIsLoggedAtATap) {
    ASSERT_NE(Open(Veteran(0), 500), nullptr);
    QQuickItem* teaser = game.Find("comingSoon");
    ASSERT_NE(teaser, nullptr);
    QQuickItem* glow = teaser->childItems().front();  // the glow, behind the medallion
    EXPECT_EQ(glow->opacity(), 0);
    ASSERT_TRUE(game.Tap("comingSoon"));
    game.Step(0.3);
    EXPECT_GT(glow->opacity(), 0.3);
    game.Step(1);
    EXPECT_NEAR(glow->opacity(), 0, 0.01) << "two pulses, out and back";
    EXPECT_EQ(std::ranges::count(shell_test::AnalyticsEvents(*services), "ComingSoon_NewWarriors"), 1);
}

TEST_F(WarriorChoice, OfflineANormalLevelDoesNotStart) {
    ASSERT_NE(Open(Veteran(0), 0), nullptr);
    services->SetReachable(false);
    ASSERT_TRUE(game.Tap("warriorStart"));
    game.Step(1);
    EXPECT_NE(Shown(ScreenNames::ChooseWarrior), nullptr);
    EXPECT_FALSE(UserInterface::instance()->isGameStarted);
    ASSERT_TRUE(game.Tap("warriorCoins"));  // nor does the shop open
    game.Step(1);
    EXPECT_EQ(OpenPopup(ScreenNames::ShopScreen), nullptr);
    services->SetReachable(true);
    ASSERT_TRUE(game.Tap("warriorCoins"));
    game.Step(1);
    EXPECT_NE(OpenPopup(ScreenNames::ShopScreen), nullptr);
}

TEST_F(WarriorChoice, ASwipeSlidesTheNextBatchInAndThePuzzlesAreAShortcutAway) {
    ChooseWarrior* screen = Open(Veteran(0), 0);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(game.Drag("warriorBrown", {-600, 0}));
    game.Step(0.8);
    EXPECT_EQ(UserData::warriorTypeChoosen, WarriorType::NavyBlue);
    EXPECT_TRUE(game.Find("warriorBlack"));
    EXPECT_FALSE(game.Find("warriorBrown"));
    ASSERT_TRUE(game.Drag("warriorBlack", {600, 0}));
    game.Step(0.8);
    EXPECT_EQ(UserData::warriorTypeChoosen, WarriorType::Red);
    ASSERT_TRUE(game.Tap("tab1"));
    game.Step(0.5);
    EXPECT_EQ(screen->currentTab(), 1);
    EXPECT_EQ(UserData::warriorTypeChoosen, WarriorType::Purple);
    EXPECT_TRUE(Saved().pandavTabClickedOnce);

    ASSERT_TRUE(game.Tap("warriorJigsaw"));
    game.Step(1);
    EXPECT_NE(Shown(ScreenNames::JigSawLevelSelectionScreen), nullptr);
    EXPECT_EQ(UserData::defaultHomeScreen, ScreenNames::JigSawLevelSelectionScreen);
    UserData::defaultHomeScreen = ScreenNames::LevelSelectionScreen;
}

TEST_F(WarriorChoice, TheBackButtonReturnsToTheRoad) {
    ASSERT_NE(Open(Veteran(0), 0), nullptr);
    ASSERT_TRUE(game.Tap("warriorBack"));
    game.Step(1);
    EXPECT_NE(Shown(ScreenNames::LevelRoadScreen), nullptr);
}

// Five open warriors, Duryodhan resting after a win; each wake with enough, exactly enough and too few coins,
// each tapped twice.
TEST_F(WarriorChoice, AWakeIsPaidOnceAndOnlyWithEnoughCoins) {
    struct Case {
        const char* button;
        int coins;
        bool wakes;
    };
    const int temp = Roster().Find(WarriorType::Red)->wakeTempPrice;
    const int forever = Roster().Find(WarriorType::Red)->wakeForeverPrice;
    for (const Case& c :
         {Case{"wakeTemp", temp + 40, true}, Case{"wakeTemp", temp, true}, Case{"wakeTemp", temp - 1, false},
          Case{"wakeForever", forever, true}, Case{"wakeForever", forever - 1, false}}) {
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.coins));
        Model model = Veteran(6);
        model.warriorsUnlocked = 5;
        auto& red = model._warriorSelected.emplace_back(WarriorType::Red, 2, true);
        red.isAvaiable = false;
        red.resetValue = 3;
        red.isUnlocked = true;
        ChooseWarrior* screen = Open(model, c.coins);
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(screen->startAllowed());
        ASSERT_TRUE(game.Find("Resting after a win<br> Win <color=#A4FF00>3</color>        more to wake"));
        const bool forEver = std::string(c.button) == "wakeForever";
        const char* event = forEver ? "DuryodhanWakeForever" : "DuryodhanWake3wins";
        const auto logged = std::ranges::count(shell_test::AnalyticsEvents(*services), event);
        ASSERT_TRUE(game.Tap(c.button));
        game.Tap(c.button);  // a second tap at once
        const int price = forEver ? forever : temp;
        if (!c.wakes) {
            game.Step(1);
            EXPECT_EQ(Coins(), c.coins);
            EXPECT_FALSE(Saved().FindWarrior(WarriorType::Red)->isAvaiable);
            EXPECT_NE(OpenPopup(ScreenNames::ShopScreen), nullptr);
        } else {
            EXPECT_EQ(Coins(), c.coins - price);
            EXPECT_EQ(std::ranges::count(shell_test::AnalyticsEvents(*services), event) - logged, 1);
            game.Step(3);  // the wake animation ends
            Model saved = Saved();
            EXPECT_TRUE(saved.FindWarrior(WarriorType::Red)->isAvaiable);
            EXPECT_EQ(saved.FindWarrior(WarriorType::Red)->isForeverUnlocked, forEver);
            EXPECT_EQ(saved.FindWarrior(WarriorType::Red)->tempUnlockWins,
                      forEver ? 0 : Roster().wakeTempTurns);
            // Ready now: the start, the coins and the roster come back without picking it again.
            EXPECT_TRUE(screen->startAllowed());
            EXPECT_FALSE(game.Find("wakeTemp"));
            EXPECT_TRUE(ButtonOf("warriorCoins").interactable());
            EXPECT_TRUE(ButtonOf("warriorBrown").interactable());
            ASSERT_TRUE(game.Tap("warriorStart"));
            game.Step(1);
            EXPECT_NE(Shown(ScreenNames::Loading), nullptr);
        }
        scene.Destroy();
        game.Step(0.1);
    }
}

// The button shines sweep on real time, so they go on while the game is paused: the wake and level
// buttons from 0 to 1, the custom slot's plus from 1 to 0, the purchase button once a warrior for sale is
// picked, with the shop's price; the level popup's level-up button too. The frame of a resting pick
// shines too, on game time; a locked pick's does not.
TEST_F(WarriorChoice, TheButtonShinesSweepOnRealTime) {
    const auto pausedFor = [this](double seconds) {
        engine::clock().SetTimeScale(0);
        for (double t = 0; t < seconds; t += 0.1) game.Step(0.1);
        engine::clock().SetTimeScale(1);
    };
    // How far a shine sweeps while the game runs for that long.
    const auto SweepOf = [this](const QString& name, double seconds) {
        double low = 2, high = -2;
        for (double t = 0; t < seconds; t += 0.1) {
            game.Step(0.1);
            const double shine = test::ShineOf(game.Find(name));
            low = std::min(low, shine);
            high = std::max(high, shine);
        }
        return high - low;
    };
    {
        Model model = Veteran(6);
        model.warriorsUnlocked = 5;
        auto& red = model._warriorSelected.emplace_back(WarriorType::Red, 2, true);
        red.isAvaiable = false;
        red.resetValue = 3;
        red.isUnlocked = true;
        ASSERT_NE(Open(model, 0), nullptr);
        pausedFor(0.5);  // each loop waits 1 s first
        EXPECT_GT(test::ShineOf(game.Find("wakeForever")), 0.05);
        EXPECT_LT(test::ShineOf(game.Find("wakeForever")), 0.95);
        EXPECT_EQ(test::ShineOf(game.Find("warriorStart")), 0);  // the start is refused
        EXPECT_GT(SweepOf("warriorRedFrame", 2.5), 0.5) << "the resting pick's frame shines";
        scene.Destroy();
        game.Step(0.1);
    }
    Model model = Veteran(0);
    auto& red = model._warriorSelected.emplace_back(WarriorType::Red, 10, true);
    red.currentLevel = 2;
    red.canLevelup = true;
    ASSERT_NE(Open(model, 0), nullptr);
    pausedFor(0.5);
    EXPECT_GT(test::ShineOf(game.Find("warriorRedLevel")), 0.05);
    const double plus = test::ShineOf(game.Find("slotCrush"));
    EXPECT_GT(plus, 0.5);
    pausedFor(0.3);
    EXPECT_LT(test::ShineOf(game.Find("slotCrush")), plus - 0.2);
    ASSERT_TRUE(game.Tap("warriorRedLevel"));
    pausedFor(1.5);
    EXPECT_GT(test::ShineOf(game.Find("levelUpBuy")), 0.05);
    ASSERT_TRUE(game.Tap("levelBack"));
    game.Step(1);

    ASSERT_TRUE(game.Tap("chevronRight"));
    game.Step(1);
    ASSERT_TRUE(game.Tap("warriorBlack"));
    EXPECT_EQ(test::ShineOf(game.Find("warriorPurchase")), 0);
    EXPECT_TRUE(game.Find(warrior_store::PriceText(WarriorType::Black)));  // the shop's price shows with it
    pausedFor(1.5);
    EXPECT_GT(test::ShineOf(game.Find("warriorPurchase")), 0.05);
    EXPECT_EQ(test::ShineOf(game.Find("warriorBlackFrame")), 0);
    EXPECT_EQ(SweepOf("warriorBlackFrame", 2.5), 0) << "a locked pick's frame does not shine";
}

// A warrior at level 4 holds each kind once and three custom slots; the start waits until all are filled.
TEST_F(WarriorChoice, TheSlotsOfALevelledDeckFillTheDeckToSix) {
    Model model = Veteran(0);
    auto& red = model._warriorSelected.emplace_back(WarriorType::Red, 10, true);
    red.currentLevel = 4;
    red.gamesWon = 20;
    ChooseWarrior* screen = Open(model, 0);
    ASSERT_NE(screen, nullptr);
    PlayerData& deck = WarriorDeck(WarriorType::Red);
    EXPECT_EQ(deck.availablePowers().size(), 3u);
    EXPECT_FALSE(screen->startAllowed());
    ASSERT_TRUE(game.Tap("warriorStart"));
    game.Step(1);
    EXPECT_NE(Shown(ScreenNames::ChooseWarrior), nullptr);

    ASSERT_TRUE(game.Tap("slotCrush"));
    game.Step(0.6);
    EXPECT_FALSE(game.Find("offerCrush"));  // the slot's own kind is in the deck already
    ASSERT_TRUE(PickOffer("Freeze"));
    game.Step(0.6);
    EXPECT_FALSE(screen->startAllowed());
    ASSERT_TRUE(game.Tap("slotDoubler"));
    game.Step(0.6);
    ASSERT_TRUE(PickOffer("High"));
    game.Step(0.6);
    ASSERT_TRUE(game.Tap("slotOdd"));
    game.Step(0.6);
    ASSERT_TRUE(PickOffer("Even"));
    game.Step(0.6);
    EXPECT_EQ(deck.availablePowers().size(), 6u);
    EXPECT_TRUE(screen->startAllowed());

    // Picking again replaces the earlier pick.
    ASSERT_TRUE(game.Tap("changeCrush"));
    game.Step(0.6);
    ASSERT_TRUE(PickOffer("Cheatdice"));
    game.Step(0.6);
    const auto& cards = deck.availablePowers();
    EXPECT_EQ(cards.size(), 6u);
    EXPECT_EQ(std::ranges::count(cards, PowerType::Freeze), 0);
    EXPECT_EQ(std::ranges::count(cards, PowerType::Cheatdice), 1);
}

TEST_F(WarriorChoice, TheDeveloperPicksTheOpponentsAmongTheOtherWarriors) {
    ASSERT_FALSE(DevSettings::SetOverrides(QStringList{"TestEnemySelection"}));
    ASSERT_NE(Open(Veteran(0), 0), nullptr);
    ASSERT_TRUE(game.Tap("enemy1"));
    game.Step(0.3);
    const QStringList options = game.Find("enemy1")->property("options").toStringList();
    EXPECT_EQ(options.size(), 13);
    EXPECT_FALSE(options.contains("Duryodhan")) << "the picked warrior is no opponent";
    ASSERT_TRUE(game.Tap("Draupadi"));
    game.Step(0.3);
    EXPECT_EQ(UserInterface::instance()->selectedWarrior[0], 2);  // Arjun, Devurodi, Draupadi
    EXPECT_TRUE(game.Find("opp1: Draupadi"));
    // The second picker fills the second position and its own label only.
    ASSERT_TRUE(game.Tap("enemy2"));
    game.Step(0.3);
    ASSERT_TRUE(game.Tap("Devurodi"));
    game.Step(0.3);
    EXPECT_EQ(UserInterface::instance()->selectedWarrior[1], 1);
    EXPECT_EQ(UserInterface::instance()->selectedWarrior[0], 2);
    EXPECT_TRUE(game.Find("opp2: Devurodi"));
    EXPECT_TRUE(game.Find("opp1: Draupadi"));
    DevSettings::SetOverrides(QStringList{});
}

TEST_F(WarriorChoice, TheTestRunControlsSetTheRunAndSwitchTheModeOn) {
    ASSERT_FALSE(DevSettings::SetOverrides(QStringList{"TestEnemySelection"}));
    ASSERT_NE(Open(Veteran(0), 0), nullptr);
    QQuickItem* entry = game.Find("numberOfGames");
    ASSERT_NE(entry, nullptr);
    entry->setProperty("text", "2");
    EXPECT_FALSE(UserInterface::instance()->isTestRun);
    ASSERT_TRUE(game.Tap("testRunButton"));
    EXPECT_TRUE(UserInterface::instance()->isTestRun);
    EXPECT_EQ(TestRunRecord().reRunCount, 2);
    EXPECT_EQ(TestRunRecord().numberOfGames, 2);
    UserInterface::instance()->isTestRun = false;
    TestRunRecord() = {};
    DevSettings::SetOverrides(QStringList{});
}

TEST_F(WarriorChoice, WithoutTheDeveloperSettingNoTestRunControlShows) {
    ASSERT_NE(Open(Veteran(0), 0), nullptr);
    EXPECT_EQ(game.Find("numberOfGames"), nullptr);
    EXPECT_EQ(game.Find("testRunButton"), nullptr);
}

// Every state of the screen at the three shapes: a phone, a short phone and a tablet.
class WarriorChoiceFits : public WarriorChoice, public testing::WithParamInterface<QSize> {
protected:
    void Check(const QString& state) {
        game.Step(1);
        test::ExpectFramedInside(game.runtime().window(), {"Panel_QMLTYPE", "KitButton_QMLTYPE"}, state,
                                 GetParam());
    }
};

TEST_P(WarriorChoiceFits, EveryStateLiesInsideTheWindow) {
    game.Resize(GetParam());
    Model model = Veteran(6);
    model.warriorsUnlocked = 5;
    auto& red = model._warriorSelected.emplace_back(WarriorType::Red, 2, true);
    red.isAvaiable = false;
    red.resetValue = 2;
    auto& karn = model._warriorSelected.emplace_back(WarriorType::Brown, 9, true);
    karn.currentLevel = 3;
    karn.canLevelup = true;
    karn.gamesWon = 16;
    ASSERT_NE(Open(model, 1250), nullptr);
    Check("roster-resting");
    ASSERT_TRUE(game.Tap("warriorBrown"));
    Check("roster-deck-slots");
    ASSERT_TRUE(game.Tap("cardBulldoze"));
    Check("roster-card-lifted");
    ASSERT_TRUE(game.Tap("cardBulldoze"));
    game.Step(1);
    ASSERT_TRUE(game.Tap("warriorBrownLevel"));
    Check("roster-level-offer");
    ASSERT_TRUE(game.Tap("levelSwitch"));
    Check("roster-level-blackboard");
    ASSERT_TRUE(game.Tap("levelBack"));
    game.Step(1);
    ASSERT_TRUE(game.Tap("slotBulldoze"));
    Check("roster-picker");
    ASSERT_TRUE(game.Tap("closePicker"));
    game.Step(0.6);
    ASSERT_TRUE(game.Tap("chevronRight"));
    Check("roster-locked");
    ASSERT_TRUE(game.Tap("warriorBlack"));
    Check("roster-for-sale");
    ASSERT_TRUE(game.Tap("warriorPurchase"));
    Check("roster-buy-popup");
    ASSERT_TRUE(game.Tap("warriorBuyBack"));
    game.Step(1);
    ASSERT_TRUE(game.Tap("tab1"));
    Check("roster-second-tab");
}

INSTANTIATE_TEST_SUITE_P(Shapes, WarriorChoiceFits, test::kShapes, test::ShapeName);

}  // namespace

// The batch in sight is built as the screen opens and the rest over the next frames: a pick and a batch
// tapped a frame after the opening are kept and there at once, and once the frames have passed every warrior
// has its card in its look and its deck with the custom slots of its level.
TEST_F(WarriorChoice, TheRosterBuiltOverFramesIsWholeAndKeepsAnEarlyPick) {
    Model model = Veteran(0);
    auto& brown = model._warriorSelected.emplace_back(WarriorType::Brown, 4, true);
    brown.currentLevel = 3;
    ASSERT_NE(RosterTest::Open(model, 0, ScreenNames::LevelRoadScreen), nullptr);
    UserInterface::instance()->SwitchScreen(ScreenNames::ChooseWarrior);
    ChooseWarrior* screen = nullptr;
    for (int frame = 0; frame < 120 && !screen; ++frame) {
        game.Step(1.0 / 60);
        screen = dynamic_cast<ChooseWarrior*>(Shown(ScreenNames::ChooseWarrior));
    }
    ASSERT_NE(screen, nullptr);
    game.Step(1.0 / 60);
    EXPECT_LT(std::ranges::count_if(Roster().warriors,
                                    [&](const RosterWarrior& entry) {
                                        return screen->Find(entry.type)->warriorModel != nullptr;
                                    }),
              12)
        << "still building";
    // A card wanted from outside the screen before its turn, as a purchase's grant asks for its warrior's.
    ASSERT_EQ(screen->Find(WarriorType::Cream)->warriorModel, nullptr);
    screen->SetPowerCards(*screen->Find(WarriorType::Cream), false);
    EXPECT_NE(screen->Find(WarriorType::Cream)->warriorModel, nullptr);
    ASSERT_TRUE(game.Tap("warriorWhite"));
    game.Step(3.0 / 60);
    EXPECT_EQ(UserData::warriorTypeChoosen, WarriorType::White);
    ASSERT_TRUE(game.Tap("chevronRight"));
    game.Step(1.0 / 60);
    EXPECT_TRUE(game.Find("warriorBlack")) << "the batch asked for is built at once";
    game.Step(0.6);
    ASSERT_TRUE(game.Tap("warriorBlack"));
    game.Step(2);
    EXPECT_EQ(UserData::warriorTypeChoosen, WarriorType::Black);
    EXPECT_EQ(screen->selected(), screen->Find(WarriorType::Black));

    for (const RosterWarrior& entry : Roster().warriors) {
        SCOPED_TRACE(Name(entry.type));
        const ChooseWarrior::WarriorInterface* warrior = screen->Find(entry.type);
        ASSERT_NE(warrior, nullptr);
        ASSERT_NE(warrior->warriorModel, nullptr);
        EXPECT_EQ(warrior->warriorModel->nameDisplay.text(),
                  profile::Sprites().GetWarriorData(entry.type).name);
        EXPECT_EQ(warrior->warriorModel->root().node().get()->property("locked").toBool(),
                  !warrior->warriorModel->isUnlocked);
        EXPECT_TRUE(warrior->deck);
        EXPECT_EQ(warrior->powerCards.size(), entry.kinds.size());
        EXPECT_EQ(warrior->slots.size(), entry.type == WarriorType::Brown ? 2u : 0u);
    }
    EXPECT_TRUE(screen->Find(WarriorType::Red)->warriorModel->isUnlocked);
    EXPECT_FALSE(screen->Find(WarriorType::NavyBlue)->warriorModel->isUnlocked);

    // The deck built out of sight is the one shown at its pick.
    ASSERT_TRUE(game.Tap("chevronLeft"));
    game.Step(0.6);
    ASSERT_TRUE(game.Tap("warriorBrown"));
    game.Step(0.6);
    EXPECT_EQ(UserData::warriorTypeChoosen, WarriorType::Brown);
    EXPECT_FALSE(screen->startAllowed());
    EXPECT_EQ(WarriorDeck(WarriorType::Brown).availablePowers().size(), 4u);
}

namespace {

// What the holders of copies made ahead hold now, anywhere in the window.
void CollectMadeAhead(QQuickItem* item, std::set<QObject*>& made) {
    if (item->objectName() == "madeAhead")
        for (QObject* copy : item->children()) made.insert(copy);
    for (QQuickItem* child : item->childItems()) CollectMadeAhead(child, made);
}

// Whether the item, or one of the few above it, is one of the copies.
bool OneOf(const QQuickItem* item, const std::set<QObject*>& copies) {
    for (int up = 0; item && up < 4; ++up, item = item->parentItem())
        if (copies.contains(const_cast<QQuickItem*>(item))) return true;
    return false;
}

}  // namespace

// The screen, its cards in sight and its first deck are made while the road fades out, and its opening frames
// take them; the roster's refresh is stored the frame after, made again on the model as it is then, so that
// a tab tapped in the first frame keeps its mark.
TEST_F(WarriorChoice, TheOpeningTakesTheCopiesMadeWithTheScreenAndStoresTheRosterAFrameLater) {
    const Model model = Veteran(0);
    Model refreshed = model;
    bool changed = false;
    RefreshRoster(refreshed, Roster(), WarriorProgression(), changed);
    ASSERT_TRUE(changed);
    ASSERT_NE(RosterTest::Open(model, 0, ScreenNames::LevelRoadScreen), nullptr);
    UserInterface::instance()->SwitchScreen(ScreenNames::ChooseWarrior);
    // A millisecond a frame, so that every copy is seen in its holder while it is made.
    engine::SetCopyMakingBudget(1);
    std::set<QObject*> made;
    ChooseWarrior* screen = nullptr;
    const auto woken = [&screen] { return screen && screen->Find(WarriorType::Red); };
    for (int frame = 0; frame < 600 && !woken(); ++frame) {
        CollectMadeAhead(game.runtime().window()->contentItem(), made);
        game.Step(1.0 / 60);
        screen = dynamic_cast<ChooseWarrior*>(Shown(ScreenNames::ChooseWarrior));
    }
    engine::SetCopyMakingBudget(10);
    ASSERT_TRUE(woken());
    EXPECT_TRUE(made.contains(screen->node().get()));
    // The frame it wakes builds the batch hidden; the next shows it and the first pick's deck.
    game.Step(1.0 / 60);
    for (const char* name :
         {"warriorRed", "warriorBrown", "warriorWhite", "cardCrush", "cardDoubler", "cardOdd"}) {
        SCOPED_TRACE(name);
        // The deck fades in, so it is looked for whether a tap could reach it yet or not.
        const auto* item = screen->node().get()->findChild<QQuickItem*>(name);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isVisible());
        EXPECT_TRUE(OneOf(item, made)) << "made with the screen";
    }
    EXPECT_EQ(Saved().warriorsUnlocked, model.warriorsUnlocked) << "stored a frame later";

    ASSERT_TRUE(game.Tap("tab1"));
    EXPECT_TRUE(Saved().pandavTabClickedOnce);
    game.Step(1.0 / 60);
    EXPECT_TRUE(game.Find("warriorPurple")->isVisible());
    EXPECT_EQ(Saved().warriorsUnlocked, refreshed.warriorsUnlocked);
    EXPECT_TRUE(Saved().pandavTabClickedOnce) << "the tap's write is kept";
}
