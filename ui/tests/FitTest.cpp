// Every text in every language of the game fits where the English one stands, on a
// screen of the density QT_SCALE_FACTOR sets (1, 1.5 or 2): no button or caption needs
// more than its place, no menu title is pushed off the menu bar, no message is cut and
// no word of one is wider than its line, and the About and How-to-play windows show
// each line and the whole rules.
#include "InLanguage.h"
#include "Journal.h"
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace zellan;

namespace {

QString Tr(const char* context, const char* source) { return QCoreApplication::translate(context, source); }

QWidget* TopLevel(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name) return window;
    return nullptr;
}

// How much wider than its label the first line of `label`'s text is, or 0.
qreal Overflow(const QLabel* label) {
    const QString line = label->text().section(QLatin1Char('\n'), 0, 0);
    const qreal needed = QFontMetricsF(label->font(), label).horizontalAdvance(line);
    return std::max<qreal>(0, needed - label->contentsRect().width());
}

// What of a message does not fit it: a label cut at its bottom, a word wider than its
// line, an OK button too narrow, a message taller than the room it may grow into.
QStringList Uncut(MessagePanel& message) {
    QStringList cut;
    for (const QLabel* label : message.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;
        if (label->minimumSizeHint().width() > label->width())
            cut << QStringLiteral("a word of \"%1\" needs %2 px of %3").arg(label->text())
                       .arg(label->minimumSizeHint().width()).arg(label->width());
        if (label->heightForWidth(label->width()) > label->height())
            cut << QStringLiteral("\"%1\" needs %2 px high of %3").arg(label->text())
                       .arg(label->heightForWidth(label->width())).arg(label->height());
    }
    if (message.okButton()->sizeHint().width() > message.okButton()->width())
        cut << QStringLiteral("OK button \"%1\"").arg(message.okButton()->text());
    if (message.heightForWidth(message.width()) > message.height())
        cut << QStringLiteral("the message needs %1 px high of %2").arg(message.heightForWidth(message.width()))
                   .arg(message.height());
    return cut;
}

}  // namespace

class FitTest : public QObject {
    Q_OBJECT

    void Languages() {
        QTest::addColumn<QString>("language");
        for (const QString& language : GameLanguages) QTest::newRow(qPrintable(language)) << language;
    }

private slots:
    void mainWindow_data() { Languages(); }
    void mainWindow();
    void messages_data() { Languages(); }
    void messages();
    void helpWindows_data() { Languages(); }
    void helpWindows();
};

// The buttons, the captions beside the board and the menu titles.
void FitTest::mainWindow() {
    QFETCH(QString, language);
    const InLanguage spoken(language);
    QVERIFY(spoken.Loaded());
    WindowFixture fixture;
    fixture.window->Load();
    fixture.window->ShowCentred();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    QStringList unfit;
    for (const char* name : {"cmdNewGame", "cmdUndo", "cmdPass", "cmdReplay", "cmdHint"}) {
        const QPushButton* button = fixture.Find<QPushButton>(QLatin1String(name));
        if (button->sizeHint().width() > button->width())
            unfit << QStringLiteral("%1 \"%2\" needs %3 px of %4").arg(name, button->text())
                         .arg(button->sizeHint().width()).arg(button->width());
    }
    for (const char* name : {"lblTurn", "lblBlack", "NowBlack", "lblVS", "lblWhite", "NowWhite"}) {
        const QLabel* label = fixture.Find<QLabel>(QLatin1String(name));
        if (Overflow(label) > 0)
            unfit << QStringLiteral("%1 \"%2\" is %3 px too wide").arg(name, label->text()).arg(Overflow(label));
    }
    const QMenuBar* bar = fixture.window->menuBar();
    for (QAction* title : bar->actions())
        if (!bar->rect().contains(bar->actionGeometry(title)))
            unfit << QStringLiteral("menu %1 lies outside the menu bar").arg(title->text());
    const auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    if (more && more->isVisible()) unfit << QStringLiteral("the menu bar hides a menu behind its >> button");
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(QStringLiteral("; "))));
}

