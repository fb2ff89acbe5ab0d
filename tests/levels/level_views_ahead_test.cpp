// A level scene loaded over frames, as the menus load one, makes its board's cells and its warriors while
// it waits to wake, and its set-up takes those in place of fresh copies; its castles are made over the frames
// after. The match opens whole, and its rules draw as a set-up that made everything afresh draws.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QtQuick3D/QQuick3DObject>
#include <set>

#include "app/scenes.h"
#include "engine/data/random.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "levels/arena_match.h"
#include "levels/level_match.h"
#include "levels/level_scenes.h"
#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/user_data.h"
#include "platform/services.h"
#include "support/game.h"
#include "warriors/warrior_controller.h"

namespace {

QObject* FindNamed(QObject* root, const QString& name) {
    for (QObject* child : root->findChildren<QObject*>())
        if (child->objectName() == name) return child;
    return nullptr;
}

// Shown on the screen: it and every node above it visible, none faded out.
bool Shown(const QQuick3DObject* node) {
    for (; node; node = node->parentItem())
        if (!node->property("visible").toBool() || node->property("opacity").toDouble() <= 0) return false;
    return true;
}

class LevelViewsAhead : public testing::Test {
protected:
    void SetUp() override {
        platform::Services::MakeCurrent(&services);
        RegisterScenes();
    }
    void TearDown() override {
        for (const engine::Scene& scene : engine::LoadedScenes())
            if (ArenaOfScene(scene.name()) != Battlefield::NA) engine::UnloadScene(scene);
        game.Step(0.1);
        platform::Services::MakeCurrent(nullptr);
        UserData::gamestate = UserData::GameState::NA;
        UserData::leveldetails.reset();
    }

    // The level's match once its driver has set it up, and the next draw of the rules after the set-up.
    struct Opened {
        LevelMatch* level = nullptr;
        uint64_t nextDraw = 0;
    };
    Opened OpenedMatch(const engine::Scene& scene) {
        auto* level = scene.root().Find("match").Get<LevelMatch>();
        if (!level ||
            !game.StepUntil([&] { return level->driver() && !level->driver()->ActiveSeats().empty(); }, 1))
            return {};
        return {level, engine::rules().Next()};
    }

    test::Game game;
    platform::Services services{{.dataFolder = game.dataFolder().path()}};
};

TEST_F(LevelViewsAhead, TheSetUpTakesTheCellsAndWarriorsMadeWhileTheSceneLoadedAndTheMatchOpensWhole) {
    for (Battlefield arena : {Battlefield::Thar, Battlefield::Kurukshetra, Battlefield::Devurod}) {
        const std::string name(Name(arena));
        // Made afresh in the frame of the set-up, as a scene loaded at once is.
        engine::rules().Seed(7);
        ChooseArenaMatch(arena, WarriorType::Bue);
        const Opened fresh = OpenedMatch(engine::LoadScene(LevelSceneIndex(arena)));
        ASSERT_NE(fresh.level, nullptr) << name;

        engine::rules().Seed(7);
        ChooseArenaMatch(arena, WarriorType::Bue);
        engine::SceneLoad load =
            engine::LoadSceneAsync(QString::fromStdString(name), engine::LoadMode::Single);
        load.SetAllowActivation(false);
        ASSERT_TRUE(game.StepUntil([&] { return load.progress() >= 0.9f; }, 5)) << name;
        game.Step(2);
        QObject* holder = nullptr;
        for (QQuickItem* item : engine::Runtime::instance()->canvasRoot()->childItems())
            if (item->objectName() == QString::fromStdString(name) && !item->isVisible())
                holder = FindNamed(item, "madeAhead");
        ASSERT_NE(holder, nullptr) << name;
        std::set<const QObject*> made;
        for (const QObject* copy : holder->children()) made.insert(copy);
        load.SetAllowActivation(true);
        ASSERT_TRUE(game.StepUntil([&] { return load.isDone(); }, 1)) << name;
        const Opened ahead = OpenedMatch(load.scene());
        ASSERT_NE(ahead.level, nullptr) << name;
        EXPECT_EQ(ahead.nextDraw, fresh.nextDraw) << name << ": the set-up drew as a fresh one draws";

        GameController& match = *ahead.level->driver();
        int warriors = 0, cells = 0;
        for (PlayerController* seat : match.ActiveSeats()) {
            EXPECT_EQ(seat->GetWarriors().size(), seat->baseCells.size()) << name;
            for (const WarriorController* warrior : seat->GetWarriors()) {
                EXPECT_TRUE(made.count(warrior->node().get())) << name << ": a warrior made afresh";
                ++warriors;
            }
            for (const CellHandler* cell : seat->cells) {
                EXPECT_TRUE(made.count(cell->node().get())) << name << ": a cell made afresh";
                ++cells;
            }
        }
        EXPECT_GT(warriors, 0) << name;
        EXPECT_GT(cells, 0) << name;
        game.Step(1.0 / 30);
        EXPECT_TRUE(holder->children().isEmpty()) << name << ": the copies nobody took are gone";

        // By the end of the fade-in every warrior, cell and castle shows in its place; the castles, made over
        // the frames after the set-up, too.
        game.Step((GameController::kFadeInDelay + GameController::kFadeIn) / 1.4 + 0.5, 1.0 / 30);
        for (PlayerController* seat : match.ActiveSeats()) {
            ASSERT_NE(seat->tolvaneCell, nullptr) << name;
            EXPECT_NE(seat->tolvaneCell->node().get()->findChild<QObject*>("winBanner"), nullptr)
                << name << ": a castle made";
            for (const WarriorController* warrior : seat->GetWarriors())
                EXPECT_TRUE(Shown(qobject_cast<QQuick3DObject*>(warrior->node().get()))) << name;
            for (const CellHandler* cell : seat->cells)
                EXPECT_TRUE(Shown(qobject_cast<QQuick3DObject*>(cell->node().get()))) << name;
        }
    }
}

// The work of a level that wakes whole is shared out over the frames behind the loading screen: the frame
// that wakes its tree starts nothing, the next one starts the level's own behaviours (the match lays out its
// board and seats), and the one after starts what they made (the driver, which sets the match up).
TEST_F(LevelViewsAhead, TheWakeTheLevelsStartAndTheSetUpTakeAFrameEach) {
    ChooseArenaMatch(Battlefield::Dandak, WarriorType::Bue);
    engine::SceneLoad load = engine::LoadSceneAsync("Dandak", engine::LoadMode::Single);
    ASSERT_TRUE(game.StepUntil([&] { return load.isDone(); }, 10));
    auto* level = load.scene().root().Find("match").Get<LevelMatch>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->driver(), nullptr) << "the frame that woke the level started it";
    game.Step(1.0 / 60);
    ASSERT_NE(level->driver(), nullptr);
    EXPECT_TRUE(level->driver()->ActiveSeats().empty()) << "the match set up in the frame the level started";
    game.Step(1.0 / 60);
    EXPECT_FALSE(level->driver()->ActiveSeats().empty());
}

}  // namespace
