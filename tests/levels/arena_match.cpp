/*
 * Sets up UserData for an arena from the board that LoadBoard returns for its name, so that its
 * level can be loaded without going through the menus.
 */
#include "levels/arena_match.h"

#include "levels/level_scenes.h"
#include "match/board/board_description.h"
#include "match/user_data.h"

void ChooseArenaMatch(Battlefield arena, WarriorType player, bool bonus) {
    const QString name = QString::fromUtf8(Name(arena).data(), qsizetype(Name(arena).size()));
    const BoardLayoutData board = LoadBoard(name);
    UserData::ResetData();
    UserData::levelModeSelected = board.mode;
    UserData::layoutSelected = board.selectedLayout;
    UserData::battlefieldSelected = arena;
    UserData::LevelSelected = LevelSceneIndex(arena);
    UserData::warriorTypeChoosen = player;
    UserData::opponentList.clear();
    // One rival for each seat but the player's, except on SprintDevurod, which takes one. The
    // count must stay within the two entries of kinds.
    const int rivals = board.selectedLayout == LayoutType::SprintDevurod ? 1 : SeatCount(board.mode) - 1;
    const WarriorType kinds[] = {bonus ? player : WarriorType::Red, WarriorType::Green};
    for (int i = 0; i < rivals; ++i)
        UserData::opponentList.emplace_back(kinds[i], "Rival", QString::number(i));
    LevelDetails level(name + (bonus ? " bonus" : " 1"));
    level.currentDiffculty = 1;
    level.isBonusLevel = bonus;
    UserData::leveldetails = level;
}
