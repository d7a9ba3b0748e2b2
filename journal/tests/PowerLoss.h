// A power cut for the journal tests: an SQLite VFS over the default "unix" one that
// keeps what has reached the disk apart from what the operating system still holds,
// and at a chosen moment loses the latter, as a machine does when its power fails.
//
// What it models, for the files opened through it and their folder:
//  - A write or a truncation is in the file at once for every reader, but on the disk
//    only once the file is synced (xSync). Until then a power cut loses it, or keeps a
//    random part of it: each 512-byte piece of the file a write covers (a disk sector,
//    so any outcome page by page is among them) survives or not on its own, and space
//    a surviving piece adds past the file's end holds garbage where nothing survived.
//  - Creating and deleting a file change the folder, which is on the disk only once
//    the folder is synced; until then a cut may undo the change, bringing a deleted
//    file back with what it had on the disk. The unix VFS syncs the folder in two
//    places, and the model syncs it exactly there: after unlinking a file when asked
//    to (xDelete with syncDir), and after the first sync of a write-ahead log or
//    rollback journal it opened with SQLITE_OPEN_CREATE (os_unix.c, UNIXFILE_DIRSYNC).
// Calls stands for the system calls with which a journal makes a missing file in one
// step. Passed to the Journal with the VFS, they act on the same model: the unnamed
// file is written and synced like the files above, linking it under a name changes the
// folder as a creation does, and syncing the folder makes every name in it durable.
// They model the calls as the journal makes them and throw std::logic_error on any
// other use.
// A file's state on the disk when it is first opened or deleted through the VFS, or
// linked, is taken as its state at the start. Syncs are modelled only: nothing is
// really flushed, which keeps the tests fast and changes nothing a reader sees.
//
// Every creation, write, truncation, sync and deletion through the VFS, and every
// making of an unnamed file, write, sync and link through Calls, is one change.
// When the power goes off, the change being made and every later one fail with an I/O
// error, as in a machine that stopped. Once every connection through the VFS is closed,
// Restore() makes the files what the disk would hold afterwards.
#pragma once

#include "Journal.h"

#include <random>

namespace zellan::testing {

class PowerLoss {
public:
    static const char* const VfsName;
    static const SystemCalls Calls;

    // Registers the VFS (once) and starts a new watch: the disk holds every file as it
    // is now, and the power stays on.
    static void Watch();
    // The power goes off when `changes` more changes have been made: before the next
    // one when it is 0.
    static void CutAfter(long long changes);
    static bool IsOff();
    // The files as the disk holds them after the cut: every change not yet on the disk
    // is lost, or with `keepSome` a random part of it survives. Ends the watch.
    static void Restore(std::mt19937& random, bool keepSome);
};

}  // namespace zellan::testing
