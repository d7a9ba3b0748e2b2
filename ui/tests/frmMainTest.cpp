// The main window against its design: every control, the squares, the menus, the
// window itself, the faces, Hint, and the end of the program on a journal failure.
#include "ImageControl.h"
#include "JournalGuard.h"
#include "PictureButton.h"
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <optional>

using namespace zellan;

namespace {

const QString StartBoard = QStringLiteral(
    "........\n"
    "........\n"
    "....l...\n"
    "...bwl..\n"
    "..lwb...\n"
    "...l....\n"
    "........\n"
    "........\n");

// Every menu with its items, one line each: name, caption, and what differs from an
// enabled plain item.
QStringList MenuTree(const QMenuBar* bar) {
    QStringList lines;
    auto describe = [](const QString& name, const QAction* action) {
        QString line = name;
        line += action->isSeparator() ? QStringLiteral(" ---") : QStringLiteral(" \"%1\"").arg(action->text());
        if (!action->isEnabled()) line += QStringLiteral(" disabled");
        if (!action->shortcut().isEmpty()) line += QStringLiteral(" shortcut");
        if (action->isCheckable()) line += QStringLiteral(" checkable");
        return line;
    };
    for (const QAction* menuAction : bar->actions()) {
        const QMenu* menu = menuAction->menu();
        lines << describe(menu ? menu->objectName() : QStringLiteral("(not a menu)"), menuAction);
        if (menu)
            for (const QAction* item : menu->actions()) lines << QStringLiteral("  ") + describe(item->objectName(), item);
    }
    return lines;
}

// The commands that are both a button (cmd...) and a menu item (mnu...).
const char* const Commands[] = {"NewGame", "Undo", "Replay", "Pass", "Hint"};

const ShownMessage WhiteBlocked{"Over", "White can't move! Please press the pass button!", Icon::Warning};
const ShownMessage BlackBlocked{"Over", "Black can't move! Please press the pass button!", Icon::Warning};
const ShownMessage BlackWins{"The Winner", "Black win the game!", Icon::None};
const ShownMessage EndOfReplay{"Move", "End of replay.", Icon::Information};

// Replay's "Move n" boxes for the moves from..to.
QList<ShownMessage> Replayed(int from, int to) {
    QList<ShownMessage> boxes;
    for (int n = from; n <= to; ++n) boxes.append({"Move", QStringLiteral("Move %1").arg(n), Icon::Information});
    return boxes;
}

}  // namespace

class frmMainTest : public QObject {
    Q_OBJECT

    std::optional<WindowFixture> fixture;

    // The commands whose menu item is not in the enabled state of its button.
    QStringList Unmirrored() const {
        QStringList differing;
        for (const char* command : Commands)
            if (fixture->Find<QPushButton>(QStringLiteral("cmd%1").arg(command))->isEnabled() !=
                fixture->Find<QAction>(QStringLiteral("mnu%1").arg(command))->isEnabled())
                differing << QLatin1String(command);
        return differing;
    }

    // Plays `steps`, separated by spaces: a number clicks that square, a command clicks
    // its button. Returns "after <step>: <commands>" for every step that left a menu
    // item differing from its button.
    QStringList Play(const QString& steps) {
        QStringList differing;
        for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool square = false;
            const int index = step.toInt(&square);
            QWidget* control = square ? fixture->Find<QWidget>(QStringLiteral("imgChess%1").arg(index))
                                      : fixture->Find<QWidget>(QStringLiteral("cmd") + step);
            QTest::mouseClick(control, Qt::LeftButton);
            if (!Unmirrored().isEmpty())
                differing << QStringLiteral("after %1: %2").arg(step, Unmirrored().join(QLatin1Char(' ')));
        }
        return differing;
    }

    // The journal, the side to move, the Hint faces and the commands whose button is
    // enabled: "moves 20 21, Black to move, 0 hints, on: NewGame Undo Hint".
    QString State() const {
        QStringList moves;
        for (std::int16_t record : fixture->journal->Records()) moves << QString::number(record);
        QStringList on;
        for (const char* command : Commands)
            if (fixture->Find<QPushButton>(QStringLiteral("cmd%1").arg(command))->isEnabled())
                on << QLatin1String(command);
        const char turn = fixture->FaceOf(fixture->Find<QLabel>("imgPlayer"));
        return QStringLiteral("moves %1, %2 to move, %3 hints, on: %4")
            .arg(moves.isEmpty() ? QStringLiteral("none") : moves.join(QLatin1Char(' ')),
                 turn == 'b' ? QStringLiteral("Black") : turn == 'w' ? QStringLiteral("White") : QStringLiteral("?"))
            .arg(fixture->Board().count(QLatin1Char('x')))
            .arg(on.join(QLatin1Char(' ')));
    }

