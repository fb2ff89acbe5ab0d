#include "modes/jigsaw/jigsaw_selection.h"

#include <algorithm>

#include "core/audio_controller.h"
#include "core/dev_settings.h"
#include "core/event_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/runtime/templates.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "liveops/live_ops_context.h"
#include "match/user_data.h"
#include "modes/jigsaw/jigsaw_reward.h"
#include "modes/jigsaw/jigsaw_rules.h"
#include "shell/async_screen_loader.h"
#include "shell/rows_in_sight.h"
#include "shell/user_interface.h"

namespace {

constexpr float tileGap = 30;
constexpr float tileStep = 620 + tileGap;  // a tile and the gap under it

void Play(const char* address) {
    if (auto* audio = AudioController::con()) audio->PlayUISFX(engine::LoadClip(address), false);
}

}  // namespace

void JigsawLevelSelectionScreen::Start() {
    StartMusic();
    const DevSettings* dev = DevSettings::instance();
    puzzleCompleteButton.SetActive(dev && dev->jigsawCompleteButton);
    puzzleCompleteButton.AddListener([this] { OnCompleteButtonPressed(); }, watch());
    EventManager::InitializStoryNotiEventCaller();
    shortcuts.Bind();
    Update();
    // A puzzle finished just before the game stopped pays its reward now, once the list is in.
    engine::Delay(0.5f, [] { jigsaw_reward::PayDue(); }, {.owner = watch()});
}

// The jigsaw music fades in, unless the player comes back from a puzzle or its reward, where it plays on.
void JigsawLevelSelectionScreen::StartMusic() {
    auto* hub = UserInterface::instance();
    auto* audio = AudioController::con();
    if (!hub || !audio) return;
    const ScreenNames from = hub->previousScreen;
    if (from == ScreenNames::JigSawGameScreen || from == ScreenNames::Reward) return;
    const float volume = audio->musicVol;
    audio->FadeInOutMusic(volume, 0, 1);
    engine::KillTweens("new Music Tween");
    engine::Delay(0,
                  [volume] {
                      if (auto* music = AudioController::con()) {
                          music->PlaySecondSetOfMusic();
                          music->FadeInOutMusic(0, volume, 1);
                      }
                  },
                  {.owner = watch()})
        .Id("new Music Tween");
}

// The records are touched only once the puzzles are in: before that the unlock values are stale and the
// tiles absent, and a repair would wipe good progress (a restored cloud copy among it).
void JigsawLevelSelectionScreen::Update() {
    if (isBuilt) return MakeNextTile();
    auto* loader = AsyncScreenLoader::instance();
    if (!loader) return;
    // A start that resumed a match loads no pictures; the list asks for them itself (a second asking while
    // they arrive is ignored).
    if (!loader->jigsawAssetsLoaded()) {
        loader->LoadJigsawAssets();
        return;
    }
    JigsawCsvReader::Shared().StartReading();
    Build();
}

void JigsawLevelSelectionScreen::Build() {
    isBuilt = true;
    loadingText.SetActive(false);
    for (const auto& puzzle : JigsawCsvReader::Shared().runtimeJigSawSOs)
        JigsawPuzzles.push_back({0, puzzle, {}});
    // The list is as tall as its tiles will be before they are all made, so that its place holds.
    const size_t count = JigsawPuzzles.size();
    const float content = count == 0 ? 0 : tileStep * float(count) - tileGap;
    contentRect.Set("height", content);
    // The first tile is made at once, for the first visit's finger; the records are then repaired.
    MakeTile(0);
    CheckPuzzleData();
    const float view = scrollView.size().y();
    const float spare = content - view;
    const RowsInSight shown = InSight(spare > 0 ? (1 - CurrentPlace()) * spare : 0, view, tileStep, count);
    for (size_t i = std::max<size_t>(shown.first, 1); i <= shown.last; ++i) MakeTile(i);
    pending = OutOfSight(shown, count);
    std::erase(pending, 0);
    for (size_t i = 0; i < count; ++i)
        if (JigsawPuzzles[i].preview.node()) ShowTile(i);
    FindCurrentPuzzle();
}

