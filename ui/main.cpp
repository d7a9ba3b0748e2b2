// Zellan: opens the journal in the current folder, loads the main window, and runs
// the game until Exit or until its last window is closed. Started on a journal that
// another running copy holds, it brings that copy's window to the front instead and
// ends with status 0.
#include "Journal.h"
#include "JournalGuard.h"
#include "RunningCopy.h"
#include "frmMain.h"

#include <QApplication>

#include <future>
#include <memory>

int main(int argc, char* argv[]) {
    // The journal is opened, and emptied as every start empties it, while Qt starts up:
    // neither needs the other, and the time the journal spends on its file, disk syncs
    // included, is then hidden in Qt's. The window's load finds it empty already. SQLite
    // reads the environment as it starts, and Qt changes it (the X11 startup id), so
    // SQLite starts here first.
    zellan::Journal::StartEngine();
    auto opening = std::async(std::launch::async, [] {
        auto journal = std::make_unique<zellan::Journal>();
        journal->ClearJournal();
        return journal;
    });
    const QVariantMap launch = zellan::RunningCopy::LaunchData();
    QApplication app(argc, argv);
    // The launcher's name: the Wayland app id, and the X11 window's desktop file.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zellan.zellan"));

    std::unique_ptr<zellan::Journal> journal;
    std::unique_ptr<zellan::frmMain> window;
    try {
        journal = opening.get();
        window = std::make_unique<zellan::frmMain>(*journal);
        window->Load();
    } catch (const zellan::JournalError& error) {
        if (error.InUse() && zellan::RunningCopy::BringToFront(launch)) return 0;
        // Before any window is shown: the message is all the player sees.
        zellan::ShowJournalError(error);
        return 1;
    }
    window->ShowCentred();
    zellan::RunningCopy::AnswerOnceShown(*window);
    return app.exec();
}
