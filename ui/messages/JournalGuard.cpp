#include "JournalGuard.h"

#include "BoxPlacement.h"

#include <QString>

namespace zellan {

void ShowJournalError(QWidget* parent, const JournalError& error) {
    GameMessageBox box(QMessageBox::Critical, QStringLiteral("Zellan"), QString::fromUtf8(error.what()), parent);
    box.exec();
}

}  // namespace zellan