void JigsawLevelSelectionScreen::MakeTile(size_t i) {
    if (i >= JigsawPuzzles.size()) return;
    auto& tile = JigsawPuzzles[i];
    tile.preview = engine::Widget(engine::Instantiate("PuzzlePreview", contentRect.node()));
    tile.preview.Set("y", tileStep * float(i));
    tile.preview.Set("picture", tile.sO->normalSprite);
    engine::Label(tile.preview.node().Find("puzzleIndexText")).SetText(QString::number(i + 1));
    engine::Label(tile.preview.node().Find("titleText")).SetText(tile.sO->Header);
}

void JigsawLevelSelectionScreen::MakeNextTile() {
    if (pending.empty()) return;
    const size_t next = pending.back();
    pending.pop_back();
    MakeTile(next);
    ShowTile(next);
}

void JigsawLevelSelectionScreen::CheckPuzzleData() {
    auto* hub = UserInterface::instance();
    if (!hub) return;
    PlayerSaveData model = hub->playerSaveData();
    const auto& puzzles = JigsawCsvReader::Shared().runtimeJigSawSOs;
    const int open = jigsaw_rules::OpenPuzzleCount(puzzles);
    if (open > 0 && model.isJigsawFtuesCompleted == 0 && !JigsawPuzzles.empty()) {
        ftueFinger.SetParent(JigsawPuzzles.front().preview);
        ftueFinger.SetActive(true);
        ftueFinger.Set("x", 300.0);
        ftueFinger.Set("y", 300.0);
        ftueFinger.TweenScale(1.2f, 0.5f).Loops(engine::kForever, engine::Loop::Yoyo).RealTime();
    }
    const int missing = open - int(model._jigsawLevelData.size());
    if (missing > 0) model.CreateNewJigsaws(missing - 1, liveops::MenuRulesContext());
    jigsaw_rules::RepairRecords(model._jigsawLevelData, puzzles);
    hub->SetPlayerSaveData(model);
}

void JigsawLevelSelectionScreen::ShowTile(size_t i) {
    const PlayerSaveData& model = *UserInterface::instance()->runTimeData();
    const auto& tile = JigsawPuzzles[i];
    const JigSawSO& puzzle = *tile.sO;
    const auto state = jigsaw_rules::StateOf(i, model._jigsawLevelData, puzzle);
    const engine::Node n = tile.preview.node();
    const engine::Label unlock(n.Find("unlockText")), placed(n.Find("piecesProgressText")),
        unlocked(n.Find("unlockProgressText"));
    const engine::Button button(n.Find("tileButton"));
    button.RemoveAllListeners();
    // A puzzle in progress draws the eye: its border breathes.
    const engine::Widget border(n.Find("borderGlow"));
    border.KillTweens();
    border.SetAlpha(1);
    if (state == jigsaw_rules::TileState::InProgress)
        border.TweenAlpha(0.5f, 1).Loops(engine::kForever, engine::Loop::Yoyo).RealTime();
    tile.preview.Set("locked", state == jigsaw_rules::TileState::Locked);
    tile.preview.Set("finished", state == jigsaw_rules::TileState::Finished);
    const size_t set = i < model._jigsawLevelData.size() ? model._jigsawLevelData[i].PiecesSet.size() : 0;
    placed.SetText(QStringLiteral("Placed: %1").arg(set));
    unlocked.SetText(QStringLiteral("Unlocked: %1").arg(puzzle.unlockedPieces));
    const int index = puzzle.PUZZLEINDEX;
    switch (state) {
        case jigsaw_rules::TileState::Locked:
            placed.SetActive(false);
            unlocked.SetActive(false);
            unlock.SetText(puzzle.unlockWinReq < 1 ? jigsaw_rules::kCompletePrevious
                                                   : jigsaw_rules::LockedUnlockText(puzzle.unlockWinReq));
            PlaceUnlockIcon(n, puzzle.unlockWinReq < 1 ? -1 : puzzle.unlockWinReq);
            ShowSword(n, puzzle.unlockWinReq >= 1);
            button.AddListener([this, w = tile.preview] { ShowLockedAnim(w); }, watch());
            break;
        case jigsaw_rules::TileState::Finished:
            placed.SetActive(false);
            unlocked.SetActive(false);
            unlock.SetActive(false);
            button.AddListener([this, index] { StartGame(index); }, watch());
            break;
        case jigsaw_rules::TileState::WaitingForWins:
        case jigsaw_rules::TileState::InProgress:
            unlock.SetText(jigsaw_rules::TileUnlockText(puzzle.NextBatchWins(), puzzle.unlockFrequency));
            PlaceUnlockIcon(n, puzzle.NextBatchWins());
            // A puzzle with pieces to place asks for them; only one waiting for wins names the wins.
            unlock.SetActive(state == jigsaw_rules::TileState::WaitingForWins);
            button.AddListener([this, index] { StartGame(index); }, watch());
            break;
    }
}