private slots:
    void init() { fixture.emplace(); }
    void cleanup() { fixture.reset(); }

    void controls_data();
    void controls();
    void labelsLook_data();
    void labelsLook();
    void squares();
    void stackingAndTabOrder();
    void menus();
    void windowIsFixed();
    void facesAreFiveSharedPictures();
    void picturesSuitTheScreenDensity();
    void hintRevealsTheLegalSquaresOnce();
    void squareClickReachesTheGame();
    void messagesShowTheirOwnIcon_data();
    void messagesShowTheirOwnIcon();
    void menuItemsDriveTheirOwnCommand_data();
    void menuItemsDriveTheirOwnCommand();
    void journalErrorEndsTheProgram();
};

void frmMainTest::controls_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");        // as designed
    QTest::addColumn<bool>("enabledLoaded");  // after the window load

    auto row = [](const char* name, const char* kind, QRect geometry, const char* text, bool enabled = true,
                  bool loaded = true) {
        QTest::newRow(name) << QString::fromLatin1(kind) << geometry << QString::fromLatin1(text) << enabled << loaded;
    };
    // The side panel.
    row("lblTurn", "label", {536, 32, 73, 25}, "Turn");
    row("imgPlayer", "image", {544, 64, 41, 41}, "");
    row("lblBlack", "label", {488, 136, 65, 25}, "Black");
    row("NowBlack", "label", {552, 136, 57, 25}, "2");
    row("lblVS", "label", {520, 168, 49, 41}, "V.S");
    row("lblWhite", "label", {488, 200, 65, 25}, "White");
    row("NowWhite", "label", {552, 200, 57, 25}, "2");
    row("cmdNewGame", "button", {480, 264, 113, 25}, "New Game");
    row("cmdUndo", "button", {480, 296, 113, 25}, "Undo", true, false);
    row("cmdPass", "button", {480, 328, 113, 25}, "Pass", true, false);
    row("cmdReplay", "button", {480, 360, 113, 25}, "Replay", true, false);
    row("cmdHint", "button", {480, 392, 113, 25}, "Hint");
    // The board picture, reaching past every edge of the client area.
    row("imgChessboard", "image", {-8, 0, 700, 450}, "");
    // Below the client area, never seen.
    row("imgBlack", "image", {528, 472, 45, 45}, "");
    row("imgWhite", "image", {472, 472, 45, 45}, "");
    row("imgEmpty", "image", {168, 512, 45, 45}, "");
    row("imgRight", "image", {224, 512, 45, 45}, "");
    row("imgHint", "image", {280, 512, 45, 45}, "");
    row("datMoves", "data", {40, 480, 137, 25}, "Data1");
    row("txtMoves", "text box", {8, 528, 121, 49}, "Text1");
}

