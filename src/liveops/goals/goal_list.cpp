#include "liveops/goals/goal_list.h"

#include <algorithm>

namespace {
constexpr float rowStep = 400;  // a row and the gap under it
}

GoalList::GoalList(engine::Behaviour* owner, const char* scroll, const char* content,
                   const char* rowTemplateName)
    : scrollRect(owner, scroll), contentColumn(owner, content), rowTemplate(owner, rowTemplateName) {}

size_t GoalList::OpeningRow(const std::vector<GoalEntry>& entries) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].view.Complete() && !entries[i].view.claimed) return i;
    for (size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].view.Complete()) return i;
    return entries.empty() ? 0 : entries.size() - 1;
}

void GoalList::Fill(const std::vector<GoalEntry>& entries) {
    for (engine::Node& row : rows) row.Destroy();
    rows.clear();
    for (const GoalEntry& entry : entries) {
        engine::Node node = rowTemplate.Instantiate(contentColumn.node());
        node.Get<GoalRow>()->Show(entry.view, entry.claim, entry.playAd);
        rows.push_back(node);
    }
    // Scrolled so that the opening row sits near the top of the view.
    const float content = rowStep * float(entries.size());
    const float view = scrollRect.size().y();
    const float spare = content - view;
    const float offset = rowStep * float(OpeningRow(entries)) - rowStep * 0.25f;
    scrollRect.SetNormalizedPosition(spare > 0 ? 1 - std::clamp(offset / spare, 0.0f, 1.0f) : 1);
}
