/*
 * Carries a cell from start-up to removal: it settles its special type, registers with the manager
 * and then passes each arrival and departure on to the obstacle kind that serves that type. The
 * list of warriors drives both their placement and the looks that depend on how many stand here.
 * Those looks are written as named properties on the node, and the queries such as glowing read
 * them back from there, so no field mirrors them.
 */
#include "match/board/cell_handler.h"

#include <algorithm>
#include <array>

#include "core/audio_controller.h"
#include "core/level_details.h"
#include "engine/audio/audio_clip.h"
#include "engine/runtime/node.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "match/board/cell_obstacles.h"
#include "match/board/cell_occupant.h"
#include "match/board/cells_manager.h"

ENGINE_BEHAVIOUR(CellHandler);

namespace {
constexpr const char* kThudClip = "sound/match/thud";
// Anchor places on the cell top, in cell units; a cell is about 0.5 wide.
constexpr std::array<QVector3D, CellHandler::kSpreadPlaces> kSpread = {
    QVector3D(-0.11f, 0, 0.09f), QVector3D(0.11f, 0, -0.09f), QVector3D(0.11f, 0, 0.11f),
    QVector3D(-0.11f, 0, -0.11f), QVector3D(0, 0, 0)};
constexpr std::array<QVector3D, CellHandler::kCapturePlaces> kCapture = {
    QVector3D(-0.16f, 0, 0), QVector3D(0.16f, 0, 0), QVector3D(0, 0, 0.16f), QVector3D(0, 0, -0.16f)};
}  // namespace

// Types not named here, coins and re-cards among them, count as NA, neither good nor bad.
CellEffect EffectOf(SpecialCellType type) {
    switch (type) {
        case SpecialCellType::SAFECELL:
        case SpecialCellType::SPRING: return CellEffect::Positive;
        case SpecialCellType::IMPRISION:
        case SpecialCellType::SPIKE:
        case SpecialCellType::CAUGHT: return CellEffect::Negative;
        default: return CellEffect::NA;
    }
}

// The search result is not stored, so without an assigned manager each call searches again.
CellsManager* CellHandler::cellsManager() const {
    return manager_ ? manager_ : engine::FindFirst<CellsManager>();
}

void CellHandler::Start() {
    CellsManager* manager = cellsManager();
    if (type == CellType::TOLVANE) SetShown("coinSpinning", true);
    // Must come before ApplicableObstacle below, which picks the kind by specialCellType; the
    // other way round, the kind of the authored type would be set up. The scripted first match
    // skips this step and so keeps its authored types.
    if (manager && !manager->tutorialMatch) TakeObstacleFromLevel();
    if (manager) manager->allCells.push_back(this);
    if (CellObstacles* kind = ApplicableObstacle()) kind->InitObstacle(*this);
    DressSafeLook();
    EnableDisableCellVfx(true);
    started_ = true;
}

// Only a re-card cell works each frame, and only while its list holds the re-card kind.
void CellHandler::Update() {
    if (specialCellType != SpecialCellType::Recard) return;
    if (CellObstacles* kind = ApplicableObstacle()) kind->RotateCard(*this);
}

void CellHandler::OnDestroy() {
    // The tweens started here write to this node, so none may run on after it is gone.
    engine::KillTweensOf(node().get());
    if (CellsManager* manager = manager_) std::erase(manager->allCells, this);
}

// The level decides what lies on a numbered cell; on a bonus level every numbered cell and every castle
// holds a coin.
void CellHandler::TakeObstacleFromLevel() {
    CellsManager* manager = cellsManager();
    const LevelDetails* level = manager->levelDetails;
    if (!level) return;
    if (level->isBonusLevel) {
        if (type == CellType::TOLVANE) {
            specialCellType = SpecialCellType::Coin;
            // A castle gives up its authored number for a fresh one, so that its coin can be
            // listed as collected apart from the others. If nobody else has drawn an index, the
            // first castle to start gets 102 and the next 103.
            obstacleCellIndex = manager->GetSpecialIndexForObstacle();
        } else if (obstacleCellIndex != 0) {
            specialCellType = SpecialCellType::Coin;
        }
        return;
    }
    // An unnumbered cell leaves here with its authored special type untouched.
    if (obstacleCellIndex == 0) return;
    // Cleared before the search, so a numbered cell that the level's table does not mention
    // becomes plain, whatever was authored. If a number is listed twice, the first entry wins.
    specialCellType = SpecialCellType::NA;
    for (const auto& entry : level->obstaclesData)
        if (entry.indexNumber == obstacleCellIndex) {
            specialCellType = entry.specialCell;
            break;
        }
}

