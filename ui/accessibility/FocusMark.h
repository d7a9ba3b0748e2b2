// The focus mark of the main window's buttons. The application's style marks a focused
// button by tinting its one-pixel outline, which barely shows on the plain buttons and
// not at all on New Game's wood; these buttons get a ring two pixels wide along their
// edge instead, in a dark shade of the highlight colour with a light line inside it, so
// that it reads on grey and on wood alike and grows with the screen's scale. The mark
// is drawn last, over the button's own edge and within its bounds: nothing moves, and
// an unfocused button is drawn by the application's style exactly as before.
#pragma once

#include <QProxyStyle>

class QPushButton;

namespace zellan {

class FocusMarkStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The application's style, with the clear mark on push buttons.
    FocusMarkStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// Gives `button` the clear focus mark: one style, kept by the application, serves every
// button.
void ShowFocusClearly(QPushButton* button);

}  // namespace zellan
