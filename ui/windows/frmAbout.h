// The About window: the program's name, version, authors, class and date.
#pragma once

#include <QWidget>

namespace zellan {

class frmAbout : public QWidget {
    Q_OBJECT
public:
    frmAbout();
};

}  // namespace zellan
