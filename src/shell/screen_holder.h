#pragma once
// The screen registry: the templates of every screen and popup, the one current screen, and the four
// transitions (switch a screen, show a popup, close a popup, and the sound of each). Every fade and slide
// runs on real time, so it goes on while the game's time scale is 0.
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/shared_enums.h"
#include "engine/runtime/node.h"
#include "shell/popups_ahead.h"

class BaseScreen;
namespace engine {
class MadeCopy;
}

// A template known to the registry: the screen it makes and its file name. Line-ups write it as
// "SettingPopup:SettingsPopupTemplate".
struct ScreenTemplate {
    ScreenNames screenName = ScreenNames::None;
    QString templateName;

    // Nothing when the address names no screen.
    static std::optional<ScreenTemplate> FromAddress(const QString& address);
};

class ScreenHolder {
public:
    using Done = std::function<void(BaseScreen*)>;

    std::vector<ScreenTemplate> screens;
    std::vector<ScreenTemplate> popups;
    // The popups kept made while the map is idle, so that their showing makes nothing.
    PopupsAhead popupsAhead;

    bool HasScreen(ScreenNames name) const { return Find(screens, name) != nullptr; }
    bool HasPopup(ScreenNames name) const { return Find(popups, name) != nullptr; }

    ScreenHolder();
    ~ScreenHolder();
    ScreenHolder(const ScreenHolder&) = delete;
    ScreenHolder& operator=(const ScreenHolder&) = delete;

    // Fades the current screen out while the new one is made over the frames, then destroys the old one
    // and, from the next frame on, once the new one is made, wakes it under the parent and fades it in;
    // touches stay off until then. The new screen is shown with its parameter and reported once its fade-in
    // ends. Returns the screen left. With no screen to leave, the new one is made at once.
    BaseScreen* GetScreen(ScreenNames screen, const QVariant& screenParams, const engine::Node& parent,
                          Done onComplete);
    // Once a frame: a switch whose fade-out is over goes on as soon as its screen is made.
    void Update();
    // True while a switch waits for its screen to be made.
    bool MakingScreen() const { return next.has_value(); }
    // Creates the popup on top of the others, shows it and slides it in; reported at the end of the slide.
    BaseScreen* ShowPopup(ScreenNames screen, const QVariant& screenParams, const engine::Node& parent,
                          Done onComplete);
    void DestroyPopup(BaseScreen* popup, std::function<void()> onComplete, bool slideOut, bool playSFX);
    // Hides and destroys a screen or popup at once.
    void DestroyScreen(BaseScreen* screen);
    void PlayScreenTransitionAudio(ScreenNames screen, bool isOpening);

    BaseScreen* currentScreen() const;
    // The sound address played for a screen; empty for a silent one.
    static QString TransitionClip(ScreenNames screen);

private:
    static const ScreenTemplate* Find(const std::vector<ScreenTemplate>& list, ScreenNames name);
    BaseScreen* Create(const ScreenTemplate& entry, const engine::Node& parent);
    void FadeInAndShow(BaseScreen* screen, const QVariant& screenParams, Done onComplete);
    // Destroys the screen left; then wakes the new screen once it is made, or at once, finishing it first.
    void FinishSwitch(bool atOnce);

    // The switch to make once the current screen has faded out and the new one is made; a later switch in
    // that time replaces it, and the copy it was making goes.
    struct Switch {
        engine::Node leaving;
        ScreenTemplate chosen;
        QVariant screenParams;
        Done onComplete;
        std::unique_ptr<engine::MadeCopy> made;
        bool left = false;  // the leaving screen is destroyed
    };
    void Leave(Switch& to);
    std::optional<Switch> next;
    // The leaving screen has faded out: the switch waits only for its screen to be made.
    bool fadedOut = false;

    engine::Node current;
    // The screen still fading in: a switch before it has settled makes it leave, not stay under the next.
    engine::Node arriving;
};
