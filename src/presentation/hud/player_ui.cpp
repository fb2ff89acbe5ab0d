// The panel's binding to its seat, its identity, the hand's slots, the progress counter, the rank and the
// speech line.
#include "presentation/hud/player_ui.h"

#include "core/audio_controller.h"
#include "core/dev_settings.h"
#include "core/event_manager.h"
#include "dice/match_dice.h"
#include "engine/audio/audio_clip.h"
#include "engine/runtime/templates.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/player_data.h"
#include "match/user_data.h"
#include "powers/power_directory.h"
#include "presentation/hud/fan_layout.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/hud_cards.h"
#include "presentation/hud/power_card.h"
#include "presentation/hud/power_slot.h"
#include "presentation/hud/turn_reminder.h"
#include "shell/profile/profile_tables.h"
#include "shell/user_interface.h"

// Binds a panel to its seat and keeps the cards, identity, progress and rank it shows in step with
// that seat. Awake settles the kind of panel: with playerPowersParent it holds a fan of slots in
// playerPowers, without it a single counting botSlot, and most card methods branch on that. InitUI
// must come next, since InitPower, SetDetails and EnableDisablePowers use the seat without a
// check. InitPower deals the hand from the seat's availablePowers and Redeal runs it again after a
// change. EnableDisablePowers opens the turn's cards, DisablePowers greys them, and MoveToUsed
// takes a played slot out of the hand.
ENGINE_BEHAVIOUR(PlayerUI);

namespace {

constexpr float kWildCardShown = 0.8f;  // a dealt wild card's face shows this long before it turns

constexpr float kFade = 0.25f, kProgressJump = 10, kProgressSeconds = 1;
// Before the onboarding match is behind the player the hand has four slots instead of six.
constexpr int kOnboardingSlots = 4;

// A seat's portrait: its warrior's, from the shared portraits.
QString AvatarOf(WarriorType type) {
    return profile::Sprites().GetWarriorData(type).avatar;
}

// A finishing place as it reads on the badge: 1st, 2nd, 3rd, 4th.
QString Ordinal(int place) {
    // The last two digits are tested first, since 11, 12 and 13 break the rule of the last digit:
    // 21 gives 21st, but 11 gives 11th and 112 gives 112th.
    const int lastTwo = place % 100, last = place % 10;
    const char* suffix = lastTwo >= 11 && lastTwo <= 13 ? "th"
                         : last == 1                    ? "st"
                         : last == 2                    ? "nd"
                         : last == 3                    ? "rd"
                                                        : "th";
    return QString::number(place) + suffix;
}

void PlayClip(const char* address, bool ui) {
    AudioController* audio = AudioController::con();
    if (!audio) return;
    if (ui)
        audio->PlayUISFX(engine::LoadClip(address), false);
    else
        audio->PlayGameSFX(engine::LoadClip(address), false, false);
}

}  // namespace

void PlayerUI::Awake() {
    // A panel without a card parent looks for a single slot among its children instead; botSlot
    // stays null on a panel with a fan, which is how the other methods tell the two apart.
    botSlot = playerPowersParent ? nullptr : node().GetInChildren<PowerSlot>(true);
    if (botSlot) botSlot->countSlot = true;
    dialogueBox.SetGroupAlpha(0);
    dialogueBox.SetActive(false);
    avatarButton.SetActive(false);
    if (directionButton) directionButton.SetActive(false);
    if (targetArrow) targetArrow.SetActive(false);
    activeBorderImage.SetActive(false);
    if (rankBadge) rankBadge.SetActive(false);
    if (diceButton) diceButton.AddListener([this] { OnDiceTapped(); }, watch());
    HookHelperTaps();
    if (diceButton)
        engine::Listeners("held(bool)")
            .Add(
                diceButton.object(),
                [](const QVariant& down) {
                    // The dice are looked up at each press and release, so the listener keeps no
                    // pointer to them and does nothing while there are none.
                    if (MatchDice* dice = GameHUD::Dice())
                        down.toBool() ? dice->OnDicePressedDown() : dice->OnDiceReleased();
                },
                watch());
}

