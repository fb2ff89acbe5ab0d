#pragma once
// The puzzle screen: the board, the strip of pieces, the drag that scrolls the strip or lifts a piece,
// the snap and save of a placed piece, the waiting state, the hint, the tutorial and the finish with its
// reward. Spread over jigsaw_game.cpp (the screen), jigsaw_strip.cpp (the pieces and the strip) and
// jigsaw_tutorial.cpp (the first three pieces shown by a finger).
#include <memory>
#include <vector>

#include "engine/runtime/controls.h"
#include "engine/runtime/drag.h"
#include "engine/runtime/fields.h"
#include "modes/jigsaw/jigsaw_table.h"
#include "shell/base_screen.h"
#include "shell/model/player_save_data.h"

class JigsawGameController;

enum class PieceState { InRightPlace = 0, InWrongPlace = 1, BeingDragged = 2, InBottomPlaceHolder = 3 };

class JigSawPieceDragController;

class JigsawPiece : public engine::Behaviour {
public:
    PieceState state = PieceState::InBottomPlaceHolder;
    QVector3D requiredPos;
    bool isSet = false;
    bool isLocked = false;
    bool isPickedUp = false;
    int PieceIndex = 0;

    engine::Widget widget() const { return engine::Widget(node()); }
    JigSawPieceDragController* draggableUI() const;
    // The piece's centre in the board's coordinates.
    QVector2D anchoredPosition() const;
    void SetAnchoredPosition(QVector2D position) const;
    void CheckPosition();
    void SetJigSawPiece();
    void PreSetJigSawPiece();
    void LockPiece(bool locked);
    void Glow() const;
    float distanceThreshold() const { return snapDistance; }
    // A touch on a piece that cannot move (placed while the puzzle is unfinished, or locked) sounds so.
    void CheckJigsawPieceStatus() const;

private:
    void PlaceOnBoard();
    engine::Tuned<float> snapDistance{this, "distanceThreshold", 70};
    engine::Tuned<QString> setClip{this, "setClip", ""};
    engine::Tuned<QString> alreadySetClip{this, "alreadySetClip", ""};
};

// A press on a piece: sideways within 100 units of the press height it scrolls the strip, beyond that
// it lifts the piece out and carries it; the release snaps it, or puts it back in the strip or down.
class JigSawPieceDragController : public engine::DragSource {
public:
    int Id = -1;
    bool isScrolling = false;
    QVector2D startPos;
    bool enabled = true;

protected:
    void Awake() override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::DragEnd& event) override;
    void OnTap(const engine::PointerEvent& event) override;

private:
    JigsawPiece* piece() const { return node().Get<JigsawPiece>(); }
    engine::Tuned<QVector2D> offset{this, "offset", QVector2D(0, 0)};
    float lastX = 0;
};

// The strip of unplaced pieces: slots in a row that scrolls sideways.
class ScrolPanelManager {
public:
    void InitScrollRect(JigsawGameController& controller);
    void OnPieceRemoved(JigsawPiece& piece);
    void OnPieceAdded(JigsawPiece& piece);
    void SetPieceInSlot(JigsawPiece& piece);
    int FindNearestOverlappingEmptySlot(const JigsawPiece& piece) const;
    bool ImageOverlapsHorizontalLayout(const JigsawPiece& piece) const;
    // Scrolls the row by a canvas distance, within its ends.
    void ScrollBy(float dx);
    // After the tutorial: the emptied slots go, the rest are laid out in row order and renumbered.
    void Repack();
    bool horizontalScrolling = true;
    std::vector<engine::Widget> placeHolders;
    int placeHolderCount = 0;
    int PieceInSlot(int slot) const;

private:
    void LayOut(bool animate);
    void ResizeRow();
    void PutInSlot(JigsawPiece& piece, int slot, bool animate);
    JigsawGameController* game = nullptr;
    engine::Widget row, strip;
    float rowWidth = 0;
};

struct Boundry {
    float left = 0, right = 0, top = 0, bottom = 0;  // in board coordinates
    float boundryoffset = 0;
};

// The first three pieces of the first puzzle opened, shown by a finger one after another.
class jigsawFtueController {
public:
    bool ftueRunning = false;
    int currentFtuePiece = 0;
    void Init(JigsawGameController& controller);
    void StartFingerAnimation();
    void ResetPiecePos(JigsawPiece& piece);
    void EndFtue();

private:
    JigsawGameController* game = nullptr;
    engine::Widget pieceParent;
};

class JigsawGameController : public BaseScreen {
public:
    static inline JigsawGameController* Instance = nullptr;
    std::shared_ptr<JigSawSO> jigSawSO;
    std::vector<JigsawPiece*> pieces;
    static constexpr int requiredWin = jigsaw_board::kPieces;
    int currentUnlocked = 0;
    int currentSet = 0;
    bool isComplete = false;
    bool isHintUsed = false;
    int hint1Price = 300, hint2Price = 300, hint3Price = 300;
    std::vector<Boundry> JigsawBoundaries;
    ScrolPanelManager scrolPanel;
    jigsawFtueController jigsawFtue;

