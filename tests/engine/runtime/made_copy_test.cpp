// A copy of a template made over frames ahead of its use: asleep while it is made, woken as a fresh copy
// when taken, with the copies it names made ahead too and kept for its Start; dropped half made, it leaves
// nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "engine/runtime/made_ahead.h"
#include "engine/runtime/templates.h"
#include "recorder.h"
#include "support/game.h"

namespace {

// Makes its parts as it wakes and in its Start, as a screen makes its cards.
class PartMaker : public engine::Behaviour {
public:
    engine::Tuned<QString> part{this, "part", ""};
    engine::Tuned<int> count{this, "count", 0};
    engine::Tuned<int> startCount{this, "startCount", 0};
    std::vector<engine::Node> made;

protected:
    void Awake() override { Make(count); }
    void Start() override { Make(startCount); }

private:
    void Make(int parts) {
        for (int i = 0; i < parts; ++i) made.push_back(engine::Instantiate(part, node()));
    }
};

std::vector<std::string> Wakes() {
    return test::LogOf({"Awake", "OnEnable"});
}

// The hidden holders of copies being made, and what each holds.
std::vector<engine::Node> Holders(const engine::Node& parent) {
    std::vector<engine::Node> found;
    for (const engine::Node& child : parent.children())
        if (child.name() == "madeAhead") found.push_back(child);
    return found;
}

class MadeCopyTest : public testing::Test {
protected:
    MadeCopyTest() {
        parent = engine::Instantiate("LifecycleFixture");
        test::Log().clear();
        engine::SetCopyMakingBudget(1);
    }
    // Steps frames until the copy is made; the frames it took.
    int MakeOverFrames(engine::MadeCopy& copy) {
        int frames = 0;
        while (!copy.ready() && frames < 2000) game.Step(1.0 / 60), ++frames;
        return frames;
    }
    test::Game game;
    engine::Node parent;
};

TEST_F(MadeCopyTest, ItSleepsWhileMadeAndWakesAsAFreshCopyWithTheCopiesItNamedMadeAhead) {
    engine::Node fresh = engine::Instantiate("MadeCopyFixture", parent);
    const std::vector<std::string> freshWake = Wakes();
    fresh.Destroy();
    game.Step(1.0 / 60);
    test::Log().clear();

    engine::MadeCopy copy("MadeCopyFixture", parent);
    EXPECT_GT(MakeOverFrames(copy), 1);
    EXPECT_TRUE(Wakes().empty()) << "nothing wakes while it is made";
    ASSERT_EQ(Holders(parent).size(), 1u);
    std::vector<QObject*> madeParts;
    for (const engine::Node& held : Holders(parent).front().children())
        if (held.name() == "part") madeParts.push_back(held.get());
    EXPECT_EQ(madeParts.size(), 3u);

    engine::Node taken = copy.Take();
    EXPECT_EQ(taken.parent(), parent);
    EXPECT_EQ(Wakes(), freshWake) << "woken in the order a fresh copy wakes";
    const auto& parts = taken.Get<PartMaker>()->made;
    EXPECT_EQ(parts.size(), 2u) << "made as it wakes";
    // Its Start, the next frame, takes the last named copy made ahead, then makes one afresh.
    game.Step(1.0 / 60);
    ASSERT_EQ(parts.size(), 4u);
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i].parent(), taken);
        EXPECT_EQ(i < 3, std::ranges::find(madeParts, parts[i].get()) != madeParts.end()) << i;
    }
    game.Step(1.0 / 60);
    EXPECT_TRUE(Holders(parent).empty());
}

TEST_F(MadeCopyTest, DroppedHalfMadeItLeavesNothing) {
    auto copy = std::make_unique<engine::MadeCopy>("MadeCopyFixture", parent);
    game.Step(1.0 / 60);
    ASSERT_FALSE(copy->ready());
    copy.reset();
    game.Step(0.5);
    EXPECT_TRUE(Holders(parent).empty());
    EXPECT_TRUE(Wakes().empty());
}

}  // namespace

ENGINE_BEHAVIOUR(PartMaker);
