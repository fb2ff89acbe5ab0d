// The pieces of the open puzzle and the strip that holds the unplaced ones.
#include <algorithm>

#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/runtime/templates.h"
#include "engine/time/delay.h"
#include "modes/jigsaw/jigsaw_game.h"
#include "modes/jigsaw/jigsaw_rules.h"

namespace {

// Each slot is this wide and they stand side by side, so slot j starts at 265 * j and a row of 4
// slots is 1060 wide.
constexpr float kSlotWidth = 265;
constexpr float kBand = 100;  // a drag within this height of the press scrolls the strip
// OnPieceRemoved and SetPieceInSlot wait this same time before they change rowWidth, so the row is
// resized only after the shifted pieces have settled.
constexpr float kSettle = 1;  // seconds a piece takes to settle into a slot

// Both edges count as inside, so a point on the border between two slots is inside both.
bool Inside(const engine::Widget& area, QVector2D canvasPoint) {
    const QVector2D min = area.canvasMin(), size = area.canvasSize();
    return canvasPoint.x() >= min.x() && canvasPoint.y() >= min.y() &&
           canvasPoint.x() <= min.x() + size.x() && canvasPoint.y() <= min.y() + size.y();
}

// Instance is dereferenced without a check, so handlers that may run with no game open must test
// it first, as OnDrag and OnEndDrag do.
JigsawGameController& Game() {
    return *JigsawGameController::Instance;
}

}  // namespace

// --- JigsawPiece -------------------------------------------------------------------------------------

JigSawPieceDragController* JigsawPiece::draggableUI() const {
    return node().Get<JigSawPieceDragController>();
}

// Goes through canvas coordinates, so the result is in board units whether the piece hangs under a
// slot, the drag layer or the board. That makes it comparable with requiredPos.
QVector2D JigsawPiece::anchoredPosition() const {
    return Game().boardWidget().FromCanvas(widget().position());
}

void JigsawPiece::SetAnchoredPosition(QVector2D position) const {
    widget().SetPosition(Game().boardWidget().ToCanvas(position));
}

// A locked piece can still scroll the strip, but OnDrag will not lift it and OnEndDrag ignores it.
void JigsawPiece::LockPiece(bool locked) {
    isLocked = locked;
    widget().Set("locked", locked);
}

// Plays the refusal sound for a locked piece, or for a placed one while the puzzle is unfinished.
// A free piece stays silent.
void JigsawPiece::CheckJigsawPieceStatus() const {
    if (!JigsawGameController::Instance) return;
    if (!(isSet && !Game().isComplete) && !isLocked) return;
    if (auto* audio = AudioController::con())
        audio->PlayGameSFX(engine::LoadClip(alreadySetClip.get().toStdString()), false, false);
}

// Decides what a release means: close enough to requiredPos the piece is placed for good,
// otherwise it is pushed out of the forbidden zones and stays loose. The caller reads isSet
// afterwards to tell the two apart.
void JigsawPiece::CheckPosition() {
    JigsawGameController& game = Game();
    const QVector2D at = anchoredPosition();
    const float d = (at - requiredPos.toVector2D()).length();
    if (d < snapDistance) {
        SetJigSawPiece();
        if (game.jigsawFtue.ftueRunning) game.jigsawFtue.EndFtue();
        return;
    }
    if (game.jigsawFtue.ftueRunning) game.jigsawFtue.ResetPiecePos(*this);
    // Read again rather than reusing `at`, because the tutorial's reset above may have moved the
    // piece.
    QVector2D pos = anchoredPosition();
    if (pos.y() > 0) pos.setY(0);
    if (pos.y() < -1300) pos.setY(-950);
    // Zones are tried in order against the already shifted x, so one push can carry the piece into
    // a later zone, which then pushes it again. A zone from 600 to 700 with an offset of 100 turns
    // 650 into 750.
    for (const Boundry& zone : game.JigsawBoundaries)
        if (pos.x() >= zone.left && pos.x() <= zone.right && pos.y() <= zone.top && pos.y() >= zone.bottom)
            pos.setX(pos.x() + zone.boundryoffset);
    SetAnchoredPosition(pos);
}

