#pragma once
// The tip controller of one host (a level scene, the arena map, the story book): it holds the host's tip
// list, shows a tip at once or queues it for the end of the turn, runs continue and the auto-close, and hosts
// the starters that the list's entries are bound to. The controller created last is `instance()`. In a level
// scene it is also the match's `MatchTips` (see match_tip_hooks.cpp).
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"
#include "tutorials/tips/ftue_details.h"
#include "tutorials/tips/tip_flags.h"

class FtueCanvasController;
class MatchTipHooks;

class OFTUEController : public engine::Behaviour {
public:
    OFTUEController();
    ~OFTUEController() override;
    static OFTUEController* instance();

    // Shows the tip at once.
    void TriggerFtue(int ftueIndex, bool doFade);
    // Queues a copy of the tip; nothing shows.
    void AddTrigger(int ftueIndex);
    // Shows the head of the queue.
    void CheckTriggerAndExecute();
    // Finishes the tip on screen.
    void OnContiueButtonPressed();
    // Drops the head of the queue and shows the next.
    void ShowNextFtue();
    // The first throw finishes the first-roll tip.
    void DiceThrowFtueComplete();
    void autoCloseTutorial();
    // A new player's hand of cards stays out of sight and reach until his first roll, and then comes in.
    void HoldHandUntilFirstRoll();
    // Runs the completion of the tip on screen, and the turn's hand-over when it is the last of its pass.
    void CompleteCurrentFtue();
    // The help screen's part in the help button's tip: its opening fades the tip (true when the tip
    // brought the player there), its closing ends it.
    static constexpr const char* kHelpButtonTip = "FirstHelpButton";
    bool ShowsHelpButtonTip() const;
    bool OnHelpScreenOpened();
    void OnHelpScreenClosed();

    // A turn-end pass: the queue in order, then `handOver` once the last tip is finished.
    void ShowQueue(std::function<void()> handOver);

    bool powerFtueRunning = false, reRollFtueRunning = false, recardFtueRunning = false;
    std::vector<FtueDetails> ftueDetails;
    FtueDetails currentFtue;
    std::vector<FtueDetails> currentFtues;
    FtueCanvasController* ftueCanvas = nullptr;

    // What other folders lend the tips: the HUD's help pointer (true when it is shown), the boosters'
    // hand-offs. Unset, the help tip is not raised and the boosters' tips just close.
    std::function<bool()> startHelpButtonTip;
    std::function<void()> recardHandOff, rerollHandOff;

    // Whether the tip's flag is already set in the player model.
    bool Seen(TipFlag flag) const;
    void SetSeen(TipFlag flag);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Tuned<QString> tipList{this, "tipList"};
    std::unique_ptr<MatchTipHooks> hooks;
    std::function<void()> passHandOver;
    bool InMatch() const;
    void JoinMatch();
    void BindContinue(std::function<void()> fn);
    void LogTip(const char* prefix, const QString& name) const;

    // The starters (tip_starters.cpp).
    void RunStarter(const QString& starter);
    void StandardStarter(const QString& starter);
    void FirstMatchStart();
    void DiceThrowFtueStart();
    static void ShowDiceBoundary(bool shown);
    void BoosterStarter(TipFlag flag, const std::function<void()>& handOff);
    void GameStartFtue();
    void StoryStartFtue();
    void StoryStartFtue1();
    void FirstHelpButtonFtue();
};
