#include "JournalGuard.h"

#include <QMessageBox>
#include <QString>

namespace zellan {

void ShowJournalError(const JournalError& error) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(JournalErrorTitle.data(), JournalErrorTitle.size()),
                    QString::fromUtf8(error.what()), QMessageBox::Ok);
    box.exec();
}

}  // namespace zellan
