#pragma once
// One contextual tip of a host's list, and the authored lists (data/tutorials/*.json). A tip's two events are
// shared: a listener added through any copy of the tip reaches the list's entry.
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A list of callbacks without arguments, shared between the copies of a tip.
class TipEvent {
public:
    void AddListener(std::function<void()> fn) { list->push_back(std::move(fn)); }
    void RemoveAllListeners() { list->clear(); }
    // Runs the listeners present when it is invoked; a listener may add more for a later run.
    void Invoke() const {
        const std::vector<std::function<void()>> now = *list;
        for (const auto& fn : now) fn();
    }
    size_t size() const { return list->size(); }

private:
    std::shared_ptr<std::vector<std::function<void()>>> list =
        std::make_shared<std::vector<std::function<void()>>>();
};

struct FtueDetails {
    QString ftueName;
    int priority = 0;  // lower values are shown first at a turn end
    QString dialogue;
    QString starter;  // the name of the controller's start operation bound to `ftueStartAction`
    TipEvent ftueStartAction;
    TipEvent ftueCompleteAction;
};

// The tips of a list file, in order. A malformed file stops the start with its name and reason.
std::vector<FtueDetails> LoadTipList(const std::string& name);

// The turn-end queue in showing order: lowest priority first, and of equal priority the tip queued last
// first (a stable sort by descending priority, then the whole list reversed).
std::vector<FtueDetails> OrderTipQueue(std::vector<FtueDetails> queue);
