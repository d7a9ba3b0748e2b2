// The game in the player's language: the language the desktop asks for and, in each
// language of the game, the main window as it reads (menus, buttons, captions, a
// message), nothing English left in what is seen or what a screen reader finds, each
// letter of the menus once and typed squares that open no menu, and the sentences of
// the game flow word for word, with the translations the build made.
#include "GameFlow.h"
#include "Heard.h"
#include "InLanguage.h"
#include "PlayersLanguage.h"
#include "RecordingScreen.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>
#include <optional>

using namespace zellan;

namespace {

// What the window of one language shows.
struct Reading {
    QStringList menus;     // each menu title, then its items: "&Game: &New Game | &Exit"
    QStringList buttons;   // New Game, Undo, Pass, Replay, Hint
    QStringList captions;  // Turn, Black, V.S, White
    QString notEmpty;      // the message on a click on a disc
    QString ok;            // the message's button
    QString noSquare;      // "a9 is no square." for a9
};

const std::map<QString, Reading> Readings = {
    {"en",
     {{"&Game: &New Game | &Exit", "&Option: &Replay | &Undo | &Hint | &Pass", "&Help: &How To Play | About Zellan"},
      {"New Game", "Undo", "Pass", "Replay", "Hint"},
      {"Turn", "Black", "V.S", "White"},
      "It's not a empty square.",
      "OK",
      "a9 is no square."}},
    {"de",
     {{"&Spiel: &Neues Spiel | &Beenden", "&Optionen: &Wiederholung | &Rückgängig | &Tipp | &Passen",
       "&Hilfe: &Spielanleitung | Über Zellan"},
      {"Neues Spiel", "Rückgängig", "Passen", "Wiederholung", "Tipp"},
      {"Zug", "Schwarz", "vs.", "Weiß"},
      "Das Feld ist nicht leer.",
      "OK",
      "a9 ist kein Feld."}},
    {"fr",
     {{"&Partie: &Nouvelle partie | &Quitter", "&Options: &Revoir | &Annuler | &Indice | &Passer",
       "&Aide: &Règles du jeu | À propos de Zellan"},
      {"Nouvelle partie", "Annuler", "Passer", "Revoir", "Indice"},
      {"Tour", "Noir", "vs", "Blanc"},
      "Cette case n'est pas vide.",
      "OK",
      "a9 n'est pas une case."}},
    {"es",
     {{"&Juego: &Nueva partida | &Salir", "&Opciones: &Repetición | &Deshacer | P&ista | &Pasar",
       "A&yuda: &Cómo jugar | Acerca de Zellan"},
      {"Nueva partida", "Deshacer", "Pasar", "Repetición", "Pista"},
      {"Turno", "Negro", "vs.", "Blanco"},
      "Esa casilla no está vacía.",
      "Aceptar",
      "a9 no es una casilla."}},
};

// An English text of the game as it may be shown: its placeholders stand for anything,
// and a mnemonic's & may be left out.
struct EnglishText {
    QString source;
    QRegularExpression shown;
};

// The English texts of the game from the translation of `language` that read otherwise
// in it: those a language writes the same ("Zellan", "OK") are no English left. For
// English, every text of the game.
QList<EnglishText> EnglishTexts(const QString& language) {
    const bool english = language == QLatin1String("en");
    QFile file(QStringLiteral(ZELLAN_TS_FOLDER "/zellan_%1.ts").arg(english ? QStringLiteral("de") : language));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<EnglishText> texts;
    QXmlStreamReader ts(&file);
    QString source;
    bool same = false;
    while (!ts.atEnd()) {
        ts.readNext();
        if (ts.isStartElement() && ts.name() == QLatin1String("message")) same = false;
        if (ts.isStartElement() && ts.name() == QLatin1String("source")) source = ts.readElementText();
        if (ts.isStartElement() && (ts.name() == QLatin1String("translation") ||
                                    ts.name() == QLatin1String("numerusform"))) {
            const bool numerus = ts.name() == QLatin1String("numerusform");
            const QString translated = ts.readElementText(QXmlStreamReader::IncludeChildElements);
            if (numerus || !translated.trimmed().isEmpty()) same = same || translated == source;
        }
        if (ts.isEndElement() && ts.name() == QLatin1String("message") && (english || !same)) {
            QStringList pieces;
            for (const QString& piece : QString(source).remove(QLatin1Char('&')).split(
                     QRegularExpression(QStringLiteral("%[1-9n]"))))
                pieces << QRegularExpression::escape(piece);
            const QString pattern = pieces.join(QStringLiteral(".*"));
            texts.append({source, QRegularExpression(QRegularExpression::anchoredPattern(pattern))});
        }
    }
    return texts;
}

void Walk(QAccessibleInterface* node, QStringList& heard, int depth = 0) {
    if (!node || depth > 30 || node->state().invisible) return;
    for (const QAccessible::Text text : {QAccessible::Name, QAccessible::Description})
        if (!node->text(text).isEmpty()) heard << node->text(text);
    for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), heard, depth + 1);
}

