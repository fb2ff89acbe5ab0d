#pragma once
// The base of every screen and popup. A template names its screen and its way back; the registry creates it,
// fades it in, and only then shows it with its parameter. A popup slides its `popupRoot` in from the left.
//
//     Group {                                   // the screen's root, faded as a whole
//         id: root
//         Behaviour {
//             kind: "CommonPopup"
//             property string screenName: "SettingPopup"
//             property list<Item> screenCanvasGroup: [root]
//             property Item popupRoot: card
//             property list<Item> backControls: [closeButton]
//         }
//         ...
//     }
#include <QVariant>
#include <functional>

#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"

class BaseScreen : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    ScreenNames screenName() const { return name; }
    ScreenNames goBackScreen() const { return backTarget; }
    const QVariant& screenParams() const { return params; }
    float screenTransitionTime() const { return screenFadeTime; }
    float popupTransitionTime() const { return popupSlideTime; }
    bool SkipDefaultTransition() const { return skipTransition; }
    // The panel that slides; empty on screens, which is how a popup is told from a screen.
    const engine::Widget& popupRoot() const { return slidingRoot; }
    const std::vector<engine::Group>& screenCanvasGroup() const { return fadeGroups; }

    // Takes the parameter, activates the screen and ends the hub's transition.
    void Show(const QVariant& screenParams);
    // Forgets the parameter, deactivates the screen and destroys it when asked.
    void Hide(bool canDestroy);
    // Switches the hub to this screen's way back.
    void GoBackScreen();
    // Asks the hub to slide this popup out, with its sound.
    void ClosePopup(bool persistBlocker = false);
    // The Back key on this screen or popup, when it is on top: a tap on the first of its `backControls`
    // that a tap could reach now, so that Back does what that control does and nothing a tap could not.
    // False when none could be reached.
    virtual bool OnBackKey();

    void ScreenFadeIn(Callback done);
    void ScreenFadeOut(Callback done);
    void SlideInAnim(const Callback& done);
    void SlideOutAnim(const Callback& done);

protected:
    void Awake() override;

    // How one group of the screen fades in; the story and rewind screens hold or slow theirs.
    struct GroupFade {
        bool hold = false;  // stays hidden, and the groups after it are left as they are
        float delay = 0;
        float extraTime = 0;
    };
    virtual GroupFade FadeInOf(const engine::Group& /*group*/) { return {}; }

private:
    // A call after the screen's fade time, on real time; it dies with the screen.
    void AfterFade(float seconds, Callback done);

    engine::Tuned<QString> screenNameText{this, "screenName"};
    engine::Tuned<QString> goBackText{this, "goBackScreen", "None"};
    engine::Tuned<float> screenFadeTime{this, "screenTransitionTime", 0.25f};
    engine::Tuned<float> popupSlideTime{this, "popupTransitionTime", 0.6f};
    // QML names start in lower case: the template writes `skipDefaultTransition`.
    engine::Tuned<bool> skipTransition{this, "skipDefaultTransition", false};
    engine::List<engine::Group> fadeGroups{this, "screenCanvasGroup", engine::optional};
    engine::Widget slidingRoot{this, "popupRoot", engine::optional};
    engine::List<engine::Widget> backControls{this, "backControls", engine::optional};

    ScreenNames name = ScreenNames::None;
    ScreenNames backTarget = ScreenNames::None;
    QVariant params;
};

// A popup that needs no code of its own.
class CommonPopup : public BaseScreen {};
