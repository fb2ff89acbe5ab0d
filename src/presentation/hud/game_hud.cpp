#include "presentation/hud/game_hud.h"

#include "core/event_manager.h"
#include "dice/dice3d_events.h"
#include "dice/match_dice.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "liveops/midgame/mid_game_offer.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/turn_counter.h"
#include "powers/handler/card_hud.h"
#include "presentation/banners/coin_counter.h"
#include "presentation/effects/fps_benchmark.h"
#include "presentation/hud/fan_layout.h"
#include "presentation/hud/hud_cards.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/selection_manager.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(GameHUD);

namespace {
constexpr float kSelectionFade = 0.5f, kWildCardFade = 0.25f, kCaptureFade = 0.5f, kCaptureInputAfter = 0.1f;

// A stand-in that a tool or a test installed before the level came keeps its place. The cards of the last
// match's HUD do not: a level loaded straight after another starts before the old one is gone, and the old
// HUD would take its cards, and with them the new match's hands, away as it goes.
bool StandInCardHud() {
    CardHud* installed = &CardHud::current();
    CardHud::Install(nullptr);
    CardHud* none = &CardHud::current();
    CardHud::Install(installed == none ? nullptr : installed);
    return installed != none && !dynamic_cast<HudCards*>(installed);
}
}  // namespace

MatchDice* GameHUD::Dice() {
    GameController* match = GameController::instance();
    return match ? dynamic_cast<MatchDice*>(match->activeDice) : nullptr;
}

GameHUD::GameHUD() = default;
GameHUD::~GameHUD() = default;

void GameHUD::Awake() {
    instance = this;
    cards = std::make_unique<HudCards>(*this);
    if (!StandInCardHud()) CardHud::Install(cards.get());
    fanLayoutGroup = node().GetInChildren<FanLayoutGroup>(true);
    _selection = node().GetInChildren<SelectionManager>(true);
    human = humanPanelNode.node().Get<PlayerUI>();
    for (const engine::Widget& panel : opponentPanelNodes)
        if (auto* ui = panel.node().Get<PlayerUI>()) opponents.push_back(ui);
    PlayBox.SetGroupAlpha(0);
    usedCardsHolder.SetActive(false);
    HostMidGameOffer();
    if (resumeButton) resumeButton.AddListener([this] { OnReumeButtonPressed(); }, watch());
    if (cameraToggleButton) {
        cameraToggleButton.AddListener([this] { ToggleCam(true); }, watch());
        if (MenuButtonsHidden()) cameraToggleButton.SetActive(false);
    }
}

bool GameHUD::MenuButtonsHidden() {
    const UserInterface* hub = UserInterface::instance();
    const auto model = hub ? hub->runTimeData() : nullptr;
    return model && !model->oftueGameCompleted && !model->ftueClass.firstHelpButtonFtue;
}

bool GameHUD::topView() const {
    return arena && arena.node().get()->property("topView").toBool();
}

void GameHUD::ToggleCam(bool doToggle) {
    UserInterface* hub = UserInterface::instance();
    const auto stored = hub ? hub->runTimeData() : nullptr;
    // Without a player model (a level on its own) the view is kept by the arena alone.
    bool toggled = stored ? stored->isCameraToggled : topView();
    if (doToggle) {
        toggled = !toggled;
        if (stored) {
            PlayerSaveData model = *stored;
            model.isCameraToggled = toggled;
            hub->SetPlayerSaveData(model);
        }
    }
    if (arena) arena.node().get()->setProperty("topView", toggled);
    PlaceForView(toggled);
    if (GameController* match = GameController::instance()) match->isCameraToggled = toggled;
    EventManager::SetIndicatorPositionEventCaller();
}

// The coin counter moves at once with the view; the opponents' row follows the arena's view by itself.
void GameHUD::PlaceForView(bool topView) const {
    if (CoinCounter* coins = node().top().GetInChildren<CoinCounter>(true)) coins->PlaceForView(topView);
}

// The economy shows the mid-match advertisement's offer through this button; a tap opens it once.
void GameHUD::HostMidGameOffer() {
    if (!offerButton) return;
    offerButton.SetActive(false);
    MidGameOfferLink::Get().showOfferButton = [button = offerButton](const std::function<void()>& openOffer) {
        button.RemoveAllListeners();
        button.AddListener([button, openOffer] {
            button.SetActive(false);
            if (openOffer) openOffer();
        });
        button.SetActive(true);
        button.TweenScale(1.1f, 0.4f).Loops(4, engine::Loop::Yoyo);
    };
}

