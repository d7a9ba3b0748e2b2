#include "AppendedValues.h"
#include "Journal.h"
#include "PowerLoss.h"
#include "StandInLanguage.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace zellan;
using zellan::testing::AppendedValue;
using zellan::testing::PowerLoss;
namespace fs = std::filesystem;

namespace {

using Records = std::vector<std::int16_t>;

// A fresh folder under the system's temporary folder, removed with all it holds.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "zellan-journal-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes, std::streamoff at = 0) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(file, std::ios::binary | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every file in a folder with its bytes: what "left as it is" is checked against.
using Snapshot = std::map<std::string, std::string>;

Snapshot SnapshotOf(const fs::path& folder) {
    Snapshot snapshot;
    for (const auto& entry : fs::directory_iterator(folder))
        snapshot[entry.path().filename().string()] = ReadBytes(entry.path());
    return snapshot;
}

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : SnapshotOf(folder)) names.push_back(name);
    return names;
}

// Whether the file system under `folder` makes unnamed files, with which a missing
// journal is made in one step.
bool MakesUnnamedFiles(const fs::path& folder) {
    const int fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) close(fd);
    return fd >= 0;
}

// The first column of every row of `sql`, read and written with plain SQLite the way
// another program would. `keepLog` closes without copying the write-ahead log into the
// file, leaving it behind as a crash would.
std::vector<std::string> Sql(const fs::path& file, const std::string& sql, bool keepLog = false) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db);
    } else {
        char* error = nullptr;
        auto collect = [](void* out, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(out)->push_back(values[0] != nullptr ? values[0] : "NULL");
            return 0;
        };
        if (sqlite3_exec(db, sql.c_str(), collect, &rows, &error) != SQLITE_OK)
            ADD_FAILURE() << sql << ": " << error;
        sqlite3_free(error);
        if (keepLog) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    sqlite3_close(db);
    return rows;
}

std::string Message(const fs::path& file, const std::string& cause) {
    return "Zellan cannot use its move journal " + file.string() + ": " + cause;
}

// The message of the JournalError that `action` throws, or "" when it throws none.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const JournalError& error) {
        return error.what();
    }
    return "";
}

// Holds `records`, opened and closed as the game does.
void MakeJournal(const fs::path& file, const Records& records) {
    Journal journal(file);
    journal.ClearJournal();
    for (std::int16_t value : records) journal.RecordMove(value);
}

// A journal long enough to have pages in its middle.
void MakeLongJournal(const fs::path& file) {
    MakeJournal(file, {});
    Sql(file,
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2999) "
        "INSERT INTO moves SELECT i % 64 FROM n");
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
        if (got > 0) text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

// Runs `body` in a child process and returns the text it returned, or the message of
// the JournalError it threw. Call it with no journal open: the child must not inherit
// an SQLite connection.
std::string InChild(const std::function<std::string()>& body) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        std::string result;
        try {
            result = body();
        } catch (const JournalError& error) {
            result = error.what();
        } catch (const std::exception& error) {
            result = std::string("unexpected: ") + error.what();
        }
        const ssize_t ignored = write(pipeFds[1], result.data(), result.size());
        (void)ignored;
        _exit(0);
    }
    close(pipeFds[1]);
    std::string result = ReadAll(pipeFds[0]);
    close(pipeFds[0]);
    waitpid(pid, nullptr, 0);
    return result;
}

// Root writes whatever the permissions say, so the read-only cases run as nobody.
std::string BecomeNobodyIfRoot() {
    if (geteuid() != 0) return "";
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
        return std::string("cannot become nobody: ") + std::strerror(errno);
    return "";
}

bool WriteTextFile(const char* path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out.flush());
}

