// The board's cursor (BoardCursor.h) in the main window: the arrow keys, Home and End
// walk it over the squares and stop at the edges, each step told to a screen reader in
// the flow's words; Return, Enter and Space on it do exactly what a click on its square
// does; its ring shows only while the board has the keyboard and a key has moved it,
// and stands out by 3:1 from the felt and the discs it lies on, at the screen's scale
// (QT_SCALE_FACTOR 1, 1.5 or 2).
#include "BoardCursor.h"
#include "Contrast.h"
#include "Heard.h"
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <optional>

using namespace zellan;

namespace {

const QColor Yellow(255, 221, 0);

// "Right", "Home", "Return", "Space", "Enter", or "KP Left" for the keypad's arrow.
void Press(const QString& key) {
    static const QHash<QString, Qt::Key> keys = {
        {QStringLiteral("Left"), Qt::Key_Left},     {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Up"), Qt::Key_Up},         {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Home"), Qt::Key_Home},     {QStringLiteral("End"), Qt::Key_End},
        {QStringLiteral("Return"), Qt::Key_Return}, {QStringLiteral("Enter"), Qt::Key_Enter},
        {QStringLiteral("Space"), Qt::Key_Space}};
    const bool keypad = key.startsWith(QLatin1String("KP "));
    QTest::keyClick(QApplication::focusWidget(), keys.value(keypad ? key.mid(3) : key),
                    keypad ? Qt::KeypadModifier : Qt::NoModifier);
}

int SquareOf(const char* name) { return 8 * (name[1] - '1') + (name[0] - 'a'); }

}  // namespace

class BoardCursorTest : public QObject {
    Q_OBJECT

    std::optional<WindowFixture> fixture;
    std::optional<Heard> heard;

    QWidget* Board() const { return fixture->Find<QWidget>(QStringLiteral("imgChessboard")); }
    QWidget* Ring() const { return fixture->Find<QWidget>(QStringLiteral("cursorRing")); }
    QWidget* Square(int index) const { return fixture->Find<QWidget>(QStringLiteral("imgChess%1").arg(index)); }
    BoardCursor* Cursor() const { return fixture->window->findChild<BoardCursor*>(); }
    // The square the ring is drawn on, or -1 while none is.
    int RingSquare() const {
        if (!Ring()->isVisible()) return -1;
        for (int index = 0; index < 64; ++index)
            if (Square(index)->geometry() == Ring()->geometry()) return index;
        return -2;
    }
    // The window as the program shows it, its start told and forgotten.
    void Start() {
        heard.reset();
        fixture.reset();
        fixture.emplace();
        heard.emplace(fixture->window.get());
        QVERIFY(fixture->Open());
        QTRY_COMPARE(heard->said.size(), 1);
        heard->said.clear();
    }
    // The board takes the keyboard as Tab gives it.
    void ToBoard() {
        Board()->setFocus(Qt::TabFocusReason);
        QVERIFY(Board()->hasFocus());
    }
    // What the player meets after an action: the journal, the messages, what is heard
    // and the board.
    QStringList Outcome() const {
        QStringList outcome;
        QString records;
        for (const std::int16_t record : fixture->journal->Records()) records += QString::number(record) + u' ';
        outcome << QStringLiteral("journal: ") + records.trimmed();
        for (const ShownMessage& message : fixture->messages.seen) outcome << QStringLiteral("message: ") + message.Line();
        for (const QString& said : heard->said) outcome << QStringLiteral("heard: ") + said;
        outcome << fixture->Board().split(u'\n', Qt::SkipEmptyParts);
        return outcome;
    }

private slots:
    void init() { Start(); }
    void cleanup() {
        heard.reset();
        fixture.reset();
    }

    void arrowsWalkTheSquares_data();
    void arrowsWalkTheSquares();
    void returnAndSpaceAreAClickOnTheSquare_data();
    void returnAndSpaceAreAClickOnTheSquare();
    void ringShowsOnlyWhileTheKeysWalkTheBoard();
    void ringStandsOutFromWhatItLiesOn();
};