// Every text of `window` a player sees or hears: its title, the texts of its visible
// labels and buttons, its menus and their items, and the names and descriptions of
// everything a screen reader finds in it.
QStringList Texts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window)) texts << label->text();
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window)) texts << button->text();
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        texts << menu->title();
        for (const QAction* item : menu->actions()) texts << item->text();
    }
    Walk(QAccessible::queryAccessibleInterface(window), texts);
    texts.removeAll(QString());
    return texts;
}

// The texts of `shown` that are English texts of the game, as "text (English: source)".
QStringList EnglishIn(const QStringList& shown, const QList<EnglishText>& english) {
    QStringList found;
    for (const QString& text : shown)
        for (const EnglishText& candidate : english)
            if (candidate.shown.match(text).hasMatch() || text == candidate.source) {
                found << QStringLiteral("%1 (English: %2)").arg(text, candidate.source);
                break;
            }
    found.removeDuplicates();
    return found;
}

QWidget* TopLevel(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name) return window;
    return nullptr;
}

// The menu bar of `window`, each menu as "title: item | item", separators left out.
QStringList Menus(const QMenuBar* bar) {
    QStringList menus;
    for (const QAction* title : bar->actions()) {
        QStringList items;
        for (const QAction* item : title->menu()->actions())
            if (!item->isSeparator()) items << item->text();
        menus << title->text() + QStringLiteral(": ") + items.join(QStringLiteral(" | "));
    }
    return menus;
}

QChar Mnemonic(const QString& text) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? QChar() : QChar(mnemonic[0].key()).toLower();
}

// Letters used more than once, within the menu bar or within one menu, as "menu: x".
QStringList SharedLetters(const QMenuBar* bar) {
    QStringList shared;
    auto check = [&shared](const QString& where, const QList<QAction*>& actions) {
        QString seen;
        for (const QAction* action : actions) {
            const QChar letter = Mnemonic(action->text());
            if (letter.isNull()) continue;
            if (seen.contains(letter)) shared << where + QStringLiteral(": ") + letter;
            seen += letter;
        }
    };
    check(QStringLiteral("menu bar"), bar->actions());
    for (const QAction* title : bar->actions()) check(title->text(), title->menu()->actions());
    return shared;
}

void TypeKey(int key) { QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key)); }

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void desktopLanguage_data();
    void desktopLanguage();
    void qtNamesControlsInTheLanguage_data();
    void qtNamesControlsInTheLanguage();
    void windowReadsInItsLanguage_data() { Languages(); }
    void windowReadsInItsLanguage();
    void nothingEnglishIsLeft_data() { Languages(); }
    void nothingEnglishIsLeft();
    void menuLettersAndTypedSquares_data() { Languages(); }
    void menuLettersAndTypedSquares();
    void flowSentences_data();
    void flowSentences();

private:
    void Languages() {
        QTest::addColumn<QString>("language");
        for (const QString& language : GameLanguages) QTest::newRow(qPrintable(language)) << language;
    }
};

