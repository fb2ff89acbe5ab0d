// A scene with a 3D view opens over a few frames on a shown window: its waking frame draws none of it,
// and then its parts come in a batch a frame, each at its own opacity in the end.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <map>
#include <set>

#include "engine/runtime/scene.h"
#include "support/game.h"

namespace {

class StagedReveal : public testing::Test {
protected:
    void SetUp() override {
        engine::SetSceneList({{"Staged", "StagedViewFixture"}, {"Looks", "StagedLooksFixture"}});
    }

    // The scene, loaded as the game loads a level: a little each frame, until it wakes.
    engine::Scene Open(const QString& name = "Staged") {
        engine::SceneLoad load = engine::LoadSceneAsync(name);
        EXPECT_TRUE(game.StepUntil([&] { return load.isDone(); }, 2));
        return load.scene();
    }
    static std::vector<QObject*> Parts(const engine::Scene& scene) {
        std::vector<QObject*> parts;
        parts.reserve(13);
        for (int i = 0; i < 12; ++i) parts.push_back(scene.root().Find(QString("part%1").arg(i)).get());
        parts.push_back(scene.root().Find("halfFaded").get());
        return parts;
    }
    static int Held(const std::vector<QObject*>& parts) {
        return int(std::count_if(parts.begin(), parts.end(),
                                 [](QObject* p) { return p->property("opacity").toDouble() == 0; }));
    }

    test::Game game{QSize(270, 585)};
};

TEST_F(StagedReveal, OnAShownWindowTheViewsPartsComeOverTheFramesAfterTheSceneWakes) {
    game.runtime().Show();
    QCoreApplication::processEvents();  // the window is in sight once the platform says so
    const engine::Scene scene = Open();
    const std::vector<QObject*> parts = Parts(scene);
    for (QObject* part : parts) ASSERT_NE(part, nullptr);
    // Left out of the drawing that follows its waking frame, every part held back.
    EXPECT_FALSE(scene.root().get()->property("visible").toBool());
    EXPECT_EQ(Held(parts), 13);
    // A part the game fades meanwhile keeps the game's opacity.
    parts[11]->setProperty("opacity", 0.25);

    // Then the first share, with the scene shown.
    game.Step(1.0 / 60);
    EXPECT_TRUE(scene.root().activeInHierarchy());
    int last = Held(parts);
    EXPECT_GT(last, 6);
    EXPECT_LT(last, 12);
    for (int frame = 0; frame < 6; ++frame) {
        game.Step(1.0 / 60);
        EXPECT_TRUE(scene.root().activeInHierarchy());
        EXPECT_LE(Held(parts), last);
        last = Held(parts);
    }
    EXPECT_EQ(last, 0);
    for (int i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ(parts[size_t(i)]->property("opacity").toDouble(), 1) << i;
    EXPECT_DOUBLE_EQ(parts[11]->property("opacity").toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(parts[12]->property("opacity").toDouble(), 0.5);
}

// The renderer builds a material's shaders as it first draws it, the costliest part of a first drawing: no
// frame of the opening shows more than one look that it has not shown before, and a part holding two is
// spread over its children. Models of a look already shown come with the others.
TEST_F(StagedReveal, NoFrameOfTheOpeningBringsMoreThanOneNewLook) {
    game.runtime().Show();
    QCoreApplication::processEvents();
    const engine::Scene scene = Open("Looks");
    const std::map<QString, QString> lookOf = {
        {"toyA", "toy"},    {"toyB", "toy"},    {"toyC", "toy"},         {"lit", "lit"},
        {"plain", "plain"}, {"unlit", "unlit"}, {"coloured", "coloured"}};
    // A piece shows once neither it, its model nor the part that holds it waits at no opacity.
    auto shown = [&scene](const QString& piece) {
        for (const QString& name : {piece, piece + "Model", QString("pair")}) {
            if (name == "pair" && piece != "unlit" && piece != "coloured") continue;
            if (scene.root().Find(name).get()->property("opacity").toDouble() == 0) return false;
        }
        return true;
    };
    std::set<QString> looksShown, piecesShown;
    std::map<QString, int> frameOf;
    for (int frame = 0; frame < 20 && piecesShown.size() < lookOf.size(); ++frame) {
        game.Step(1.0 / 60);
        std::set<QString> newLooks;
        for (const auto& [piece, look] : lookOf) {
            if (piecesShown.contains(piece) || !shown(piece)) continue;
            piecesShown.insert(piece);
            frameOf[piece] = frame;
            if (!looksShown.contains(look)) newLooks.insert(look);
        }
        EXPECT_LE(newLooks.size(), 1U) << "frame " << frame;
        looksShown.insert(newLooks.begin(), newLooks.end());
    }
    EXPECT_EQ(piecesShown.size(), lookOf.size());
    EXPECT_EQ(looksShown.size(), 5U);
    EXPECT_NE(frameOf["unlit"], frameOf["coloured"]);
    // The kit's material once shown, its other models wait for nothing but their share of the spread.
    EXPECT_LE(frameOf["toyB"], frameOf["lit"]);
}

TEST_F(StagedReveal, AWindowOutOfSightShowsTheWholeSceneAtOnce) {
    const engine::Scene scene = Open();
    EXPECT_TRUE(scene.root().activeInHierarchy());
    EXPECT_EQ(Held(Parts(scene)), 0);
}

}  // namespace
