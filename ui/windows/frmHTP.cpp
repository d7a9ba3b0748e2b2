/*
 * Builds the How-to-play window's controls in its constructor. SetUpHelpWindow is called first
 * with a size of 6345 x 4665 twips. After that come a heading and one label holding the rules,
 * both in the palette's HighlightedText colour. The title and the heading share the source text
 * "How to play", and their disambiguations "title" and "heading" let a translator word them
 * differently.
 */
#include "frmHTP.h"

#include "Controls.h"
#include "Fonts.h"

#include <QCoreApplication>
#include <QLabel>

namespace zellan {

frmHTP::frmHTP() {
    //: The window's title.
    SetUpHelpWindow(this, "frmHTP", QCoreApplication::translate("frmHTP", "How to play", "title"), 6345, 4665);

    // Read once and used for both the heading and the rules text.
    const QColor highlightedText = palette().color(QPalette::HighlightedText);
    //: The heading over the rules, in a place as wide as "How to play" in English.
    MakeLabel(this, "lblRule", Twips(2400, 120, 1575, 375),
              QCoreApplication::translate("frmHTP", "How to play", "heading"), ArialFont(Pt14), highlightedText);
    // The rules: two paragraphs, the whole text in view above the window's bottom edge.
    const QString rules = QCoreApplication::translate(
        "frmHTP",
        "Zellan is a game for two players, Black and White. Black moves first; after that the players take turns, "
        "each placing one disc of their own colour face up on an empty square. Once a disc is on the board it never "
        "moves again, but it may be turned over, and then it shows the other colour.\n"
        "\n"
        "A move is allowed only if it captures at least one of the opponent's discs. To move, click the square you "
        "choose, or type its name: its column letter a to h, then its row 1 to 8 from the top (d6); with a screen "
        "reader, type ? to hear the whole position. If you are not sure where you can play, choose Hint and the "
        "program marks every square where a legal move can be made. A disc, or an unbroken line of discs of one "
        "colour, is captured when it becomes enclosed at both ends by discs of the opponent, one of which is the disc "
        "just placed. Captures run along rows, columns and diagonals, in any of the eight directions from the new "
        "disc, and one move may capture in several directions at once. Every captured disc is turned over to the "
        "colour of the player who captured it.");
    // The box starts 480 twips down and is 5535 tall, ending at 6015 twips. That is taller than
    // the 4665-twip height given to SetUpHelpWindow.
    QLabel* lblContent =
        MakeLabel(this, "lblContent", Twips(120, 480, 6015, 5535), rules, ArialFont(Pt10), highlightedText);
    // Without word wrap, a QLabel breaks lines only at the "\n" characters, so each paragraph
    // would run as one line far past the 6015-twip width.
    lblContent->setWordWrap(true);
}

}  // namespace zellan
