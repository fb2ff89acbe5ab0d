/*
 * Gives the match its developer flags and writes its log cells, falling back to default flags and
 * row 1 when no settings or driver exist.
 */
#include "match/match_flags.h"

#include "core/dev_settings.h"
#include "core/event_manager.h"
#include "match/game_controller.h"

const DevFlags& MatchFlags() {
    // Static, so the returned reference stays valid.
    static const DevFlags defaults;
    const DevSettings* settings = DevSettings::instance();
    return settings ? static_cast<const DevFlags&>(*settings) : defaults;
}

void LogColumn(const char* column, const QString& text) {
    const GameController* match = GameController::instance();
    int row = match ? match->reRunData.csvRow : 1;
    EventManager::SaveDataToSpecificColumnEventCaller(row, column, text, false);
}
