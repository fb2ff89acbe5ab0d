#pragma once
// Turns the pointer's presses, moves and releases over the board into swipes: one each time the pointer
// has travelled more than the threshold along its dominant axis since the last swipe. A press that begins
// on the HUD is ignored until its release.
#include <QVector2D>

enum class Swipe { None, Up, Down, Left, Right };

class SwipeDetector {
public:
    static constexpr float SWIPE_THRESHOLD = 10;

    // `onUi`: the press began on a HUD element. Positions are screen pixels, y up.
    Swipe Press(QVector2D at, bool onUi);
    Swipe Move(QVector2D at);
    Swipe Release(QVector2D at);

    // Set when a horizontal swipe fires; cleared when a press that began on the HUD is released.
    bool isSwipeActive = false;
    bool isUIClicked = false;
    QVector2D fingerDown, fingerUp;

    float verticalMove() const;
    float horizontalValMove() const;

private:
    Swipe Test();
};
