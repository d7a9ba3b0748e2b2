#include "Journal.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace zellan {

namespace fs = std::filesystem;

namespace {

bool IsRecordValue(sqlite3_int64 value) { return value >= -2 && value <= 63; }

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

fs::path WriteAheadLogOf(const fs::path& file) {
    fs::path log = file;
    log += "-wal";
    return log;
}

struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// Resets a statement when the call that stepped it ends, however it ends, so that no
// read stays open between calls.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() { sqlite3_reset(statement_); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

}  // namespace

struct Journal::Statements {
    Statement insert, count, last, deleteLast, all, clear;
};

Journal::Journal(fs::path file) : file_(std::move(file)) {
    const bool existed = Exists(file_);
    const bool logWasThere = Exists(WriteAheadLogOf(file_));
    try {
        Open(existed);
    } catch (...) {
        statements_.reset();
        if (db_ != nullptr) {
            // Closing copies the write-ahead log into the file. A log we did not make
            // belongs with a file we are refusing, so both stay as they are; one we made
            // ourselves is empty and goes away on close.
            if (logWasThere) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            sqlite3_close(db_);
            db_ = nullptr;
        }
        throw;
    }
}

Journal::~Journal() {
    statements_.reset();
    // Copies the write-ahead log into the file and removes it.
    sqlite3_close(db_);
}

void Journal::Open(bool existed) {
    const int rc = sqlite3_open_v2(file_.c_str(), &db_,
                                   SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE), nullptr);
    if (rc != SQLITE_OK) {
        if (!existed) {
            const fs::path folder = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
            if (access(folder.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS))
                Fail("its folder is read-only");
        }
        Fail(rc, existed ? Doing::Opening : Doing::Creating);
    }
    sqlite3_extended_result_codes(db_, 1);
    // SQLite quietly opens a file it may not write for reading only.
    if (sqlite3_db_readonly(db_, "main") == 1) Fail("the file is read-only");

    // A second copy of the game is refused at once rather than after a wait.
    sqlite3_busy_timeout(db_, 0);
    // Set before the first read: the lock taken below is then held until we close,
    // and the write-ahead log keeps its index in our memory instead of a -shm file.
    Exec("PRAGMA locking_mode = EXCLUSIVE", Doing::Opening);
    // Only a new file takes it; a record needs a few bytes, a page is written per commit.
    Exec("PRAGMA page_size = 1024", Doing::Opening);

    // Take the file for us alone and look at it, writing nothing: a file we refuse
    // must stay as it was.
    Exec("BEGIN EXCLUSIVE", Doing::Opening);
    bool hasTable = false;
    CheckContents(hasTable);
    if (hasTable) Prepare();
    Exec("ROLLBACK", Doing::Reading);

    // One fsync per commit: the log is appended and synced, the file itself is only
    // written when the log is copied back into it.
    Exec("PRAGMA synchronous = FULL", Doing::Writing);
    if (QueryText("PRAGMA journal_mode = WAL", Doing::Writing) != "wal") Fail(SQLITE_IOERR, Doing::Writing);
    if (!hasTable) {
        Exec("CREATE TABLE moves (moves INTEGER)", Doing::Writing);
        Prepare();
    }
}

void Journal::CheckContents(bool& hasTable) {
    const std::string check = QueryText("PRAGMA quick_check", Doing::Reading);
    if (check != "ok") Fail(SQLITE_CORRUPT, Doing::Reading);

    const std::string kind =
        QueryText("SELECT type FROM sqlite_schema WHERE name = 'moves' COLLATE NOCASE AND type <> 'trigger'",
                  Doing::Reading);
    if (kind.empty()) return;
    if (kind != "table") Fail("the file is not a Zellan move journal (moves is not a table)", Left::AsItIs);
    if (QueryText("SELECT count(*) FROM pragma_table_info('moves') WHERE name = 'moves' COLLATE NOCASE",
                  Doing::Reading) == "0")
        Fail("the file is not a Zellan move journal (its table moves has no field moves)", Left::AsItIs);
    hasTable = true;
}

void Journal::Prepare() {
    auto prepare = [this](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
            Fail("the file is not a Zellan move journal (" + std::string(sqlite3_errmsg(db_)) + ")", Left::AsItIs);
        return Statement(statement);
    };
    statements_.reset(new Statements{
        prepare("INSERT INTO moves (moves) VALUES (?1)"),
        prepare("SELECT count(*) FROM moves"),
        prepare("SELECT moves FROM moves ORDER BY rowid DESC LIMIT 1"),
        prepare("DELETE FROM moves WHERE rowid = (SELECT max(rowid) FROM moves)"),
        prepare("SELECT moves FROM moves ORDER BY rowid"),
        prepare("DELETE FROM moves"),
    });
}

