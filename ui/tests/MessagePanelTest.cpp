// The game's messages, drawn in the main window: where they lie (every square and,
// for the game's own texts, the turn and the counts in view), what they show and how a
// screen reader finds them, that nothing else in the window acts while one is up, which
// keys answer one, and where the focus goes afterwards.
#include "JournalGuard.h"
#include "MessagePanel.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

using namespace zellan;

namespace {

QRect InClient(const QWidget* control, const QWidget* client) {
    return QRect(control->mapTo(client, QPoint(0, 0)), control->size());
}

}  // namespace

class MessagePanelTest : public QObject {
    Q_OBJECT

    std::optional<WindowFixture> fixture;

private slots:
    void init() {
        fixture.emplace();
        QVERIFY(fixture->Open());
    }
    void cleanup() { fixture.reset(); }

    void leavesTheBoardInView_data();
    void leavesTheBoardInView();
    void isHeardAsAnAlert_data();
    void isHeardAsAnAlert();
    void nothingElseActsWhileUp();
    void answeredBy_data();
    void answeredBy();
    void focusGoesBack_data();
    void focusGoesBack();
};

void MessagePanelTest::leavesTheBoardInView_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<Icon>("icon");
    QTest::addColumn<bool>("crowded");  // so long that it covers the turn or the counts
    QTest::newRow("wrong square") << "It's not a empty square." << "Zellan" << Icon::Information << false;
    QTest::newRow("can't move") << "White can't move! Please press the pass button!" << "Over" << Icon::Warning << false;
    QTest::newRow("winner") << "Black win the game!" << "The Winner" << Icon::None << false;
    QTest::newRow("replay") << "Move 12" << "Move" << Icon::Information << false;
    QTest::newRow("journal error")
        << "Zellan cannot use its move journal moves.mdb: the file is not a Zellan move journal (its table moves "
           "has a field with a default value). It has been left as it is."
        << "Zellan" << Icon::Critical << true;
    QTest::newRow("far too long")
        << QStringLiteral("Zellan cannot use its move journal moves.mdb: %1.").arg(QStringLiteral("the disk is full ").repeated(40))
        << "Zellan" << Icon::Critical << true;
}

// A message lies in the client area clear of every square; a game message leaves the
// turn indicator and the counts in view too, a journal's error may need their room. It
// shows its title, its text, the style's own message icon and one OK button.
void MessagePanelTest::leavesTheBoardInView() {
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(Icon, icon);
    QFETCH(bool, crowded);
    QWidget* client = fixture->window->centralWidget();
    QRect squares;
    for (int index = 0; index < 64; ++index)
        squares |= InClient(fixture->Find<QWidget>(QStringLiteral("imgChess%1").arg(index)), client);
    QRect standing;
    for (const char* name : {"lblTurn", "imgPlayer", "lblBlack", "NowBlack", "lblVS", "lblWhite", "NowWhite"})
        standing |= InClient(fixture->Find<QWidget>(QLatin1String(name)), client);

    QRect placed;
    QStringList shown;
    QImage picture;
    fixture->messages.Expect(title, text, [&](MessagePanel& message) {
        placed = InClient(&message, client);
        for (const QLabel* label : message.findChildren<QLabel*>())
            if (label->pixmap().isNull()) shown << label->text();
            else picture = label->pixmap().toImage();
        for (const QAbstractButton* button : message.findChildren<QAbstractButton*>()) shown << button->text();
    });
    // A journal failure asks the event loop to end the program.
    if (icon == Icon::Critical)
        QCOMPARE(RunEventLoop([&] {
                     RunGuarded(*fixture->window, fixture->window->PlayersLanguage(),
                                [&] { throw JournalError(text.toStdString()); });
                 }),
                 1);
    else
        fixture->window->Message(text.toStdString(), title.toStdString(), icon);

    QVERIFY(client->rect().contains(placed));
    QVERIFY(!placed.intersects(squares));
    QCOMPARE(placed.intersects(standing), crowded);
    QCOMPARE(shown, (QStringList{title, text, QStringLiteral("OK")}));
    QCOMPARE(fixture->messages.seen.first().icon, icon);
    const QStyle::StandardPixmap expected = icon == Icon::Warning    ? QStyle::SP_MessageBoxWarning
                                            : icon == Icon::Critical ? QStyle::SP_MessageBoxCritical
                                                                     : QStyle::SP_MessageBoxInformation;
    if (icon == Icon::None) {
        QVERIFY(picture.isNull());
    } else {
        const int size = client->style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        QCOMPARE(picture, client->style()->standardIcon(expected).pixmap(size, size).toImage());
    }
}

