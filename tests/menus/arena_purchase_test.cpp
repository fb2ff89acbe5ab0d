// The arena popup's three coin purchases by taps: with more than enough coins, exactly enough and one coin
// short; a double tap pays once, and a purchase that went through is still there after a restart.
#include <QDir>
#include <QQuickItem>

#include "core/dev_settings.h"
#include "engine/runtime/log_viewer.h"
#include "engine/runtime/templates.h"
#include "liveops/booster_manager.h"
#include "match/user_data.h"
#include "menus/arena_progress.h"
#include "menus/arena_tables.h"
#include "menus/home/rate_us_popup.h"
#include "menus/map/arena_map_screen.h"
#include "menus/map/arena_popup.h"
#include "menus_shots.h"
#include "platform/embedded/device.h"
#include "platform/services.h"
#include "shell/hub_fixture.h"
#include "shell/user_interface.h"

namespace {

using Model = PlayerSaveData;

class ArenaPurchase : public shell_test::HubTest {
protected:
    // Eight wins on Thar: Himalaya is open but still for sale, and Dandak sleeps until 12 wins.
    static Model Player() {
        Model model;
        model.isFTUECompleted = model.oftueGameCompleted = model.isProfileCreated = true;
        model.ftueClass.firstStartFtue = true;
        model.totalWins = 8;
        model.lastLoginTry = 8;  // offered sign-in at these wins already
        for (const ArenaEntry& arena : LoadArenaEntries()) {
            auto& record = model._levelPerModeData.emplace_back(arena.mode, arena.layoutType, 0, 0, 0, 0,
                                                                Model::GameResult::NA);
            record.isAvailable = true;
            if (arena.battlefield == Battlefield::Thar) {
                record._gameWon = 8;
                record.isUnLocked = record.isOneGamePlayed = true;
            } else if (arena.battlefield == Battlefield::Dandak) {
                record.isUnLocked = record.isOneGamePlayed = true;
                record.isAvailable = false;
                record.winsForAvailable = 12;
            } else if (arena.battlefield == Battlefield::Himalaya) {
                record.isUnLocked = true;
            }
        }
        return model;
    }
    void Open(int coins) {
        scene = engine::Instantiate("MenusFlowFixture");
        game.Step(1.5);
        auto* wallet = BoosterManager::instance();
        wallet->ModifyBoosterCounts(0, 0, 0, coins - wallet->GetCoinCount(), false);
    }
    int Coins() const { return BoosterManager::instance()->GetCoinCount(); }
    const Model& Saved() const { return *UserInterface::instance()->runTimeData(); }
    const Model::LevelDataPerMode& Record(Battlefield field) const {
        const ArenaEntry& arena = Entry(field);
        for (const auto& record : Saved()._levelPerModeData)
            if (record.levelMode == arena.mode && record.levelLayout == arena.layoutType) return record;
        throw std::logic_error("no record");
    }
    static const ArenaEntry& Entry(Battlefield field) {
        static const std::vector<ArenaEntry> arenas = LoadArenaEntries();
        return *FindArena(arenas, field);
    }
    ArenaPopup* Popup() const { return engine::FindFirst<ArenaPopup>(); }
};

struct Purchase {
    const char* what;
    Battlefield arena;
    const char* panel;   // the popup's panel before the purchase
    const char* button;  // the button that pays
    int price;
    const char* label;  // the paying button's text before the price
    const char* event;  // the analytics event of the purchase
    std::function<bool(const Model&, const Model::LevelDataPerMode&)> done;
};

TEST_F(ArenaPurchase, EachPurchasePaysOnceWithEnoughCoinsAndNothingWhenShort) {
    const std::vector<Purchase> purchases = {
        {"unlock Himalaya", Battlefield::Himalaya, "buy", "arenaBuy",
         Entry(Battlefield::Himalaya).arenaBuyPrice, "Unlock           ", "ArenaBoughtHimalaya",
         [](const Model&, const auto& record) { return record.isBought; }},
        {"repair Dandak", Battlefield::Dandak, "repair", "arenaRepair",
         Entry(Battlefield::Dandak).arenaRepairPrice, "Repair          ", "ArenaRepairedDandak",
         [](const Model& model, const auto& record) {
             return record.isAvailable && IsNightOpen(model, Battlefield::Thar) == false &&
                    std::ranges::count(model.repairedArenas, Battlefield::Dandak) == 1;
         }},
        {"night on Thar", Battlefield::Thar, "play", "arenaNight", Entry(Battlefield::Thar).arenaNightPrice,
         "Night         ", "NightBuyThar",
         [](const Model& model, const auto&) { return IsNightOpen(model, Battlefield::Thar); }},
    };
    for (const Purchase& purchase : purchases) {
        for (const int extra : {100, 0, -1}) {
            SCOPED_TRACE(std::string(purchase.what) + " with " + std::to_string(purchase.price + extra) +
                         " coins");
            StorePlayer(Player());
            Open(purchase.price + extra);
            ASSERT_TRUE(game.Tap(QString("arena") + Name(purchase.arena).data()));
            game.Step(0.5);
            ASSERT_NE(Popup(), nullptr);
            ASSERT_EQ(Popup()->panelShown(), purchase.panel);
            if (extra == 0) menus_test::Shot(game, QString("popup-") + purchase.panel);
            EXPECT_EQ(game.Find(purchase.button)->property("label").toString(),
                      purchase.label + QString::number(purchase.price));
            const auto before = std::ranges::count(shell_test::AnalyticsEvents(*services), purchase.event);
            ASSERT_TRUE(game.Tap(purchase.button));
            game.Tap(purchase.button);  // the second tap of a double tap
            game.Step(0.5);
            const bool enough = extra >= 0;
            EXPECT_EQ(Coins(), enough ? extra : purchase.price + extra);
            EXPECT_EQ(purchase.done(Saved(), Record(purchase.arena)), enough);
            EXPECT_EQ(std::ranges::count(shell_test::AnalyticsEvents(*services), purchase.event) - before,
                      enough ? 1 : 0);
            if (enough) {
                // The panel moved on: the arena can be played, by day and (once bought) by night.
                ASSERT_NE(Popup(), nullptr);
                EXPECT_EQ(Popup()->panelShown(), "play");
                EXPECT_EQ(Shown(ScreenNames::LevelSelectionScreen) != nullptr, true);
                const int left = Coins();
                scene.Destroy();
                game.Step(0.1);
                Open(left);
                EXPECT_TRUE(purchase.done(Saved(), Record(purchase.arena)));
            }
            scene.Destroy();
            game.Step(0.1);
            scene = {};
        }
    }
}

// The three paying panels at the three shapes: the panel lies inside the window and each price, the coin in
// its blanks, keeps clear of its button's rim.
TEST_F(ArenaPurchase, EachPayingPanelAndItsPriceFitAtEveryShape) {
    for (const auto& [arena, panel] :
         {std::pair{Battlefield::Himalaya, "buy"}, std::pair{Battlefield::Dandak, "repair"},
          std::pair{Battlefield::Thar, "play"}}) {
        StorePlayer(Player());
        Open(5000);
        ASSERT_TRUE(game.Tap(QString("arena") + Name(arena).data()));
        game.Step(0.5);
        ASSERT_NE(Popup(), nullptr);
        ASSERT_EQ(Popup()->panelShown(), panel);
        for (const QSize shape : {QSize(540, 1170), QSize(540, 960), QSize(768, 1024)}) {
            game.Resize(shape);
            game.Step(0.2);
            test::ExpectFramedInside(game.runtime().window(), {"Panel_QMLTYPE"}, QString("popup-") + panel,
                                     shape);
        }
        // The coin is drawn in the blanks of the label at its full size, so a price never shrinks.
        for (const char* button : {"arenaBuy", "arenaRepair", "arenaNight"}) {
            QQuickItem* shown = game.Find(button);
            if (!shown || !shown->isVisible()) continue;
            const auto* row = shown->findChild<QQuickItem*>("labelRow");
            EXPECT_EQ(row->scale(), 1.0)
                << button << " \"" << shown->property("label").toString().toStdString() << "\" "
                << row->width() << " wide";
        }
        scene.Destroy();
        game.Step(0.1);
        scene = {};
    }
}

// One coin short: online the shop opens; offline the popup refuses (with the connection's notice) and
// opens nothing; with the store's start-up failed the shop starts again instead of opening. Nothing is paid.
TEST_F(ArenaPurchase, OneCoinShortLeadsToTheShopOrItsRefusal) {
    struct Case {
        const char* what;
        bool online, storeFailed, shopOpens;
    };
    const int price = Entry(Battlefield::Himalaya).arenaBuyPrice;
    for (const Case& c : {Case{"online", true, false, true}, Case{"offline", false, false, false},
                          Case{"store failed", true, true, false}}) {
        SCOPED_TRACE(c.what);
        StorePlayer(Player());
        Open(price - 1);
        ASSERT_TRUE(game.Tap("arenaHimalaya"));
        game.Step(0.5);
        services->SetReachable(c.online);
        auto* hub = UserInterface::instance();
        hub->shopInitializeFailed = c.storeFailed;
        hub->canAttemptReIntialize = c.storeFailed;
        ASSERT_TRUE(game.Tap("arenaBuy"));
        game.Step(1);
        EXPECT_EQ(OpenPopup(ScreenNames::ShopScreen) != nullptr, c.shopOpens);
        EXPECT_EQ(Coins(), price - 1);
        EXPECT_FALSE(Record(Battlefield::Himalaya).isBought);
        if (!c.online) {
            const auto& toasts = services->headlessPresenter().toasts;
            EXPECT_NE(std::ranges::find(toasts, "Internet Required"), toasts.end());
        }
        if (c.storeFailed) {
            EXPECT_FALSE(hub->shopInitializeFailed) << "the store's start-up was tried again";
        }
        services->SetReachable(true);
        scene.Destroy();
        game.Step(0.1);
        scene = {};
    }
}

// Each purchase is celebrated while the panel rests: its buttons, the way out included, wait for the sparkle
// to end; the three fireworks go off one after another and stay only for the night that fell.
TEST_F(ArenaPurchase, ACelebrationHoldsThePanelUntilItsSparkleEnds) {
    struct Celebration {
        Battlefield arena;
        const char* button;
        bool fireworksStay;
    };
    for (const Celebration& celebration : {Celebration{Battlefield::Himalaya, "arenaBuy", false},
                                           Celebration{Battlefield::Dandak, "arenaRepair", false},
                                           Celebration{Battlefield::Thar, "arenaNight", true}}) {
        SCOPED_TRACE(celebration.button);
        StorePlayer(Player());
        Open(5000);
        ASSERT_TRUE(game.Tap(QString("arena") + Name(celebration.arena).data()));
        game.Step(0.5);
        ASSERT_TRUE(game.Tap(celebration.button));
        game.Step(0.2);
        const auto shown = [&](const char* name) {
            const QQuickItem* item = game.Find(name);
            return item && item->isVisible();
        };
        EXPECT_FALSE(ButtonOf("arenaBack").interactable());
        EXPECT_FALSE(ButtonOf("arenaOutside").interactable());
        game.Tap("arenaBack");  // the way out waits for the celebration
        EXPECT_FALSE(shown("arenaFirework1"));
        game.Step(1.4);
        EXPECT_TRUE(shown("arenaFirework1") && shown("arenaFirework2") && shown("arenaFirework3"));
        EXPECT_TRUE(Popup()->isOpen()) << "closed by the tap on its way out";
        menus_test::Shot(game, QString("popup-celebration-") + celebration.button);
        game.Step(1.5);
        EXPECT_TRUE(ButtonOf("arenaBack").interactable());
        EXPECT_TRUE(ButtonOf("arenaDay").interactable());
        EXPECT_EQ(shown("arenaFirework3"), celebration.fireworksStay);
        EXPECT_EQ(Popup()->panelShown(), "play");
        scene.Destroy();
        game.Step(0.1);
        scene = {};
    }
}

TEST_F(ArenaPurchase, ABoughtNightLeadsStraightToTheRoadByNight) {
    Model model = Player();
    model.nightArenas.push_back(Battlefield::Thar);
    StorePlayer(model);
    Open(0);
    ASSERT_TRUE(game.Tap("arenaThar"));
    game.Step(0.5);
    ASSERT_TRUE(game.Tap("Night"));
    game.Step(1);
    EXPECT_NE(Shown(ScreenNames::LevelRoadScreen), nullptr);
    EXPECT_EQ(UserData::selectedLightSettings, DayNight::Night);
    EXPECT_EQ(UserData::LevelSelected, 7);
    EXPECT_EQ(Coins(), 0);
    // The road's header carries the emblem of the arena chosen.
    QQuickItem* emblem = game.Find("arenaHeaderImage");
    ASSERT_NE(emblem, nullptr);
    EXPECT_EQ(emblem->property("source").toString(), "art/menus/arena_thar");
    menus_test::Shot(game, "road-by-night");
}

TEST_F(ArenaPurchase, ANewPlayerIsPointedToTheDayAndTheSleepMarksHideUnderThePopup) {
    Model model = Player();
    model.totalWins = model.lastLoginTry = 0;
    for (auto& record : model._levelPerModeData) record._gameWon = 0;
    model.dailyRewardClaimed = true;
    StorePlayer(model);
    Open(0);
    QQuickItem* reward = game.Find("homeDailyReward");
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(reward->property("sleeping").toBool());
    ASSERT_TRUE(game.Tap("arenaThar"));
    game.Step(0.5);
    ASSERT_TRUE(Popup()->isOpen());
    EXPECT_FALSE(reward->property("sleepMarkShown").toBool());
    QQuickItem* finger = game.Find("ftueFingerDay");
    ASSERT_NE(finger, nullptr);
    EXPECT_TRUE(finger->isVisible());
    menus_test::Shot(game, "popup-play-new-player");
    ASSERT_TRUE(game.Tap("arenaBack"));
    game.Step(0.5);
    EXPECT_TRUE(reward->property("sleepMarkShown").toBool());
    EXPECT_FALSE(finger->isVisible());
}

TEST_F(ArenaPurchase, APlayableArenaOpensOnItsBoardAndTheSwitchShowsItsPicture) {
    StorePlayer(Player());
    Open(0);
    const auto presses = [&] {
        return std::ranges::count(shell_test::AnalyticsEvents(*services), "Preview_Gallery_ButtonPressed");
    };
    ASSERT_TRUE(game.Tap("arenaThar"));
    game.Step(0.5);
    EXPECT_EQ(presses(), 0);
    QQuickItem* board = game.Find("layoutPreview");
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->property("cells").toList().isEmpty());
    menus_test::Shot(game, "popup-play-board");
    ASSERT_TRUE(game.Tap("arenaPreview"));
    game.Step(0.2);
    EXPECT_EQ(presses(), 1);
    EXPECT_FALSE(game.Find("layoutPreview"));
    ASSERT_TRUE(game.Tap("arenaBack"));
    game.Step(1);
    // An arena still for sale opens on its picture, as a press of the switch leaves it.
    ASSERT_TRUE(game.Tap("arenaHimalaya"));
    game.Step(0.5);
    EXPECT_EQ(presses(), 2);
    EXPECT_FALSE(game.Find("layoutPreview"));
    EXPECT_FALSE(game.Find("arenaPreview"));
}

