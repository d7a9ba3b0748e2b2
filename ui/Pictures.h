// The program's own pictures, compiled in as resources under :/pictures/.
#pragma once

#include <QPixmap>
#include <QString>

namespace zellan {

// Loads `name` (e.g. "board.jpg") into a new picture object of its own. Two loads of
// the same file give two distinct pictures, as the Empty and Legal faces must be;
// Qt's pixmap cache, which would hand back the first one, is not used.
QPixmap LoadPicture(const QString& name);

}  // namespace zellan
