// Where the game's message boxes open: the placement rule on screens of every kind of
// room, and the boxes of the main window and of a journal failure placed by it with
// nothing else about them changed.
#include "BoxPlacement.h"
#include "JournalGuard.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

#include <functional>

using namespace zellan;

namespace {

// The main window with its client area at `client` (menu bar above it, 19 px) and a
// window-manager frame of `frame` around it all.
BoardView MainWindowAt(QPoint client, QMargins frame = {}) {
    return BoardView{QRect(client.x(), client.y() - 19, 610, 467).marginsAdded(frame),
                     QRect(client + QPoint(37, 35), QSize(380, 380)), QRect(client + QPoint(480, 0), QSize(130, 448))};
}

}  // namespace

class BoxPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void boxPosition_data();
    void boxPosition();
    void gameBoxesLeaveTheBoardInView_data();
    void gameBoxesLeaveTheBoardInView();
};

void BoxPlacementTest::boxPosition_data() {
    QTest::addColumn<QSize>("box");
    QTest::addColumn<BoardView>("view");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("expected");
    const QRect wide(0, 0, 1440, 900);
    const QRect small(0, 0, 800, 600);
    const QSize zellan(217, 84);
    const QSize over(365, 84);
    // The squares, with the 2 px kept clear around them, span 450..833 x 269..652 for a
    // client area at (415, 236), vertically centred at 460.
    QTest::newRow("right of the window") << zellan << MainWindowAt({415, 236}) << wide << QPoint(1025 + 8, 460 - 42);
    QTest::newRow("right of the frame") << zellan << MainWindowAt({415, 236}, {1, 20, 1, 1}) << wide
                                        << QPoint(1026 + 8, 460 - 42);
    QTest::newRow("closer where the room is just enough")
        << zellan << MainWindowAt({415, 236}) << QRect(0, 0, 1025 + 217 + 3, 900) << QPoint(1025 + 3, 460 - 42);
    QTest::newRow("left where the right has no room") << zellan << MainWindowAt({800, 236}) << wide
                                                       << QPoint(800 - 217 - 8, 460 - 42);
    QTest::newRow("beside but within the screen's available area")
        << QSize(217, 500) << MainWindowAt({415, 50}) << QRect(0, 30, 1440, 870) << QPoint(1033, 30);
    // Client area at (95, 86): the squares and their margin span 130..513 x 119..502.
    QTest::newRow("over the panel, low") << zellan << MainWindowAt({95, 86}) << small << QPoint(575, 503 - 84);
    QTest::newRow("over the panel, moved onto the screen")
        << zellan << MainWindowAt({95, 86}) << QRect(0, 0, 780, 600) << QPoint(780 - 217, 503 - 84);
    QTest::newRow("below the squares when the panel is too narrow")
        << over << MainWindowAt({95, 86}) << small << QPoint(321 - 182, 503);
    QTest::newRow("above the squares when below has no room")
        << over << MainWindowAt({95, 150}) << small << QPoint(321 - 182, 150 + 33 - 84);
    // Nothing is clear on 640 x 540 for a tall box: above hides the fewest squares.
    QTest::newRow("fewest squares hidden") << QSize(365, 110) << MainWindowAt({15, 55}) << QRect(0, 0, 640, 540)
                                           << QPoint(241 - 182, 0);
    QTest::newRow("larger than the screen: its top left on it")
        << QSize(400, 300) << MainWindowAt({0, 19}) << QRect(0, 0, 300, 200) << QPoint(0, 0);
}

// Each box opens at the first place of the rule that fits the screen and hides no
// square; only when none does, at the one that hides the fewest.
void BoxPlacementTest::boxPosition() {
    QFETCH(QSize, box);
    QFETCH(BoardView, view);
    QFETCH(QRect, screen);
    QFETCH(QPoint, expected);
    QCOMPARE(BoxPosition(box, view, screen), expected);
}

void BoxPlacementTest::gameBoxesLeaveTheBoardInView_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<Icon>("icon");  // none for a journal failure, which is critical
    QTest::addColumn<QMessageBox::Icon>("shown");
    QTest::newRow("wrong square") << "It's not a empty square." << "Zellan" << Icon::Information
                                  << QMessageBox::Information;
    QTest::newRow("can't move") << "White can't move! Please press the pass button!" << "Over" << Icon::Warning
                                << QMessageBox::Warning;
    QTest::newRow("winner") << "Black win the game!" << "The Winner" << Icon::None << QMessageBox::NoIcon;
    QTest::newRow("replay") << "Move 12" << "Move" << Icon::Information << QMessageBox::Information;
    // Long enough for the box to wrap it, which settles its size only as it is shown.
    QTest::newRow("journal error")
        << "Zellan cannot use its move journal /home/player/games/moves.mdb: disk I/O error. It has been left "
           "as it is."
        << "Zellan" << Icon::None << QMessageBox::Critical;
}

// On the offscreen screen (800 x 600, no room beside the centred window) each box of
// the shown main window opens clear of the squares, on the screen, where the rule puts
// it, with its text, title, icon and single OK button as before.
void BoxPlacementTest::gameBoxesLeaveTheBoardInView() {
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(Icon, icon);
    QFETCH(QMessageBox::Icon, shown);
    const bool journalError = shown == QMessageBox::Critical;
    WindowFixture fixture;
    frmMain& window = *fixture.window;
    window.Load();
    window.ShowCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const std::optional<BoardView> view = BoardViewOf(&window);
    QVERIFY(view);
    auto global = [](const QWidget* control) { return QRect(control->mapToGlobal(QPoint(0, 0)), control->size()); };
    QCOMPARE(view->squares, global(fixture.Find<QWidget>("imgChess0")).united(global(fixture.Find<QWidget>("imgChess63"))));
    QCOMPARE(view->squares.size(), QSize(380, 380));
    QCOMPARE(view->panel.left(), global(window.centralWidget()).left() + 480);

    QRect opened;
    QString shownText, shownTitle;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        opened = box->frameGeometry();
        shownText = box->text();
        shownTitle = box->windowTitle();
        shownIcon = box->icon();
        buttons = box->standardButtons();
        box->accept();
    });
    fixture.boxes.Expect(journalError ? QStringLiteral("Zellan") : title, text);
    if (journalError)
        ShowJournalError(&window, JournalError(text.toStdString()));
    else
        window.Message(text.toStdString(), title.toStdString(), icon);

    QVERIFY(opened.isValid());
    if (journalError) QVERIFY(opened.height() > 100);  // wrapped
    const QRect screen = window.screen()->availableGeometry();
    QVERIFY2(screen.contains(opened), qPrintable(QStringLiteral("opened at %1,%2").arg(opened.x()).arg(opened.y())));
    QVERIFY(!opened.intersects(view->squares));
    QCOMPARE(opened.topLeft(), BoxPosition(opened.size(), *view, screen));
    QCOMPARE(shownText, text);
    QCOMPARE(shownTitle, title);
    QCOMPARE(shownIcon, shown);
    QCOMPARE(buttons, QMessageBox::Ok);
}

QTEST_MAIN(BoxPlacementTest)
#include "BoxPlacementTest.moc"