// Every message of the game, and journal failures, as the window shows them.
void FitTest::messages() {
    QFETCH(QString, language);
    const InLanguage spoken(language);
    WindowFixture fixture;
    fixture.window->Load();
    fixture.window->ShowCentred();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    const Translations translations;
    auto journal = [&translations](const char* cause, const char* detail, bool left) {
        return QString::fromStdString(JournalError("moves.mdb", cause, detail, left).Message(translations));
    };
    struct Shown {
        QString title;
        QString text;
        Icon icon;
    };
    const QString game = Tr("GameFlow", "Zellan");
    const QString over = Tr("GameFlow", "Over");
    const QString move = Tr("GameFlow", "Move");
    const QString winner = Tr("Game", "The Winner");
    const QString failed = Tr("JournalGuard", "Zellan");
    const QList<Shown> shown = {
        {game, Tr("GameFlow", "It's not a empty square."), Icon::Information},
        {game, Tr("GameFlow", "That's not a valid move."), Icon::Information},
        {over, Tr("GameFlow", "White can't move! Please press the pass button!"), Icon::Warning},
        {over, Tr("GameFlow", "Black can't move! Please press the pass button!"), Icon::Warning},
        {move, Tr("GameFlow", "Move %1").arg(60), Icon::Information},
        {move, Tr("GameFlow", "Player 1 pass!"), Icon::Information},
        {move, Tr("GameFlow", "Player 2 pass!"), Icon::Information},
        {move, Tr("GameFlow", "End of replay."), Icon::Information},
        {winner, Tr("Game", "White win the game!"), Icon::None},
        {winner, Tr("Game", "Black win the game!"), Icon::None},
        {winner, Tr("Game", "Tie"), Icon::None},
        {failed,
         journal("the file is not a Zellan move journal (its table moves has a field that must be filled in)", "", true),
         Icon::Critical},
        {failed, journal("the file is not a Zellan move journal (its field moves does not keep whole numbers)", "", true),
         Icon::Critical},
        {failed, journal("the file could not be written (%1)", "disk I/O error", false), Icon::Critical},
        {failed, journal("it is in use by another Zellan window", "", false), Icon::Critical},
        {failed, journal("%1 is neither a move nor a pass, so it was not recorded", "64", false), Icon::Critical},
    };
    QStringList cut;
    for (const Shown& message : shown) {
        fixture.messages.Expect(message.title, message.text, [&cut](MessagePanel& panel) { cut << Uncut(panel); });
        fixture.window->Message(message.text.toStdString(), message.title.toStdString(), message.icon);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

// The About window's lines and the How-to-play window's heading and rules.
void FitTest::helpWindows() {
    QFETCH(QString, language);
    const InLanguage spoken(language);
    WindowFixture fixture;
    for (const char* item : {"mnuAboutZellan", "mnuHowToPlay"}) fixture.Find<QAction>(QLatin1String(item))->trigger();
    QWidget* about = TopLevel(QStringLiteral("frmAbout"));
    QWidget* htp = TopLevel(QStringLiteral("frmHTP"));
    QVERIFY(about && htp);
    QVERIFY(QTest::qWaitForWindowExposed(htp));
    QStringList unfit;
    for (const char* name : {"lblTitle", "lblVersion", "Label1", "Label2", "Label3"}) {
        const QLabel* label = about->findChild<QLabel*>(QLatin1String(name));
        if (Overflow(label) > 0)
            unfit << QStringLiteral("%1 \"%2\" is %3 px too wide").arg(name, label->text()).arg(Overflow(label));
    }
    const QLabel* heading = htp->findChild<QLabel*>(QStringLiteral("lblRule"));
    if (Overflow(heading) > 0)
        unfit << QStringLiteral("lblRule \"%1\" is %2 px too wide").arg(heading->text()).arg(Overflow(heading));
    const QLabel* rules = htp->findChild<QLabel*>(QStringLiteral("lblContent"));
    const int bottom = rules->y() + rules->heightForWidth(rules->width());
    if (bottom > htp->height())
        unfit << QStringLiteral("the rules end %1 px below the window").arg(bottom - htp->height());
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(QStringLiteral("; "))));
}

QTEST_MAIN(FitTest)
#include "FitTest.moc"