// The unlock line's gap shows swords for wins (`wins` >= 0) or a piece for the puzzle before (-1); the tile
// places it after the words that come first.
void JigsawLevelSelectionScreen::PlaceUnlockIcon(const engine::Node& tile, int wins) const {
    engine::Picture(tile.Find("unlockImage"))
        .SetSource(wins < 0 ? QStringLiteral("art/jigsaw/piece_icon") : QStringLiteral("art/jigsaw/swords"));
}

// A tile waiting for wins offers the way to the battles.
void JigsawLevelSelectionScreen::ShowSword(const engine::Node& tile, bool shown) {
    const engine::Button sword(tile.Find("buttonSword"));
    sword.SetActive(shown);
    sword.RemoveAllListeners();
    sword.AddListener(
        [] {
            Play("sound/ui/select");
            UserData::defaultHomeScreen = ScreenNames::LevelSelectionScreen;
            if (auto* hub = UserInterface::instance()) hub->SwitchScreen(ScreenNames::LevelSelectionScreen);
        },
        watch());
}

void JigsawLevelSelectionScreen::FindCurrentPuzzle() {
    if (JigsawPuzzles.size() >= 2) shortcuts.Place(CurrentPlace());
}

// The list's place (1 top, 0 bottom) with the current puzzle's tile in view.
float JigsawLevelSelectionScreen::CurrentPlace() const {
    const PlayerSaveData& model = *UserInterface::instance()->runTimeData();
    const size_t current = jigsaw_rules::CurrentTile(model._jigsawLevelData, JigsawPuzzles.size());
    if (JigsawPuzzles.size() < 2) return 1;
    return 1.0f - float(current) / float(JigsawPuzzles.size() - 1);
}

void JigsawLevelSelectionScreen::PlaySelectedClip() {
    Play("sound/ui/select");
}

void JigsawLevelSelectionScreen::ShowLockedAnim(const engine::Widget& tile) {
    Play("sound/ui/locked");
    engine::Widget(tile.node().Find("statusImage")).TweenShakePosition(QVector2D(5, 0), 1, 10, 0).RealTime();
}

void JigsawLevelSelectionScreen::OnCompleteButtonPressed() {
    auto* hub = UserInterface::instance();
    if (!hub) return;
    PlayerSaveData model = hub->playerSaveData();
    auto& records = model._jigsawLevelData;
    const auto open = std::ranges::find_if(records, [](const auto& r) { return r.PiecesSet.size() < 36; });
    const size_t at = size_t(open - records.begin());
    if (open == records.end() || at >= JigsawPuzzles.size()) return;
    open->PiecesSet = JigsawPuzzles[at].sO->UnlockedIndexes();
    hub->SetPlayerSaveData(model);
}

void JigsawLevelSelectionScreen::StartGame(int index) {
    for (const auto& tile : JigsawPuzzles)
        if (tile.sO->PUZZLEINDEX == index) UserData::selectedJigSaw = tile.sO.get();
    PlaySelectedClip();
    if (auto* hub = UserInterface::instance()) hub->SwitchScreen(ScreenNames::JigSawGameScreen);
}

ENGINE_BEHAVIOUR(JigsawLevelSelectionScreen);
