/*
 * A switch runs in stages over shared state. GetScreen stores it in `next` and starts the
 * fade-out, whose end sets `fadedOut`; FinishSwitch then destroys the old screen and, once the
 * copy is made, hands the new one to FadeInAndShow. Update has to run every frame, since it
 * carries on a switch that could not end in the fade's own callback. A screen is `arriving` while
 * it fades in and `current` afterwards. Popups take neither place and have their own path through
 * ShowPopup and DestroyPopup.
 */
#include "shell/screen_holder.h"

#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/log.h"
#include "engine/runtime/made_ahead.h"
#include "engine/runtime/templates.h"
#include "shell/base_screen.h"
#include "shell/screen_names.h"
#include "shell/user_interface.h"

namespace {

// The transition sounds, by the screens that open and close with them.
struct TransitionSound {
    const char* clip;
    std::initializer_list<int> screens;
};
// The numbers are ScreenNames values, compared as integers in TransitionClip, so renumbering that
// enum moves the sounds to other screens. A screen not listed is silent.
const TransitionSound kTransitionSounds[] = {
    {"sound/screens/gong", {1, 4}},
    {"sound/screens/metal_door", {2}},
    {"sound/screens/boom", {3, 20}},
    {"sound/screens/slam", {5}},
    {"sound/screens/drawer", {7, 8}},
    {"sound/story/page", {13, 14}},
    {"sound/screens/magic", {44}},
    {"sound/screens/stone",
     {11, 16, 17, 18, 19, 25, 28, 30, 33, 36, 37, 38, 41, 42, 43, 45, 46, 51, 52, 53, 54, 57, 62}},
};

// Code that waits for a fade or slide keeps the node and asks here again afterwards, because the
// screen may be gone by then.
BaseScreen* ScreenOf(const engine::Node& node) {
    return node ? node.Get<BaseScreen>() : nullptr;
}

// A template without a BaseScreen cannot take part in any transition, so it fails here with its
// name in the error.
BaseScreen* ScreenBehaviourOf(const engine::Node& node, const QString& templateName) {
    BaseScreen* screen = ScreenOf(node);
    if (!screen)
        throw engine::BindError(QString("%1 has no screen behaviour").arg(templateName).toStdString());
    return screen;
}

}  // namespace

ScreenHolder::ScreenHolder() = default;
ScreenHolder::~ScreenHolder() = default;

std::optional<ScreenTemplate> ScreenTemplate::FromAddress(const QString& address) {
    const qsizetype colon = address.indexOf(':');
    // Rejects both a missing colon (-1) and an empty screen name (0). In
    // "SettingPopup:SettingsPopupTemplate" the colon is at 12, and everything after it is the
    // template's name.
    if (colon <= 0) return std::nullopt;
    const auto name = ScreenNameFromText(address.left(colon));
    if (!name) return std::nullopt;
    return ScreenTemplate{*name, address.mid(colon + 1)};
}

// The pointer leads into the list itself and holds only until that list changes, which is why a
// pending switch keeps a copy of the entry.
const ScreenTemplate* ScreenHolder::Find(const std::vector<ScreenTemplate>& list, ScreenNames name) {
    for (const ScreenTemplate& entry : list)
        if (entry.screenName == name) return &entry;
    return nullptr;
}

BaseScreen* ScreenHolder::currentScreen() const {
    return ScreenOf(current);
}

QString ScreenHolder::TransitionClip(ScreenNames screen) {
    for (const TransitionSound& sound : kTransitionSounds)
        for (int value : sound.screens)
            if (value == int(screen)) return sound.clip;
    return {};
}

void ScreenHolder::PlayScreenTransitionAudio(ScreenNames screen, bool /*isOpening*/) {
    const QString clip = TransitionClip(screen);
    auto* audio = AudioController::con();
    if (clip.isEmpty() || !audio) return;
    // A clip that fails to load is logged and the transition goes on without its sound.
    try {
        audio->PlayClipOnExtraSource(engine::LoadClip(clip.toStdString()), false, 1);
    } catch (const std::runtime_error& e) {
        DebugLogger::LogWarning(e.what());
    }
}

BaseScreen* ScreenHolder::Create(const ScreenTemplate& entry, const engine::Node& parent) {
    return ScreenBehaviourOf(engine::Instantiate(entry.templateName, parent), entry.templateName);
}

void ScreenHolder::FadeInAndShow(BaseScreen* screen, const QVariant& screenParams, Done onComplete) {
    engine::Node node = screen->node();
    // Set before the fade starts, so that a fade ending inside the call finds it and clears it.
    arriving = node;
    screen->ScreenFadeIn([this, node, screenParams, onComplete = std::move(onComplete)] {
        // A later screen may have become the arriving one during this fade; its mark must stay.
        if (arriving == node) arriving = {};
        BaseScreen* shown = ScreenOf(node);
        if (!shown) return;
        shown->Show(screenParams);
        current = node;
        if (onComplete) onComplete(shown);
    });
}