// The roll greys the hand: no card is played after the dice.
void PlayerUI::OnDiceTapped() {
    MatchDice* dice = GameHUD::Dice();
    // A tap that cannot roll returns before the hand is greyed, so the cards stay playable.
    if (!diceEnabled || !dice) return;
    DisablePowers();
    dice->Tap();
}

void PlayerUI::OnDestroy() {
    engine::KillTweensOf(this);
    EventManager::SetIndicatorPositionEvent.Unsubscribe(this, &PlayerUI::UpdateMarkers);
    // The seat's pointer is cleared only if it still leads here; a panel bound to the same seat
    // later by InitUI keeps its link.
    if (_playerController && _playerController->playerUI == this) _playerController->playerUI = nullptr;
}

void PlayerUI::InitUI(PlayerController& con) {
    // Both directions of the link are set before anything else, because InitPower and SetDetails
    // read the seat through _playerController.
    _playerController = &con;
    con.playerUI = this;
    InitPower();
    SetDetails();
    progressWanted = false;
    ShowProgress(false);
    resetTimer = false;
    FadeUIDetails(true);
    EnableDisabledDice(false, false);
}

void PlayerUI::InitPower() {
    PlayerController& seat = *_playerController;
    if (botSlot) {
        botSlot->InitSlot(&seat, PowerType::NA);
        return;
    }
    // The list is rebuilt from the slots now under the parent, then trimmed or extended until it
    // matches the seat's hand.
    playerPowers.clear();
    for (const engine::Node& child : playerPowersParent.node().children())
        if (auto* slot = child.Get<PowerSlot>()) playerPowers.push_back(slot);
    EventManager::PlayerTurnEventCaller();
    // A bonus level is a race for coins: no cards and no progress, the coin counter instead.
    if (BonusLevel()) {
        // The emptied list also makes the later loops over playerPowers, such as DisablePowers and
        // ShowHand, do nothing in a bonus level.
        for (PowerSlot* slot : playerPowers) {
            slot->Detach();
            slot->node().SetActive(false);
        }
        playerPowers.clear();
        EnableCoinCounter();
        return;
    }
    // firstMatchCompleted is a callable that may be unset; unset counts as onboarding being over,
    // so no slot is removed.
    const bool onboarding = PlayerData::firstMatchCompleted && !PlayerData::firstMatchCompleted();
    while (onboarding && int(playerPowers.size()) > kOnboardingSlots) {
        playerPowers.back()->node().Destroy();
        playerPowers.pop_back();
    }
    const int held = int(seat.availablePowers.size());
    // The art must be read before slots are trimmed or dealt again: DealtArt finds it through the
    // kind and swapPlayer that the slots still carry from the previous deal.
    const std::vector<const PlayerData*> art = DealtArt();
    // Slots are taken from the end, so the first ones keep their places: with six slots and four
    // cards, the fifth and sixth are detached and hidden.
    while (int(playerPowers.size()) > held) {
        PowerSlot* surplus = playerPowers.back();
        surplus->Detach();
        surplus->node().SetActive(false);
        playerPowers.pop_back();
    }
    // A hand larger than the authored slots gets slots made like them, also once every card has been played.
    while (int(playerPowers.size()) < held && HandSample()) {
        // A new slot takes its HUD links from a sample slot. HandSample is asked again on each
        // pass, and the loop ends early if there is none.
        auto* slot = engine::Instantiate("CardSlot", playerPowersParent.node()).Get<PowerSlot>();
        slot->ShareHud(*HandSample());
        playerPowers.push_back(slot);
    }
    // After the two loops there are never more slots than cards, so the index is valid for both
    // the art and availablePowers.
    for (int i = 0; i < int(playerPowers.size()); ++i) {
        PowerSlot& slot = *playerPowers[size_t(i)];
        slot.node().SetActive(true);
        // The art stays on the slot as well as going into InitSlot, since the next DealtArt and
        // CardVariants read it from there. Null stands for the seat's own art.
        slot.swapPlayer = art[size_t(i)];
        slot.InitSlot(&seat, seat.availablePowers[size_t(i)], slot.swapPlayer);
        slot.DisablePowerState(false);
    }
    if (GameHUD* hud = GameHUD::instance; hud && hud->fan()) hud->fan()->CheckCards();
    TurnOverWildCards();
}

