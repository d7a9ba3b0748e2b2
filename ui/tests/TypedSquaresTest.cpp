// Playing by typing a square's name into the main window: what each way of typing
// does to the journal, which messages it brings, and that the keys other controls use
// still do what they did.
#include "WindowFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <optional>

using namespace zellan;

namespace {

// One key as a row writes it: a letter (a capital one typed with Shift), a digit,
// "KP3" for a digit of the numeric keypad, or "Esc", "Tab", "Space".
void Press(QWidget* target, const QString& key) {
    if (key == QLatin1String("Esc")) return QTest::keyClick(target, Qt::Key_Escape);
    if (key == QLatin1String("Tab")) return QTest::keyClick(target, Qt::Key_Tab);
    if (key == QLatin1String("Space")) return QTest::keyClick(target, Qt::Key_Space);
    if (key.startsWith(QLatin1String("KP")))
        return QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_0 + key.at(2).digitValue()), Qt::KeypadModifier);
    const QChar c = key.at(0);
    if (c.isDigit()) return QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_0 + c.digitValue()));
    QTest::keyClick(target, static_cast<Qt::Key>(Qt::Key_A + (c.toLower().unicode() - 'a')),
                    c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
}

}  // namespace

class TypedSquaresTest : public QObject {
    Q_OBJECT

    std::optional<WindowFixture> fixture;

private slots:
    void init() {
        fixture.emplace();
        fixture->window->Load();
        fixture->window->ShowCentred();
        QVERIFY(QTest::qWaitForWindowActive(fixture->window.get()));
    }
    void cleanup() { fixture.reset(); }

    void typing_data();
    void typing();
};

void TypedSquaresTest::typing_data() {
    QTest::addColumn<QStringList>("keys");       // typed into the main window, to its focused control
    QTest::addColumn<QStringList>("boxKeys");    // typed into each message box before its OK
    QTest::addColumn<QList<int>>("records");     // the journal afterwards
    QTest::addColumn<QStringList>("boxes");      // the messages shown
    QTest::addColumn<QString>("focus");          // the focused control afterwards
    QTest::addColumn<bool>("hints");             // whether the board shows hints

    const QString hint = QStringLiteral("cmdHint");
    const QString notEmpty = QStringLiteral("It's not a empty square.");
    const QString notValid = QStringLiteral("That's not a valid move.");
    auto row = [](const char* name, const char* keys, const char* boxKeys, QList<int> records, QStringList boxes,
                  const QString& focus, bool hints = false) {
        QTest::newRow(name) << QString::fromLatin1(keys).split(QLatin1Char(' '), Qt::SkipEmptyParts)
                            << QString::fromLatin1(boxKeys).split(QLatin1Char(' '), Qt::SkipEmptyParts) << records
                            << boxes << focus << hints;
    };
    row("letter then digit", "e 3", "", {20}, {}, hint);
    row("two moves", "e 3 f 3", "", {20, 21}, {}, hint);
    row("capital letter", "E 3", "", {20}, {}, hint);
    row("keypad digit", "e KP3", "", {20}, {}, hint);
    // d3 is no move: had the first letter stayed, a message would come.
    row("a second letter replaces the first", "d e 3", "", {20}, {}, hint);
    row("digit alone", "3", "", {}, {}, hint);
    row("letter past h", "e i 3", "", {}, {}, hint);
    row("digit past 8", "e 9 3", "", {}, {}, hint);
    row("Escape between letter and digit", "e Esc 3", "", {}, {}, hint);
    // Undo, Pass and Replay are off at the start: Tab goes on to New Game.
    row("Tab between letter and digit", "e Tab 3", "", {}, {}, QStringLiteral("cmdNewGame"));
    row("Space between letter and digit", "e Space 3", "", {}, {}, hint, true);
    row("occupied square", "d 4", "", {}, {notEmpty}, hint);
    row("empty square that is no move", "a 1", "", {}, {notValid}, hint);
    // The box takes e and 3; the letter is forgotten, so the 3 after it plays nothing.
    row("keys while a box is up", "d 4 3", "e 3", {}, {notEmpty}, hint);
}

// A letter a-h waits for its digit 1-8, and the two together act as a click on that
// square; any other key forgets the letter and does what it always did; keys typed
// into a message box are the box's.
void TypedSquaresTest::typing() {
    QFETCH(QStringList, keys);
    QFETCH(QStringList, boxKeys);
    QFETCH(QList<int>, records);
    QFETCH(QStringList, boxes);
    QFETCH(QString, focus);
    QFETCH(bool, hints);

    for (const QString& text : boxes)
        fixture->messages.Expect(QStringLiteral("Zellan"), text, [&](MessagePanel& message) {
            for (const QString& key : boxKeys) Press(message.okButton(), key);
        });
    // The window comes back to the front after a box, as a window manager brings it.
    auto activate = [this] {
        fixture->window->activateWindow();
        return QTest::qWaitForWindowActive(fixture->window.get()) && QApplication::focusWidget();
    };
    for (const QString& key : keys) {
        QVERIFY(activate());
        Press(QApplication::focusWidget(), key);
    }
    QVERIFY(activate());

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
