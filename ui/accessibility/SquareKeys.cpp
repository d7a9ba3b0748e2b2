#include "SquareKeys.h"

#include "OpenOverWindow.h"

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

bool Typing(const QKeyEvent& press) {
    return (press.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

}  // namespace

QChar TypedCharacter(const QKeyEvent& press) {
    const QString text = press.text();
    if (!Typing(press) || text.size() != 1 || !text.at(0).isPrint() || text.at(0).isSpace()) return {};
    return text.at(0);
}

SquareKeys::SquareKeys(QWidget* window) : QObject(window), window_(window) { qApp->installEventFilter(this); }

bool SquareKeys::eventFilter(QObject* watched, QEvent* event) {
    // A key goes first to the window system's window, then to the focused widget and,
    // while none takes it, to each widget above it: only a widget's first sight of it
    // counts, and every key taken here goes no further.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* press = static_cast<const QKeyEvent*>(event);
    const int key = press->key();
    if (OnlyModifies(key)) return false;

    const auto* target = static_cast<const QWidget*>(watched);
    const bool ours = target->window() == window_ && window_->isActiveWindow() && !MessageOrMenuOpen(window_) &&
                      !qobject_cast<const QMenuBar*>(target);
    // Shift is for the capital letters and the signs, and for the digits of some
    // keyboards; AltGr for the signs of others.
    const QChar letter = letter_;
    letter_ = QChar();
    if (!ours || !Typing(*press)) return false;

    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        letter_ = QChar(u'a' + (key - Qt::Key_A));
        return true;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && !letter.isNull()) {
        const int column = letter.unicode() - u'a';
        const int row = key - Qt::Key_1;
        if (column < 8 && row >= 0 && row < 8) emit typed(static_cast<i16>(8 * row + column));
        else emit noSquare(QString(letter) + QChar(u'0' + (key - Qt::Key_0)));
        return true;
    }
    const QChar typed = TypedCharacter(*press);
    if (typed == u'?') {
        emit askedPosition();
        return true;
    }
    if (!typed.isNull()) {
        emit unusedKey(typed);
        return true;
    }
    return false;
}

}  // namespace zellan