// Shared by a fresh placement and a restored one, so it does no saving, sound or glow. The new
// parent is set before the position, and the state leaves InBottomPlaceHolder, which is what makes
// PieceInSlot stop counting the piece even if its Id still names a slot.
void JigsawPiece::PlaceOnBoard() {
    widget().SetParent(Game().boardWidget());
    widget().SetSiblingIndex(2);
    SetAnchoredPosition(requiredPos.toVector2D());
    isSet = true;
    state = PieceState::InRightPlace;
    widget().Set("placed", true);
    widget().Set("lifted", false);
    if (auto* drag = draggableUI()) drag->enabled = false;
}

void JigsawPiece::SetJigSawPiece() {
    JigsawGameController& game = Game();
    // A piece may still be gliding towards a slot; without this the running tween would pull it
    // off its place.
    widget().KillTweens();
    PlaceOnBoard();
    game.SavePlaced(PieceIndex);
    game.CheckGameStatus(true);
    const QVector2D here = requiredPos.toVector2D();
    Glow();
    // Of the pieces returned as adjacent, only those whose own places lie within 350 board units
    // of this one glow with it.
    for (JigsawPiece* other : game.FindAdjacentIndexs(PieceIndex))
        if ((other->requiredPos.toVector2D() - here).length() <= 350) other->Glow();
    if (auto* audio = AudioController::con())
        audio->PlayGameSFX(engine::LoadClip(setClip.get().toStdString()), false, true);
}

// Restores a piece that was placed earlier: it is not saved again, and false tells the status
// check that this was no fresh move.
void JigsawPiece::PreSetJigSawPiece() {
    PlaceOnBoard();
    Game().CheckGameStatus(false);
}

void JigsawPiece::Glow() const {
    widget().Set("glow", 0.0);
    // Two yoyo loops run the glow from 0 to 1 and back, so it ends dark after about a second.
    engine::Value(node().watch(), 0.0f, 1.0f, 0.5f, [w = widget()](float v) { w.Set("glow", v); })
        .Loops(2, engine::Loop::Yoyo)
        .RealTime();
}

// --- The drag ----------------------------------------------------------------------------------------

void JigSawPieceDragController::Awake() {
    dragThreshold = 6;
}

// Every drag begins as a scroll; OnDrag turns it into a lift once the pointer leaves the band.
void JigSawPieceDragController::OnBeginDrag(const engine::PointerEvent& event) {
    startPos = event.position;
    lastX = event.position.x();
    isScrolling = true;
    if (const JigsawPiece* p = piece()) p->CheckJigsawPieceStatus();
}

void JigSawPieceDragController::OnTap(const engine::PointerEvent& /*event*/) {
    if (const JigsawPiece* p = piece()) p->CheckJigsawPieceStatus();
}

void JigSawPieceDragController::OnDrag(const engine::PointerEvent& event) {
    JigsawPiece* p = piece();
    if (!p || !JigsawGameController::Instance) return;
    JigsawGameController& game = Game();
    const float dx = event.position.x() - lastX;
    lastX = event.position.x();
    // The height is measured from the press, not from the last event. Once the band is left
    // isScrolling stays false until the next drag, so coming back to the press height does not
    // scroll again. A piece already picked up skips this and follows the pointer at once.
    if (std::abs(startPos.y() - event.position.y()) <= kBand && isScrolling && !p->isPickedUp) {
        game.scrolPanel.ScrollBy(dx);
        return;
    }
    isScrolling = false;
    if (!enabled || p->isSet || p->isLocked) return;
    if (!p->isPickedUp) {
        p->isPickedUp = true;
        // Must run before the new parent is set and while the piece still has its slot's Id, since
        // the strip closes the gap from that Id.
        game.scrolPanel.OnPieceRemoved(*p);
        p->widget().SetParent(game.unparent());
        p->widget().SetAsLastSibling();
        p->widget().KillTweens();
        p->widget().Set("lifted", true);
    }
    p->widget().SetPosition(event.position + offset.get());
}

void JigSawPieceDragController::OnEndDrag(const engine::DragEnd& /*event*/) {
    isScrolling = false;
    JigsawPiece* p = piece();
    if (!p || !JigsawGameController::Instance || !p->isPickedUp || p->isSet || p->isLocked) return;
    p->widget().Set("lifted", false);
    p->CheckPosition();
    // Only a piece that did not snap is offered to the strip; CheckPosition has just set isSet if
    // it did.
    if (!p->isSet) Game().scrolPanel.OnPieceAdded(*p);
}

