#include "Speech.h"

namespace zellan {

std::string SquareName(i16 index) {
    return {static_cast<char>('a' + index % 8), static_cast<char>('1' + index / 8)};
}

std::string SideName(i16 turn) { return turn == 0 ? "Black" : "White"; }

std::string Standing(const Game& game, Outlook outlook) {
    const i16 black = game.DiscCount(BlackCode);
    const i16 white = game.DiscCount(WhiteCode);
    std::string said;
    switch (outlook) {
        case Outlook::ToMove: said = SideName(game.Turn) + " to move. "; break;
        case Outlook::MustPass: said = SideName(game.Turn) + " must pass. "; break;
        case Outlook::Over:
            said = black > white ? "Game over, Black wins. " : white > black ? "Game over, White wins. " : "Game over, a tie. ";
            break;
    }
    return said + "Black " + std::to_string(black) + ", White " + std::to_string(white) + ".";
}

}  // namespace zellan
