// The HUD's answers that wait on the player: the targets of a card, the idle reminder, a turn that runs out
// of time, and the faces of re-dealt cards.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>

#include "core/event_manager.h"
#include "dice/match_dice.h"
#include "match/board/cell_handler.h"
#include "match/board/cells_manager.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "powers/card_stage.h"
#include "powers/handler/card_hud.h"
#include "powers/power_cards.h"
#include "presentation/cameras/camera_position_finder.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/hud_cards.h"
#include "presentation/hud/hud_fixture.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_card.h"
#include "presentation/hud/power_slot.h"
#include "presentation/hud/selection_manager.h"
#include "presentation/hud/turn_reminder.h"
#include "warriors/warrior_controller.h"

namespace {

// The arrows are read as lying in the order of the candidates handed over: arrow i is taken to
// belong to candidate i. A change that sorts the arrows in the selection manager would break that
// pairing here.
TEST_F(MatchHud, ArrowsMarkEachCandidateWarriorNearestOnTopAndATapTakesTheWarrior) {
    Load({PowerType::Freeze});
    ASSERT_TRUE(StepToPlayersRoll());
    PlayerController& foe = *driver->ActiveSeats().at(1);
    const std::vector<WarriorController*> candidates = foe.GetWarriors();
    ASSERT_GE(candidates.size(), 2u);
    CardStage::current().ShowWarriorTargets(candidates);
    SelectionManager& selection = hud->selection();
    ASSERT_EQ(selection.arrowCount(), int(candidates.size()));
    float nearest = 1e9f;
    for (WarriorController* w : candidates) nearest = std::min(nearest, w->DistanceToCam);
    // Starts below the lowest sibling index, so that the first arrow replaces it. With indices 4,
    // 6 and 5 it ends at 6, and the loop after it then looks at the second candidate alone.
    int topIndex = -1;
    for (const engine::Widget& arrow : selection.warriorArrows())
        topIndex = std::max(topIndex, arrow.siblingIndex());
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (selection.warriorArrows()[i].siblingIndex() != topIndex) continue;
        // Distances are compared rather than warriors, so two candidates equally near the camera
        // pass whichever of them has the top arrow.
        EXPECT_FLOAT_EQ(candidates[i]->DistanceToCam, nearest) << "the nearest warrior's arrow is on top";
    }
    game.Step(0.05);
    SaveShot("hud-warrior-targets");
    ASSERT_TRUE(game.Tap("arrowText"));
    EXPECT_EQ(driver->runningPrompt, PromptType::Moving) << "the tap reached a warrior";
    selection.DestroySelectionArrows();
    EXPECT_EQ(selection.arrowCount(), 0);
}

