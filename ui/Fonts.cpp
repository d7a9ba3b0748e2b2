#include "Fonts.h"

#include <QStringList>

namespace zellan {

QFont ArialFont(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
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
    font.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Black);
    return font;
}

}  // namespace zellan
