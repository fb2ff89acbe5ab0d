/*
 * Holds the fixed texts, art folder and rank of the card kinds in one table and copies the
 * matching row into a card definition. The kind is the key, so shown names can change without
 * touching the lookup. A new card needs its own row here, or its definition keeps whatever
 * presentation it had before.
 */
#include "powers/card_faces.h"

#include <array>

#include "powers/power_base.h"

namespace {

// The folder is kept apart from the name because the two can differ: the Random kind lives in
// "random" but is shown as Wild Card, and Plus Six uses "plus_six".
struct CardFace {
    PowerType type;
    const char* folder;  // under art/cards/
    const char* name;
    const char* description;
    int strength;  // 1 to 3
};

// Each text says exactly what the card does in play.
constexpr std::array kFaces = {
    CardFace{PowerType::Arrows, "arrows", "Arrows", "Every enemy warrior in play is pushed back 3 cells.", 3},
    CardFace{PowerType::Backwards, "backwards", "Backwards",
             "One opponent moves backwards for its next turn.", 3},
    CardFace{PowerType::Bulldoze, "bulldoze", "Bulldoze",
             "After your roll, one warrior charges and captures the enemies it crosses.", 3},
    CardFace{PowerType::Cheatdice, "cheatdice", "Cheat Dice", "You choose the face of your next roll.", 3},
    CardFace{PowerType::Crush, "crush", "Crush", "A mace knocks one enemy warrior 6 cells back.", 3},
    CardFace{PowerType::Doubler, "doubler", "Doubler", "Your next roll counts double.", 2},
    CardFace{PowerType::Even, "even", "Even", "Your next roll is a 2, 4 or 6.", 1},
    CardFace{PowerType::Fence, "fence", "Fence", "No warrior can pass your castle until your next turn.", 2},
    CardFace{PowerType::Freeze, "freeze", "Freeze", "One enemy warrior is frozen for its next turn.", 3},
    CardFace{PowerType::High, "high", "High", "Your next roll is a 5 or a 6.", 2},
    CardFace{PowerType::Immune, "immune", "Immune",
             "One warrior ignores spikes, prisons and boulders for two turns.", 1},
    CardFace{PowerType::Low, "low", "Low", "Your next roll is a 1 or a 2.", 1},
    CardFace{PowerType::Odd, "odd", "Odd", "Your next roll is a 1, 3 or 5.", 1},
    CardFace{PowerType::PlusSix, "plus_six", "Plus Six", "Adds 6 to your next roll.", 2},
    CardFace{PowerType::PlusThree, "plus_three", "Plus Three", "Adds 3 to your next roll.", 2},
    CardFace{PowerType::Random, "random", "Wild Card", "Becomes a card drawn at random.", 1},
    CardFace{PowerType::Release, "release", "Release", "One warrior leaves its base without a 1 or a 6.", 1},
    CardFace{PowerType::Revive, "revive", "Revive", "A captured warrior walks back to where it fell.", 2},
    CardFace{PowerType::Shield, "shield", "Shield", "One warrior cannot be captured for two of your turns.",
             2},
    CardFace{PowerType::Steal, "steal", "Steal", "Take one card from an opponent's hand.", 3},
    CardFace{PowerType::Swap, "swap", "Swap", "Trade one of your cards for one of an opponent's.", 2},
    CardFace{PowerType::Thrice, "thrice", "Thrice", "After your next roll you roll twice more.", 3},
    CardFace{PowerType::Tripler, "tripler", "Tripler", "Your next roll counts three times.", 3},
    CardFace{PowerType::Twice, "twice", "Twice", "After your next roll you roll once more.", 2},
};

}  // namespace

// Walks the table and stops at the first row of the kind. A kind without a row leaves the
// definition untouched and reports nothing.
void ApplyCardFace(PowerBase& power) {
    for (const CardFace& face : kFaces)
        if (face.type == power.powerType) {
            const QString folder = QString("art/cards/%1/").arg(face.folder);
            // The path carries no file extension: Crush gets "art/cards/crush/icon".
            power.powerIcon = folder + "icon";
            power.powerName = face.name;
            power.description = face.description;
            // Both texts go in with one arg call, so a percent sign and digit inside a name could
            // not be taken for the second placeholder. For Odd the tip reads "Odd: Your next roll
            // is a 1, 3 or 5."
            power.tipText = QString("%1: %2").arg(face.name, face.description);
            power.strength = face.strength;
            return;
        }
}
