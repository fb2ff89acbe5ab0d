/*
 * Builds the unlocked pieces of the selected puzzle, puts back those placed earlier and follows
 * the count of placed pieces to the win. The saved record, found by PUZZLEINDEX, tells what was
 * placed before, while the pieces' isSet flags give the live count. CheckGameStatus is the turning
 * point: it recounts and leads to the win animation, to the waiting line for the next batch, or
 * just to a moved progress bar. The named looping effects are killed by id before they restart, so
 * each runs once at a time.
 */
#include "modes/jigsaw/jigsaw_game.h"

#include <algorithm>

#include "core/audio_controller.h"
#include "core/dev_settings.h"
#include "core/engagement_manager.h"
#include "core/event_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/runtime/templates.h"
#include "engine/time/delay.h"
#include "engine/time/sequence.h"
#include "engine/time/tween.h"
#include "liveops/google_ad_manger.h"
#include "liveops/live_ops_context.h"
#include "match/user_data.h"
#include "modes/jigsaw/jigsaw_reward.h"
#include "modes/jigsaw/jigsaw_rules.h"
#include "modes/mode_tweens.h"
#include "shell/user_interface.h"
#include "tools/jigsaw_developer_keys.h"

namespace {

void Log(const QString& name) {
    if (auto* engagement = EngagementManager::instance()) engagement->LogFirebaseAnalytics(name);
}

// The tab of the edge between two cells: the same for both, out of one and into the other.
int EdgeTab(int seed, int a, int b) {
    // Taking the smaller and the larger cell makes the hash the same from either side, and the
    // seed keeps a puzzle's cut the same on each visit. Unsigned arithmetic lets the products wrap
    // without harm.
    const unsigned h =
        unsigned(seed) * 2654435761u ^ unsigned(std::min(a, b)) * 40503u ^ unsigned(std::max(a, b)) * 97u;
    const int sign = (h >> 7) & 1 ? 1 : -1;
    // If the hash gives 1 for cells 7 and 8, cell 7 gets 1 and cell 8 gets -1, so tab and socket
    // meet.
    return a < b ? sign : -sign;
}

}  // namespace

void JigsawGameController::Awake() {
    BaseScreen::Awake();
    Instance = this;
    node().Add<JigsawDeveloperKeys>()->game = this;  // acts only while the developer keys are switched on
}

void JigsawGameController::OnDestroy() {
    // The event is static and would otherwise keep a handler into a destroyed screen.
    EventManager::jigsawHintEvent.Unsubscribe(this, &JigsawGameController::OnHintButtonPressed);
    // Another screen may have registered itself in the meantime; its Instance is then left alone.
    if (Instance == this) Instance = nullptr;
}

// Returns a copy, so a change to it is lost unless it is written back through the hub, as
// SavePlaced does. Without a hub or its data the caller gets a default model.
PlayerSaveData JigsawGameController::Model() const {
    const UserInterface* hub = UserInterface::instance();
    return hub && hub->runTimeData() ? *hub->runTimeData() : PlayerSaveData{};
}

const PlayerSaveData::JigsawLevelDataPerMode* JigsawGameController::Record(
    const PlayerSaveData& model) const {
    // The result points into the model passed in and lives only as long as it does, which is why
    // callers keep their own copy of Model() beside it. Null stands for no puzzle or an index
    // outside the saved list, and callers treat it as nothing placed.
    if (!jigSawSO || jigSawSO->PUZZLEINDEX < 0 ||
        size_t(jigSawSO->PUZZLEINDEX) >= model._jigsawLevelData.size())
        return nullptr;
    return &model._jigsawLevelData[size_t(jigSawSO->PUZZLEINDEX)];
}

void JigsawGameController::PlayClip(const QString& address) const {
    if (address.isEmpty()) return;
    if (auto* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip(address.toStdString()), false);
}

