#include "liveops/goals/goal_list.h"

#include <algorithm>

#include "engine/time/delay.h"

namespace {
constexpr float rowStep = 400;  // a row and the gap under it
}

GoalList::GoalList(engine::Behaviour* owner, const char* scroll, const char* content,
                   const char* rowTemplateName)
    : scrollRect(owner, scroll),
      contentColumn(owner, content),
      rowTemplate(owner, rowTemplateName),
      owner(owner) {}

size_t GoalList::OpeningRow(const std::vector<GoalEntry>& entries, bool fromLast) {
    if (entries.empty()) return 0;
    const size_t n = entries.size();
    auto at = [&](size_t k) -> const GoalRowView& { return entries[fromLast ? n - 1 - k : k].view; };
    auto position = [&](size_t k) { return fromLast ? n - 1 - k : k; };
    for (size_t k = 0; k < n; ++k)
        if (at(k).Complete() && !at(k).claimed) return position(k);
    for (size_t k = 0; k < n; ++k)
        if (!at(k).Complete()) return position(k);
    return position(n - 1);
}

float GoalList::Fill(const std::vector<GoalEntry>& entries) {
    for (engine::Node& row : rows) row.Destroy();
    rows.clear();
    for (const GoalEntry& entry : entries) {
        engine::Node node = rowTemplate.Instantiate(contentColumn.node());
        node.Get<GoalRow>()->Show(entry.view, entry.claim, entry.playAd);
        // The swipe may refill the list, and so destroy its row: it is handled on the next frame.
        engine::Listeners("swiped(int)")
            .Add(
                node.get(),
                [this](const QVariant& direction) {
                    engine::Delay(0,
                                  [this, d = direction.toInt()] {
                                      if (onSwipe) onSwipe(d);
                                  },
                                  {.owner = owner->watch()});
                },
                owner->watch());
        rows.push_back(node);
    }
    // Scrolled so that the opening row sits near the top of the view.
    const float content = rowStep * float(entries.size());
    const float view = scrollRect.size().y();
    const float spare = content - view;
    const float offset = rowStep * float(OpeningRow(entries, openFromLast)) - rowStep * 0.25f;
    const float opening = spare > 0 ? 1 - std::clamp(offset / spare, 0.0f, 1.0f) : 1;
    place ? place(opening) : scrollRect.SetNormalizedPosition(opening);
    return opening;
}