// --- The strip ---------------------------------------------------------------------------------------

void ScrolPanelManager::InitScrollRect(JigsawGameController& controller) {
    game = &controller;
    row = controller.stripRow();
    strip = controller.stripView();
    std::vector<JigsawPiece*> waiting;
    for (JigsawPiece* p : controller.pieces)
        if (!p->isSet) waiting.push_back(p);
    for (size_t i = 0; i < waiting.size(); ++i) {
        const engine::Widget slot(engine::Instantiate("JigsawSlot", row.node()));
        slot.node().SetName(QStringLiteral("EmptyUIObject"));
        placeHolders.push_back(slot);
    }
    placeHolderCount = int(placeHolders.size());
    rowWidth = kSlotWidth * float(placeHolderCount);
    row.Set("width", double(rowWidth));
    // Slots need their x before any piece goes in, because PutInSlot reads the slot's canvas
    // position.
    LayOut(false);
    for (size_t i = 0; i < waiting.size(); ++i) PutInSlot(*waiting[i], int(i), false);
    if (controller.jigsawFtue.ftueRunning)
        engine::Delay(0.1f, [this] { horizontalScrolling = false; }, {.owner = controller.watch()});
}

void ScrolPanelManager::LayOut(bool /*animate*/) {
    for (size_t j = 0; j < placeHolders.size(); ++j) placeHolders[j].Set("x", double(kSlotWidth * float(j)));
}

// Returns an index into game->pieces, not a slot number, or -1 for an empty slot. The state is
// tested as well as the Id because a piece placed during the tutorial keeps its old Id.
int ScrolPanelManager::PieceInSlot(int slot) const {
    for (size_t i = 0; i < game->pieces.size(); ++i) {
        const JigsawPiece* p = game->pieces[i];
        if (p->state == PieceState::InBottomPlaceHolder && p->draggableUI() && p->draggableUI()->Id == slot)
            return int(i);
    }
    return -1;
}

// The slot must exist and the piece must have its drag controller; neither is checked. Id and
// state change at once even when the move is animated, so the bookkeeping is right before the
// piece arrives.
void ScrolPanelManager::PutInSlot(JigsawPiece& piece, int slot, bool animate) {
    const engine::Widget target = placeHolders[size_t(slot)];
    piece.widget().SetParent(target);
    piece.draggableUI()->Id = slot;
    piece.state = PieceState::InBottomPlaceHolder;
    const QVector2D centre = target.canvasMin() + target.canvasSize() / 2;
    if (animate)
        piece.widget().TweenPosition(centre, kSettle);
    else
        piece.widget().SetPosition(centre);
}

// The row's width follows the pieces it holds, over a second; it bounds the scroll.
void ScrolPanelManager::ResizeRow() {
    engine::Value(game->watch(), float(row.Get("width").toDouble()), rowWidth, 1, [r = row](float w) {
        r.Set("width", double(w));
    }).RealTime();
}

void ScrolPanelManager::ScrollBy(float dx) {
    if (!horizontalScrolling || !row) return;
    const float view = strip.canvasSize().x();
    // With a view of 1000 and a row of 2650, x runs from -1670 to 20. A row of 795 would give 185,
    // above the upper bound, so std::min brings it to 20 and the short row stays still; std::clamp
    // needs its bounds in order.
    const float minX = std::min(20.0f, view - rowWidth - 20);
    const float x = std::clamp(float(row.Get("x").toDouble()) + dx, minX, 20.0f);
    row.Set("x", double(x));
}

void ScrolPanelManager::OnPieceRemoved(JigsawPiece& piece) {
    auto* drag = piece.draggableUI();
    if (!drag || drag->Id == -1 || piece.state != PieceState::InBottomPlaceHolder) return;
    piece.widget().SetParent(game->unparent());
    // In the tutorial the gap stays open and the piece keeps its Id and state, so its slot is
    // still reserved until it is placed.
    if (game->jigsawFtue.ftueRunning) return;
    // Going upwards, each piece moves into a slot that was just vacated: taking slot 2 out of 6
    // moves 3, 4 and 5 to 2, 3 and 4. The slots themselves stay, which leaves room for the piece
    // to come back.
    for (int j = drag->Id + 1; j < placeHolderCount; ++j) {
        const int held = PieceInSlot(j);
        if (held >= 0) PutInSlot(*game->pieces[size_t(held)], j - 1, true);
    }
    engine::Delay(kSettle,
                  [this] {
                      rowWidth = std::max(0.0f, rowWidth - kSlotWidth);
                      ResizeRow();
                  },
                  {.owner = game->watch()});
    drag->Id = -1;
    piece.state = PieceState::BeingDragged;
}

