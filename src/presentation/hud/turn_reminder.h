#pragma once
// The idle reminder of the player's turn and its banner. `PlayerTurnReminderTimer` counts idle time on the
// game clock and holds what the player is expected to do now (`runningPrompt`); every `timeLimit` seconds
// of idling it raises the banner's event. `UserPromptTextAnimation` shows that banner in the middle of the
// screen. They talk only through the event bus.
#include <QColor>
#include <QString>
#include <map>

#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"

class PlayerTurnReminderTimer : public engine::Behaviour {
public:
    // What the player should do now; the taps on the panel, the hand and the board read it.
    static inline PromptType runningPrompt = PromptType::NA;
    // The player's hand was empty at a turn start of this match: "use a card or the dice" becomes "use
    // the dice". Cleared when a match is set up, so one empty hand never carries into the next match.
    static inline bool areCardsUsed = false;

    void StartTimer(PromptType prompt);
    void RestartTimer();
    void StopTimer();
    bool isTimerRunning() const { return running; }
    float currentTime() const { return idle; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Tuned<float> timeLimit{this, "timeLimit", 10};
    float idle = 0;
    bool running = false, everStarted = false;
    PromptType counting = PromptType::NA;
};

class UserPromptTextAnimation : public engine::Behaviour {
public:
    void Init(PromptType prompt);
    // The text that a prompt shows; empty for the prompts without a banner.
    QString TextOf(PromptType prompt) const;
    bool showing() const { return background.activeSelf(); }
    QString shownText() const { return textMP.text(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ColourChange(float seconds);

    engine::Group background{this, "background"};
    engine::Label textMP{this, "textMP"};
    engine::Tuned<QString> useCardOrDiceText{this, "useCardOrDiceText", "Play a card or roll the dice"};
    engine::Tuned<QString> useDiceText{this, "useDiceText", "Roll the dice"};
    engine::Tuned<QString> selectWarriorText{this, "selectWarriorText", "Choose a warrior to move"};
    engine::Tuned<QString> selectDirectionText{this, "selectDirectionText", "Choose your path"};
    engine::Tuned<QString> usePowerText{this, "usePowerText", "Play the card"};
    engine::Tuned<QColor> upperfinalColor{this, "upperFinalColor", QColor::fromRgbF(1, 0.6666667f, 0, 1)};
    std::map<PromptType, QString> promptTextDictionary;
};
