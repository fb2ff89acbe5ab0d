// How the tab bar moves: the chosen icon rising out of the strip, the arch sliding under it, the hop of a
// tab pressed again, the rattle of a locked one and the menu tutorial's finger.
#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/tween.h"
#include "menus/home/main_menu_panel.h"

namespace {

constexpr const char* holdId = "TabBarHold";
constexpr const char* lockId = "LOCKANIM";
constexpr float iconTime = 0.3f;
constexpr float slideTime = 0.4f;
constexpr float settleTime = 0.25f;

}  // namespace

// The look when the bar first shows: the Battle icon raised, the others at rest, the arch under Battle.
void MainMenuPanel::StartLook() {
    selectionBarStartPos = selectionBar.position() - mapButton.position();
    for (const Tab& tab : tabs) {
        const bool battle = tab.kind == Tabs::Battle;
        tab.button.Set("selected", battle);
        tab.icon.TweenScale(battle ? tab.selectedScale : 1, iconTime).RealTime();
        tab.icon.TweenAnchoredPosition({0, battle ? endYPos : startYPos}, iconTime).RealTime();
    }
    PlaceSelectionBar(Tabs::Battle);
}

void MainMenuPanel::SelectTab(Tabs kind) {
    current = kind;
    // The tab taken hides its own dot; coming back to the map looks at both again.
    if (kind == Tabs::jigsaw) notificationJigsaw.SetActive(false);
    if (kind == Tabs::Story) notificationStory.SetActive(false);
    if (kind == Tabs::Battle) ResetTabs();
    inAlreadySelectedAnim = false;
    for (const Tab& tab : tabs) {
        tab.button.Set("selected", tab.kind == kind);
        tab.icon.KillTweens();
        if (tab.kind != kind) {
            tab.icon.TweenScale(1, iconTime).RealTime();
            tab.icon.TweenRotation(0, iconTime).RealTime();
            tab.icon.TweenAnchoredPosition({0, startYPos}, iconTime).RealTime();
            continue;
        }
        // Up past its place and back down onto it; the story icon the other way about.
        const float y = tab.icon.anchoredPosition().y();
        const float over = tab.settlesHigh ? y + endYPos : y + endYPos + 30;
        const float rest = tab.settlesHigh ? endYPos + 15 : endYPos;
        tab.icon.TweenScale(tab.selectedScale, iconTime).RealTime();
        engine::Sequence(watch())
            .Append(engine::To(tab.icon.anchoredPositionProperty(), QVector2D(0, over), iconTime / 2))
            .Append(engine::To(tab.icon.anchoredPositionProperty(), QVector2D(0, rest), iconTime / 2))
            .RealTime()
            .Id(tab.icon.object());
    }
    SlideSelectionBar(kind);
    if (kind != Tabs::Battle && kind != Tabs::LeaderBoard) LeaveMapForTheFirstTime();
}

// A wider or narrower window moves the tabs: the arch and the icons follow them.
void MainMenuPanel::KeepPlacesOnResize() {
    const float width = engine::Widget(node()).size().x();
    if (width == barWidth) return;
    barWidth = width;
    PlaceSelectionBar(current);
    for (const Tab& tab : tabs) tab.icon.SetAnchoredPosition({0, tab.icon.anchoredPosition().y()});
}

void MainMenuPanel::PlaceSelectionBar(Tabs kind) {
    selectionBar.KillTweens();
    selectionBar.SetPosition(TabOf(kind).button.position() + selectionBarStartPos);
}

// The arch slides under the new tab, and no tab takes a press until it has come to rest.
void MainMenuPanel::SlideSelectionBar(Tabs kind) {
    HoldTabs(slideTime + settleTime);
    selectionBar.KillTweens();
    selectionBar.TweenPosition(TabOf(kind).button.position() + selectionBarStartPos, slideTime).RealTime();
}

void MainMenuPanel::HoldTabs(float seconds) {
    SetTabsInteractable(false);
    engine::KillTweens(holdId);
    engine::Delay(seconds, [this] { SetTabsInteractable(true); }, {.owner = watch()}).Id(holdId);
}

void MainMenuPanel::SetTabsInteractable(bool on) {
    interactable = on;
    for (const Tab& tab : tabs) tab.button.SetInteractable(on);
}

// A press of the tab already selected: its icon hops once; a press during the hop does nothing.
void MainMenuPanel::Hop(Tabs kind) {
    if (inAlreadySelectedAnim) return;
    inAlreadySelectedAnim = true;
    const engine::Widget icon = TabOf(kind).icon;
    icon.KillTweens(true);
    const QVector2D rest = icon.anchoredPosition();
    icon.TweenAnchoredPosition(rest + QVector2D(0, 30), iconTime)
        .Loops(2, engine::Loop::Yoyo)
        .RealTime()
        .OnComplete([this] { inAlreadySelectedAnim = false; });
    PlayClip(alreadySelectedClip);
}

void MainMenuPanel::PuzzleShakeAnimation() {
    Shake(Tabs::jigsaw);
}
void MainMenuPanel::CollectionShakeAnim() {
    Shake(Tabs::Collections);
}
void MainMenuPanel::MapShakeAnim() {
    Shake(Tabs::Battle);
}

// A locked tab's icon rattles sideways where it rests, with the lock's sound.
void MainMenuPanel::Shake(Tabs kind) {
    PlayClip(lockedClip);
    engine::KillTweens(lockId, true);
    TabOf(kind).icon.TweenShakePosition({5, 0}, 1, 10, 0).RealTime().Id(lockId);
}

void MainMenuPanel::MapButtonFtueAnimation() {
    if (animStarted) return;
    animStarted = true;
    fingerImage.SetActive(true);
    fingerImage.SetAlpha(0);
    fingerImage.TweenAlpha(1, 0.5f).RealTime();
    fingetRectTransform.TweenScale(1.2f, 0.5f).Loops(engine::kForever, engine::Loop::Yoyo).RealTime();
}

void MainMenuPanel::PlayClip(const engine::Tuned<QString>& clip) const {
    if (auto* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip(clip.get().toStdString()), false);
}