// The language is the desktop's, read as gettext reads it; the game's translation is
// the first the desktop asks for that the game has, and English, or a language the game
// lacks, keeps the texts as written.
void LanguageTest::desktopLanguage_data() {
    QTest::addColumn<QStringList>("environment");  // NAME=VALUE
    QTest::addColumn<QStringList>("languages");    // the desktop's, in order
    QTest::addColumn<QString>("loaded");           // the game's translation, or "" for the texts as written
    QTest::newRow("nothing set") << QStringList{} << QStringList{} << "";
    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"de_DE"} << "de";
    QTest::newRow("LC_MESSAGES before LANG")
        << QStringList{"LC_MESSAGES=fr_FR.UTF-8", "LANG=de_DE.UTF-8"} << QStringList{"fr_FR"} << "fr";
    QTest::newRow("LC_ALL before LC_MESSAGES")
        << QStringList{"LC_ALL=es_ES.UTF-8", "LC_MESSAGES=fr_FR.UTF-8", "LANG=de_DE.UTF-8"} << QStringList{"es_ES"}
        << "es";
    QTest::newRow("LANGUAGE before the locale")
        << QStringList{"LANGUAGE=fr", "LANG=de_DE.UTF-8"} << QStringList{"fr"} << "fr";
    QTest::newRow("LANGUAGE with the C.UTF-8 locale") << QStringList{"LANGUAGE=es", "LANG=C.UTF-8"}
                                                      << QStringList{"es"} << "es";
    QTest::newRow("LANGUAGE ignored in the C locale")
        << QStringList{"LANGUAGE=de", "LC_ALL=C", "LANG=fr_FR.UTF-8"} << QStringList{} << "";
    QTest::newRow("a list, the first the game has") << QStringList{"LANGUAGE=pt_BR:es:de", "LANG=pt_BR.UTF-8"}
                                                    << QStringList{"pt_BR", "es", "de"} << "es";
    QTest::newRow("English first") << QStringList{"LANGUAGE=en_GB:de", "LANG=de_DE.UTF-8"}
                                   << QStringList{"en_GB", "de"} << "";
    QTest::newRow("a region and a modifier") << QStringList{"LANG=de_AT.UTF-8@euro"} << QStringList{"de_AT"} << "de";
    QTest::newRow("a language the game lacks") << QStringList{"LANG=ja_JP.UTF-8"} << QStringList{"ja_JP"} << "";
    QTest::newRow("the C.UTF-8 locale alone") << QStringList{"LANG=C.UTF-8"} << QStringList{"C"} << "";
    QTest::newRow("an empty LANGUAGE") << QStringList{"LANGUAGE=", "LANG=fr_CA.UTF-8"} << QStringList{"fr_CA"}
                                       << "fr";
}

void LanguageTest::desktopLanguage() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, languages);
    QFETCH(QString, loaded);
    QProcessEnvironment desktop;
    for (const QString& setting : environment) desktop.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QCOMPARE(DesktopLanguages(desktop), languages);
    QTranslator translator;
    QCOMPARE(LoadTranslation(translator, languages, QStringLiteral(ZELLAN_BUILD_TRANSLATIONS)), loaded);
    QCOMPARE(translator.isEmpty(), loaded.isEmpty());
}

// Qt's own words in the game's language: the names of the kinds of controls that the
// program gives a screen reader asking for them (AT-SPI's localized role names) are not
// English. A region falls back to its language.
void LanguageTest::qtNamesControlsInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "fr", "es", "de_AT"}) QTest::newRow(language) << QString::fromLatin1(language);
}

void LanguageTest::qtNamesControlsInTheLanguage() {
    QFETCH(QString, language);
    QTranslator qt;
    QVERIFY2(LoadQtTranslation(qt, language), "no translation of Qt's own in the system's Qt translations "
                                              "(Debian's qt6-translations-l10n)");
    QCoreApplication::installTranslator(&qt);
    QStringList english;
    for (const char* kind : {"push button", "frame", "alert message"}) {
        const QString named = QCoreApplication::translate("QSpiAccessibleBridge", kind);
        if (named.isEmpty() || named == QLatin1String(kind)) english << QLatin1String(kind);
    }
    QCoreApplication::removeTranslator(&qt);
    QVERIFY2(english.isEmpty(), qPrintable(QStringLiteral("named in English: ") + english.join(QStringLiteral(", "))));
}

