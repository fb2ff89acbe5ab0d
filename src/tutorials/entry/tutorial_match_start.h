#pragma once
// Starting the scripted tutorial match from its start screen. The first match's set-up would rename the
// player, so the tutorial fills the match set-up itself (its level, mode, layout, warrior and its one
// opponent) and records the turn start, without which the match would count as lost at once.

// The tutorial's level scene, which the loading screen unloads by this name after the match.
inline constexpr const char* kTutorialScene = "GamePlay_TestScene_FTUE(Short)";

void FillTutorialMatch();
// Fills the set-up and loads the tutorial's scene beside the menus.
void StartTutorialMatch();
