#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QPixmapCache>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/runtime/scene.h"
#include "engine/time/timeline.h"
#include "recorder.h"
#include "support/game.h"

namespace {

class Scenes : public testing::Test {
protected:
    void SetUp() override {
        engine::SetSceneList({{"First", "LifecycleFixture"}, {"Second", "FieldsFixture"}});
        test::Log().clear();
    }
    test::Game game;
};

TEST_F(Scenes, AnAsyncLoadHeldAtNinetyPercentWakesNothingUntilAllowed) {
    engine::SceneLoad load = engine::LoadSceneAsync("First");
    load.SetAllowActivation(false);
    std::vector<engine::Scene> done;
    load.OnDone([&](engine::Scene s) { done.push_back(s); });
    float last = 0;
    for (int i = 0; i < 30; ++i) {
        game.Step(1.0 / 60);
        EXPECT_GE(load.progress(), last);
        last = load.progress();
    }
    EXPECT_FLOAT_EQ(load.progress(), 0.9f);
    EXPECT_FALSE(load.isDone());
    EXPECT_TRUE(test::Log().empty());
    EXPECT_TRUE(engine::LoadedScenes().empty());

    load.SetAllowActivation(true);
    game.Step(1.0 / 60);
    ASSERT_TRUE(load.isDone());
    EXPECT_FLOAT_EQ(load.progress(), 1);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0], engine::ActiveScene());
    EXPECT_EQ(done[0].name(), "First");
    EXPECT_EQ(test::LogOf({"Awake"}).size(), 3u);
    EXPECT_TRUE(done[0].root().activeInHierarchy());
    // Waking the scene was that frame's work: its behaviours start in the next one, each before its Update.
    EXPECT_TRUE(test::LogOf({"Start", "Update"}).empty());
    game.Step(1.0 / 60);
    const std::vector<std::string> started = test::LogOf({"Start", "Update"});
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(test::LogOf({"Start"}).size(), 3u);
    EXPECT_NE(started.front().find(":Start"), std::string::npos);
}

// Whatever the window holds by that name, shown or not.
QObject* Held(const QString& name) {
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            if (QObject* found = quick->contentItem()->findChild<QObject*>(name)) return found;
    return nullptr;
}

// A load held at its activation by an owner that has since gone can never be released: it is given up
// with its tree, and the load asked after it goes on.
TEST_F(Scenes, AHeldLoadThatNoHandleCanReleaseIsGivenUpAndTheNextLoadGoesOn) {
    {
        engine::SceneLoad held = engine::LoadSceneAsync("First");
        held.SetAllowActivation(false);
        ASSERT_TRUE(game.StepUntil([&] { return held.progress() >= 0.9f; }, 2));
        ASSERT_NE(Held("First"), nullptr);
    }
    engine::SceneLoad next = engine::LoadSceneAsync("Second");
    ASSERT_TRUE(game.StepUntil([&] { return next.isDone(); }, 2));
    game.Step(1.0 / 60);
    EXPECT_EQ(Held("First"), nullptr);
    ASSERT_EQ(engine::LoadedScenes().size(), 1u);
    EXPECT_EQ(engine::LoadedScenes().front().name(), "Second");
    EXPECT_TRUE(test::LogOf({"Awake"}).empty()) << "nothing of the given-up scene woke";
}

// The frame that wakes a scene does nothing more: what its templates make over frames by themselves (an
// asynchronous loader's content) begins in the next.
TEST_F(Scenes, TheFrameThatWakesASceneLeavesItsLoadersContentToTheNext) {
    engine::SetSceneList({{"Late", "LateContentFixture"}});
    engine::SceneLoad load = engine::LoadSceneAsync("Late");
    ASSERT_TRUE(game.StepUntil([&] { return load.isDone(); }, 1));
    const QObject* loader = load.scene().root().get()->findChild<QObject*>("lateContent");
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->property("item").value<QObject*>(), nullptr);
    game.Step(1.0 / 60);
    EXPECT_NE(loader->property("item").value<QObject*>(), nullptr);
}

TEST_F(Scenes, AFewFramesAfterASceneUnloadsThePicturesNoItemShowsAreLetGo) {
    engine::Scene first = engine::LoadScene("First");
    QPixmap picture(64, 64);
    picture.fill(Qt::red);
    QPixmapCache::insert("picture of the first scene", picture);
    engine::UnloadScene(first);
    game.Step(1.0 / 60);
    QPixmap found;
    EXPECT_TRUE(QPixmapCache::find("picture of the first scene", &found))
        << "not while the renderer may use it";
    for (int frame = 0; frame < 20; ++frame) game.Step(1.0 / 60);
    EXPECT_FALSE(QPixmapCache::find("picture of the first scene", &found));
}

TEST_F(Scenes, ASingleLoadReplacesTheScenesButKeepsWhatWasKept) {
    engine::Scene first = engine::LoadScene("First");
    engine::Watch firstOwner = engine::DefaultOwner();
    EXPECT_TRUE(firstOwner == first.watch());
    engine::Node kept = first.root().Find("child");
    kept.KeepAcrossSceneLoads();
    engine::Scene extra = engine::LoadScene(1, engine::LoadMode::Additive);
    EXPECT_EQ(engine::LoadedScenes().size(), 2u);
    EXPECT_EQ(engine::ActiveScene(), first);

    engine::Scene second = engine::LoadScene("First");
    EXPECT_FALSE(firstOwner);  // delayed calls owned by the old scene die with it
    game.Step(1.0 / 60);
    EXPECT_FALSE(first);
    EXPECT_FALSE(extra);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(kept.activeInHierarchy());
    EXPECT_EQ(engine::ActiveScene(), second);
    EXPECT_EQ(engine::FindNode("First/child/grandchild").parent(), second.root().Find("child"));
    EXPECT_THROW(engine::LoadScene("Nowhere"), engine::BindError);
}

}  // namespace
