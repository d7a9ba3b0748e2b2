#include "Speech.h"

#include <algorithm>

namespace zellan {

namespace {

// The squares of the board showing a face for which `wanted` holds, in index order.
template <typename Wanted>
std::vector<i16> SquaresWhere(const Game& game, Wanted wanted) {
    std::vector<i16> squares;
    for (i16 i = 0; i < 64; ++i)
        if (wanted(game.Faces[i])) squares.push_back(i);
    return squares;
}

}  // namespace

std::string SquareName(i16 index) {
    return {static_cast<char>('a' + index % 8), static_cast<char>('1' + index / 8)};
}

std::string SideName(i16 turn) { return turn == 0 ? "Black" : "White"; }

std::string SquareSaid(i16 index, Face face) {
    const char* shown = "empty";
    switch (face) {
        case Face::Empty:
        case Face::Legal: break;
        case Face::Hint: shown = "hint"; break;
        case Face::Black: shown = "black disc"; break;
        case Face::White: shown = "white disc"; break;
    }
    return SquareName(index) + ", " + shown;
}

std::string CursorSaid(const Game& game, i16 square) {
    const Face face = game.Faces[square];
    std::string on = "empty";
    switch (face) {
        case Face::Empty:
        case Face::Legal: break;
        case Face::Hint: on = "hint"; break;
        case Face::Black: on = SideName(0); break;
        case Face::White: on = SideName(1); break;
    }
    if (!IsPlayable(face)) return SquareName(square) + ", " + on + ".";

    // What a disc of the side to move would turn there, line by line as Check_Out
    // finds them.
    const i16 x = SquareX(square);
    const i16 y = SquareY(square);
    std::vector<i16> turned;
    for (i16 d = 0; d < 8; ++d) {
        const i16 flanked = game.Check_Out(x, y, d);
        for (i16 k = 1; k <= flanked; ++k)
            turned.push_back(SquareIndex(static_cast<i16>(x + k * game.Direction[d][0]),
                                         static_cast<i16>(y + k * game.Direction[d][1])));
    }
    return SquareName(square) + ", " + on + ", " + SideName(game.Turn) + " can play here, turns " +
           SquareNames(turned) + ".";
}

std::string SquareNames(std::vector<i16> squares) {
    std::sort(squares.begin(), squares.end());
    std::string names;
    for (const i16 square : squares) names += (names.empty() ? "" : ", ") + SquareName(square);
    return names;
}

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

std::string MoveSaid(const Game& game, i16 square, i16 mover) {
    const auto flipped = game.Flipped.begin() + 1;
    return SquareName(square) + ", " + SideName(mover) + ", turns " +
           SquareNames({flipped, flipped + game.LastFlipCount}) + ". ";
}

std::string LegalSquaresSaid(const Game& game) {
    const std::vector<i16> legal = SquaresWhere(game, IsPlayable);
    if (legal.empty()) return SideName(game.Turn) + " has no move and must pass.";
    return SideName(game.Turn) + " can play " + SquareNames(legal) + ".";
}

std::string DiscsSaid(const Game& game) {
    std::string said;
    for (const i16 side : {0, 1}) {
        const std::vector<i16> discs = SquaresWhere(game, [side](Face face) { return face == DiscFace(side); });
        said += (said.empty() ? "" : " ") + SideName(side) + " has " + (discs.empty() ? "none" : SquareNames(discs)) + ".";
    }
    return said;
}

std::string NoSquareSaid(std::string_view name) { return std::string(name) + " is no square."; }

std::string UnavailableSaid(Command command) {
    const char* name = "Hint";
    switch (command) {
        case Command::Undo: name = "Undo"; break;
        case Command::Replay: name = "Replay"; break;
        case Command::Pass: name = "Pass"; break;
        case Command::Hint: break;
    }
    return std::string(name) + " is not available now.";
}

std::string UnusedKeySaid(std::string_view key) { return std::string(key) + " does nothing. Type a square, like d6."; }

}  // namespace zellan
