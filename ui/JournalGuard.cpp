#include "JournalGuard.h"

#include <QMessageBox>
#include <QString>

namespace zellan {

void ShowJournalError(QWidget* parent, const JournalError& error) {
    QMessageBox::critical(parent, QStringLiteral("Zellan"), QString::fromUtf8(error.what()));
}

}  // namespace zellan
