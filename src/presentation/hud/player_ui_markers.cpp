// The panel's markers over the warriors the player may move, and its control of a fork prompt.
#include "core/event_manager.h"
#include "dice/match_dice.h"
#include "engine/runtime/templates.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "presentation/cameras/camera_position_finder.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/selection_manager.h"
#include "warriors/warrior_controller.h"

namespace {

// The marker rises 18 canvas units in 0.75 s and takes as long to come back, so one full bob lasts
// 1.5 s.
constexpr float kBob = 18, kBobSeconds = 0.75f;
constexpr float kDirectionBob = 14, kDirectionBobSeconds = 0.75f;
const QVector2D kMarkerOffset(0, 10);

}  // namespace

// Without a match, a close-up camera or both warriors there is no camera move to wait for, so the
// indicator event is raised at once.
void PlayerUI::CloseUp(WarriorController* rear, WarriorController* front) {
    GameController* match = GameController::instance();
    CameraPositionFinder* closeUp = match ? match->cameraPositionFinder : nullptr;
    if (!closeUp || !rear || !front) return EventManager::SetIndicatorPositionEventCaller();
    // The camera keeps this callback beyond the call, so it checks the watch before touching the
    // panel, which may be gone by then. It is set before the view starts, so that it is in place
    // when the move begins.
    const engine::Watch alive = watch();
    closeUp->pauseTurnTimer = [this, alive](bool paused) {
        if (!alive.Alive()) return;
        if (paused)
            PauseTimer();
        else
            ResumeTimer();
    };
    closeUp->WarriorsNearCaseCamView(rear->warriorTransform, front->warriorTransform);
}

// Makes the warrior's arrow on first use and hands back the same one afterwards. The map keeps its
// elements in place, so a returned reference stays good when other markers are added.
PlayerUI::Marker& PlayerUI::MarkerOf(int warriorIndex) {
    auto found = markers.find(warriorIndex);
    if (found != markers.end()) return found->second;
    GameHUD* hud = GameHUD::instance;
    engine::Button arrow(engine::Instantiate("SelectionArrow", hud ? hud->selection().node() : node()));
    Marker& marker = markers[warriorIndex];
    marker.arrow = arrow;
    // The listeners capture the index and look the hook up at each touch, so the seat may set or
    // change its hooks after the arrow is made.
    arrow.AddListener([this, warriorIndex] { RunArrowHook(warriorIndex, &SelectionArrowHooks::clicked); },
                      watch());
    arrowPressed.Add(
        arrow.object(),
        [this, warriorIndex](const QVariant&) { RunArrowHook(warriorIndex, &SelectionArrowHooks::pressed); },
        watch());
    arrowReleased.Add(
        arrow.object(),
        [this, warriorIndex](const QVariant&) { RunArrowHook(warriorIndex, &SelectionArrowHooks::released); },
        watch());
    // The size is 1 only just after the first marker is added, which makes this a single
    // subscription. It relies on markers staying in the map: emptying it and adding one again
    // would subscribe twice.
    if (markers.size() == 1)
        EventManager::SetIndicatorPositionEvent.Subscribe(this, &PlayerUI::UpdateMarkers);
    return marker;
}

// The number a warrior would move by, with the seat's dice cards applied; "-" when it moves backwards.
int PlayerUI::MoveCount() const {
    // The stored face counts from zero, and the multipliers come before the additions: a stored 3
    // is a 4, doubled to 8, and plus three makes 11. The result is unsigned; the caller writes the
    // sign.
    const MatchDice* dice = GameHUD::Dice();
    int n = dice ? dice->lastHandedFace + 1 : 0;
    const PlayerController& seat = *_playerController;
    if (seat.doublerActive) n *= 2;
    if (seat.triplerActive) n *= 3;
    if (seat.plusThreeActive) n += 3;
    if (seat.plusSixActive) n += 6;
    return n;
}

void PlayerUI::PlaceMarker(Marker& marker) const {
    GameHUD* hud = GameHUD::instance;
    if (!hud) return;
    engine::Widget arrow = marker.arrow;
    // The bob is relative and endless, so the old one must stop before the arrow is put back at
    // its resting point.
    arrow.KillTweens();
    arrow.SetPosition(hud->selection().CanvasPoint(marker.world) + kMarkerOffset);
    arrow.TweenMoveBy({0, kBob}, kBobSeconds).Loops(engine::kForever, engine::Loop::Yoyo);
}