void GameHUD::OnDestroy() {
    if (&CardHud::current() == cards.get()) CardHud::Install(nullptr);
    // The HUD of a level loaded straight after this one has set its own hooks already.
    if (instance != this) return;
    instance = nullptr;
    if (offerButton) MidGameOfferLink::Get().showOfferButton = nullptr;
}

// The driver sets the match up on its first frame; the player's panel is bound as soon as its seats are
// known, and the opponents' one a frame after another while the opening holds the screen dark.
void GameHUD::Update() {
    if (!seatsBound) return BindSeats();
    if (!unboundPanels.empty()) return BindNextPanel();
    if (!benchmarkAsked && GameController::instance() && GameController::instance()->isGameStarted) {
        benchmarkAsked = true;
        StartBenchmark();
    }
    if (const TurnCounter* turns = TurnCounter::instance())
        midGameOffer.Poll(turns->currentTurn, turns->maxTurns);
}

void GameHUD::BindSeats() {
    GameController* match = GameController::instance();
    if (!match || match->ActiveSeats().empty()) return;
    seatsBound = true;
    // The active seats come in scene order, the player's first.
    size_t next = 0;
    for (PlayerController* seat : match->ActiveSeats()) {
        if (seat == match->ActiveSeats().front())
            human->InitUI(*seat);
        else if (next < opponents.size())
            unboundPanels.emplace_back(opponents[next++], seat);
    }
    for (size_t i = next; i < opponents.size(); ++i) opponents[i]->node().SetActive(false);
    // Without a card handler, a bot's card flies from its panel's count slot before the seat plays it.
    if (MatchDice* dice = Dice(); dice && !CardPlays::current())
        dice->botPowerUpUsed = [dice](PowerType card) {
            PlayerController* seat = dice->currentPlayer();
            if (seat) CardHud::current().BotPowerupUsed(*seat, card);
        };
    if (!human->GetPlayerController()) human->node().SetActive(false);
    ToggleCam(false);
    // The scripted match clears the screen at once and shows its board itself.
    if (match->ftueManager)
        GameStartFadeIn();
    else
        HoldForOpening();
    const UserInterface* hub = UserInterface::instance();
    if (offerButton && hub)
        midGameOffer.Begin(match->ftueManager != nullptr, hub->playerSaveData().totalWins);
}

void GameHUD::BindNextPanel() {
    const auto [panel, seat] = unboundPanels.front();
    unboundPanels.erase(unboundPanels.begin());
    panel->InitUI(*seat);
}

// The first match measures the frame rate once the opening has handed over to play; the tutorial match
// always does.
void GameHUD::StartBenchmark() const {
    auto* benchmark = node().GetInChildren<FpsBenchmarkTest>(true);
    const GameController* match = GameController::instance();
    if (!benchmark || !match) return;
    const UserInterface* hub = UserInterface::instance();
    const bool done = hub && hub->playerSaveData().isbenchmarkDone;
    if (match->ftueManager || !done) benchmark->testStarted = true;
}

void GameHUD::FadeCardSelection(bool isEnable) {
    for (const engine::Group& group : cardSelectionFadeList) {
        group.KillTweens();
        group.TweenAlpha(isEnable ? 1 : 0, kSelectionFade);
        group.SetInteractable(isEnable);
    }
}

void GameHUD::SetWildCardSelectionActive(bool on) {
    isWildCardSelectionActive = on;
    for (const engine::Group& group : wildCardSelectionFadeList) {
        group.KillTweens();
        group.TweenAlpha(on ? 0 : 1, kWildCardFade);
        group.SetInteractable(!on);
    }
}

void GameHUD::DisableEnableUIOnCapture(bool isEnable) {
    // The resting die would stand over the close-up's warriors: it steps aside with the buttons.
    if (MatchDice* dice = Dice(); dice && dice->die()) dice->die()->StepAside(!isEnable);
    for (const engine::Widget& group : fadeListCapture) {
        group.KillTweens();
        group.TweenAlpha(isEnable ? 1 : 0, kCaptureFade).RealTime();
    }
    engine::Delay(kCaptureInputAfter,
                  [this, isEnable] {
                      for (const engine::Widget& group : fadeListCapture) group.Set("enabled", isEnable);
                  },
                  {.owner = watch()});
}