// The window made in a language: the menus with their letters, the buttons, the
// captions, a message and its button as they read in it.
void LanguageTest::windowReadsInItsLanguage() {
    QFETCH(QString, language);
    const InLanguage spoken(language);
    QVERIFY(spoken.Loaded());
    const Reading& reading = Readings.at(language);
    WindowFixture fixture;
    fixture.window->Load();
    QCOMPARE(fixture.window->windowTitle(), QStringLiteral("Zellan"));
    QCOMPARE(Menus(fixture.window->menuBar()), reading.menus);
    QStringList buttons;
    for (const char* name : {"cmdNewGame", "cmdUndo", "cmdPass", "cmdReplay", "cmdHint"})
        buttons << fixture.Find<QPushButton>(QLatin1String(name))->text();
    QCOMPARE(buttons, reading.buttons);
    QStringList captions;
    for (const char* name : {"lblTurn", "lblBlack", "lblVS", "lblWhite"})
        captions << fixture.Find<QLabel>(QLatin1String(name))->text();
    QCOMPARE(captions, reading.captions);

    QString ok;
    fixture.messages.Expect(QStringLiteral("Zellan"), reading.notEmpty,
                            [&ok](MessagePanel& message) { ok = message.okButton()->text(); });
    QTest::mouseClick(fixture.Find<QWidget>(QStringLiteral("imgChess27")), Qt::LeftButton);
    QCOMPARE(ok, reading.ok);
}

// Nothing of the game's English is left in the main window, the How-to-play and About
// windows or what a screen reader finds in them, at the start and after a move; in
// English the same search finds the game's texts, so it would find any left.
void LanguageTest::nothingEnglishIsLeft() {
    QFETCH(QString, language);
    const InLanguage spoken(language);
    const QList<EnglishText> english = EnglishTexts(language);
    QVERIFY(!english.isEmpty());
    WindowFixture fixture;
    QVERIFY(fixture.Open());
    QStringList shown = Texts(fixture.window.get());
    QTest::mouseClick(fixture.Find<QWidget>(QStringLiteral("imgChess43")), Qt::LeftButton);
    fixture.Find<QAction>(QStringLiteral("mnuHint"))->trigger();
    shown << Texts(fixture.window.get());
    for (const char* item : {"mnuHowToPlay", "mnuAboutZellan"}) fixture.Find<QAction>(QLatin1String(item))->trigger();
    for (const char* name : {"frmHTP", "frmAbout"}) {
        QWidget* window = TopLevel(QLatin1String(name));
        QVERIFY(window);
        shown << Texts(window);
    }
    const QStringList found = EnglishIn(shown, english);
    if (language == QLatin1String("en")) {
        QVERIFY(found.size() > 20);
        QVERIFY(found.contains(QStringLiteral("&Game (English: &Game)")));
        QVERIFY(!found.filter(QStringLiteral("(English: %1, hint)")).isEmpty());
    } else {
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }
}

