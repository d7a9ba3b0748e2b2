#include "JournalGuard.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>

namespace zellan {

std::string JournalErrorTitle() { return QCoreApplication::translate("JournalGuard", "Zellan").toStdString(); }

void ShowJournalError(const JournalError& error, const Language& language) {
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(JournalErrorTitle()),
                    QString::fromStdString(error.Message(language)), QMessageBox::Ok);
    // The button's word is ours, in the player's language, as on the game's messages.
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("MessagePanel", "OK"));
    box.exec();
}

}  // namespace zellan
