/*
 * Chooses who the player meets: the bots' warriors, the names they go by and the cards they hold.
 * ChooseRandomOpponent takes warriors from a pool and writes them, with the battlefield, into the
 * history in the player model, which GetOpponents reads to keep recent rivals out.
 * ChooseIdentities then gives each bot a profile, using the first one to choose the second in a
 * match of three. BotDeck builds a deck from a card order and a level such as PlayerWarriorLevel
 * returns.
 */
#include "menus/opponent_choice.h"

#include <algorithm>

#include "engine/data/random.h"
#include "menus/opponent_profiles.h"

namespace {

using Warrior = CommonSpriteDirectiory::WarriorUIData;
using Pool = std::vector<Warrior>;

// GetOpponents looks only at this many entries from the front of the warrior list, so the order of
// that list matters.
constexpr size_t kRegularWarriors = 12;

bool Contains(const std::vector<WarriorType>& list, WarriorType type) {
    return std::ranges::find(list, type) != list.end();
}

std::optional<size_t> FirstOfType(const Pool& pool, WarriorType type) {
    const auto found = std::ranges::find(pool, type, &Warrior::warriorType);
    if (found == pool.end()) return std::nullopt;
    return size_t(found - pool.begin());
}

// Before the pool: the history keeps the last three matches, so the two oldest entries' share goes. An arena
// of two bots met two warriors.
void TrimHistory(PlayerSaveData& model) {
    auto& fields = model.appearedBattleFields;
    // ChooseRandomOpponent adds one battlefield per match, so trimming at exactly three keeps the
    // list from growing past three.
    if (fields.size() != 3) return;
    const Battlefield oldest = fields.front();
    const bool twoBots =
        oldest == Battlefield::Ziruri || oldest == Battlefield::Dakkhan || oldest == Battlefield::Kurukshetra;
    auto& enemies = model.appearedEnemies;
    // With battlefields Ziruri, Thar, Dwarka and enemies A, B, C, D, this removes A and B, and
    // Ziruri goes below. The min keeps the erase inside a shorter list.
    enemies.erase(enemies.begin(),
                  enemies.begin() + ptrdiff_t(std::min<size_t>(twoBots ? 2 : 1, enemies.size())));
    fields.erase(fields.begin());
}

// The developer's pick for bot i; earlier picks have already left the pool.
size_t DeveloperPick(const std::vector<int>& selected, size_t i) {
    auto at = [&](size_t k) { return k < selected.size() ? std::max(0, selected[k]) : 0; };
    int pick = at(i);
    // Taking an earlier entry moves the later ones down by one. With picks 2 and 5, bot 1 takes
    // place 4, which held place 5 before; with 5 and 2 nothing before place 2 has moved.
    if (i > 0 && i < selected.size() && selected[i - 1] < selected[i]) pick -= int(i);
    return size_t(std::max(0, pick));
}

}  // namespace

int OpponentCount(const OpponentSetup& setup) {
    const int seats = setup.mode == LevelMode::TwoPlayer ? 2 : 3;
    int bots = seats - 1;
    // Devurod seats a single bot even in three-player mode.
    if (setup.mode == LevelMode::ThreePlayer && setup.battlefield == Battlefield::Devurod) --bots;
    return bots;
}

Pool GetOpponents(const Pool& warriorData, WarriorType playerWarrior,
                  const std::vector<WarriorType>& appearedEnemies) {
    Pool pool;
    for (size_t i = 0; i < warriorData.size() && i < kRegularWarriors; ++i) {
        const Warrior& warrior = warriorData[i];
        if (warrior.warriorType != playerWarrior && !Contains(appearedEnemies, warrior.warriorType))
            pool.push_back(warrior);
    }
    return pool;
}