TEST_F(ArenaPurchase, ALockedArenaSaysWhatIsMissingAndOffersNothing) {
    StorePlayer(Player());
    Open(10000);
    LevelSelectionScreen* map = dynamic_cast<LevelSelectionScreen*>(Shown(ScreenNames::LevelSelectionScreen));
    ASSERT_NE(map, nullptr);
    // A locked arena has no button on the map: its count of missing wins is drawn under it instead.
    EXPECT_FALSE(game.Find("arenaZiruri"));
    const auto ziruri = std::ranges::find(map->arenas(), Battlefield::Ziruri,
                                          [](const auto& entry) { return entry.arena.battlefield; });
    ASSERT_NE(ziruri, map->arenas().end());
    EXPECT_EQ(ziruri->currentRequiredWins, 15 - 8);
    EXPECT_TRUE(game.Find("Win 7 more"));
    menus_test::Shot(game, "map-eight-wins");

    // The popup of a locked arena says what is missing, and its lock rattles at a tap and comes to rest.
    Popup()->Open(map, {ziruri->arena, false, false, ziruri->currentRequiredWins});
    game.Step(0.5);
    ASSERT_EQ(Popup()->panelShown(), "locked");
    menus_test::Shot(game, "popup-locked");
    QQuickItem* lock = game.Find("arenaLock");
    ASSERT_NE(lock, nullptr);
    const double rest = lock->x();
    ASSERT_TRUE(game.Tap("arenaLock"));
    double furthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        game.Step(1.0 / 60);
        furthest = std::max(furthest, std::abs(lock->x() - rest));
    }
    EXPECT_GT(furthest, 1);
    game.Step(2.5);
    EXPECT_DOUBLE_EQ(lock->x(), rest);
    EXPECT_EQ(Coins(), 10000);
}

