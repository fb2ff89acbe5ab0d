#pragma once
// The in-match testing overlay of a level scene: its win and lose buttons end the running match at once
// (also the scripted first match's way to end), its clock shows the time since it started, and two notices
// tell whether the advertisements loaded. The match's developer keys reach it too: V wins, L loses.
#include <QString>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"

class GameController;

class InternalTestingScript : public engine::Behaviour {
public:
    // The match it ends; the level scene's driver when none is given.
    GameController* match = nullptr;

    void OnWinButtonPresed();
    void OnLoseButtonPressed();
    void ResetAndShowTime();
    void ShowFirstAdDialogue(bool isPassed);
    void ShowSecondAdDialogue(bool isPassed);

    double timeSinceGameStart = 0;
    int timeInSeconds = 0;
    double timeInSec = 0;
    const engine::Label& clock() const { return timeText; }

    // The clock's text for a time: minutes, a colon and two-digit seconds, rounded to the nearest second
    // with halves to the even neighbour.
    static QString ClockText(double seconds, int* wholeSeconds = nullptr);

protected:
    void Start() override;

private:
    GameController* Match() const;
    // Ends the match once: a second press during the end's fade would record it twice.
    bool EndOnce();
    void ShowNotice(const engine::Label& label, const QString& text);

    engine::Button winButton{this, "winButton"}, loseButton{this, "loseButton"},
        timeButton{this, "timeButton"};
    engine::Label timeText{this, "timeText"};
    engine::Label firstAddLoaded{this, "firstAddLoaded"}, secondAddLoaded{this, "secondAddLoaded"};
    bool ended = false;
};

// The developer keys of a match, while their setting is on: V wins it and L loses it through the overlay.
class MatchDeveloperKeys : public engine::Behaviour {
public:
    InternalTestingScript* testingScript = nullptr;

protected:
    void Update() override;
};

// Gives a level scene's match the developer tools its settings ask for: the overlay when the testing canvas
// of the match is on (the scripted first match has its own setting), the keys when the key setting is on.
// With every setting off it adds nothing. Returns the overlay, or null.
InternalTestingScript* AttachMatchTools(GameController& match, const engine::Node& canvas, bool tutorial);
