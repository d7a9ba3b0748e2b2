// The board and the rules of Reversi as Zellan plays them.
//
// A position is held twice: as cell codes in `Board` and as the face of each of the
// 64 squares in `Faces`. Every operation here changes both before it returns, so that
// for every square Board is 1 exactly when the face is Black, 2 exactly when it is
// White, and 0 when it is Empty, Legal or Hint. Captures, counts and the end of the
// game are computed from Board; whether a click is a move is decided from the face.
//
// Nothing here talks to a screen or a journal: the window's procedures (flow/) call
// these operations and then show what changed.
#pragma once

#include "Language.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zellan {

using i16 = std::int16_t;

// What a square shows. Empty and Legal are drawn alike but are different states:
// a Legal square is an empty square where the side to move captures.
enum class Face : std::uint8_t { Empty, Legal, Hint, Black, White };

// Cell codes of Board.
inline constexpr i16 EmptyCode = 0;
inline constexpr i16 BlackCode = 1;
inline constexpr i16 WhiteCode = 2;
inline constexpr i16 FrameCode = 5;

// Square index 0..63, row by row from the top left; x (column) and y (row) run 1..8.
constexpr i16 SquareIndex(i16 x, i16 y) { return static_cast<i16>(8 * y + x - 9); }
constexpr i16 SquareX(i16 index) { return static_cast<i16>(index % 8 + 1); }
constexpr i16 SquareY(i16 index) { return static_cast<i16>(index / 8 + 1); }

// Face to code: Black 1, White 2, the other three 0.
constexpr i16 CodeOf(Face face) {
    return face == Face::Black ? BlackCode : face == Face::White ? WhiteCode : EmptyCode;
}
// The disc face of the side whose turn value is `turn` (0 Black, 1 White).
constexpr Face DiscFace(i16 turn) { return turn == 0 ? Face::Black : Face::White; }
constexpr bool IsPlayable(Face face) { return face == Face::Legal || face == Face::Hint; }

// What one legal-move scan found: (square, direction) pairs with a capture, counted
// for the side to move only, so the other side's count is always 0.
struct CaptureCounts {
    i16 BlackCaptureCount = 0;
    i16 WhiteCaptureCount = 0;
};

class Game {
public:
    // Board[x][y]: column x, row y. Squares are 1..8; index 0 and 10 carry the frame,
    // index 9 stays 0 (a scan stops there as on the frame), index 11 is never written.
    std::array<std::array<i16, 12>, 12> Board{};
    // Direction[d] = {dx, dy, unused} for d = 0..7 clockwise from up; row 8 unused.
    std::array<std::array<i16, 3>, 9> Direction{};
    i16 Turn = 0;           // side to move: 0 Black, 1 White
    i16 MoveCount = 0;      // journal records of the current game (moves and passes)
    std::array<i16, 33> Flipped{};  // squares turned by the last move, entries 1..LastFlipCount
    i16 FlipCount = 0;      // discs turned so far while a move is applied; 0 between moves
    i16 LastFlipCount = 0;  // discs turned by the last move
    std::array<Face, 64> Faces{};   // what each square shows

    void FillDirections();
    // The board half of a new game: clears cells 0..10, gives every square the Empty
    // face, lays the frame and puts down the four start discs. Turn is not touched.
    void LayOutStartPosition();

    // How many opponent discs a disc of the side to move on (x, y) would flank in
    // direction d: 1..6, or -1 when the line captures nothing. Never 0. The square
    // itself is not examined. 1 <= x, y <= 8, 0 <= d <= 7.
    i16 Check_Out(i16 x, i16 y, i16 d) const;

    // The squares a disc of the side to move on square `index` would turn, listed as
    // FlipDiscs would turn them (by direction 0..7, outward within one). Nothing changes.
    std::vector<i16> WouldTurn(i16 index) const;

    // Legal and Hint faces back to Empty; discs and Board untouched.
    void ClearMarks();
    // Clears the old marks and gives the Legal face to every empty square where the
    // side to move captures: the scan that opens MarkLegalMoves.
    CaptureCounts MarkLegalSquares();
    // Every Legal face becomes a Hint face; nothing else changes.
    void Hint();

    // Puts the mover's disc on an empty square: the disc face first, then the code,
    // then FlipDiscs. Turn still names the mover.
    void PlaceDisc(i16 index);
    // Turns every line flanked from (x, y), in Board and Faces, listing the turned
    // squares in Flipped by direction 0..7 and outward within a direction.
    void FlipDiscs(i16 x, i16 y);
    // Takes back the move on `square`: the square is emptied, the discs in the flip
    // list return to the colour of the side now to move, and the turn goes back to
    // the side that made the move.
    void TakeBackMove(i16 square);
    void PassTurn() { Turn = static_cast<i16>((Turn + 1) % 2); }

    i16 OwnCode() const { return static_cast<i16>(Turn + 1); }
    i16 OpponentCode() const { return static_cast<i16>((Turn + 1) % 2 + 1); }

    i16 SpaceCount() const;          // squares holding code 0
    i16 DiscCount(i16 code) const;   // squares holding `code`

private:
    void SetFace(i16 x, i16 y, Face face) { Faces[static_cast<std::size_t>(SquareIndex(x, y))] = face; }
};

// The end of a game. CheckGameOver(mode) goes on to announce only when this holds:
// mode -1 asks for it when no empty square is left, mode 0 at once.
constexpr bool GameOverDue(i16 mode, i16 spaces) { return mode == 0 || (mode == -1 && spaces == 0); }

// The winner's message and its title are English texts marked for translation in the
// context "Game" (Language.h); the window's procedures put them in the player's language.
inline constexpr std::string_view WinnerTitle = TRANSLATABLE("Game", "The Winner");
// The winner's message from the two count captions as shown, compared as numbers.
std::string_view WinnerText(std::string_view blackCaption, std::string_view whiteCaption);
// A count caption read back as a number; text that is not a number reads as 0.
i16 CaptionNumber(std::string_view caption);

}  // namespace zellan
