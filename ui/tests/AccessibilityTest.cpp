// What a screen reader is told about the main window, read through Qt's accessibility
// interfaces, the ones its AT-SPI bridge serves: the squares by place and face, a Legal
// square never told from an empty one, the turn indicator, the captions and the
// commands' enabled states, through a whole game's worth of changes. a11y_xvfb.sh reads
// a few of them over AT-SPI itself, with a message.
#include "WindowFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace zellan;

namespace {

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString NameOf(QObject* object) {
    QAccessibleInterface* accessible = Accessible(object);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("(none)");
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::optional<WindowFixture> fixture;

    QString Name(const QString& control) const { return NameOf(fixture->Find<QObject>(control)); }
    QString Square(int index) const { return Name(QStringLiteral("imgChess%1").arg(index)); }
    // Plays `squares` by clicking them; the messages they bring must have been declared.
    void Play(std::initializer_list<int> squares) {
        for (int index : squares)
            QTest::mouseClick(fixture->Find<QWidget>(QStringLiteral("imgChess%1").arg(index)), Qt::LeftButton);
    }

private slots:
    void init() {
        fixture.emplace();
        fixture->window->Load();
    }
    void cleanup() { fixture.reset(); }

    void squaresSayPlaceAndFace_data();
    void squaresSayPlaceAndFace();
    void legalSquaresAreHeardAsEmpty();
    void turnIndicatorSaysWhoseTurn();
    void captionsAreReadAsShown();
    void commandsKeepCaptionsAndStates();
    void everyControlInViewHasAName();
};

void AccessibilityTest::squaresSayPlaceAndFace_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("atStart");
    QTest::addColumn<QString>("afterHint");
    auto row = [](int index, const char* start, const char* hint) {
        QTest::addRow("%d", index) << index << QString::fromLatin1(start) << QString::fromLatin1(hint);
    };
    row(27, "d4, black disc", "d4, black disc");
    row(28, "e4, white disc", "e4, white disc");
    row(35, "d5, white disc", "d5, white disc");
    row(36, "e5, black disc", "e5, black disc");
    // Black's four legal squares.
    row(20, "e3, empty", "e3, hint");
    row(29, "f4, empty", "f4, hint");
    row(34, "c5, empty", "c5, hint");
    row(43, "d6, empty", "d6, hint");
    // Empty squares that are no move, beside the centre and in the corners.
    row(26, "c4, empty", "c4, empty");
    row(44, "e6, empty", "e6, empty");
    row(0, "a1, empty", "a1, empty");
    row(7, "h1, empty", "h1, empty");
    row(56, "a8, empty", "a8, empty");
    row(63, "h8, empty", "h8, empty");
}

// A square says where it is, column letter and row number from the top left, and what
// it shows; after Hint the legal squares say so.
void AccessibilityTest::squaresSayPlaceAndFace() {
    QFETCH(int, index);
    QFETCH(QString, atStart);
    QFETCH(QString, afterHint);
    QCOMPARE(Square(index), atStart);
    QTest::mouseClick(fixture->Find<QPushButton>("cmdHint"), Qt::LeftButton);
    QCOMPARE(Square(index), afterHint);
    QAccessibleInterface* square = Accessible(fixture->Find<QObject>(QStringLiteral("imgChess%1").arg(index)));
    QVERIFY(!square->state().focusable);
}

// On every square the name follows the face, and the Legal face is heard exactly as
// the Empty one, for Black at the start and for White after a move and a capture.
void AccessibilityTest::legalSquaresAreHeardAsEmpty() {
    auto check = [this](const char* when) {
        int legal = 0;
        for (int index = 0; index < 64; ++index) {
            const char face = fixture->FaceOf(fixture->Find<QLabel>(QStringLiteral("imgChess%1").arg(index)));
            const char* said = face == 'b' ? "black disc" : face == 'w' ? "white disc" : face == 'x' ? "hint" : "empty";
            legal += face == 'l';
            const QString expected = QStringLiteral("%1%2, %3")
                                         .arg(QLatin1Char(char('a' + index % 8)))
                                         .arg(index / 8 + 1)
                                         .arg(QLatin1String(said));
            if (Square(index) != expected)
                return QStringLiteral("%1: square %2 is heard as \"%3\"").arg(when).arg(index).arg(Square(index));
        }
        return legal > 0 ? QString() : QStringLiteral("%1: no Legal square to check").arg(when);
    };
    QCOMPARE(check("start"), QString());
    Play({20});
    QCOMPARE(check("White to move"), QString());
    QCOMPARE(Square(28), QStringLiteral("e4, black disc"));  // turned by Black's move
}

