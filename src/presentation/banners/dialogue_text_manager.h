#pragma once
// The speech bubble of the human's panel: a first-person line ("I must use my dice") that answers a tap on
// a portrait, a progress bar, the dice or a card. Lines arrive through UserdialougeTextAnimEvent. A line
// fades in for half a second, is held, and fades out; while it is fully shown a new line only changes the
// text and the first press anywhere closes it.
#include <QString>
#include <array>
#include <functional>
#include <map>

#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "engine/time/sequence.h"

class DialogueTextManager : public engine::Behaviour {
public:
    DialogueTextManager();

    void Init(DialougeType dialouge, const QString& name, int steps);
    void PlayHelperTextAnime();
    void CancleDialouge();
    // Fills "<name>", and "<steps>" or else "<cards>" with the number; -1 leaves the number tags.
    static QString ReplaceTags(QString dialogue, const QString& name, int steps, int cards);

    bool IsDialogueActive = false;
    // Whether the match has begun; before it, lines are written but not shown.
    std::function<bool()> matchStarted;
    // Closes the panel's own bubble (the capture lines of the HUD's panel), if the HUD has one.
    std::function<void()> cancelPanelBubble;
    // Whether the human has no cards left: the card-or-dice line then asks for the dice.
    std::function<bool()> cardsUsed;
    QString shownText() const { return textMP.text(); }
    bool showing() const { return background.activeSelf(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUpDictionary();
    void OnPress();

    engine::Widget background{this, "background"};
    engine::Label textMP{this, "textMP"};
    engine::Label textMPShadow{this, "textMPShadow"};
    engine::Handle pressWatcher{this, "pressWatcher"};
    engine::Tuned<float> dialougeDisplayDur{this, "dialougeDisplayDur", 2.25f};

    struct Line {
        DialougeType type;
        engine::Tuned<QString> text;
    };
    std::array<Line, 16> lines;
    std::map<DialougeType, QString> dialougeTextDictionary;
    engine::Sequence tweenSeq;
    engine::Listeners pressed{"pressed()"};
    int pressListener = -1;
};
