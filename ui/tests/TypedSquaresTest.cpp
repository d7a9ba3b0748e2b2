// Playing by typing a square's name into the main window: what each way of typing
// does to the journal, which messages it brings and what a screen reader is told, that
// the keys other controls use still do what they did, and that a menu, however it
// closes, leaves the keyboard to the board.
#include "Heard.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <optional>

using namespace zellan;

namespace {

// One key as a row writes it: a letter (a capital one typed with Shift), a digit,
// "KP3" for a digit of the numeric keypad, "?" or another sign; "Esc", "Tab", "Space";
// "Alt" pressed and released alone, "Alt+O" for Alt with a letter; "Shift+,=?" for the
// key of a comma typing "?", as on some keyboards. A key goes to the open menu if there
// is one, else to the focused control.
void Press(const QString& key) {
    QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    if (key == QLatin1String("Esc")) return QTest::keyClick(target, Qt::Key_Escape);
    if (key == QLatin1String("Tab")) return QTest::keyClick(target, Qt::Key_Tab);
    if (key == QLatin1String("Space")) return QTest::keyClick(target, Qt::Key_Space);
    if (key == QLatin1String("Alt")) {
        QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
        return QTest::keyRelease(target, Qt::Key_Alt, Qt::NoModifier);
    }
    if (key == QLatin1String("Shift+,=?"))
        return QTest::sendKeyEvent(QTest::Click, target, Qt::Key_Comma, QStringLiteral("?"), Qt::ShiftModifier);
    if (key.startsWith(QLatin1String("Alt+")))
        return QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_A + (key.at(4).unicode() - 'A')), Qt::AltModifier);
    if (key.startsWith(QLatin1String("KP")))
        return QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_0 + key.at(2).digitValue()), Qt::KeypadModifier);
    const QChar c = key.at(0);
    if (c.isDigit()) return QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_0 + c.digitValue()));
    if (!c.isLetter()) return QTest::keyClick(target, c.toLatin1());
    QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_A + (c.toLower().unicode() - 'a')),
                    c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
}

}  // namespace

class TypedSquaresTest : public QObject {
    Q_OBJECT

    std::optional<WindowFixture> fixture;
    std::optional<Heard> heard;

private slots:
    // Heard from after the start's own utterance.
    void init() {
        fixture.emplace();
        heard.emplace(fixture->window.get());
        QVERIFY(fixture->Open());
        QTRY_COMPARE(heard->said.size(), 1);
        heard->said.clear();
    }
    void cleanup() {
        heard.reset();
        fixture.reset();
    }

    void typing_data();
    void typing();
};

