/*
 * Keeps one process-wide set of fault switches and a step counter; a fault takes effect only where
 * a writer asks Check first.
 */
#include "platform/store/disk_faults.h"

namespace platform {

DiskFaults& DiskFaults::Get() {
    static DiskFaults instance;
    return instance;
}

void DiskFaults::FailWrite(int nth) {
    failAt = nth;
    seen = 0;
}

void DiskFaults::Clear() {
    *this = DiskFaults();
}

std::optional<QString> DiskFaults::Check() {
    // Counted before the tests, so after FailWrite(1) the next step sees 1 and fails, and the one
    // after sees 2 and passes.
    ++seen;
    if (readOnly) return QStringLiteral("the disk is read-only");
    if (full) return QStringLiteral("no space left on the disk");
    if (failAt > 0 && seen == failAt) return QStringLiteral("write %1 failed").arg(seen);
    return std::nullopt;
}

}  // namespace platform
