// A command button with a picture behind its caption, as New Game wears its wood
// grain. The style still draws the outline, the focus mark and the caption, so it
// reads as a button; the picture is lit along its top and left edges and shaded along
// the others, the other way round while pressed, and paled while disabled.
#pragma once

#include <QPixmap>
#include <QPushButton>

namespace zellan {

class PictureButton : public QPushButton {
    Q_OBJECT
public:
    PictureButton(const QString& caption, const QPixmap& picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

}  // namespace zellan
