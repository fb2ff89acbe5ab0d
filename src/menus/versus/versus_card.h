#pragma once
// One card of the versus screen: a portrait in its warrior's colour, the shown name and flag, the warrior's
// name, and a searching indicator until the card is revealed.
#include <QColor>
#include <QString>

#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"

class VersusCard : public engine::Behaviour {
public:
    struct Face {
        WarriorType warrior = WarriorType::NA;
        QString name;
        QString avatarId;
        QString flag;           // empty: no flag
        bool hideFlag = false;  // the first match's "You" card shows neither flag nor badge
        bool bonusLevel = false;
    };
    void SetUpPlayerInfo(const Face& face);
    // Shows the content and hides the searching indicator.
    void EnableProfileObject();
    void HideContent();
    // The gold bot of a bonus level has no warrior figure.
    void HideWarrior();

    const engine::Group& root() const { return cardRoot; }
    QString shownName() const { return playerName.text(); }
    QString shownFlag() const { return flagImage.activeSelf() ? flagImage.text() : QString(); }
    bool revealed() const { return _playerObject.activeSelf(); }

private:
    engine::Group cardRoot{this, "cardRoot"};
    engine::Widget _playerObject{this, "playerObject"};
    engine::Widget badge{this, "badge"};
    engine::Label playerName{this, "playerName"};
    engine::Picture warriorSelected{this, "warriorSelected"};
    engine::Widget warriorFrame{this, "warriorFrame"};
    engine::Label warriorCharcName{this, "warriorCharcName"};
    engine::Picture avatarIcon{this, "avatarIcon"};
    engine::Label flagImage{this, "flagImage"};
    engine::Widget loadingIcon{this, "loadingIcon"};
};
