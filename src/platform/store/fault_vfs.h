#pragma once
// The SQLite file layer that every platform database uses: the system's own, with each write, sync and
// truncation first asking DiskFaults whether it may go ahead.

namespace platform {

// Registers the layer on first use and returns its name for sqlite3_open_v2.
const char* FaultVfsName();

}  // namespace platform