void BoardCursorTest::arrowsWalkTheSquares_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("said");
    auto row = [](const char* from, const char* key, const char* to, const char* said) {
        QTest::addRow("%s %s", from, key) << SquareOf(from) << QString::fromLatin1(key) << SquareOf(to)
                                          << QString::fromLatin1(said);
    };
    row("d4", "Right", "e4", "e4, White.");
    row("d4", "Left", "c4", "c4, empty.");
    row("d4", "Up", "d3", "d3, empty.");
    row("d4", "Down", "d5", "d5, White.");
    row("d4", "Home", "a4", "a4, empty.");
    row("d4", "End", "h4", "h4, empty.");
    row("e5", "KP Left", "d5", "d5, White.");
    row("c6", "KP Up", "c5", "c5, empty, Black can play here, turns d5.");
    // At an edge the cursor stays, and says where it is.
    row("a1", "Left", "a1", "a1, empty.");
    row("a1", "Up", "a1", "a1, empty.");
    row("a1", "Home", "a1", "a1, empty.");
    row("h8", "Right", "h8", "h8, empty.");
    row("h8", "Down", "h8", "h8, empty.");
    row("h8", "End", "h8", "h8, empty.");
    row("h1", "Down", "h2", "h2, empty.");
    row("a8", "Up", "a7", "a7, empty.");
}

// One key, one step: the ring is on the square it leads to, and the square is heard.
void BoardCursorTest::arrowsWalkTheSquares() {
    QFETCH(int, from);
    QFETCH(QString, key);
    QFETCH(int, to);
    QFETCH(QString, said);
    Cursor()->MoveTo(static_cast<i16>(from));
    ToBoard();
    Press(key);
    QCOMPARE(RingSquare(), to);
    QTRY_COMPARE(heard->said, QStringList{said});
    QVERIFY(fixture->journal->Records().empty());
}

void BoardCursorTest::returnAndSpaceAreAClickOnTheSquare_data() {
    QTest::addColumn<int>("square");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");  // the one message a click there brings, if any
    auto row = [](const char* square, const char* key, const char* message) {
        QTest::addRow("%s %s", square, key) << SquareOf(square) << QString::fromLatin1(key) << QString::fromLatin1(message);
    };
    row("d6", "Return", "");
    row("e3", "Space", "");
    row("c5", "Enter", "");
    row("d4", "Return", "It's not a empty square.");
    row("a1", "Space", "That's not a valid move.");
}

// Return, Enter or Space on the cursor leaves the journal, the messages, what is heard
// and the board exactly as a click on its square does.
void BoardCursorTest::returnAndSpaceAreAClickOnTheSquare() {
    QFETCH(int, square);
    QFETCH(QString, key);
    QFETCH(QString, message);
    if (!message.isEmpty()) fixture->messages.Expect(QStringLiteral("Zellan"), message);
    Cursor()->MoveTo(static_cast<i16>(square));
    ToBoard();
    Press(key);
    QTest::qWait(50);
    const QStringList byKey = Outcome();

    Start();
    if (!message.isEmpty()) fixture->messages.Expect(QStringLiteral("Zellan"), message);
    QTest::mouseClick(Square(square), Qt::LeftButton);
    QTest::qWait(50);
    QCOMPARE(byKey, Outcome());
    QVERIFY(byKey.size() > 9);  // the journal, the board and at least a message or a word
}

