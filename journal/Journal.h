// The move journal: one record per move or pass of the game in progress, in the order
// they were made, kept in the SQLite file moves.mdb (table `moves`, field `moves`).
//
// Record values: 0..63 a disc placed on that square, -1 Black passed, -2 White passed.
// A value read back that is none of these is a JournalError, never an index.
//
// Opening takes the file for this program alone, so a second copy of the game in the
// same folder is refused at once instead of writing between our records. A missing
// file or table is created; a crash while the file is made never leaves one that a
// later start refuses. A file that is not our journal (the rule is in Journal.cpp,
// CheckContents) or is damaged is refused before anything is written to it, and is
// left byte for byte as it was; no SQL that came with a file ever runs. Every change
// is committed durably (one fsync of the write-ahead log) before the call returns;
// closing copies the log into the file, so any SQLite reader sees every record.
// Any failure is a JournalError.
#pragma once

#include "Language.h"

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zellan {

// A journal failure. Its message for the player names the file and says in plain words
// what is wrong: "Zellan cannot use its move journal moves.mdb: the disk is full.",
// with "It has been left as it is." after it for a file that was refused. Message()
// gives it in the player's language, what() in English. InUse() tells the one failure
// that is no fault: another running copy of the game holds the same file.
class JournalError : public std::runtime_error {
public:
    // `cause` is an English text marked for translation in the context "Journal"
    // (Language.h); a %1 in it stands for `detail`, words of SQLite's or a number, which
    // stay as they are in every language.
    JournalError(std::string file, const char* cause, std::string detail, bool leftAsItIs, bool inUse = false);
    // A message that is whole already, the same in every language.
    explicit JournalError(const std::string& message, bool inUse = false)
        : std::runtime_error(message), inUse_(inUse) {}
    bool InUse() const { return inUse_; }
    std::string Message(const Language& language) const;

private:
    std::string file_;
    const char* cause_ = nullptr;
    std::string detail_;
    bool leftAsItIs_ = false;
    bool inUse_;
};

// The system calls with which a journal makes a missing file in one step, outside
// SQLite: an unnamed file is opened in the folder (O_TMPFILE), written, synced with
// fdatasync and linked under its name with linkat; the folder is then opened and
// synced with fsync. Every descriptor opened is closed.
struct SystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* bytes, std::size_t size);
    int (*fdatasync)(int fd);
    int (*linkat)(int fromFolder, const char* from, int toFolder, const char* to, int flags);
    int (*fsync)(int fd);
    int (*close)(int fd);
};

class Journal {
public:
    // Opens `file` (a bare name is looked for in the current folder), creating the
    // file or the table when missing. `vfs` names the SQLite VFS that reaches the file,
    // for tests that stand in for the disk; the game leaves it to SQLite's default.
    // A missing file is made in one step through `calls`, which default to the
    // system's own; a test naming a VFS passes calls that reach the same stand-in
    // disk, or none, and SQLite then makes the file through the VFS.
    explicit Journal(std::filesystem::path file = "moves.mdb", const char* vfs = nullptr,
                     const SystemCalls* calls = nullptr);
    ~Journal();
    // Starts SQLite, which reads the environment as it starts. A program that opens a
    // journal on one thread while another may change the environment calls this first,
    // before the threads part; opening a journal does it otherwise.
    static void StartEngine();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void ClearJournal();
    void RecordMove(std::int16_t value);
    int RecordCount() const;
    std::int16_t LastRecord() const;  // the table must hold a record
    void DeleteLastRecord();          // the table must hold a record
    std::vector<std::int16_t> Records() const;  // from the first, in append order

private:
    struct Statements;
    enum class Doing { Opening, Creating, Reading, Writing };

    void Open(bool existed);
    void Harden();
    void CheckContents(bool& hasTable);
    bool FollowsTheRule();
    void Prepare();
    std::string QueryText(const char* sql, Doing doing) const;
    int RowCount(const char* sql) const;
    void Exec(const char* sql, Doing doing) const;
    void Change(sqlite3_stmt* statement);  // committed durably when it returns
    std::int16_t RecordAt(sqlite3_stmt* statement) const;
    [[noreturn]] void Fail(int rc, Doing doing) const;
    enum class Left { Unsaid, AsItIs };
    // `cause` is marked TRANSLATABLE("Journal", ...), with %1 for `detail` (JournalError).
    [[noreturn]] void Fail(const char* cause, const std::string& detail = {}, Left left = Left::Unsaid,
                           bool inUse = false) const;
    [[noreturn]] void Refuse(const std::string& found) const;

    std::filesystem::path file_;
    std::string vfs_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
};

}  // namespace zellan
