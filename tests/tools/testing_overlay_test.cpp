// The in-match testing overlay and the match's developer keys: reachable only through their settings, they
// end the running match at once, as a win for the first seat or as a loss; the overlay's clock rounds as
// the tutorial's timing reads it.
#include <gtest/gtest.h>

#include "app/scenes.h"
#include "core/dev_settings.h"
#include "dice/match_dice.h"
#include "engine/runtime/input.h"
#include "engine/runtime/scene.h"
#include "engine/runtime/templates.h"
#include "levels/level_match.h"
#include "levels/level_scenes.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/user_data.h"
#include "platform/services.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_card.h"
#include "presentation/hud/power_slot.h"
#include "support/game.h"
#include "tools/internal_testing_script.h"

namespace {

TEST(TestingClock, RoundsToTheNearestSecondWithHalvesToTheEvenOne) {
    // 125.5 and 124.5 are exact in binary, so they are true ties: the first goes up to 126 and the
    // second down to 124, where rounding halves up would give 2:05. The minutes come from the
    // rounded seconds, so 119.6 becomes 120 and reads 2:00, not 1:60.
    const struct {
        double seconds;
        const char* text;
        int whole;
    } cases[] = {{125.5, "2:06", 126}, {124.5, "2:04", 124}, {119.6, "2:00", 120},
                 {7.2, "0:07", 7},     {0, "0:00", 0},       {754.9, "12:35", 755}};
    for (const auto& c : cases) {
        // No case expects -1, so a call that leaves the whole seconds unwritten fails the check
        // below.
        int whole = -1;
        EXPECT_EQ(InternalTestingScript::ClockText(c.seconds, &whole).toStdString(), c.text) << c.seconds;
        EXPECT_EQ(whole, c.whole) << c.seconds;
    }
}

// Each test sets the developer flags it needs through Flags(), calls Open() and then drives the
// running match by keys or taps. The flags are set first so that the level loads with them in
// place.
class MatchTools : public testing::Test {
protected:
    void SetUp() override {
        platform::Services::MakeCurrent(&services);
        RegisterScenes();
        managers = engine::Instantiate("ToolsLogFixture");
        managers.Add<DevSettings>();
    }
    // The frame after Destroy runs while the services are still current, so whatever the managers
    // do as they go still finds them. The UserData fields are static and outlive the fixture: a
    // WIN left here would break the next test that expects NA.
    void TearDown() override {
        managers.Destroy();
        game.Step(0.1);
        platform::Services::MakeCurrent(nullptr);
        UserData::gamestate = UserData::GameState::NA;
        UserData::leveldetails.reset();
    }
    // A practice match on Thar, set up and under way.
    void Open() {
        UserData::leveldetails.reset();
        scene = engine::LoadScene(LevelSceneIndex(Battlefield::Thar));
        // The pointer belongs to the scene just loaded; a second Open() in the same test replaces
        // it, so nothing taken from the earlier level may be kept across the call.
        level = scene.root().Find("match").Get<LevelMatch>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(
            game.StepUntil([&] { return level->driver() && !level->driver()->ActiveSeats().empty(); }, 2));
        game.Step(1);
    }
    // Refers to the live settings object, so it is valid only between SetUp, which adds
    // DevSettings, and the Destroy in TearDown.
    DevFlags& Flags() { return *DevSettings::instance(); }

