#pragma once
// A scrolled list of rows a fixed step apart, made over frames: the rows its view shows are made at once,
// the others after, nearest to those first.
#include <cstddef>
#include <vector>

struct RowsInSight {
    size_t first = 0, last = 0;  // both in sight
};

// The rows of `count` in a view `view` high whose top is `top` below the top of the list.
RowsInSight InSight(float top, float view, float step, size_t count);
// The rows out of sight, the next to make at the back.
std::vector<size_t> OutOfSight(RowsInSight shown, size_t count);
