/*
 * Reads a host's tips from a shipped JSON file and puts a queue of tips into showing order. The
 * position in the file becomes the index by which the controller triggers a tip, so reordering the
 * file changes which tip an index means.
 */
#include "tutorials/tips/ftue_details.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/shipped_file.h"
#include "engine/core/content.h"

std::vector<FtueDetails> LoadTipList(const std::string& name) {
    const auto json = ReadShippedJson(engine::DataFile(name));
    const auto fail = [&](size_t i, const char* reason) {
        return std::runtime_error(fmt::format("{}: tip {}: {}", name, i, reason));
    };
    if (!json.contains("tips") || !json["tips"].is_array()) throw fail(0, "no list of tips");
    std::vector<FtueDetails> tips;
    for (const auto& entry : json["tips"]) {
        // `tips.size()` is the zero-based index of the entry being read, since each earlier one
        // was added.
        if (!entry.contains("name") || !entry.contains("dialogue") || !entry.contains("starter"))
            throw fail(tips.size(), "needs a name, a dialogue and a starter");
        FtueDetails tip;
        tip.ftueName = QString::fromStdString(entry["name"].get<std::string>());
        tip.priority = entry.value("priority", 0);
        tip.dialogue = QString::fromStdString(entry["dialogue"].get<std::string>());
        tip.starter = QString::fromStdString(entry["starter"].get<std::string>());
        tips.push_back(std::move(tip));
    }
    return tips;
}

// Take A(0), B(1), C(0): the stable sort gives B, A, C and the reversal C, A, B.
std::vector<FtueDetails> OrderTipQueue(std::vector<FtueDetails> queue) {
    std::ranges::stable_sort(
        queue, [](const FtueDetails& a, const FtueDetails& b) { return a.priority > b.priority; });
    std::ranges::reverse(queue);
    return queue;
}