float JigsawGameController::fingerDuration(int step) const {
    const QVariantList list = fingerAnimduration.get();
    // A step outside the tuned list falls back to 1.2 s.
    return step >= 0 && step < list.size() ? list[step].toFloat() : 1.2f;
}

void JigsawGameController::Start() {
    backButton.AddListener([this] { BackButtonPressed(); }, watch());
    chestButton.AddListener([this] { ShowLockedAnim(); }, watch());
    hintButton.AddListener([this] { TryUseHint(); }, watch());
    itWinButton.AddListener([this] { OnWinButtonPressed(); }, watch());
    backMat.Set("_ShineLocation", 0.0f);
    engine::KillTweens("BACKSHINE");
    EnableDisableITCanvas();
    screenheaderImage.SetActive(liveops::PremiumVersion());
    // With the pivot at the top left, x runs from 0 to kBoardSize and y from 0 down to
    // -kBoardSize, the ranges that the zones below are written in.
    board.SetPivot(QVector2D(0, 1));
    // The side zones: a piece left half off the board's edges is pushed back onto it.
    JigsawBoundaries = {
        {-120, 20, 0, -jigsaw_board::kBoardSize, 80},
        {jigsaw_board::kBoardSize - 20, jigsaw_board::kBoardSize + 120, 0, -jigsaw_board::kBoardSize, -80}};
    UpdateSlider(0);
    // The selection is only compared by address; jigSawSO takes its pointer from the reader's
    // list. A selection that is not in the list leaves it empty, and Start ends before any piece
    // is made, with the back button already wired.
    for (const auto& puzzle : JigsawCsvReader::Shared().runtimeJigSawSOs)
        if (puzzle.get() == UserData::selectedJigSaw) jigSawSO = puzzle;
    if (!jigSawSO) return;
    titleText.SetText(jigSawSO->Header);
    descriptionText.SetText(jigSawSO->Description);
    doneImage.SetSource(jigSawSO->normalSprite);
    hintJigsawImage.SetSource(jigSawSO->normalSprite);
    // Has to run before InitPieces, which reads ftueRunning to lock the pieces and start the
    // finger animation.
    jigsawFtue.Init(*this);
    if (jigsawFtue.ftueRunning) hintGroup.SetActive(false);
    InitPieces();
    // Asked after InitPieces, which marks a puzzle solved on an earlier visit as complete.
    if (!isHintUsed && !isComplete) HintButtonShine();
    EventManager::jigsawHintEvent.Subscribe(this, &JigsawGameController::OnHintButtonPressed);
    // The banner is for players without premium who have solved more than two puzzles: with 2
    // solved there is none, with 3 there is. The routine is started on the ad manager, not on this
    // screen.
    if (auto* ads = GoogleAdManger::instance();
        ads && !liveops::PremiumVersion() && Model().totalJigsawSolved > 2)
        ads->StartRoutine(ads->LoadJigsawBannerAd());
}

void JigsawGameController::HideBanner() {
    if (auto* ads = GoogleAdManger::instance(); ads && !liveops::PremiumVersion())
        ads->DestroyJigsawBannerView();
}

JigsawPiece* JigsawGameController::CreatePiece(const JigSawSO::JigsawDetails& details) {
    const engine::Node node = engine::Instantiate("JigsawPiece", pieceInitParent.node());
    auto* piece = node.Get<JigsawPiece>();
    // Cells count row by row, six to a row: cell 14 is row 2, column 2, with 8 above it, 20 below,
    // 13 to the left and 15 to the right.
    const int cell = details.Index, row = cell / jigsaw_board::kSide, column = cell % jigsaw_board::kSide;
    const int seed = jigSawSO->seed;
    const engine::Widget w(node);
    w.SetPivot(QVector2D(0.5f, 0.5f));
    node.get()->setObjectName(QStringLiteral("piece_%1").arg(cell));
    w.Set("picture", jigSawSO->normalSprite);
    w.Set("cell", cell);
    // 0 marks a side on the board's rim, which has no neighbour. Inside, the neighbour asks
    // EdgeTab with the two cells swapped and so gets the opposite sign.
    w.Set("tabTop", row > 0 ? EdgeTab(seed, cell, cell - 6) : 0);
    w.Set("tabBottom", row < 5 ? EdgeTab(seed, cell, cell + 6) : 0);
    w.Set("tabLeft", column > 0 ? EdgeTab(seed, cell, cell - 1) : 0);
    w.Set("tabRight", column < 5 ? EdgeTab(seed, cell, cell + 1) : 0);
    piece->requiredPos = QVector3D(details.correctPos, 0);
    piece->PieceIndex = cell;
    return piece;
}

