/*
 * Records the callbacks of a three-level tree, root, child and grandchild, and compares their
 * order as nodes are created, switched, destroyed and stepped. Creation wakes and enables at once,
 * Start waits for the next frame the behaviour is active in, and destruction waits for the frame's
 * end. The log is shared and gets cleared before each part under test. The last tests follow the
 * owners that end a routine.
 */
#include <gtest/gtest.h>

#include "engine/core/frame.h"
#include "engine/runtime/templates.h"
#include "engine/time/routine.h"
#include "recorder.h"
#include "support/game.h"

using test::Recorder;
using Strings = std::vector<std::string>;

namespace {

class Lifecycle : public testing::Test {
protected:
    void SetUp() override { test::Log().clear(); }
    test::Game game;
};

TEST_F(Lifecycle, AwakeAndEnableAtCreationStartBeforeTheNextUpdateDestroyAtTheEndOfTheFrame) {
    engine::Node root = engine::Instantiate("LifecycleFixture");
    // Each node is enabled right after its own Awake, before its child wakes.
    EXPECT_EQ(test::Log(), (Strings{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable",
                                    "grand:Awake", "grand:OnEnable"}));
    test::Log().clear();
    game.Step(1.0 / 60);
    // All Starts come before the first Update, so an Update may rely on what the others set up in
    // Start.
    EXPECT_EQ(test::Log(), (Strings{"root:Start", "child:Start", "grand:Start", "root:Update", "child:Update",
                                    "grand:Update"}));

    engine::Node child = root.Find("child");
    // Destroys the tree from within its own Update, where the handle has to stay valid for the
    // code still running.
    root.Get<Recorder>()->onUpdate = [&] {
        root.Destroy();
        // Still there until the frame ends.
        EXPECT_TRUE(root);
        EXPECT_TRUE(root.destroying());
    };
    test::Log().clear();
    game.Step(1.0 / 60);
    EXPECT_FALSE(root);
    EXPECT_FALSE(child);
    // The others skip their Update once their node is on its way out.
    EXPECT_EQ(test::Log(), (Strings{"root:Update", "root:OnDisable", "child:OnDisable", "grand:OnDisable",
                                    "root:OnDestroy", "child:OnDestroy", "grand:OnDestroy"}));
}

TEST_F(Lifecycle, SetActiveCascadesInOrderAndAwakeWaitsForTheFirstActivation) {
    engine::Node root = engine::Instantiate("LifecycleFixture");
    engine::Node child = root.Find("child"), grand = root.Find("child/grandchild");
    ASSERT_TRUE(grand);
    test::Log().clear();

    child.SetActive(false);
    EXPECT_EQ(test::Log(), (Strings{"child:OnDisable", "grand:OnDisable"}));
    // The node's own switch is untouched; it is inactive only through its parent.
    EXPECT_TRUE(grand.activeSelf());
    EXPECT_FALSE(grand.activeInHierarchy());
    test::Log().clear();
    game.Step(1.0 / 60);
    EXPECT_EQ(test::LogOf({"Start", "Update"}), (Strings{"root:Start", "root:Update"}));

    // Switching off a node already off below an inactive parent changes nothing now, and keeps it off later.
    grand.SetActive(false);
    test::Log().clear();
    child.SetActive(true);
    // The grandchild was switched off by itself in the meantime, so enabling its parent does not
    // bring it back.
    EXPECT_EQ(test::Log(), (Strings{"child:OnEnable"}));
    grand.SetActive(true);
    EXPECT_EQ(test::Log(), (Strings{"child:OnEnable", "grand:OnEnable"}));

    // A node that its template hid, switched on while its parent is off, shows with the parent.
    engine::Node shut = root.Find("child/shut");
    child.SetActive(false);
    shut.SetActive(true);
    child.SetActive(true);
    EXPECT_TRUE(shut.activeInHierarchy());

    // A behaviour added to an inactive node sleeps until the node is activated.
    child.SetActive(false);
    test::Log().clear();
    auto* late = child.Add<Recorder>();
    EXPECT_TRUE(test::Log().empty());
    child.SetActive(true);
    // A behaviour added from code logs under the name "code"; its Awake came only with the
    // activation.
    EXPECT_EQ(test::LogOf({"Awake"}), (Strings{"code:Awake"}));
    EXPECT_TRUE(late->isActiveAndEnabled());
}

TEST_F(Lifecycle, CallbacksMayCreateAndDestroyNodesDuringAnUpdate) {
    engine::Node first = engine::Instantiate("LifecycleFixture");
    engine::Node second = engine::Instantiate("LifecycleFixture");
    game.Step(1.0 / 60);
    engine::Node made;
    first.Get<Recorder>()->onUpdate = [&] {
        second.Destroy();
        made = engine::Instantiate("LifecycleFixture");
        // Destroying twice, or a node inside one being destroyed, is harmless.
        second.Destroy();
        second.Find("child").Destroy();
    };
    test::Log().clear();
    game.Step(1.0 / 60);
    EXPECT_FALSE(second);
    ASSERT_TRUE(made);
    // The new one woke at once and starts before its first Update, in the next frame.
    const Strings thisFrame = test::LogOf({"Start", "Update"});
    EXPECT_EQ(std::count(thisFrame.begin(), thisFrame.end(), "root:Start"), 0);
    test::Log().clear();
    game.Step(1.0 / 60);
    // The callback is still set and makes one more copy in this frame, but that copy starts a
    // frame later, so one set of Starts is logged.
    EXPECT_EQ(test::LogOf({"Start"}), (Strings{"root:Start", "child:Start", "grand:Start"}));
    // Three Updates from the first tree and three from the one made in the previous frame.
    EXPECT_EQ(test::LogOf({"Update"}).size(), 6u);
}

TEST_F(Lifecycle, DisablingABehaviourStopsItsCallbacksAndEndsItsRoutineOwner) {
    engine::Node root = engine::Instantiate("LifecycleFixture");
    auto* recorder = root.Get<Recorder>();
    // Two owners of different length: disabling the behaviour ends the first, only destruction
    // ends the second.
    engine::Watch routines = recorder->routineWatch(), life = recorder->watch();
    recorder->SetEnabled(false);
    EXPECT_FALSE(routines);
    EXPECT_TRUE(life);
    test::Log().clear();
    game.Step(1.0 / 60);
    // Disabling one behaviour does not reach its child nodes, and the root's Start is kept until
    // it is enabled.
    EXPECT_EQ(test::LogOf({"Start"}), (Strings{"child:Start", "grand:Start"}));
    recorder->SetEnabled(true);
    game.Step(1.0 / 60);
    EXPECT_EQ(test::LogOf({"Start"}).back(), "root:Start");
    root.Destroy();
    game.Step(1.0 / 60);
    EXPECT_FALSE(life);
}

}  // namespace

namespace {

// The routine holds a reference, so the counter has to outlive it. It never returns by itself;
// only its owner's end stops it.
engine::Routine Count(int& ticks) {
    for (;;) {
        ++ticks;
        co_await engine::NextFrame();
    }
}

TEST_F(Lifecycle, ARoutineStopsWhenItsNodeIsDeactivatedAndDoesNotComeBack) {
    engine::Node root = engine::Instantiate("LifecycleFixture");
    auto* child = root.Find("child").Get<Recorder>();
    int ticks = 0;
    engine::RoutineHandle routine = child->StartRoutine(Count(ticks));
    game.Step(3.0 / 60);
    EXPECT_TRUE(routine.Running());
    const int seen = ticks;
    EXPECT_GT(seen, 0);
    // Switching off the root is enough: the child becomes inactive through it, and its routine
    // ends.
    root.SetActive(false);
    game.Step(3.0 / 60);
    EXPECT_FALSE(routine.Running());
    root.SetActive(true);
    game.Step(3.0 / 60);
    // Enabling the tree again does not resume the routine, so the count stays where it was.
    EXPECT_EQ(ticks, seen);
}

}  // namespace