// A screen reader finds an alert named by the title, with the OK button focused, and
// reads the text once: built with Qt 6.4 as a label in the alert, built with Qt 6.8 as
// the description of the OK button, the label being the alert's own, also where the
// text is short and close to the title. The title and the icon are not read on their
// own.
void MessagePanelTest::isHeardAsAnAlert_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("a long text") << "Over" << "Black can't move! Please press the pass button!";
    QTest::newRow("a short text close to the title") << "Move" << "Move 1";
}
void MessagePanelTest::isHeardAsAnAlert() {
    QFETCH(QString, title);
    QFETCH(QString, text);
    QStringList heard;
    QString alert;
    QString okDescription;
    bool labelsTheAlert = false;
    bool okFocused = false;
    fixture->messages.Expect(title, text, [&](MessagePanel& message) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&message);
        alert = read->role() == QAccessible::AlertMessage ? read->text(QAccessible::Name) : QString();
        for (int i = 0; i < read->childCount(); ++i)
            heard << QString::number(read->child(i)->role()) + QLatin1Char(' ') + read->child(i)->text(QAccessible::Name);
        for (const auto& [related, relation] : read->child(0)->relations(QAccessible::Labelled))
            labelsTheAlert = labelsTheAlert || related->object() == &message;
        okDescription = message.okButton()->accessibleDescription();
        okFocused = QApplication::focusWidget() == message.okButton();
    });
    fixture->window->Message(text.toStdString(), title.toStdString(), Icon::Warning);
    QCOMPARE(alert, title);
    QCOMPARE(heard, (QStringList{QString::number(QAccessible::StaticText) + QLatin1Char(' ') + text,
                                 QString::number(QAccessible::Button) + " OK"}));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(okDescription, text);
    QVERIFY(labelsTheAlert);
#else
    QCOMPARE(okDescription, QString());
    QVERIFY(!labelsTheAlert);
#endif
    QVERIFY(okFocused);
}

// While a message is up no square, typed square, button, menu or shortcut acts, and the
// window does not close; once it is answered play goes on where it was.
void MessagePanelTest::nothingElseActsWhileUp() {
    const QString start = fixture->Board();
    bool closed = true;
    QWidget* popup = nullptr;
    fixture->messages.Expect("Zellan", "It's not a empty square.", [&](MessagePanel& message) {
        QTest::mouseClick(fixture->Find<QWidget>("imgChess20"), Qt::LeftButton);  // e3, a move
        QTest::mouseClick(fixture->Find<QPushButton>("cmdHint"), Qt::LeftButton);
        QTest::mouseClick(fixture->Find<QPushButton>("cmdNewGame"), Qt::LeftButton);
        for (QWidget* target : {static_cast<QWidget*>(message.okButton()), static_cast<QWidget*>(fixture->window.get())})
            QTest::keyClicks(target, QStringLiteral("e3"));
        QTest::keyClick(message.okButton(), Qt::Key_O, Qt::AltModifier);
        QTest::keyClick(message.okButton(), Qt::Key_Alt);
        QTest::keyClick(message.okButton(), Qt::Key_G);
        popup = QApplication::activePopupWidget();
        closed = fixture->window->close();
    });
    QTest::mouseClick(fixture->Find<QWidget>("imgChess27"), Qt::LeftButton);  // d4, a disc
    QVERIFY(!closed);
    QCOMPARE(popup, nullptr);
    QVERIFY(fixture->window->isVisible());
    QCOMPARE(fixture->Board(), start);
    QCOMPARE(fixture->journal->RecordCount(), 0);
    QCOMPARE(QApplication::focusWidget(), fixture->Find<QWidget>("cmdHint"));
    QTest::mouseClick(fixture->Find<QWidget>("imgChess20"), Qt::LeftButton);
    QCOMPARE(fixture->journal->RecordCount(), 1);
}

void MessagePanelTest::answeredBy_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("answers");
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << true;
    QTest::newRow("a letter") << int(Qt::Key_E) << 0 << false;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << false;
    QTest::newRow("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier) << false;
}

// Return, Enter, Space and Escape answer a message; any other key leaves it up with
// the focus on its OK button.
void MessagePanelTest::answeredBy() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, answers);
    bool answered = false, focusKept = false;
    fixture->messages.Expect("Move", "Move 3", [&](MessagePanel& message) {
        bool clicked = false;
        const auto watch = connect(message.okButton(), &QAbstractButton::clicked, [&clicked] { clicked = true; });
        QTest::keyClick(message.okButton(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        disconnect(watch);
        answered = clicked;
        focusKept = QApplication::focusWidget() == message.okButton();
    });
    fixture->window->Message("Move 3", "Move", Icon::Information);
    QCOMPARE(answered, answers);
    if (!answers) QVERIFY(focusKept);
}

void MessagePanelTest::focusGoesBack_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("disabled");  // while the message is up
    QTest::addColumn<QString>("after");
    QTest::newRow("to where it was") << "cmdNewGame" << "" << "cmdNewGame";
    QTest::newRow("on to the next that can take it") << "cmdHint" << "cmdHint" << "cmdNewGame";
}

// Answered, a message gives the focus back to the control that had it or, when that
// one can no longer take it, to the next one along the tab order.
void MessagePanelTest::focusGoesBack() {
    QFETCH(QString, before);
    QFETCH(QString, disabled);
    QFETCH(QString, after);
    fixture->Find<QWidget>(before)->setFocus();
    fixture->messages.Expect("Move", "Move 3", [&](MessagePanel&) {
        if (!disabled.isEmpty()) fixture->Find<QWidget>(disabled)->setEnabled(false);
    });
    fixture->window->Message("Move 3", "Move", Icon::Information);
    QCOMPARE(QApplication::focusWidget(), fixture->Find<QWidget>(after));
}

QTEST_MAIN(MessagePanelTest)
#include "MessagePanelTest.moc"