// The wallet's icons lead to their purchase like their plus buttons; one win earns the re-roll but not yet
// the re-card, whose icon stays dead and whose lock rattles.
TEST_F(ArenaPurchase, TheWalletIconsLeadToTheirPurchaseUnlessTheBoosterIsLocked) {
    Model model = Player();
    model.totalWins = model.lastLoginTry = 1;
    StorePlayer(model);
    Open(0);
    auto* hub = UserInterface::instance();
    ASSERT_TRUE(game.Tap("reRollIcon"));
    game.Step(1);
    EXPECT_NE(OpenPopup(ScreenNames::BoosterBuyPopup), nullptr);
    EXPECT_EQ(hub->rewardToBuy, RewardName::REROLL);
    ASSERT_TRUE(game.Tap("boosterBuyClose"));
    game.Step(1);
    ASSERT_EQ(OpenPopup(ScreenNames::BoosterBuyPopup), nullptr);
    EXPECT_FALSE(ButtonOf("reCardIcon").interactable());
    game.Tap("reCardIcon");
    game.Step(1);
    EXPECT_EQ(OpenPopup(ScreenNames::BoosterBuyPopup), nullptr);
    EXPECT_FALSE(game.Find("reCardBuy"));
    QQuickItem* lock = game.Find("reCardLock");
    ASSERT_NE(lock, nullptr);
    const double rest = lock->x();
    ASSERT_TRUE(game.Tap("reCardLock"));
    game.Step(0.1);
    EXPECT_NE(lock->x(), rest);
    ASSERT_TRUE(game.Tap("coinIcon"));
    game.Step(1);
    EXPECT_NE(OpenPopup(ScreenNames::ShopScreen), nullptr);
}