    void CheckGameStatus(bool playAnim);
    void CheckPuzzleUnlockStatus();
    void UpdateSlider(int value);
    std::vector<JigsawPiece*> FindAdjacentIndexs(int pieceIndex) const;
    void TryUseHint();
    void OnHintButtonPressed();
    void OnWinButtonPressed();
    void SavePlaced(int pieceIndex);
    PlayerSaveData Model() const;
    const PlayerSaveData::JigsawLevelDataPerMode* Record(const PlayerSaveData& model) const;

    const engine::Widget& boardWidget() const { return board; }
    const engine::Widget& unparent() const { return unparentGO; }
    const engine::Widget& stripRow() const { return placeHolderRow; }
    const engine::Widget& stripView() const { return strip; }
    const engine::Widget& finger() const { return fingerImage; }
    const engine::Widget& glow() const { return hintGlow; }
    const engine::Widget& hintParent() const { return hintGroup; }
    float fingerDuration(int step) const;
    void PlayClip(const QString& address) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitPieces();
    void ShowDoneScreen();
    void GameWonAnimation();
    void CheckForAnalyticsEvent() const;
    void AnimateImage(bool doScale);
    void StartBackShineAnimation();
    void EnableDisableITCanvas();
    void ShowLockedAnim();
    void BackButtonPressed();
    static void HideBanner();
    void RefreshHintCount(int hintsLeft);
    void ShowHintPicture(int hintsLeft);
    void HintReady();
    void HintButtonShine();
    void StopHintShine();
    void ShowWaitingForWins();
    JigsawPiece* CreatePiece(const JigSawSO::JigsawDetails& details);

    engine::Button backButton{this, "backButton"};
    engine::ShaderValues backMat{this, "backMat"};
    engine::Widget screenheaderImage{this, "screenheaderImage"};
    engine::Widget itCanvas{this, "itCanvas"};
    engine::Button itWinButton{this, "itWinButton"};
    engine::Button hintButton{this, "hintButton"};
    engine::Button chestButton{this, "chestButton"};
    engine::Group hintGroup{this, "hintGroup"};
    engine::Label hintCountText{this, "hintCountText"};
    engine::Label titleText{this, "titleText"};
    engine::Label descriptionText{this, "descriptionText"};
    engine::Label unlockText{this, "unlockText"};
    engine::Label chestText{this, "chestText"};
    engine::Picture unlockIcon{this, "unlockIcon"};
    engine::Particles sparkleVFX{this, "sparkleVFX"};
    engine::Particles crackerVFX{this, "crackerVFX"};
    engine::Slider progressSlider{this, "progressSlider"};
    engine::ShaderValues sliderShine{this, "sliderShine"};
    engine::ShaderValues shineMatSword{this, "shineMatSword"};
    engine::Widget comingSoonImageBg{this, "comingSoonImageBg"};
    engine::Tuned<float> _aniamtionDuration{this, "_aniamtionDuration", 0.75f};
    bool waitingShown = false;
    engine::Particles sliderParticles{this, "sliderParticles"};
    engine::Widget board{this, "board"};
    engine::Widget pieceInitParent{this, "pieceInitParent"};
    engine::Widget placeHolderRow{this, "placeHolderRow"};
    engine::Widget strip{this, "strip"};
    engine::Widget unparentGO{this, "unparentGO"};
    engine::Widget donePieceParent{this, "donePieceParent"};
    engine::Picture doneImage{this, "doneImage"};
    engine::Picture hintJigsawImage{this, "hintJigsawImage"};
    engine::Widget hintGlow{this, "hintGlow"};
    engine::Widget hintTimer{this, "hintTimer"};
    engine::ShaderValues hintShine{this, "hintShine"};
    engine::Picture fingerImage{this, "fingerImage"};
    static constexpr float _shineDelay = 1.5f, _shineAnimDuration = 0.6f, shineAnimDur = 0.3f;
    engine::Tuned<float> hintShowDelay{this, "hintShowDelay", 0.2f};
    engine::Tuned<float> hintFadeInDuration{this, "hintFadeInDuration", 0.4f};
    engine::Tuned<float> hintActiveDuration{this, "hintActiveDuration", 4};
    engine::Tuned<float> hintFadeOutDuration{this, "hintFadeOutDuration", 0.4f};
    engine::Tuned<float> hintCoolDownDuration{this, "hintCoolDownDuration", 6};
    engine::Tuned<float> endSize{this, "endSize", 1.04f};
    engine::Tuned<float> endSizeAnimDuration{this, "endSizeAnimDuration", 0.6f};
    engine::Tuned<float> xEndpos{this, "xEndpos", 6};
    engine::Tuned<float> xEndposAnimDuration{this, "xEndposAnimDuration", 1.2f};
    engine::Tuned<float> shineSpeed{this, "shineSpeed", 0.8f};
    engine::Tuned<float> shineDelay{this, "shineDelay", 2.5f};
    engine::Tuned<QVariantList> fingerAnimduration{this, "fingerAnimduration", {}};
};