// A safe cell shows its glow, unless it is a castle, which is dressed as a plain cell.
void CellHandler::DressSafeLook() {
    bool safe = specialCellType == SpecialCellType::SAFECELL && type != CellType::TOLVANE;
    if (type != CellType::BASE) SetShown("safeEffectShown", safe);
    // The node holds its own copy of the type as a number. Code that changes specialCellType later
    // has to write this property again, as UpdateCoins does.
    self().Set("special", int(specialCellType));
}

CellObstacles* CellHandler::ApplicableObstacle() const {
    for (CellObstacles* kind : obstacles)
        if (kind && kind->specialCellType() == specialCellType) return kind;
    return nullptr;
}

// The warrior joins the list before the placement, so it counts itself: a second arrival makes the
// size 2 and both move to spread places. The obstacle kind hears of it last, when the warrior is
// already listed, placed and parented to the cell.
void CellHandler::AddWarriorToCell(CellOccupant* warrior, bool canCaptureEnemy) {
    warriorsInCell.push_back(warrior);
    UpdateWarriorPositions(canCaptureEnemy);
    warrior->occupantNode().SetParent(self());
    EnableDisableCellVfx(false);
    if (specialCellType == SpecialCellType::SAFECELL) {
        SetShown("safeEffectShown", false);
        warrior->ShowHealEffect();
    }
    if (CellObstacles* kind = ApplicableObstacle()) kind->InCell(*warrior, *this);
}

// A warrior that is not listed skips only the erase; it is still parented to its seat and reported
// to the obstacle kind. One erase removes one entry, so a warrior added twice stays listed once.
void CellHandler::RemoveWarriorFromCell(CellOccupant* warrior, bool canCaptureEnemy) {
    auto found = std::ranges::find(warriorsInCell, warrior);
    if (found != warriorsInCell.end()) {
        warriorsInCell.erase(found);
        ResetScalePositionOnRemoved(warrior);
    }
    UpdateWarriorPositions(canCaptureEnemy);
    warrior->occupantNode().SetParent(warrior->seatNode());
    if (CellObstacles* kind = ApplicableObstacle()) kind->OnExitCell(*warrior, *this);
    // The glow waits for the last warrior to leave, which is why this test follows the erase.
    if (specialCellType == SpecialCellType::SAFECELL && warriorsInCell.empty() && type != CellType::TOLVANE)
        SetShown("safeEffectShown", true);
    EnableDisableCellVfx(true);
}

// Capture places win over spread places, and with neither flag all the warriors stand on the
// cell's own position. Places go by arrival order, so a departure moves later arrivals up by one.
void CellHandler::PlaceAll(bool capture, bool spread) {
    for (size_t i = 0; i < warriorsInCell.size(); ++i) {
        int place = int(i);
        QVector3D at = capture ? CapturePosition(place) : spread ? SpreadPosition(place) : GetCellPosition();
        warriorsInCell[i]->occupantNode().SetPosition(at);
    }
}

void CellHandler::UpdateWarriorPositions(bool canCaptureEnemy) {
    // Warriors on a BASE cell are not repositioned. Elsewhere the list size decides: when one of
    // two leaves, the other returns to the middle, unless the capture places are asked for.
    if (type == CellType::BASE) return;
    PlaceAll(canCaptureEnemy, warriorsInCell.size() >= 2);
}

void CellHandler::MovePawnToMakeSpace(bool canCaptureEnemy) {
    // Spreads even a lone warrior, which moves off the middle to the first anchor and leaves room
    // for another. ResetCell puts it back if it is still alone.
    PlaceAll(canCaptureEnemy, true);
}

void CellHandler::ResetCell() {
    if (warriorsInCell.size() == 1) warriorsInCell.front()->occupantNode().SetPosition(GetCellPosition());
}

QVector3D CellHandler::GetCellPosition(bool) const {
    return self().position();
}

// More warriors than places share them: the index wraps.
QVector3D CellHandler::SpreadPosition(int i) const {
    // The sixth warrior has index 5, and 5 % 5 = 0 puts it on the first one's anchor; on the
    // capture places the fifth already shares, as 4 % 4 = 0. The index must not be negative,
    // because the cast would turn a negative remainder into a huge one.
    return self().TransformPoint(kSpread[size_t(i % kSpreadPlaces)]);
}
QVector3D CellHandler::CapturePosition(int i) const {
    return self().TransformPoint(kCapture[size_t(i % kCapturePlaces)]);
}

void CellHandler::AnimateCellExpand() {
    if (specialCellType == SpecialCellType::SPRING || specialCellType == SpecialCellType::SPIKE) return;
    SetShown("expanded", true);
}

