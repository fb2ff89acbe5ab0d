// The panels' speech bubbles on Thar's real board: a capture's reactions, what the player's bubble shares
// with the HUD's helper bubble, and the player's panel on a bonus level.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <algorithm>
#include <map>

#include "core/constant_vars.h"
#include "core/event_manager.h"
#include "core/level_details.h"
#include "core/running_match.h"
#include "core/shell_link.h"
#include "engine/core/clock.h"
#include "levels/level_match.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/user_data.h"
#include "presentation/banners/coin_counter.h"
#include "presentation/banners/dialogue_text_manager.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/hud_fixture.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_slot.h"
#include "presentation/hud/turn_reminder.h"
#include "shell/profile/profile_tables.h"
#include "warriors/warrior_controller.h"

namespace {

// A capture: the capturer cheers with one of its panel's lines, the captured groans with one of its own, each
// in the larger layout, for 8.5 s; the opponent's progress makes way for its bubble meanwhile.
TEST_F(MatchHud, ACaptureDrawsEachSeatsReactionFromItsOwnLines) {
    Load({});
    ASSERT_TRUE(StepToPlayersRoll());
    PlayerUI& foe = *hud->opponentPanels().front();
    foe.UpdateProgressBar(40, 3);
    const QString progress = foe.progressShown();
    ASSERT_EQ(progress, "3/40");
    const QStringList cheers = Panel().captureLines(true), groans = foe.captureLines(false);
    ASSERT_FALSE(cheers.isEmpty());
    ASSERT_FALSE(groans.isEmpty());
    QStringList seen;
    for (int capture = 0; capture < 12; ++capture) {
        You().ShowDialogue(true, QString(), 4);
        foe.GetPlayerController()->ShowDialogue(false, QString(), 4);
        EXPECT_TRUE(cheers.contains(Panel().shownLine())) << Panel().shownLine().toStdString();
        EXPECT_TRUE(groans.contains(foe.shownLine())) << foe.shownLine().toStdString();
        EXPECT_TRUE(foe.bubbleWide());
        EXPECT_TRUE(foe.progressShown().isEmpty()) << "the bubble takes the progress counter's place";
        seen << foe.shownLine();
    }
    seen.removeDuplicates();
    EXPECT_GT(seen.size(), 1) << "the line is drawn, not fixed";
    game.Step(0.6);
    SaveShot("hud-capture-reactions");
    game.Step(7.5);
    EXPECT_FALSE(foe.shownLine().isEmpty()) << "a capture reaction is held 8.5 s";
    game.Step(1.5);
    EXPECT_TRUE(foe.shownLine().isEmpty());
    EXPECT_TRUE(Panel().shownLine().isEmpty());
    EXPECT_EQ(foe.progressShown(), progress);
    // A given line takes the compact layout and its own time.
    foe.ShowDialogue(true, "Ready to raid", 1);
    EXPECT_FALSE(foe.bubbleWide());
    // Its line fades out with its plate: the plate is never seen without it.
    game.Step(1.75 / engine::clock().TimeScale());  // half its fade-out, on the match's clock
    auto* panel = qobject_cast<QQuickItem*>(foe.node().get());
    ASSERT_NE(panel, nullptr);
    auto* plate = panel->findChild<QQuickItem*>("dialogueBox");
    auto* line = plate ? plate->findChild<QQuickItem*>("bubbleLine") : nullptr;
    ASSERT_TRUE(plate && line);
    EXPECT_GT(plate->opacity(), 0.1);
    EXPECT_GT(line->opacity(), 0.8 * plate->opacity());
    game.Step(2);
    EXPECT_TRUE(foe.shownLine().isEmpty());
}

// A capture's scene has the boosters and the view button make way, and brings them back when it is over;
// meanwhile the capturer's portrait hops with laughter and the victim's shakes with anger.
TEST_F(MatchHud, TheBoostersAndViewButtonMakeWayForACaptureAndThePortraitsReact) {
    Load({});
    ASSERT_TRUE(StepToPlayersRoll());
    QQuickItem* boosters = game.Find("boosters");
    QQuickItem* view = game.Find("cameraToggleButton");
    ASSERT_TRUE(boosters && view);
    WarriorController* attacker = You().warriorControllers.front();
    WarriorController* victim = driver->ActiveSeats().at(1)->warriorControllers.front();
    attacker->WarriorCaptureAnimation(victim->currentCell, {victim}, true, true, false);
    const engine::Picture yours = Panel().portrait(), theirs = hud->opponentPanels().front()->portrait();
    game.Step(0.1);
    EXPECT_GT(std::abs(yours.localScale().x() - 1), 0.02f) << "the capturer laughs";
    EXPECT_GT(std::abs(theirs.localRotation()), 1) << "the victim is angry";
    game.Step(0.7);
    EXPECT_NEAR(yours.localScale().x(), 1, 0.001f);
    EXPECT_NEAR(theirs.localRotation(), 0, 0.001f);
    EXPECT_LT(boosters->opacity(), 0.01);
    EXPECT_LT(view->opacity(), 0.01);
    EXPECT_FALSE(view->isEnabled()) << "nor does it take a tap meanwhile";
    ASSERT_TRUE(game.StepUntil([&] { return boosters->opacity() > 0.99 && view->isEnabled(); }, 15));
    EXPECT_GT(view->opacity(), 0.99);
}

// While the player's bubble shows, the helper bubble is busy: a helper line raised without a touch closes
// the player's bubble and shows nothing, and the helper is free again when the player's bubble would have
// ended. A helper line after that shows.
TEST_F(MatchHud, ThePlayersBubbleHoldsTheHelperBubbleUntilItsEnd) {
    Load({});
    ASSERT_TRUE(StepToPlayersRoll());
    auto* helper = hud->node().top().GetInChildren<DialogueTextManager>(true);
    ASSERT_NE(helper, nullptr);
    Panel().ShowDialogue(true, "Back to home", 3);
    game.Step(0.05);
    EXPECT_TRUE(helper->IsDialogueActive);
    EventManager::UserdialougeTextAnimEventCaller(DialougeType::UserWaitTurn, QString(), -1);
    EXPECT_TRUE(Panel().shownLine().isEmpty()) << "the helper line closes the player's bubble";
    game.Step(1);
    EXPECT_FALSE(helper->showing()) << "and is not shown";
    game.StepUntil([&] { return !helper->IsDialogueActive; }, 4);
    EXPECT_FALSE(helper->IsDialogueActive);
    EventManager::UserdialougeTextAnimEventCaller(DialougeType::UserWaitTurn, QString(), -1);
    game.Step(0.6);
    EXPECT_TRUE(helper->showing());
    EXPECT_EQ(helper->shownText(), "Waiting for my turn ");
}

// Taps on the panels answer with the helper's lines: an opponent's portrait names the enemy, its progress
// counts its steps to go, and the player's greyed dice say whose turn it is.
TEST_F(MatchHud, APortraitAProgressCounterAndTheGreyedDiceAnswerWithHelperLines) {
    Load({});
    ASSERT_TRUE(StepToPlayersRoll());
    auto* helper = hud->node().top().GetInChildren<DialogueTextManager>(true);
    ASSERT_NE(helper, nullptr);
    PlayerUI& foe = *hud->opponentPanels().front();
    foe.UpdateProgressBar(40, 3);
    const auto answer = [&](QVector2D at) {
        EXPECT_TRUE(game.StepUntil([&] { return !helper->IsDialogueActive; }, 10));
        game.TapAt(at);
        game.Step(0.6);
        return helper->showing() ? helper->shownText() : QString();
    };
    const QString name = foe.shownName();
    const QString enemy = answer(foe.portrait().position());
    EXPECT_TRUE(enemy.contains(name) && enemy.contains("enemy")) << enemy.toStdString();
    const QString steps = answer(CanvasCentre("opponentLeft") + QVector2D(36, -34));
    EXPECT_TRUE(steps.contains(name) && steps.contains("37")) << steps.toStdString();
    ASSERT_TRUE(game.Tap("diceButton"));
    ASSERT_TRUE(game.StepUntil([&] { return driver->GetCurrentPlayer() != &You(); }, 60));
    EXPECT_EQ(answer(Panel().diceArea().position()), "Waiting for my turn ");
}

// A tap on the greyed dice raises a 'not now' sign off them, which rises and fades out; until it is back in
// its place the dice take no other tap, and then they answer again.
TEST_F(MatchHud, TheGreyedDiceRaiseASignAndTakeNoTapUntilItIsBack) {
    Load({});
    ASSERT_TRUE(StepToFirstTurn());
    ASSERT_TRUE(game.StepUntil([&] { return driver->GetCurrentPlayer() != &You(); }, 60));
    const engine::Widget sign = Panel().diceUnavailableSign();
    ASSERT_TRUE(sign);
    const QVector2D rest = sign.position();
    EXPECT_FLOAT_EQ(sign.alpha(), 0) << "hidden until a tap";
    ASSERT_TRUE(game.Tap("diceButton"));
    EXPECT_FLOAT_EQ(sign.alpha(), 1);
    game.Step(0.3);
    SaveShot("hud-greyed-dice-sign");
    const float risen = sign.position().y() - rest.y(), fading = sign.alpha();
    EXPECT_GT(risen, 20);
    EXPECT_LT(fading, 1);
    ASSERT_TRUE(game.Tap("diceButton"));
    EXPECT_LT(sign.alpha(), fading + 0.01f) << "a tap while it rises starts nothing";
    game.Step(1);
    EXPECT_FLOAT_EQ(sign.alpha(), 0);
    EXPECT_EQ(sign.position(), rest);
    ASSERT_TRUE(game.Tap("diceButton"));
    EXPECT_FLOAT_EQ(sign.alpha(), 1) << "back in place, the dice answer again";
}

// A bonus level is a race for coins: the player's panel shows the coin counter, and neither cards nor a
// progress counter.
TEST_F(MatchHud, OnABonusLevelThePanelShowsTheCoinCounterInPlaceOfTheHand) {
    Load({});  // sets up Thar's practice match, which is then played as its bonus level
    LevelDetails bonus = *UserData::leveldetails;
    bonus.isBonusLevel = true;
    UserData::SetupLevel(bonus);
    Load({});
    ASSERT_TRUE(driver->isBonusLevel);
    auto* coins = hud->node().top().GetInChildren<CoinCounter>(true);
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(coins->counterShown());
    game.Step(3);
    EXPECT_TRUE(Panel().playerPowers.empty());
    EXPECT_TRUE(Panel().progressShown().isEmpty());
    SaveShot("hud-bonus-level");
}

// A match plays faster than the menus, and says what it is to the services that ask.
TEST_F(MatchHud, AMatchRunsAtItsOwnSpeedWhileItsDriverLives) {
    Load({});
    ASSERT_TRUE(StepToPlayersRoll(30));
    EXPECT_FLOAT_EQ(engine::clock().TimeScale(), 1.4f);
    EXPECT_FLOAT_EQ(ConstantVars::CAPTURE_SPEED(), 0.8f);
    ASSERT_TRUE(CurrentMatch());
    EXPECT_FALSE(CurrentMatch()->tutorial);
    EXPECT_FALSE(CurrentMatch()->bonusLevel);
}

// Nor does it ask after the connection or the turn clock: it keeps none, so a stale one cannot end it.
TEST_F(MatchHud, ABonusLevelsTurnsOpenNoConnectionPopup) {
    Load({});
    LevelDetails bonus = *UserData::leveldetails;
    bonus.isBonusLevel = true;
    UserData::SetupLevel(bonus);
    Load({});
    ASSERT_TRUE(driver->isBonusLevel);
    std::vector<ScreenNames> popups;
    const ShellLink saved = ShellLink::Get();
    ShellLink::Get().showPopup = [&popups](ScreenNames popup) { popups.push_back(popup); };
    ShellLink::Get().isTurnTimePassed = [] { return true; };
    const bool turned = StepToPlayersRoll(30);
    ShellLink::Get() = saved;
    ASSERT_TRUE(turned);
    EXPECT_TRUE(popups.empty());
}

// A bonus level plays no cards, so whatever its seat holds, its idle reminder asks for the dice alone.
TEST_F(MatchHud, ABonusLevelsReminderAsksForTheDiceAlone) {
    Load({});
    LevelDetails bonus = *UserData::leveldetails;
    bonus.isBonusLevel = true;
    UserData::SetupLevel(bonus);
    Load({PowerType::Doubler});
    ASSERT_TRUE(driver->isBonusLevel);
    ASSERT_TRUE(StepToPlayersRoll(30));
    auto* banner = hud->node().GetInChildren<UserPromptTextAnimation>();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(game.StepUntil([&] { return banner->showing(); }, 11));
    EXPECT_EQ(banner->shownText(), "Roll the dice");
}

}  // namespace