void TypedSquaresTest::typing_data() {
    QTest::addColumn<QStringList>("keys");       // typed into the main window, to its focused control
    QTest::addColumn<QStringList>("boxKeys");    // typed while each message is up, before its OK
    QTest::addColumn<QList<int>>("records");     // the journal afterwards
    QTest::addColumn<QStringList>("boxes");      // the messages shown
    QTest::addColumn<QStringList>("heard");      // what a screen reader is told, in order
    QTest::addColumn<QString>("focus");          // the focused control afterwards
    QTest::addColumn<bool>("hints");             // whether the board shows hints

    const QString hint = QStringLiteral("cmdHint");
    const QString notEmpty = QStringLiteral("It's not a empty square.");
    const QString notValid = QStringLiteral("That's not a valid move.");
    const QString e3 = QStringLiteral("e3, Black, turns e4. White to move. Black 4, White 1.");
    const QString lone3 = QStringLiteral("3 does nothing. Type a square, like d6.");
    const QString start = QStringLiteral("Black to move. Black 2, White 2. Black has d4, e5. White has e4, d5.");
    auto row = [](const char* name, const char* keys, const char* boxKeys, QList<int> records, QStringList boxes,
                  QStringList heard, const QString& focus, bool hints = false) {
        QTest::newRow(name) << QString::fromLatin1(keys).split(QLatin1Char(' '), Qt::SkipEmptyParts)
                            << QString::fromLatin1(boxKeys).split(QLatin1Char(' '), Qt::SkipEmptyParts) << records
                            << boxes << heard << focus << hints;
    };
    row("letter then digit", "e 3", "", {20}, {}, {e3}, hint);
    row("two moves", "e 3 f 3", "", {20, 21}, {},
        {e3, QStringLiteral("f3, White, turns e4. Black to move. Black 3, White 3.")}, hint);
    row("capital letter", "E 3", "", {20}, {}, {e3}, hint);
    row("keypad digit", "e KP3", "", {20}, {}, {e3}, hint);
    // d3 is no move: had the first letter stayed, a message would come.
    row("a second letter replaces the first", "d e 3", "", {20}, {}, {e3}, hint);
    row("digit alone", "3", "", {}, {}, {lone3}, hint);
    row("letter past h", "e i 3", "", {}, {}, {QStringLiteral("i3 is no square.")}, hint);
    row("digit past 8", "e 9 3", "", {}, {}, {QStringLiteral("e9 is no square."), lone3}, hint);
    row("a sign", "/", "", {}, {}, {QStringLiteral("/ does nothing. Type a square, like d6.")}, hint);
    row("Escape between letter and digit", "e Esc 3", "", {}, {}, {lone3}, hint);
    // Undo, Pass and Replay are off at the start: Tab goes on to New Game.
    row("Tab between letter and digit", "e Tab 3", "", {}, {}, {lone3}, QStringLiteral("cmdNewGame"));
    row("Space between letter and digit", "e Space 3", "", {}, {},
        {QStringLiteral("Black can play e3, f4, c5, d6."), lone3}, hint, true);
    row("occupied square", "d 4", "", {}, {notEmpty}, {}, hint);
    row("empty square that is no move", "a 1", "", {}, {notValid}, {}, hint);
    // The message takes e and 3; the letter is forgotten, so the 3 after it plays nothing.
    row("keys while a message is up", "d 4 3", "e 3", {}, {notEmpty}, {lone3}, hint);
    row("? for the position", "?", "", {}, {}, {start}, hint);
    row("? from another key", "Shift+,=?", "", {}, {}, {start}, hint);
    row("? between letter and digit", "e ? 3", "", {}, {}, {start, lone3}, hint);

    // Menus give the keyboard back to the window however they close, to the control
    // that had it, and no bare letter opens one.
    row("Escape from a menu", "Alt+O Esc e 3", "", {20}, {}, {e3}, hint);
    row("Escape from a menu, then Alt+G and New Game", "d 6 Alt+O Esc Alt+G n e 3", "", {20}, {},
        {QStringLiteral("d6, Black, turns d5. White to move. Black 4, White 1."),
         QStringLiteral("New game. Black to move. Black 2, White 2."), e3},
        hint);
    row("an item chosen", "Alt+O h e 3", "", {20}, {}, {QStringLiteral("Black can play e3, f4, c5, d6."), e3}, hint);
    row("the letter of a greyed item", "Alt+O u e 3", "", {20}, {}, {QStringLiteral("Undo is not available now."), e3},
        hint);
    row("a letter no item takes", "Alt+O e 3", "", {20}, {}, {e3}, hint);
    row("a digit no item takes", "Alt+G 3", "", {}, {}, {lone3}, hint);
    // g3 and h3 are no moves: the message says the letter reached the board.
    row("a lone Alt, then g", "Alt g 3", "", {}, {notValid}, {}, hint);
    row("h after the Help menu", "Alt+H Esc h 3", "", {}, {notValid}, {}, hint);
    row("back to the control that had the keyboard", "Tab Alt+O Esc Space", "", {}, {},
        {QStringLiteral("New game. Black to move. Black 2, White 2.")}, QStringLiteral("cmdNewGame"));
}

// A letter a-h waits for its digit 1-8, and the two together act as a click on that
// square; any other key forgets the letter and does what it always did, and a character
// that plays nothing is answered; keys typed while a message is up are the message's, and
// after a menu the next keys are the window's again.
void TypedSquaresTest::typing() {
    QFETCH(QStringList, keys);
    QFETCH(QStringList, boxKeys);
    QFETCH(QList<int>, records);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, heard);
    QFETCH(QString, focus);
    QFETCH(bool, hints);

    for (const QString& text : boxes)
        fixture->messages.Expect(QStringLiteral("Zellan"), text, [&](MessagePanel& message) {
            for (const QString& key : boxKeys) QTest::keyClick(message.okButton(), key.at(0).toLatin1());
        });
    // Each key goes to the active main window, as a window manager keeps it; an open
    // menu stays open.
    auto activate = [this] {
        if (QApplication::activePopupWidget()) return true;
        fixture->window->activateWindow();
        return QTest::qWaitForWindowActive(fixture->window.get()) && QApplication::focusWidget();
    };
    for (const QString& key : keys) {
        QVERIFY(activate());
        Press(key);
        // Each key's utterance is given before the next key, as when keys are typed.
        QCoreApplication::processEvents();
    }
    QVERIFY(activate());
    QTRY_COMPARE(this->heard->said, heard);

    QList<int> journal;
    for (const std::int16_t record : fixture->journal->Records()) journal << record;
    QCOMPARE(journal, records);
    QStringList shown;
    for (const ShownMessage& box : fixture->messages.seen) shown << box.text;
    QCOMPARE(shown, boxes);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QCOMPARE(fixture->Board().contains(QLatin1Char('x')), hints);
}

QTEST_MAIN(TypedSquaresTest)
#include "TypedSquaresTest.moc"