// The map's looks that only move: the leaderboard button's shine, the glowing rims (of the new arena, and of
// Dandak while a new player is pointed at Thar) and the mandala turning under the arena last tapped.
TEST_F(ArenaPurchase, TheMapShinesGlowsAndTurnsItsMandalaUnderTheArenaTapped) {
    for (const int wins : {0, 8}) {
        SCOPED_TRACE(std::to_string(wins) + " wins");
        Model model = Player();
        model.totalWins = model.lastLoginTry = wins;
        if (wins == 0) {
            for (auto& record : model._levelPerModeData)
                record = Model::LevelDataPerMode(record.levelMode, record.levelLayout, 0, 0, 0, 0,
                                                 Model::GameResult::NA);
        }
        StorePlayer(model);
        Open(0);
        const auto marker = [&](const char* field) { return game.Find(QString("marker") + field); };
        const char* fresh = wins == 0 ? "Thar" : "Himalaya";  // open and never played
        ASSERT_TRUE(marker("Dandak") && marker(fresh) && marker("Ziruri"));
        EXPECT_TRUE(marker(fresh)->property("borderGlow").toBool());
        EXPECT_EQ(marker("Dandak")->property("borderGlow").toBool(), wins == 0);
        EXPECT_FALSE(marker("Ziruri")->property("borderGlow").toBool());
        if (wins > 0) {
            EXPECT_FALSE(marker("Thar")->property("borderGlow").toBool());
        }

        // The rim breathes between its two strengths; the shine keeps sweeping the leaderboard button.
        double weakest = 1, strongest = 0, shineLow = 1, shineHigh = 0;
        QQuickItem* shine = game.Find("homeLeaderboardShine");
        for (int frame = 0; frame < 240; ++frame) {
            game.Step(1.0 / 30);
            const double glow = marker(fresh)->property("glowBlend").toDouble();
            weakest = std::min(weakest, glow);
            strongest = std::max(strongest, glow);
            if (!shine) continue;
            shineLow = std::min(shineLow, shine->property("shineLocation").toDouble());
            shineHigh = std::max(shineHigh, shine->property("shineLocation").toDouble());
        }
        EXPECT_GT(strongest - weakest, 0.5);
        if (wins > 0) {
            ASSERT_NE(shine, nullptr);
            EXPECT_LT(shineLow, 0.2);
            EXPECT_GT(shineHigh, 0.8);
        }

        // The arena tapped keeps its turning mandala after the popup closes; no other arena has one.
        ASSERT_TRUE(game.Tap("arenaThar"));
        game.Step(0.5);
        ASSERT_TRUE(game.Tap("arenaBack"));
        game.Step(0.5);
        const double turn = marker("Thar")->property("mandalaTurn").toDouble();
        game.Step(1);
        EXPECT_TRUE(marker("Thar")->property("selected").toBool());
        EXPECT_FALSE(marker("Dandak")->property("selected").toBool());
        EXPECT_NE(marker("Thar")->property("mandalaTurn").toDouble(), turn);
        if (wins == 0) menus_test::Shot(game, "map-new-player-after-thar");
        scene.Destroy();
        game.Step(0.1);
        scene = {};
    }
}