namespace {

// At the start of the player's turn a light crosses the dice and each playable card, and later comes back;
// a greyed card stays dark.
TEST_F(MatchHud, AShimmerCrossesThePlayableCardsAndTheDiceAtTheTurnStart) {
    Load({PowerType::Doubler, PowerType::PlusThree, PowerType::Revive});
    ASSERT_TRUE(StepToPlayersRoll());
    auto shine = [](const engine::Node& node) { return node.get()->property("shine").toDouble(); };
    const engine::Node dice =
        game.Find("diceButton") ? engine::Node(game.Find("diceButton")) : engine::Node();
    ASSERT_TRUE(dice);
    std::map<const PowerSlot*, std::vector<double>> lit;  // the moments each card was crossed
    double diceLit = -1, t = 0;
    bool shot = false;
    for (; t < 8; t += 1.0 / 30) {
        game.Step(1.0 / 30);
        if (const double s = shine(dice); s > 0 && s < 1 && diceLit < 0) diceLit = t;
        for (const PowerSlot* slot : Panel().playerPowers) {
            const double s = shine(slot->node());
            std::vector<double>& moments = lit[slot];
            const bool crossing = s > 0 && s < 1;
            if (crossing && (moments.empty() || t - moments.back() > 0.7)) moments.push_back(t);
            if (s > 0.4 && s < 0.6 && !shot) shot = (SaveShot("hud-turn-shimmer"), true);
        }
    }
    EXPECT_GE(diceLit, 0) << "the dice shine";
    int playable = 0;
    for (const PowerSlot* slot : Panel().playerPowers) {
        const std::vector<double>& moments = lit[slot];
        if (!slot->cardState) {
            EXPECT_TRUE(moments.empty()) << "a greyed card stays dark";
            continue;
        }
        ++playable;
        EXPECT_EQ(moments.size(), 2u) << "across and back";
        EXPECT_DOUBLE_EQ(shine(slot->node()), 0) << "and at rest again";
    }
    EXPECT_GE(playable, 2);
}

}  // namespace