// The turn indicator tells whose turn it is, after each move and after Undo.
void AccessibilityTest::turnIndicatorSaysWhoseTurn() {
    QCOMPARE(Name("imgPlayer"), QStringLiteral("Turn: Black"));
    Play({20});
    QCOMPARE(Name("imgPlayer"), QStringLiteral("Turn: White"));
    Play({21});
    QCOMPARE(Name("imgPlayer"), QStringLiteral("Turn: Black"));
    QTest::mouseClick(fixture->Find<QPushButton>("cmdUndo"), Qt::LeftButton);
    QCOMPARE(Name("imgPlayer"), QStringLiteral("Turn: White"));
}

// Labels are read as the text they show, but a count with its colour while it shows
// the number alone; the counts follow the game.
void AccessibilityTest::captionsAreReadAsShown() {
    const QStringList labels{"lblTurn", "lblBlack", "NowBlack", "lblVS", "lblWhite", "NowWhite"};
    auto names = [&] {
        QStringList read;
        for (const QString& label : labels) read << Name(label);
        return read;
    };
    QCOMPARE(names(), (QStringList{"Turn", "Black", "Black: 2", "V.S", "White", "White: 2"}));
    Play({20});
    QCOMPARE(names(), (QStringList{"Turn", "Black", "Black: 4", "V.S", "White", "White: 1"}));
    QCOMPARE(fixture->Find<QLabel>("NowBlack")->text(), QStringLiteral("4"));
    QCOMPARE(fixture->Find<QLabel>("NowWhite")->text(), QStringLiteral("1"));
}

// Buttons and menu items are read by their captions and are heard greyed exactly when
// they are: Undo and Pass at the start, after a move, and when a side must pass.
void AccessibilityTest::commandsKeepCaptionsAndStates() {
    auto heardStates = [this] {
        QStringList states;
        for (const char* name : {"cmdNewGame", "cmdUndo", "cmdPass", "cmdReplay", "cmdHint"}) {
            QAccessibleInterface* button = Accessible(fixture->Find<QObject>(QLatin1String(name)));
            states << button->text(QAccessible::Name) + (button->state().disabled ? " off" : " on");
        }
        for (const char* name : {"mnuGame", "mnuOption", "mnuHelp"}) {
            QAccessibleInterface* menu = Accessible(fixture->Find<QMenu>(QLatin1String(name)));
            QString line = QLatin1String(name) + QLatin1Char(':');
            for (int i = 0; i < menu->childCount(); ++i) {
                QAccessibleInterface* item = menu->child(i);
                if (item->role() == QAccessible::Separator) continue;
                line += QLatin1Char(' ') + item->text(QAccessible::Name) + (item->state().disabled ? "-" : "+");
            }
            states << line;
        }
        return states;
    };
    QCOMPARE(heardStates(), (QStringList{"New Game on", "Undo off", "Pass off", "Replay off", "Hint on",
                                         "mnuGame: New Game+ Exit+", "mnuOption: Replay- Undo- Hint+ Pass-",
                                         "mnuHelp: How To Play+ About Zellan+"}));
    Play({20});
    QCOMPARE(heardStates(), (QStringList{"New Game on", "Undo on", "Pass off", "Replay on", "Hint on",
                                         "mnuGame: New Game+ Exit+", "mnuOption: Replay+ Undo+ Hint+ Pass-",
                                         "mnuHelp: How To Play+ About Zellan+"}));
    // White's 5 leaves Black without a square: Pass comes on.
    fixture->messages.Expect(QStringLiteral("Over"), QStringLiteral("Black can't move! Please press the pass button!"));
    Play({21, 22, 14, 34, 23, 7, 5});
    QCOMPARE(heardStates(), (QStringList{"New Game on", "Undo on", "Pass on", "Replay on", "Hint on",
                                         "mnuGame: New Game+ Exit+", "mnuOption: Replay+ Undo+ Hint+ Pass+",
                                         "mnuHelp: How To Play+ About Zellan+"}));
}

// Every control a sighted player can see has a name to be heard by; the controls that
// are never seen are not offered at all.
void AccessibilityTest::everyControlInViewHasAName() {
    fixture->window->ShowCentred();
    QVERIFY(QTest::qWaitForWindowExposed(fixture->window.get()));
    QAccessibleInterface* client = Accessible(fixture->window->centralWidget());
    QStringList nameless, offered;
    for (int i = 0; i < client->childCount(); ++i) {
        QAccessibleInterface* control = client->child(i);
        const QString name = control->object()->objectName();
        if (control->state().invisible) continue;
        offered << name;
        if (control->text(QAccessible::Name).trimmed().isEmpty()) nameless << name;
    }
    QCOMPARE(nameless, QStringList());
    for (const char* unseen : {"imgBlack", "imgWhite", "imgEmpty", "imgRight", "imgHint", "datMoves", "txtMoves"})
        QVERIFY2(!offered.contains(QLatin1String(unseen)), unseen);
    QCOMPARE(offered.size(), 1 + 64 + 1 + 6 + 5);  // board, squares, turn, labels, buttons
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
