// The jigsaw tutorial: a finger drags the first three unlocked pieces to their places, one at a time, while
// the other pieces stay locked and the strip stands still. Each placed piece is saved as a step.
#include "core/engagement_manager.h"
#include "engine/time/delay.h"
#include "modes/jigsaw/jigsaw_game.h"
#include "shell/user_interface.h"

namespace {
constexpr int kSteps = 3;
const QVector2D kFingerOffset(231, -225);
const QVector2D kEndOffset(77, -59);
}  // namespace

void jigsawFtueController::Init(JigsawGameController& controller) {
    game = &controller;
    currentFtuePiece = controller.Model().isJigsawFtuesCompleted;
    ftueRunning =
        currentFtuePiece < kSteps && controller.jigSawSO && controller.jigSawSO->unlockedPieces >= kSteps;
    if (!ftueRunning) return;
    controller.glow().SetActive(true);
    controller.glow().SetPivot(QVector2D(0.5f, 0.5f));
    controller.finger().SetPivot(QVector2D(0.3f, 0.9f));  // the fingertip
    engine::Value(controller.watch(), 0.0f, 0.4f, 0.6f, [g = controller.glow()](float v) { g.SetAlpha(v); })
        .Loops(engine::kForever, engine::Loop::Yoyo)
        .RealTime()
        .Id("GANIM");
}

void jigsawFtueController::StartFingerAnimation() {
    engine::KillTweens("J_FTUE");
    if (currentFtuePiece >= int(game->pieces.size())) return;
    JigsawPiece* piece = game->pieces[size_t(currentFtuePiece)];
    // A step saved as placed in an earlier visit moves the tutorial on.
    if (piece->isSet) {
        EndFtue();
        return;
    }
    pieceParent = piece->widget().parent();
    piece->LockPiece(false);
    const engine::Widget finger = game->finger();
    finger.SetAlpha(1);
    // The fingertip goes from the piece to its place, a little below and right of each centre.
    const QVector2D start = piece->widget().position() + kFingerOffset * 0.2f;
    const QVector2D end = game->boardWidget().ToCanvas(piece->requiredPos.toVector2D()) + kEndOffset * 0.4f;
    finger.SetPosition(start);
    game->glow().SetPosition(game->boardWidget().ToCanvas(piece->requiredPos.toVector2D()));
    finger.TweenPosition(end, game->fingerDuration(currentFtuePiece))
        .Delay(0.5f)
        .Loops(engine::kForever, engine::Loop::Restart)
        .RealTime()
        .Id("J_FTUE");
}

void jigsawFtueController::ResetPiecePos(JigsawPiece& piece) {
    if (pieceParent) {
        piece.widget().SetParent(pieceParent);
        piece.widget().SetPosition(pieceParent.canvasMin() + pieceParent.canvasSize() / 2);
    }
    piece.isPickedUp = false;
    piece.state = PieceState::InBottomPlaceHolder;
    game->finger().TweenAlpha(1, 0.2f).RealTime();
}

void jigsawFtueController::EndFtue() {
    if (auto* hub = UserInterface::instance()) {
        PlayerSaveData model = hub->playerSaveData();
        model.isJigsawFtuesCompleted = std::max(model.isJigsawFtuesCompleted, currentFtuePiece + 1);
        hub->SetPlayerSaveData(model);
    }
    if (currentFtuePiece < kSteps - 1) {
        ++currentFtuePiece;
        StartFingerAnimation();
        return;
    }
    ftueRunning = false;
    game->finger().TweenAlpha(0, 0.5f).RealTime();
    engine::KillTweens("J_FTUE");
    engine::KillTweens("GANIM");
    game->glow().SetActive(false);
    game->scrolPanel.horizontalScrolling = true;
    game->scrolPanel.Repack();
    for (JigsawPiece* p : game->pieces) p->LockPiece(false);
    game->hintParent().SetActive(true);
    if (auto* engagement = EngagementManager::instance())
        engagement->LogFirebaseAnalytics("Jigsaw_Ftue_Completed");
}
