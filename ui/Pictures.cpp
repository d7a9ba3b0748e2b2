#include "Pictures.h"

#include <QGuiApplication>
#include <QImage>

namespace zellan {

namespace {

QPixmap LoadAt(const QString& name, qreal density) {
    QString file = QStringLiteral(":/pictures/") + name;
    // Qt's own @Nx lookup knows whole numbers only, so the file is picked here and
    // given its ratio by hand.
    if (density > 1.0) file.insert(file.lastIndexOf(QLatin1Char('.')), density == 2.0 ? u"@2x" : u"@1.5x");
    QImage image(file);
    image.setDevicePixelRatio(density);
    return QPixmap::fromImage(std::move(image));
}

}  // namespace

qreal PictureDensity() {
    const qreal screenRatio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return screenRatio > 1.5 ? 2.0 : screenRatio > 1.0 ? 1.5 : 1.0;
}

QPixmap LoadPicture(const QString& name) { return LoadAt(name, PictureDensity()); }

QIcon LoadIcon(const QString& name) {
    QIcon icon(LoadAt(name, 1.0));
    if (const qreal density = PictureDensity(); density > 1.0) icon.addPixmap(LoadAt(name, density));
    return icon;
}

}  // namespace zellan