void JigsawGameController::InitPieces() {
    const PlayerSaveData model = Model();
    const auto* record = Record(model);
    currentUnlocked = jigSawSO->unlockedPieces;
    RefreshHintCount(record ? record->hintsLeft : 0);
    // Limited at both ends: a negative unlocked count gives no pieces, and one larger than the
    // list stops at its length. With 12 unlocked, the first 12 entries are built.
    const size_t count = std::min(jigSawSO->JigSawDetails.size(), size_t(std::max(0, currentUnlocked)));
    for (size_t i = 0; i < count; ++i) {
        JigsawPiece* piece = CreatePiece(jigSawSO->JigSawDetails[i]);
        // A piece from the save is put back before it joins the list, so CheckGameStatus(false)
        // has to count it separately.
        if (record && std::ranges::find(record->PiecesSet, piece->PieceIndex) != record->PiecesSet.end())
            piece->PreSetJigSawPiece();
        pieces.push_back(piece);
    }
    // A puzzle solved earlier opens straight on the finished picture, without the win animation
    // and without noting a reward again.
    if (record && record->PiecesSet.size() >= size_t(requiredWin)) ShowDoneScreen();
    // Also needed on opening: it brings the waiting line when the unlocked batch was already used
    // up and sets the bar to the saved count.
    CheckPuzzleUnlockStatus();
    scrolPanel.InitScrollRect(*this);
    if (jigsawFtue.ftueRunning) {
        // The pieces are locked before the finger animation starts.
        for (JigsawPiece* piece : pieces) piece->LockPiece(true);
        jigsawFtue.StartFingerAnimation();
    }
}

void JigsawGameController::CheckGameStatus(bool playAnim) {
    // Recounted from the pieces each time instead of being added up, so repeated calls cannot make
    // it drift. While restoring, four set pieces in the list plus the one being placed give 5.
    currentSet = int(std::ranges::count_if(pieces, [](const JigsawPiece* p) { return p->isSet; }));
    // Pre-placing counts the piece being placed, which is not in the list yet.
    if (!playAnim) currentSet += 1;
    // The win is tested first, so the last piece of a fully unlocked puzzle does not end in the
    // waiting branch.
    if (currentSet >= requiredWin) {
        isComplete = true;
        if (playAnim) {
            GameWonAnimation();
            CheckForAnalyticsEvent();
        } else {
            doneImage.SetLocalScale(1);
            doneImage.TweenAlpha(1, 0.5f).RealTime();
            pieceInitParent.SetActive(false);
        }
    } else if (currentSet >= currentUnlocked) {
        CheckPuzzleUnlockStatus();
    }
    UpdateSlider(currentSet);
}

void JigsawGameController::CheckPuzzleUnlockStatus() {
    const PlayerSaveData model = Model();
    const auto* record = Record(model);
    const size_t placed = record ? record->PiecesSet.size() : 0;
    // Works on the saved record, not the live count. With 12 of 36 pieces unlocked, 11 placed
    // change nothing, while 12 hide the strip and the loose pieces and show the waiting line. Once
    // all pieces are unlocked, the line no longer comes.
    if (placed >= size_t(jigSawSO->unlockedPieces) && jigSawSO->unlockedPieces < JigSawSO::totalPieces()) {
        unlockText.SetText(
            jigsaw_rules::GameUnlockText(jigSawSO->NextBatchWins(), jigSawSO->unlockFrequency));
        unlockText.SetActive(true);
        strip.SetActive(false);
        pieceInitParent.SetActive(false);
        ShowWaitingForWins();
    }
    UpdateSlider(int(placed));
}