// The art each card of the hand is dealt in: a restored hand's saved art, else the art its kind showed
// before (a card keeps the giver's art however the hand around it changes), else the seat's own.
std::vector<const PlayerData*> PlayerUI::DealtArt() const {
    PlayerController& seat = *_playerController;
    std::vector<const PlayerData*> art(seat.availablePowers.size(), nullptr);
    if (!seat.cardVariants.empty()) {
        const GameController* match = GameController::instance();
        // A restored hand is matched by position: entry i names the warrior whose art card i
        // wears. NA, a warrior not in the match, or a card past the end of the saved list leaves
        // null.
        for (size_t i = 0; i < art.size() && i < seat.cardVariants.size() && match; ++i)
            for (const PlayerData* data : match->playerDataList)
                if (seat.cardVariants[i] != WarriorType::NA && data->warriorType == seat.cardVariants[i])
                    art[i] = data;
        seat.cardVariants.clear();  // dealt once, as restored
        return art;
    }
    // This copy lets each slot be struck off once its art is given away, so cards of one kind do
    // not share a single slot's art. Slots Steal (art A), Swap (B), Steal (C) and a new hand Swap,
    // Steal, Steal give B, A, C.
    std::vector<const PowerSlot*> before(playerPowers.begin(), playerPowers.end());
    for (size_t i = 0; i < art.size(); ++i) {
        auto same = std::ranges::find_if(before, [&](const PowerSlot* slot) {
            return slot && slot->swapPlayer && slot->powerType == seat.availablePowers[i];
        });
        if (same == before.end()) continue;
        art[i] = (*same)->swapPlayer;
        *same = nullptr;
    }
    return art;
}

// One entry per slot in hand order, with NA for the seat's own art: the same form DealtArt reads
// back from the seat's cardVariants.
std::vector<WarriorType> PlayerUI::CardVariants() const {
    std::vector<WarriorType> art;
    for (const PowerSlot* slot : playerPowers)
        art.push_back(slot->swapPlayer ? slot->swapPlayer->warriorType : WarriorType::NA);
    return art;
}

void PlayerUI::MarkNewestCardFrom(const PlayerData& giver) {
    if (botSlot || playerPowers.empty() || !_playerController) return;
    // The last slot is taken to be the card just received, so the hand must have been dealt with
    // that card at its end before this is called.
    PowerSlot& newest = *playerPowers.back();
    newest.swapPlayer = &giver;
    newest.InitSlot(_playerController, newest.powerType, &giver);
    newest.DisablePowerState(newest.cardState);
}

// A wild card dealt into the hand shows its face while the fan settles, then turns over to the card drawn
// for it.
void PlayerUI::TurnOverWildCards() {
    const auto* table = dynamic_cast<const RandomPower*>(PowerDirectory::Find(PowerType::Random));
    if (!table) return;
    for (PowerSlot* slot : playerPowers) {
        if (slot->powerType != PowerType::Random) continue;
        engine::Delay(kWildCardShown,
                      [table, slot, seat = _playerController] {
                          // The kind is tested again when the delay ends, because a redeal within
                          // those 0.8 seconds may have put another card in this slot.
                          if (slot->powerType == PowerType::Random)
                              table->StartRandomCardGeneration(*slot, *seat);
                      },
                      {.owner = slot->watch(), .clock = engine::Timing::Game});
    }
}

