#include "Journal.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace zellan {

namespace fs = std::filesystem;

namespace {

bool IsRecordValue(sqlite3_int64 value) { return value >= -2 && value <= 63; }

// The message of a journal failure in `language`.
std::string Said(const Language& language, const std::string& file, const char* cause, const std::string& detail,
                 bool leftAsItIs) {
    //: %1 is the journal's file, %2 what is wrong with it.
    std::string said = Fill(language.translate("Journal", "Zellan cannot use its move journal %1: %2."),
                            {file, Fill(Translated(language, "Journal", cause), {detail})});
    if (leftAsItIs) said += " " + language.translate("Journal", "It has been left as it is.");
    return said;
}

// What the rule (Journal::FollowsTheRule) finds in a file that is not our journal, and
// the cause the player is told.
struct Refusal {
    std::string_view found;
    const char* cause;
};
constexpr Refusal Refusals[] = {
    {"it holds a trigger", TRANSLATABLE("Journal", "the file is not a Zellan move journal (it holds a trigger)")},
    {"it holds a generated column",
     TRANSLATABLE("Journal", "the file is not a Zellan move journal (it holds a generated column)")},
    {"moves is not a table", TRANSLATABLE("Journal", "the file is not a Zellan move journal (moves is not a table)")},
    {"moves is a virtual table",
     TRANSLATABLE("Journal", "the file is not a Zellan move journal (moves is a virtual table)")},
    {"its table moves is a WITHOUT ROWID table",
     TRANSLATABLE("Journal", "the file is not a Zellan move journal (its table moves is a WITHOUT ROWID table)")},
    {"its table moves has a primary key",
     TRANSLATABLE("Journal", "the file is not a Zellan move journal (its table moves has a primary key)")},
    {"its table moves has no field moves",
     TRANSLATABLE("Journal", "the file is not a Zellan move journal (its table moves has no field moves)")},
    {"its field moves does not keep whole numbers",
     TRANSLATABLE("Journal", "the file is not a Zellan move journal (its field moves does not keep whole numbers)")},
    {"its table moves has a field that must be filled in",
     TRANSLATABLE("Journal",
                  "the file is not a Zellan move journal (its table moves has a field that must be filled in)")},
    {"its table moves has a field with a default value",
     TRANSLATABLE("Journal", "the file is not a Zellan move journal (its table moves has a field with a default value)")},
    {"its table moves has a field named rowid",
     TRANSLATABLE("Journal", "the file is not a Zellan move journal (its table moves has a field named rowid)")},
    {"its table moves has a UNIQUE constraint",
     TRANSLATABLE("Journal", "the file is not a Zellan move journal (its table moves has a UNIQUE constraint)")},
    {"its table moves has an index",
     TRANSLATABLE("Journal", "the file is not a Zellan move journal (its table moves has an index)")},
    {"its table moves has a foreign key",
     TRANSLATABLE("Journal", "the file is not a Zellan move journal (its table moves has a foreign key)")},
    {"its table moves has a CHECK constraint",
     TRANSLATABLE("Journal", "the file is not a Zellan move journal (its table moves has a CHECK constraint)")},
};

constexpr const char* NotAJournal = TRANSLATABLE("Journal", "the file is not a Zellan move journal (%1)");

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

fs::path WriteAheadLogOf(const fs::path& file) {
    fs::path log = file;
    log += "-wal";
    return log;
}

fs::path RollbackJournalOf(const fs::path& file) {
    fs::path journal = file;
    journal += "-journal";
    return journal;
}

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// What a journal of ours is made of: a record needs a few bytes and a page is written
// per commit, so pages are small.
constexpr const char* PageSizeSetting = "PRAGMA page_size = 1024";
constexpr const char* TableDefinition = "CREATE TABLE moves (moves INTEGER)";

// The bytes of a new, empty journal in write-ahead-log mode, as SQLite itself writes
// them, made in memory; empty when SQLite cannot make them.
std::string EmptyJournalImage() {
    sqlite3* db = nullptr;
    std::string image;
    if (sqlite3_open_v2("zellan-new-journal", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "memdb") ==
        SQLITE_OK) {
        const std::string sql = std::string("PRAGMA locking_mode = EXCLUSIVE; ") + PageSizeSetting +
                                "; PRAGMA journal_mode = WAL; " + TableDefinition +
                                "; PRAGMA wal_checkpoint(TRUNCATE)";
        sqlite3_int64 size = 0;
        unsigned char* bytes = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
            (bytes = sqlite3_serialize(db, "main", &size, 0)) != nullptr)
            image.assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
        sqlite3_free(bytes);
    }
    sqlite3_close(db);
    return image;
}

