#pragma once
// What a level's set-up makes of templates, made ahead while its scene loads: the board's cells and groups
// and the seats' warriors, as many as the arena's board holds. The set-up takes them in its own frame and
// order, where making them afresh and their first scene sync would stall the window.
class QObject;

// For a level scene's made tree: asks for the copies under its hidden "madeAhead" node, whose `board`
// names the arena's board.
void MakeLevelViewsAhead(QObject* root);

// Has every level template's load make its views ahead.
void MakeLevelViewsAheadOnLoad();