// Each control is where it was designed, of its kind, with its text and state, before
// and after the window load.
void frmMainTest::controls() {
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(bool, enabledLoaded);
    QWidget* control = fixture->Find<QWidget>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);

    QString shownText;
    if (kind == QLatin1String("image")) {
        QVERIFY(qobject_cast<ImageControl*>(control));
    } else if (kind == QLatin1String("label") || kind == QLatin1String("data")) {
        QVERIFY(qobject_cast<QLabel*>(control) && !qobject_cast<ImageControl*>(control));
        QCOMPARE(qobject_cast<QLabel*>(control)->frameShape(), QFrame::NoFrame);
        QVERIFY(!control->autoFillBackground());
        shownText = qobject_cast<QLabel*>(control)->text();
    } else if (kind == QLatin1String("button")) {
        QVERIFY(qobject_cast<QPushButton*>(control));
        shownText = qobject_cast<QPushButton*>(control)->text();
    } else {
        auto* box = qobject_cast<QLineEdit*>(control);
        QVERIFY(box && box->isReadOnly());
        QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        shownText = box->text();
    }
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(shownText, text);
    QCOMPARE(control->isEnabled(), enabled);
    const bool belowClientArea = geometry.top() >= 448;
    QCOMPARE(control->parentWidget(), fixture->window->centralWidget());
    if (belowClientArea) QVERIFY(!control->parentWidget()->rect().intersects(control->geometry()));

    fixture->window->Load();
    QCOMPARE(control->isEnabled(), enabledLoaded);
    if (kind == QLatin1String("image") && QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("imgPlayer"))
        QCOMPARE(control->geometry(), QRect(544, 64, 45, 45));  // an image control takes its picture's size
    else
        QCOMPARE(control->geometry(), geometry);
}

void frmMainTest::labelsLook_data() {
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<Qt::Alignment>("alignment");
    const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
    const QColor highlightedText = QApplication::palette().color(QPalette::HighlightedText);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    QTest::newRow("lblTurn") << 19 << buttonText << left;
    QTest::newRow("lblBlack") << 19 << buttonText << left;
    QTest::newRow("NowBlack") << 19 << buttonText << centred;
    QTest::newRow("lblVS") << 19 << QColor(192, 0, 0) << left;
    QTest::newRow("lblWhite") << 19 << highlightedText << left;
    QTest::newRow("NowWhite") << 19 << highlightedText << centred;
}

// The panel's labels are in the heavy face at 14.25 pt, each in the colour of its
// side, and their text fits the box it was laid out for.
void frmMainTest::labelsLook() {
    QFETCH(int, pixelSize);
    QFETCH(QColor, colour);
    QFETCH(Qt::Alignment, alignment);
    auto* label = fixture->Find<QLabel>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(label);
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QVERIFY(QFontInfo(label->font()).bold());
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    QCOMPARE(label->alignment(), alignment);
    const QRect needed = label->fontMetrics().boundingRect(label->text());
    QVERIFY2(needed.width() <= label->width(), qPrintable(QString::number(needed.width())));
}

// The 64 squares lie on the board's grid, in index order row by row, and take no focus.
void frmMainTest::squares() {
    const int left[8] = {37, 84, 132, 180, 228, 276, 324, 372};
    const int top[8] = {35, 82, 130, 178, 226, 274, 322, 370};
    for (int index = 0; index < 64; ++index) {
        auto* square = fixture->Find<ImageControl>(QStringLiteral("imgChess%1").arg(index));
        QVERIFY(square);
        QCOMPARE(square->geometry(), QRect(left[index % 8], top[index / 8], 45, 45));
        QCOMPARE(square->focusPolicy(), Qt::NoFocus);
        QVERIFY(square->pixmap().isNull());
    }
}

// Squares, labels and the turn indicator lie above the board picture and the buttons
// above them all, and the board's cursor above the squares; Tab runs Hint, Pass, Undo,
// Replay, New Game, the board and round again.
void frmMainTest::stackingAndTabOrder() {
    QStringList expected{QStringLiteral("imgChessboard")};
    for (int index = 0; index < 64; ++index) expected << QStringLiteral("imgChess%1").arg(index);
    expected << QStringList{"imgEmpty", "imgRight", "imgHint",  "NowBlack", "lblBlack", "lblWhite", "NowWhite",
                            "imgWhite", "imgBlack", "lblVS",    "imgPlayer", "lblTurn", "cmdHint",  "cmdPass",
                            "cmdUndo",  "cmdReplay", "cmdNewGame", "cursorRing", "txtMoves", "datMoves"};
    QStringList bottomUp;
    for (const QObject* child : fixture->window->centralWidget()->children())
        if (child->isWidgetType()) bottomUp << child->objectName();
    QCOMPARE(bottomUp, expected);

    QStringList tabs;
    QWidget* widget = fixture->Find<QWidget>(QStringLiteral("cmdHint"));
    for (int step = 0; step < 7; ++step) {
        tabs << widget->objectName();
        do widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isEnabled());
    }
    QCOMPARE(tabs,
             (QStringList{"cmdHint", "cmdPass", "cmdUndo", "cmdReplay", "cmdNewGame", "imgChessboard", "cmdHint"}));
}