void CellHandler::ResetScalePositionOnRemoved(CellOccupant*) {
    // RemoveWarriorFromCell calls this after its erase, so going from two warriors to one shrinks
    // the cell, while going from three to two keeps it expanded.
    if (warriorsInCell.size() <= 1) SetShown("expanded", false);
}

bool CellHandler::IsReturn() {
    // Cleared first, so that a cell without an acting kind answers false and not its previous
    // answer.
    isReturn = false;
    if (CellObstacles* kind = ApplicableObstacle()) isReturn = kind->isReturn();
    return isReturn;
}

CellEffect CellHandler::GetCellEffect() const {
    return EffectOf(specialCellType);
}

// The castle coin hides while any warrior arrives and shows again when any leaves; never on a bonus level.
void CellHandler::EnableDisableCellVfx(bool isEnable) {
    if (type != CellType::TOLVANE) return;
    CellsManager* manager = cellsManager();
    bool bonus = manager && manager->isBonusLevel();
    SetShown("castleCoinShown", isEnable && !bonus);
}

void CellHandler::WarriorLastCellIndicator(bool isActive) {
    SetShown("markerShown", isActive);
}

void CellHandler::SetMarkerSlot(int slot) {
    self().Set("markerSlot", slot);
}

// A cell whose number is among the collected ones loses its special type, so ApplicableObstacle no
// longer finds the kind that served it. Cells numbered 0 are left out, since 0 means no number.
void CellHandler::UpdateCoins() {
    CellsManager* manager = cellsManager();
    if (!manager || obstacleCellIndex == 0) return;
    if (std::ranges::find(manager->collectedRewardIndexes, obstacleCellIndex) ==
        manager->collectedRewardIndexes.end())
        return;
    specialCellType = SpecialCellType::NA;
    self().Set("special", int(specialCellType));
}

void CellHandler::AnimateCell() {
    engine::Node3D cell = self();
    QVector3D rest = cell.localPosition();
    engine::Property<QVector3D> position{watch(), node().get(), [cell] { return cell.localPosition(); },
                                         [cell](const QVector3D& p) { cell.SetLocalPosition(p); }};
    // The first pass lowers the cell by onSteppedPosition and the second brings it back; the
    // completion then writes the exact rest position, so no rounding from the tween remains.
    engine::To(position, rest - QVector3D(0, onSteppedPosition, 0), 0.25f)
        .Loops(2, engine::Loop::Yoyo)
        .OnComplete([cell, rest] { cell.SetLocalPosition(rest); });
    SetShown("stepFlash", true);
    // Runs on the game clock, unlike the delay of the ground blast.
    engine::Delay(0.4f, [this] { SetShown("stepFlash", false); },
                  {.owner = watch(), .clock = engine::Timing::Game});
}

void CellHandler::PlayGroundBlast() {
    SetShown("groundBlastShown", true);
    engine::Delay(2, [this] { SetShown("groundBlastShown", false); }, {.owner = watch()});
    if (AudioController* audio = AudioController::con())
        audio->PlayGameSFX(engine::LoadClip(kThudClip), false, false);
}

void CellHandler::GlowDestinationPathCells(float blinkspeed, const CellOccupant& warrior) {
    // Starts out with the red pair, which therefore also serves any type the switch does not name.
    std::pair<QColor, QColor> colours{initEmissionColorRed, emissionColorRed};
    switch (warrior.seatWarriorType()) {
        case WarriorType::Bue: colours = {initEmissionColorBlue, emissionColorBlue}; break;
        case WarriorType::Green: colours = {initEmissionColorGreen, emissionColorGreen}; break;
        case WarriorType::Yellow: colours = {initEmissionColorYellow, emissionColorYellow}; break;
        default: break;
    }
    engine::Node3D cell = self();
    // The tween takes its starting value from this property, so the seat's start colour has to be
    // in place before it begins; otherwise the glow would set out from the colour of an earlier
    // one.
    cell.Set("glowColor", colours.first);
    SetShown("glowing", true);
    engine::Property<QColor> glow{watch(), node().get(),
                                  [cell] { return cell.Get("glowColor").value<QColor>(); },
                                  [cell](const QColor& c) { cell.Set("glowColor", c); }};
    engine::To(glow, colours.second, blinkspeed).Ease(engine::Ease::Linear).OnComplete([this] {
        SetShown("glowing", false);
    });
}

bool CellHandler::glowing() const {
    return Shown("glowing");
}

bool CellHandler::safeEffectShown() const {
    return Shown("safeEffectShown");
}
bool CellHandler::castleCoinShown() const {
    return Shown("castleCoinShown");
}

void CellHandler::SetShown(const char* property, bool shown) const {
    self().Set(property, shown);
}
bool CellHandler::Shown(const char* property) const {
    return self().Get(property).toBool();
}
