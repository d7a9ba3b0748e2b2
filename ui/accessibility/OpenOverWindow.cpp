#include "OpenOverWindow.h"

#include <QApplication>

namespace zellan {

bool MessageOpen() { return QApplication::activeModalWidget() != nullptr; }

bool MessageOrMenuOpen() { return MessageOpen() || QApplication::activePopupWidget() != nullptr; }

}  // namespace zellan