// A finished arena carries its banner and no counter; one whose next level is a bonus shows the gold badge.
TEST_F(ArenaPurchase, TheMapDrawsAFinishedArenaAndABonusLevelNext) {
    Model model = Player();
    model.totalWins = model.lastLoginTry = 24;
    for (auto& record : model._levelPerModeData) {
        if (record.levelMode == Entry(Battlefield::Thar).mode &&
            record.levelLayout == Entry(Battlefield::Thar).layoutType)
            record._gameWon = 20;
        if (record.levelMode == Entry(Battlefield::Dandak).mode &&
            record.levelLayout == Entry(Battlefield::Dandak).layoutType) {
            record._gameWon = 4;  // Dandak's fifth level is a bonus
            record.isAvailable = true;
            record.winsForAvailable = 0;
        }
    }
    StorePlayer(model);
    Open(0);
    const auto* map = dynamic_cast<LevelSelectionScreen*>(Shown(ScreenNames::LevelSelectionScreen));
    ASSERT_NE(map, nullptr);
    const auto look = [&](Battlefield field) {
        return std::ranges::find(map->arenas(), field, [](const auto& e) { return e.arena.battlefield; })
            ->look;
    };
    EXPECT_EQ(look(Battlefield::Thar), ArenaLook::Finished);
    EXPECT_EQ(look(Battlefield::Dandak), ArenaLook::Bonus);
    menus_test::Shot(game, "map-finished-and-bonus");
}

