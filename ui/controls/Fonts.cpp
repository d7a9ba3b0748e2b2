#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace zellan {

namespace {

// `wanted` less the families this system does not have, in the same order. Qt asks
// fontconfig for a substitute of every family it cannot find before it looks at the
// next one, which costs more at start-up than drawing the labels; this way the first
// family installed is taken at once. When none is installed, Qt's own search decides.
QStringList Installed(const QStringList& wanted) {
    const QStringList installed = QFontDatabase::families();
    QStringList families;
    for (const QString& family : wanted)
        if (installed.contains(family, Qt::CaseInsensitive)) families << family;
    return families.isEmpty() ? wanted : families;
}

}  // namespace

QFont ArialFont(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies(Installed({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont ArialBlackFont(int pixelSize) {
    QFont font;
    // No free face matches Arial Black's metrics. DejaVu Sans Bold comes closest to its
    // look: as broad, with the same large x-height; the bold of Arial's metric twin is
    // the last resort. Arial Black has a single, black weight: asking for it keeps that
    // face, and picks the bold of a substitute.
    font.setFamilies(
        Installed({QStringLiteral("Arial Black"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}));
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Black);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace zellan
