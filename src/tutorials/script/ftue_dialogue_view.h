#pragma once
// The narrator of the tutorial match: the sage's portrait and line in a box that fills as the line appears,
// two continue buttons, a pulsing finger on what to touch next, and a tint over the board. After each line
// it runs the script's step for that line (FtueManager::RunDialogueStep).
#include <QString>
#include <vector>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"

class FtueManager;

class FTUEDialogueView : public engine::Behaviour {
public:
    struct Dialogue {
        QString dialogueText;
        QString VuvuvavSprite;
    };

    void ShowDialogue(int dialogueIndex);
    void ShowNextDialogue();
    void MoveToNextTurn();
    void ShowWorld();
    void StopFingerAnimation();
    // The finger alone goes, the sage and his box stay (the HUD points at a card instead).
    void HideFinger();
    void EnableContinueButton();
    void TapToContinueToNextMoveButton();
    void ShowFingerOnPosiiton(QVector2D pos, float rot, bool onlyFinger);
    // The tint leaves a round window on `target` (the control the finger points at), until it fades.
    void SpotlightOn(const engine::Widget& target);
    bool spotlit() const;
    void AnimateFingerPointer();
    // The finger strokes across the board, from the right end to the left (isSwipeRight) or back, or from
    // the centre to the left, again and again.
    void FingerSwipeAnimation(bool isSwipeRight);
    void FingerSwipeToCenterAnimation();
    void Fadeftue();
    void EnableDisableDialogueBox(bool isEnable);
    void FadeInOutVuvuvavAndDialogue(bool doFade);
    void FadeBlueTint(float v);
    void MoveDialogueBoxToCenter();
    void MoveDialogueBoxToTop();
    void MoveDialogueBoxToBottom();
    // The music plays low under the sage's lines, and comes back once the tutorial is over.
    void RestoreMusic();
    // The match is over, won or not: the sage, his box, the finger and the tint go at once, so that nothing
    // of him stays over the results, and the music comes back.
    void Leave();

    int currentDialogue = 0;
    FtueManager* ftueManager = nullptr;
    const std::vector<Dialogue>& lines() const { return dialogues; }
    QVector2D fingerOnDicePos() const;
    float fingerOnDiceRot() const { return fingerOnDiceRotation; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Picture _narratorFace{this, "_narratorFace"};
    engine::Widget _dialogueBox{this, "_dialogueBox"};
    engine::Label _dialogueText{this, "_dialogueText"};
    engine::Picture _dialogueFill{this, "_dialogueFill"};
    engine::Group _dialogueBoxCanvas{this, "_dialogueBoxCanvas"};
    engine::Widget boxArea{this, "boxArea"};
    engine::Button _continueDialogueButton{this, "_continueDialogueButton"};
    engine::Button _continueButton{this, "_continueButton"};
    engine::Widget fingerPointer{this, "fingerPointer"};
    engine::ShaderValues shineMat{this, "shineMat"};
    engine::Label tapToContinueText{this, "tapToContinueText"};
    engine::Group tint{this, "tint"};
    engine::Widget tintSpot{this, "tintSpot"};
    engine::Button keyI{this, "keyI"};
    engine::Tuned<QString> dialogueHolder{this, "dialogueHolder", QString("tutorials/narrator_lines.json")};
    engine::Tuned<std::vector<float>> defaultPos{this, "defaultPos", {0, 0}};
    engine::Tuned<std::vector<float>> centerBoxDefaultPos{this, "centerBoxDefaultPos", {0, 0}};
    engine::Tuned<std::vector<float>> fingerOnDice{this, "fingerOnDicePos", {0, -500}};
    engine::Tuned<float> fingerOnDiceRotation{this, "fingerOnDiceRot", 0};
    engine::Tuned<std::vector<float>> maxLeftPos{this, "maxLeftPos", {-300, 0}};
    engine::Tuned<std::vector<float>> maxRightPos{this, "maxRightPos", {300, 0}};
    engine::Tuned<std::vector<float>> maxCenterPos{this, "maxCenterPos", {0, 0}};
    engine::Tuned<float> fingerSwipeRot{this, "fingerSwipeRot", 0};
    engine::Tuned<float> fingerScaleAinmSpeed{this, "fingerScaleAinmSpeed", 0.68f};
    engine::Tuned<float> fingerEndScale{this, "fingerEndScale", 1.2f};
    engine::Tuned<float> endSize{this, "endSize", 1.1f};
    engine::Tuned<float> animDur{this, "animDur", 1};
    std::vector<Dialogue> dialogues;
    QVector2D fingerHome;
    float fingerRot = 0;

    void ShowLine(int index);
    void PlayVuvuvavDialogue();
    void RunNextAction();
    void PulseFinger();
    void Swipe(QVector2D from, float toX);
    void ResetShineMat();
    void PlayShineEffect();
    void SetReminder(bool running) const;
};
