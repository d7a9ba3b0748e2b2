// The How-to-play and About windows: their design, one object each made on first use,
// modeless and ownerless, and how they live and end beside the main window.
#include "ImageControl.h"
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <optional>

using namespace zellan;

namespace {

// Gathers every top-level widget whose object name is `name`, in the order QApplication lists
// them; an empty list means the window was never made, and two entries mean it was made twice.
QList<QWidget*> TopLevels(const QString& name) {
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name) found << widget;
    return found;
}

// Returns null both when no window has that name and when several do, so a duplicated window fails
// the QVERIFY that follows instead of passing on its first copy.
QWidget* TopLevel(const QString& name) {
    const QList<QWidget*> found = TopLevels(name);
    return found.size() == 1 ? found.first() : nullptr;
}

}  // namespace

// The fixture sits in an optional so that init can build a fresh main window for every test
// function and every data row, and cleanup can drop it again.
class HelpWindowsTest : public QObject {
    Q_OBJECT

    std::optional<WindowFixture> fixture;

    // Needs init to have run first, because it asks the fixture to find the menu action by its
    // object name.
    void Open(const char* item) { fixture->Find<QAction>(QLatin1String(item))->trigger(); }

private slots:
    void init() {
        fixture.emplace();
        fixture->window->Load();
        fixture->window->ShowCentred();
        // The main window must be mapped before any test compares a help window's centre with it
        // or waits for the active window to change.
        QVERIFY(QTest::qWaitForWindowExposed(fixture->window.get()));
    }
    void cleanup() { fixture.reset(); }

    void windows_data();
    void windows();
    void controls_data();
    void controls();
    void textsFitTheirLabels();
    void oneWindowEachMadeOnFirstUse();
    void closedWindowComesBackAsDesigned();
    void programEndsWithItsLastWindow();
    void exitClosesEveryWindow();
};

// Each row is tagged with the object name of the window that its menu item opens, and windows()
// uses that tag to look the window up.
void HelpWindowsTest::windows_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("client");
    QTest::newRow("frmHTP") << "mnuHowToPlay" << "How to play" << QSize(423, 311);
    QTest::newRow("frmAbout") << "mnuAboutZellan" << "About Zellan" << QSize(382, 127);
}

// Each window: its caption, a fixed client area, the close box and window menu only,
// no owner and no icon of its own, centred on the main window.
void HelpWindowsTest::windows() {
    QFETCH(QString, item);
    QFETCH(QString, title);
    QFETCH(QSize, client);
    Open(qPrintable(item));
    // The tag, such as "frmAbout", is the window's object name, so the same row both opens the
    // window and finds it.
    QWidget* window = TopLevel(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->parentWidget());
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->size(), client);
    QCOMPARE(window->minimumSize(), client);
    // A size equal to both the minimum and the maximum pins the window, so it cannot be resized.
    QCOMPARE(window->maximumSize(), client);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // The two hints are tested as one mask, so this passes only when neither button is present.
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The attribute stays unset while no icon has been set on the widget itself.
    QVERIFY(!window->testAttribute(Qt::WA_SetWindowIcon));
    // A difference of one pixel is allowed for rounding: centres at (350,225) and (351,225) give 1
    // and pass, since an odd difference in widths cannot be centred exactly.
    QVERIFY((window->geometry().center() - fixture->window->geometry().center()).manhattanLength() <= 1);
}

