// The How-to-play window: the rules of the game on a page of wood.
#pragma once

#include <QWidget>

namespace zellan {

class frmHTP : public QWidget {
    Q_OBJECT
public:
    frmHTP();
};

}  // namespace zellan