std::vector<UserData::OpponentData> ChooseRandomOpponent(const OpponentSetup& setup, const Pool& warriorData,
                                                         PlayerSaveData& model, engine::Random& random) {
    const bool firstMatchDone = model.oftueGameCompleted;
    Pool pool;
    if (firstMatchDone && !setup.testEnemySelection) {
        pool = GetOpponents(warriorData, setup.warriorChosen, model.appearedEnemies);
    } else {
        // The first match and the developer's selection draw on the whole list, without the limit
        // of twelve or the history; only the player's own warrior is left out.
        for (const Warrior& warrior : warriorData)
            if (warrior.warriorType != setup.warriorChosen) pool.push_back(warrior);
    }
    TrimHistory(model);

    std::vector<UserData::OpponentData> picks;
    const int count = OpponentCount(setup);
    for (size_t i = 0; i < size_t(count); ++i) {
        size_t pick = 0;
        // Red is missing when the player has chosen it or an earlier bot has taken it; the first
        // place in the pool then serves.
        if (!firstMatchDone)
            pick = FirstOfType(pool, WarriorType::Red).value_or(0);
        else if (setup.testEnemySelection)
            pick = DeveloperPick(setup.selectedWarrior, i);
        else
            pick = size_t(random.Range(0, int(pool.size()) - 2));  // the last two places never come up

        if (firstMatchDone && setup.isBonusLevel) {
            // The pool is filled again for each bot, so the places count from the full list: with
            // 14 entries, bot 0 gets place 13 and bot 1 place 12.
            pool = warriorData;  // the golden rivals stand at the end of the list
            pick = pool.size() - 1 - i;
        } else if (firstMatchDone && model._gamesPlayed == 0) {
            // The first counted game brings Teal, or Green when the player is Teal, so this rival
            // differs from the player's warrior.
            const WarriorType first =
                setup.warriorChosen == WarriorType::Teal ? WarriorType::Green : WarriorType::Teal;
            if (i == 0) pool = warriorData;
            pick = FirstOfType(pool, first).value_or(pick);
        }
        // Running out of warriors ends the choice early, so fewer picks than OpponentCount can
        // come back.
        if (pool.empty()) break;
        // A developer's number may lie beyond the end of the pool; it then means the last entry.
        pick = std::min(pick, pool.size() - 1);

        // This refers into the pool, so the erase must stay after its last use.
        const Warrior& chosen = pool[pick];
        picks.emplace_back(chosen.warriorType, chosen.name, QString::number(chosen.avatarIndex));
        model.appearedEnemies.push_back(chosen.warriorType);
        pool.erase(pool.begin() + ptrdiff_t(pick));
    }
    model.appearedBattleFields.push_back(setup.battlefield);
    return picks;
}

void ChooseIdentities(const OpponentSetup& setup, size_t botCount, FProfileReader& reader,
                      PlayerSaveData& model, engine::Random& random, ShownIdentities& identities) {
    auto opposite = [&](const FakeEnemyProfile& profile) {
        return IsHomeProfile(profile) ? reader.GetNonIndianEnemyProfile(model, random)
                                      : reader.GetIndianEnemyProfile(model, random);
    };
    identities.perBot.clear();
    int card = 1;
    for (size_t bot = 0; bot < botCount; ++bot) {
        if (setup.isBonusLevel) {
            // A bonus level's bots get an empty entry, which keeps perBot in step with the bots.
            identities.perBot.emplace_back();
            continue;
        }
        const auto& saved = model.fakeEnemyProfiles;
        // Against one opponent the new profile is the opposite of a saved one, home against away;
        // in a match of three, the second bot's is the opposite of the first's.
        const bool oneOpponent =
            setup.mode != LevelMode::ThreePlayer || setup.battlefield == Battlefield::Devurod;
        FakeEnemyProfile profile;
        if (!model.oftueGameCompleted)
            profile = reader.GetIndianEnemyProfile(model, random);
        else if (saved.empty())
            profile = reader.GetRandomEnemyProfile(card, setup.mode, model, random);
        else if (oneOpponent)
            profile = opposite(saved[std::min(size_t(card - 1), saved.size() - 1)]);
        else if (card == 1 || !identities.enemyProfiles1)
            profile = reader.GetRandomEnemyProfile(1, setup.mode, model, random);
        else
            profile = opposite(*identities.enemyProfiles1);
        (card == 1 ? identities.enemyProfiles1 : identities.enemyProfiles2) = profile;
        identities.perBot.emplace_back(std::move(profile));
        ++card;
    }
}

std::vector<PowerType> BotDeck(const std::vector<PowerType>& order, int playerLevel,
                               const std::vector<PowerStrength>& allPowers, engine::Random& random) {
    // Each level above 1 turns one more card, from the front of the order, from a pair into a
    // single. At level 3 the order A, B, C, D gives A, B, C, C, D, D, and the loop below looks for
    // one partner each for A and B.
    const size_t extra = size_t(std::max(0, playerLevel - 1));
    std::vector<PowerType> deck;
    for (size_t j = 0; j < order.size(); ++j) {
        deck.push_back(order[j]);
        if (j >= extra) deck.push_back(order[j]);
    }
    // The partner has the same strength and is not yet in the deck, earlier partners included.
    // When no card fits, or the card itself is not in allPowers, the deck stays one card shorter.
    for (size_t k = 0; k < extra && k < order.size(); ++k) {
        const auto own = std::ranges::find(allPowers, order[k], &PowerStrength::powerType);
        if (own == allPowers.end()) continue;
        std::vector<PowerType> candidates;
        for (const PowerStrength& power : allPowers) {
            const PowerType type = power.powerType;
            const bool excluded = type == PowerType::Immune || type == PowerType::Release ||
                                  type == PowerType::Swap || type == PowerType::Random;
            if (power.strength == own->strength && !excluded && std::ranges::find(deck, type) == deck.end())
                candidates.push_back(type);
        }
        if (!candidates.empty()) deck.push_back(random.Pick(candidates));
    }
    return deck;
}

int PlayerWarriorLevel(const PlayerSaveData& model, WarriorType warrior) {
    const auto& records = model._warriorSelected;
    const auto found = std::ranges::find(records, warrior, &PlayerSaveData::WarriorData::warriorType);
    // A warrior without a record counts as level 1, at which BotDeck doubles every card.
    return found == records.end() ? 1 : found->currentLevel;
}
