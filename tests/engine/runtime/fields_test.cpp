/*
 * Instantiates templates carrying a behaviour with every kind of bound field, and checks that the
 * fields are filled before Awake or that creation throws a BindError. The error must name the
 * template and the field, and a failed creation must leave no behaviour registered.
 */
#include <gtest/gtest.h>

#include "engine/runtime/controls.h"
#include "engine/runtime/lifecycle.h"
#include "engine/runtime/templates.h"
#include "recorder.h"
#include "support/game.h"

namespace {

// Binds every kind of field; BrokenFixture lacks the ids, FieldsFixture has them.
class NeedsNames : public engine::Behaviour {
public:
    engine::Label title{this, "title"};
    engine::Tuned<float> speed{this, "speed", 1};
    // Has no default, unlike the other two tuned fields; it is the name the error for
    // BrokenFixture must give.
    engine::Tuned<int> count{this, "count"};
    engine::Tuned<QString> mood{this, "mood", "calm"};
    engine::List<engine::Widget> cells{this, "cells"};
    engine::TemplateRef rowTemplate{this, "rowTemplate"};
    // Copied in Awake, so the test can tell that the label was bound by then and not merely by the
    // time Instantiate returned.
    QString titleAtAwake;

protected:
    void Awake() override { titleAtAwake = title.text(); }
};
ENGINE_BEHAVIOUR(NeedsNames);

TEST(Fields, BindIdsTunedValuesListsAndTemplatesBeforeAwake) {
    test::Game game;
    engine::Node root = engine::Instantiate("FieldsFixture");
    auto* b = root.Get<NeedsNames>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->titleAtAwake, "Title");
    EXPECT_FLOAT_EQ(b->speed, 2.5f);
    EXPECT_EQ(b->count.get(), 3);
    // The same text as the field's default.
    EXPECT_EQ(b->mood.get(), "calm");
    ASSERT_EQ(b->cells.size(), 2u);
    EXPECT_NE(b->cells[0].object(), b->cells[1].object());
    engine::Node row = b->rowTemplate.Instantiate(root);
    EXPECT_TRUE(row.Get<test::Recorder>());
    EXPECT_EQ(row.parent(), root);
}

TEST(Fields, AMissingNameFailsAtOnceWithTheFileAndTheName) {
    test::Game game;
    const size_t before = engine::Lifecycle::All().size();
    try {
        engine::Instantiate("BrokenFixture");
        FAIL() << "a missing id must throw";
    } catch (const engine::BindError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("BrokenFixture.qml"), std::string::npos) << what;
        // The message gives the behaviour's class and the field, after the template's file name.
        EXPECT_NE(what.find("NeedsNames.count"), std::string::npos) << what;
    }
    // Nothing of the failed instance is left running.
    EXPECT_EQ(engine::Lifecycle::All().size(), before);
    // Runs a frame after the failure, so anything left half made would get its chance to act.
    game.Step(1.0 / 60);
}

TEST(Fields, AnUnknownTemplateIsNamed) {
    test::Game game;
    try {
        engine::Instantiate("NoSuchTemplate");
        FAIL();
    } catch (const engine::BindError& e) {
        EXPECT_NE(std::string(e.what()).find("NoSuchTemplate"), std::string::npos);
    }
}

}  // namespace
