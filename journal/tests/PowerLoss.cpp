/*
 * Keeps a model of what a folder's names and files hold on the disk beside what the system holds,
 * fed from two routes that share one global Watched state: the VFS entry points wrap the unix
 * VFS's files, and the Calls functions wrap raw system calls. Every step that changes something
 * first asks MayChange, which counts it and switches the power off once the count reaches cutAt.
 * Writes and truncations are queued as pending Changes on the file's shared Inode, syncs fold them
 * into onDisk, and folder syncs copy each name's current file into onDisk. Restore then rewrites
 * the real files from the model and resets the watch.
 */
#include "PowerLoss.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zellan::testing {

namespace fs = std::filesystem;

const char* const PowerLoss::VfsName = "zellan-power-loss";

namespace {

// SurvivingPart keeps or loses each piece of this size on its own; a write from offset 1000 to
// 1600 splits at 1024 and 1536 into three pieces.
constexpr long long PieceSize = 512;

// A write (bytes at offset) or a truncation (to offset) the disk may not hold yet.
struct Change {
    // When set, offset is the new length and bytes stays empty.
    bool truncation;
    long long offset;
    std::string bytes;
};

// A file's contents: what the disk holds, and the changes made since its last sync.
struct Inode {
    // Contents as of the last sync, or as read from the real file when the name was first seen.
    std::string onDisk;
    // Applied in order on top of onDisk; a sync empties it, and a cut may drop any part of it.
    std::vector<Change> pending;
};
using InodePtr = std::shared_ptr<Inode>;

// A name in the folder: the file it names on the disk and the one it names now
// (either may be none), different while a creation or deletion is not yet on the disk.
struct Name {
    InodePtr onDisk;
    // The same Inode a File or descriptor holds, so writes through either land on the file this
    // name refers to.
    InodePtr now;
};

struct Watched {
    // -1 means no cut is planned; otherwise the value of changes at which the power goes off.
    long long cutAt = -1;
    // Counted before the real operation runs, so one that then fails still counts.
    long long changes = 0;
    // Once set, it stays set until the next watch, and reads fail too.
    bool off = false;
    // Keyed by the path as SQLite passes it or, for links, as an absolute, lexically normal path.
    std::map<std::string, Name> names;
    // The descriptors open through Calls: an unnamed file, or none for the folder.
    std::map<int, InodePtr> descriptors;
};
// One global model, so only one watch can run at a time.
Watched watch;

sqlite3_vfs* Unix() {
    // Looked up once on first use; null when SQLite has no unix VFS, which Register checks before
    // anything opens a file.
    static sqlite3_vfs* unix = sqlite3_vfs_find("unix");
    return unix;
}

// Counts one change; false when the power is off, or goes off now.
bool MayChange() {
    if (watch.off) return false;
    if (watch.cutAt >= 0 && watch.changes >= watch.cutAt) {
        watch.off = true;
        return false;
    }
    ++watch.changes;
    return true;
}

// Returns the entry, creating it on first sight from the real file: if the file can be read,
// onDisk and now share one Inode holding its bytes with nothing pending; otherwise both are null,
// meaning no file.
Name& NameOf(const std::string& path) {
    auto found = watch.names.find(path);
    if (found != watch.names.end()) return found->second;
    Name name;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        name.now = std::make_shared<Inode>();
        name.now->onDisk.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        name.onDisk = name.now;
    }
    // emplace inserts here, since find has just missed the key.
    return watch.names.emplace(path, name).first->second;
}

// Makes each name's current file the one on the disk, and drops names that now refer to no file at
// all.
void SyncFolder() {
    for (auto it = watch.names.begin(); it != watch.names.end();) {
        it->second.onDisk = it->second.now;
        // erase returns the next iterator, so the loop advances on either branch.
        it = it->second.now ? std::next(it) : watch.names.erase(it);
    }
}