// The hand changed outside the player's own play (an exchange, a wild card): dealt again as it stands.
void PlayerUI::Redeal() {
    if (!_playerController) return;
    // A bot's panel shows only how many cards are held, so a new count is enough and no slots are
    // dealt.
    if (botSlot) {
        botSlot->SetUpBotPower(_playerController, int(_playerController->availablePowers.size()), false);
        return;
    }
    InitPower();
}

void PlayerUI::SetDetails() {
    const PlayerController& seat = *_playerController;
    avatarImage.SetSource(AvatarOf(seat.warriorType));
    QString name = seat.playerDetails.oppoName;
    if (name.isEmpty()) name = seat.userId;
    // This has to be set before CountryFlag is called below, which finds a bot's profile by
    // comparing names with the text shown here.
    playerName.SetText(name);
    if (seat.playerData && seat.playerData->color.isValid())
        avatarImageParent.Set("seatColour", seat.playerData->color);
    if (!countryFlagImage) return;
    const QString flag = CountryFlag();
    countryFlagImage.SetText(flag);
    countryFlagImage.SetActive(!flag.isEmpty());
}

// The player's own country, once the onboarding match is behind them; a bot's, from the opponent profile
// that bears its name.
QString PlayerUI::CountryFlag() const {
    if (isHuman()) {
        const UserInterface* hub = UserInterface::instance();
        const bool onboarding = PlayerData::firstMatchCompleted && !PlayerData::firstMatchCompleted();
        return hub && !onboarding ? profile::Countries().GetFlag(hub->playerSaveData()._country) : QString();
    }
    for (const std::optional<EnemyProfile>& profile : {UserData::enemyProfiles1, UserData::enemyProfiles2})
        if (profile && profile->name == playerName.text())
            return profile::Countries().GetFlag(profile::Countries().GetCountryIndex(profile->countryName));
    return {};
}

void PlayerUI::FadeUIDetails(bool dofade) {
    // True dims the details to fadeValue and false shows them in full; SetTurnLook therefore
    // passes the opposite of isTurn.
    details.SetGroupAlpha(dofade ? fadeValue.get() : 1.0f);
}

void PlayerUI::SetTurnLook(bool isTurn) {
    FadeUIDetails(!isTurn);
    // A fade still running from the previous turn change is stopped, so that two fades do not pull
    // the border's alpha in different directions.
    border_BG.KillTweens();
    border_BG.TweenAlpha(isTurn ? 1 : 0, kFade);
}

void PlayerUI::SetBotDetailsAfterCardsUsed() {
    if (botSlot) botSlot->node().SetActive(false);
}

void PlayerUI::PlayCenterCricleVfx() {
    avatarImageParent.KillTweens();
    avatarImageParent.TweenScale(1.12f, 0.15f).Loops(2, engine::Loop::Yoyo);
}

void PlayerUI::PlayInvalidSound() const {
    PlayClip("sound/ui/denied", true);
}

void PlayerUI::PlayUnavailableSound() const {
    PlayClip("sound/ui/locked", true);
}

// The numerator is the part already done and playerProgress the part left: 57 and 12 show 12/57
// and store 45. The text jumps only when the numerator has changed and is above zero, so a
// repeated update stays still. A denominator of zero hides the counter.
void PlayerUI::UpdateProgressBar(int denominator, int numerator) {
    const bool changed = numerator != previousNumerator;
    previousNumerator = numerator;
    playerProgress = denominator - numerator;
    progressText.SetText(QString("%1/%2").arg(numerator).arg(denominator));
    progressWanted = denominator > 0;
    ShowProgress(progressWanted);
    if (changed && numerator > 0) AnimateProgress();
}

QString PlayerUI::progressShown() const {
    // The text widget keeps its last value while the counter is hidden, so visibility is tested
    // first and a hidden counter reads as empty.
    return progressCanvas.activeSelf() ? progressText.text() : QString();
}

