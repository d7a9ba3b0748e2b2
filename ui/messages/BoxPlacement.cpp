#include "BoxPlacement.h"

#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <array>

namespace zellan {

namespace {

// Between the main window's frame and a box beside it, where the screen has the room.
constexpr int Gap = 8;
// Around the squares, kept clear too: on a screen of 1.5 times the density a square's
// picture reaches half a device pixel past its place in layout pixels.
constexpr int Margin = 2;

// `value` within low..high; low wins when the range is empty, so that a box larger
// than the screen keeps its top left corner (title bar and text) on it.
int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

QRect OntoScreen(QRect box, const QRect& screen) {
    box.moveLeft(Clamp(box.left(), screen.left(), screen.right() + 1 - box.width()));
    box.moveTop(Clamp(box.top(), screen.top(), screen.bottom() + 1 - box.height()));
    return box;
}

int HiddenArea(const QRect& box, const QRect& squares) {
    const QRect hidden = box.intersected(squares);
    return hidden.isEmpty() ? 0 : hidden.width() * hidden.height();
}

QRect GlobalRect(const QWidget* control) { return {control->mapToGlobal(QPoint(0, 0)), control->size()}; }

}  // namespace

QPoint BoxPosition(const QSize& box, const BoardView& view, const QRect& screen) {
    const QRect squares = view.squares.marginsAdded(QMargins(Margin, Margin, Margin, Margin));
    const int width = box.width();
    const int height = box.height();
    const int roomRight = screen.right() - view.window.right();
    const int roomLeft = view.window.left() - screen.left();
    const int besideTop = squares.center().y() - height / 2;
    const int centredLeft = squares.center().x() - width / 2;
    const std::array<QRect, 5> preferred = {
        QRect(QPoint(view.window.right() + 1 + Clamp(roomRight - width, 0, Gap), besideTop), box),
        QRect(QPoint(view.window.left() - width - Clamp(roomLeft - width, 0, Gap), besideTop), box),
        QRect(QPoint(view.panel.left(), squares.bottom() + 1 - height), box),
        QRect(QPoint(centredLeft, squares.bottom() + 1), box),
        QRect(QPoint(centredLeft, squares.top() - height), box),
    };
    constexpr std::size_t Beside = 2;  // the first two lie beside the window, clear of it

    QRect best;
    int bestHidden = -1;
    for (std::size_t i = 0; i < preferred.size(); ++i) {
        const QRect placed = OntoScreen(preferred[i], screen);
        const int hidden = HiddenArea(placed, squares);
        if (hidden == 0 && (i >= Beside || !placed.intersects(view.window))) return placed.topLeft();
        if (bestHidden < 0 || hidden < bestHidden) {
            best = placed;
            bestHidden = hidden;
        }
    }
    return best.topLeft();
}

// The squares, the panel and the window are found by the names the main window gives
// its controls: the first and last squares, and New Game, whose left edge is the
// panel's.
std::optional<BoardView> BoardViewOf(const QWidget* owner) {
    if (!owner || !owner->isVisible() || owner->isMinimized()) return std::nullopt;
    const auto* first = owner->findChild<const QWidget*>(QStringLiteral("imgChess0"));
    const auto* last = owner->findChild<const QWidget*>(QStringLiteral("imgChess63"));
    const auto* newGame = owner->findChild<const QWidget*>(QStringLiteral("cmdNewGame"));
    if (!first || !last || !newGame) return std::nullopt;
    const QRect client = GlobalRect(newGame->parentWidget());
    return BoardView{owner->frameGeometry(), GlobalRect(first).united(GlobalRect(last)),
                     QRect(QPoint(GlobalRect(newGame).left(), client.top()), client.bottomRight())};
}

GameMessageBox::GameMessageBox(Icon icon, const QString& title, const QString& text, QWidget* owner)
    : QMessageBox(icon, title, text, QMessageBox::Ok, owner) {}

// The box takes its final size in QMessageBox::showEvent, which wraps a long text to
// suit the screen; it is placed after that and before it is mapped, so it never shows
// anywhere else first.
void GameMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    if (event->spontaneous()) return;
    const QWidget* owner = parentWidget();
    const std::optional<BoardView> view = BoardViewOf(owner);
    if (!view) return;
    // Unmapped, the box has no frame yet: the window manager will frame it as it
    // framed the main window.
    const QRect inner = owner->geometry();
    const QMargins frame(inner.left() - view->window.left(), inner.top() - view->window.top(),
                         view->window.right() - inner.right(), view->window.bottom() - inner.bottom());
    const QPoint corner = BoxPosition(size().grownBy(frame), *view, owner->screen()->availableGeometry());
    setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
}

}  // namespace zellan