// Takes contents by value and returns the result; resize fills with zero bytes, so "abc" with "XY"
// written at 5 becomes "abc", two zero bytes, "XY", and a truncation past the end likewise extends
// with zeros.
std::string Apply(std::string contents, const Change& change) {
    if (change.truncation) {
        contents.resize(static_cast<std::size_t>(change.offset));
    } else {
        const auto end = static_cast<std::size_t>(change.offset) + change.bytes.size();
        if (contents.size() < end) contents.resize(end);
        contents.replace(static_cast<std::size_t>(change.offset), change.bytes.size(), change.bytes);
    }
    return contents;
}

// What the disk holds of `inode` after the cut when a random part of its pending
// changes survives.
std::string SurvivingPart(const Inode& inode, std::mt19937& random) {
    // Each truncation and each piece of each write survives with even odds, independently, in the
    // order they were made.
    std::bernoulli_distribution survives(0.5);
    std::uniform_int_distribution<int> garbage(0, 255);
    std::string contents = inode.onDisk;
    for (const Change& change : inode.pending) {
        if (change.truncation) {
            if (survives(random)) contents = Apply(contents, change);
            continue;
        }
        const long long end = change.offset + static_cast<long long>(change.bytes.size());
        for (long long at = change.offset; at < end;) {
            // The next multiple of PieceSize after at, clipped to the write's end.
            const long long pieceEnd = std::min(end, (at / PieceSize + 1) * PieceSize);
            if (survives(random)) {
                // A surviving piece starting past the current end gets random bytes in the gap
                // rather than zeros.
                while (static_cast<long long>(contents.size()) < at)
                    contents.push_back(static_cast<char>(garbage(random)));
                contents = Apply(contents, {false, at, change.bytes.substr(static_cast<std::size_t>(at - change.offset),
                                                                           static_cast<std::size_t>(pieceEnd - at))});
            }
            at = pieceEnd;
        }
    }
    return contents;
}

// A file opened through the VFS; the unix VFS's own file follows it in memory.
struct File {
    // First member, so a File* and the sqlite3_file* SQLite passes are the same address.
    sqlite3_file base;
    // Points just past this struct, into the space szOsFile reserves in Register.
    sqlite3_file* real;
    InodePtr inode;     // none for files without a name, which no cut concerns
    bool syncsFolder;   // as the unix VFS does at this file's first sync
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

int Close(sqlite3_file* file) {
    // The memory belongs to SQLite, so the File is only destroyed in place after the real file
    // closes, never deleted.
    File* self = reinterpret_cast<File*>(file);
    const int rc = self->real->pMethods->xClose(self->real);
    self->~File();
    return rc;
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    // Reads are not changes but fail once the power is off.
    if (watch.off) return SQLITE_IOERR_READ;
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    File* self = reinterpret_cast<File*>(file);
    if (!MayChange()) return SQLITE_IOERR_WRITE;
    const int rc = self->real->pMethods->xWrite(self->real, buffer, amount, offset);
    // Only a write the real file accepted enters the model, and only for a file with an Inode.
    if (rc == SQLITE_OK && self->inode)
        self->inode->pending.push_back({false, offset, std::string(static_cast<const char*>(buffer), amount)});
    return rc;
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    File* self = reinterpret_cast<File*>(file);
    if (!MayChange()) return SQLITE_IOERR_TRUNCATE;
    const int rc = self->real->pMethods->xTruncate(self->real, size);
    if (rc == SQLITE_OK && self->inode) self->inode->pending.push_back({true, size, {}});
    return rc;
}

void SyncContents(Inode& inode) {
    // Folds every pending change, in order, into onDisk.
    for (const Change& change : inode.pending) inode.onDisk = Apply(inode.onDisk, change);
    inode.pending.clear();
}

int Sync(sqlite3_file* file, int) {
    File* self = reinterpret_cast<File*>(file);
    // A sync counts as a change even when nothing is pending.
    if (!MayChange()) return SQLITE_IOERR_FSYNC;
    if (self->inode) SyncContents(*self->inode);
    // Only the first sync of such a file syncs the folder, so the flag is cleared.
    if (self->syncsFolder) {
        SyncFolder();
        self->syncsFolder = false;
    }
    return SQLITE_OK;
}

// These and the methods below only read, lock or map, so they pass straight to the real file
// without counting.
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag); }
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
    return Real(file)->pMethods->xFetch(Real(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, page);
}

