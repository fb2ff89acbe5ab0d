#pragma once
// Two floating shortcuts over a scrolled list. They appear once the list is moved by hand: the one on the
// side it was moved towards jumps to that end, the other returns to the list's opening place. Both fade
// once the list has been still for a while. The list screens of the menus share them.
#include <functional>

#include "engine/runtime/controls.h"

class ScrollShortcuts {
public:
    // The screen's own fields, bound after construction: held by address.
    struct Parts {
        const engine::ScrollView* view;
        const engine::Button *top, *bottom;
        const engine::Widget *topImage, *bottomImage;
    };
    // `reset` scrolls the list back to its opening place (and calls Placed); `sound` is the press sound.
    ScrollShortcuts(engine::Watch owner, Parts parts, std::function<void()> reset,
                    std::function<void()> sound);

    // Binds the shortcuts and the list's scroll event.
    void Bind();
    // Puts the list at its opening place, `position` (0 bottom, 1 top); scroll events are ignored for a
    // second.
    void Place(float position);
    void OnScrolled();
    void TopButtonPressed();
    void BottomButtonPressed();
    void ResetScrollPosition();

    float scrollInitPos() const { return initPos; }

private:
    void Show(bool shown);
    void JumpToEnd(float position, const engine::Widget& image, const engine::Button& other);
    void BindBoth(std::function<void()> top, std::function<void()> bottom);
    void StartButtonTimer(float delayOverride);

    engine::Watch owner;
    Parts parts;
    std::function<void()> reset, sound;
    float initPos = 1;
    bool isInitalScroll = false, buttonScroll = false;
    float buttonPressDelay = 0;
};