// The waiting line's glow swells once a second after it comes; the swords' shine then crosses them every
// couple of seconds.
void JigsawGameController::ShowWaitingForWins() {
    // Reached again at each check after the batch is used up; the flag keeps the glow and the
    // sword loop from starting twice.
    if (waitingShown) return;
    waitingShown = true;
    comingSoonImageBg.SetAlpha(0);
    comingSoonImageBg.TweenAlpha(0.8f, _aniamtionDuration).Delay(1).Loops(2, engine::Loop::Yoyo).RealTime();
    engine::KillTweens("SHINE");
    shineMatSword.Set("_ShineLocation", 0.0f);
    // One round is a pause of 2 s and a sweep of 0.5 s, repeated without end.
    engine::Sequence(watch())
        .AppendInterval(2)
        .Append(engine::To(ShaderFloat(watch(), shineMatSword, "_ShineLocation"), 1.0f, 0.5f)
                    .Ease(engine::Ease::Linear))
        .Loops(engine::kForever)
        .RealTime()
        .Id("SHINE");
}

// The bar moves to the placed count; while the puzzle is unfinished a shine runs along it, quicker the
// fuller it is, and sparks fly.
void JigsawGameController::UpdateSlider(int value) {
    // Leaving out 0 also keeps the division below from dividing by zero. With 9 of 36 placed, the
    // sweep takes four times shineAnimDur, with 18 twice.
    if (value != 0 && value < jigsaw_board::kPieces) {
        engine::KillTweens("turnSliderShine");
        sliderShine.Set("_ShineLocation", 0.0f);
        const float sweep = shineAnimDur * float(jigsaw_board::kPieces) / float(value);
        engine::To(ShaderFloat(watch(), sliderShine, "_ShineLocation"), 1.0f, sweep)
            .Ease(engine::Ease::Linear)
            .RealTime()
            .Id("turnSliderShine");
        sliderParticles.Play();
        // The stop still due from the previous piece is dropped, or it would cut the new sparks
        // short.
        engine::KillTweens("jigsawSliderSparks");
        engine::Delay(sweep, [this] { sliderParticles.Stop(); }, {.owner = watch()}).Id("jigsawSliderSparks");
    } else {
        sliderParticles.Stop();
    }
    engine::KillTweens("jigsawSliderValue");
    // Starts from the value the bar shows now, not from its last target, so a piece placed during
    // a move does not make the bar jump.
    engine::Value(watch(), progressSlider.value(), float(value), 0.5f,
                  [this](float v) { progressSlider.SetValue(v); })
        .RealTime()
        .Id("jigsawSliderValue");
}

std::vector<JigsawPiece*> JigsawGameController::FindAdjacentIndexs(int pieceIndex) const {
    std::vector<JigsawPiece*> found;
    for (JigsawPiece* p : pieces) {
        const int d = p->PieceIndex - pieceIndex;
        if (p->isSet && (d == 1 || d == -1 || d == 6 || d == -6)) found.push_back(p);
    }
    return found;
}

void JigsawGameController::SavePlaced(int pieceIndex) {
    auto* hub = UserInterface::instance();
    if (!hub) return;
    // The placed piece is added to a copy of the model, and only SetPlayerSaveData hands the
    // change to the hub.
    PlayerSaveData model = hub->playerSaveData();
    model.UpdateJigsawSetPieceList(jigSawSO->PUZZLEINDEX, pieceIndex);
    hub->SetPlayerSaveData(model);
}

