/*
 * Row indices come from dividing scroll offsets by the step, and the rows left over are sorted
 * farthest first, so a caller takes the nearest from the back.
 */
#include "shell/rows_in_sight.h"

#include <algorithm>

RowsInSight InSight(float top, float view, float step, size_t count) {
    // Must come before the subtraction below, which would wrap around for an empty list.
    if (count == 0) return {};
    const size_t last = count - 1;
    // With a step of 50 and 10 rows, a top of 120 and a view of 200 give rows 2 to 6. A negative
    // offset gives row 0.
    auto at = [&](float y) { return std::min(last, size_t(std::max(0.0f, y / step))); };
    return {at(top), at(top + view)};
}

std::vector<size_t> OutOfSight(RowsInSight shown, size_t count) {
    std::vector<size_t> rest;
    for (size_t i = 0; i < count; ++i)
        if (i < shown.first || i > shown.last) rest.push_back(i);
    auto distance = [&](size_t i) { return i < shown.first ? shown.first - i : i - shown.last; };
    // With rows 2 to 6 shown out of 10, the result is 9, 0, 8, 1, 7. The stable sort keeps equally
    // distant rows in index order, so the lower row is nearer the back.
    std::ranges::stable_sort(rest, [&](size_t a, size_t b) { return distance(a) > distance(b); });
    return rest;
}