// Cheatdice played from the hand lays out six faces; the one tapped is thrown, and a second tap throws
// nothing more. Left untouched until the timer runs out, the panel goes with the skipped turn.
TEST_F(MatchHud, CheatdiceThrowsTheFaceTappedOnItsPanel) {
    // Two of the card, because play() runs twice: the first panel is answered, the second is left
    // until the time runs out.
    Load({PowerType::Cheatdice, PowerType::Cheatdice});
    ASSERT_TRUE(StepToPlayersRoll());
    SelectionManager& selection = hud->selection();
    // Plays the last card of the hand as it stands at the call, so the index follows the hand as
    // it shrinks. The ASSERT macros return from the function they stand in, which is why the
    // lambda must return nothing.
    const auto play = [&] {
        PowerSlot& card = Card(int(Panel().playerPowers.size()) - 1);
        ASSERT_EQ(card.powerType, PowerType::Cheatdice);
        ASSERT_TRUE(game.Tap(card.node().name()));
        game.Step(0.6);
        ASSERT_TRUE(game.Tap("Use"));
        ASSERT_TRUE(game.StepUntil([&] { return selection.facePanelOpen(); }, 10))
            << "the faces are laid out";
    };
    play();
    game.Step(1.1);
    SaveShot("hud-cheatdice-faces");
    EXPECT_FALSE(Panel().diceLive()) << "the roll is the panel's";
    // Read before the first tap, so that both taps are measured against it: the total may rise by
    // one and no more.
    const int throws = dice->throws;
    ASSERT_TRUE(game.Tap("cheatFace3"));
    EXPECT_FALSE(selection.facePanelOpen());
    // The result of this tap is left unread on purpose, since the panel has already closed. What
    // matters is that the count of throws does not rise a second time.
    game.Tap("cheatFace5");
    EXPECT_EQ(dice->throws, throws + 1);
    // A negative value means that no face has been handed over yet. Faces count from zero, so
    // cheatFace3 gives 3, which is the side with four pips.
    ASSERT_TRUE(game.StepUntil([&] { return dice->lastHandedFace >= 0; }, 10));
    EXPECT_EQ(dice->lastHandedFace, 3) << "a four";

    // The turn has to pass to another seat first. Otherwise the wait for the player's roll could
    // be met by the turn in which the first card was played.
    ASSERT_TRUE(game.StepUntil([&] { return driver->GetCurrentPlayer() != &You(); }, 60));
    ASSERT_TRUE(StepToPlayersRoll());
    play();
    // Taken once the second panel is open, so the first card's throw is already in it. The wait
    // below stops as soon as the turn changes hands, and the count must be the same then.
    const int skipped = dice->throws;
    ASSERT_TRUE(game.StepUntil([&] { return driver->GetCurrentPlayer() != &You(); }, PlayerUI::turnTime + 3))
        << "an unanswered panel times out with the turn";
    EXPECT_FALSE(selection.facePanelOpen());
    EXPECT_FALSE(You().isCheatDice);
    EXPECT_EQ(dice->throws, skipped);
}

// The player's pick between two warriors standing close brings the camera in on both, and a skipped turn
// takes it back.
TEST_F(MatchHud, APickBetweenTwoNearWarriorsClosesTheCameraInOnThem) {
    Load({});
    ASSERT_TRUE(StepToPlayersRoll());
    CameraPositionFinder* closeUp = driver->cameraPositionFinder;
    ASSERT_NE(closeUp, nullptr);
    // The view has to start wide, or the check after the call would pass without the call having
    // done anything.
    ASSERT_FALSE(closeUp->IsZoomedIn);
    // Asks for the close-up directly instead of rolling until a choice comes up, which keeps the
    // test free of what the dice give.
    You().WarriorSelectionCameraView();  // every warrior is at home: as near as two can be
    EXPECT_TRUE(closeUp->IsZoomedIn);
    ASSERT_TRUE(game.StepUntil([&] { return closeUp->isAnimationComplete; }, 3));
    SaveShot("hud-pick-close-up");
    ASSERT_TRUE(game.StepUntil([&] { return driver->GetCurrentPlayer() != &You(); }, PlayerUI::turnTime + 3))
        << "the turn's timer runs again once the camera is in";
    EXPECT_FALSE(closeUp->IsZoomedIn);
}

// A Backwards choice left open until the timer runs out closes with the turn: a later tap on the opponent's
// avatar plays nothing, in anyone's turn.
TEST_F(MatchHud, ATimedOutSeatChoiceClosesWithTheSkippedTurn) {
    Load({PowerType::Backwards});
    PowerCards cards;
    // The driver keeps a pointer to a local object here, so it is set back to null at the end of
    // the test, before that object goes out of scope.
    driver->powerupHandle = &cards;
    ASSERT_TRUE(StepToPlayersRoll());
    PlayerController& foe = *driver->ActiveSeats().at(1);
    PlayerUI& foePanel = *hud->opponentPanels().front();
    CardStage::current().ShowSeatTargets({&foe}, PowerType::Backwards);
    ASSERT_TRUE(foePanel.targetButtonShown());
    ASSERT_NE(driver->cameraPositionFinder, nullptr);
    // Set by hand in place of a real close-up, so that the skipped turn has something to take
    // back. Without it the later check for a wide view would prove nothing.
    driver->cameraPositionFinder->IsZoomedIn = true;
    game.Step(0.1);
    SaveShot("hud-seat-target");
    // Kept to show that a skipped turn is not counted as one played: the number must be the same
    // after the time has run out.
    const int turns = You().numberOfTurnsPlayed;
    ASSERT_TRUE(game.StepUntil([&] { return driver->GetCurrentPlayer() == &foe; }, PlayerUI::turnTime + 2))
        << "the player's idle turn is skipped when the time is up";
    EXPECT_EQ(You().numberOfTurnsPlayed, turns);
    EXPECT_FALSE(driver->cameraPositionFinder->IsZoomedIn) << "the skipped turn takes the close-up back";
    EXPECT_EQ(Panel().shownLine(), "Time's up!");
    EXPECT_FALSE(foePanel.targetButtonShown());
    // The tap has to find nothing to press. The flag checked next shows that the opponent was not
    // turned backwards by the choice left over from the earlier turn.
    EXPECT_FALSE(game.Tap("avatarButton"));
    EXPECT_FALSE(foe.isBackwards);
    driver->powerupHandle = nullptr;
}

