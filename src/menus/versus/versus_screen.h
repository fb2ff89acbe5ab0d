#pragma once
// The screen between the menus and a match, both ways. Going in, it loads the arena's level scene in the
// background, picks the bots and their shown identities, reveals them on cards while it pretends to search,
// and then lets the scene appear and hands over to the game screen. Coming back, it unloads the level scene
// and opens the arena map, or the profile editor when no profile exists yet. A load in progress can be
// aborted: the scene finishes, is unloaded, and the warrior choice returns.
#include <optional>
#include <vector>

#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/scene.h"
#include "engine/time/routine.h"
#include "shell/base_screen.h"

class VersusCard;
struct ShownIdentities;
namespace engine {
class Random;
}

// How long the search waits at each step, from the defaults the screen's template may change.
struct SearchTimings {
    float animationWaitTimeMin = 2, animationWaitTimeMax = 5;
    float enemyShowTime1Min2P = 3, enemyShowTime1Max2P = 3;
    float enemyShowTime1Min = 3, enemyShowTime1Max = 5;
    float enemyShowTime2Min = 4, enemyShowTime2Max = 6;
};
struct SearchFacts {
    bool firstMatchDone = true;  // the first full match is completed
    bool bonusLevel = false;
    bool twoPlayer = false;
};
// The wait before the first reveal: 5 or 6 whole seconds before the first full match, 6 on a bonus level,
// else the mode's range. Draws include both bounds.
float FirstRevealWait(const SearchTimings& timings, const SearchFacts& facts, engine::Random& random);

class VersusScreen : public BaseScreen {
public:
    // Aborts a match that is still loading and returns to the warrior choice.
    void AbortLoadScene();
    // Over a lost connection: the level scene may not appear, and the two bots' cards hide.
    void HoldLoadScene();

    bool isStartingGame() const { return startingGame; }
    int bots() const { return botCount; }
    const std::vector<VersusCard*>& cards() const { return cardList; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartLoadingLevel();
    void ShowOpponentScreen();
    void FillPlayerCard();
    void FillBotCards(const ShownIdentities& shown);
    void StartShineAnimation();
    void PlayIntro();
    void PlayVersusAnimations();
    engine::Routine StartSearchingOppo();
    engine::Routine LoadGameScene();
    engine::Routine CheckServerDate();
    engine::Routine CancelSceneLoad();
    engine::Routine LoadHomeScreen();
    void Reveal(int card);
    void StopLevelScene();

    engine::List<engine::Widget> ProfileIcons{this, "profileIcons"};
    std::vector<VersusCard*> cardList;
    engine::Label infoText{this, "infoText"}, headerText{this, "headerText"};
    engine::Button backButton{this, "backButton"};
    engine::Widget loadingScreen{this, "loadingScreen"}, opponentPannel{this, "opponentPannel"};
    engine::Label _enemiesText{this, "enemiesText"};
    engine::Group enemiesGroup{this, "enemiesGroup"};
    engine::Group headerGroup{this, "headerGroup"}, playerGroup{this, "playerGroup"},
        versusGroup{this, "versusGroup"};
    engine::Widget versusRect{this, "versusRect"};
    engine::Widget tipImage{this, "tipImage"};
    // Once the emblem stands: the burst behind it settles, the search bar fills and the emblem's ring glows.
    engine::Widget _zoomOutImage{this, "zoomOutImage"};
    engine::Tuned<float> endScale{this, "endScale", 1};
    engine::Tuned<float> animSpeed{this, "animSpeed", 0.4f};
    engine::Slider _slider{this, "slider"};
    engine::Tuned<float> _sliderValue{this, "sliderValue", 1};
    engine::Tuned<float> _animationDurationMin{this, "animationDurationMin", 3};
    engine::Tuned<float> _animationDurationMax{this, "animationDurationMax", 6};
    engine::Picture _image{this, "glowImage"};
    engine::Tuned<QColor> _color2{this, "glowColor", QColor("#FFF1B0")};
    engine::Tuned<float> _glowChangeDuration{this, "glowChangeDuration", 0.8f};
    engine::Tuned<QString> opponentFoundAudio{this, "opponentFoundAudio", "sound/ui/opponent_found"};
    engine::Tuned<QString> _2pEnemiesText{this, "twoPlayerEnemiesText", "Opponent"};
    engine::Tuned<QString> _4pEnemiesText{this, "threePlayerEnemiesText", "Opponents"};
    engine::Tuned<float> _fadeinDuration{this, "fadeinDuration", 0.5f};
    engine::Tuned<float> shineMatDuration{this, "shineMatDuration", 1.5f};
    SearchTimings timings;

    bool startingGame = true;
    bool aborting = false;
    bool started = false;  // Start has run: until then there is no load to abort
    bool held = false;
    int GAMESCENEINDEX = 0;
    int botCount = 1;
    std::optional<engine::SceneLoad> async;
    engine::Scene levelScene;
    engine::RoutineHandle search, loading;
};
