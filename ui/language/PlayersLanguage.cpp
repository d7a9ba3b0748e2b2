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

QString LoadTranslation(QTranslator& translator, const QStringList& languages, const QString& folder) {
    for (const QString& entry : languages) {
        const QString language = entry.section(u'_', 0, 0);
        // The texts are written in English: an English desktop, or one that prefers
        // English to the languages after it, reads them as they are.
        if (language == QLatin1String("en") || language == QLatin1String("C")) return {};
        for (const QString& name : {entry, language}) {
            // Named exactly: QTranslator would otherwise try shorter names of its own.
            const QString file = QDir(folder).filePath(QStringLiteral("zellan_%1.qm").arg(name));
            if (QFileInfo::exists(file) && translator.load(file)) return name;
        }
    }
    return {};
}

bool LoadQtTranslation(QTranslator& translator, const QString& language) {
    const QDir folder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const QString& name : {language, language.section(u'_', 0, 0)}) {
        const QString file = folder.filePath(QStringLiteral("qtbase_%1.qm").arg(name));
        if (QFileInfo::exists(file) && translator.load(file)) return true;
    }
    return false;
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
