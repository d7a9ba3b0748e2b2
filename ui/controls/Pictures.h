// The program's own pictures, compiled in as resources under :/pictures/.
#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <future>

namespace zellan {

// The density the pictures are drawn at for this screen: 1, 1.5 or 2 device pixels
// per pixel of the window's layout. Each picture exists at all three (name.ext,
// name@1.5x.ext, name@2x.ext); a screen between two takes the denser one, so Qt only
// ever shrinks a picture, and a screen of more than 2 takes the 2x ones.
qreal PictureDensity();

// Loads `name` (e.g. "board.jpg") at the screen's density into a new picture object of
// its own. Two loads of the same file give two distinct pictures, as the Empty and
// Legal faces must be; Qt's pixmap cache, which would hand back the first one, is not
// used. The picture keeps its size in layout pixels at every density.
QPixmap LoadPicture(const QString& name);

// Pictures decoded ahead, on a thread of their own from the moment this is made, so
// that a window needing several at once sets up its other parts meanwhile. Both
// getters wait where the decoding is not done yet; a name that was not asked for
// ahead is loaded there and then.
class DecodedPictures {
public:
    DecodedPictures(const QStringList& pictures, const QStringList& icons);
    // What LoadPicture gives.
    QPixmap Picture(const QString& name);
    // The window icon `name`: the plain picture, and on a dense screen the one drawn
    // for it as well, so the title bar and the task switcher pick whichever fits. At
    // scale 1 only the plain picture is read.
    QIcon Icon(const QString& name);

private:
    QImage Image(const QString& name, qreal density);

    qreal density_;
    std::future<QHash<QString, QImage>> decoding_;  // by file
    QHash<QString, QImage> images_;
};

}  // namespace zellan