// A fork's question on a three-seat board runs on the turn's clock, which the tap on the warrior stopped: a
// player who never answers loses the turn, and the other seats' castle controls go with it.
TEST_F(MatchHud, AnUnansweredForkQuestionTimesOutWithTheTurn) {
    Load({}, "Ziruri");
    ASSERT_TRUE(StepToPlayersRoll());
    // Leaves the clock stopped, as it is after a warrior has been tapped. The question has to set
    // it going again: were it to stay stopped, the wait of turnTime + 2 below would run out with
    // the player still in turn.
    Panel().PauseTimer();
    bool answered = false;
    // The callback does nothing but note that it ran, and the last check wants it never called:
    // running out of time must not count as choosing a direction.
    driver->DirectionInit(You(), [&](WarriorSeat*, int) { answered = true; });
    game.Step(1.5);
    // Counts over all the active seats, the player's own included. On this board of three seats
    // the result goes from 2 while the question is open to 0 once the turn is lost.
    const auto shown = [&] {
        return std::ranges::count_if(driver->ActiveSeats(),
                                     [](const PlayerController* s) { return s->directionShown; });
    };
    ASSERT_EQ(shown(), 2) << "both rivals offer their castle";
    SaveShot("hud-fork-question");
    const int turns = You().numberOfTurnsPlayed;
    ASSERT_TRUE(game.StepUntil([&] { return driver->GetCurrentPlayer() != &You(); }, PlayerUI::turnTime + 2))
        << "the unanswered question holds the match";
    EXPECT_EQ(You().numberOfTurnsPlayed, turns);
    EXPECT_EQ(Panel().shownLine(), "Time's up!");
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(answered);
}

// One empty hand in a match must not turn a later match's "card or dice" prompt into "dice".
TEST_F(MatchHud, TheReminderAsksForACardOrTheDiceAfterAnEarlierEmptyHand) {
    // The flag is static and so outlives a match. Setting it before Load plays the part of an
    // earlier match that ended with an empty hand.
    PlayerTurnReminderTimer::areCardsUsed = true;
    Load({PowerType::Doubler});
    EXPECT_FALSE(PlayerTurnReminderTimer::areCardsUsed) << "cleared when the match is set up";
    ASSERT_TRUE(StepToPlayersRoll());
    ASSERT_TRUE(game.StepUntil(
        [] { return PlayerTurnReminderTimer::runningPrompt == PromptType::UseCardOrDice; }, 2));
    auto* banner = hud->node().GetInChildren<UserPromptTextAnimation>();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->showing()) << "no reminder before the player idles";
    ASSERT_TRUE(game.StepUntil([&] { return banner->showing(); }, 11));
    EXPECT_EQ(banner->shownText(), "Play a card or roll the dice");
    game.Step(0.6);
    SaveShot("hud-reminder");
}

// While the player holds the dice button the idle reminder waits; letting go starts its count again.
TEST_F(MatchHud, TheReminderWaitsWhileTheDiceButtonIsHeld) {
    Load({});
    ASSERT_TRUE(StepToPlayersRoll());
    auto* banner = hud->node().GetInChildren<UserPromptTextAnimation>();
    ASSERT_NE(banner, nullptr);
    QQuickItem* dice = game.Find("diceButton");
    ASSERT_NE(dice, nullptr);
    // Called by name on the item because a tap would let go again at once, while the test needs
    // the button held across many steps.
    QMetaObject::invokeMethod(dice, "held", Q_ARG(bool, true));
    // Longer than the 10.5 seconds allowed after letting go, so a count that went on running under
    // the finger would have brought the banner up by now.
    game.Step(11);
    EXPECT_FALSE(banner->showing()) << "held past the reminder's wait";
    QMetaObject::invokeMethod(dice, "held", Q_ARG(bool, false));
    EXPECT_TRUE(game.StepUntil([&] { return banner->showing(); }, 10.5));
}

