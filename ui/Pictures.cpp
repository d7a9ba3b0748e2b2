#include "Pictures.h"

#include <QGuiApplication>
#include <QImage>

namespace zellan {

QPixmap LoadPicture(const QString& name) {
    // Each picture is drawn for three densities: name.ext, name@1.5x.ext, name@2x.ext.
    // The screen's density picks one; at 1 it is always the plain one.
    const qreal screenRatio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const qreal density = screenRatio > 1.5 ? 2.0 : screenRatio > 1.0 ? 1.5 : 1.0;
    QString file = QStringLiteral(":/pictures/") + name;
    if (density > 1.0) file.insert(file.lastIndexOf(QLatin1Char('.')), density == 2.0 ? u"@2x" : u"@1.5x");
    QImage image(file);
    image.setDevicePixelRatio(density);
    return QPixmap::fromImage(std::move(image));
}

}  // namespace zellan
