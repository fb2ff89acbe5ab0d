#pragma once
// The HUD of a match, over the level's board: the opponents' panels at the top, the player's panel, hand
// and dice at the bottom, the play box, the prompt banner and the target arrows. It is the handle through
// which the rest of the match reaches these pieces, and it binds each panel to its seat once the match
// driver has set the match up.
#include <QColor>
#include <memory>
#include <utility>
#include <vector>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "engine/time/sequence.h"
#include "liveops/midgame/mid_game_offer.h"

class FanLayoutGroup;
class HudCards;
class MatchDice;
class PlayerController;
class PlayerUI;
class PowerSlot;
class SelectionManager;

class GameHUD : public engine::Behaviour {
public:
    static inline GameHUD* instance = nullptr;
    // The match's dice, when a level holds them.
    static MatchDice* Dice();

    bool canDrag = true;
    // While the wild card's choice is open, the groups of its fade list are faded away and out of reach,
    // and no card of the hand may be dragged.
    bool IsWildCardSelectionActive() const { return isWildCardSelectionActive; }
    void SetWildCardSelectionActive(bool on);
    PowerSlot* selectedSlot = nullptr;
    // Set by the hamburger's quit: the pause screen opens on its quit confirmation, and clears it.
    bool isQuit = false;

    // Until the player has met the help button, the first match keeps the hamburger and the camera button
    // away: its tips come up over the whole screen and would take the taps meant for them.
    static bool MenuButtonsHidden();
    void ShowMenuButtons() const {
        if (cameraToggleButton) cameraToggleButton.SetActive(true);
    }

    // Applies the stored view (the top view or the 3D rig); with doToggle it flips the view and stores it.
    void ToggleCam(bool doToggle);
    bool topView() const;

    // The groups that make way for a lifted card, faded out (false) or back (true).
    void FadeCardSelection(bool isEnable);
    // The groups that make way for a capture or a warrior's raid, faded out (false) or back (true); the
    // resting die steps aside with them.
    void DisableEnableUIOnCapture(bool isEnable);

    FanLayoutGroup* fan() const { return fanLayoutGroup; }
    SelectionManager& selection() const { return *_selection; }
    engine::Widget usedCards() const { return usedCardsHolder; }
    engine::Widget flightLayer() const { return flightLayerItem; }
    // The layer of the words and emblems that rise over warriors, under the move markers.
    engine::Widget infoLayer() const { return infoLayerItem; }
    engine::Group playBox() const { return PlayBox; }
    engine::Widget choiceRow() const { return middleSection; }
    HudCards& cardHud() const { return *cards; }
    PlayerUI* humanPanel() const { return human; }
    const std::vector<PlayerUI*>& opponentPanels() const { return opponents; }
    // Every panel has its seat (the opponents' come one a frame after the player's, under the opening).
    bool bound() const { return seatsBound && unboundPanels.empty(); }

    // The first card's tip over the hand: the board darkened and a finger that points at a card, then at
    // Use once the card is lifted; it ends when the card is played.
    void PlayPowerFtue(const engine::Widget& pointed);
    void PointAt(const engine::Widget& target, float scale);
    void StopPowerFtue();
    // A booster's tip: the board darkened behind the booster buttons and the finger on `button`; or neither.
    void PointAtBooster(const engine::Widget& button, bool shown);
    bool powerFtueRunning() const { return powerTipShown; }
    // The scripted match's teaching of a dragged card: the board dimmed behind the hand (to `alpha`), and
    // a finger that strokes from the card to the play box until the card is played.
    void FadeCardTint(float alpha);
    void StrokeFinger(const engine::Widget& card);
    void StopStroke();
    // The open play box of that teaching, also shown again when the card was dropped elsewhere.
    void ShowPlayBoxHint();

    // The match-start reveal: the black cover fades away over a second and is then dropped; the caller
    // sets the returned sequence's delay.
    engine::Sequence GameStartFadeIn();
    // The HUD's entrance at the end of a new match's opening: the player's panel is back in place, the
    // warriors dissolve in and the HUD fades in from clear; a bonus level shows its coin counter.
    void CanvasEntrance(bool bonusLevel);
    // A resumed match's HUD, shown at once as its first turn starts.
    void ShowAtOnce() const;
    // The match is over: the player's dice and wild card go dead, the hand goes, and the HUD fades out
    // before the result is shown.
    void FadeOutForResult() const;
    // Whether the HUD, its menu included, takes taps at all.
    void EnableInput(bool on) const;
    // Back from the background during a match: the match is held under a veil whose label blinks, then
    // waits for Resume, which carries the match on where it stood.
    void OnReumeButtonPressed();
    bool isPaused = false;
    int currentSiblingIndex = 0;

    GameHUD();
    ~GameHUD() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void BindSeats();
    void BindNextPanel();
    void HoldForOpening() const;
    void StartBenchmark() const;
    bool benchmarkAsked = false;
    void HostMidGameOffer();
    void PlaceForView(bool topView) const;
    engine::Label playBoxLabel() const;
    void HoldAfterBackground();
    void StartShineAnimation();

    engine::Group PlayBox{this, "playBox"};
    engine::Widget usedCardsHolder{this, "usedCards"};
    engine::Widget flightLayerItem{this, "flightLayer"};
    engine::Widget infoLayerItem{this, "infoLayer"};
    engine::Widget middleSection{this, "middleSection"};
    engine::Button offerButton{this, "offerButton", engine::optional};
    engine::Group powerFtueBG{this, "powerFtueBG", engine::optional};
    engine::Widget cardFinger{this, "cardFinger", engine::optional};
    engine::Button cameraToggleButton{this, "cameraToggleButton", engine::optional};
    engine::Widget arena{this, "arena", engine::optional};
    engine::Widget menu{this, "menu", engine::optional};
    engine::List<engine::Group> cardSelectionFadeList{this, "cardSelectionFadeList"};
    engine::List<engine::Group> wildCardSelectionFadeList{this, "wildCardSelectionFadeList"};
    engine::List<engine::Widget> fadeListCapture{this, "fadeListCapture"};
    engine::Group startCover{this, "startCover", engine::optional};
    engine::List<engine::Widget> uiCanvasGroup{this, "uiCanvasGroup"};
    engine::Group blurBackGround{this, "blurBackGround", engine::optional};
    engine::Group refocusScreen{this, "refocusScreen", engine::optional};
    engine::Group backGroundImage{this, "backGroundImage", engine::optional};
    engine::Widget ScreenBlocker{this, "screenBlocker", engine::optional};
    engine::Label reloadingTe{this, "reloadingTe", engine::optional};
    engine::Button resumeButton{this, "resumeButton", engine::optional};
    engine::ShaderValues resumeShine{this, "resumeShine", engine::optional};
    engine::Widget humanPanelNode{this, "humanPanel"};
    engine::List<engine::Widget> opponentPanelNodes{this, "opponentPanels"};
    FanLayoutGroup* fanLayoutGroup = nullptr;
    SelectionManager* _selection = nullptr;
    PlayerUI* human = nullptr;
    std::vector<PlayerUI*> opponents;
    std::unique_ptr<HudCards> cards;
    bool isWildCardSelectionActive = false;
    bool seatsBound = false;
    std::vector<std::pair<PlayerUI*, PlayerController*>> unboundPanels;
    liveops::MidGameOfferSchedule midGameOffer;
    bool powerTipShown = false;
    QColor playBoxLabelColour;  // the label's own colour, put back when the hint ends
};