// Mounts a small empty tmpfs over `folder`, seen by this process alone. Returns why it
// could not, or "".
std::string MountSmallDisk(const fs::path& folder) {
    if (geteuid() == 0) {
        if (unshare(CLONE_NEWNS) != 0) return std::string("no mount namespace: ") + std::strerror(errno);
    } else {
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return std::string("no user and mount namespace: ") + std::strerror(errno);
        if (!WriteTextFile("/proc/self/setgroups", "deny") ||
            !WriteTextFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteTextFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return "cannot map this user into a user namespace";
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=128k") != 0)
        return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    return "";
}

void FillDisk(const fs::path& filler) {
    const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string block(4096, 'x');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    close(fd);
}

// A run of the helper executable, its output read through a pipe.
struct Helper {
    pid_t pid;
    int output;
};

Helper StartHelper(const char* mode, const fs::path& file) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("no pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execl(JOURNAL_HELPER, "journal_helper", mode, file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    return {pid, pipeFds[0]};
}

std::string FinishHelper(const Helper& helper) {
    std::string output = ReadAll(helper.output);
    close(helper.output);
    waitpid(helper.pid, nullptr, 0);
    return output;
}

std::string RunHelper(const char* mode, const fs::path& file) {
    return FinishHelper(StartHelper(mode, file));
}

std::string CommandOutput(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return "cannot run " + command;
    std::string output = ReadAll(fileno(pipe));
    pclose(pipe);
    return output;
}

// The names and contents of the files in `folder`, read by another process. While this
// process holds a journal open it must not open and close the file itself: closing any
// descriptor of a file drops every POSIX lock the process holds on it.
std::string ContentsSeenFromOutside(const fs::path& folder) {
    return CommandOutput("cd '" + folder.string() + "' && sha256sum -- * | sort");
}

// Makes a file with `sql` and opens it as the journal. Given a `cause`, the opening
// refuses the file for it, with every file in its folder as it was. Otherwise the file
// is accepted: records are appended, taken back and cleared, read back as the whole
// numbers written, and the answer to the query `kept`, if any, is unchanged.
void ExpectJudgedAsAJournal(const std::string& sql, const char* cause, const char* kept = nullptr) {
    TempFolder other;
    const fs::path made = other.path() / "moves.mdb";
    Sql(made, sql);
    if (cause != nullptr) {
        const Snapshot before = SnapshotOf(other.path());
        try {
            Journal journal(made);
            ADD_FAILURE() << "accepted";
        } catch (const JournalError& error) {
            EXPECT_EQ(error.what(), Message(made, std::string("the file is not a Zellan move journal (") + cause +
                                                      "). It has been left as it is."));
            EXPECT_FALSE(error.InUse());
        }
        EXPECT_TRUE(SnapshotOf(other.path()) == before) << "the files in its folder have changed";
        return;
    }
    Sql(made, "INSERT INTO moves (moves) VALUES (19)");
    const std::vector<std::string> answer = kept != nullptr ? Sql(made, kept) : std::vector<std::string>{};
    try {
        {
            Journal journal(made);
            EXPECT_EQ(journal.Records(), Records{19});
            for (std::int16_t value : {-1, 63, -2}) journal.RecordMove(value);
            journal.DeleteLastRecord();
        }
        EXPECT_EQ(Journal(made).Records(), (Records{19, -1, 63}));
        EXPECT_EQ(Sql(made, "SELECT typeof(moves) || ' ' || moves FROM moves ORDER BY rowid"),
                  (std::vector<std::string>{"integer 19", "integer -1", "integer 63"}));
        {
            Journal journal(made);
            journal.ClearJournal();
            journal.RecordMove(0);
        }
        EXPECT_EQ(Journal(made).Records(), Records{0});
    } catch (const JournalError& error) {
        ADD_FAILURE() << error.what();
    }
    if (kept != nullptr) {
        EXPECT_EQ(Sql(made, kept), answer);
    }
}

class JournalTest : public ::testing::Test {
protected:
    TempFolder folder;
    fs::path file = folder.path() / "moves.mdb";
    std::string inUse = Message(file, "it is in use by another Zellan window.");
};

TEST_F(JournalTest, KeepsMovesAndPassesInOrderAcrossOpenings) {
    // Moves and passes of both sides come back in the order they were made, also from
    // a journal opened again.
    const Records game = {19, 18, 17, -1, 9, -2, -1, 0, 63, -2, 44};
    {
        Journal journal(file);
        journal.ClearJournal();
        for (std::size_t i = 0; i < game.size(); ++i) {
            journal.RecordMove(game[i]);
            EXPECT_EQ(journal.RecordCount(), static_cast<int>(i + 1));
            EXPECT_EQ(journal.LastRecord(), game[i]);
        }
        EXPECT_EQ(journal.Records(), game);
    }
    EXPECT_EQ(Journal(file).Records(), game);
}

TEST_F(JournalTest, Sqlite3ToolListsTheGameInOrderOnceTheGameHasClosed) {
    // Closing copies the write-ahead log into the file and removes it, so the plain
    // sqlite3 tool lists every record.
    MakeJournal(file, {19, 18, 17, -1, 9, -2});
    EXPECT_FALSE(fs::exists(file.string() + "-wal"));
    EXPECT_EQ(CommandOutput("sqlite3 '" + file.string() + "' 'select moves from moves'"),
              "19\n18\n17\n-1\n9\n-2\n");
}

TEST_F(JournalTest, ClearEmptiesTheJournalForGood) {
    // Clearing at start-up removes the records of an earlier run, clearing an empty
    // journal succeeds, and what was cleared does not come back.
    for (const Records& earlier : {Records{19, 18, 17, -1, 9}, Records{}}) {
        SCOPED_TRACE(::testing::Message() << earlier.size() << " earlier records");
        MakeJournal(file, earlier);
        {
            Journal journal(file);
            EXPECT_EQ(journal.RecordCount(), static_cast<int>(earlier.size()));
            journal.ClearJournal();
            EXPECT_EQ(journal.RecordCount(), 0);
            EXPECT_TRUE(journal.Records().empty());
            journal.RecordMove(37);
        }
        EXPECT_EQ(Journal(file).Records(), Records{37});
    }
}

TEST_F(JournalTest, CreatesAMissingFileOrTable) {
    // A fresh folder, an empty file, a database without the table and a link to a
    // missing file all become an empty journal, also where the log of a deleted journal
    // was left behind; other tables in the database are left alone.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"no file", [](const fs::path&) {}},
        {"an empty file", [](const fs::path& file) { WriteBytes(file, ""); }},
        {"a database without the table",
         [](const fs::path& file) { Sql(file, "CREATE TABLE scores (name TEXT); INSERT INTO scores VALUES ('Ann')"); }},
        {"a link to a missing file", [](const fs::path& file) { fs::create_symlink("elsewhere.mdb", file); }},
        {"no file but the log of a journal deleted after a crash",
         [](const fs::path& file) {
             MakeJournal(file, {19, 18});
             Sql(file, "INSERT INTO moves VALUES (17)", /*keepLog=*/true);
             fs::remove(file);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder fresh;
        const fs::path journalFile = fresh.path() / "moves.mdb";
        c.make(journalFile);
        EXPECT_TRUE(Journal(journalFile).Records().empty());
        MakeJournal(journalFile, {19, -1});
        EXPECT_EQ(Journal(journalFile).Records(), (Records{19, -1}));
        if (std::string(c.what) == "a database without the table") {
            EXPECT_EQ(Sql(journalFile, "SELECT name FROM scores"), std::vector<std::string>{"Ann"});
        }
    }
}

TEST_F(JournalTest, DeleteLastRecordTakesBackTheNewestAndAppendingGoesOn) {
    // Undo removes only the newest record; a move played again is appended after the
    // rest, and both changes are in the file.
    {
        Journal journal(file);
        journal.ClearJournal();
        for (std::int16_t value : {19, 18, -2}) journal.RecordMove(value);
        journal.DeleteLastRecord();
        EXPECT_EQ(journal.Records(), (Records{19, 18}));
        EXPECT_EQ(journal.LastRecord(), 18);
        EXPECT_EQ(journal.RecordCount(), 2);
        journal.RecordMove(-2);
        journal.RecordMove(17);
        EXPECT_EQ(journal.Records(), (Records{19, 18, -2, 17}));
        journal.DeleteLastRecord();
    }
    EXPECT_EQ(Journal(file).Records(), (Records{19, 18, -2}));

    Journal empty(file);
    empty.ClearJournal();
    const std::string nothing = Message(file, "it holds no record to take back.");
    EXPECT_EQ(ErrorOf([&] { empty.LastRecord(); }), nothing);
    EXPECT_EQ(ErrorOf([&] { empty.DeleteLastRecord(); }), nothing);
}

TEST_F(JournalTest, ValuesThatAreNeitherMoveNorPassAreRefused) {
    // Such a value is not written, and one that another program wrote is an error when
    // read back, never a square index.
    {
        Journal journal(file);
        journal.ClearJournal();
        journal.RecordMove(19);
        for (std::int16_t value : {64, -3, 1000})
            EXPECT_EQ(ErrorOf([&] { journal.RecordMove(value); }),
                      Message(file, std::to_string(value) + " is neither a move nor a pass, so it was not recorded."));
        EXPECT_EQ(journal.Records(), Records{19});
    }
    struct Case {
        const char* stored;
        const char* shown;
    };
    for (const Case c : {Case{"64", "64"}, {"-3", "-3"}, {"100000", "100000"}, {"'e4'", "not a whole number"},
                         {"NULL", "not a whole number"}, {"19.5", "not a whole number"}}) {
        SCOPED_TRACE(c.stored);
        Sql(file, std::string("DELETE FROM moves; INSERT INTO moves VALUES (") + c.stored + ")");
        Journal journal(file);
        const std::string error =
            Message(file, std::string("it holds a record that is neither a move nor a pass (") + c.shown + ").");
        EXPECT_EQ(ErrorOf([&] { journal.Records(); }), error);
        EXPECT_EQ(ErrorOf([&] { journal.LastRecord(); }), error);
    }
}

TEST_F(JournalTest, RefusesAFileThatIsNotItsJournalOrIsDamagedAndLeavesItAsItIs) {
    // Opening names the file and what is wrong, and every file in the folder is byte for
    // byte as it was: nothing rewritten, recreated, switched to another journal mode or
    // left behind.
    const std::string notJournal = "the file is not a Zellan move journal ";
    const std::string damaged = "the file is damaged (database disk image is malformed).";
    const std::string leftAsItIs = " It has been left as it is.";
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::string cause;
    };
    const Case cases[] = {
        {"a text file",
         [](const fs::path& file) { WriteBytes(file, "Black 19, White 18, Black 17\n"); },
         notJournal + "(file is not a database)." + leftAsItIs},
        {"a table moves without the field moves",
         [](const fs::path& file) { Sql(file, "CREATE TABLE moves (square INTEGER); INSERT INTO moves VALUES (19)"); },
         notJournal + "(its table moves has no field moves)." + leftAsItIs},
        {"moves being a view",
         [](const fs::path& file) {
             Sql(file, "CREATE TABLE games (moves INTEGER); CREATE VIEW moves AS SELECT moves FROM games");
         },
         notJournal + "(moves is not a table)." + leftAsItIs},
        {"a journal with garbage over its middle pages",
         [](const fs::path& file) {
             MakeLongJournal(file);
             WriteBytes(file, std::string(3 * 1024, 'Z'), static_cast<std::streamoff>(fs::file_size(file) / 2));
         },
         damaged + leftAsItIs},
        {"a truncated journal",
         [](const fs::path& file) {
             MakeLongJournal(file);
             fs::resize_file(file, fs::file_size(file) / 2);
         },
         damaged + leftAsItIs},
        {"a damaged journal beside the log of a killed game",
         [](const fs::path& file) {
             MakeLongJournal(file);
             WriteBytes(file, std::string(2 * 1024, 'Z'), static_cast<std::streamoff>(fs::file_size(file) / 2));
             Sql(file, "INSERT INTO moves VALUES (19)", /*keepLog=*/true);
         },
         damaged + leftAsItIs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder other;
        const fs::path foreign = other.path() / "moves.mdb";
        c.make(foreign);
        const Snapshot before = SnapshotOf(other.path());
        EXPECT_EQ(ErrorOf([&] { Journal journal(foreign); }), Message(foreign, c.cause));
        EXPECT_EQ(SnapshotOf(other.path()), before);
    }
}

TEST_F(JournalTest, AFailureIsToldWholeInThePlayersLanguage) {
    // The message is one sentence of the language with the file and the cause in it,
    // the cause a whole text of its own; SQLite's words and the numbers go in as they
    // are, and "It has been left as it is." follows for a refused file only.
    const zellan::testing::StandInLanguage language{
        {"Journal", "Zellan cannot use its move journal %1: %2.", {"Zugprotokoll %1 unbrauchbar: %2."}},
        {"Journal", "It has been left as it is.", {"Es bleibt, wie es ist."}},
        {"Journal", "the file is not a Zellan move journal (%1)", {"kein Zugprotokoll (%1)"}},
        {"Journal", "the file is not a Zellan move journal (its table moves has no field moves)",
         {"kein Zugprotokoll (ohne Feld moves)"}},
        {"Journal", "%1 is neither a move nor a pass, so it was not recorded", {"%1 ist weder Zug noch Passen"}},
    };
    const fs::path text = folder.path() / "text.mdb";
    WriteBytes(text, "Black 19, White 18\n");
    const fs::path noField = folder.path() / "nofield.mdb";
    Sql(noField, "CREATE TABLE moves (square INTEGER)");
    struct Case {
        const char* what;
        std::function<void()> action;
        std::string said;
    };
    const Case cases[] = {
        {"a text file", [&] { Journal journal(text); },
         "Zugprotokoll " + text.string() + " unbrauchbar: kein Zugprotokoll (file is not a database). Es bleibt, wie es ist."},
        {"a table without the field", [&] { Journal journal(noField); },
         "Zugprotokoll " + noField.string() + " unbrauchbar: kein Zugprotokoll (ohne Feld moves). Es bleibt, wie es ist."},
        {"a value that is no record", [&] { Journal(file).RecordMove(64); },
         "Zugprotokoll " + file.string() + " unbrauchbar: 64 ist weder Zug noch Passen."},
        {"nothing to take back", [&] { Journal(file).DeleteLastRecord(); },
         "Zugprotokoll " + file.string() + " unbrauchbar: [it holds no record to take back]."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.action();
            ADD_FAILURE() << "no failure";
        } catch (const JournalError& error) {
            EXPECT_EQ(error.Message(language), c.said);
            EXPECT_EQ(error.Message(English()), error.what());
        }
    }
}

TEST_F(JournalTest, OnlyAFileThatKeepsEveryMoveAsAPlainAppendIsAJournal) {
    // A file whose table moves would refuse, change or lose an appended record, or that
    // brings SQL of its own to run, is refused with every file in its folder as it was.
    // Extra optional fields and other tables are accepted and left alone, and moves
    // are then recorded and read back as whole numbers. Opening never computes a
    // generated column or a CHECK of the file's rows, not even one that would fail.
    struct Case {
        const char* what;
        const char* sql;     // builds the file
        const char* cause;   // the refusal, or nullptr: accepted
        const char* kept;    // accepted: a query whose answer the journal must not change
    };
    const Case cases[] = {
        {"a trigger that erases every move", "CREATE TABLE moves (moves INTEGER);"
         "CREATE TRIGGER erase AFTER INSERT ON moves BEGIN DELETE FROM moves; END", "it holds a trigger", nullptr},
        {"a trigger on another table", "CREATE TABLE moves (moves INTEGER); CREATE TABLE log (line TEXT);"
         "CREATE TRIGGER keep AFTER INSERT ON log BEGIN DELETE FROM log; END", "it holds a trigger", nullptr},
        {"a view made writable by a trigger", "CREATE TABLE games (moves INTEGER);"
         "CREATE VIEW moves AS SELECT moves FROM games;"
         "CREATE TRIGGER add_move INSTEAD OF INSERT ON moves BEGIN INSERT INTO games VALUES (NEW.moves); END",
         "it holds a trigger", nullptr},
        {"moves being an index", "CREATE TABLE games (moves INTEGER); CREATE INDEX moves ON games (moves)",
         "moves is not a table", nullptr},
        {"a virtual table", "CREATE VIRTUAL TABLE moves USING rtree(moves, low, high)", "moves is a virtual table",
         nullptr},
        {"a WITHOUT ROWID table", "CREATE TABLE moves (moves INTEGER PRIMARY KEY) WITHOUT ROWID",
         "its table moves is a WITHOUT ROWID table", nullptr},
        {"moves as the rowid", "CREATE TABLE moves (moves INTEGER PRIMARY KEY)", "its table moves has a primary key",
         nullptr},
        {"a primary key of its own", "CREATE TABLE moves (id INTEGER PRIMARY KEY, moves INTEGER)",
         "its table moves has a primary key", nullptr},
        {"a generated field moves", "CREATE TABLE moves (square INTEGER, moves INTEGER AS (square - 1))",
         "it holds a generated column", nullptr},
        // Its row was stored before the column was declared, as SQLite would not store a
        // row whose column it cannot compute: abs() of the smallest integer overflows.
        {"a generated column in another table, with a row it cannot be computed for",
         "CREATE TABLE moves (moves INTEGER); CREATE TABLE games (a INTEGER);"
         "INSERT INTO games VALUES (-9223372036854775808); PRAGMA writable_schema = ON;"
         "UPDATE sqlite_schema SET sql = 'CREATE TABLE games (a INTEGER, b INTEGER NOT NULL AS (abs(a)))'"
         " WHERE name = 'games'",
         "it holds a generated column", nullptr},
        {"a required field", "CREATE TABLE moves (moves INTEGER, player TEXT NOT NULL)",
         "its table moves has a field that must be filled in", nullptr},
        {"a field with a default", "CREATE TABLE moves (moves INTEGER, played TEXT DEFAULT CURRENT_TIMESTAMP)",
         "its table moves has a field with a default value", nullptr},
        {"a field named rowid", "CREATE TABLE moves (moves INTEGER, rowid INTEGER)",
         "its table moves has a field named rowid", nullptr},
        {"a UNIQUE field", "CREATE TABLE moves (moves INTEGER UNIQUE)", "its table moves has a UNIQUE constraint",
         nullptr},
        {"a partial index on an expression",
         "CREATE TABLE moves (moves INTEGER); CREATE INDEX squares ON moves (abs(moves)) WHERE moves >= 0",
         "its table moves has an index", nullptr},
        {"a foreign key", "CREATE TABLE games (id INTEGER PRIMARY KEY);"
         "CREATE TABLE moves (moves INTEGER, game INTEGER REFERENCES games (id))", "its table moves has a foreign key",
         nullptr},
        {"a CHECK that refuses passes", "CREATE TABLE moves (moves INTEGER CHECK (moves >= 0))",
         "its table moves has a CHECK constraint", nullptr},
        {"a CHECK of the table", "CREATE TABLE moves (moves INTEGER, note TEXT, CHECK (note IS NULL))",
         "its table moves has a CHECK constraint", nullptr},
        {"an extra optional field", "CREATE TABLE moves (moves INTEGER, note TEXT)", nullptr,
         "SELECT count(*) FROM moves WHERE note IS NOT NULL"},
        {"moves without a type, NOT NULL and a default", "CREATE TABLE moves (moves NOT NULL DEFAULT 0, seen DATE)",
         nullptr, nullptr},
        {"moves NUMERIC with a collation", "CREATE TABLE moves (moves NUMERIC COLLATE NOCASE)", nullptr, nullptr},
        {"a STRICT table", "CREATE TABLE moves (moves INT, note ANY) STRICT", nullptr, nullptr},
        {"a CHECK in another table, with a row it cannot be computed for",
         "CREATE TABLE moves (moves INTEGER); CREATE TABLE games (a INTEGER CHECK (abs(a) >= 0));"
         "PRAGMA ignore_check_constraints = ON; INSERT INTO games VALUES (-9223372036854775808)",
         nullptr, "SELECT a FROM games"},
        {"other tables with their own constraints, indexes, views and a cascade from moves",
         "CREATE TABLE moves (moves INTEGER);"
         "CREATE TABLE games (id INTEGER PRIMARY KEY, winner TEXT NOT NULL CHECK (winner IN ('Black', 'White')));"
         "CREATE INDEX winners ON games (lower(winner)); CREATE VIEW wins AS SELECT winner FROM games;"
         "CREATE TABLE notes (move INTEGER REFERENCES moves (rowid) ON DELETE CASCADE, text TEXT);"
         "INSERT INTO games (winner) VALUES ('Black'); INSERT INTO notes VALUES (1, 'a fine first move')",
         nullptr, "SELECT (SELECT group_concat(winner) FROM games) || ' ' || (SELECT group_concat(text) FROM notes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectJudgedAsAJournal(c.sql, c.cause, c.kept);
    }
}

TEST_F(JournalTest, DeclaredTypeOfMovesIsJudgedByTheAffinitySqliteGivesIt) {
    // SQLite gives a declared type its affinity by the first rule that holds, in any
    // letter case: it contains INT: INTEGER; CHAR, CLOB or TEXT: TEXT; BLOB, or there
    // is no type: BLOB; REAL, FLOA or DOUB: REAL; otherwise NUMERIC. REAL and TEXT
    // affinity store a whole number as another value, so they are refused. A STRICT
    // table knows six types, of which INT, INTEGER and ANY keep a whole number.
    struct Case {
        const char* type;
        bool strict;
        const char* affinity;  // as SQLite gives it; the type itself in a STRICT table
        bool keeps;            // keeps a whole number, so the file is a journal
    };
    const Case cases[] = {
        {"INTEGER", false, "INTEGER", true},
        {"int", false, "INTEGER", true},
        {"UNSIGNED BIG INT", false, "INTEGER", true},
        {"FLOATING POINT", false, "INTEGER", true},
        {"CHARINT", false, "INTEGER", true},
        {"TEXT", false, "TEXT", false},
        {"VARCHAR(8)", false, "TEXT", false},
        {"NATIVE CHARACTER(70)", false, "TEXT", false},
        {"CLOB", false, "TEXT", false},
        {"BLOB", false, "BLOB", true},
        {"", false, "BLOB", true},
        {"REAL", false, "REAL", false},
        {"FLOAT", false, "REAL", false},
        {"Float", false, "REAL", false},
        {"DOUBLE", false, "REAL", false},
        {"DOUBLE PRECISION", false, "REAL", false},
        {"NUMERIC", false, "NUMERIC", true},
        {"DECIMAL(10,5)", false, "NUMERIC", true},
        {"BOOLEAN", false, "NUMERIC", true},
        {"DATE", false, "NUMERIC", true},
        {"STRING", false, "NUMERIC", true},
        {"INT", true, "INT", true},
        {"integer", true, "INTEGER", true},
        {"ANY", true, "ANY", true},
        {"REAL", true, "REAL", false},
        {"TEXT", true, "TEXT", false},
        {"BLOB", true, "BLOB", false},
    };
    for (const Case& c : cases) {
        const std::string table =
            std::string("CREATE TABLE moves (moves ") + c.type + ")" + (c.strict ? " STRICT" : "");
        SCOPED_TRACE(::testing::Message() << table << ": " << c.affinity);
        ExpectJudgedAsAJournal(table, c.keeps ? nullptr : "its field moves does not keep whole numbers");
    }
}

TEST_F(JournalTest, ReadOnlyFileOrFolderIsReportedAtOpening) {
    // The game clears the journal at start-up anyway, so a journal it may not write is
    // refused at once, with nothing written.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        fs::perms filePerms;
        fs::perms folderPerms;
        const char* cause;
    };
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms readWrite = readOnly | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const fs::perms all = fs::perms::all;
    const fs::perms listOnly = fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);
    const Case cases[] = {
        {"read-only journal", [](const fs::path& file) { MakeJournal(file, {19}); }, readOnly, all,
         "the file is read-only."},
        {"journal in a read-only folder", [](const fs::path& file) { MakeJournal(file, {19}); }, readWrite, listOnly,
         "its folder is read-only."},
        {"no journal in a read-only folder", [](const fs::path&) {}, readWrite, listOnly, "its folder is read-only."},
        {"journal made by another program in a read-only folder",
         [](const fs::path& file) { Sql(file, "CREATE TABLE moves (moves INTEGER); INSERT INTO moves VALUES (19)"); },
         readWrite, listOnly, "its folder is read-only."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder other;
        const fs::path journalFile = other.path() / "moves.mdb";
        c.make(journalFile);
        if (fs::exists(journalFile)) fs::permissions(journalFile, c.filePerms);
        fs::permissions(other.path(), c.folderPerms);
        const Snapshot before = SnapshotOf(other.path());
        const std::string message = InChild([&] {
            if (std::string why = BecomeNobodyIfRoot(); !why.empty()) return why;
            Journal journal(journalFile);
            return std::string("opened");
        });
        EXPECT_EQ(message, Message(journalFile, c.cause));
        EXPECT_EQ(SnapshotOf(other.path()), before);
    }
}

TEST_F(JournalTest, SecondCopyOfTheGameIsRefusedAtOnceWhileTheFirstHoldsTheJournal) {
    // Opening alone takes the journal. The second copy runs in a process of its own,
    // as a second game window does, and is refused without waiting for the lock and
    // without touching a file.
    {
        Journal first(file);
        for (int moves = 0; moves < 2; ++moves) {
            const std::string before = ContentsSeenFromOutside(folder.path());
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(RunHelper("open", file), inUse + "\n");
            // A bound far above starting a process; waiting for the lock would take
            // seconds.
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
            EXPECT_EQ(ContentsSeenFromOutside(folder.path()), before);
            first.RecordMove(static_cast<std::int16_t>(19 + moves));
        }
        EXPECT_EQ(first.Records(), (Records{19, 20}));
    }
    EXPECT_EQ(RunHelper("open", file), "opened\n");
}

TEST_F(JournalTest, SecondJournalInTheSameProcessIsRefusedAndTheFirstKeepsItsLock) {
    // SQLite keeps lock state per process as well; a refused opening in this process
    // must not get in, nor release the first one's lock when it closes its descriptor.
    Journal first(file);
    first.ClearJournal();
    first.RecordMove(19);
    EXPECT_EQ(ErrorOf([&] { Journal second(file); }), inUse);
    try {
        Journal second(file);
    } catch (const JournalError& error) {
        EXPECT_TRUE(error.InUse()) << "the refusal must tell the game another copy holds the file";
    }
    EXPECT_EQ(RunHelper("open", file), inUse + "\n");
    first.RecordMove(18);
    EXPECT_EQ(first.Records(), (Records{19, 18}));
}

TEST_F(JournalTest, FailedWriteIsReportedAndLosesNoEarlierRecord) {
    // A file size limit makes every write fail; with SIGXFSZ ignored the write returns
    // an error instead of ending the process.
    MakeJournal(file, {19, 18, 17});
    const std::string message = InChild([&] {
        Journal journal(file);
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1, 1};
        setrlimit(RLIMIT_FSIZE, &limit);
        journal.RecordMove(16);
        return std::string("recorded");
    });
    EXPECT_EQ(message, Message(file, "the file could not be written (disk I/O error)."));
    EXPECT_EQ(Sql(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    EXPECT_EQ(Journal(file).Records(), (Records{19, 18, 17}));
}

TEST_F(JournalTest, FullDiskIsReportedAndLosesNoEarlierRecord) {
    // A small tmpfs of the child's own stands in for the disk; moves are recorded until
    // it is full, and every move confirmed before is still there afterwards.
    const std::string outcome = InChild([&]() -> std::string {
        if (std::string why = MountSmallDisk(folder.path()); !why.empty()) return "skip: " + why;
        const fs::path filler = folder.path() / "filler";
        Records confirmed;
        std::string message = "the disk never filled";
        {
            Journal journal(file);
            journal.ClearJournal();
            for (std::int16_t value : {19, 18, 17}) {
                journal.RecordMove(value);
                confirmed.push_back(value);
            }
            FillDisk(filler);
            try {
                for (std::int16_t value = 0; value < 64; ++value) {
                    journal.RecordMove(value);
                    confirmed.push_back(value);
                }
            } catch (const JournalError& error) {
                message = error.what();
            }
            fs::remove(filler);
        }
        if (Journal(file).Records() != confirmed) message += " Records were lost.";
        return message;
    });
    if (outcome.rfind("skip: ", 0) == 0) GTEST_SKIP() << outcome.substr(6);
    EXPECT_EQ(outcome, Message(file, "the disk is full."));
}

TEST_F(JournalTest, KilledGameLosesNoConfirmedRecordAndLeavesASoundFile) {
    // The helper appends records and confirms each commit; it is killed at random
    // moments, including while it creates or reopens the file. After every kill the
    // file must open cleanly and hold exactly the appended sequence up to at least the
    // last confirmed record (and at most the one being written). Each check runs on a
    // copy, so the next round starts from the files exactly as the kill left them.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(0, 25);
    long long confirmed = 0;
    long long held = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        const Helper helper = StartHelper("append", file);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        kill(helper.pid, SIGKILL);
        std::istringstream lines(FinishHelper(helper));
        long long lastConfirmed = -1;
        for (std::string line; std::getline(lines, line);) {
            ASSERT_EQ(line.find_first_not_of("0123456789"), std::string::npos) << line;
            lastConfirmed = std::stoll(line);
        }
        if (lastConfirmed >= 0) confirmed = lastConfirmed;
        const long long atMost = (lastConfirmed >= 0 ? lastConfirmed : held) + 1;

        TempFolder copy;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            fs::copy_file(entry.path(), copy.path() / entry.path().filename());
        const fs::path copied = copy.path() / "moves.mdb";
        ASSERT_EQ(Sql(copied, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
        std::vector<std::string> records;
        if (Sql(copied, "SELECT count(*) FROM sqlite_schema WHERE name = 'moves'") == std::vector<std::string>{"1"})
            records = Sql(copied, "SELECT moves FROM moves ORDER BY rowid");
        const auto count = static_cast<long long>(records.size());
        ASSERT_GE(count, confirmed);
        ASSERT_LE(count, atMost);
        for (long long n = 0; n < count; ++n) ASSERT_EQ(records[n], std::to_string(AppendedValue(n))) << "record " << n;
        held = count;
    }
    EXPECT_EQ(Journal(file).RecordCount(), held);
}

TEST_F(JournalTest, KilledWhileCreatingTheJournalLeavesNothingTheNextStartRefuses) {
    // A process starts as the game does in a folder without a journal and is killed at
    // a random moment of its start: while the journal is made, opened or cleared. The
    // next start accepts whatever is left and finds the journal empty, and afterwards
    // the folder holds the journal and nothing else: no half-made or temporary file.
    // The process is a fork of this one, so that the moments fall on the start itself
    // rather than on loading a program.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    auto startInChild = [](const fs::path& journalFile) {
        const pid_t pid = fork();
        if (pid == 0) {
            try {
                Journal journal(journalFile);
                journal.ClearJournal();
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        return pid;
    };
    // The shortest of a few whole starts: killing after the start has ended tests
    // nothing.
    long long wholeStartUs = std::numeric_limits<long long>::max();
    for (int round = 0; round < 5; ++round) {
        TempFolder fresh;
        const auto start = std::chrono::steady_clock::now();
        int status = -1;
        waitpid(startInChild(fresh.path() / "moves.mdb"), &status, 0);
        ASSERT_EQ(status, 0);
        wholeStartUs = std::min<long long>(
            wholeStartUs,
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
    }
    std::uniform_int_distribution<long long> delayUs(0, wholeStartUs);
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        TempFolder fresh;
        const fs::path journalFile = fresh.path() / "moves.mdb";
        const pid_t pid = startInChild(journalFile);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        kill(pid, SIGKILL);
        int status = -1;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
        EXPECT_EQ(ErrorOf([&] {
                      Journal journal(journalFile);
                      journal.ClearJournal();
                      EXPECT_EQ(journal.RecordCount(), 0);
                  }),
                  "");
        EXPECT_EQ(NamesIn(fresh.path()), std::vector<std::string>{"moves.mdb"});
    }
}

TEST_F(JournalTest, PowerCutWhileTheJournalIsMadeInOneStepLeavesNoneOrOneTheNextStartOpens) {
    // A start in a folder without a journal loses power at each of its steps in turn:
    // as the unnamed file is made, written, synced and linked, as the folder is synced
    // and as SQLite opens the new journal; and right after a start that returned. Each
    // cut loses what was not synced, or keeps a random part of it. Afterwards moves.mdb
    // is missing or the next start opens it and finds it empty, and the journal of a
    // start that returned is still there.
    if (!MakesUnnamedFiles(folder.path())) GTEST_SKIP() << "no unnamed files (O_TMPFILE) on " << folder.path();
    std::mt19937 random(17);  // the same outcomes in every run
    bool startReturned = false;
    for (long long cut = 0; !startReturned; ++cut) {
        for (int trial = 0; trial < 40; ++trial) {
            SCOPED_TRACE(::testing::Message() << "cut after " << cut << " changes, trial " << trial);
            TempFolder fresh;
            const fs::path journalFile = fresh.path() / "moves.mdb";
            PowerLoss::Watch();
            PowerLoss::CutAfter(cut);
            bool started = false;
            try {
                Journal journal(journalFile, PowerLoss::VfsName, &PowerLoss::Calls);
                started = startReturned = true;
                PowerLoss::CutAfter(0);
            } catch (const JournalError& error) {
                ASSERT_TRUE(PowerLoss::IsOff()) << error.what();
            }
            PowerLoss::Restore(random, /*keepSome=*/trial % 2 == 1);
            if (started) {
                EXPECT_TRUE(fs::exists(journalFile)) << "the start that returned left no journal";
            }
            EXPECT_EQ(ErrorOf([&] { Journal(journalFile).ClearJournal(); }), "") << "the next start";
            EXPECT_EQ(NamesIn(fresh.path()), std::vector<std::string>{"moves.mdb"});
        }
    }
}

TEST_F(JournalTest, PowerCutAtAnyMomentLosesNoConfirmedChangeAndLeavesASoundFile) {
    // The journal is driven through appends, undos, clears, closings and creations on a
    // disk that loses power at a random change, losing what was not synced or keeping a
    // random part of it. After every cut the file passes integrity_check, and the next
    // opening succeeds and finds exactly the records left by the calls that had
    // returned, or those changed by the call that was running. Each round goes on from
    // the files exactly as the last cut left them; every tenth starts without a file.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> cutAfter(0, 20), operations(1, 10), action(0, 9), value(-2, 63);
    std::bernoulli_distribution coin(0.5);
    std::vector<Records> possible = {{}};  // what the journal may hold after the last cut
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        const bool fresh = round % 10 == 0;
        if (fresh) {
            for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove(entry.path());
            possible = {{}};
        } else if (fs::exists(file)) {
            TempFolder copy;
            for (const auto& entry : fs::directory_iterator(folder.path()))
                fs::copy_file(entry.path(), copy.path() / entry.path().filename());
            // Unsynced: closing the copy copies its log into it.
            ASSERT_EQ(Sql(copy.path() / "moves.mdb", "PRAGMA synchronous = OFF; PRAGMA integrity_check"),
                      std::vector<std::string>{"ok"});
        }

        PowerLoss::Watch();
        if (fresh) PowerLoss::CutAfter(cutAfter(random));
        Records held;
        std::unique_ptr<Journal> journal;
        try {
            journal = std::make_unique<Journal>(file, PowerLoss::VfsName);
            held = journal->Records();
        } catch (const JournalError& error) {
            ASSERT_TRUE(PowerLoss::IsOff()) << error.what();
        }
        if (journal != nullptr) {
            ASSERT_TRUE(std::find(possible.begin(), possible.end(), held) != possible.end())
                << "holds " << ::testing::PrintToString(held) << ", expected " << ::testing::PrintToString(possible);
            if (!fresh) PowerLoss::CutAfter(cutAfter(random));
            possible = {held};
            for (int n = operations(random); n > 0 && journal != nullptr; --n) {
                Records after = held;
                std::function<void()> call;
                const int what = action(random);
                if (what < 6 || held.empty()) {
                    const auto record = static_cast<std::int16_t>(value(random));
                    after.push_back(record);
                    // By value: the call runs after this block has ended.
                    call = [&journal, record] { journal->RecordMove(record); };
                } else if (what < 8) {
                    after.pop_back();
                    call = [&] { journal->DeleteLastRecord(); };
                } else if (what < 9) {
                    after.clear();
                    call = [&] { journal->ClearJournal(); };
                } else {
                    call = [&] {
                        journal.reset();
                        journal = std::make_unique<Journal>(file, PowerLoss::VfsName);
                    };
                }
                try {
                    call();
                } catch (const JournalError& error) {
                    ASSERT_TRUE(PowerLoss::IsOff()) << error.what();
                    possible = {held, after};
                    journal.reset();
                    break;
                }
                held = after;
                possible = {held};
            }
        }
        // Power that stayed on goes off now, with the journal open or after closing it.
        if (coin(random)) PowerLoss::CutAfter(0);
        journal.reset();
        PowerLoss::Restore(random, /*keepSome=*/coin(random));
    }
    ASSERT_EQ(Sql(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    const Records last = Journal(file).Records();
    EXPECT_TRUE(std::find(possible.begin(), possible.end(), last) != possible.end())
        << "holds " << ::testing::PrintToString(last) << ", expected " << ::testing::PrintToString(possible);
}

}  // namespace