TEST_F(MatchHud, TheReminderAsksForTheDiceOnceTheHandIsEmpty) {
    Load({});
    ASSERT_TRUE(StepToPlayersRoll());
    // The counterpart of the test with a Doubler in hand: with no card dealt the flag is set by
    // the time of the roll, and the prompt asks for the dice alone.
    EXPECT_TRUE(PlayerTurnReminderTimer::areCardsUsed);
    ASSERT_TRUE(
        game.StepUntil([] { return PlayerTurnReminderTimer::runningPrompt == PromptType::UseDice; }, 2));
}

// One slot is dealt three cards in falling order of stars: 3, then 2, then 1. Going down is what
// shows up leftovers, for a star not hidden from the card before would make the count too high.
TEST_F(MatchHud, ARedealtCardShowsExactlyItsOwnStars) {
    Load({PowerType::Crush, PowerType::Odd});
    PowerSlot& slot = Card(0);
    slot.InitSlot(&You(), PowerType::Crush);
    EXPECT_EQ(slot.face().shownStars(), 3);
    slot.InitSlot(&You(), PowerType::Doubler);
    EXPECT_EQ(slot.face().shownStars(), 2);
    EXPECT_FLOAT_EQ(slot.face().spacing(), -2) << "two stars take their own spacing";
    slot.InitSlot(&You(), PowerType::Odd);
    EXPECT_EQ(slot.face().shownStars(), 1);
}

}  // namespace

namespace {

// A bot's card leaves its count slot, which counts one fewer at once, and the seat plays it after the
// flight.
TEST_F(MatchHud, ABotsCardFliesFromItsCountSlotBeforeTheSeatPlaysIt) {
    Load({});
    PlayerController& foe = *driver->ActiveSeats().at(1);
    ASSERT_TRUE(game.StepUntil([&] { return dice->currentPlayer() == &foe; }, 60));
    // Replaces whatever the seat holds, so that the counts are known. This is done once the seat's
    // turn has come, and the panel is then refreshed before its text is read.
    foe.availablePowers = {PowerType::Doubler, PowerType::PlusThree};
    PlayerUI& panel = *hud->opponentPanels().front();
    panel.EnableDisablePowers({});
    EXPECT_EQ(panel.cardCountText(), "x 2");
    // No step of the game lies between this call and the next check, so the count has to drop
    // within the call itself, while the seat still holds both cards.
    dice->botPowerUpUsed(PowerType::PlusThree);
    EXPECT_EQ(panel.cardCountText(), "x 1");
    EXPECT_EQ(foe.availablePowers.size(), 2u) << "the seat plays the card once it has flown";
    ASSERT_TRUE(game.StepUntil([&] { return foe.availablePowers.size() == 1; }, 10));
    EXPECT_EQ(foe.availablePowers.front(), PowerType::Doubler);
    // One more step after the card has left the hand, to catch it being taken off twice: the text
    // must stay at "x 1" and not fall to "x 0".
    game.Step(0.05);
    EXPECT_EQ(panel.cardCountText(), "x 1");
}

}  // namespace

