// The game in one of its languages for a test: the translation the build made
// (translations/ in the build folder) installed in the application while the object
// lives, found as the program finds the desktop's (LoadTranslation); "en" installs none,
// the texts as written.
#pragma once

#include "PlayersLanguage.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

namespace zellan {

// The languages of the game, English first.
inline const QStringList GameLanguages = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                                          QStringLiteral("es")};

class InLanguage {
public:
    explicit InLanguage(const QString& language) {
        if (language == QLatin1String("en")) return;
        loaded_ = LoadTranslation(translator_, {language}, QStringLiteral(ZELLAN_BUILD_TRANSLATIONS)) == language;
        if (loaded_) QCoreApplication::installTranslator(&translator_);
    }
    ~InLanguage() { QCoreApplication::removeTranslator(&translator_); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;

    // Whether the language's translation was found in the build (always, for English).
    bool Loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = true;
};

}  // namespace zellan
