/*
 * Shows the achievements as three tabs of goals that can be claimed. Start refreshes the
 * achievement values, wires the buttons and swipes, sets the marks and opens the first tab. Each
 * tab change goes through FadeInTab, which rebuilds the rows with TabEntries and fades them in;
 * ShowMarks uses the same entries to find unclaimed goals.
 */
#include "liveops/goals/achivements_screen.h"

#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/tween.h"
#include "liveops/live_features.h"
#include "liveops/live_ops_context.h"
#include "shell/ui_tweens.h"

ENGINE_BEHAVIOUR(AchivementsScreen);

namespace {

// Claims are saved by title, so two achievements with the same title would share one claim.
bool Claimed(const QString& title) {
    const auto& claimed = liveops::RunTimeData().completedAchievements;
    return std::find(claimed.begin(), claimed.end(), title) != claimed.end();
}

}  // namespace

int AchivementsScreen::TabOf(AchivementKind kind) {
    switch (kind) {
        case AchivementKind::ArenaAchivements:
        case AchivementKind::XpAchivements: return 0;
        case AchivementKind::WarriorAchivements: return 1;
        case AchivementKind::CaptureAchivements:
        case AchivementKind::PowerAchivements: return 2;
    }
    return 0;
}

void AchivementsScreen::Start() {
    // Comes first, because the marks and the rows below are built from the achievement values.
    if (auto* features = LiveFeatures::instance()) features->InitAchivemnets();
    backButton.RemoveAllListeners();
    backButton.AddListener([this] { GoBackScreen(); }, watch());
    for (int tab = 0; tab < int(tabButtons.size()) && tab < TabCount; ++tab) {
        tabButtons[size_t(tab)].RemoveAllListeners();
        tabButtons[size_t(tab)].AddListener([this, tab] { FadeInTab(tab, true); }, watch());
    }
    ShowMarks();
    shortcuts.Bind();
    // Set before FadeInTab first fills the list. It also keeps the position for
    // ReturnToOpeningRow.
    list.place = [this](float position) {
        openingPosition = position;
        shortcuts.Place(position);
    };
    FadeInTab(0, false);
    // A swipe to the left brings in the tab on the right, as a page is turned.
    list.onSwipe = [this](int direction) { direction < 0 ? SwitchTRightTab() : SwitchToLeftTab(); };
}

void AchivementsScreen::Update() {
    list.MakeMore();
}

void AchivementsScreen::SwitchToLeftTab() {
    if (shownTab > 0) FadeInTab(shownTab - 1, true);
}

void AchivementsScreen::SwitchTRightTab() {
    if (shownTab < TabCount - 1) FadeInTab(shownTab + 1, true);
}

// Completed goals come first, claimed ones among them, and both groups keep the order of the
// source list.
std::vector<GoalEntry> AchivementsScreen::TabEntries(int tab) const {
    std::vector<GoalEntry> complete, incomplete;
    const auto* features = LiveFeatures::instance();
    if (!features) return {};
    for (const AchivementSO& so : features->achivementsSO.allAchivementSOs) {
        if (TabOf(so.kind) != tab) continue;
        GoalEntry entry;
        // Only the text is clamped: 7 of 5 reads "5/5", while the view receives the raw 7.
        const int shown = std::clamp(so.currentValue, 0, so.maxValue);
        entry.view = {so.titleString,
                      so.mainIconSprite,
                      so.titleString,
                      QStringLiteral("%1/%2 %3").arg(shown).arg(so.maxValue).arg(so.descriptionString),
                      so.currentValue,
                      so.maxValue,
                      Claimed(so.titleString),
                      false};
        // Captures the title by value and looks the achievement up again when pressed, so no
        // reference into the list is held. Checking Claimed again makes a second press on an old
        // row do nothing.
        entry.claim = [title = so.titleString] {
            auto* live = LiveFeatures::instance();
            if (!live || Claimed(title)) return;
            for (const AchivementSO& a : live->achivementsSO.allAchivementSOs)
                if (a.titleString == title) return live->ClaimAchievement(a);
        };
        (so.IsComplete() ? complete : incomplete).push_back(std::move(entry));
    }
    complete.insert(complete.end(), incomplete.begin(), incomplete.end());
    return complete;
}

void AchivementsScreen::ShowMarks() {
    for (int tab = 0; tab < int(tabMarks.size()) && tab < TabCount; ++tab) {
        const auto entries = TabEntries(tab);
        const bool waiting = std::ranges::any_of(
            entries, [](const GoalEntry& e) { return e.view.Complete() && !e.view.claimed; });
        const engine::Widget& mark = tabMarks[size_t(tab)];
        mark.SetActive(waiting);
        // Any earlier bob is stopped before a new one starts, since the endless tweens would
        // otherwise pile up on the same mark. A mark with nothing waiting is left without one.
        engine::KillTweensOf(mark.object());
        if (waiting)
            mark.TweenMoveBy({0, notificationAnimEndPos}, notificationAnimDuraton)
                .Ease(engine::Ease::InOutSine)
                .Loops(engine::kForever, engine::Loop::Yoyo)
                .RealTime();
    }
}

// An index outside the tabs is clamped, so 7 opens tab 2. The opening call from Start passes false
// and stays silent.
void AchivementsScreen::FadeInTab(int tab, bool playAudio) {
    shownTab = std::clamp(tab, 0, TabCount - 1);
    tabBar.Set("current", shownTab);
    if (playAudio)
        if (auto* audio = AudioController::con())
            audio->PlayUISFX(engine::LoadClip(tabSelectedAuidoClip->toStdString()), false);
    // A fade still running from a quick tab change is stopped first, or two tweens would drive the
    // same alpha. The list is refilled at alpha 0, so the swap of rows is not seen.
    engine::KillTweens("FadeInAnim");
    listCanvas.SetGroupAlpha(0);
    list.Fill(TabEntries(shownTab));
    engine::To(shell::GroupAlpha(watch(), listCanvas), 1.0f, fadeDuration).RealTime().Id("FadeInAnim");
}

void AchivementsScreen::ReturnToOpeningRow() {
    shortcuts.Place(openingPosition);
}

void AchivementsScreen::PlaySelectedClip() const {
    if (auto* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip(selectedClip->toStdString()), false);
}