void PlayerUI::SetSelectionIndicator(int warriorIndex, bool shown, QVector3D world) {
    // Hiding a marker that was never made must not create an arrow.
    if (!shown && !markers.contains(warriorIndex)) return;
    Marker& marker = MarkerOf(warriorIndex);
    marker.world = world;
    marker.arrow.SetActive(shown);
    if (!shown) {
        marker.arrow.KillTweens();
        return;
    }
    const PlayerController& seat = *_playerController;
    const int n = MoveCount();
    // A count of 8 reads "+8", or "-8" for a seat moving backwards; a running card selection or a
    // count of zero shows "!".
    const QString label = seat.PowerUpSelectionActive || n <= 0 ? QString("!")
                          : seat.isBackwards                    ? QString("-%1").arg(n)
                                                                : QString("+%1").arg(n);
    engine::Label(marker.arrow.node().Find("arrowText")).SetText(label);
    PlaceMarker(marker);
    ResumeTimer();
}

void PlayerUI::SetSelectionColour(int warriorIndex, int slot) {
    MarkerOf(warriorIndex).arrow.Set("colourSlot", slot);
}

// The seat's hook for the arrow over one of its warriors.
void PlayerUI::RunArrowHook(int warriorIndex, ArrowHook which) const {
    if (!_playerController) return;
    const auto& hooksOf = _playerController->selectionArrowHooks;
    const auto hooks = hooksOf.find(warriorIndex);
    if (hooks == hooksOf.end()) return;
    // A copy, so that a hook that hooks the arrow again does not pull its own callback from under it.
    const std::function<void()> hook = hooks->second.*which;
    if (hook) hook();
}

void PlayerUI::UpdateMarkers() {
    // Hidden markers are skipped, since placing one would start its endless bob.
    for (auto& [index, marker] : markers)
        if (marker.arrow.activeSelf()) PlaceMarker(marker);
}

int PlayerUI::shownMarkers() const {
    int shown = 0;
    for (const auto& [index, marker] : markers) shown += marker.arrow.activeSelf() ? 1 : 0;
    return shown;
}

void PlayerUI::ShowDirection(bool shown) {
    if (!directionButton) return;
    directionButton.RemoveAllListeners();
    // This also puts the control back at its resting place, so it must come before the place is
    // read again below. Otherwise a second showing in mid-bob would store the shifted place, and
    // the control would creep sideways.
    KillDirectionArrowTween();
    directionButton.SetActive(shown);
    if (!shown) return;
    directionHome = directionButton.anchoredPosition();
    directionButton.TweenMoveBy({kDirectionBob, 0}, kDirectionBobSeconds)
        .Ease(engine::Ease::InOutSine)
        .Loops(engine::kForever, engine::Loop::Yoyo);
    directionButton.Set("text", DirectionText());
    directionButton.AddListener(
        [this] {
            if (_playerController) _playerController->OnDirectionClicked();
        },
        watch());
    const GameController* match = GameController::instance();
    // The reminder depends on whose turn it is, not on this panel's seat: the control may stand on
    // another seat's panel.
    const PlayerController* chooser = match ? match->GetCurrentPlayer() : nullptr;
    if (chooser && !chooser->isBot(true))
        EventManager::PlayerReminderTimerStartEventCaller(PromptType::SelectDirection);
}

void PlayerUI::KillDirectionArrowTween() {
    if (!directionButton) return;
    directionButton.KillTweens();
    if (directionHome) directionButton.SetAnchoredPosition(*directionHome);
}

// Where the board's arms split the way to one castle, a seat's control names its arm as the player sees
// it from the near side; elsewhere it names the seat's castle as the target.
QString PlayerUI::DirectionText() const {
    const GameController* match = GameController::instance();
    const bool arms =
        match && (match->layout == LayoutType::Sprint || match->layout == LayoutType::Collision2P);
    if (!arms || !_playerController) return "Raid here";
    return _playerController->direction == 0 ? "Go left" : "Go right";
}

// The player's warriors that may move carry a marker while they may; a warrior that gains or loses the
// move shows or drops its marker on the next frame.
void PlayerUI::FollowMovers() {
    // Acts only on a difference between wanted and shown, so a steady marker keeps its bob instead
    // of restarting it each frame. Without a match nothing is wanted, and shown markers are
    // hidden.
    const GameController* match = GameController::instance();
    const bool myTurn = match && match->GetCurrentPlayer() == _playerController;
    const std::vector<WarriorController*>& warriors = _playerController->warriorControllers;
    for (int i = 0; i < int(warriors.size()); ++i) {
        WarriorController* w = warriors[size_t(i)];
        const bool wanted = myTurn && w->canMove && !w->disableSelection;
        const auto found = markers.find(i);
        const bool shown = found != markers.end() && found->second.arrow.activeSelf();
        if (wanted && !shown) w->EnableSelectionIndicator();
        if (!wanted && shown) SetSelectionIndicator(i, false, {});
    }
}
