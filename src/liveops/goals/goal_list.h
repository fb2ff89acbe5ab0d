#pragma once
// The scrolled list both goal screens show: rows made from a template, in the order given, brought into
// view at the row that matters (the first waiting to be claimed, else the first incomplete, else the last;
// or the same searched from the end). The rows in sight are made as the list fills (or first, over frames),
// the others a few a frame after, nearest first, each in its own place from the start.
#include <vector>

#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/made_ahead.h"
#include "liveops/goals/goal_row.h"

struct GoalEntry {
    GoalRowView view;
    std::function<void()> claim, playAd;
};

class GoalList {
public:
    GoalList(engine::Behaviour* owner, const char* scroll, const char* content, const char* rowTemplate);
    // Fills the list and scrolls it to its opening row; returns that place (0 bottom, 1 top).
    float Fill(const std::vector<GoalEntry>& entries);
    // Makes the next rows still to be made; the owner calls it each frame.
    void MakeMore();
    // The row the list opens at, by position. Searched from the last row when `fromLast`, where the
    // fallback is then the first row.
    static size_t OpeningRow(const std::vector<GoalEntry>& entries, bool fromLast = false);
    // The daily missions look for their opening row from the end of the list.
    bool openFromLast = false;
    size_t size() const { return entries.size(); }
    // True once every row is made.
    bool whole() const { return pending.empty(); }
    // Told of a sideways swipe over any row: -1 to the left, 1 to the right.
    std::function<void(int)> onSwipe;
    // Puts the list at its opening place (0 bottom, 1 top) in place of a plain scroll, when set.
    std::function<void(float)> place;
    // Told of each row once it is made.
    std::function<void(const engine::Node&)> onRowMade;
    // For a list that shows only a while after it fills: no row is made as it fills; each, those in sight
    // first, is made over frames a slice at a time.
    bool madeOverFrames = false;
    // True once the rows in sight at the opening place are made.
    bool inSightMade() const { return inSightLeft == 0; }

private:
    void MakeRow(size_t index);
    void MakeRowOverFrames();
    void ShowRow(size_t index, const engine::Node& node);

    engine::ScrollView scrollRect;
    engine::Widget contentColumn;
    engine::TemplateRef rowTemplate;
    std::vector<GoalEntry> entries;
    std::vector<engine::Node> rows;  // by position; empty until made
    std::vector<size_t> pending;     // the positions still to make, the next last
    size_t inSightLeft = 0;
    std::unique_ptr<engine::MadeCopy> nextRow;  // the next pending row, being made over frames
    engine::Behaviour* owner;
};