// A repair is logged once its celebration has begun: the map has already redrawn the arena by then.
TEST_F(ArenaPurchase, ARepairIsLoggedAfterItsCelebrationBegins) {
    StorePlayer(Player());
    Open(5000);
    QQuickItem* dandak = game.Find("markerDandak");
    ASSERT_NE(dandak, nullptr);
    ASSERT_TRUE(game.Tap("arenaDandak"));
    game.Step(0.5);
    long loggedWhenRedrawn = -1;
    const engine::Listeners lookChanged("lookChanged()");
    lookChanged.Add(dandak, [&](const QVariant&) {
        loggedWhenRedrawn = std::ranges::count(shell_test::AnalyticsEvents(*services), "ArenaRepairedDandak");
    });
    ASSERT_TRUE(game.Tap("arenaRepair"));
    game.Step(0.5);
    EXPECT_EQ(loggedWhenRedrawn, 0);
    EXPECT_EQ(std::ranges::count(shell_test::AnalyticsEvents(*services), "ArenaRepairedDandak"), 1);
}

// The developer's testing canvas records a win on the open arena at once, or ends the streak as a loss;
// without its setting it does not show.
TEST_F(ArenaPurchase, TheTestingCanvasRecordsAWinOrALossOnTheOpenArena) {
    for (const bool canvas : {false, true}) {
        SCOPED_TRACE(canvas ? "with the canvas" : "without it");
        StorePlayer(Player());
        Open(0);
        DevSettings::instance()->LevelSelection_TESTCANVAS = canvas;
        ASSERT_TRUE(game.Tap("arenaThar"));
        game.Step(0.5);
        EXPECT_EQ(game.Find("arenaTestWin") != nullptr, canvas);
        if (canvas) {
            ASSERT_TRUE(game.Tap("arenaTestWin"));
            game.Step(0.2);
            EXPECT_EQ(Saved().totalWins, 9);
            EXPECT_EQ(Record(Battlefield::Thar)._gameWon, 9);
            EXPECT_TRUE(game.Find("Total wins: 9"));
            EXPECT_GT(Saved().totalWinStreak, 0);
            // A loss adds no match: it ends the streak.
            ASSERT_TRUE(game.Tap("arenaTestLoss"));
            game.Step(0.2);
            EXPECT_EQ(Saved().totalWins, 9);
            EXPECT_EQ(Saved().totalWinStreak, 0);
        }
        DevSettings::instance()->LevelSelection_TESTCANVAS = false;
        scene.Destroy();
        game.Step(0.1);
        scene = {};
    }
}