const sqlite3_io_methods Methods = {
    3,  // with the shared-memory and mapping methods, passed on like every reading one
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
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    // Builds the File in SQLite's space with pMethods null; the real file is opened just after it.
    File* self = new (file) File{};
    self->real = reinterpret_cast<sqlite3_file*>(self + 1);
    // A null name is a temporary file without a name, which gets no Inode.
    Name* entry = name != nullptr ? &NameOf(name) : nullptr;
    // Only opening with CREATE a name that has no current file is a change; opening an existing
    // file is not.
    const bool creates = entry != nullptr && !entry->now && (flags & SQLITE_OPEN_CREATE) != 0;
    if (watch.off || (creates && !MayChange())) {
        // pMethods is still null on failure, so SQLite calls no xClose and the File is destroyed
        // here.
        self->~File();
        return SQLITE_CANTOPEN;
    }
    const int rc = Unix()->xOpen(Unix(), name, self->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        self->~File();
        return rc;
    }
    // The Inode is made only after the real open succeeds, so a failed open leaves the name
    // without a file.
    if (creates) entry->now = std::make_shared<Inode>();
    if (entry != nullptr) self->inode = entry->now;
    // A main journal opened with CREATE syncs the folder at its first sync; the main database file
    // does not, even with CREATE.
    const int type = flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL);
    self->syncsFolder = (flags & SQLITE_OPEN_CREATE) != 0 && type != 0;
    self->base.pMethods = &Methods;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
    if (!MayChange()) return SQLITE_IOERR_DELETE;
    // NameOf runs before the real deletion so the file's bytes are captured while it still exists.
    Name& entry = NameOf(name);
    // The real folder is never synced; syncFolder only decides whether the model's folder is.
    const int rc = Unix()->xDelete(Unix(), name, 0);
    if (rc != SQLITE_OK) return rc;
    entry.now = nullptr;
    if (syncFolder) SyncFolder();
    return SQLITE_OK;
}

// Calls: each does what the system does and records it in the model.

InodePtr DescriptorOf(int fd) {
    // A null result means the descriptor is the folder's.
    const auto found = watch.descriptors.find(fd);
    if (found == watch.descriptors.end()) throw std::logic_error("a descriptor not opened through Calls");
    return found->second;
}

int OpenCall(const char* path, int flags, mode_t mode) {
    // O_TMPFILE includes the O_DIRECTORY bit, so the full-mask comparison tells it apart from a
    // plain folder open.
    const bool unnamed = (flags & O_TMPFILE) == O_TMPFILE;
    // Any named open is taken as the folder's and recorded with no Inode; it is not counted.
    if (!unnamed && (flags & O_ACCMODE) != O_RDONLY) throw std::logic_error("a named file opened for writing");
    if (watch.off || (unnamed && !MayChange())) {
        errno = EIO;
        return -1;
    }
    const int fd = open(path, flags, mode);
    // A failed open records nothing and leaves open's errno.
    if (fd >= 0) watch.descriptors[fd] = unnamed ? std::make_shared<Inode>() : nullptr;
    return fd;
}

ssize_t WriteCall(int fd, const void* bytes, std::size_t size) {
    const InodePtr inode = DescriptorOf(fd);
    if (!MayChange()) {
        errno = EIO;
        return -1;
    }
    // The position is read first, as the offset this write will use.
    const off_t at = lseek(fd, 0, SEEK_CUR);
    const ssize_t written = write(fd, bytes, size);
    // A short write records only the bytes actually written.
    if (written > 0 && inode)
        inode->pending.push_back({false, at, std::string(static_cast<const char*>(bytes), written)});
    return written;
}

