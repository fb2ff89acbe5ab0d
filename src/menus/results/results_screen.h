#pragma once
// The results of a finished match: it records the result in the player model once, grants the experience
// and, for a win, the coins, then shows the win, lost or quit panel with the warrior's portrait, the stars
// and the experience gained. Continue leads on to the reward chest (a win), the rewind offer (a loss) or
// home (a quit, perhaps through an advertisement). It runs at time scale 0, so everything here waits on
// real time.
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "menus/match_result.h"
#include "menus/results/results_rules.h"
#include "shell/base_screen.h"

class ResultsScreen : public BaseScreen {
public:
    void ContinueButton();
    void TripleReward();
    void ShareScreenshotLink();

    const MatchRecord& record() const { return recorded; }
    const BattleReward& reward() const { return coins; }

protected:
    void Awake() override;
    void Start() override;

private:
    FinishedMatch ReadMatch() const;
    void SetData();
    void SetWinScreen();
    void SetLostScreen();
    void SetQuitScreen();
    void SetPanel(const QString& title, const QString& clip, const char* mood);
    void SetStars(int earned);
    void ContinueTakesOffersPlace();
    void ChooseReturnScreen();
    static void ReportStreakBreak(UserData::GameState gamestate, const StreakChange& streak);
    void ShowButtons();
    void LogBattleEnd() const;
    void LogMargin(bool won) const;
    void LogOnboarding() const;
    void LogMilestones() const;

    engine::Label titleText{this, "titleText"}, subtitleText{this, "subtitleText"};
    engine::Label xpText{this, "xpText"}, levelText{this, "levelText"}, coinsText{this, "coinsText"};
    engine::Widget xpBar{this, "xpBar"}, coinsRow{this, "coinsRow"};
    engine::Picture warriorPortrait{this, "warriorPortrait"};
    engine::Widget warriorMesh{this, "warriorMesh"}, lossShade{this, "lossShade"};
    engine::Widget portraitFrame{this, "portraitFrame"};
    engine::Label countryFlagImage{this, "countryFlagImage"};
    engine::List<engine::Widget> stars{this, "stars"};
    engine::Widget StarsParent{this, "starsParent"};
    engine::Widget winEffect{this, "winEffect"}, loseEffect{this, "loseEffect"},
        quitEffect{this, "quitEffect"};
    engine::Widget tipText{this, "tipText"}, movEventTriggeredTExt{this, "movEventTriggeredTExt"};
    engine::Button btnContinue{this, "btnContinue"}, tripleRVButton{this, "tripleRVButton"},
        shareButton{this, "shareButton"};
    engine::Widget background{this, "background"};
    engine::Tuned<QString> winClip{this, "winClip", "sound/match/win"};
    engine::Tuned<QString> loseClip{this, "loseClip", "sound/match/lose"};
    engine::Tuned<QString> quitClip{this, "quitClip", "sound/match/quit"};
    engine::Tuned<QString> buttonClickSFX{this, "buttonClickSFX", "sound/ui/tap"};
    engine::Tuned<float> buttonsDelay{this, "buttonsDelay", 4.5f};

    RewardTuning tuning;
    FinishedMatch match;
    MatchRecord recorded;
    BattleReward coins;
    bool profileExisted = true;
    bool tutorial = false;
    bool bonusLevel = false;
    bool leaving = false;
};