// Each letter of the menus is used once on the menu bar and once in each menu, and
// opens its menu with Alt; squares typed without Alt, every column letter with a digit,
// open no menu and reach the board.
void LanguageTest::menuLettersAndTypedSquares() {
    QFETCH(QString, language);
    const InLanguage spoken(language);
    WindowFixture fixture;
    Heard heard(fixture.window.get());
    QVERIFY(fixture.Open());
    QMenuBar* bar = fixture.window->menuBar();
    const QStringList shared = SharedLetters(bar);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral("; "))));

    for (QAction* title : bar->actions()) {
        const QChar letter = Mnemonic(title->text());
        QVERIFY2(letter.isLetter(), qPrintable(title->text()));
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - u'a')),
                        Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), title->menu());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // The window is active again once the menu is gone, as a window manager makes it.
    fixture.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
    QTRY_VERIFY(!heard.said.isEmpty());
    heard.said.clear();
    for (int column = 0; column < 8; ++column) {
        TypeKey(Qt::Key_A + column);
        QVERIFY(!QApplication::activePopupWidget());
        TypeKey(Qt::Key_9);
        QVERIFY(!QApplication::activePopupWidget());
        QTRY_COMPARE(heard.said.size(), column + 1);
    }
    QCOMPARE(heard.said.first(), Readings.at(language).noSquare);
    TypeKey(Qt::Key_D);
    TypeKey(Qt::Key_6);
    QVERIFY(!QApplication::activePopupWidget());
    QTRY_COMPARE(fixture.journal->Records(), std::vector<i16>{43});
}

// The sentences of the game flow, word for word, in each language with its real
// translation: the start, Hint with a list and with one square, "?", a move, a click
// on a disc, New Game, the board's cursor on a disc, where a move can be made and on an
// empty square, a pass that ends the game with its messages, and "?" with a colour that
// has no disc.
void LanguageTest::flowSentences_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("en") << "en"
                        << QStringList{
                               "> Black to move. Black 2, White 2.",
                               "> Black can play e3, f4, c5, d6.",
                               "> Black to move. Black 2, White 2. Black has d4, e5. White has e4, d5.",
                               "> d6, Black, turns d5. White to move. Black 4, White 1.",
                               "Zellan: It's not a empty square.",
                               "> New game. Black to move. Black 2, White 2.",
                               "> d4, Black.",
                               "> d6, empty, Black can play here, turns d5.",
                               "> a1, empty.",
                               "> White can play e8.",
                               "Over: Black can't move! Please press the pass button!",
                               "The Winner: Black win the game!",
                               "> White passes. Game over, Black wins. Black 15, White 0.",
                               "> Game over, Black wins. Black 15, White 0. Black has e1, g1, e2, f2, g2, e3, f3, d4, "
                               "e4, c5, d5, e5, b6, c6, d6. White has none.",
                           };
    QTest::newRow("de") << "de"
                        << QStringList{
                               "> Schwarz ist am Zug. Schwarz 2, Weiß 2.",
                               "> Schwarz kann e3, f4, c5, d6 spielen.",
                               "> Schwarz ist am Zug. Schwarz 2, Weiß 2. Schwarz hat d4, e5. Weiß hat e4, d5.",
                               "> d6, Schwarz, dreht d5. Weiß ist am Zug. Schwarz 4, Weiß 1.",
                               "Zellan: Das Feld ist nicht leer.",
                               "> Neues Spiel. Schwarz ist am Zug. Schwarz 2, Weiß 2.",
                               "> d4, Schwarz.",
                               "> d6, leer, Schwarz kann hier spielen, dreht d5.",
                               "> a1, leer.",
                               "> Weiß kann nur e8 spielen.",
                               "Vorbei: Schwarz kann nicht ziehen! Bitte drücke auf Passen!",
                               "Sieger: Schwarz gewinnt!",
                               "> Weiß passt. Spiel vorbei, Schwarz gewinnt. Schwarz 15, Weiß 0.",
                               "> Spiel vorbei, Schwarz gewinnt. Schwarz 15, Weiß 0. Schwarz hat e1, g1, e2, f2, g2, "
                               "e3, f3, d4, e4, c5, d5, e5, b6, c6, d6. Weiß hat keine Steine.",
                           };
    QTest::newRow("fr") << "fr"
                        << QStringList{
                               "> Au tour de Noir. Noir 2, Blanc 2.",
                               "> Noir peut jouer e3, f4, c5, d6.",
                               "> Au tour de Noir. Noir 2, Blanc 2. Noir a d4, e5. Blanc a e4, d5.",
                               "> d6, Noir, retourne d5. Au tour de Blanc. Noir 4, Blanc 1.",
                               "Zellan: Cette case n'est pas vide.",
                               "> Nouvelle partie. Au tour de Noir. Noir 2, Blanc 2.",
                               "> d4, Noir.",
                               "> d6, vide, Noir peut jouer ici, retourne d5.",
                               "> a1, vide.",
                               "> Blanc ne peut jouer que e8.",
                               "Fini: Noir ne peut pas jouer\u00a0! Appuyez sur Passer\u00a0!",
                               "Vainqueur: Noir gagne\u00a0!",
                               "> Blanc passe. Partie finie, Noir gagne. Noir 15, Blanc 0.",
                               "> Partie finie, Noir gagne. Noir 15, Blanc 0. Noir a e1, g1, e2, f2, g2, e3, f3, d4, "
                               "e4, c5, d5, e5, b6, c6, d6. Blanc n'a aucun pion.",
                           };
    QTest::newRow("es") << "es"
                        << QStringList{
                               "> Turno de Negro. Negro 2, Blanco 2.",
                               "> Negro puede jugar e3, f4, c5, d6.",
                               "> Turno de Negro. Negro 2, Blanco 2. Negro tiene d4, e5. Blanco tiene e4, d5.",
                               "> d6, Negro, voltea d5. Turno de Blanco. Negro 4, Blanco 1.",
                               "Zellan: Esa casilla no está vacía.",
                               "> Partida nueva. Turno de Negro. Negro 2, Blanco 2.",
                               "> d4, Negro.",
                               "> d6, vacía, Negro puede jugar aquí, voltea d5.",
                               "> a1, vacía.",
                               "> Blanco solo puede jugar e8.",
                               "Fin: ¡Negro no puede mover! ¡Pulsa Pasar!",
                               "Ganador: ¡Gana Negro!",
                               "> Blanco pasa. Fin de la partida, gana Negro. Negro 15, Blanco 0.",
                               "> Fin de la partida, gana Negro. Negro 15, Blanco 0. Negro tiene e1, g1, e2, f2, g2, "
                               "e3, f3, d4, e4, c5, d5, e5, b6, c6, d6. Blanco no tiene fichas.",
                           };
}