void HelpWindowsTest::controls_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");  // its start, for the rules
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    // The expected colour is read from the application palette, so the rows follow the style in
    // use.
    const QColor highlightedText = QApplication::palette().color(QPalette::HighlightedText);
    auto row = [](const char* window, const char* name, QRect geometry, const char* text, int pixelSize, bool bold,
                  QColor colour) {
        // The tag reads "window.name", for example "frmAbout.Label1".
        QTest::addRow("%s.%s", window, name) << QString::fromLatin1(window) << QString::fromLatin1(name) << geometry
                                             << QString::fromLatin1(text) << pixelSize << bold << colour;
    };
    // The background is 700 x 450, larger than either window, so it is clipped; its text, pixel
    // size and colour go unused because controls() returns before comparing them.
    row("frmHTP", "imgBG", {0, 0, 700, 450}, "", 0, false, {});
    row("frmHTP", "lblRule", {160, 8, 105, 25}, "How to play", 19, false, highlightedText);
    row("frmHTP", "lblContent", {8, 32, 401, 369}, "Zellan is a game for two players, Black and White.", 13, false,
        highlightedText);
    row("frmAbout", "imgBG", {0, 0, 700, 450}, "", 0, false, {});
    row("frmAbout", "lblTitle", {16, 16, 75, 24}, "Zellan", 19, true, QColor(255, 255, 255));
    row("frmAbout", "lblVersion", {88, 24, 59, 15}, "Version 1.0", 11, false, highlightedText);
    row("frmAbout", "Line1", {16, 48, 360, 1}, "", 0, false, highlightedText);
    row("frmAbout", "Label1", {16, 64, 297, 17}, "Programmers: the Zellan developers", 13, false, highlightedText);
    row("frmAbout", "Label2", {16, 80, 113, 17}, "Class: Games", 13, false, highlightedText);
    // The trailing newline is part of the expected start, so startsWith requires the label to
    // carry it.
    row("frmAbout", "Label3", {16, 96, 129, 17}, "Date: April 24, 2006\n", 13, false, highlightedText);
}

// Every control of both windows where it was designed, with its text, face and colour;
// the wood background lies beneath them all.
void HelpWindowsTest::controls() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    // The data names only two windows, so any other value opens About.
    Open(window == QLatin1String("frmHTP") ? "mnuHowToPlay" : "mnuAboutZellan");
    QWidget* top = TopLevel(window);
    QVERIFY(top);
    QWidget* control = top->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    if (name == QLatin1String("imgBG")) {
        QVERIFY(qobject_cast<ImageControl*>(control));
        // children() lists siblings from the bottom of the stacking order, so the first child is
        // painted beneath all the others.
        QCOMPARE(top->children().first(), control);
        return;
    }
    if (name == QLatin1String("Line1")) {
        // Line1 is drawn as a filled bar, so its colour is held in the Window role rather than in
        // WindowText.
        QVERIFY(control->autoFillBackground());
        QCOMPARE(control->palette().color(QPalette::Window), colour);
        return;
    }
    auto* label = qobject_cast<QLabel*>(control);
    QVERIFY(label);
    QVERIFY(label->text().startsWith(text));
    QCOMPARE(label->font().pixelSize(), pixelSize);
    // QFontInfo reports the font that was actually matched, not just the weight that was asked
    // for.
    QCOMPARE(QFontInfo(label->font()).bold(), bold);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    // A filled background would paint over the wood behind the label.
    QVERIFY(!label->autoFillBackground());
}

// Nothing is cut off: each About line fits its label's width, and the rules, two
// paragraphs of about a thousand characters, end inside the window.
void HelpWindowsTest::textsFitTheirLabels() {
    Open("mnuAboutZellan");
    QWidget* about = TopLevel(QStringLiteral("frmAbout"));
    QVERIFY(about);
    for (const char* name : {"lblTitle", "lblVersion", "Label1", "Label2", "Label3"}) {
        auto* label = about->findChild<QLabel*>(QLatin1String(name));
        // Only the first line is measured, so Label3's trailing newline adds no width; the width
        // is taken in the label's own font.
        const int width = label->fontMetrics().horizontalAdvance(label->text().section(QLatin1Char('\n'), 0, 0));
        QVERIFY2(width <= label->width(), qPrintable(QStringLiteral("%1 needs %2 px").arg(name).arg(width)));
    }

    Open("mnuHowToPlay");
    QWidget* htp = TopLevel(QStringLiteral("frmHTP"));
    QVERIFY(htp);
    auto* rules = htp->findChild<QLabel*>(QStringLiteral("lblContent"));
    QVERIFY(rules->wordWrap());
    // Exactly one blank-line break means exactly two paragraphs.
    QCOMPARE(rules->text().split(QStringLiteral("\n\n")).size(), 2);
    QVERIFY(rules->text().size() > 900 && rules->text().size() < 1100);
    // heightForWidth gives the height the wrapped text needs at the label's width; for example,
    // with y at 32 in a 311-pixel window, the text may need at most 279 pixels.
    QVERIFY2(rules->y() + rules->heightForWidth(rules->width()) <= htp->height(),
             qPrintable(QString::number(rules->heightForWidth(rules->width()))));
}