TEST_F(ArenaPurchase, TheSignInOfferComesOncePerEvenWinCount) {
    Model model = Player();
    model.lastLoginTry = 6;
    StorePlayer(model);
    Open(0);
    EXPECT_NE(OpenPopup(ScreenNames::AutoLoginPopup), nullptr);
    EXPECT_EQ(Saved().lastLoginTry, 8);
    scene.Destroy();
    game.Step(0.1);
    Open(0);
    EXPECT_EQ(OpenPopup(ScreenNames::AutoLoginPopup), nullptr);
}

TEST_F(ArenaPurchase, TheSettingsOpenOnceAndStoreEachSwitchAtOnce) {
    StorePlayer(Player());
    Open(0);
    ASSERT_TRUE(game.Tap("homeSettings"));
    game.Tap("homeSettings");  // within a second: no second popup
    game.Step(1);
    ASSERT_EQ(UserInterface::instance()->OpenPopups().size(), 1u);
    menus_test::Shot(game, "settings");
    ASSERT_TRUE(game.Tap("settingsSound"));
    ASSERT_TRUE(game.Tap("settingsQuality"));
    ASSERT_TRUE(game.Tap("settingsVibration"));
    game.Step(0.5);
    Model stored = UserInterface::instance()->playerSaveData();
    EXPECT_TRUE(stored.sfxMuted);
    EXPECT_FALSE(stored.musicMuted);
    EXPECT_EQ(stored.QualitySettings, 5);
    EXPECT_FALSE(stored.isVibrationActive);
    const bool fpsShown = stored.isFpsDisplayed;
    ASSERT_TRUE(game.Tap("settingsMusic"));
    ASSERT_TRUE(game.Tap("settingsFps"));
    game.Step(0.5);
    stored = UserInterface::instance()->playerSaveData();
    EXPECT_TRUE(stored.musicMuted);
    EXPECT_NE(stored.isFpsDisplayed, fpsShown);
    // The frame rate shows alone in a corner, and the popup's buttons stay within reach.
    EXPECT_EQ(engine::FrameRateCounterShown(), stored.isFpsDisplayed);
    EXPECT_FALSE(engine::LogViewerShown());
    EXPECT_FALSE(game.Find("lines"));
    ASSERT_TRUE(game.Tap("settingsClose"));
    game.Step(1);
    EXPECT_TRUE(UserInterface::instance()->OpenPopups().empty());
    engine::ShowFrameRateCounter(false);
}