bool ScrolPanelManager::ImageOverlapsHorizontalLayout(const JigsawPiece& piece) const {
    return Inside(strip, piece.widget().position());
}

void ScrolPanelManager::OnPieceAdded(JigsawPiece& piece) {
    if (game->jigsawFtue.ftueRunning) return;
    if (ImageOverlapsHorizontalLayout(piece)) {
        SetPieceInSlot(piece);
        piece.isPickedUp = false;
    } else {
        // A piece left outside the strip stays picked up, so its next drag moves it directly
        // instead of scrolling and does not remove it from the row a second time.
        piece.isPickedUp = true;
    }
}

// Slots that hold a piece count too, despite the name; SetPieceInSlot makes room in them. On equal
// distances the lower slot wins.
int ScrolPanelManager::FindNearestOverlappingEmptySlot(const JigsawPiece& piece) const {
    const QVector2D at = piece.widget().position();
    int best = -1;
    float bestDistance = 0;
    for (size_t j = 0; j < placeHolders.size(); ++j) {
        const engine::Widget& slot = placeHolders[j];
        if (!Inside(slot, at)) continue;
        const float d = (slot.canvasMin() + slot.canvasSize() / 2 - at).length();
        if (best < 0 || d < bestDistance) {
            best = int(j);
            bestDistance = d;
        }
    }
    return best;
}

void ScrolPanelManager::SetPieceInSlot(JigsawPiece& piece) {
    const int nearest = FindNearestOverlappingEmptySlot(piece);
    int packed = 0;
    for (int j = 0; j < placeHolderCount; ++j) packed += PieceInSlot(j) >= 0 ? 1 : 0;
    const int target = jigsaw_rules::StripTargetSlot(nearest, packed, placeHolderCount);
    if (target < 0) return;
    // Works from the last piece down so that no two share an Id on the way, which would confuse
    // PieceInSlot. With 4 packed and target 1, the pieces in 3, 2 and 1 move to 4, 3 and 2, and
    // slot 1 is free.
    for (int j = packed - 1; j >= target; --j) {
        const int held = PieceInSlot(j);
        if (held >= 0) PutInSlot(*game->pieces[size_t(held)], j + 1, true);
    }
    PutInSlot(piece, target, true);
    engine::Delay(kSettle,
                  [this] {
                      rowWidth += kSlotWidth;
                      ResizeRow();
                  },
                  {.owner = game->watch()});
}

// The tutorial takes pieces out without closing the row up; afterwards the empty slots go and the others
// are numbered again in row order, so no two pieces share a slot.
void ScrolPanelManager::Repack() {
    std::vector<JigsawPiece*> inRow(size_t(placeHolderCount), nullptr);
    for (JigsawPiece* p : game->pieces) {
        auto* drag = p->draggableUI();
        if (p->state == PieceState::InBottomPlaceHolder && drag && drag->Id >= 0 &&
            drag->Id < placeHolderCount)
            inRow[size_t(drag->Id)] = p;
    }
    std::vector<engine::Widget> kept;
    std::vector<JigsawPiece*> order;
    for (size_t j = 0; j < inRow.size(); ++j) {
        if (inRow[j]) {
            kept.push_back(placeHolders[j]);
            order.push_back(inRow[j]);
        } else {
            placeHolders[j].node().Destroy();
        }
    }
    placeHolders = kept;
    placeHolderCount = int(placeHolders.size());
    rowWidth = kSlotWidth * float(placeHolderCount);
    row.Set("width", double(rowWidth));
    LayOut(false);
    for (size_t j = 0; j < order.size(); ++j) PutInSlot(*order[j], int(j), true);
}

ENGINE_BEHAVIOUR(JigsawPiece);
ENGINE_BEHAVIOUR(JigSawPieceDragController);
