// The roll controller's face decisions: Curse, the faces of the roll-shaping cards, and the move check.
#include <gtest/gtest.h>

#include <set>

#include "dice/dice_controller.h"
#include "dice/dice_fixture.h"

namespace {

// Collects the different faces seen over many rolls. Faces count from zero, so face 5 is a six.
// With a few faces of similar chance, 300 rolls make it practically impossible to miss one.
std::set<int> FacesDrawn(DiceController& dice, const DiceRollRequest& request, int rolls = 300) {
    std::set<int> faces;
    for (int i = 0; i < rolls; ++i) faces.insert(dice.DecideFace(request));
    return faces;
}

TEST(DiceController, CardsDrawFromTheirFaces) {
    struct Case {
        const char* card;
        std::optional<int> parity, range;
        std::set<int> faces;
    };
    // Because faces count from zero, the even rolls 2, 4 and 6 are faces 1, 3 and 5. Parity 0 asks
    // for even and 1 for odd; range 0 asks for the two lowest faces and 1 for the two highest.
    const Case cases[] = {{"Even", 0, {}, {1, 3, 5}},
                          {"Odd", 1, {}, {0, 2, 4}},
                          {"Low", {}, 0, {0, 1}},
                          {"High", {}, 1, {4, 5}}};
    for (const Case& c : cases) {
        DiceFixture f;
        // From here even a six is a legal move, so the preference for playable faces does not
        // narrow the card's set.
        f.Warrior(2);
        DiceController dice(f.match, f.random);
        const DiceRollRequest request{.specialDicePowerEnable = true,
                                      .diceParityOverrideValue = c.parity,
                                      .diceRangeOverrideValue = c.range};
        EXPECT_EQ(FacesDrawn(dice, request), c.faces) << c.card;
    }
}

TEST(DiceController, ACardPrefersFacesThatGiveAMove) {
    DiceFixture f;
    f.Warrior(16);  // three from the end: only 1, 2 or 3 moves it
    DiceController dice(f.match, f.random);
    // Even offers rolls of 2, 4 and 6, and only the 2 fits into the three steps left, which is
    // face 1.
    EXPECT_EQ(FacesDrawn(dice, {.specialDicePowerEnable = true, .diceParityOverrideValue = 0}),
              (std::set<int>{1}));
    // No face of High moves it: any face of the card's set.
    EXPECT_EQ(FacesDrawn(dice, {.specialDicePowerEnable = true, .diceRangeOverrideValue = 1}),
              (std::set<int>{4, 5}));
}

TEST(DiceController, AReRollUnderACardLeavesOutTheFaceThrown) {
    DiceFixture f;
    f.Warrior(2);
    DiceController dice(f.match, f.random);
    const DiceRollRequest request{
        .specialDicePowerEnable = true, .diceRangeOverrideValue = 1, .isReRollUsed = true};
    for (int i = 0; i < 50; ++i) {
        // Set again on each pass, because deciding a face stores it as the previous one; otherwise
        // the 4 just drawn would be left out next and 5 would come up.
        dice.prevDiceVal = 5;
        // The arguments are no parity, the high range and a re-roll. High has faces 4 and 5, so
        // leaving out the 5 thrown before leaves 4.
        EXPECT_EQ(dice.GetDiceValue({}, 1, true), 4);
    }
    dice.prevDiceVal = 4;
    EXPECT_EQ(dice.DecideFace(request), 5);
}

TEST(DiceController, ACursedSeatNeverRollsASixEvenWithACard) {
    DiceFixture f;
    f.Warrior(2);
    DiceController dice(f.match, f.random);
    std::array<int, 6> counts{};
    const int rolls = 6000;
    // The request also carries the High card, which alone would give faces 4 and 5. An even spread
    // over faces 0 to 4 shows that the curse decides and the card is ignored.
    for (int i = 0; i < rolls; ++i)
        ++counts[size_t(dice.DecideFace(
            {.cursePowerEnable = true, .specialDicePowerEnable = true, .diceRangeOverrideValue = 1}))];
    EXPECT_EQ(counts[5], 0);
    // Each of the five faces is expected 1200 times. The standard deviation is about 31, so a
    // margin of 150 is nearly five of them.
    for (int face = 0; face < 5; ++face) EXPECT_NEAR(counts[size_t(face)], rolls / 5.0, 150) << face;
    // The six is kept out of the draw without being taken from this list, which must still hold
    // all six faces for later rolls.
    EXPECT_EQ(dice.diceValueProbability, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(DiceController, WithoutACardTheWeightedChoiceDecides) {
    DiceFixture f;
    f.Warrior(4);
    f.match.forcedFace = 3;
    DiceController dice(f.match, f.random);
    EXPECT_EQ(dice.DecideFace({}), 3);
    // The face is stored both here and in the manipulator, and the two must agree.
    EXPECT_EQ(dice.prevDiceVal, 3);
    EXPECT_EQ(dice.diceManipulator.prevDiceVal, 3);
}

TEST(DiceController, AMoveIsPossibleUnlessTheRouteEndsOrAFencedCastleIsAhead) {
    struct Case {
        const char* name;
        int warrior;
        int roll;
        bool fence;
        LayoutType layout;
        bool possible;
    };
    // The route ends at 19: 16 + 3 is allowed and 16 + 4 is not. The castle is at 10, so it lies
    // three ahead of 7, where even a roll of 1 is refused, and five ahead of 5, where a 6 may pass
    // it.
    const Case cases[] = {
        {"open road", 2, 6, false, LayoutType::YLayout, true},
        {"past the end", 16, 4, false, LayoutType::YLayout, false},
        {"exactly to the end", 16, 3, false, LayoutType::YLayout, true},
        {"a fenced castle three ahead, whatever the roll", 7, 1, true, LayoutType::YLayout, false},
        {"a fenced castle five ahead", 5, 6, true, LayoutType::YLayout, true},
    };
    for (const Case& c : cases) {
        DiceFixture f;
        f.Warrior(c.warrior);
        // The fence belongs to the other seat here; the seat's own is tried after the loop.
        f.seat(1).fenceRunning = c.fence;
        f.match.layoutSelected = c.layout;
        DiceController dice(f.match, f.random);
        EXPECT_EQ(dice.CheckMovePossible(c.roll), c.possible) << c.name;
    }
    // On Sprint the seat's own Fence locks the castle too.
    DiceFixture f;
    f.Warrior(7);
    f.seat().fenceRunning = true;
    DiceController dice(f.match, f.random);
    // Warrior, fence and roll stay the same for both checks, so the layout alone turns the answer.
    EXPECT_TRUE(dice.CheckMovePossible(1));
    f.match.layoutSelected = LayoutType::Sprint;
    EXPECT_FALSE(dice.CheckMovePossible(1));
}

TEST(BotDelay, NeverRepeatsThePreviousOneUnlessFourRedrawsDo) {
    std::vector<int> draws;
    // Makes a source that plays back a fixed list. The list is shared and replaced by each call,
    // so a source must be used up before the next one is made, and it must hold enough values
    // since the index is not checked.
    auto from = [&](std::vector<int> values) {
        draws = std::move(values);
        return [&, i = size_t(0)]() mutable { return draws[i++]; };
    };
    float previous = 3;
    EXPECT_EQ(DrawDifferentDelay(from({3, 3, 2}), previous), 2);
    EXPECT_EQ(previous, 2);
    // Five values are the first draw and four redraws. Three redraws repeat the 2 and the fourth
    // gives 5, which is returned while the remembered delay stays 2.
    EXPECT_EQ(DrawDifferentDelay(from({2, 2, 2, 2, 5}), previous), 5);
    EXPECT_EQ(previous, 2) << "a delay reached only by the fourth redraw is not kept";
    // When the last redraw repeats as well, the delay is returned all the same, so the drawing
    // always ends.
    EXPECT_EQ(DrawDifferentDelay(from({2, 2, 2, 2, 2}), previous), 2);
    EXPECT_EQ(DrawDifferentDelay(from({2, 2, 2, 2, 4}), previous, true), 4);
    EXPECT_EQ(previous, 4) << "a card delay is kept";
}

}  // namespace