// fdatasync and fsync alike: the file's contents, or for the folder every name in it.
int SyncCall(int fd) {
    const InodePtr inode = DescriptorOf(fd);
    if (!MayChange()) {
        errno = EIO;
        return -1;
    }
    if (inode)
        SyncContents(*inode);
    else
        SyncFolder();
    return 0;
}

// Links an unnamed file of ours, named by its descriptor or by its /proc/self/fd path,
// to a path relative to the current folder.
int LinkCall(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    constexpr std::string_view byNumber = "/proc/self/fd/";
    int fd = fromFolder;
    if ((flags & AT_EMPTY_PATH) == 0) {
        if (fromFolder != AT_FDCWD || std::string_view(from).substr(0, byNumber.size()) != byNumber)
            throw std::logic_error("a link from a named file");
        // The number after the prefix is our descriptor; fromFolder stays AT_FDCWD for linkat.
        fd = std::stoi(std::string(from + byNumber.size()));
    }
    if (toFolder != AT_FDCWD) throw std::logic_error("a link relative to a folder's descriptor");
    const InodePtr inode = DescriptorOf(fd);
    if (!inode) throw std::logic_error("a link to a folder");
    if (!MayChange()) {
        errno = EIO;
        return -1;
    }
    // Made before the real link, so the entry's onDisk is the path's state before linking, usually
    // no file.
    Name& name = NameOf(fs::absolute(to).lexically_normal().string());
    if (linkat(fromFolder, from, toFolder, to, flags) != 0) return -1;
    // The name now refers to the descriptor's Inode, so its pending writes and later syncs become
    // the named file's.
    name.now = inode;
    return 0;
}

int CloseCall(int fd) {
    // Not a change; the real close happens whatever the model holds.
    watch.descriptors.erase(fd);
    return close(fd);
}

void Register() {
    // Built once: a copy of the unix VFS under a new name, with bigger files and the two
    // folder-changing calls replaced.
    static sqlite3_vfs vfs = [] {
        if (Unix() == nullptr) throw std::runtime_error("SQLite has no unix VFS");
        sqlite3_vfs copy = *Unix();
        copy.zName = PowerLoss::VfsName;
        // Each file is a File followed by the unix VFS's own file, the layout Open relies on.
        copy.szOsFile = static_cast<int>(sizeof(File)) + Unix()->szOsFile;
        copy.xOpen = Open;
        copy.xDelete = Delete;
        return copy;
    }();
    // Registered once and not as the default VFS; a failure is reported on every later call too.
    static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    if (!registered) throw std::runtime_error("cannot register the power-loss VFS");
}

}  // namespace

// SyncCall fills both the data-sync and the full-sync slots.
const SystemCalls PowerLoss::Calls = {OpenCall, WriteCall, SyncCall, LinkCall, SyncCall, CloseCall};

void PowerLoss::Watch() {
    Register();
    // Dropping the old state forgets every name, so files are read again from the real disk on
    // first use.
    watch = Watched{};
}

// Counted from now: with 5 changes made, CutAfter(2) sets cutAt to 7, so two more succeed and the
// eighth fails.
void PowerLoss::CutAfter(long long changes) { watch.cutAt = watch.changes + changes; }

bool PowerLoss::IsOff() { return watch.off; }

void PowerLoss::Restore(std::mt19937& random, bool keepSome) {
    std::bernoulli_distribution survives(0.5);
    for (const auto& [path, name] : watch.names) {
        // A name whose folder change is not on the disk reverts to its file on the disk, unless
        // keepSome and a coin toss keep its current file.
        const InodePtr file = name.onDisk == name.now || !(keepSome && survives(random)) ? name.onDisk : name.now;
        // No file: remove the path, which does nothing when it is already absent.
        if (!file) {
            fs::remove(path);
            continue;
        }
        // Without keepSome only the synced contents remain.
        const std::string contents = keepSome ? SurvivingPart(*file, random) : file->onDisk;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        if (!out.flush()) throw std::runtime_error("cannot write " + path);
    }
    watch = Watched{};
}

}  // namespace zellan::testing