std::string Journal::QueryText(const char* sql, Doing doing) const {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
    if (rc != SQLITE_OK) Fail(rc, doing);
    Statement statement(raw);
    rc = sqlite3_step(raw);
    if (rc == SQLITE_DONE) return {};
    if (rc != SQLITE_ROW) Fail(rc, doing);
    const unsigned char* text = sqlite3_column_text(raw, 0);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

void Journal::Exec(const char* sql, Doing doing) const {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(rc, doing);
}

void Journal::Fail(const std::string& cause, Left left, bool inUse) const {
    std::string text = "Zellan cannot use its move journal " + file_.string() + ": " + cause + ".";
    if (left == Left::AsItIs) text += " It has been left as it is.";
    throw JournalError(text, inUse);
}

void Journal::Fail(int rc, Doing doing) const {
    const std::string reason = sqlite3_errstr(rc);
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        Fail("it is in use by another Zellan window", Left::Unsaid, true);
    case SQLITE_NOTADB:
        Fail("the file is not a Zellan move journal (" + reason + ")", Left::AsItIs);
    case SQLITE_CORRUPT:
        Fail("the file is damaged (" + reason + ")", Left::AsItIs);
    case SQLITE_FULL:
        Fail("the disk is full");
    case SQLITE_READONLY:
        Fail(rc == SQLITE_READONLY_DIRECTORY ? "its folder is read-only" : "the file is read-only");
    default:
        break;
    }
    const char* verb = doing == Doing::Opening    ? "opened"
                       : doing == Doing::Creating ? "created"
                       : doing == Doing::Reading  ? "read"
                                                  : "written";
    Fail(std::string("the file could not be ") + verb + " (" + reason + ")");
}

std::int16_t Journal::RecordAt(sqlite3_stmt* statement) const {
    const bool whole = sqlite3_column_type(statement, 0) == SQLITE_INTEGER;
    const sqlite3_int64 value = sqlite3_column_int64(statement, 0);
    if (!whole || !IsRecordValue(value))
        Fail("it holds a record that is neither a move nor a pass (" +
             (whole ? std::to_string(value) : std::string("not a whole number")) + ")");
    return static_cast<std::int16_t>(value);
}

void Journal::Change(sqlite3_stmt* statement) {
    ResetOnExit reset(statement);
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) Fail(rc, Doing::Writing);
}

void Journal::ClearJournal() {
    Change(statements_->clear.get());
    // Copy the log into the file now that a game begins: the game's records then
    // overwrite the log from its start instead of growing it, and a write over blocks
    // the file already has is synced faster than one that makes the file longer.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(rc, Doing::Writing);
}

void Journal::RecordMove(std::int16_t value) {
    if (!IsRecordValue(value))
        Fail(std::to_string(value) + " is neither a move nor a pass, so it was not recorded");
    sqlite3_bind_int(statements_->insert.get(), 1, value);
    Change(statements_->insert.get());
}

int Journal::RecordCount() const {
    sqlite3_stmt* count = statements_->count.get();
    ResetOnExit reset(count);
    const int rc = sqlite3_step(count);
    if (rc != SQLITE_ROW) Fail(rc, Doing::Reading);
    return sqlite3_column_int(count, 0);
}

std::int16_t Journal::LastRecord() const {
    sqlite3_stmt* last = statements_->last.get();
    ResetOnExit reset(last);
    const int rc = sqlite3_step(last);
    if (rc == SQLITE_DONE) Fail("it holds no record to take back");
    if (rc != SQLITE_ROW) Fail(rc, Doing::Reading);
    return RecordAt(last);
}

void Journal::DeleteLastRecord() {
    Change(statements_->deleteLast.get());
    if (sqlite3_changes(db_) == 0) Fail("it holds no record to take back");
}

std::vector<std::int16_t> Journal::Records() const {
    sqlite3_stmt* all = statements_->all.get();
    ResetOnExit reset(all);
    std::vector<std::int16_t> records;
    int rc;
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) records.push_back(RecordAt(all));
    if (rc != SQLITE_DONE) Fail(rc, Doing::Reading);
    return records;
}

}  // namespace zellan
