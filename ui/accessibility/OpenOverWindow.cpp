/*
 * Answers from Qt's application-wide modal and popup widgets, and from MessagePanel for the
 * window, whether keys belong elsewhere.
 */
#include "OpenOverWindow.h"

#include "MessagePanel.h"

#include <QApplication>

namespace zellan {

bool MessageOpen(const QWidget* window) {
    return QApplication::activeModalWidget() != nullptr || MessagePanel::IsOpenIn(window);
}

bool MessageOrMenuOpen(const QWidget* window) {
    return MessageOpen(window) || QApplication::activePopupWidget() != nullptr;
}

}  // namespace zellan
