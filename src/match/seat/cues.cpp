// The seat's own cues: idle faces, the turn look of its panel, its warriors' voices and the castle tap.
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/audio_controller.h"
#include "core/event_manager.h"
#include "engine/time/tween.h"
#include "match/board/cell_handler.h"
#include "match/board/home_run.h"
#include "match/game_controller.h"
#include "match/match_links.h"
#include "match/player_controller.h"
#include "match/player_data.h"
#include "warriors/warrior_animation.h"
#include "warriors/warrior_controller.h"

namespace {

constexpr float kRoofGlowTime = 0.8f;

}  // namespace

void PlayerController::PickIdleBlendShapeAnimation(float /*delay*/) {
    for (WarriorController* w : warriorControllers)
        if (w->warriorAnimation) w->warriorAnimation->ResetToIdleAnimation();
}

// The seat's turn shows on the board: its warriors still in the match wear their rings, and its castle's
// walls light up while the roofs pulse, until the turn is over.
void PlayerController::ColorBlinkMore() {
    if (playerUI) playerUI->SetTurnLook(true);
    for (WarriorController* w : warriorControllers)
        if (w->state != WarriorState::TolvaneDone && w->activeWarriorMark)
            w->activeWarriorMark.SetActive(true);
    if (!tolvaneCell) return;
    const engine::Node3D castle(tolvaneCell->node());
    engine::KillTweens(RoofTween());
    castle.Set("turnLit", true);
    castle.Set("roofGlow", 0.0);
    engine::Value(watch(), 0.0f, 1.0f, kRoofGlowTime, [castle](const float& g) { castle.Set("roofGlow", g); })
        .Ease(engine::Ease::InOutSine)
        .Loops(engine::kForever, engine::Loop::Yoyo)
        .Id(RoofTween());
}

void PlayerController::StopTurnGlow() {
    engine::KillTweens(RoofTween());
    for (WarriorController* w : warriorControllers)
        if (w->activeWarriorMark) w->activeWarriorMark.SetActive(false);
    if (!tolvaneCell) return;
    const engine::Node3D castle(tolvaneCell->node());
    castle.Set("turnLit", false);
    castle.Set("roofGlow", 0.0);
}

engine::TweenId PlayerController::RoofTween() const {
    return "RoofTopTween_" + userId.toStdString();
}

// A warrior's voice: entry i of the audio hub's list for the seat's warrior.
void PlayerController::SetWarriorAudioSource(int index) {
    AudioController* audio = AudioController::instance();
    if (!audio || !playerData) return;
    std::vector<engine::AudioSource*>* list = nullptr;
    switch (playerData->warriorType) {
        case WarriorType::Red:
        case WarriorType::Brown:
        case WarriorType::Grey: list = &audio->duryoudhanSources; break;
        case WarriorType::Green:
        case WarriorType::NavyBlue: list = &audio->gandhariSources; break;
        case WarriorType::Yellow:
        case WarriorType::Purple:
        case WarriorType::White:
        case WarriorType::Pink: list = &audio->draupadiSources; break;
        case WarriorType::NA: return;
        default: list = &audio->arjunSources; break;
    }
    WarriorController* warrior = warriorControllers.at(size_t(index));
    if (size_t(index) < list->size()) warrior->warriorAudioSource = (*list)[size_t(index)];
}

// A tap on the human's castle during its own turn repeats what the turn asks of it.
void PlayerController::CastleClicked() {
    GameController* match = GameController::instance();
    if (!match || WarriorSeat::isBot || match->GetCurrentPlayer() != this || match->isSwipeActive()) return;
    std::optional<DialougeType> line;
    switch (match->runningPrompt) {
        case PromptType::UseCardOrDice: line = DialougeType::UserUseCardOrDice; break;
        case PromptType::UseDice: line = DialougeType::UserUseDice; break;
        case PromptType::SelectWarrior: line = DialougeType::UserSelectWarrior; break;
        case PromptType::UsePower: line = DialougeType::UsePower; break;
        case PromptType::Moving: line = DialougeType::Moving; break;
        default: break;
    }
    if (line) EventManager::UserdialougeTextAnimEventCaller(*line, QString(), -1);
}

namespace {
// The heading, in the cell's own space, from a cell towards a point; 0 points along the cell's -z.
float HeadingTowards(const CellHandler& cell, QVector3D world) {
    const QVector3D local = engine::Node3D(cell.node()).InverseTransformPoint(world);
    return float(qRadiansToDegrees(std::atan2(-local.x(), -local.z())));
}
}  // namespace

// While a warrior hops towards home, arrows run along the seat's home run, each pointing to the END cell.
void PlayerController::PlayHomeDirectionArrows(bool play) {
    for (CellHandler* cell : homeArrowCells) engine::Node3D(cell->node()).Set("homeArrowShown", false);
    homeArrowCells.clear();
    if (!play) return;
    for (const WarriorController* w : warriorControllers)
        if (homeArrowCells.empty()) homeArrowCells = HomeRun(w->currentPath, endCell);
    for (size_t i = 0; i < homeArrowCells.size(); ++i) {
        CellHandler* cell = homeArrowCells[i];
        const bool last = i + 1 == homeArrowCells.size();
        const QVector3D here = cell->GetCellPosition();
        // The END cell keeps the heading of the step into it.
        const QVector3D toward = !last   ? homeArrowCells[i + 1]->GetCellPosition()
                                 : i > 0 ? here + (here - homeArrowCells[i - 1]->GetCellPosition())
                                         : here;
        engine::Node3D node(cell->node());
        node.Set("homeArrowYaw", HeadingTowards(*cell, toward));
        node.Set("homeArrowOrder", int(i));
        node.Set("homeArrowColor", homeArrowColor);
        node.Set("homeArrowShown", !last || i > 0);
    }
}