void LanguageTest::flowSentences() {
    QFETCH(QString, language);
    QFETCH(QStringList, heard);
    const InLanguage spoken(language);
    QVERIFY(spoken.Loaded());
    QTemporaryDir folder;
    Journal journal((folder.path() + QStringLiteral("/moves.mdb")).toStdString());
    testing::RecordingScreen screen(journal);
    const Translations translations;
    GameFlow flow(screen, journal, translations);
    QStringList said;
    // What an action adds to the transcript; of a long one, its last `last` lines.
    auto act = [&](const std::function<void()>& action, int last = 1) {
        const std::size_t from = screen.transcript.size();
        action();
        const std::size_t to = screen.transcript.size();
        for (std::size_t i = to - std::min<std::size_t>(to - from, static_cast<std::size_t>(last)); i < to; ++i)
            said << QString::fromStdString(screen.transcript[i]);
    };
    auto play = [&flow](std::initializer_list<i16> records) {
        for (const i16 v : records) v >= 0 ? flow.imgChess_Click(v) : flow.cmdPass_Click();
    };
    act([&] { flow.Form_Load(); });
    act([&] { flow.cmdHint_Click(); });
    act([&] { flow.TellPosition(); });
    act([&] { flow.imgChess_Click(43); });
    act([&] { flow.imgChess_Click(27); });
    act([&] { flow.cmdNewGame_Click(); });
    for (const i16 square : {27, 43, 0}) act([&] { flow.TellSquare(square); });
    act([&] {
        play({43, 42, 29, 51, 49, 33, 59, 21, 14});
        flow.cmdHint_Click();
    });
    act([&] {
        flow.cmdNewGame_Click();
        play({43, 42, 20, 21, 41, 12, 14, 34, 4, 13, 6, -2});
    }, 3);
    act([&] { flow.TellPosition(); });
    QCOMPARE(said, heard);
}

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
