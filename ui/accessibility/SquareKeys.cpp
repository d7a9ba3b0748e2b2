#include "SquareKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

namespace zellan {

namespace {

bool OnlyModifies(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock: return true;
        default: return false;
    }
}

}  // namespace

SquareKeys::SquareKeys(QWidget* window) : QObject(window), window_(window) { qApp->installEventFilter(this); }

bool SquareKeys::eventFilter(QObject* watched, QEvent* event) {
    // A key goes first to the window system's window, then to the focused widget.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* press = static_cast<const QKeyEvent*>(event);
    const int key = press->key();
    if (OnlyModifies(key)) return false;

    const auto* target = static_cast<const QWidget*>(watched);
    const bool ours = target->window() == window_ && window_->isActiveWindow() &&
                      !QApplication::activeModalWidget() && !QApplication::activePopupWidget() &&
                      !qobject_cast<const QMenuBar*>(target);
    // Shift is for the capital letters (and for the digits of some keyboards).
    const bool plain = (press->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
    if (ours && plain && key >= Qt::Key_A && key <= Qt::Key_H) {
        column_ = key - Qt::Key_A;
        return true;
    }
    if (ours && plain && key >= Qt::Key_1 && key <= Qt::Key_8 && column_ >= 0) {
        const auto index = static_cast<i16>(8 * (key - Qt::Key_1) + column_);
        column_ = -1;
        emit typed(index);
        return true;
    }
    column_ = -1;
    return false;
}

}  // namespace zellan
