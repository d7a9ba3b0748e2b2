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

int Count(const std::vector<i16>& squares) { return static_cast<int>(squares.size()); }

}  // namespace

std::string SquareName(i16 index) {
    return {static_cast<char>('a' + index % 8), static_cast<char>('1' + index / 8)};
}

std::string SquareSaid(i16 index, Face face, const Language& language) {
    std::string said;
    switch (face) {
        case Face::Empty:
        //: A square as a screen reader names it; %1 is its name, such as d6.
        case Face::Legal: said = language.translate("Speech", "%1, empty"); break;
        //: A square as a screen reader names it; %1 is its name, such as d6.
        case Face::Hint: said = language.translate("Speech", "%1, hint"); break;
        //: A square as a screen reader names it; %1 is its name, such as d6.
        case Face::Black: said = language.translate("Speech", "%1, black disc"); break;
        //: A square as a screen reader names it; %1 is its name, such as d6.
        case Face::White: said = language.translate("Speech", "%1, white disc"); break;
    }
    return Fill(said, {SquareName(index)});
}

std::string CursorSaid(const Game& game, i16 square, const Language& language) {
    const Face face = game.Faces[square];
    std::string said;
    switch (face) {
        //: The board's cursor on a square; %1 is its name, such as d6.
        case Face::Empty: said = language.translate("Speech", "%1, empty."); break;
        //: The board's cursor on a square; %1 is its name, such as d6.
        case Face::Black: said = language.translate("Speech", "%1, Black."); break;
        //: The board's cursor on a square; %1 is its name, such as d6.
        case Face::White: said = language.translate("Speech", "%1, White."); break;
        case Face::Legal:
        case Face::Hint: break;
    }
    if (!IsPlayable(face)) return Fill(said, {SquareName(square)});

    const std::vector<i16> turned = game.WouldTurn(square);
    const int count = Count(turned);
    const bool black = game.Turn == 0;
    if (face == Face::Hint && black)
        //: The board's cursor on a square Hint marks, where Black can play; %1 is the square, %2 the list of the squares a move there would turn.
        said = language.translate("Speech", "%1, hint, Black can play here, turns %2.", nullptr, count);
    else if (face == Face::Hint)
        //: The board's cursor on a square Hint marks, where White can play; %1 is the square, %2 the list of the squares a move there would turn.
        said = language.translate("Speech", "%1, hint, White can play here, turns %2.", nullptr, count);
    else if (black)
        //: The board's cursor on an empty square where Black can play; %1 is the square, %2 the list of the squares a move there would turn.
        said = language.translate("Speech", "%1, empty, Black can play here, turns %2.", nullptr, count);
    else
        //: The board's cursor on an empty square where White can play; %1 is the square, %2 the list of the squares a move there would turn.
        said = language.translate("Speech", "%1, empty, White can play here, turns %2.", nullptr, count);
    return Fill(said, {SquareName(square), SquareNames(turned)});
}

std::string SquareNames(std::vector<i16> squares) {
    std::sort(squares.begin(), squares.end());
    std::string names;
    for (const i16 square : squares) names += (names.empty() ? "" : ", ") + SquareName(square);
    return names;
}

std::string Utterance(std::initializer_list<std::string> sentences) {
    std::string said;
    for (const std::string& sentence : sentences) said += (said.empty() ? "" : " ") + sentence;
    return said;
}

std::string Standing(const Game& game, Outlook outlook, const Language& language) {
    const i16 black = game.DiscCount(BlackCode);
    const i16 white = game.DiscCount(WhiteCode);
    const bool blackToMove = game.Turn == 0;
    std::string said;
    switch (outlook) {
        case Outlook::ToMove:
            said = blackToMove ? language.translate("Speech", "Black to move.")
                               : language.translate("Speech", "White to move.");
            break;
        case Outlook::MustPass:
            said = blackToMove ? language.translate("Speech", "Black must pass.")
                               : language.translate("Speech", "White must pass.");
            break;
        case Outlook::Over:
            said = black > white   ? language.translate("Speech", "Game over, Black wins.")
                   : white > black ? language.translate("Speech", "Game over, White wins.")
                                   : language.translate("Speech", "Game over, a tie.");
            break;
    }
    //: The two disc counts, %1 Black's and %2 White's.
    const std::string counts = language.translate("Speech", "Black %1, White %2.");
    return Utterance({said, Fill(counts, {std::to_string(black), std::to_string(white)})});
}

