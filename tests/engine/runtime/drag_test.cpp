/*
 * Plays whole drags with mouse and touch and checks the order of callbacks, the drop target and
 * where the card ends up. The card and the drop zone write what happens to them into one shared
 * log, which the tests compare with the expected lines. Each test runs once per pointer kind on a
 * fresh page.
 */
#include <gtest/gtest.h>

#include "engine/runtime/controls.h"
#include "engine/runtime/drag.h"
#include "engine/runtime/templates.h"
#include "recorder.h"
#include "support/game.h"

using Strings = std::vector<std::string>;

namespace {

// A null behaviour becomes "none", which is how a drag that ended over no target shows in the log.
std::string NameOf(const engine::Behaviour* b) {
    return b ? b->node().name().toStdString() : "none";
}

// Moves to the top layer as the drag begins, keeping its place on the canvas, and follows the pointer.
class LiftedCard : public engine::DragSource {
public:
    engine::Widget topLayer{this, "topLayer"};
    // Runs after the base class has handled the move, so a test can cancel the drag or destroy the
    // card in the middle of it.
    std::function<void()> onDrag;

protected:
    void OnBeginDrag(const engine::PointerEvent& e) override {
        test::Log().push_back(NameOf(this) + ":begin" + (e.touch ? ":touch" : ":mouse"));
        engine::Widget(node()).SetParent(topLayer);
    }
    void OnDrag(const engine::PointerEvent& e) override {
        DragSource::OnDrag(e);
        if (onDrag) onDrag();
    }
    void OnEndDrag(const engine::DragEnd& e) override {
        test::Log().push_back(NameOf(this) + ":end:" + NameOf(e.dropTarget) +
                              (e.cancelled ? ":cancelled" : ""));
    }
};

class RecordingDropZone : public engine::DropTarget {
    void OnDrop(engine::DragSource& source, const engine::PointerEvent&) override {
        test::Log().push_back(NameOf(this) + ":took:" + NameOf(&source));
    }
};

}  // namespace

ENGINE_BEHAVIOUR(LiftedCard);
ENGINE_BEHAVIOUR(RecordingDropZone);

namespace {

class Drag : public testing::TestWithParam<test::Game::Pointer> {
protected:
    // The log outlives a single test, so entries of the previous one must go first.
    void SetUp() override { test::Log().clear(); }
    // Members are built in this order: the game has to exist before the page is instantiated, and
    // the page before its children are looked up.
    test::Game game;
    engine::Node page = engine::Instantiate("DragFixture");
    engine::Widget card{page.Find("card")};
    engine::Widget zone{page.Find("zone")};
};

TEST_P(Drag, ACardLiftedToAnotherParentFollowsThePointerOntoTheDropTarget) {
    const QVector2D start = card.position();
    const QVector2D offset = zone.position() - start;
    ASSERT_TRUE(game.Drag("card", offset, 8, GetParam()));

    const char* pointer = GetParam() == test::Game::Pointer::Touch ? "touch" : "mouse";
    // The target takes the card before the card hears that its drag has ended.
    EXPECT_EQ(test::Log(),
              (Strings{std::string("card:begin:") + pointer, "zone:took:card", "card:end:zone"}));
    EXPECT_EQ(card.parent().node(), page.Find("topLayer"));
    EXPECT_NEAR((card.position() - zone.position()).length(), 0, 0.5f);
    EXPECT_FALSE(card.node().Get<LiftedCard>()->dragging());
}

TEST_P(Drag, AMoveShorterThanTheThresholdIsNoDragAndACoveredCardCannotBePicked) {
    const QVector2D start = card.position();
    // (5, 5) is a move of about 7 units, below the threshold. The 300 units of the second drag are
    // well above it, so there it is the cover that prevents the pick.
    ASSERT_TRUE(game.Drag("card", QVector2D(5, 5), 3, GetParam()));
    ASSERT_TRUE(game.Drag("coveredCard", QVector2D(300, 0), 3, GetParam()));
    EXPECT_EQ(test::Log(), Strings{});
    EXPECT_EQ(card.position(), start);
    EXPECT_EQ(card.parent().node(), page.Find("tray"));
}

TEST_P(Drag, ADropAwayFromEveryTargetAndACancelledDragReachNoTarget) {
    ASSERT_TRUE(game.Drag("card", QVector2D(0, 300), 4, GetParam()));
    LiftedCard* lifted = card.node().Get<LiftedCard>();
    // Set after the first drag, so only the second one is cancelled. Its offset is measured anew,
    // because the first drag has moved the card.
    lifted->onDrag = [lifted] { lifted->CancelDrag(); };
    ASSERT_TRUE(game.Drag("card", zone.position() - card.position(), 4, GetParam()));
    // Two drags with a begin and an end each: the ends are entries 1 and 3.
    EXPECT_EQ(test::Log().size(), 4u);
    EXPECT_EQ(test::Log()[1], "card:end:none");
    EXPECT_EQ(test::Log()[3], "card:end:none:cancelled");
}

TEST_P(Drag, ADragWhoseCardIsDestroyedMidwayEndsSilently) {
    LiftedCard* lifted = card.node().Get<LiftedCard>();
    lifted->onDrag = [&] { card.node().Destroy(); };
    ASSERT_TRUE(game.Drag("card", zone.position() - card.position(), 6, GetParam()));
    EXPECT_FALSE(card);
    // Only the begin is logged: a destroyed card gets no OnEndDrag, and the zone no drop.
    EXPECT_EQ(
        test::Log(),
        Strings{"card:begin:" + std::string(GetParam() == test::Game::Pointer::Touch ? "touch" : "mouse")});
    // The next drag starts afresh.
    ASSERT_TRUE(game.Drag("zone", QVector2D(100, 0), 3, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, Drag,
                         testing::Values(test::Game::Pointer::Mouse, test::Game::Pointer::Touch),
                         [](const auto& info) {
                             // The text becomes part of the test's name, where only letters,
                             // digits and underscores are allowed.
                             return info.param == test::Game::Pointer::Touch ? "Touch" : "Mouse";
                         });

}  // namespace
