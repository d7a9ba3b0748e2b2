// What a screen reader is given at the start and after an action: the utterance,
// announced (or, built with a Qt that has no announcement, as the name of a
// notification in a status bar, shown) once the window is up or the action is over and
// the main window active, politely, the focus left where it was and nothing left on
// screen; or, for a message opened by the same action, with the message as its OK
// button takes the focus. a11y_orca.py hears the same through the real screen reader.
#include "Heard.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <optional>

using namespace zellan;

class SpokenTest : public QObject {
    Q_OBJECT

    std::optional<WindowFixture> fixture;
    std::optional<Heard> heard;
    // Messages seen, as "text | description of OK | heard while it is up".
    QStringList boxes;
    qsizetype heardBefore = 0;  // of heard->said, before the message last seen

    // The next message is expected and read as "text | description of OK | heard while
    // it is up", once its OK button has the focus.
    void ExpectBox(const char* title, const char* text) {
        fixture->messages.Expect(QLatin1String(title), QLatin1String(text), [this](MessagePanel& message) {
            boxes << message.text() + " | " + message.okButton()->accessibleDescription() + " | " +
                         heard->said.mid(heardBefore).join(QLatin1String(" / "));
            heardBefore = heard->said.size();
        });
    }
    // A message with `text` that carries the utterance `carried`, as ExpectBox reads it:
    // built with Qt 6.8, its OK button is described by the text and the utterance is
    // announced; built with Qt 6.4, the OK button describes the utterance.
    static QString Carrying(const QString& text, const QString& carried) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        return text + " | " + text + " | " + carried;
#else
        return text + " | " + carried + " | ";
#endif
    }

    void Click(const char* control) { QTest::mouseClick(fixture->Find<QWidget>(QLatin1String(control)), Qt::LeftButton); }
    void Type(const char* keys) {
        for (const char* key = keys; *key; ++key) QTest::keyClick(QApplication::focusWidget(), *key);
    }
    void OpenHowToPlay() {
        fixture->Find<QAction>("mnuHowToPlay")->trigger();
        QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != fixture->window.get());
    }

private slots:
    // The window as the program shows it. The start is heard once the window is active,
    // where the game stands, and nothing else with it.
    void init() {
        boxes.clear();
        heardBefore = 0;
        fixture.emplace();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        auto* statusBar = fixture->Find<QWidget>("announcer");
        QVERIFY(statusBar);
        const QList<QWidget*> inside = statusBar->findChildren<QWidget*>();
        QCOMPARE(inside.size(), 1);
        QCOMPARE(QAccessible::queryAccessibleInterface(statusBar)->role(), QAccessible::StatusBar);
        QCOMPARE(QAccessible::queryAccessibleInterface(inside.first())->role(), QAccessible::Notification);
#endif
        heard.emplace(fixture->window.get());
        fixture->window->Load();
        QTest::qWait(20);
        QCOMPARE(heard->said, QStringList());
        fixture->window->ShowCentred();
        QVERIFY(QTest::qWaitForWindowActive(fixture->window.get()));
        QTRY_COMPARE(heard->said, QStringList{"Black to move. Black 2, White 2."});
        QTest::qWait(20);
        QCOMPARE(heard->said.size(), 1);
        heard->said.clear();
    }
    void cleanup() {
        heard.reset();
        fixture.reset();
    }

    void eachActionIsSpokenWhereTheFocusStays();
    void anUtteranceWaitsForTheWindowToBeActive();
    void replayStepsAreSpokenByTheirBoxes();
    void aBoxOfALaterActionDoesNotCarryAnEarlierUtterance();
};

// A typed move, a clicked one, Hint, "?", Undo and New Game are each heard once, when
// the action is over. The focus stays where the player left it, on New Game, not on
// Hint, where it would fall back; the announcer is never left on screen.
void SpokenTest::eachActionIsSpokenWhereTheFocusStays() {
    QWidget* focused = fixture->Find<QWidget>("cmdNewGame");
    focused->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), focused);

    Type("e3");
    QTRY_COMPARE(heard->said, QStringList{"e3, Black, turns e4. White to move. Black 4, White 1."});
    Click("imgChess21");
    QTRY_COMPARE(heard->said.size(), 2);
    fixture->Find<QAction>("mnuHint")->trigger();
    QTRY_COMPARE(heard->said.size(), 3);
    Type("?");
    QTRY_COMPARE(heard->said.size(), 4);
    fixture->Find<QAction>("mnuUndo")->trigger();
    QTRY_COMPARE(heard->said.size(), 5);
    fixture->Find<QAction>("mnuNewGame")->trigger();
    QTRY_COMPARE(heard->said.size(), 6);
    QCOMPARE(heard->said.mid(1),
             (QStringList{"f3, White, turns e4. Black to move. Black 3, White 3.", "Black can play g3, f4, c5, d6.",
                          "Black to move. Black 3, White 3. Black has e3, d4, e5. White has f3, e4, d5.",
                          "f3 taken back. White to move. Black 4, White 1.",
                          "New game. Black to move. Black 2, White 2."}));
    QCOMPARE(QApplication::focusWidget(), focused);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QVERIFY(!fixture->Find<QWidget>("announcer")->isVisible());
#endif
    QCOMPARE(boxes, QStringList());
}

// A move made while another window is active is heard when the main window is active
// again, not before.
void SpokenTest::anUtteranceWaitsForTheWindowToBeActive() {
    OpenHowToPlay();
    Click("imgChess20");
    QTest::qWait(50);
    QCOMPARE(heard->said, QStringList());
    fixture->window->activateWindow();
    QTRY_COMPARE(heard->said, QStringList{"e3, Black, turns e4. White to move. Black 4, White 1."});
}

// Replay's messages each carry their step; nothing else is heard, and the message that
// ends the replay carries nothing.
void SpokenTest::replayStepsAreSpokenByTheirBoxes() {
    Click("imgChess20");
    QTRY_COMPARE(heard->said.size(), 1);
    Click("imgChess21");
    QTRY_COMPARE(heard->said.size(), 2);
    heardBefore = 2;
    ExpectBox("Move", "Move 1");
    ExpectBox("Move", "Move 2");
    ExpectBox("Move", "End of replay.");
    Click("cmdReplay");
    QCOMPARE(boxes, (QStringList{Carrying("Move 1", "e3, Black, turns e4. White to move. Black 4, White 1."),
                                 Carrying("Move 2", "f3, White, turns e4. Black to move. Black 3, White 3."),
                                 Carrying("End of replay.", "")}));
    QTest::qWait(50);
    QCOMPARE(heard->said.size(), heardBefore);
}

// An utterance still waiting is not handed to the message of a later action: it says
// only its own text, and the utterance is heard once the window is active.
void SpokenTest::aBoxOfALaterActionDoesNotCarryAnEarlierUtterance() {
    OpenHowToPlay();
    Click("imgChess20");
    QTest::qWait(20);
    ExpectBox("Zellan", "It's not a empty square.");
    Click("imgChess27");
    QCOMPARE(boxes, QStringList{Carrying("It's not a empty square.", "")});
    fixture->window->activateWindow();
    QTRY_COMPARE(heard->said, QStringList{"e3, Black, turns e4. White to move. Black 4, White 1."});
}

QTEST_MAIN(SpokenTest)
#include "SpokenTest.moc"