void JigsawGameController::ShowLockedAnim() {
    chestButton.TweenShakePosition(QVector2D(5, 0), 1, 10, 0).RealTime();
    PlayClip("sound/ui/locked");
}

void JigsawGameController::BackButtonPressed() {
    // The sound source and the banner belong to shared managers, not to this screen, so both are
    // ended before leaving.
    if (auto* audio = AudioController::con()) audio->CellAudioSource.Stop();
    HideBanner();
    GoBackScreen();
}

// The still counterpart of GameWonAnimation: the picture and the end size are set without the
// sounds, the sparkle or the growth.
void JigsawGameController::ShowDoneScreen() {
    doneImage.SetLocalScale(1);
    doneImage.TweenAlpha(1, 0.5f).RealTime();
    pieceInitParent.SetActive(false);
    strip.SetActive(false);
    progressSlider.SetActive(false);
    chestText.SetText(QStringLiteral("Solved! Its chest is opened"));
    isComplete = true;
    hintGroup.SetGroupAlpha(0);
    // Alpha 0 only makes the group unseen; it must stop taking touches as well.
    hintGroup.SetInteractable(false);
    hintGroup.SetBlocksTouches(false);
    StartBackShineAnimation();
    AnimateImage(false);
}

void JigsawGameController::EnableDisableITCanvas() {
    const DevSettings* dev = DevSettings::instance();
    itCanvas.SetActive(dev && dev->JigsawGame_TESTCANVAS);
}

// Once the puzzle is finished the way back shines now and then: there is nothing more to do here.
void JigsawGameController::StartBackShineAnimation() {
    engine::KillTweens("BACKSHINE");
    backMat.Set("_ShineLocation", 0.0f);
    const engine::Property<float> location = ShaderFloat(watch(), backMat, "_ShineLocation");
    engine::Sequence(watch())
        .AppendInterval(shineDelay)
        .Append(engine::To(location, 1.0f, shineSpeed).Ease(engine::Ease::Linear))
        .Loops(engine::kForever)
        .RealTime()
        .Id("BACKSHINE");
}

void JigsawGameController::AnimateImage(bool doScale) {
    // Under one shared parent the pieces scale and sway together as a single picture.
    for (JigsawPiece* p : pieces) p->widget().SetParent(donePieceParent);
    if (doScale)
        donePieceParent.TweenScale(endSize, endSizeAnimDuration).RealTime();
    else
        donePieceParent.SetLocalScale(endSize);
    // The finished picture sways from side to side, for as long as the screen is open.
    const QVector2D rest = donePieceParent.anchoredPosition();
    // The four legs go to one side, back, to the other side and back, so each round ends where it
    // began and the loop shows no jump. A full sway lasts four times xEndposAnimDuration.
    const QVector2D side(xEndpos, 0);
    const float leg = xEndposAnimDuration;
    const engine::Widget group = donePieceParent;
    engine::Sequence(watch())
        .Append(group.TweenAnchoredPosition(rest + side, leg).Ease(engine::Ease::Linear))
        .Append(group.TweenAnchoredPosition(rest, leg).Ease(engine::Ease::Linear))
        .Append(group.TweenAnchoredPosition(rest - side, leg).Ease(engine::Ease::Linear))
        .Append(group.TweenAnchoredPosition(rest, leg).Ease(engine::Ease::Linear))
        .Loops(engine::kForever)
        .RealTime();
}

