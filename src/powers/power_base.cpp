/*
 * Runs a bot's decision to play a card: it targets the seat on turn, checks that the card can be
 * used, lets the card record its triggers, then draws once per trigger against a percentage. The
 * card is played when at least one draw succeeds. Weights come from Init, which must run before
 * the first evaluation, because a trigger without a weight throws. The target and both trigger
 * lists stay set afterwards, for callers that ask what was found.
 */
#include "powers/power_base.h"

#include <fmt/format.h>
#include <algorithm>
#include <stdexcept>

#include "engine/data/random.h"
#include "match/board/match_types.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/user_data.h"
#include "powers/power_directory.h"

void PowerBase::Init() {
    botTriggList.clear();
    successTriggList.clear();
    SetBotWeights();
}

WarriorController* PowerBase::GetChosenPawn() {
    throw std::logic_error(fmt::format("{} chooses no warrior", Name(powerType)));
}

void PowerBase::ForgetMatch() {
    targetPlayer = nullptr;
    botTriggList.clear();
    successTriggList.clear();
}

PlayerController* PowerBase::currentPlayer() {
    GameController* match = GameController::instance();
    return match ? match->GetCurrentPlayer() : nullptr;
}

// Sets this object separately as well, which covers a definition that the directory does not list.
void PowerBase::SetTargetPlayer(PlayerController* player) {
    for (PowerBase* power : PowerDirectory::All()) power->targetPlayer = player;
    targetPlayer = player;
}

void PowerBase::TargetCurrent() {
    PlayerController* current = currentPlayer();
    SetTargetPlayer(current ? current : targetPlayer);
}

// The null test comes first because IsPowerUsable implementations dereference the target. A card
// already running on the seat is refused before its own test.
bool PowerBase::CanUsePower() {
    if (!targetPlayer || targetPlayer->IsPowerRunning(powerType)) return false;
    return IsPowerUsable();
}

bool PowerBase::BotUsePower() {
    botTriggList.clear();
    successTriggList.clear();
    // Only this definition is retargeted, unlike in SetTargetPlayer. With no seat on turn the
    // earlier target stays.
    if (PlayerController* current = currentPlayer()) targetPlayer = current;
    if (!CanUsePower()) return false;
    CheckPowerTriggers();
    return Evaluate();
}

int PowerBase::LowestTrigger() const {
    return botTriggList.empty() ? 0 : *std::ranges::min_element(botTriggList);
}

std::string PowerBase::GetKey(int triggNumber, int diff) {
    return fmt::format("Trigg{}Diff{}", triggNumber, diff);
}

// Appends a suffix only for the kinds and triggers whose weight depends on layout, mode or hand.
// At difficulty 1, trigger 3 of Twice on Sprint gives "Trigg3Diff1Sprint"; on other layouts the
// key stays "Trigg3Diff1". A suffix added here needs a matching entry in that card's
// SetBotWeights.
std::string PowerBase::KeyFor(int n) const {
    std::string key = GetKey(n, GetGameDifficulty());
    const LayoutType layout = UserData::layoutSelected;
    const bool threePlayer = UserData::levelModeSelected == LevelMode::ThreePlayer;
    const bool threeSeatTrack =
        threePlayer && (layout == LayoutType::Sprint || layout == LayoutType::Circuit);
    const auto layoutAndMode = [&] {
        return fmt::format("{}{}", Name(layout), Name(LevelMode::ThreePlayer));
    };
    switch (powerType) {
        case PowerType::Twice:
        case PowerType::Doubler:
            if (n == 3 && layout == LayoutType::Sprint) key += "Sprint";
            break;
        case PowerType::High:
            if (n == 5 && threeSeatTrack) key += layoutAndMode();
            break;
        case PowerType::Even:
        case PowerType::Low:
        case PowerType::Odd:
            if (n == 3 && threeSeatTrack) key += layoutAndMode();
            break;
        case PowerType::Cheatdice:
            if (n == 1) {
                const auto& hand = targetPlayer->availablePowers;
                // Three or more held cards weigh as two: the table names one and two only.
                const auto held = std::min<long>(2, std::ranges::count(hand, PowerType::Cheatdice));
                // A hand without the card still reads the one-card weight: count 0 is raised to 1,
                // giving "Trigg1Diff11card" at difficulty 1.
                key += fmt::format("{}card", std::max<long>(1, held));
            }
            break;
        default: break;
    }
    return key;
}

bool PowerBase::Evaluate() {
    // There is no early exit, so successTriggList ends up with every trigger that passed, in the
    // order found. A trigger recorded twice would be drawn twice.
    for (int n : botTriggList) {
        const std::string key = KeyFor(n);
        const auto found = botWeights.find(key);
        if (found == botWeights.end())
            throw std::logic_error(fmt::format("{} has no weight {}", Name(powerType), key));
        // The fraction is cut off: 33.9 weighs as 33.
        const int weight = int(found->second.front());
        if (engine::rules().Range(0, 100) < weight) successTriggList.push_back(n);
    }
    return !successTriggList.empty();
}

void PowerBase::SetWeights(std::initializer_list<std::pair<const char*, float>> table) {
    botWeights.clear();
    for (const auto& [key, percent] : table) AddWeight(key, percent);
}

bool PowerBase::HasFound(int trigger) const {
    return std::ranges::find(botTriggList, trigger) != botTriggList.end();
}

PowerBase* PowerAsset(PowerType type) {
    return PowerDirectory::Find(type);
}
