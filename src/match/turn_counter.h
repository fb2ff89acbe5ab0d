#pragma once
// The round counter of a match: rounds are the human's turns. At the limit the leading seat wins; while the
// two leaders are level, tie-breaker rounds follow.
#include <QString>

#include "engine/runtime/behaviour.h"

class PlayerController;

class TurnCounter : public engine::Behaviour {
public:
    static TurnCounter* instance();

    int maxTurns = 3;
    int currentTurn = 0;
    QString label;        // the round label as shown
    int lastBanner = -1;  // the round banner raised last: 0 tie breaker, 1 final round, 2 next to last

    // At the human's turn start: true when a round banner is shown (the turn then waits 2 s).
    bool CheckTurns();
    // Before the human's next turn once a full round is over: true when the round limit ended the match.
    bool CheckTurnsForGameEnd();

    // Registers this counter as the instance (waking does it; a counter made in code may call it).
    void Register();

protected:
    void Awake() override;

private:
    void Raise(int banner, const QString& text);
    void DeclareWinner(PlayerController& seat, bool sendHome);
};