namespace {

TEST_F(MatchHud, AMarkerOverAWarriorThePlayerMayMoveTakesTheTap) {
    Load({});
    ASSERT_TRUE(StepToPlayersRoll());
    WarriorController& warrior = *You().warriorControllers.front();
    // Frees a single warrior without a roll, so exactly one marker is due. The short step that
    // follows gives the panel time to put it up.
    warrior.EnableWarrior(true);
    game.Step(0.05);
    EXPECT_EQ(Panel().shownMarkers(), 1) << "a warrior that may move is marked";
    EXPECT_EQ(PlayerTurnReminderTimer::runningPrompt, PromptType::SelectWarrior);
    game.Step(0.1);
    SaveShot("hud-move-marker");
    ASSERT_TRUE(game.Tap("arrowText"));
    EXPECT_EQ(driver->runningPrompt, PromptType::Moving) << "the tap chose the warrior";
    warrior.DisableSelection();
    game.Step(0.05);
    EXPECT_EQ(Panel().shownMarkers(), 0);
}

// A finger held on a warrior's marker keeps the idle reminder back, lifting it starts the reminder's count
// again, and the tap itself picks the warrior.
TEST_F(MatchHud, AFingerOnAMoveMarkerHoldsTheReminderAndTheTapPicks) {
    Load({});
    ASSERT_TRUE(StepToPlayersRoll());
    auto* banner = hud->node().GetInChildren<UserPromptTextAnimation>();
    ASSERT_NE(banner, nullptr);
    You().warriorControllers.front()->EnableWarrior(true);
    game.Step(0.05);
    QObject* arrow = Panel().markerOf(0).object();
    ASSERT_NE(arrow, nullptr);
    // Pressed without being released, which a tap cannot do. The reminder has to wait for as long
    // as the finger stays down.
    QMetaObject::invokeMethod(arrow, "pointerDown");
    game.Step(11);
    EXPECT_FALSE(banner->showing()) << "held past the reminder's wait";
    QMetaObject::invokeMethod(arrow, "pointerUp");
    EXPECT_TRUE(game.StepUntil([&] { return banner->showing(); }, 10.5));

    std::vector<PromptType> stopsHeard;
    const int tag = 0;
    // Notes the prompt that was running at each stop of the reminder. The first entry gives the
    // order of events: SelectWarrior if the press was heard before the pick, Moving if the pick
    // came first.
    EventManager::PlayerReminderTimerStopEvent.Subscribe(
        &stopsHeard, &tag, [&] { stopsHeard.push_back(driver->runningPrompt); });
    ASSERT_TRUE(game.Tap("arrowText"));
    // Must use the same two addresses as the subscription. The callback writes to a local vector,
    // so it may not stay subscribed beyond this test.
    EventManager::PlayerReminderTimerStopEvent.Unsubscribe(&stopsHeard, &tag);
    EXPECT_EQ(driver->runningPrompt, PromptType::Moving) << "the tap chose the warrior";
    ASSERT_FALSE(stopsHeard.empty());
    EXPECT_EQ(stopsHeard.front(), PromptType::SelectWarrior) << "the press held the reminder before the pick";
}

// Where a marker should hang: at the warrior's indicator parent if it has one, otherwise at the
// warrior's own position.
QVector3D MarkerAnchorOf(const WarriorController& w) {
    return w.selectionIndicatorParent ? w.selectionIndicatorParent.position() : w.self().position();
}

// On each kind of board, at every choice of warrior over several turns, each warrior that may move carries
// its marker over it in the window once the camera has settled.
TEST_F(MatchHud, TheMoveMarkersFollowTheMoversOnEveryKindOfBoard) {
    for (const char* arena : {"Thar", "Himalaya"}) {
        SCOPED_TRACE(arena);
        Load({}, arena);
        // The window in scene coordinates, against which each marker's rectangle is tested further
        // down. Overlapping it is enough, so a marker partly past the edge still passes.
        const QRectF window(QPointF(0, 0), QSizeF(game.runtime().window()->size()));
        for (int choice = 0; choice < 2; ++choice) {
            SCOPED_TRACE(choice);
            // The player rolls each turn until a roll offers a choice of warrior.
            ASSERT_TRUE(game.StepUntil(
                [&] {
                    // This condition also plays the player's turns while it waits: it rolls
                    // whenever the dice are live and answers a fork with the first of the two
                    // answers that can be tapped. A tap that finds nothing does no harm, as the
                    // condition is tried again.
                    if (Panel().diceLive()) game.Tap("diceButton");
                    if (PlayerTurnReminderTimer::runningPrompt == PromptType::SelectDirection)
                        (void)(game.Tap("Go left") || game.Tap("Raid here"));
                    // The prompt alone is not enough: it must also be the player's turn, with at
                    // least one warrior free to move, or the loop below could find no marker to
                    // check.
                    return PlayerTurnReminderTimer::runningPrompt == PromptType::SelectWarrior &&
                           driver->GetCurrentPlayer() == &You() &&
                           std::ranges::any_of(You().warriorControllers,
                                               [](const WarriorController* w) { return w->canMove; });
                },
                600));
            game.Step(2);
            const std::vector<WarriorController*>& warriors = You().warriorControllers;
            int movers = 0, first = -1;
            std::vector<int> slots;
            std::vector<std::vector<QString>> destinations;
            for (int i = 0; i < int(warriors.size()); ++i) {
                // Markers are looked up by the warrior's place in the seat's list, not by its
                // place among the movers, so skipping a warrior must not shift the index.
                if (!warriors[size_t(i)]->canMove) continue;
                ++movers;
                if (first < 0) first = i;
                const engine::Widget marker = Panel().markerOf(i);
                ASSERT_TRUE(marker && marker.node().activeInHierarchy()) << "warrior " << i;
                // The warrior's anchor projected onto the canvas is compared with the marker's own
                // position, which is why the camera has to be at rest by now. A gap of up to 60
                // canvas units is accepted.
                const QVector2D at = hud->selection().CanvasPoint(MarkerAnchorOf(*warriors[size_t(i)]));
                EXPECT_LT((marker.position() - at).length(), 60)
                    << "warrior " << i << " marked where it stands";
                auto* item = qobject_cast<QQuickItem*>(marker.node().get());
                EXPECT_TRUE(window.intersects(item->mapRectToScene(item->boundingRect())));
                // The arrow wears the colour of the warrior's destination markers.
                const int slot = marker.Get("colourSlot").toInt();
                for (CellHandler* cell : warriors[size_t(i)]->lastCells)
                    EXPECT_EQ(engine::Node3D(cell->node()).Get("markerSlot").toInt(), slot)
                        << "warrior " << i;
                slots.push_back(slot);
                // Opened for each mover right after its slot is stored, so that slots[k] and
                // destinations[k] describe the same warrior.
                destinations.emplace_back();
                for (CellHandler* cell : warriors[size_t(i)]->lastCells)
                    destinations.back().push_back(cell->cellId);
            }
            // With every warrior free to move, each warrior's colour tells its destinations apart.
            if (movers == int(warriors.size()) && movers > 1) {
                // Compared only when the lists cover all the warriors, as the colours are worked
                // out from the whole set of destinations passed in.
                EXPECT_EQ(slots, DestinationColourSlots(destinations));
            }
            EXPECT_EQ(Panel().shownMarkers(), movers);
            if (choice == 0) SaveShot(QString("hud-move-marker-") + arena);
            // Guards the tap that follows: without a mover, first would still be -1 and name no
            // marker.
            ASSERT_GT(movers, 0);
            // Tapped by place and not by name, because several markers may be up at once and the
            // tap is meant for the first mover's.
            game.TapAt(Panel().markerOf(first).position());
            game.Step(0.1);
            EXPECT_EQ(Panel().shownMarkers(), 0) << "the tap took the move";
        }
    }
}

}  // namespace