const SystemCalls TheSystem = {
    [](const char* path, int flags, mode_t mode) { return open(path, flags, mode); },
    write,
    fdatasync,
    linkat,
    fsync,
    close,
};

class Descriptor {
public:
    Descriptor(const SystemCalls& system, int fd) : system_(system), fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) system_.close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    const SystemCalls& system_;
    int fd_;
};

bool WriteAll(const SystemCalls& system, int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = system.write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Gives `file`, which does not exist, the contents of a new empty journal in one step,
// so that a crash at any moment leaves either no file or the whole journal, never a
// file a start would refuse: the journal is written into a file without a name in the
// same folder, synced, then linked under its name (never over a file someone else has
// made meanwhile), and the folder is synced. A crash before the link leaves nothing
// behind, as a file without a name goes with the process that holds it. Two syncs in
// all. True when `file` exists afterwards, ours or another's; ours is then on the disk,
// so a power cut cannot take it back, unless the folder failed to sync. False when
// this could not be done here (no such files on this file system, no /proc, no room,
// a link to a missing file in the way...), and then nothing has changed.
bool CreateInOneStep(const fs::path& file, const SystemCalls& system) {
    const std::string image = EmptyJournalImage();
    if (image.empty()) return false;
    const fs::path folder = FolderOf(file);
    const Descriptor made(system, system.open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0644));
    if (made.get() < 0 || !WriteAll(system, made.get(), image) || system.fdatasync(made.get()) != 0) return false;
    const std::string byNumber = "/proc/self/fd/" + std::to_string(made.get());
    if (system.linkat(AT_FDCWD, byNumber.c_str(), AT_FDCWD, file.c_str(), AT_SYMLINK_FOLLOW) != 0 &&
        system.linkat(made.get(), "", AT_FDCWD, file.c_str(), AT_EMPTY_PATH) != 0) {
        // A link to a missing file is left for SQLite, which makes the file it names.
        const bool taken = errno == EEXIST;
        return taken && Exists(file);
    }
    // Should the folder fail to sync, the name becomes durable with the first commit:
    // SQLite syncs the folder when it first syncs a log it created there.
    const Descriptor folderFd(system, system.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (folderFd.get() >= 0) system.fsync(folderFd.get());
    return true;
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

Journal::Journal(fs::path file, const char* vfs, const SystemCalls* calls)
    : file_(std::move(file)), vfs_(vfs != nullptr ? vfs : "") {
    if (calls == nullptr && vfs_.empty()) calls = &TheSystem;
    bool existed = Exists(file_);
    const bool logWasThere = Exists(WriteAheadLogOf(file_));
    // A missing journal is made in one step where the system allows it. Otherwise SQLite
    // makes it in place below: sound too, as SQLite's own rollback journal covers every
    // step, but with several syncs. So it is where a log or rollback journal of a
    // deleted file lies beside it, which SQLite then discards instead of applying it to
    // the new file, and on the VFS of a test that gives no system calls.
    if (!existed && !logWasThere && !Exists(RollbackJournalOf(file_)) && calls != nullptr)
        existed = CreateInOneStep(file_, *calls);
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

JournalError::JournalError(std::string file, const char* cause, std::string detail, bool leftAsItIs, bool inUse)
    : std::runtime_error(Said(English(), file, cause, detail, leftAsItIs)),
      file_(std::move(file)),
      cause_(cause),
      detail_(std::move(detail)),
      leftAsItIs_(leftAsItIs),
      inUse_(inUse) {}

std::string JournalError::Message(const Language& language) const {
    return cause_ != nullptr ? Said(language, file_, cause_, detail_, leftAsItIs_) : what();
}

void Journal::StartEngine() { sqlite3_initialize(); }

Journal::~Journal() {
    statements_.reset();
    // Copies the write-ahead log into the file and removes it.
    sqlite3_close(db_);
}

void Journal::Open(bool existed) {
    const int rc = sqlite3_open_v2(file_.c_str(), &db_,
                                   SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE),
                                   vfs_.empty() ? nullptr : vfs_.c_str());
    if (rc != SQLITE_OK) {
        if (!existed) {
            const fs::path folder = FolderOf(file_);
            if (access(folder.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS))
                Fail(TRANSLATABLE("Journal", "its folder is read-only"));
        }
        Fail(rc, existed ? Doing::Opening : Doing::Creating);
    }
    sqlite3_extended_result_codes(db_, 1);
    // SQLite quietly opens a file it may not write for reading only.
    if (sqlite3_db_readonly(db_, "main") == 1) Fail(TRANSLATABLE("Journal", "the file is read-only"));

    // A second copy of the game is refused at once rather than after a wait.
    sqlite3_busy_timeout(db_, 0);
    // Set before the first read: the lock taken below is then held until we close,
    // and the write-ahead log keeps its index in our memory instead of a -shm file.
    Exec("PRAGMA locking_mode = EXCLUSIVE", Doing::Opening);
    Harden();
    // Only a file without pages takes it.
    Exec(PageSizeSetting, Doing::Opening);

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
        Exec(TableDefinition, Doing::Writing);
        Prepare();
    }
}

void Journal::Harden() {
    // The file may have been made or changed by anyone, so the connection is set up the
    // way SQLite advises for database files of unknown origin, before the file is read.
    struct Setting {
        int option;
        int value;
    };
    const Setting settings[] = {
        // No statement can damage the file on purpose (writable_schema, journal_mode=OFF,
        // writes to shadow tables and the like are refused).
        {SQLITE_DBCONFIG_DEFENSIVE, 1},
        {SQLITE_DBCONFIG_WRITABLE_SCHEMA, 0},
        // SQL in the schema may call only the functions SQLite marks harmless.
        {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
        // The journal uses none of these, so nothing of the kind in a file can act:
        // triggers never fire, views cannot be read, foreign keys neither check nor
        // cascade, and no extension or FTS3 tokenizer can be loaded.
        {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
        {SQLITE_DBCONFIG_ENABLE_VIEW, 0},
        {SQLITE_DBCONFIG_ENABLE_FKEY, 0},
        {SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0},
        {SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0},
        // A double-quoted word is always a name, never a string.
        {SQLITE_DBCONFIG_DQS_DML, 0},
        {SQLITE_DBCONFIG_DQS_DDL, 0},
    };
    for (const Setting& setting : settings) {
        int now = -1;
        const int rc = sqlite3_db_config(db_, setting.option, setting.value, &now);
        if (rc != SQLITE_OK) Fail(rc, Doing::Opening);
        if (now != setting.value) Fail(SQLITE_ERROR, Doing::Opening);
    }
    // Bounds far above anything a journal holds, so that a file cannot make SQLite
    // allocate, recurse or parse without end. Those that also bound the schema of other
    // programs' tables a file may carry stay generous, so that such a file is refused
    // for what it is rather than reported as damaged.
    struct Limit {
        int id;
        int value;
    };
    const Limit limits[] = {
        {SQLITE_LIMIT_LENGTH, 1'000'000},      // one text or blob value
        {SQLITE_LIMIT_SQL_LENGTH, 1'000'000},  // one statement, also one in the schema
        {SQLITE_LIMIT_EXPR_DEPTH, 100},
        {SQLITE_LIMIT_COMPOUND_SELECT, 50},
        {SQLITE_LIMIT_TRIGGER_DEPTH, 10},
        {SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 50},
        {SQLITE_LIMIT_VARIABLE_NUMBER, 10},
        {SQLITE_LIMIT_ATTACHED, 0},
    };
    for (const Limit& limit : limits) sqlite3_limit(db_, limit.id, limit.value);
    // A page whose cells do not fit it is found damaged when it is read; pages are
    // read into SQLite's own memory, never mapped from the file; and CHECK constraints
    // of tables the journal does not use are never evaluated, not even by quick_check.
    Exec("PRAGMA cell_size_check = ON", Doing::Opening);
    Exec("PRAGMA mmap_size = 0", Doing::Opening);
    Exec("PRAGMA ignore_check_constraints = ON", Doing::Opening);
}

void Journal::CheckContents(bool& hasTable) {
    // The rule first: checking the pages would compute generated columns.
    hasTable = FollowsTheRule();
    const std::string check = QueryText("PRAGMA quick_check", Doing::Reading);
    if (check != "ok") Fail(SQLITE_CORRUPT, Doing::Reading);
}

bool Journal::FollowsTheRule() {
    // A file is taken as our journal only when appending a record to it and deleting
    // records from it do nothing but store or remove our records: every record reads
    // back as the whole number written, and no SQL the file brought with it ever runs.
    // The rule, read from SQLite's own schema information:
    //  - no trigger anywhere in the file (sqlite_schema);
    //  - no generated column in any table (pragma_table_xinfo, hidden 2 or 3);
    //  - moves is missing (the table is then created), or it is an ordinary table
    //    with a rowid: not a view or an index (sqlite_schema.type), not a virtual table
    //    (rootpage 0), not WITHOUT ROWID (pragma_table_list.wr);
    //  - it has no primary key (pragma_table_xinfo.pk);
    //  - it has the field moves, whose type keeps a whole number as one: INTEGER,
    //    NUMERIC or no affinity by SQLite's rules for a declared type (REAL and TEXT
    //    affinity would turn it into another value), or in a STRICT table
    //    (pragma_table_list.strict) the type INT, INTEGER or ANY. NOT NULL, a DEFAULT
    //    and a collation on moves are allowed: every record gives it a value and
    //    nothing compares it, so they never act;
    //  - every other field is optional and left empty by an append: not NOT NULL, no
    //    DEFAULT but NULL (a default is SQL of the file run by every append), and none
    //    named rowid, which would hide the rowid that keeps the records in order;
    //  - no UNIQUE constraint or other index on it (pragma_index_list), so no
    //    expression or condition of an index runs;
    //  - no foreign key in it (pragma_foreign_key_list);
    //  - no CHECK constraint on it. No pragma lists them, so the append is compiled
    //    once with CHECK constraints honoured and once with them ignored: the two
    //    programs differ exactly when the table has one.
    // Everything else a file holds (other tables with their indexes, constraints and
    // foreign keys, views, virtual tables) is left alone: the journal never reads or
    // writes it, foreign keys are not enforced, views cannot be read and CHECK
    // constraints are ignored on this connection.
    //
    // Two statements, as few and as simple as the rule allows, since they are what the
    // check costs at start-up. The second one reaches the table only once it is known
    // to be an ordinary one. False when there is no table moves.
    const std::string file = QueryText(R"(
        SELECT CASE
        WHEN EXISTS (SELECT 1 FROM sqlite_schema WHERE type = 'trigger')
            THEN 'it holds a trigger'
        WHEN EXISTS (SELECT 1 FROM sqlite_schema AS s, pragma_table_xinfo(s.name) AS c
                     WHERE s.type = 'table' AND s.rootpage <> 0 AND c.hidden IN (2, 3))
            THEN 'it holds a generated column'
        WHEN m.type IS NULL THEN 'no table'
        WHEN m.type <> 'table' THEN 'moves is not a table'
        WHEN m.rootpage = 0 THEN 'moves is a virtual table'
        ELSE 'ordinary table' END
        FROM (SELECT 1) LEFT JOIN sqlite_schema AS m ON m.name = 'moves' COLLATE NOCASE)",
                                       Doing::Reading);
    if (file == "no table") return false;
    if (file != "ordinary table") Refuse(file);
    const std::string table = QueryText(R"(
        SELECT CASE
        WHEN t.wr THEN 'its table moves is a WITHOUT ROWID table'
        WHEN max(c.pk) > 0 THEN 'its table moves has a primary key'
        WHEN NOT max(c.name = 'moves' COLLATE NOCASE) THEN 'its table moves has no field moves'
        WHEN NOT max(c.name = 'moves' COLLATE NOCASE AND
                     CASE WHEN t.strict THEN upper(c.type) IN ('INT', 'INTEGER', 'ANY')
                     ELSE CASE WHEN c.type LIKE '%INT%' THEN 'INTEGER'
                               WHEN c.type LIKE '%CHAR%' OR c.type LIKE '%CLOB%' OR c.type LIKE '%TEXT%' THEN 'TEXT'
                               WHEN c.type LIKE '%BLOB%' OR c.type = '' THEN 'BLOB'
                               WHEN c.type LIKE '%REAL%' OR c.type LIKE '%FLOA%' OR c.type LIKE '%DOUB%' THEN 'REAL'
                               ELSE 'NUMERIC' END IN ('INTEGER', 'NUMERIC', 'BLOB') END)
            THEN 'its field moves does not keep whole numbers'
        WHEN max(c.name <> 'moves' COLLATE NOCASE AND c."notnull")
            THEN 'its table moves has a field that must be filled in'
        WHEN max(c.name <> 'moves' COLLATE NOCASE AND upper(c.dflt_value) <> 'NULL')
            THEN 'its table moves has a field with a default value'
        WHEN max(c.name = 'rowid' COLLATE NOCASE) THEN 'its table moves has a field named rowid'
        WHEN EXISTS (SELECT 1 FROM pragma_index_list('moves') WHERE origin = 'u')
            THEN 'its table moves has a UNIQUE constraint'
        WHEN EXISTS (SELECT 1 FROM pragma_index_list('moves')) THEN 'its table moves has an index'
        WHEN EXISTS (SELECT 1 FROM pragma_foreign_key_list('moves')) THEN 'its table moves has a foreign key'
        ELSE 'ok' END
        FROM pragma_table_list('moves') AS t, pragma_table_xinfo('moves') AS c
        WHERE t.schema = 'main')",
                                        Doing::Reading);
    if (table != "ok") Refuse(table);
    const char* append = "EXPLAIN INSERT INTO moves (moves) VALUES (?1)";
    Exec("PRAGMA ignore_check_constraints = OFF", Doing::Reading);
    const int checked = RowCount(append);
    Exec("PRAGMA ignore_check_constraints = ON", Doing::Reading);
    if (RowCount(append) != checked) Refuse("its table moves has a CHECK constraint");
    return true;
}

void Journal::Prepare() {
    auto prepare = [this](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
            Fail(NotAJournal, sqlite3_errmsg(db_), Left::AsItIs);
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

int Journal::RowCount(const char* sql) const {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr);
    if (rc != SQLITE_OK) Fail(rc, Doing::Reading);
    Statement statement(raw);
    int rows = 0;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) ++rows;
    if (rc != SQLITE_DONE) Fail(rc, Doing::Reading);
    return rows;
}

void Journal::Exec(const char* sql, Doing doing) const {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(rc, doing);
}

void Journal::Fail(const char* cause, const std::string& detail, Left left, bool inUse) const {
    throw JournalError(file_.string(), cause, detail, left == Left::AsItIs, inUse);
}

void Journal::Refuse(const std::string& found) const {
    for (const Refusal& refusal : Refusals)
        if (refusal.found == found) Fail(refusal.cause, {}, Left::AsItIs);
    Fail(NotAJournal, found, Left::AsItIs);
}

void Journal::Fail(int rc, Doing doing) const {
    const std::string reason = sqlite3_errstr(rc);
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        Fail(TRANSLATABLE("Journal", "it is in use by another Zellan window"), {}, Left::Unsaid, true);
    case SQLITE_NOTADB:
        Fail(NotAJournal, reason, Left::AsItIs);
    case SQLITE_CORRUPT:
        Fail(TRANSLATABLE("Journal", "the file is damaged (%1)"), reason, Left::AsItIs);
    case SQLITE_FULL:
        Fail(TRANSLATABLE("Journal", "the disk is full"));
    case SQLITE_READONLY:
        Fail(rc == SQLITE_READONLY_DIRECTORY ? TRANSLATABLE("Journal", "its folder is read-only")
                                             : TRANSLATABLE("Journal", "the file is read-only"));
    default:
        break;
    }
    // %1 is SQLite's own reason.
    const char* cause = doing == Doing::Opening    ? TRANSLATABLE("Journal", "the file could not be opened (%1)")
                        : doing == Doing::Creating ? TRANSLATABLE("Journal", "the file could not be created (%1)")
                        : doing == Doing::Reading  ? TRANSLATABLE("Journal", "the file could not be read (%1)")
                                                   : TRANSLATABLE("Journal", "the file could not be written (%1)");
    Fail(cause, reason);
}

