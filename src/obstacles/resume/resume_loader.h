#pragma once
// The decision at start-up whether an interrupted match can go on. Both resume files must be whole and agree
// with the game: the set-up names a level scene, the history holds at least one snapshot whose seats and
// warriors are all listed. Then the set-up is copied into the match set-up and the level's build index is
// returned. Otherwise both files are deleted and "Reload" is cleared, so that the player lands on the arena
// map with the progress untouched, and the next start does not try again.
#include <QString>

struct ResumePlan {
    bool resume = false;
    int sceneIndex = -1;
    QString why;  // why the resume was dropped
};

ResumePlan PrepareResume();
// Drops a resume: both files deleted, "Reload" 0.
void AbandonResume();
// The level found the snapshots at odds with its board: the resume is dropped as damaged, the history is
// forgotten, and the black screen that is bringing the match back leads to the arena map instead.
void RefuseResume();
