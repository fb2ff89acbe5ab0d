#pragma once
// The small parts of the story book: a line slot, a line piece that the player drags up and down between
// the slots, and the help popup.
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/drag.h"
#include "engine/runtime/fields.h"
#include "shell/base_screen.h"

class StoryScreenController;

class PuzzleSlot : public engine::Behaviour {
public:
    bool isEmpty() const { return empty; }
    void SetEmpty(bool value);
    bool isExtra() const { return extra; }
    // Draws the slot free or occupied without changing its mark.
    void UpdateSlotSprite(bool free);
    void ShowLabel(bool shown) const;
    // The slot as a whole: its fade and whether it takes touches.
    const engine::Group& canvasGroup() const { return group; }
    const engine::Picture& image() const { return slotImage; }
    engine::Widget widget() const { return engine::Widget(node()); }

private:
    engine::Tuned<bool> extra{this, "isExtra", false};
    engine::Group group{this, "canvasGroup"};
    engine::Picture slotImage{this, "image"};
    engine::Label textMesh{this, "textMesh", engine::optional};
    engine::Tuned<QString> isEmptySprite{this, "isEmptySprite", "art/story/slot_free"};
    engine::Tuned<QString> maskSprite{this, "maskSprite", "art/story/slot_taken"};
    bool empty = true;
};

class StoryPiece : public engine::Behaviour {
public:
    StoryScreenController* screenController = nullptr;
    PuzzleSlot* currentSlot = nullptr;
    int correctIndex = 0;

    void SetText(const QString& line) const { storyText.SetText(line); }
    QString text() const;
    bool IsCorrectlyPlaced() const;
    void FindSlot();
    void ResetPiece();
    void ShakeAnim();
    void ShowHintAnswer(bool correct);
    void StopShowingHint();
    // Puts the piece in a slot, at its origin, as its current slot.
    void MoveInto(PuzzleSlot* slot) const;

    engine::Widget widget() const { return engine::Widget(node()); }
    const engine::Picture& image() const { return pieceImage; }
    const engine::Picture& hint() const { return mark; }
    const engine::Label& label() const { return storyText; }
    QColor initalColor() const { return initialTint; }

protected:
    void Start() override;

private:
    engine::Label storyText{this, "storyText"};
    engine::Picture pieceImage{this, "pieceImage"};
    engine::Picture mark{this, "hint"};
    engine::Tuned<QColor> initialTint{this, "initalColor", QColor(Qt::white)};
    engine::Tuned<float> minSnapDistance{this, "minSnapDistance", 5};
    engine::Tuned<QString> correctSprite{this, "correctSprite", "art/story/mark_tick"};
    engine::Tuned<QString> pebbleSfx{this, "pebbleSfx", "sound/ui/select"};
    engine::Tuned<QString> correctlyPlacedSfx{this, "correctlyPlacedSfx", "sound/puzzle/place"};
    QString inCorrectSprite;
};

// The touch and drag handler of a piece: lifts it out of its slot, moves it up and down with the pointer
// and drops it into the free slot or back into its own.
class StoryPieceDragController : public engine::DragSource {
public:
    bool canMove = true;

protected:
    void Awake() override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::DragEnd& event) override;
    void OnTap(const engine::PointerEvent& event) override;

private:
    // A touch: a line standing right in easy mode shakes its tick; otherwise shown hint marks go.
    bool Touch();
    StoryPiece* piece() const { return node().Get<StoryPiece>(); }
    engine::Tuned<float> offset{this, "offset", 0};
    bool lifted = false;
};

class StoryHelpPopup : public BaseScreen {
protected:
    void Start() override;

private:
    engine::Button backButton{this, "backButton"};
};