namespace {

// The card handler as the HUD meets it: what it was handed, and which seat was tapped.
class RecordingPlays : public CardPlays {
public:
    // Makes itself the current handler for as long as it lives and leaves none behind, rather than
    // putting back an earlier one. Two alive at once would therefore upset each other.
    RecordingPlays() { SetCurrent(this); }
    ~RecordingPlays() override { SetCurrent(nullptr); }
    void PowerupClicked(PowerType power, bool isBot) override { played.emplace_back(power, isBot); }
    void SeatChosen(PlayerController& seat) override { chosen.push_back(&seat); }
    void CardPicked(PowerType kind, int index) override { picked.emplace_back(kind, index); }
    // Fixed answers, whatever card a test plays, so the Steal in the tests below reaches this
    // handler through the recorded calls alone.
    bool isSteal() const override { return false; }
    bool isSwap() const override { return false; }
    std::vector<std::pair<PowerType, bool>> played;
    std::vector<PlayerController*> chosen;
    std::vector<std::pair<PowerType, int>> picked;
};

TEST_F(MatchHud, TheCardHandlerOffersTheHandAndHearsThePlayAndTheOpponentTapped) {
    Load({PowerType::Steal, PowerType::Doubler});
    RecordingPlays plays;
    ASSERT_TRUE(StepToPlayersRoll());
    CardHud::current().EnableDisablePowers(You(), {PowerType::Doubler}, false, false);
    game.Step(1);  // the fan settles
    PowerSlot& doubler = Card(1);
    ASSERT_EQ(doubler.powerType, PowerType::Doubler);
    EXPECT_TRUE(doubler.isPlayable());
    EXPECT_FALSE(Card(0).isPlayable()) << "a card the handler did not list stays greyed";
    ASSERT_TRUE(game.Tap(doubler.node().name()));
    game.Step(0.6);  // the card's info fades in
    ASSERT_TRUE(game.Tap("Use"));
    ASSERT_TRUE(game.StepUntil([&] { return !plays.played.empty(); }, 10));
    EXPECT_EQ(plays.played.front(), std::make_pair(PowerType::Doubler, false));
    PlayerController& foe = *driver->ActiveSeats().at(1);
    // The recorder notes a play but carries nothing out, so the test opens the choice of an
    // opponent itself.
    CardHud::current().ShowOpponentTargets({&foe}, PowerType::Steal);
    ASSERT_TRUE(game.Tap("avatarButton"));
    ASSERT_EQ(plays.chosen.size(), 1u);
    EXPECT_EQ(plays.chosen.front(), &foe);
}

}  // namespace

