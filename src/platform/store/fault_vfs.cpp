/*
 * Builds a SQLite file layer from a copy of the system's, replacing open and delete so that
 * operations which change the disk ask DiskFaults first and the rest pass straight through. Open
 * puts the system's file object behind a small wrapper and hands SQLite the method table defined
 * here; each method then unwraps the file and forwards the call. A refused operation returns its
 * error code without reaching the system layer.
 */
#include "platform/store/fault_vfs.h"

#include <sqlite3.h>

#include "platform/store/disk_faults.h"

namespace platform {
namespace {

// SQLite knows only `base`, which must stay the first member: the casts between sqlite3_file* and
// File* rely on both having the same address.
struct File {
    sqlite3_file base;
    sqlite3_file* real;  // the system layer's file, allocated right after this struct
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

// A refusal becomes SQLITE_FULL when its text contains "space", otherwise the caller's own code.
// The match depends on the wording in DiskFaults::Check, so changing that message can change the
// code SQLite receives. Each call counts as one write step.
int Refused(int code) {
    DiskFaults& faults = DiskFaults::Get();
    auto why = faults.Check();
    if (!why) return SQLITE_OK;
    return why->contains("space") ? SQLITE_FULL : code;
}

int Close(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    if (int refused = Refused(SQLITE_IOERR_WRITE)) return refused;
    return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (int refused = Refused(SQLITE_IOERR_TRUNCATE)) return refused;
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    if (int refused = Refused(SQLITE_IOERR_FSYNC)) return refused;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}

// Version 1 of the file methods: no shared memory, so databases use the rollback journal.
const sqlite3_io_methods methods = {1,
                                    Close,
                                    Read,
                                    Write,
                                    Truncate,
                                    Sync,
                                    FileSize,
                                    Lock,
                                    Unlock,
                                    CheckReservedLock,
                                    FileControl,
                                    SectorSize,
                                    DeviceCharacteristics};

sqlite3_vfs* System() {
    static sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    return system;
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    // The system's file object lies in the same block that SQLite allocated, just past the
    // wrapper; the enlarged szOsFile in FaultVfsName makes room for it.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    int rc = System()->xOpen(System(), name, file->real, flags, outFlags);
    // SQLite calls xClose even after a failed open if pMethods is set, so the wrapper gets its
    // table exactly when the system's file has one.
    file->base.pMethods = file->real->pMethods ? &methods : nullptr;
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (int refused = Refused(SQLITE_IOERR_DELETE)) return refused;
    return System()->xDelete(System(), name, syncDir);
}

}  // namespace

const char* FaultVfsName() {
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs layer = *System();
        layer.szOsFile = int(sizeof(File)) + System()->szOsFile;
        layer.zName = "tolvane-faults";
        layer.pNext = nullptr;
        layer.xOpen = Open;
        layer.xDelete = Delete;
        return layer;
    }();
    // SQLite keeps the pointer it is given, hence the static `vfs`. The 0 leaves the default layer
    // as it was, so only connections that name this layer go through it.
    static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    return registered ? vfs.zName : nullptr;
}

}  // namespace platform
