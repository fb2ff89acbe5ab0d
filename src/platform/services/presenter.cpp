/*
 * Pairs each sheet with a button answer: one queued beforehand is used at once, otherwise the
 * callback waits for Answer.
 */
#include "platform/services/presenter.h"

#include <algorithm>

namespace platform {

void HeadlessPresenter::ShowSheet(const Sheet& sheet, std::function<void(int)> answer) {
    sheets.push_back(sheet);
    if (!queued.empty()) {
        int button = queued.front();
        queued.pop_front();
        answer(button);
    } else {
        open.push_back(std::move(answer));
    }
}

bool HeadlessPresenter::Answer(int button) {
    if (open.empty()) return false;
    auto answer = std::move(open.front());
    // Removed before the call, since the callback may show another sheet and so change this queue.
    open.pop_front();
    answer(button);
    return true;
}

void HeadlessPresenter::ShowBanner(int id, const Sheet& banner) {
    HideBanner(id);
    banners.emplace_back(id, banner);
}

void HeadlessPresenter::HideBanner(int id) {
    std::erase_if(banners, [id](auto& shown) { return shown.first == id; });
}

}  // namespace platform