// The ring shows only while the board has the keyboard and a key has moved the cursor:
// not on Tab alone, not after a press of the mouse, not while the keyboard is
// elsewhere or a message is up; a typed square takes it along.
void BoardCursorTest::ringShowsOnlyWhileTheKeysWalkTheBoard() {
    QCOMPARE(RingSquare(), -1);
    ToBoard();
    QCOMPARE(RingSquare(), -1);
    Press(QStringLiteral("Right"));
    QCOMPARE(RingSquare(), SquareOf("e4"));

    // A click elsewhere in the window, here on the turn indicator, hides it.
    QTest::mouseClick(fixture->Find<QWidget>(QStringLiteral("imgPlayer")), Qt::LeftButton);
    QCOMPARE(RingSquare(), -1);
    QVERIFY(Board()->hasFocus());
    Press(QStringLiteral("Up"));
    QCOMPARE(RingSquare(), SquareOf("e3"));

    // Away and back with Tab.
    QTest::keyClick(Board(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdHint"));
    QCOMPARE(RingSquare(), -1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(Board()->hasFocus());
    QCOMPARE(RingSquare(), SquareOf("e3"));

    // A square typed goes where the ring goes; a message hides it while it is up.
    QTest::keyClicks(Board(), QStringLiteral("d6"));
    QCOMPARE(RingSquare(), SquareOf("d6"));
    int shownWhileUp = -3;
    fixture->messages.Expect(QStringLiteral("Zellan"), QStringLiteral("It's not a empty square."),
                             [&](MessagePanel&) { shownWhileUp = RingSquare(); });
    Press(QStringLiteral("Return"));
    QCOMPARE(shownWhileUp, -1);
    QTRY_VERIFY(Board()->hasFocus());
    QCOMPARE(RingSquare(), SquareOf("d6"));

    // A click on a square, here the move c4 for White, hides it too.
    QTest::mouseClick(Square(SquareOf("c4")), Qt::LeftButton);
    QCOMPARE(RingSquare(), -1);
    QCOMPARE(fixture->journal->Records(), (std::vector<std::int16_t>{43, 26}));
}

// On the felt, on a Hint cross's square and on each disc, one of the ring's two circles
// goes all the way round and differs from every pixel it covers by at least 3:1, for
// normal eyes and the two red-green blindnesses.
void BoardCursorTest::ringStandsOutFromWhatItLiesOn() {
    fixture->Find<QPushButton>(QStringLiteral("cmdHint"))->click();
    QWidget* client = fixture->window->centralWidget();
    const qreal scale = client->devicePixelRatio();
    auto grab = [client] { return client->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    for (const char* on : {"a1", "e3", "d4", "e4"}) {  // felt, Hint, black, white
        const int index = SquareOf(on);
        QTest::mouseClick(fixture->Find<QWidget>(QStringLiteral("imgPlayer")), Qt::LeftButton);
        Cursor()->MoveTo(static_cast<i16>(index));
        ToBoard();
        const QImage without = grab();
        Press(QStringLiteral("Right"));
        Press(QStringLiteral("Left"));
        QCOMPARE(RingSquare(), index);
        const QImage with = grab();
        QCOMPARE(with.size(), without.size());

        const QRect square(Square(index)->geometry().topLeft() * scale, Square(index)->size() * scale);
        const QPointF centre = QRectF(square).center();
        bool standsOut = false;
        QStringList measured;
        for (const QColor& colour : {Yellow, QColor(Qt::black)}) {
            // The circle's own pixels, those drawn in its colour alone.
            QList<QPoint> circle;
            int octants = 0;
            for (int y = square.top(); y <= square.bottom(); ++y)
                for (int x = square.left(); x <= square.right(); ++x)
                    if (with.pixel(x, y) == colour.rgb()) {
                        circle << QPoint(x, y);
                        const double angle = std::atan2(y + 0.5 - centre.y(), x + 0.5 - centre.x());
                        octants |= 1 << (static_cast<int>(std::floor(4 * angle / M_PI)) + 8) % 8;
                    }
            bool everyEye = octants == 0xff;
            QString line = colour.name() + (octants == 0xff ? QString() : QStringLiteral(" not all round"));
            for (const Vision vision : Visions) {
                double least = 21;
                for (const QPoint& p : circle) least = std::min(least, Ratio(with.pixel(p), without.pixel(p), vision));
                everyEye = everyEye && least >= 3.0;
                line += QStringLiteral(" %1 %2:1").arg(QLatin1String(VisionName(vision))).arg(least, 0, 'f', 2);
            }
            standsOut = standsOut || everyEye;
            measured << line;
        }
        qInfo("%gx on %s: %s", scale, on, qPrintable(measured.join(QStringLiteral("; "))));
        QVERIFY2(standsOut, qPrintable(QStringLiteral("on %1: %2").arg(QLatin1String(on), measured.join(QStringLiteral("; ")))));
    }
}

QTEST_MAIN(BoardCursorTest)
#include "BoardCursorTest.moc"
