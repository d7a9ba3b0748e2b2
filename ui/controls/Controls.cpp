/*
 * Builds and lays out the windows' controls from twip measures. It makes labels with a set font,
 * colour and alignment, shrinks a group of label texts to one common size that fits, centres a
 * window and sets its fixed border, and gives the help windows their shared frame. Each helper
 * works only on the widgets it is given and keeps no state.
 */
#include "Controls.h"

#include "AccessibleRoles.h"
#include "ImageControl.h"
#include "Pictures.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPalette>
#include <QStyle>

namespace zellan {

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text, const QFont& font,
                  const QColor& colour, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

void FitTexts(std::initializer_list<QLabel*> labels) {
    auto fit = [&labels](int pixelSize) {
        for (const QLabel* label : labels) {
            QFont font = label->font();
            font.setPixelSize(pixelSize);
            // A label fails when its text's advance, measured for its font at this size, is wider
            // than its contents rectangle; one failing label makes the whole size fail.
            if (QFontMetricsF(font, label).horizontalAdvance(label->text()) > label->contentsRect().width()) return false;
        }
        return true;
    };
    // The first label's pixel size is the starting point; an empty list gives 0, so the loop never
    // runs and nothing changes.
    const int designed = labels.begin() == labels.end() ? 0 : (*labels.begin())->font().pixelSize();
    int size = designed;
    while (size > 1 && !fit(size)) --size;
    if (size == designed) return;
    for (QLabel* label : labels) {
        QFont font = label->font();
        font.setPixelSize(size);
        label->setFont(font);
    }
}

void CentreOn(QWidget* window, const QRect& area) {
    window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), area));
}

void SetFixedWindowFlags(QWidget* window) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint);
}

void SetUpHelpWindow(QWidget* window, const char* name, const QString& caption, int widthTwips, int heightTwips) {
    // Heard as a window of the program, not as a filler, and without its wood.
    SetAccessibleRole(window, QAccessible::Window);
    window->setObjectName(QLatin1String(name));
    window->setWindowTitle(caption);
    SetFixedWindowFlags(window);
    window->setFixedSize(Px(widthTwips), Px(heightTwips));
    auto* imgBG = new ImageControl(window);
    imgBG->setObjectName(QStringLiteral("imgBG"));
    imgBG->SetPicture(LoadPicture(QStringLiteral("wood.jpg")));
    SetDecorative(imgBG);
}

}  // namespace zellan
