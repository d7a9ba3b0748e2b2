#include "BoardCursor.h"

#include "AccessibleRoles.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace zellan {

namespace {

// The ring, in layout pixels from the middle of its square: the yellow circle lies
// on a black disc's dark body, inside the highlight and the light rim near its edge,
// and the black one just outside the Hint cross, which reaches 11 px out; each is
// wide enough to be seen at a glance.
class Ring : public QWidget {
public:
    explicit Ring(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("cursorRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        SetDecorative(this);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = QRectF(rect()).center();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(255, 221, 0), 2.5));
        painter.drawEllipse(centre, 16.75, 16.75);
        painter.setPen(QPen(Qt::black, 2.0));
        painter.drawEllipse(centre, 14.5, 14.5);
    }
};

// Where a key moves the cursor from `square`, or -1 for a key that does not move it.
int Step(int key, int square) {
    const int column = square % 8;
    const int row = square / 8;
    switch (key) {
        case Qt::Key_Left: return 8 * row + std::max(column - 1, 0);
        case Qt::Key_Right: return 8 * row + std::min(column + 1, 7);
        case Qt::Key_Up: return 8 * std::max(row - 1, 0) + column;
        case Qt::Key_Down: return 8 * std::min(row + 1, 7) + column;
        case Qt::Key_Home: return 8 * row;
        case Qt::Key_End: return 8 * row + 7;
        default: return -1;
    }
}

}  // namespace

BoardCursor::BoardCursor(QWidget* board, const std::array<QWidget*, 64>& squares)
    : QObject(board), board_(board), squares_(squares), ring_(new Ring(squares[0]->parentWidget())) {
    board_->setFocusPolicy(Qt::TabFocus);
    board_->installEventFilter(this);
    // A press of the mouse anywhere in the window, whichever control takes it.
    qApp->installEventFilter(this);
}

void BoardCursor::MoveTo(i16 index) {
    square_ = index;
    Update();
}

void BoardCursor::Update() {
    const bool shown = walked_ && board_->hasFocus();
    if (shown) {
        ring_->setGeometry(squares_[static_cast<std::size_t>(square_)]->geometry());
        ring_->raise();
    }
    ring_->setVisible(shown);
}

bool BoardCursor::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (walked_ && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == board_->window()) {
                walked_ = false;
                Update();
            }
            return false;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (watched == board_) Update();
            return false;
        case QEvent::KeyPress: break;
        default: return false;
    }
    if (watched != board_) return false;
    const auto* press = static_cast<const QKeyEvent*>(event);
    // With Ctrl, Alt or Meta a key is a shortcut; the keypad's arrows count as arrows.
    if ((press->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier) return false;
    const int key = press->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        emit chosen(square_);
        return true;
    }
    const int next = Step(key, square_);
    if (next < 0) return false;
    square_ = static_cast<i16>(next);
    walked_ = true;
    Update();
    emit moved(square_);
    return true;
}

}  // namespace zellan
