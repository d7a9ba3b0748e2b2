// journal_bench [FOLDER]: what the move journal costs on the disk under FOLDER (the
// current folder by default), beside the disk's own price for making a write durable.
// Works in a fresh subfolder and removes it afterwards.
//
//   fdatasync in place     8 bytes written over a file, then fdatasync: the cheapest
//                          durable write the disk offers
//   fdatasync appending    8 bytes appended, then fdatasync: the file grows as well
//   RecordMove             one durable append, in the first game of a session (the
//                          log grows) and in the games after it (the log is reused)
//   ClearJournal           emptying a journal of 60 records
//   open                   opening a journal of 60 records
//   close after a game     closing it after 60 moves (the log is copied into the file)
//   first start            what the game does before its window shows, in a folder
//                          without a journal: the journal is created, then cleared
//   usual start            the same with the journal of the last game present (60
//                          records, closed cleanly)
#include "Journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace zellan;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int GameLength = 60;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Report(const char* what, std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const double median = samples[samples.size() / 2];
    const double p99 = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
    std::printf("%-22s %9.3f %9.3f %6zu\n", what, median, p99, samples.size());
}

// `write` puts 8 bytes somewhere in the file; each sample is that plus an fdatasync.
std::vector<double> TimeDataSyncs(const fs::path& file, int count,
                                  const std::function<void(int fd, int i)>& write) {
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        std::perror(file.c_str());
        std::exit(1);
    }
    // Blocks already on the disk, so that writing in place changes no file size.
    const std::string block(4096, '\0');
    for (int i = 0; i < 64; ++i)
        if (::write(fd, block.data(), block.size()) != static_cast<ssize_t>(block.size())) std::exit(1);
    fsync(fd);
    std::vector<double> samples;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        write(fd, i);
        fdatasync(fd);
        samples.push_back(MillisecondsSince(start));
    }
    close(fd);
    fs::remove(file);
    return samples;
}

void FillGame(Journal& journal) {
    for (int i = 0; i < GameLength; ++i) journal.RecordMove(static_cast<std::int16_t>(i));
}

}  // namespace

int main(int argc, char** argv) {
    std::string pattern = (fs::path(argc > 1 ? argv[1] : ".") / "journal-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror(pattern.c_str());
        return 1;
    }
    const fs::path folder = pattern;
    const fs::path file = folder / "moves.mdb";
    std::printf("in %s\n%-22s %9s %9s %6s\n", fs::absolute(folder).c_str(), "ms", "median", "p99", "n");

    const char bytes[8] = {'Z', 'e', 'l', 'l', 'a', 'n', '\n', '\0'};
    Report("fdatasync in place", TimeDataSyncs(folder / "probe", 300, [&](int fd, int i) {
               if (pwrite(fd, bytes, sizeof bytes, (i % 64) * 4096) != sizeof bytes) std::exit(1);
           }));
    Report("fdatasync appending", TimeDataSyncs(folder / "probe", 300, [&](int fd, int) {
               if (write(fd, bytes, sizeof bytes) != sizeof bytes) std::exit(1);
           }));

    {
        // The first game after start-up grows the log; the games after a New Game
        // write over it.
        std::vector<double> firstGame, nextGames;
        for (int session = 0; session < 5; ++session) {
            Journal journal(file);
            for (int game = 0; game < 2; ++game) {
                journal.ClearJournal();
                for (int i = 0; i < GameLength; ++i) {
                    const auto start = Clock::now();
                    journal.RecordMove(static_cast<std::int16_t>(i));
                    (game == 0 ? firstGame : nextGames).push_back(MillisecondsSince(start));
                }
            }
        }
        Report("RecordMove, 1st game", firstGame);
        Report("RecordMove, next games", nextGames);
    }
    {
        std::vector<double> samples;
        Journal journal(file);
        for (int round = 0; round < 50; ++round) {
            FillGame(journal);
            const auto start = Clock::now();
            journal.ClearJournal();
            samples.push_back(MillisecondsSince(start));
        }
        Report("ClearJournal (60)", samples);
    }
    {
        // A start-up finds the 60 records of the last game; the game played before
        // closing leaves 60 records' worth of log to copy into the file.
        std::vector<double> opening, closing;
        for (int round = 0; round < 50; ++round) {
            auto start = Clock::now();
            auto journal = std::make_unique<Journal>(file);
            opening.push_back(MillisecondsSince(start));
            journal->ClearJournal();
            FillGame(*journal);
            start = Clock::now();
            journal.reset();
            closing.push_back(MillisecondsSince(start));
        }
        Report("open (60 records)", opening);
        Report("close after a game", closing);
    }
    {
        std::vector<double> first, usual;
        for (int round = 0; round < 30; ++round) {
            fs::remove(file);
            auto start = Clock::now();
            auto journal = std::make_unique<Journal>(file);
            journal->ClearJournal();
            first.push_back(MillisecondsSince(start));
            FillGame(*journal);
            journal.reset();
            start = Clock::now();
            journal = std::make_unique<Journal>(file);
            journal->ClearJournal();
            usual.push_back(MillisecondsSince(start));
        }
        Report("first start", first);
        Report("usual start (60)", usual);
    }
    fs::remove_all(folder);
    return 0;
}
