/*
 * Reads the tutorial's turn table from JSON into TurnDetails, checking each entry as it goes and
 * throwing on the first bad one, so the script never runs on a partly valid table.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "core/shipped_file.h"
#include "engine/core/content.h"
#include "tutorials/script/ftue_manager.h"

namespace {

QStringList Operations(const nlohmann::ordered_json& entry, const char* key) {
    QStringList list;
    // An absent key gives an empty list, so a turn without operations needs no entry for them.
    if (entry.contains(key))
        for (const auto& op : entry[key]) list << QString::fromStdString(op.get<std::string>());
    return list;
}

}  // namespace

std::vector<TurnDetails> LoadTurnTable(const std::string& name) {
    const auto json = ReadShippedJson(engine::DataFile(name));
    std::vector<TurnDetails> turns;
    for (const auto& entry : json.at("turns")) {
        TurnDetails turn;
        turn.turnName = QString::fromStdString(entry.value("name", std::string()));
        turn.turnNumber = entry.value("turnNumber", 0);
        // The default of 0 lies outside the accepted range, which makes the dice face mandatory.
        // Errors count entries from zero, as the entry is not yet appended.
        turn.DiceValue = entry.value("dice", 0);
        if (turn.DiceValue < 1 || turn.DiceValue > 6)
            throw std::runtime_error(
                fmt::format("{}: turn {}: the dice must show 1 to 6", name, turns.size()));
        turn.isBotTurn = entry.value("bot", false);
        if (entry.contains("card")) {
            turn.isPowerUpUsed = true;
            turn.powerUsed = FromName(kPowerTypeNames, entry["card"].get<std::string>(), PowerType::NA);
            // An unknown name becomes NA and is refused here.
            if (turn.powerUsed == PowerType::NA)
                throw std::runtime_error(fmt::format("{}: turn {}: no such card", name, turns.size()));
        }
        turn.turnStartEvent = Operations(entry, "start");
        turn.turnEndEvent = Operations(entry, "end");
        turns.push_back(std::move(turn));
    }
    if (turns.size() < 2) throw std::runtime_error(fmt::format("{}: the script needs two turns", name));
    return turns;
}
