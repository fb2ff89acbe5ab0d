// A new match's opening, on a board of its own and on one whose seats share the track: the track and the
// warriors wait above the board, the landing shakes the camera, they slide down into place, the title banner
// follows, and only then does the first turn start.
#include <gtest/gtest.h>

#include <vector>

#include "core/event_manager.h"
#include "engine/core/clock.h"
#include "engine/runtime/node3d.h"
#include "match/board/cell_handler.h"
#include "match_fixture.h"
#include "warriors/warrior_controller.h"

namespace {

struct Moments {
    double shake = -1, banner = -1;
    int shakes = 0, banners = 0;
};

class MatchOpening : public testing::TestWithParam<const char*> {};

TEST_P(MatchOpening, TheTrackAndTheWarriorsLandBeforeTheBannerAndTheFirstTurn) {
    Moments seen;
    int tag = 0;
    auto now = [] { return engine::clock().RealTime(); };
    EventManager::OnDiceValue6Event.Subscribe(&tag, &tag, [&](float, float, int, float) {
        ++seen.shakes;
        seen.shake = now();
    });
    EventManager::WordCollisionTextAnimEvent.Subscribe(&tag, &tag, [&] {
        ++seen.banners;
        seen.banner = now();
    });
    test::MatchStage m({.arena = GetParam()});
    std::vector<engine::Node3D> track, figures;
    for (PlayerController* seat : m.driver().ActiveSeats())
        for (CellHandler* cell : seat->cells)
            if (cell->type != CellType::BASE && cell->type != CellType::TOLVANE)
                track.emplace_back(cell->node());
    for (PlayerController* seat : m.driver().ActiveSeats())
        for (WarriorController* w : seat->warriorControllers) figures.push_back(w->warriorModel);
    ASSERT_FALSE(track.empty());
    ASSERT_FALSE(figures.empty());
    std::vector<float> figureRest;
    figureRest.reserve(figures.size());
    for (const engine::Node3D& cell : track)
        EXPECT_FLOAT_EQ(cell.localPosition().y(), GameController::kCellLift);
    for (const engine::Node3D& figure : figures)
        figureRest.push_back(figure.localPosition().y() - GameController::kWarriorLift);

    ASSERT_TRUE(m.game().StepUntil([&] { return m.driver().isGameStarted; }, 30));
    const double firstTurn = now();
    for (const engine::Node3D& cell : track) EXPECT_NEAR(cell.localPosition().y(), 0, 1e-4);
    for (size_t i = 0; i < figures.size(); ++i)
        EXPECT_NEAR(figures[i].localPosition().y(), figureRest[i], 1e-4);
    EXPECT_EQ(seen.shakes, 1);
    EXPECT_EQ(seen.banners, 1);
    EXPECT_LT(seen.shake, seen.banner);
    EXPECT_LT(seen.banner, firstTurn);
    EventManager::OnDiceValue6Event.Unsubscribe(&tag, &tag);
    EventManager::WordCollisionTextAnimEvent.Unsubscribe(&tag, &tag);
}

INSTANTIATE_TEST_SUITE_P(Boards, MatchOpening, testing::Values("Thar", "Dwarka"));

}  // namespace