namespace {

TEST_F(MatchHud, AnOpponentsCardsAreLaidOutAndTheOnePickedGoesToTheHandler) {
    Load({PowerType::Steal});
    RecordingPlays plays;
    ASSERT_TRUE(StepToPlayersRoll());
    PlayerController& foe = *driver->ActiveSeats().at(1);
    HudCards& cards = hud->cardHud();
    // The list holds the opponent's cards to choose from, and the last argument is the card being
    // played. The use button must therefore read "Steal", not the name of the card picked.
    cards.LayOutCards(foe, {PowerType::Doubler, PowerType::Odd}, PowerType::Steal);
    ASSERT_EQ(cards.laidOut(), 2);
    game.Step(1.5);  // the cards fly into their row
    SaveShot("hud-cards-laid-out");
    // The last child of the row is the second of the two cards, so the handler must be told Odd
    // with index 1, counted from zero.
    const QVector2D second = engine::Widget(hud->choiceRow().node().children().back()).position();
    game.TapAt(second);
    game.Step(0.6);
    QQuickItem* use = game.Find("useButton");
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->property("label").toString(), "Steal") << "the use button names the card being played";
    ASSERT_TRUE(game.Tap("useButton"));
    ASSERT_EQ(plays.picked.size(), 1u);
    EXPECT_EQ(plays.picked.front(), std::make_pair(PowerType::Odd, 1));
    cards.DestroyCards();
    EXPECT_EQ(cards.laidOut(), 0);
}

}  // namespace

namespace {

TEST_F(MatchHud, ASeatPickCountsOnceAndOnlyInItsOwnChoice) {
    Load({PowerType::Backwards});
    RecordingPlays plays;
    ASSERT_TRUE(StepToPlayersRoll());
    PlayerController& foe = *driver->ActiveSeats().at(1);
    CardStage::current().ShowSeatTargets({&foe}, PowerType::Backwards);
    // Were the first choice still listening, the one tap on the avatar would be recorded twice and
    // chosen would hold two entries.
    CardStage::current().ShowSeatTargets({&foe}, PowerType::Backwards);  // a second choice replaces the first
    ASSERT_TRUE(game.Tap("avatarButton"));
    ASSERT_EQ(plays.chosen.size(), 1u);
    EXPECT_EQ(plays.chosen.front(), &foe);
    EXPECT_FALSE(hud->opponentPanels().front()->targetButtonShown());
    // The choice ended with the first tap, so a second finds no button, and the list of chosen
    // seats stays at one.
    EXPECT_FALSE(game.Tap("avatarButton"));
    EXPECT_EQ(plays.chosen.size(), 1u);
}

}  // namespace