// The menu bar as designed, and after the window load with Pass greyed as well.
void frmMainTest::menus() {
    const QStringList designed{
        "mnuGame \"&Game\"",
        "  mnuNewGame \"&New Game\"",
        "  mnuDush1 ---",
        "  mnuExit \"&Exit\"",
        "mnuOption \"&Option\"",
        "  mnuReplay \"&Replay\" disabled",
        "  mnuUndo \"&Undo\" disabled",
        "  mnuHint \"&Hint\"",
        "  mnuPass \"&Pass\"",
        "mnuHelp \"&Help\"",
        "  mnuHowToPlay \"&How To Play\"",
        "  mnuDush2 ---",
        "  mnuAboutZellan \"About Zellan\"",
    };
    QCOMPARE(MenuTree(fixture->window->menuBar()), designed);

    fixture->window->Load();
    QStringList loaded = designed;
    loaded[8] += QStringLiteral(" disabled");
    QCOMPARE(MenuTree(fixture->window->menuBar()), loaded);
}

// Title bar with the window menu and the close box only; the size cannot change, and
// the client area under the menu bar is 610 x 448.
void frmMainTest::windowIsFixed() {
    frmMain& window = *fixture->window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Zellan"));
    QVERIFY(!window.windowIcon().isNull());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    window.Load();
    window.ShowCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect client = window.centralWidget()->geometry();
    QCOMPARE(client.size(), QSize(610, 448));
    QCOMPARE(client.top(), window.menuBar()->geometry().bottom() + 1);
    QCOMPARE(window.size(), QSize(610, client.top() + 448));
    QCOMPARE(window.minimumSize(), window.size());
    QCOMPARE(window.maximumSize(), window.size());
    // Centred on the screen, where it fits (the offscreen screen at scale 2 is too small).
    const QRect screen = window.screen()->availableGeometry();
    if (screen.width() >= window.width() && screen.height() >= window.height())
        QVERIFY((window.geometry().center() - screen.center()).manhattanLength() <= 1);
}

// The five faces are five distinct pictures, each held by its face holder; the squares
// and the turn indicator show those very pictures, not copies.
void frmMainTest::facesAreFiveSharedPictures() {
    const frmMain& window = *fixture->window;
    QSet<qint64> keys;
    for (Face face : {Face::Empty, Face::Legal, Face::Hint, Face::Black, Face::White}) {
        QVERIFY(!window.FacePicture(face).isNull());
        QCOMPARE(window.FacePicture(face).deviceIndependentSize(), QSizeF(45, 45));
        keys.insert(window.FacePicture(face).cacheKey());
    }
    QCOMPARE(keys.size(), 5);
    QCOMPARE(window.FacePicture(Face::Empty).toImage(), window.FacePicture(Face::Legal).toImage());

    const std::pair<const char*, char> holders[] = {
        {"imgEmpty", '.'}, {"imgRight", 'l'}, {"imgHint", 'x'}, {"imgBlack", 'b'}, {"imgWhite", 'w'}};
    for (const auto& [name, face] : holders) QCOMPARE(fixture->FaceOf(fixture->Find<QLabel>(name)), face);

    fixture->window->Load();
    QCOMPARE(fixture->Board(), StartBoard);
    QCOMPARE(fixture->FaceOf(fixture->Find<QLabel>("imgPlayer")), 'b');
}

