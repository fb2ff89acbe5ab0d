#pragma once
// The bot's whole-second wait before it picks among several movers: 2, 3 or 4 s, drawn again (up to four
// more times) while it equals the previous wait, so that a bot does not keep a rhythm.
int DrawSelectionWait(int& previous);
