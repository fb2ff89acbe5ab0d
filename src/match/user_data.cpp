/*
 * Answers questions from the shared match record, calling the shell's functions only when
 * installed; ResetData clears just rank and gamestate.
 */
#include "match/user_data.h"

int UserData::GetLevelMode() {
    return levelModeSelected == LevelMode::TwoPlayer ? 2 : 3;
}

QString UserData::playerName() {
    return source.warriorName ? source.warriorName(warriorTypeChoosen) : QString();
}

QString UserData::avatar() {
    return source.avatarId ? source.avatarId() : QString();
}

void UserData::ResetData() {
    rank = -1;
    gamestate = GameState::NA;
}