    // The game is declared before the services because their initializer reads its data folder;
    // members are built in this order and destroyed in reverse.
    test::Game game;
    platform::Services services{{.dataFolder = game.dataFolder().path()}};
    engine::Node managers;
    engine::Scene scene;
    LevelMatch* level = nullptr;
};

TEST_F(MatchTools, WithTheSettingsOffNeitherOverlayNorKeysAreThere) {
    Open();
    EXPECT_EQ(game.Find("winButton"), nullptr);
    engine::PressKey(Qt::Key_V);
    // Two seconds is as long as the other tests give a forced end to show, so a match still
    // running afterwards has ignored the key.
    game.Step(2);
    EXPECT_FALSE(level->over);
    EXPECT_EQ(UserData::gamestate, UserData::GameState::NA);
}

TEST_F(MatchTools, TheOverlaysWinEndsTheMatchForTheFirstSeat) {
    Flags().GameHUD_TESTCANVAS = true;
    Open();
    ASSERT_TRUE(game.Tap("winButton"));
    ASSERT_TRUE(game.StepUntil([&] { return level->over; }, 2));
    EXPECT_EQ(UserData::gamestate, UserData::GameState::WIN);
    EXPECT_EQ(UserData::rank, 1);
    // The result is kept in two places: UserData holds the state and the rank, the driver holds
    // the winner, and both must agree on the first seat.
    EXPECT_EQ(level->driver()->winner, level->driver()->players.front());
}

TEST_F(MatchTools, ASecondWinKeyDuringTheEndRecordsNothingMore) {
    Flags().KeyboardMapping = true;
    Open();
    int ends = 0;
    GameController* driver = level->driver();
    driver->onGameOver = [&ends](bool) { ++ends; };
    engine::PressKey(Qt::Key_V);
    game.Step(0.2);
    // The loss key goes first, so a second end would show twice: in the count and in a gamestate
    // turned from WIN to LOST.
    engine::PressKey(Qt::Key_L);
    engine::PressKey(Qt::Key_V);
    game.Step(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(UserData::gamestate, UserData::GameState::WIN);
}

// A match lost by its own rules stays lost: the win key on its results records no second end.
TEST_F(MatchTools, AWinKeyAfterTheMatchEndedByItsRulesRecordsNothing) {
    Flags().KeyboardMapping = true;
    Open();
    int ends = 0;
    GameController* driver = level->driver();
    driver->onGameOver = [&ends](bool) { ++ends; };
    // The loss is staged by hand: the state is written first and GameOver called directly, which
    // accounts for the single end counted below.
    UserData::gamestate = UserData::GameState::LOST;
    driver->GameOver(false, false);
    game.Step(0.5);
    engine::PressKey(Qt::Key_V);
    game.Step(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(UserData::gamestate, UserData::GameState::LOST);
}

// The number keys throw their face for the player waiting to throw, and only with the setting on.
TEST_F(MatchTools, ANumberKeyThrowsItsFaceForThePlayer) {
    // The pass with the setting off shows that the key alone does nothing; the pass with it on
    // shows that the same key at the same point of a turn throws.
    for (bool on : {false, true}) {
        Flags().KeyboardMapping = on;
        Open();
        auto* dice = dynamic_cast<MatchDice*>(level->driver()->activeDice);
        ASSERT_NE(dice, nullptr);
        PlayerController* you = level->driver()->GetNonBotPlayer();
        // The key is pressed only once the player could really throw. Otherwise an unchanged count
        // in the first pass would prove nothing about the setting.
        ASSERT_TRUE(game.StepUntil(
            [&] { return level->driver()->GetCurrentPlayer() == you && dice->interactable; }, 30));
        const int throws = dice->throws;
        engine::PressKey(Qt::Key_4);
        game.Step(0.1);
        EXPECT_EQ(dice->throws, throws + (on ? 1 : 0)) << on;
        if (on) {
            // Waits for the face to be handed over as well as for the throw to start. Faces count
            // from zero, so the 4 key must give a diceValue of 3.
            ASSERT_TRUE(game.StepUntil([&] { return dice->lastHandedFace >= 0 && !dice->interactable; }, 10));
            EXPECT_EQ(dice->dice().diceValue, 3) << "the fourth face";
        }
        scene = {};
        game.Step(0.1);
    }
}

// Q to Y lift a playable card of the hand (the first of them down in a frame); Escape puts the lifted one
// down and Space plays it.
TEST_F(MatchTools, CardKeysLiftAPlayableCardEscapePutsItDownAndSpacePlaysIt) {
    // Keys stand in the order of the hand: keys[2], the E key, belongs to hand[2].
    constexpr int keys[] = {Qt::Key_Q, Qt::Key_W, Qt::Key_E, Qt::Key_R, Qt::Key_T, Qt::Key_Y};
    Flags().KeyboardMapping = true;
    Open();
    PlayerController* you = level->driver()->GetNonBotPlayer();
    auto* dice = dynamic_cast<MatchDice*>(level->driver()->activeDice);
    ASSERT_TRUE(
        game.StepUntil([&] { return level->driver()->GetCurrentPlayer() == you && dice->interactable; }, 30));
    auto* panel = dynamic_cast<PlayerUI*>(you->playerUI);
    ASSERT_NE(panel, nullptr);
    const auto& hand = panel->playerPowers;
    const auto playable = std::ranges::find_if(hand, [](PowerSlot* s) { return s->face().isPlayable(); });
    ASSERT_NE(playable, hand.end()) << "the practice hand holds a card to play at the first turn";
    const int p = int(playable - hand.begin());
    // Ends as the last unplayable card, or stays null when the whole hand can be played, and then
    // the greyed check is skipped.
    PowerSlot* greyed = nullptr;
    for (PowerSlot* s : hand)
        if (!s->face().isPlayable()) greyed = s;
    // This must come before any card is lifted, or Space would have a lifted card to play.
    if (greyed) {
        engine::PressKey(keys[std::ranges::find(hand, greyed) - hand.begin()]);
        game.Step(0.1);
        EXPECT_FALSE(greyed->isSelected());
        engine::PressKey(Qt::Key_Space);
        game.Step(0.5);
        EXPECT_FALSE(greyed->isPlayed()) << "Space plays only a lifted card";
    }
    engine::PressKey(keys[p]);
    // All these keys go down before the next step, so one frame sees them together. With p = 1, W
    // is pressed along with E, R, T and Y, and card 1 must win. Keys before p are left out, since
    // their cards are not playable.
    for (int k = p + 1; k < 6; ++k) engine::PressKey(keys[k]);
    game.Step(0.1);
    EXPECT_EQ(panel->selectedCard, p);
    for (int k = 0; k < int(hand.size()); ++k) EXPECT_EQ(hand[size_t(k)]->isSelected(), k == p) << k;
    PowerSlot* lifted = hand[size_t(p)];
    engine::PressKey(Qt::Key_Escape);
    game.Step(0.1);
    EXPECT_FALSE(lifted->isSelected()) << "Escape puts the lifted card down";
    // Escape left nothing lifted, so the card is lifted again for Space to have something to play.
    engine::PressKey(keys[p]);
    game.Step(0.1);
    ASSERT_TRUE(lifted->isSelected());
    engine::PressKey(Qt::Key_Space);
    ASSERT_TRUE(game.StepUntil([&] { return lifted->isPlayed(); }, 5));
}

TEST_F(MatchTools, TheLKeyLosesTheMatchWithTheOverlayHidden) {
    Flags().KeyboardMapping = true;
    Open();
    EXPECT_EQ(game.Find("loseButton"), nullptr) << "the keys need no overlay on screen";
    // 3 differs from the 1 that a win records, so a rank written by mistake would show.
    UserData::rank = 3;
    engine::PressKey(Qt::Key_L);
    ASSERT_TRUE(game.StepUntil([&] { return level->over; }, 2));
    EXPECT_EQ(UserData::gamestate, UserData::GameState::LOST);
    EXPECT_EQ(UserData::rank, 3) << "a forced loss leaves the rank as it was";
}

}  // namespace
