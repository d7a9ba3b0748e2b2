// click_bench [FOLDER] [GAMES]: click-to-rest latency of a move in the real window.
//
// Each move of a scripted game (59 moves, no message box) is a mouse press and release
// sent to its square; the time runs from the press to the window at rest: the click
// handled, the record durably committed, every pending event and repaint processed.
// The journal lives in FOLDER (default: the current folder). Run it once with FOLDER
// on the disk the game uses and once on a tmpfs such as /dev/shm, whose fsync costs
// nothing: the difference of the two is the journal's commit, the tmpfs figure is
// everything else. bench/click.sh does both under Xvfb.
#include "Journal.h"
#include "frmMain.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

// A game Black wins on the last square; the first 59 moves show no message.
constexpr short Moves[] = {43, 26, 21, 29, 17, 25, 37, 30, 19, 9,  24, 13, 23, 39, 22, 45, 4,  42, 41, 44,
                           1,  15, 20, 14, 53, 38, 31, 61, 47, 50, 58, 5,  54, 51, 60, 34, 6,  10, 12, 33,
                           32, 59, 3,  8,  52, 57, 18, 16, 49, 48, 40, 2,  0,  62, 7,  55, 56, 11, 63};

void Click(QWidget* target) {
    const QPointF centre(target->width() / 2.0, target->height() / 2.0);
    const QPointF global = target->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

void SettleWindow() {
    QApplication::sendPostedEvents();
    QApplication::processEvents(QEventLoop::AllEvents);
}

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc > 1) std::filesystem::current_path(argv[1]);
    const int games = argc > 2 ? std::atoi(argv[2]) : 10;

    zellan::Journal journal;
    zellan::frmMain window(journal);
    window.Load();
    window.ShowCentred();
    for (int i = 0; i < 20; ++i) SettleWindow();

    std::vector<double> samples;
    for (int game = 0; game < games; ++game) {
        Click(window.findChild<QWidget*>(QStringLiteral("cmdNewGame")));
        SettleWindow();
        for (short square : Moves) {
            QWidget* target = window.findChild<QWidget*>(QStringLiteral("imgChess%1").arg(square));
            const auto begin = std::chrono::steady_clock::now();
            Click(target);
            SettleWindow();
            const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - begin;
            samples.push_back(elapsed.count());
        }
        if (journal.RecordCount() != static_cast<int>(std::size(Moves))) {
            std::fprintf(stderr, "the scripted game was not played as written\n");
            return 1;
        }
    }
    std::printf("click-to-rest over %zu moves: median %.3f ms, p99 %.3f ms, max %.3f ms\n", samples.size(),
                Percentile(samples, 0.5), Percentile(samples, 0.99), Percentile(samples, 1.0));
    return 0;
}
