#include "PlayersLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace zellan {

std::string Translations::translate(const char* context, const char* source, const char* disambiguation,
                                    int n) const {
    return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

QStringList DesktopLanguages(const QProcessEnvironment& environment) {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QLatin1String(name));
        if (!locale.isEmpty()) break;
    }
    if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX")) return {};
    const QString wanted = environment.value(QStringLiteral("LANGUAGE"));
    QStringList languages;
    for (const QString& entry : (wanted.isEmpty() ? locale : wanted).split(u':', Qt::SkipEmptyParts)) {
        const QString language = entry.section(u'@', 0, 0).section(u'.', 0, 0);
        if (!language.isEmpty()) languages << language;
    }
    return languages;
}

namespace {

// Loads into `translator` the file `prefix`_`language`.qm of `folder`, or failing that the
// one of the language without its region ("de_AT", then "de"), named exactly: QTranslator
// would otherwise try shorter names of its own. Returns the name loaded, or an empty
// string.
QString LoadNamed(QTranslator& translator, const QDir& folder, const QString& prefix, const QString& language) {
    for (const QString& name : {language, language.section(u'_', 0, 0)}) {
        const QString file = folder.filePath(QStringLiteral("%1_%2.qm").arg(prefix, name));
        if (QFileInfo::exists(file) && translator.load(file)) return name;
    }
    return {};
}

}  // namespace

QString LoadTranslation(QTranslator& translator, const QStringList& languages, const QString& folder) {
    for (const QString& entry : languages) {
        const QString language = entry.section(u'_', 0, 0);
        // The texts are written in English: an English desktop, or one that prefers
        // English to the languages after it, reads them as they are.
        if (language == QLatin1String("en") || language == QLatin1String("C")) return {};
        if (const QString loaded = LoadNamed(translator, QDir(folder), QStringLiteral("zellan"), entry); !loaded.isEmpty())
            return loaded;
    }
    return {};
}

bool LoadQtTranslation(QTranslator& translator, const QString& language) {
    const QDir folder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return !LoadNamed(translator, folder, QStringLiteral("qtbase"), language).isEmpty();
}

QString TranslationsFolder() {
    const QDir program(QCoreApplication::applicationDirPath());
    const QString installed = program.filePath(QStringLiteral(ZELLAN_TRANSLATIONS_FROM_PROGRAM));
    return QFileInfo(installed).isDir() ? QDir::cleanPath(installed) : program.filePath(QStringLiteral("translations"));
}

void SpeakDesktopLanguage() {
    auto* game = new QTranslator(QCoreApplication::instance());
    const QString language =
        LoadTranslation(*game, DesktopLanguages(QProcessEnvironment::systemEnvironment()), TranslationsFolder());
    if (language.isEmpty()) {
        delete game;
        return;
    }
    QCoreApplication::installTranslator(game);
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (LoadQtTranslation(*qt, language))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

}  // namespace zellan
