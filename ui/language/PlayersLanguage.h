// The player's language: the desktop's, found as every program on the desktop finds it,
// and the game's translation for it, loaded from the files that the build makes from
// translations/ and the install puts beside the program's data. Nothing is configured
// in the game.
//
// Every text of ui/ is looked up with QCoreApplication::translate in a context named
// after its window or room ("frmMain", "frmHTP", "frmAbout", "MessagePanel",
// "JournalGuard"); the texts of flow/, game/ and journal/ reach Qt through Translations.
#pragma once

#include "Language.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QTranslator;

namespace zellan {

// Language (Language.h) through the translations installed in the application.
class Translations : public Language {
public:
    std::string translate(const char* context, const char* source, const char* disambiguation = nullptr,
                          int n = -1) const override;
};

// The languages the desktop asks for, the first wanted most, as gettext reads them: the
// locale of messages is the first set of LC_ALL, LC_MESSAGES and LANG; where it is C or
// POSIX, or none is set, the texts stay as written and the list is empty. Otherwise the
// list is LANGUAGE's, split at its colons, or the locale itself when LANGUAGE is empty.
// Each entry loses its codeset and modifier: "de_DE.UTF-8@euro" is "de_DE".
QStringList DesktopLanguages(const QProcessEnvironment& environment);

// Loads into `translator` the game's translation (zellan_xx.qm in `folder`) for the
// first of `languages` that has one, trying "de_DE" and then "de"; English, or a
// language before any other that the game speaks, keeps the texts as written. Returns
// the file's language ("de"), or an empty string for the texts as written.
QString LoadTranslation(QTranslator& translator, const QStringList& languages, const QString& folder);

// Loads into `translator` Qt's own translation for `language` ("de_DE" or "de"), from
// where the system keeps Qt's translations (Debian's qt6-translations-l10n): what Qt
// answers a screen reader that asks the program how it names a kind of control (AT-SPI's
// localized role name: "Schaltfläche", "Rahmen"), and any text of Qt's own. Returns
// whether there was one.
bool LoadQtTranslation(QTranslator& translator, const QString& language);

// Where the game's translations are: beside the program's data where it is installed,
// or in translations/ beside the program in the build folder.
QString TranslationsFolder();

// Installs in the application the translation for the desktop's languages, if the game
// has one, and Qt's own for the same language. Called once, after the application is
// made and before any window.
void SpeakDesktopLanguage();

}  // namespace zellan