void PlayerUI::AnimateProgress() {
    progressText.KillTweens();
    progressText.SetLocalScale(1);
    progressText.TweenScale(1.1f, kProgressSeconds / 2).Loops(2, engine::Loop::Yoyo);
    const QVector2D at = progressText.anchoredPosition();
    progressText.TweenAnchoredPosition(at + QVector2D(0, kProgressJump), kProgressSeconds / 2)
        .Loops(2, engine::Loop::Yoyo);
}

void PlayerUI::ShowRank(int place) {
    // The human's panel shows no rank, and a place below 1 is ignored, leaving the badge and
    // progress as they were.
    if (isHuman() || place < 1) return;
    rank = place;
    // The first two places show their medal in place of the written place.
    const QString medal = place == 1   ? profile::Sprites().firstPlaceBot
                          : place == 2 ? profile::Sprites().seconPlaceBot
                                       : QString();
    // Whether a medal was found decides both parts, so only one is visible: without one, place 3
    // shows the text 3rd and hides the image.
    if (rankText) {
        rankText.SetText(Ordinal(place));
        rankText.SetActive(medal.isEmpty());
    }
    if (rankImage) {
        if (!medal.isEmpty()) rankImage.SetSource(medal);
        rankImage.SetActive(!medal.isEmpty());
    }
    if (botSlot) botSlot->node().SetActive(false);
    progressWanted = false;  // the rank takes the place of the steps still to go
    ShowProgress(false);
    if (!rankBadge) return;
    rankBadge.SetActive(true);
    rankBadge.SetLocalScale(1.2f);
    rankBadge.TweenScale(1, 0.3f);
}

// Until the onboarding has shown the player the first card, bots hold theirs.
void PlayerUI::HoldBotCards() const {
    const DevSettings* dev = DevSettings::instance();
    const UserInterface* hub = UserInterface::instance();
    GameController* match = GameController::instance();
    // With the onboarding tips off, or a needed object absent, the card handler's setting is left
    // untouched rather than cleared.
    if (!dev || !dev->OftueEnabled || !hub || !match) return;
    match->cards().SetDoNotUsePower(!hub->runTimeData()->ftueClass.firstPowerFtue);
}

// The onboarding's tips are on and the first card's tip is still to come. The scripted match teaches its
// cards itself and keeps its hand.
bool PlayerUI::handHeldBack() const {
    const DevSettings* dev = DevSettings::instance();
    const UserInterface* hub = UserInterface::instance();
    const GameController* match = GameController::instance();
    // If the settings, the hub or the match is absent the answer is false, so the hand is shown as
    // usual.
    return dev && dev->OftueEnabled && hub && match && !match->ftueManager &&
           !hub->runTimeData()->ftueClass.firstPowerFtue;
}

void PlayerUI::ShowHand(bool shown) {
    for (PowerSlot* slot : playerPowers) slot->node().SetActive(shown);
}

void PlayerUI::EnableDisablePowers(const std::vector<PowerType>& currentpowers) {
    PlayerController& seat = *_playerController;
    if (botSlot) {
        HoldBotCards();
        // A bot's turn needs only a fresh count on its slot; the list of playable kinds is used
        // for a fan alone.
        botSlot->SetUpBotPower(&seat, int(seat.availablePowers.size()), false);
        seat.isPowerUsedThisTurn = false;
        return;
    }
    // Until the first card's tip the hand stays out of sight; the roll is offered as ever.
    const bool held = handHeldBack();
    ShowHand(!held);
    if (!held) {
        // An empty hand is reported to the turn reminder as already used, since there is no card
        // left to play.
        if (seat.availablePowers.empty()) PlayerTurnReminderTimer::areCardsUsed = true;
        // Cards are opened by kind, so two cards of the same playable kind are both enabled.
        for (PowerSlot* slot : playerPowers) {
            const bool playable = std::ranges::find(currentpowers, slot->powerType) != currentpowers.end();
            slot->EnableDisablePowerState(&seat, playable, true);
        }
    }
    EventManager::PlayerTurnEventCaller();
    seat.isPowerUsedThisTurn = false;
}

