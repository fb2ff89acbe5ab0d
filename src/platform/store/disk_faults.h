#pragma once
// Failure injection under every stored write of the platform (preferences, the cloud file and atomic files):
// fail write 1, then write 2, and so on, or make the disk full or read-only, and check that the old data
// stays whole. A write step is any write, sync, truncation or rename that reaches the disk.
#include <QString>
#include <optional>

namespace platform {

class DiskFaults {
public:
    static DiskFaults& Get();

    // The nth write step from now fails once (1 = the next one).
    void FailWrite(int nth);
    void SetFull(bool full) { this->full = full; }
    void SetReadOnly(bool readOnly) { this->readOnly = readOnly; }
    void Clear();

    // Called by each write step: why it fails, or nothing when it may go ahead.
    std::optional<QString> Check();
    // Write steps seen since the last Clear or FailWrite.
    int StepsSeen() const { return seen; }

private:
    int failAt = 0, seen = 0;
    bool full = false, readOnly = false;
};

}  // namespace platform