// The finished picture glows and swells; the reward comes 7 s after the last piece, owned by the hub so
// that leaving the screen earlier does not lose it, and noted so that a stop of the game does not either.
void JigsawGameController::GameWonAnimation() {
    auto* audio = AudioController::con();
    if (audio) audio->CellAudioSource.Stop();
    // The way back stays closed until the step at 4 s opens it again.
    backButton.SetInteractable(false);
    backButton.TweenAlpha(0, 0.5f).RealTime();
    chestText.SetText(QStringLiteral("Solved! The chest is yours"));
    hintGroup.TweenAlpha(0, 0.5f).RealTime();
    hintGroup.SetInteractable(false);
    StopHintShine();
    strip.SetActive(false);
    doneImage.SetAlpha(0);
    // The picture waits unseen at ten times its size. The step at 2.4 s shrinks it over 0.6 s, so
    // it lands at 3.0 s together with the stamp sound.
    doneImage.SetLocalScale(10);
    for (JigsawPiece* p : pieces) p->Glow();
    // These steps are owned by the screen and end with it, unlike the reward's delay at the end.
    const auto at = [this](float seconds, std::function<void()> step) {
        engine::Delay(seconds, std::move(step), {.owner = watch()});
    };
    // The controller is looked up when a step plays, not when it is scheduled, so a step without a
    // controller stays silent.
    const auto play = [](engine::AudioSource AudioController::*source) {
        if (auto* hub = AudioController::con()) (hub->*source).Play();
    };
    const auto effectsVolume = [](float volume) {
        if (auto* hub = AudioController::con()) hub->sfxAudioSource.SetVolume(volume);
    };
    at(1, [this, play, effectsVolume] {
        AnimateImage(true);
        sparkleVFX.Play();
        play(&AudioController::ShimmerSource);
        play(&AudioController::RocketLaunch);
        effectsVolume(0.22f);
    });
    at(1.6f, [this, play] {
        play(&AudioController::FirecrackerSource1);
        crackerVFX.Play();
    });
    at(2.0f, [play] { play(&AudioController::FirecrackerSource2); });
    at(2.4f, [this] {
        doneImage.TweenScale(1, 0.6f).Ease(engine::Ease::InQuad).RealTime();
        doneImage.TweenAlpha(1, 0.6f).RealTime();
    });
    at(2.6f, [play] { play(&AudioController::FirecrackerSource3); });
    at(3.0f, [this] { PlayClip("sound/ui/stamp"); });
    at(3.2f, [this] {
        sparkleVFX.Stop();
        crackerVFX.Stop();
    });
    at(4, [this, effectsVolume] {
        effectsVolume(0.6f);
        backButton.TweenAlpha(1, 0.5f).RealTime();
        backButton.SetInteractable(true);
        StartBackShineAnimation();
    });
    auto* hub = UserInterface::instance();
    // Noted before the delay begins. The number counts from 1 while PUZZLEINDEX counts from 0, so
    // index 4 is noted as 5.
    jigsaw_reward::Note(jigSawSO->PUZZLEINDEX + 1);
    // The callback captures nothing, because the screen may be gone after 7 s. If there is no hub,
    // the application owns the delay.
    engine::Delay(7,
                  [] {
                      jigsaw_reward::PayDue();
                      HideBanner();
                  },
                  {.owner = hub ? hub->watch() : engine::ApplicationOwner()});
}

void JigsawGameController::CheckForAnalyticsEvent() const {
    const PlayerSaveData model = Model();
    // More than 35 means all 36 pieces. The saved model is what counts, so this puzzle is included
    // only once SavePlaced has stored its last piece.
    const auto solved =
        std::ranges::count_if(model._jigsawLevelData, [](const auto& r) { return r.PiecesSet.size() > 35; });
    // Only an exact match is logged: the third solved puzzle sends an event, the fourth does not.
    for (const int milestone : {1, 2, 3, 5, 10})
        if (solved == milestone) Log(QStringLiteral("Total_Puzzles_Completed_%1").arg(milestone));
}

void JigsawGameController::OnWinButtonPressed() {
    // Pieces already set or still locked are passed over; the rest are placed through their own
    // SetJigSawPiece. The canvas with this button shows only when JigsawGame_TESTCANVAS is on.
    for (JigsawPiece* p : pieces)
        if (!p->isSet && !p->isLocked) p->SetJigSawPiece();
}

ENGINE_BEHAVIOUR(JigsawGameController);