void PlayerUI::ShowIdentity(bool shown, float seconds) {
    std::vector<engine::Widget> parts{avatarImageParent, playerName};
    if (botSlot) parts.push_back(botSlot->rect());
    for (const engine::Widget& part : parts) {
        part.KillTweens();
        if (seconds > 0)
            part.TweenAlpha(shown ? 1 : 0, seconds);
        else
            part.SetAlpha(shown ? 1 : 0);
        // Input follows at once even when the alpha fades over some seconds, so a part on its way
        // out no longer responds.
        part.Set("enabled", shown);
    }
}

void PlayerUI::DisablePowers() {
    for (PowerSlot* slot : playerPowers) slot->DisablePowerState(false);
}

void PlayerUI::BotPowerupUsed(PowerType type) {
    if (!botSlot) {
        // Without a counting slot there is no card to animate, so the play goes straight to
        // HandOverCard; with one, the slot first takes the played kind and then plays it.
        if (_playerController) HandOverCard(*_playerController, type, true);
        return;
    }
    botSlot->InitSlot(_playerController, type);
    botSlot->PowerCardPlayed();
}

const PowerSlot* PlayerUI::HandSample() const {
    // When the hand is empty the last played slot serves as the sample, which lets InitPower make
    // slots for new cards after the rest have been played. Null means that neither list has a
    // slot.
    if (!playerPowers.empty()) return playerPowers.front();
    return usedPowers.empty() ? nullptr : usedPowers.back();
}

PowerSlot* PlayerUI::ShownSlotOf(PowerType kind) const {
    // The search runs from the end, so of several cards of one kind the last visible one is
    // chosen. Slots hidden themselves or by a parent are passed over.
    for (auto it = playerPowers.rbegin(); it != playerPowers.rend(); ++it)
        if ((*it)->powerType == kind && (*it)->node().activeInHierarchy()) return *it;
    return nullptr;
}

QVector2D PlayerUI::CardAnchor(PowerType kind) const {
    // Each step is a fallback for the one before: the bot's slot, the visible card of this kind,
    // the last card of the hand, the fan's parent, and finally the panel itself. A flight
    // therefore has an end point even when the receiver's hand is empty.
    if (botSlot) return botSlot->rect().position();
    if (PowerSlot* slot = ShownSlotOf(kind)) return slot->rect().position();
    if (!playerPowers.empty()) return playerPowers.back()->rect().position();
    return playerPowersParent ? playerPowersParent.position() : engine::Widget(node()).position();
}

void PlayerUI::MoveToUsed(PowerSlot* slot) {
    std::erase(playerPowers, slot);
    // The slot is kept after leaving the hand because HandSample may need it as a model, so it
    // must not be destroyed while it is listed here.
    usedPowers.push_back(slot);
}

void PlayerUI::ShowTargetButton(std::function<void()> pick) {
    details.SetGroupAlpha(1);
    // The button may still carry an earlier choice; clearing it first means a tap answers only the
    // pick given now.
    avatarButton.RemoveAllListeners();
    avatarButton.AddListener(std::move(pick), watch());
    avatarButton.SetActive(true);
    if (targetArrow) {
        targetArrow.SetActive(true);
        targetArrow.KillTweens();
        // This bobbing has no end of its own, so HideTargetButton has to stop it.
        targetArrow.TweenMoveBy({0, 20}, 0.75f).Loops(engine::kForever, engine::Loop::Yoyo);
    }
}

void PlayerUI::HideTargetButton() {
    avatarButton.RemoveAllListeners();
    avatarButton.SetActive(false);
    if (directionButton) directionButton.SetActive(false);
    if (targetArrow) {
        targetArrow.KillTweens();
        targetArrow.SetActive(false);
    }
}

bool PlayerUI::targetButtonShown() const {
    return avatarButton.activeSelf();
}

QString PlayerUI::cardCountText() const {
    // Only a counting slot has a number to show; a panel with a fan returns an empty text,
    // whatever the size of its hand.
    return botSlot ? botSlot->countText() : QString();
}
