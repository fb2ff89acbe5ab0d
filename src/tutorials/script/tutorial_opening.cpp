// The tutorial's opening, once the match's entrance is over: each seat's warriors drop onto their fort and
// its name fades in on the HUD, then the board's cells rise into place, and the sage speaks.
#include <algorithm>
#include <set>

#include "core/audio_controller.h"
#include "engine/core/content.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "presentation/hud/player_ui.h"
#include "tutorials/script/ftue_dialogue_view.h"
#include "tutorials/script/ftue_manager.h"
#include "warriors/warrior_controller.h"

namespace {

constexpr float kOutOfSight = 60, kDropHeight = 2.5f, kDrop = 0.6f, kDropSound = 0.6f, kNamesAfter = 1,
                kNamesFade = 1;
constexpr float kSink = 1.2f, kRise = 0.5f, kRiseStep = 0.02f, kLineAfter = 2, kDiceAfter = 0.2f,
                kTint = 0.7f;

PlayerUI* PanelOf(const PlayerController* seat) {
    return seat ? dynamic_cast<PlayerUI*>(seat->playerUI) : nullptr;
}

bool Rises(const CellHandler& cell) {
    return cell.type != CellType::BASE && cell.type != CellType::TOLVANE &&
           cell.type != CellType::TOLVANECENTER;
}

}  // namespace

void FtueManager::OpenTutorial() {
    HoldBoardBack();
    ShowPlayerWarrior();
    ShowEnemyWarrior();
    ShowSteps();
}

// The names are hidden again each frame, since the HUD may bind its seats after the first; the warriors
// and the track are moved once, as soon as the seats stand on their board.
void FtueManager::HoldBoardBack() {
    const std::vector<PlayerController*> seats = match->ActiveSeats();
    for (PlayerController* seat : seats)
        if (PlayerUI* panel = PanelOf(seat)) panel->ShowIdentity(false);
    const bool onBoard = !seats.empty() && std::ranges::all_of(seats, [](const PlayerController* seat) {
        return !seat->warriorControllers.empty() &&
               std::ranges::none_of(seat->warriorControllers,
                                    [](const WarriorController* w) { return w->paths.empty(); });
    });
    if (boardHeld || !onBoard) return;
    boardHeld = true;
    std::set<CellHandler*> seen;
    for (PlayerController* seat : seats) {
        for (WarriorController* warrior : seat->warriorControllers) {
            const engine::Node3D model = warrior->warriorModel;
            if (!model) continue;
            heldBack.emplace_back(model, model.localPosition());
            model.SetLocalPosition(model.localPosition() + QVector3D(0, kOutOfSight, 0));
        }
        for (CellHandler* cell : seat->warriorControllers.front()->paths.front()) {
            if (!cell || !Rises(*cell) || !seen.insert(cell).second) continue;
            const engine::Node3D node(cell->node());
            heldBack.emplace_back(node, node.localPosition());
            node.SetLocalPosition(node.localPosition() - QVector3D(0, kSink, 0));
        }
    }
}

QVector3D FtueManager::RestOf(const engine::Node3D& node) const {
    for (const auto& [held, rest] : heldBack)
        if (held.object() == node.object()) return rest;
    return node.localPosition();
}

// The seat's warriors fall onto their fort, and its frame and name come up on the HUD a moment later.
void FtueManager::DropWarriors(PlayerController* seat) {
    if (!seat) return;
    for (WarriorController* warrior : seat->warriorControllers) {
        const engine::Node3D model = warrior->warriorModel;
        if (!model) continue;
        const QVector3D rest = RestOf(model);
        model.SetLocalPosition(rest + QVector3D(0, kDropHeight, 0));
        model.TweenLocalPosition(rest, kDrop).Ease(engine::Ease::OutBounce);
    }
    engine::Delay(kDropSound,
                  [] {
                      if (AudioController* audio = AudioController::con())
                          audio->PlayClipOnExtraSource1(engine::LoadClip("sound/match/dice_button"), false,
                                                        1);
                  },
                  {.owner = watch()});
    PlayerUI* panel = PanelOf(seat);
    if (!panel) return;
    hudElementsForGreyScale.push_back(panel->portrait());
    engine::Delay(kNamesAfter, [panel] { panel->ShowIdentity(true, kNamesFade); }, {.owner = watch()});
}

void FtueManager::ShowPlayerWarrior() {
    DropWarriors(match->GetNonBotPlayer());
}

void FtueManager::ShowEnemyWarrior() {
    for (PlayerController* seat : match->ActiveSeats())
        if (seat->isPlayerBot()) DropWarriors(seat);
}

// The track rises cell by cell from beneath the sand; the sage speaks once it stands, and the first turn
// follows.
void FtueManager::ShowSteps() {
    std::set<CellHandler*> seen;
    int order = 0;
    for (PlayerController* seat : match->ActiveSeats()) {
        if (seat->warriorControllers.empty() || seat->warriorControllers.front()->paths.empty()) continue;
        for (CellHandler* cell : seat->warriorControllers.front()->paths.front()) {
            if (!cell || !Rises(*cell) || !seen.insert(cell).second) continue;
            const engine::Node3D node(cell->node());
            const QVector3D rest = RestOf(node);
            node.SetLocalPosition(rest - QVector3D(0, kSink, 0));
            engine::Delay(kRiseStep * float(order++),
                          [node, rest] { node.TweenLocalPosition(rest, kRise).Ease(engine::Ease::OutBack); },
                          {.owner = watch()});
        }
    }
    engine::Delay(kLineAfter,
                  [this] {
                      view->ShowDialogue(0);
                      FadeViewTini(kTint);
                      engine::Delay(kDiceAfter, [this] { ShowDice(); }, {.owner = watch()});
                  },
                  {.owner = watch()});
}