namespace {

// A bot's panel wears the flag of the opponent profile that bears its name.
TEST_F(MatchHud, ABotsPanelShowsTheFlagOfItsProfile) {
    Load({});
    PlayerUI& foe = *hud->opponentPanels().front();
    UserData::enemyProfiles1 = EnemyProfile{foe.shownName(), "India", QString()};
    foe.InitUI(*foe.GetPlayerController());
    EXPECT_EQ(foe.shownFlag(), profile::Countries().GetFlag(profile::Countries().GetCountryIndex("India")));
    EXPECT_FALSE(foe.shownFlag().isEmpty());
    UserData::enemyProfiles1.reset();
}

// Each rival's card-count slot, drawn scaled down from its top-left corner, lies within its panel's rim (ink
// and gold, ten units) rather than over it.
TEST_F(MatchHud, EachRivalsCardSlotLiesWithinItsPanelsRim) {
    Load({}, "Kurukshetra");
    ASSERT_TRUE(StepToFirstTurn());
    int rivals = 0;
    for (PlayerUI* foe : hud->opponentPanels()) {
        auto* panel = qobject_cast<QQuickItem*>(foe->node().get());
        ASSERT_NE(panel, nullptr);
        QQuickItem* slot = test::Game::FindIn(panel, "botCard");
        ASSERT_NE(slot, nullptr);
        const QRectF inner = QRectF(0, 0, panel->width(), panel->height()).adjusted(10, 10, -10, -10);
        const QRectF drawn = slot->mapRectToItem(panel, QRectF(0, 0, slot->width(), slot->height()));
        EXPECT_TRUE(inner.contains(drawn)) << "rival " << rivals << ": the slot reaches " << drawn.right()
                                           << " across a panel " << panel->width() << " wide";
        ++rivals;
    }
    EXPECT_GT(rivals, 0);
}

}  // namespace