TEST_F(ArenaPurchase, TheSettingsShareThePictureOfTheMapOnceTheyHaveGone) {
    Model model = Player();
    model.dailyRewardClaimed = true;
    StorePlayer(model);
    Open(0);
    QQuickItem* reward = game.Find("homeDailyReward");
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(game.Tap("homeSettings"));
    game.Step(1);
    EXPECT_FALSE(reward->property("sleepMarkShown").toBool()) << "hidden under the popup";
    ASSERT_TRUE(game.Tap("settingsShare"));
    game.Step(0.8);
    const QDir shared(QDir(services->dataFolder()).filePath("shared"));
    EXPECT_TRUE(shared.entryList({"*.txt"}).isEmpty()) << "the share waits a second for the popup to go";
    game.Step(1);
    EXPECT_TRUE(UserInterface::instance()->OpenPopups().empty());
    EXPECT_TRUE(reward->property("sleepMarkShown").toBool());
    EXPECT_EQ(shared.entryList({"*.txt"}).size(), 1);
}

// Each social button of the settings opens the publisher's page and logs its name; the mail button shows
// the support address.
TEST_F(ArenaPurchase, TheSettingsSocialButtonsOpenTheirPagesAndTheMailShowsTheAddress) {
    auto links = std::make_unique<platform::EmbeddedLinks>([](const QString&) { return true; });
    platform::EmbeddedLinks* opened = links.get();
    services->Replace(std::move(links));
    StorePlayer(Player());
    Open(0);
    ASSERT_TRUE(game.Tap("homeSettings"));
    game.Step(1);
    const platform::PublisherLinks& pages = services->settings().links;
    struct Case {
        const char* button;
        QString page;
        const char* event;
    };
    for (const Case& c : {Case{"settingsFacebook", pages.facebook, "fb_pressed"},
                          Case{"settingsInstagram", pages.instagram, "insta_pressed"},
                          Case{"settingsDiscord", pages.discord, "discord_pressed"},
                          Case{"settingsTwitter", pages.twitter, "twtr_pressed"}}) {
        SCOPED_TRACE(c.button);
        ASSERT_FALSE(c.page.isEmpty());
        ASSERT_TRUE(game.Tap(c.button));
        game.Step(0.2);
        ASSERT_FALSE(opened->opened.empty());
        EXPECT_EQ(QUrl(opened->opened.back()), QUrl(c.page));
        EXPECT_EQ(std::ranges::count(shell_test::AnalyticsEvents(*services), c.event), 1);
    }
    EXPECT_EQ(opened->opened.size(), 4u);
    ASSERT_TRUE(game.Tap("settingsMail"));
    EXPECT_EQ(services->headlessPresenter().toasts.back(), "Mail: " + services->settings().supportEmail);
}

TEST_F(ArenaPurchase, TheRatePopupShowsTheStarsChosenAndStaysOpenThroughTheReview) {
    StorePlayer(Player());
    Open(0);
    ASSERT_TRUE(game.Tap("homeSettings"));
    game.Step(1);
    ASSERT_TRUE(game.Tap("settingsRate"));
    game.Step(1);
    auto* rate = dynamic_cast<RateUS*>(OpenPopup(ScreenNames::RateUS));
    ASSERT_NE(rate, nullptr);
    ASSERT_TRUE(game.Tap("rateStar3"));
    EXPECT_EQ(rate->starsLit(), 3);
    ASSERT_TRUE(game.Tap("rateStar1"));
    EXPECT_EQ(rate->starsLit(), 1);
    menus_test::Shot(game, "rate-us");
    ASSERT_TRUE(game.Tap("rateSubmit"));
    game.Step(1);
    EXPECT_TRUE(rate->reviewRunning());  // the store's review sheet is up
    for (int sheet = 0; sheet < 3 && rate->reviewRunning(); ++sheet) {
        services->headlessPresenter().Answer(0);
        game.Step(0.5);
    }
    EXPECT_FALSE(rate->reviewRunning());
    EXPECT_EQ(OpenPopup(ScreenNames::RateUS), rate);
    const auto events = shell_test::AnalyticsEvents(*services);
    EXPECT_NE(std::ranges::find(events, "app_ratebutton_pressed"), events.end());
    ASSERT_TRUE(game.Tap("rateLater"));
    game.Step(1);
    EXPECT_EQ(OpenPopup(ScreenNames::RateUS), nullptr);
}

}  // namespace
