#pragma once
// The scripted tutorial match: a turn table fixes every dice face and card, the scripted bot moves its first
// movable warrior, and a turn ends only when the script says so, through the turn's end event, a narrator
// step or the last turn's forced win. The narrator (FTUEDialogueView) speaks between the turns.
//
// Turn k throws the face of entry k; the card played in turn k, by either seat, and the start event of turn
// k are read from entry k + 1 (the first turn also starts with entry 1's event), so the table holds one entry
// more than the turns it starts. An extra roll is a turn of its own.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/node3d.h"

class FTUEDialogueView;
class GameController;
class MatchDice;
class PlayerController;

struct TurnDetails {
    QString turnName;
    int turnNumber = 0;
    int DiceValue = 1;  // 1 to 6
    bool isPowerUpUsed = false;
    PowerType powerUsed = PowerType::NA;
    QStringList turnStartEvent, turnEndEvent;  // scene-bound operations, as "ShowDialogue:3"
    bool isBotTurn = false;
};

// The turn table of a file; a malformed one stops the start with its name and reason.
std::vector<TurnDetails> LoadTurnTable(const std::string& name);

class FtueManager : public engine::Behaviour {
public:
    // Called by the match and its HUD.
    void ShowDice();
    void CheckTurnStartForEvents();
    void OnFtueTurnComplete(PlayerController* player);
    PowerType PlayBotCard() const;
    void FadeViewTini(float v);

    // The script's own operations, bound by name from the turn table.
    void MoveToNextTurn(float nextTurnDelay);
    void ChoosePowerCard();
    void EnableDisableDice(bool isActive);
    void ShowDialogue(int dialogueIndex);
    void ShowPlayerWarrior();
    void ShowEnemyWarrior();
    void ShowSteps();
    void DisplayCards();
    // Teaching a dragged card: the HUD's portraits greyed and the board dimmed behind the hand, or back.
    void EnableUIGreyScale(bool isGreyScale);
    // The opponent's frame, name and card slot hidden (true) or shown again.
    void HideEnemyWarrior(bool dofade);
    void CompleteFtue();
    // The win banners have risen: logged, and a second later the turn moves on with the sage's next line.
    void PostTolvaneDiceAvailEvent() const;
    void ShowNextDialogueInViewDelay(float dialoguedelay);
    // Bound to the raid's turn: should its banners not rise (the player moved another way), the sage's
    // line and the next turn come all the same.
    void AwaitWinBanner();
    // The menu dimmed and shut while a lesson asks for the player's whole attention, or back.
    void EnableDisableUI(bool isActive);
    // The scene's ambient life: its animated props, the warriors' idle faces, the chariot and the sky.
    void StartSceneAimations();
    // The sage's box goes to the centre, the top or the bottom of the screen 1.5 s later.
    void MoveBoxInView();
    void MoveBoxInViewTop();
    void MoveBoxInViewBottom();
    // The narrator's step after line `dialogue` has been set up.
    void RunDialogueStep(int dialogue);
    // Runs one bound operation ("MoveToNextTurn", "ShowDialogue:3").
    void Run(const QString& operation);

    int currentTurn = 0;
    // Whether the sage has handed the player the dice (the first turn waits for it).
    bool rollHandedOver() const { return handedOver; }
    bool CardsShown = false, stepsFtueCompleted = false;
    PlayerController* currentPlayer = nullptr;
    const std::vector<TurnDetails>& turnDetails() const { return turns; }
    FTUEDialogueView* view = nullptr;
    // Seconds since the match started, refreshed before each read.
    float timeInSec() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Tuned<QString> turnTable{this, "turnTable", QString("tutorials/tutorial_turns.json")};
    // Scene props with motion of their own, started by their "running" property.
    engine::List<engine::Handle> animatedObjects{this, "animatedObjects", engine::optional};
    std::vector<TurnDetails> turns;
    GameController* match = nullptr;
    bool opened = false, animated = false, handedOver = false, winLineTaken = false;
    bool startingTurn = false, choiceAtStart = false, over = false;
    double matchStart = 0;

    std::vector<engine::Picture> hudElementsForGreyScale;
    std::vector<std::pair<engine::Node3D, QVector3D>> heldBack;  // what the opening brings in, and where
    bool boardHeld = false;

    MatchDice* Dice() const;
    void HideCards();
    void DealTaughtCards();
    void OpenTutorial();
    // Until the opening builds it, the board shows only its forts and castles: the warriors wait above the
    // sky, the track under the sand and the names off the HUD, each noted with the place it comes back to.
    void HoldBoardBack();
    QVector3D RestOf(const engine::Node3D& node) const;
    void DropWarriors(PlayerController* seat);
    void RigDiceEvent(int diceValue);
    void PointAtDice(bool onlyFinger);
    void Log(const QString& event) const;
    void StartUpTimeEvent();
    const TurnDetails* Entry(int index) const;
    void MoveBoxLater(void (FTUEDialogueView::*move)());
};