// The windows are made when first asked for, never twice: asking again brings the
// open window to the front.
void HelpWindowsTest::oneWindowEachMadeOnFirstUse() {
    // Before any menu item is used, neither window exists yet.
    QVERIFY(TopLevels(QStringLiteral("frmHTP")).isEmpty());
    QVERIFY(TopLevels(QStringLiteral("frmAbout")).isEmpty());

    Open("mnuHowToPlay");
    QWidget* htp = TopLevel(QStringLiteral("frmHTP"));
    QVERIFY(htp);
    QVERIFY(TopLevels(QStringLiteral("frmAbout")).isEmpty());
    // Activation arrives through the event loop, so the check polls instead of comparing once.
    QTRY_COMPARE(QApplication::activeWindow(), htp);

    Open("mnuAboutZellan");
    QWidget* about = TopLevel(QStringLiteral("frmAbout"));
    QVERIFY(about);
    QTRY_COMPARE(QApplication::activeWindow(), about);

    Open("mnuHowToPlay");
    // Comparing with a one-element list proves that the second trigger reused the window instead
    // of making another.
    QCOMPARE(TopLevels(QStringLiteral("frmHTP")), QList<QWidget*>{htp});
    QTRY_COMPARE(QApplication::activeWindow(), htp);
    QVERIFY(about->isVisible());
    QVERIFY(fixture->window->isVisible());
}

// A window closed with its close box comes back, the same object, in its first place.
void HelpWindowsTest::closedWindowComesBackAsDesigned() {
    Open("mnuAboutZellan");
    QWidget* about = TopLevel(QStringLiteral("frmAbout"));
    QVERIFY(about);
    // The designed place is recorded before the move, so the comparison after reopening shows the
    // 100 by 50 offset was undone.
    const QRect designed = about->geometry();
    about->move(designed.topLeft() + QPoint(100, 50));
    QVERIFY(about->close());
    QVERIFY(!about->isVisible());

    Open("mnuAboutZellan");
    QCOMPARE(TopLevel(QStringLiteral("frmAbout")), about);
    QVERIFY(about->isVisible());
    QCOMPARE(about->geometry(), designed);
}

// Closing the main window leaves the help windows open; the program runs on until the
// last of them is closed.
void HelpWindowsTest::programEndsWithItsLastWindow() {
    Open("mnuHowToPlay");
    Open("mnuAboutZellan");
    QWidget* htp = TopLevel(QStringLiteral("frmHTP"));
    QWidget* about = TopLevel(QStringLiteral("frmAbout"));
    QVERIFY(htp && about);
    // Both flags are filled in while the loop runs and are checked only after it has returned.
    bool openAfterMainClosed = false;
    bool runningAfterFirstHelpClosed = false;
    const int status = RunEventLoop([&] {
        fixture->window->close();
        openAfterMainClosed = htp->isVisible() && about->isVisible();
        htp->close();
        // The timer fires only if the loop is still running after the first help window closed; if
        // that close had ended the program, the flag would stay false.
        QTimer::singleShot(50, [&] {
            runningAfterFirstHelpClosed = true;
            about->close();
        });
    });
    QCOMPARE(status, 0);
    QVERIFY(openAfterMainClosed);
    QVERIFY(runningAfterFirstHelpClosed);
    QVERIFY(!htp->isVisible() && !about->isVisible());
}

// Exit ends the program at once with status 0, the help windows with it.
void HelpWindowsTest::exitClosesEveryWindow() {
    Open("mnuHowToPlay");
    Open("mnuAboutZellan");
    QWidget* htp = TopLevel(QStringLiteral("frmHTP"));
    QWidget* about = TopLevel(QStringLiteral("frmAbout"));
    QVERIFY(htp && about);
    // Exit is triggered inside the loop, so the status returned is the one the program ends with.
    const int status = RunEventLoop([&] { Open("mnuExit"); });
    QCOMPARE(status, 0);
    QVERIFY(!htp->isVisible());
    QVERIFY(!about->isVisible());
    QVERIFY(!fixture->window->isVisible());
}

// QTEST_MAIN supplies main and an application, then runs the private slots in declaration order,
// each one between init and cleanup.
QTEST_MAIN(HelpWindowsTest)
#include "HelpWindowsTest.moc"