// Every picture is the one drawn for the screen's density (the plain one at 1), shown
// at its size in device-independent pixels.
void frmMainTest::picturesSuitTheScreenDensity() {
    const qreal ratio = qApp->devicePixelRatio();
    const qreal density = ratio > 1.5 ? 2.0 : ratio > 1.0 ? 1.5 : 1.0;
    const int facePixels = density == 2.0 ? 90 : density == 1.5 ? 68 : 45;
    for (Face face : {Face::Empty, Face::Legal, Face::Hint, Face::Black, Face::White}) {
        QCOMPARE(fixture->window->FacePicture(face).devicePixelRatio(), density);
        QCOMPARE(fixture->window->FacePicture(face).width(), facePixels);
    }
    const QPixmap board = fixture->Find<QLabel>("imgChessboard")->pixmap();
    QCOMPARE(board.devicePixelRatio(), density);
    QCOMPARE(board.width(), qRound(700 * density));
    QCOMPARE(fixture->Find<QLabel>("imgChessboard")->size(), QSize(700, 450));
}

// Hint turns exactly the Legal squares into Hint faces; a second Hint, from the menu,
// changes nothing on the window.
void frmMainTest::hintRevealsTheLegalSquaresOnce() {
    fixture->window->Load();
    QTest::mouseClick(fixture->Find<QPushButton>("cmdHint"), Qt::LeftButton);
    QString hinted = StartBoard;
    hinted.replace(QLatin1Char('l'), QLatin1Char('x'));
    QCOMPARE(fixture->Board(), hinted);

    auto everythingShown = [this] {
        QStringList shown{fixture->Board(), QString(QLatin1Char(fixture->FaceOf(fixture->Find<QLabel>("imgPlayer")))),
                          fixture->Find<QLabel>("NowBlack")->text(), fixture->Find<QLabel>("NowWhite")->text()};
        for (const QWidget* control : fixture->window->centralWidget()->findChildren<QPushButton*>())
            shown << control->objectName() + (control->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
        return shown;
    };
    const QStringList before = everythingShown();
    fixture->Find<QAction>("mnuHint")->trigger();
    QCOMPARE(everythingShown(), before);
}

// A click on a square reaches the game with that square's index: Black's disc lands
// on the clicked Legal square and the turn passes to White.
void frmMainTest::squareClickReachesTheGame() {
    fixture->window->Load();
    QTest::mouseClick(fixture->Find<QLabel>("imgChess20"), Qt::LeftButton);
    QCOMPARE(fixture->FaceOf(fixture->Find<QLabel>("imgChess20")), 'b');
    QCOMPARE(fixture->FaceOf(fixture->Find<QLabel>("imgChess28")), 'b');
    QCOMPARE(fixture->FaceOf(fixture->Find<QLabel>("imgPlayer")), 'w');
    QCOMPARE(fixture->journal->Records(), std::vector<std::int16_t>{20});
}

void frmMainTest::messagesShowTheirOwnIcon_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QList<ShownMessage>>("boxes");
    const Icon information = Icon::Information;
    QTest::newRow("disc clicked") << "27" << QList<ShownMessage>{{"Zellan", "It's not a empty square.", information}};
    QTest::newRow("empty square clicked")
        << "0" << QList<ShownMessage>{{"Zellan", "That's not a valid move.", information}};
    // White's 23 leaves Black without a square; Black passes and play goes on. Replay
    // shows the no-move message before the "Move" of the move that caused it.
    QTest::newRow("Black passes, replayed")
        << "29 21 34 30 31 39 14 23 Pass Replay"
        << QList<ShownMessage>{BlackBlocked} + Replayed(1, 7) +
               QList<ShownMessage>{BlackBlocked, Replayed(8, 8).first(), {"Move", "Player 1 pass!", information},
                               EndOfReplay};
    // Black's 6 wipes White out; after White's pass neither side can move.
    QTest::newRow("White wiped out, replayed")
        << "43 42 20 21 41 12 14 34 4 13 6 Pass Replay"
        << QList<ShownMessage>{WhiteBlocked, BlackBlocked, BlackWins} + Replayed(1, 10) +
               QList<ShownMessage>{WhiteBlocked, Replayed(11, 11).first(), {"Move", "Player 2 pass!", information},
                               BlackBlocked, BlackWins, EndOfReplay};
}

// Every message of the game comes up with its own icon: warning
// when a side can't move, none for the winner, information for all the others.
void frmMainTest::messagesShowTheirOwnIcon() {
    QFETCH(QString, steps);
    QFETCH(QList<ShownMessage>, boxes);
    fixture->window->Load();
    for (const ShownMessage& box : boxes) fixture->messages.Expect(box.title, box.text);
    QCOMPARE(Play(steps), QStringList());
    QCOMPARE(Lines(fixture->messages.seen), Lines(boxes));
}

