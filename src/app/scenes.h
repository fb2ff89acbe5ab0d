#pragma once
// The game's scenes, by build index.
void RegisterScenes();
