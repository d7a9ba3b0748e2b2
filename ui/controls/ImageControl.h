// An image control: shows a picture at its natural size and takes that size, never
// stretching it. It takes no focus; a click (press and release of the left button
// inside it) is reported by clicked().
#pragma once

#include <QLabel>
#include <QPixmap>

namespace zellan {

class ImageControl : public QLabel {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent);
    // Shows `picture` itself (not a copy of its pixels) and resizes to it.
    void SetPicture(const QPixmap& picture);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace zellan
