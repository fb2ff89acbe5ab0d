// The start operations of the tips: most show the finger, arm the auto-close, bind continue and remember the
// tip; a few turn pages or hand over to a booster, the HUD, the reward chest or the story book.
#include "core/event_manager.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "liveops/reward_manager.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/player_ui.h"
#include "presentation/pause/pause_hud.h"
#include "shell/user_interface.h"
#include "tutorials/tips/ftue_canvas_controller.h"
#include "tutorials/tips/oftue_controller.h"

namespace {

const QString kRoundLimitPage =
    QStringLiteral("After round 10, player with<color=#800000><br>Higher Steps wins</color>");
const QString kGoldPage = QStringLiteral("Here is some <color=#800000>Gold</color> for<br>your adventure");
const QString kStoryPage = QStringLiteral("This is the story of<br><color=#800000>the Mahabharat</color>");

}  // namespace

void OFTUEController::RunStarter(const QString& starter) {
    if (starter == "FirstMatchStart") return FirstMatchStart();
    if (starter == "DiceThrowFtueStart") return DiceThrowFtueStart();
    if (starter == "RecardFtueStart") return BoosterStarter(StarterFlag(starter), recardHandOff);
    if (starter == "RerollFtueStart") {
        reRollFtueRunning = true;
        return BoosterStarter(StarterFlag(starter), rerollHandOff);
    }
    if (starter == "GameStartFtue") return GameStartFtue();
    if (starter == "StoryStartFtue") return StoryStartFtue();
    if (starter == "StoryStartFtue1") return StoryStartFtue1();
    if (starter == "FirstHelpButtonFtue") return FirstHelpButtonFtue();
    StandardStarter(starter);
}

// A tip whose flag is set keeps the continue button's handlers it had and does not close by itself.
void OFTUEController::StandardStarter(const QString& starter) {
    const TipFlag flag = StarterFlag(starter);
    if (Seen(flag)) return;
    ftueCanvas->ShowFinger();
    if (StarterAutoCloses(starter)) autoCloseTutorial();
    BindContinue([this] { OnContiueButtonPressed(); });
    SetSeen(flag);
}

// The dice's boundary glow: dark while the opening speaks of the goal, lit when the first roll's tip points
// at the dice.
void OFTUEController::ShowDiceBoundary(bool shown) {
    if (GameHUD* hud = GameHUD::instance; hud && hud->humanPanel())
        hud->humanPanel()->ShowDiceBoundary(shown);
}

// The match's opening: the goal, the round limit, then the first roll (queued twice: the page turn drops
// one copy and shows the other).
void OFTUEController::FirstMatchStart() {
    const TipFlag flag = StarterFlag("FirstMatchStart");
    if (Seen(flag)) return;
    ShowDiceBoundary(false);
    ftueCanvas->ShowFinger();
    BindContinue([this] {
        ftueCanvas->CrossFadeText(kRoundLimitPage);
        AddTrigger(MatchTip::FirstDice);
        AddTrigger(MatchTip::FirstDice);
        BindContinue([this] {
            ShowNextFtue();
            currentFtues.clear();
        });
    });
    SetSeen(flag);
}

// The first roll's tip ends with the throw, so the dice must stay in reach: the canvas lets touches through.
void OFTUEController::DiceThrowFtueStart() {
    ShowDiceBoundary(true);
    if (GameHUD* hud = GameHUD::instance; hud && hud->humanPanel())
        hud->humanPanel()->PlayDiceAnimationCounter(0);
    ftueCanvas->ShowFinger();
    ftueCanvas->ShowFingerOnDice();
    ftueCanvas->ftueCanvasGroup.SetBlocksTouches(false);
    ftueCanvas->tintImage.SetBlocksTouches(false);
    ftueCanvas->screenButton.SetActive(false);
    ftueCanvas->continueButton.SetActive(false);
}

void OFTUEController::BoosterStarter(TipFlag flag, const std::function<void()>& handOff) {
    if (Seen(flag)) return;
    ftueCanvas->ShowFinger();
    BindContinue([this, handOff] {
        ftueCanvas->continueButton.RemoveAllListeners();
        if (handOff) handOff();
        OnContiueButtonPressed();
    });
    SetSeen(flag);
}

// The arena map's welcome, then the starting gold, which the reward chest grants and remembers.
void OFTUEController::GameStartFtue() {
    autoCloseTutorial();
    ftueCanvas->ShowFinger();
    BindContinue([this] {
        ftueCanvas->CrossFadeText(kGoldPage);
        EventManager::RemoveMapMaterislEventCaller();
        autoCloseTutorial();
        BindContinue([this] {
            ftueCanvas->continueButton.RemoveAllListeners();
            if (RewardManager* rewards = RewardManager::instance()) {
                rewards->SetRewardCounts(RewardSource::StartFtue, 0);
                rewards->GiveReward(RewardSource::StartFtue, 0);
            }
            OnContiueButtonPressed();
        });
    });
}

void OFTUEController::StoryStartFtue() {
    ftueCanvas->ShowFinger();
    BindContinue([this] {
        ftueCanvas->CrossFadeText(kStoryPage);
        BindContinue([this] { OnContiueButtonPressed(); });
    });
}

// A caption over the book's first puzzle: the pieces beneath it must stay in reach, so the canvas lets
// touches through and the tint clears; the story book fades it when the puzzle is solved.
void OFTUEController::StoryStartFtue1() {
    ftueCanvas->continueButton.RemoveAllListeners();
    ftueCanvas->HideFinger();
    ftueCanvas->continueButton.SetActive(false);
    ftueCanvas->screenButton.SetActive(false);
    ftueCanvas->ftueCanvasGroup.SetBlocksTouches(false);
    ftueCanvas->dialogueCanvasGroup.SetBlocksTouches(false);
    ftueCanvas->tintImage.SetBlocksTouches(false);
    ftueCanvas->tintImage.KillTweens(false);
    ftueCanvas->tintImage.SetAlpha(0);
}

// The help screen ends this tip when it closes; without the menu to point at, the tip ends at once.
void OFTUEController::FirstHelpButtonFtue() {
    BindContinue([this] { OnContiueButtonPressed(); });
    if (!startHelpButtonTip || !startHelpButtonTip())
        engine::Delay(0, [this] { OnContiueButtonPressed(); }, {.owner = watch()});
}

bool OFTUEController::ShowsHelpButtonTip() const {
    return !currentFtues.empty() && currentFtue.ftueName == kHelpButtonTip;
}

bool OFTUEController::OnHelpScreenOpened() {
    if (Seen(MatchTipFlag(MatchTip::HelpButton))) return false;
    ftueCanvas->FadeFtue(true);
    engine::KillTweens(PauseHud::kHelpTipId);
    if (auto* menu = engine::FindFirst<PauseHud>()) menu->EndHelpButtonFtue();
    LogTip("OFTUE_HelpButtonPressed", QString());
    return true;
}

void OFTUEController::OnHelpScreenClosed() {
    if (Seen(MatchTipFlag(MatchTip::HelpButton))) return;
    SetSeen(MatchTipFlag(MatchTip::HelpButton));
    if (ShowsHelpButtonTip()) CompleteCurrentFtue();
}