std::string MoveSaid(const Game& game, i16 square, i16 mover, const Language& language) {
    const auto flipped = game.Flipped.begin() + 1;
    const int turned = game.LastFlipCount;
    std::string said;
    if (mover == 0)
        //: %1 is the square played, %2 the list of the squares whose discs it turned.
        said = language.translate("Speech", "%1, Black, turns %2.", nullptr, turned);
    else
        //: %1 is the square played, %2 the list of the squares whose discs it turned.
        said = language.translate("Speech", "%1, White, turns %2.", nullptr, turned);
    return Fill(said, {SquareName(square), SquareNames({flipped, flipped + turned})});
}

std::string PassSaid(i16 passer, const Language& language) {
    return passer == 0 ? language.translate("Speech", "Black passes.") : language.translate("Speech", "White passes.");
}

std::string TakenBackSaid(i16 square, i16 passer, const Language& language) {
    std::string said;
    switch (passer) {
        //: %1 is the square of the move taken back.
        case 0: said = language.translate("Speech", "Black's pass and %1 taken back."); break;
        //: %1 is the square of the move taken back.
        case 1: said = language.translate("Speech", "White's pass and %1 taken back."); break;
        //: %1 is the square of the move taken back.
        default: said = language.translate("Speech", "%1 taken back."); break;
    }
    return Fill(said, {SquareName(square)});
}

std::string LegalSquaresSaid(const Game& game, const Language& language) {
    const std::vector<i16> legal = SquaresWhere(game, IsPlayable);
    const bool black = game.Turn == 0;
    if (legal.empty())
        return black ? language.translate("Speech", "Black has no move and must pass.")
                     : language.translate("Speech", "White has no move and must pass.");
    std::string said;
    if (black)
        //: %1 is the list of the squares where the side to move can play.
        said = language.translate("Speech", "Black can play %1.", nullptr, Count(legal));
    else
        //: %1 is the list of the squares where the side to move can play.
        said = language.translate("Speech", "White can play %1.", nullptr, Count(legal));
    return Fill(said, {SquareNames(legal)});
}

std::string DiscsSaid(const Game& game, const Language& language) {
    const std::vector<i16> black = SquaresWhere(game, [](Face face) { return face == Face::Black; });
    const std::vector<i16> white = SquaresWhere(game, [](Face face) { return face == Face::White; });
    std::string blackHas = language.translate("Speech", "Black has none.");
    if (!black.empty())
        //: %1 is the list of the squares holding a black disc.
        blackHas = Fill(language.translate("Speech", "Black has %1.", nullptr, Count(black)), {SquareNames(black)});
    std::string whiteHas = language.translate("Speech", "White has none.");
    if (!white.empty())
        //: %1 is the list of the squares holding a white disc.
        whiteHas = Fill(language.translate("Speech", "White has %1.", nullptr, Count(white)), {SquareNames(white)});
    return Utterance({blackHas, whiteHas});
}

std::string NoSquareSaid(std::string_view name, const Language& language) {
    //: %1 is what was typed, a letter and a digit, such as i9.
    return Fill(language.translate("Speech", "%1 is no square."), {name});
}

std::string UnavailableSaid(Command command, const Language& language) {
    switch (command) {
        case Command::Undo: return language.translate("Speech", "Undo is not available now.");
        case Command::Replay: return language.translate("Speech", "Replay is not available now.");
        case Command::Pass: return language.translate("Speech", "Pass is not available now.");
        case Command::Hint: break;
    }
    return language.translate("Speech", "Hint is not available now.");
}

std::string UnusedKeySaid(std::string_view key, const Language& language) {
    //: %1 is the character typed. d6 is a square's name, the same in every language.
    return Fill(language.translate("Speech", "%1 does nothing. Type a square, like d6."), {key});
}

}  // namespace zellan
