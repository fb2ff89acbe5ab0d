#pragma once
// Fits a level's board and match driver with what this folder provides: the obstacle kinds on every cell,
// the jail's release and the rewind snapshots. The level calls it after making the board and the driver,
// before the cells start.
class GameController;
class LevelBoard;

void InstallObstacles(const LevelBoard& board, GameController& match);
