// Zellan: opens the journal in the current folder, loads the main window, and runs
// the game until Exit or until its last window is closed. Started on a journal that
// another running copy holds, it brings that copy's window to the front instead and
// ends with status 0.
#include "DesktopSession.h"
#include "Journal.h"
#include "JournalGuard.h"
#include "PlayersLanguage.h"
#include "RunningCopy.h"
#include "frmMain.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <future>
#include <memory>

namespace {

// Every start empties the journal.
std::unique_ptr<zellan::Journal> OpenJournal() {
    auto journal = std::make_unique<zellan::Journal>();
    journal->ClearJournal();
    return journal;
}

// The journal is held by another copy, which `inUse` says: that copy is asked to bring
// its window to the front, and null is returned. A copy that opened the journal a moment
// before this one answers only once its window is shown (a double click on the menu
// entry starts two copies), so this one asks again until it answers, and takes the
// journal itself if it is freed meanwhile. A JournalError when neither comes to pass.
std::unique_ptr<zellan::Journal> FrontOrTake(const QVariantMap& launch, const zellan::JournalError& inUse) {
    using zellan::RunningCopy;
    const QDeadlineTimer patience(10000);
    for (;;) {
        const RunningCopy::Answer answer = RunningCopy::BringToFront(launch);
        if (answer == RunningCopy::Answer::Fronted) return nullptr;
        if (answer == RunningCopy::Answer::None || patience.hasExpired()) throw inUse;
        QThread::msleep(100);
        try {
            return OpenJournal();
        } catch (const zellan::JournalError& error) {
            if (!error.InUse()) throw;
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    zellan::PrepareForQt();
    // The journal is opened, and emptied as every start empties it, while Qt starts up:
    // neither needs the other, and the time the journal spends on its file, disk syncs
    // included, is then hidden in Qt's. The window's load finds it empty already. SQLite
    // reads the environment as it starts, and Qt changes it (the X11 startup id), so
    // SQLite starts here first.
    zellan::Journal::StartEngine();
    auto opening = std::async(std::launch::async, OpenJournal);
    const QVariantMap launch = zellan::RunningCopy::LaunchData();
    QApplication app(argc, argv);
    zellan::SpeakDesktopLanguage();
    // The launcher's name: the Wayland app id, and the X11 window's desktop file.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zellan.zellan"));
    zellan::RunningCopy::HandOnLaunchToken(launch);

    std::unique_ptr<zellan::Journal> journal;
    std::unique_ptr<zellan::frmMain> window;
    try {
        try {
            journal = opening.get();
        } catch (const zellan::JournalError& error) {
            if (!error.InUse()) throw;
            journal = FrontOrTake(launch, error);
            if (!journal) return 0;
        }
        window = std::make_unique<zellan::frmMain>(*journal);
        window->Load();
    } catch (const zellan::JournalError& error) {
        // Before any window is shown: the message is all the player sees.
        zellan::ShowJournalError(error, zellan::Translations());
        return 1;
    }
    window->ShowCentred();
    zellan::RunningCopy::AnswerOnceShown(*window);
    return app.exec();
}
