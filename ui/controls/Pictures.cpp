/*
 * Picks one of three picture densities from the screen's ratio, maps a picture name to its
 * resource file for that density, and decodes it into an image whose device pixel ratio keeps its
 * layout size. DecodedPictures starts every wanted decode on a separate thread when it is made.
 * The first getter waits for that whole batch and keeps it by file path, and anything missing is
 * decoded on the spot.
 */
#include "Pictures.h"

#include <QGuiApplication>

#include <utility>

namespace zellan {

namespace {

QString FileAt(const QString& name, qreal density) {
    QString file = QStringLiteral(":/pictures/") + name;
    // Qt's own @Nx lookup knows whole numbers only, so the file is picked here and
    // given its ratio by hand.
    if (density > 1.0) file.insert(file.lastIndexOf(QLatin1Char('.')), density == 2.0 ? u"@2x" : u"@1.5x");
    return file;
}

QImage DecodeAt(const QString& name, qreal density) {
    QImage image(FileAt(name, density));
    image.setDevicePixelRatio(density);
    return image;
}

}  // namespace

qreal PictureDensity() {
    const qreal screenRatio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // For example, 1.25 gives 1.5, 1.75 gives 2 and 3 gives 2.
    return screenRatio > 1.5 ? 2.0 : screenRatio > 1.0 ? 1.5 : 1.0;
}

QPixmap LoadPicture(const QString& name) { return QPixmap::fromImage(DecodeAt(name, PictureDensity())); }

DecodedPictures::DecodedPictures(const QStringList& pictures, const QStringList& icons)
    : density_(PictureDensity()) {
    QList<std::pair<QString, qreal>> wanted;
    for (const QString& name : pictures) wanted.append({name, density_});
    for (const QString& name : icons) {
        wanted.append({name, 1.0});
        if (density_ > 1.0) wanted.append({name, density_});
    }
    // Decoding a picture from the resources needs nothing of the thread that shows it.
    decoding_ = std::async(std::launch::async, [wanted] {
        QHash<QString, QImage> images;
        for (const auto& [name, density] : wanted) images.insert(FileAt(name, density), DecodeAt(name, density));
        return images;
    });
}

QImage DecodedPictures::Image(const QString& name, qreal density) {
    // Only the first call waits and takes the results; get() leaves the future invalid, so later
    // calls keep images_.
    if (decoding_.valid()) images_ = decoding_.get();
    const QImage image = images_.value(FileAt(name, density));
    return image.isNull() ? DecodeAt(name, density) : image;
}

QPixmap DecodedPictures::Picture(const QString& name) { return QPixmap::fromImage(Image(name, density_)); }

QIcon DecodedPictures::Icon(const QString& name) {
    QIcon icon(QPixmap::fromImage(Image(name, 1.0)));
    if (density_ > 1.0) icon.addPixmap(QPixmap::fromImage(Image(name, density_)));
    return icon;
}

}  // namespace zellan
