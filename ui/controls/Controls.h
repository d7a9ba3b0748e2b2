// Small helpers shared by the three windows for laying out their controls as designed.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <initializer_list>

class QLabel;
class QWidget;

namespace zellan {

// Twips to pixels at 15 twips per pixel, rounded to the nearest pixel.
constexpr int Px(int twips) { return twips >= 0 ? (2 * twips + 15) / 30 : -((-2 * twips + 15) / 30); }
constexpr QRect Twips(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

// A label as the windows use them: transparent, borderless, top-aligned unless
// `alignment` says otherwise, its text in `colour`.
QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text, const QFont& font,
                  const QColor& colour, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// Keeps the text of each of `labels` on one line within its label: where one is wider,
// every one of them takes the largest smaller pixel size of its face at which all fit,
// so that labels that belong together keep one size. A text that fits leaves them as
// they are.
void FitTexts(std::initializer_list<QLabel*> labels);

// Places `window` (its client area) in the middle of `area`.
void CentreOn(QWidget* window, const QRect& area);

// Fixed single-line border: a title bar with the window menu and the close box only.
void SetFixedWindowFlags(QWidget* window);

// What the How-to-play and About windows share: name, caption, fixed border, a client
// area of the given size in twips, and the wood background imgBG beneath everything;
// a screen reader hears a window of the program, without the wood.
void SetUpHelpWindow(QWidget* window, const char* name, const QString& caption, int widthTwips, int heightTwips);

}  // namespace zellan
