#pragma once
// What the live features read of the game around them, in one place: analytics, the edition and developer
// flags, the in-memory player model and the rules context for crediting experience.
#include <QString>
#include <functional>

#include "shell/model/player_rules_context.h"
#include "shell/model/player_save_data.h"

namespace liveops {

void LogEvent(const QString& event);
bool PremiumVersion();
// The player model as last stored; the defaults when no hub is up.
const PlayerSaveData& RunTimeData();
// Reads a fresh copy of the model, lets `change` alter it and writes it back through the hub.
void ChangePlayer(const std::function<void(PlayerSaveData&)>& change);
// The same, writing only when `change` returns true.
bool ChangePlayerWhen(const std::function<bool(PlayerSaveData&)>& change);
// The context of the menus for the model's rules (no match is running).
PlayerRulesContext MenuRulesContext();
// True once a server date has been read in this run.
bool ServerDateFetched();

}  // namespace liveops
