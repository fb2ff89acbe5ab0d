#pragma once
// What the cards ask of the match's presentation and dice: target arrows over warriors or seats, the
// Cheatdice face panel and the throw of a chosen face. The match presentation installs its own; the default
// shows nothing and hands a chosen face straight to the seat, so a match without a HUD still plays cards.
#include <QString>
#include <vector>

#include "core/shared_enums.h"

class PlayerController;
class WarriorController;

class CardStage {
public:
    virtual ~CardStage() = default;
    static CardStage& current();
    static void Install(CardStage* stage);

    // Target arrows; a tap on one reaches the card through the tapped warrior or seat.
    virtual void ShowWarriorTargets(const std::vector<WarriorController*>& /*warriors*/) {}
    virtual void ShowSeatTargets(const std::vector<PlayerController*>& /*seats*/, PowerType /*card*/) {}
    virtual void DestroySelectionArrows() {}
    // The six face buttons of Cheatdice for a human holder; a press calls CheatdicePower::FaceChosen.
    virtual void ShowFacePanel(PlayerController& /*holder*/) {}
    virtual void HideFacePanel() {}
    // Throws the decided face (0 to 5) on the seat's die; the seat's roll handling follows the landing.
    virtual void ThrowFace(PlayerController& seat, int faceIndex);
};

// A card's sound on a game effects source (the second one when `second`), by asset address.
void PlayCardSound(const QString& address, bool second = false);

class WarriorController;
// The warrior's seat cheers on the warrior's voice (its player data's clip; nothing when it has none).
void PlayYes(WarriorController& warrior);