std::int16_t Journal::RecordAt(sqlite3_stmt* statement) const {
    const bool whole = sqlite3_column_type(statement, 0) == SQLITE_INTEGER;
    const sqlite3_int64 value = sqlite3_column_int64(statement, 0);
    if (!whole)
        Fail(TRANSLATABLE("Journal", "it holds a record that is neither a move nor a pass (not a whole number)"));
    if (!IsRecordValue(value))
        Fail(TRANSLATABLE("Journal", "it holds a record that is neither a move nor a pass (%1)"), std::to_string(value));
    return static_cast<std::int16_t>(value);
}

void Journal::Change(sqlite3_stmt* statement) {
    ResetOnExit reset(statement);
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) Fail(rc, Doing::Writing);
}

void Journal::ClearJournal() {
    // An empty journal is left alone: nothing to delete, nothing to make durable, and
    // nothing to copy, so emptying it twice in a row costs the second time nothing.
    if (RecordCount() == 0) return;
    // Copy the log into the file first when it holds anything: the deletion then starts
    // the log again from its beginning, and the game's records overwrite it in place
    // instead of growing it, as a write over blocks the file already has is synced
    // faster than one that makes the file longer. At start-up after a clean close the
    // log is empty, and this costs nothing.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(rc, Doing::Writing);
    Change(statements_->clear.get());
}

void Journal::RecordMove(std::int16_t value) {
    if (!IsRecordValue(value))
        Fail(TRANSLATABLE("Journal", "%1 is neither a move nor a pass, so it was not recorded"), std::to_string(value));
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
    if (rc == SQLITE_DONE) Fail(TRANSLATABLE("Journal", "it holds no record to take back"));
    if (rc != SQLITE_ROW) Fail(rc, Doing::Reading);
    return RecordAt(last);
}

void Journal::DeleteLastRecord() {
    Change(statements_->deleteLast.get());
    if (sqlite3_changes(db_) == 0) Fail(TRANSLATABLE("Journal", "it holds no record to take back"));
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
