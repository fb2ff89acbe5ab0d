#pragma once
// The developer flags as the match reads them: the live manager's, or the build defaults before it wakes.
#include <QString>

#include "core/dev_flags.h"

const DevFlags& MatchFlags();
// One cell of the balancing log's current row.
void LogColumn(const char* column, const QString& text);
