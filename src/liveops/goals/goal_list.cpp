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

size_t GoalList::OpeningRow(const std::vector<GoalEntry>& entries) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].view.Complete() && !entries[i].view.claimed) return i;
    for (size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].view.Complete()) return i;
    return entries.empty() ? 0 : entries.size() - 1;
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
    const float offset = rowStep * float(OpeningRow(entries)) - rowStep * 0.25f;
    const float opening = spare > 0 ? 1 - std::clamp(offset / spare, 0.0f, 1.0f) : 1;
    place ? place(opening) : scrollRect.SetNormalizedPosition(opening);
    return opening;
}