// The set-up's frame binds the player's panel; the opponents' follow one a frame while the opening holds the
// screen dark, and every panel has its seat long before the board fades in.
TEST_F(MatchHud, TheOpponentsPanelsAreBoundOneAFrameAndAllBeforeTheFadeIn) {
    scene = engine::LoadScene("Kurukshetra");
    level = scene.root().Find("match").Get<LevelMatch>();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(game.StepUntil(
        [&] { return GameHUD::instance && GameHUD::instance->humanPanel()->GetPlayerController(); }, 1));
    driver = level->driver();
    hud = GameHUD::instance;
    const std::vector<PlayerController*> seats = driver->ActiveSeats();
    ASSERT_EQ(seats.size(), 3u);
    const auto boundOpponents = [&] {
        return std::ranges::count_if(hud->opponentPanels(),
                                     [](const PlayerUI* panel) { return panel->GetPlayerController(); });
    };
    for (long expected = 0; expected < 2; ++expected) {
        EXPECT_EQ(boundOpponents(), expected);
        game.Step(1.0 / 60);
    }
    EXPECT_TRUE(hud->bound());
    ASSERT_TRUE(StepToFirstTurn());
    for (size_t i = 0; i < seats.size(); ++i) {
        const PlayerUI* panel = i == 0 ? hud->humanPanel() : hud->opponentPanels()[i - 1];
        EXPECT_EQ(seats[i]->playerUI, panel) << i;
        EXPECT_EQ(panel->GetPlayerController(), seats[i]) << i;
    }
}
