// Zellan: opens the journal in the current folder, loads the main window, and runs
// the game until Exit or until its last window is closed.
#include "Journal.h"
#include "JournalGuard.h"
#include "frmMain.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    std::unique_ptr<zellan::Journal> journal;
    std::unique_ptr<zellan::frmMain> window;
    try {
        journal = std::make_unique<zellan::Journal>();
        window = std::make_unique<zellan::frmMain>(*journal);
        window->Load();
    } catch (const zellan::JournalError& error) {
        // Before any window is shown: the message is all the player sees.
        zellan::ShowJournalError(nullptr, error);
        return 1;
    }
    window->ShowCentred();
    return app.exec();
}
