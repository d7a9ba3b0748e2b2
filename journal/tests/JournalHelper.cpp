// A second process for the journal tests, standing in for a second copy of the game or
// for a game that gets killed.
//
//   journal_helper open FILE     opens FILE as the game does, prints "opened" or the
//                                journal's message, and closes it again
//   journal_helper start FILE    the same, clearing the journal after opening it as the
//                                game does at start-up; prints "started". A start's
//                                syncs are counted on it with
//                                strace -e trace=fsync,fdatasync,sync_file_range
//   journal_helper append FILE   opens FILE and appends AppendedValue(n) for n = the
//                                record count onwards; after each record is committed
//                                prints the new record count on a line of its own
#include "AppendedValues.h"
#include "Journal.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

using namespace zellan;

namespace {

void Say(const std::string& line) {
    const std::string text = line + "\n";
    // One write per line, so that a kill never leaves half a line behind.
    if (write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(3);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s open|start|append FILE\n", argv[0]);
        return 2;
    }
    try {
        Journal journal(argv[2]);
        if (std::strcmp(argv[1], "open") == 0) {
            Say("opened");
            return 0;
        }
        if (std::strcmp(argv[1], "start") == 0) {
            journal.ClearJournal();
            Say("started");
            return 0;
        }
        // Bounded in case nobody kills us.
        for (long long n = journal.RecordCount(); n < 1'000'000; ++n) {
            journal.RecordMove(testing::AppendedValue(n));
            Say(std::to_string(n + 1));
        }
    } catch (const JournalError& error) {
        Say(error.what());
    }
    return 0;
}
