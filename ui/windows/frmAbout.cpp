/*
 * Builds the About window's controls in its constructor. SetUpHelpWindow is called first with the
 * window's name, title and a size of 5730 x 1905 twips. After that, a one-pixel rule and five
 * labels are placed by twips. Every label except the white title uses the palette's
 * HighlightedText colour.
 */
#include "frmAbout.h"

#include "AccessibleRoles.h"
#include "Controls.h"
#include "Fonts.h"

#include <QCoreApplication>
#include <QLabel>

namespace zellan {

frmAbout::frmAbout() {
    // Created from the bottom of the stack up.
    SetUpHelpWindow(this, "frmAbout", QCoreApplication::translate("frmAbout", "About Zellan"), 5730, 1905);

    // Read once, after SetUpHelpWindow, and shared by the rule and the four labels below the
    // title.
    const QColor highlightedText = palette().color(QPalette::HighlightedText);

    // The rule under the title, from (240, 720) to (5640, 720) twips.
    auto* Line1 = new QWidget(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    // The width is 5640 - 240 = 5400 twips, converted by Px. The height is a literal 1, so the
    // rule stays one pixel thick at any scale.
    Line1->setGeometry(Px(240), Px(720), Px(5640 - 240), 1);
    // Without autoFillBackground the widget paints no background, so the Window colour set below
    // would never show.
    Line1->setAutoFillBackground(true);
    QPalette linePalette = Line1->palette();
    linePalette.setColor(QPalette::Window, highlightedText);
    Line1->setPalette(linePalette);
    SetDecorative(Line1);

    const QColor lightGreen(192, 255, 192);  // the back colour of the two title labels, hidden by their transparency
    QLabel* lblVersion = MakeLabel(this, "lblVersion", Twips(1320, 360, 885, 225), QCoreApplication::translate("frmAbout", "Version 1.0"),
                                   ArialFont(Pt8), highlightedText);
    QLabel* lblTitle = MakeLabel(this, "lblTitle", Twips(240, 240, 1125, 360), QCoreApplication::translate("frmAbout", "Zellan"),
                                 ArialFont(Pt14, true), QColor(255, 255, 255));
    for (QLabel* label : {lblVersion, lblTitle}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, lightGreen);
        label->setPalette(palette);
    }

    const QFont font = ArialFont(Pt10);
    MakeLabel(this, "Label1", Twips(240, 960, 4455, 255), QCoreApplication::translate("frmAbout", "Programmers: the Zellan developers"), font,
              highlightedText);
    MakeLabel(this, "Label2", Twips(240, 1200, 1695, 255), QCoreApplication::translate("frmAbout", "Class: Games"), font,
              highlightedText);
    MakeLabel(this, "Label3", Twips(240, 1440, 1935, 255), QCoreApplication::translate("frmAbout", "Date: April 24, 2006\n"), font,
              highlightedText);
}

}  // namespace zellan
