#pragma once
// The round counter of a match: rounds are the human's turns. At the limit the leading seat wins; while the
// two leaders are level, tie-breaker rounds follow.
#include <QString>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"

class GameController;
class PlayerController;

class TurnCounter : public engine::Behaviour {
public:
    static TurnCounter* instance();

    int maxTurns = 3;
    int currentTurn = 0;
    QString label;        // the round label as shown
    int lastBanner = -1;  // the round banner raised last: 0 tie breaker, 1 final round, 2 next to last

    // The HUD's view of the count, handed over by `RoundCounterView`: the bar (maximum `maxTurns`), the
    // label, and the shine that sweeps the bar at each round.
    engine::Slider slider;
    engine::Label textCount;
    engine::ShaderValues shineMat;

    // At the human's turn start: true when a round banner is shown (the turn then waits 2 s).
    bool CheckTurns();
    // Before the human's next turn once a full round is over: true when the round limit ended the match.
    bool CheckTurnsForGameEnd();

    // Registers this counter as the instance (waking does it; a counter made in code may call it).
    void Register();
    // The view to draw on; it shows the round about to be played until the first turn starts.
    void AttachView(const engine::Widget& root, engine::Slider bar, engine::Label text,
                    engine::ShaderValues shine);
    // A new player's first match keeps the counter out of sight until the first roll; it fades in then.
    void SetShown(bool shown);
    bool shown() const { return !hidden; }

protected:
    void Awake() override;

private:
    void Present();
    bool Announce(GameController& match);
    void Raise(int banner, const QString& text);
    void DeclareWinner(PlayerController& seat, bool sendHome);

    engine::Widget view;
    bool hidden = false;
};

// The round counter on the match's HUD: binds the bar, the label and the shine of its template and hands
// them to the level's counter as soon as there is one.
class RoundCounterView : public engine::Behaviour {
protected:
    void Update() override;

private:
    engine::Slider slider{this, "slider"};
    engine::Label textCount{this, "textCount"};
    engine::ShaderValues shineMat{this, "shineMat"};
    bool attached = false;
};