void frmMainTest::menuItemsDriveTheirOwnCommand_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QList<ShownMessage>>("boxes");  // from the set-up on
    const QString wipeOut = QStringLiteral("43 42 20 21 41 12 14 34 4 13 6");
    // Undo and Replay differ after a move that follows a Replay (Undo on, Replay off)
    // and after Undo of the first move (Undo off, Replay on).
    const QString afterReplay = QStringLiteral("20 Replay 21");
    const QString undoneFirst = QStringLiteral("20 Undo");
    const QList<ShownMessage> replayOfOne = Replayed(1, 1) + QList<ShownMessage>{EndOfReplay};
    for (const char* via : {"mnu", "cmd"}) {
        auto row = [via](const char* command) -> QTestData& { return QTest::addRow("%s%s", via, command); };
        row("Undo") << afterReplay << "moves 20 21, Black to move, 0 hints, on: NewGame Undo Hint"
                    << "moves 20, White to move, 0 hints, on: NewGame Hint" << replayOfOne;
        row("Replay") << undoneFirst << "moves none, Black to move, 0 hints, on: NewGame Replay Hint"
                      << "moves none, Black to move, 0 hints, on: NewGame Hint" << QList<ShownMessage>{EndOfReplay};
        row("Pass") << wipeOut << "moves " + wipeOut + ", White to move, 0 hints, on: NewGame Undo Replay Pass Hint"
                    << "moves " + wipeOut + " -2, Black to move, 0 hints, on: NewGame Replay"
                    << QList<ShownMessage>{WhiteBlocked, BlackBlocked, BlackWins};
        row("Hint") << undoneFirst << "moves none, Black to move, 0 hints, on: NewGame Replay Hint"
                    << "moves none, Black to move, 4 hints, on: NewGame Replay Hint" << QList<ShownMessage>{};
        row("NewGame") << afterReplay << "moves 20 21, Black to move, 0 hints, on: NewGame Undo Hint"
                       << "moves none, Black to move, 0 hints, on: NewGame Hint" << replayOfOne;
    }
}

// Each command's menu item and button, used where it is enabled, does that command and
// no other; after every step each menu item is enabled exactly when its button is.
void frmMainTest::menuItemsDriveTheirOwnCommand() {
    QFETCH(QString, setup);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QList<ShownMessage>, boxes);
    const QString control = QString::fromLatin1(QTest::currentDataTag());
    fixture->window->Load();
    for (const ShownMessage& box : boxes) fixture->messages.Expect(box.title, box.text);
    QCOMPARE(Play(setup), QStringList());
    QCOMPARE(State(), before);

    if (control.startsWith(QLatin1String("mnu")))
        fixture->Find<QAction>(control)->trigger();
    else
        QTest::mouseClick(fixture->Find<QPushButton>(control), Qt::LeftButton);
    QCOMPARE(State(), after);
    QCOMPARE(Unmirrored(), QStringList());
    QCOMPARE(Lines(fixture->messages.seen), Lines(boxes));
}

// A journal failure inside an event shows one critical message titled "Zellan" in the
// main window with the error's text, and then ends the event loop with status 1.
void frmMainTest::journalErrorEndsTheProgram() {
    frmMain* window = fixture->window.get();
    const QString error = QStringLiteral("The journal moves.mdb could not be written.");
    fixture->messages.Expect(QStringLiteral("Zellan"), error);
    const int status = RunEventLoop([&] {
        RunGuarded(*window, window->PlayersLanguage(), [&] { throw JournalError(error.toStdString()); });
    });
    QCOMPARE(status, 1);
    const ShownMessage critical{"Zellan", error, Icon::Critical};
    QCOMPARE(Lines(fixture->messages.seen), QStringList{critical.Line()});
    QCOMPARE(fixture->messages.seen.first().window, window);
}

QTEST_MAIN(frmMainTest)
#include "frmMainTest.moc"