BaseScreen* ScreenHolder::GetScreen(ScreenNames screen, const QVariant& screenParams,
                                    const engine::Node& parent, Done onComplete) {
    const ScreenTemplate* entry = Find(screens, screen);
    if (!entry) return nullptr;
    BaseScreen* leaving = currentScreen();
    if (!leaving) leaving = ScreenOf(arriving);
    // A switch asked while another's screen is being made takes its place; the copy half made goes.
    if (next && (!leaving || next->leaving == leaving->node())) {
        // The old copy is dropped before the new one is begun. `fadedOut` is left alone, as the
        // fade already running, or already over, serves the new target too.
        next->made.reset();
        next->chosen = *entry;
        next->screenParams = screenParams;
        next->onComplete = std::move(onComplete);
        next->made = std::make_unique<engine::MadeCopy>(entry->templateName, parent);
        // Null when the old screen has already been destroyed and only the new one is awaited.
        return leaving;
    }
    if (!leaving) {
        BaseScreen* created = Create(*entry, parent);
        PlayScreenTransitionAudio(screen, true);
        FadeInAndShow(created, screenParams, std::move(onComplete));
        // Null means that no screen was left; the new one reaches the caller through onComplete.
        return nullptr;
    }
    next = Switch{leaving->node(), *entry, screenParams, std::move(onComplete),
                  std::make_unique<engine::MadeCopy>(entry->templateName, parent)};
    // Both this and `next` have to be set before the fade starts, since its callback may run
    // within the call and finish the switch there.
    fadedOut = false;
    if (auto* hub = UserInterface::instance()) hub->previousScreen = leaving->screenName();
    // A screen that skips its fade is left in the same step, the new one made at once.
    leaving->ScreenFadeOut([this, atOnce = leaving->SkipDefaultTransition()] {
        fadedOut = true;
        FinishSwitch(atOnce);
    });
    return leaving;
}

void ScreenHolder::Update() {
    if (fadedOut) FinishSwitch(false);
}

void ScreenHolder::Leave(Switch& to) {
    BaseScreen* leaving = ScreenOf(to.leaving);
    // The name is read before the screen is destroyed, because it decides the sound: leaving
    // JigSawLevelSelectionScreen or CollectionScreen plays none.
    const ScreenNames left = leaving ? leaving->screenName() : ScreenNames::None;
    if (left != ScreenNames::JigSawLevelSelectionScreen && left != ScreenNames::CollectionScreen)
        PlayScreenTransitionAudio(to.chosen.screenName, true);
    DestroyScreen(leaving);
    to.left = true;
}

// Called repeatedly until the switch is done. The `left` flag makes the teardown happen once, and
// `atOnce` runs teardown and arrival in the same call.
void ScreenHolder::FinishSwitch(bool atOnce) {
    if (!next) return;
    if (!next->left) {
        Leave(*next);
        // The old screen's teardown ends this frame; the new one wakes in a later one.
        if (!atOnce) return;
    }
    if (!atOnce && !next->made->ready()) {
        // Nothing moves while the switch waits for its screen: frames may make more of it.
        next->made->Hurry();
        return;
    }
    // The switch is moved out and `next` cleared before the new screen is shown, so that a
    // callback asking for another switch starts a fresh one instead of altering this one.
    Switch to = std::move(*next);
    next.reset();
    fadedOut = false;
    BaseScreen* screen = ScreenBehaviourOf(to.made->Take(), to.chosen.templateName);
    FadeInAndShow(screen, to.screenParams, std::move(to.onComplete));
}

BaseScreen* ScreenHolder::ShowPopup(ScreenNames screen, const QVariant& screenParams,
                                    const engine::Node& parent, Done onComplete) {
    const ScreenTemplate* entry = Find(popups, screen);
    if (!entry) return nullptr;
    // A popup made ahead is used when there is one; an empty node means it is created now.
    const engine::Node made = popupsAhead.Take(screen, parent);
    BaseScreen* popup = made ? ScreenBehaviourOf(made, entry->templateName) : Create(*entry, parent);
    if (auto* hub = UserInterface::instance()) hub->currentPopUp = popup->node();
    popup->node().SetAsLastSibling();
    // A popup gets its parameter before it slides in, whereas a screen gets it after its fade-in.
    popup->Show(screenParams);
    PlayScreenTransitionAudio(screen, true);
    engine::Node node = popup->node();
    popup->SlideInAnim([node, onComplete = std::move(onComplete)] {
        // Receives null if the popup was destroyed during the slide.
        if (onComplete) onComplete(ScreenOf(node));
    });
    return popup;
}

void ScreenHolder::DestroyPopup(BaseScreen* popup, std::function<void()> onComplete, bool slideOut,
                                bool playSFX) {
    // With no popup there is nothing to close, and onComplete is not called.
    if (!popup) return;
    if (playSFX) PlayScreenTransitionAudio(popup->screenName(), false);
    // Holds the node, not the pointer, so a popup destroyed during its slide-out is not touched
    // again; onComplete still runs.
    auto finish = [this, node = popup->node(), onComplete = std::move(onComplete)] {
        DestroyScreen(ScreenOf(node));
        if (onComplete) onComplete();
    };
    if (slideOut)
        popup->SlideOutAnim(finish);
    else
        finish();
}

void ScreenHolder::DestroyScreen(BaseScreen* screen) {
    if (!screen) return;
    // Both marks are cleared before the screen is hidden, so currentScreen() does not return a
    // screen that is going away.
    if (screen->node() == current) current = {};
    if (screen->node() == arriving) arriving = {};
    screen->Hide(true);
}
