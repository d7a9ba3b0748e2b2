/*
 * Implements the Reversi operations declared in Game.h on a 12x12 code grid whose frame stops
 * every line scan. Check_Out is the single flank test: MarkLegalSquares, WouldTurn and FlipDiscs
 * all build on it, and all of them read Direction, so FillDirections must run first. PlaceDisc
 * applies a move through FlipDiscs, which records the turned squares in Flipped. TakeBackMove
 * reads that list back, so only the most recent move can be taken back. The file also reads count
 * captions as numbers to choose the winner's message.
 */
#include "Game.h"

#include <charconv>

namespace zellan {

void Game::FillDirections() {
    // y counts rows downward, so d 0 = (0,-1) is up, d 2 = (1,0) is right and d 4 = (0,1) is down.
    static constexpr i16 steps[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    for (std::size_t d = 0; d < 8; ++d) {
        Direction[d][0] = steps[d][0];
        Direction[d][1] = steps[d][1];
    }
}

void Game::LayOutStartPosition() {
    for (i16 x = 0; x <= 10; ++x)
        for (i16 y = 0; y <= 10; ++y) Board[x][y] = EmptyCode;
    Faces.fill(Face::Empty);
    for (i16 v = 0; v <= 10; ++v) {
        Board[v][0] = FrameCode;
        Board[0][v] = FrameCode;
        Board[10][v] = FrameCode;
        Board[v][10] = FrameCode;
    }
    Board[4][4] = BlackCode;
    SetFace(4, 4, Face::Black);
    Board[4][5] = WhiteCode;
    SetFace(4, 5, Face::White);
    Board[5][5] = BlackCode;
    SetFace(5, 5, Face::Black);
    Board[5][4] = WhiteCode;
    SetFace(5, 4, Face::White);
}

i16 Game::Check_Out(i16 x, i16 y, i16 d) const {
    const i16 opponent = OpponentCode();
    const i16 own = OwnCode();
    const i16 dx = Direction[d][0];
    const i16 dy = Direction[d][1];
    i16 count = 0;
    bool seen = false;
    // Every run of opponent discs lies on squares, so a scan from a square stops on
    // index 0 or 9 at the latest; the eighth step is never reached in play.
    for (i16 k = 1; k <= 8; ++k) {
        // After at most seven opponent cells the frame at index 0 or 10 is reached, so this read
        // never leaves the 12x12 grid.
        const i16 c = Board[x + k * dx][y + k * dy];
        if (c == opponent) {
            seen = true;
            ++count;
            continue;
        }
        // An empty cell, the frame, or an own disc right next to the square all return -1;
        // opponent, opponent, own returns 2.
        return seen && c == own ? count : i16{-1};
    }
    return -1;
}

std::vector<i16> Game::WouldTurn(i16 index) const {
    const i16 x = SquareX(index);
    const i16 y = SquareY(index);
    std::vector<i16> turned;
    for (i16 d = 0; d <= 7; ++d) {
        const i16 n = Check_Out(x, y, d);
        for (i16 k = 1; k <= n; ++k)
            turned.push_back(
                SquareIndex(static_cast<i16>(x + k * Direction[d][0]), static_cast<i16>(y + k * Direction[d][1])));
    }
    return turned;
}

void Game::ClearMarks() {
    for (Face& face : Faces)
        if (face == Face::Legal || face == Face::Hint) face = Face::Empty;
}

CaptureCounts Game::MarkLegalSquares() {
    ClearMarks();
    CaptureCounts counts;
    for (i16 x = 1; x <= 8; ++x)
        for (i16 y = 1; y <= 8; ++y)
            for (i16 d = 0; d <= 7; ++d) {
                // Counting runs per direction, so a square that captures in two directions adds 2
                // to the count and is marked twice.
                if (Board[x][y] != EmptyCode || Check_Out(x, y, d) <= 0) continue;
                SetFace(x, y, Face::Legal);
                ++(Turn == 0 ? counts.BlackCaptureCount : counts.WhiteCaptureCount);
            }
    return counts;
}

void Game::Hint() {
    for (Face& face : Faces)
        if (face == Face::Legal) face = Face::Hint;
}

void Game::PlaceDisc(i16 index) {
    const i16 x = SquareX(index);
    const i16 y = SquareY(index);
    Faces[index] = DiscFace(Turn);
    Board[x][y] = OwnCode();
    FlipDiscs(x, y);
}

void Game::FlipDiscs(i16 x, i16 y) {
    Board[x][y] = OwnCode();
    for (i16 d = 0; d <= 7; ++d) {
        const i16 n = Check_Out(x, y, d);
        const i16 dx = Direction[d][0];
        const i16 dy = Direction[d][1];
        for (i16 k = 1; k <= n; ++k) {
            const auto u = static_cast<i16>(x + k * dx);
            const auto v = static_cast<i16>(y + k * dy);
            Board[u][v] = OwnCode();
            ++FlipCount;
            // Pre-increment fills Flipped from entry 1, matching the 1..LastFlipCount loop in
            // TakeBackMove.
            Flipped[FlipCount] = SquareIndex(u, v);
            SetFace(u, v, DiscFace(Turn));
        }
    }
    // FlipCount goes back to 0 so that the next move's list again starts at entry 1.
    LastFlipCount = FlipCount;
    FlipCount = 0;
}

void Game::TakeBackMove(i16 square) {
    Faces[square] = Face::Empty;
    Board[SquareX(square)][SquareY(square)] = EmptyCode;
    // Square 0 is a corner, which no move can turn, so a 0 entry is never a flip.
    for (i16 i = 1; i <= LastFlipCount; ++i) {
        const i16 s = Flipped[i];
        if (s <= 0) continue;
        // The turn has not yet been passed back here, so OwnCode is the colour of the side now to
        // move.
        Board[SquareX(s)][SquareY(s)] = OwnCode();
        Faces[s] = DiscFace(Turn);
    }
    PassTurn();
}

i16 Game::SpaceCount() const { return DiscCount(EmptyCode); }

i16 Game::DiscCount(i16 code) const {
    i16 count = 0;
    for (i16 x = 1; x <= 8; ++x)
        for (i16 y = 1; y <= 8; ++y)
            if (Board[x][y] == code) ++count;
    return count;
}

i16 CaptionNumber(std::string_view caption) {
    i16 value = 0;
    // If parsing fails, value stays 0. Leading digits still count, so "12abc" reads as 12.
    std::from_chars(caption.data(), caption.data() + caption.size(), value);
    return value;
}

std::string_view WinnerText(std::string_view blackCaption, std::string_view whiteCaption) {
    // The captions are compared as numbers: "12" against "9" gives Black the win, though "9" sorts
    // after "12" as text.
    const i16 b = CaptionNumber(blackCaption);
    const i16 w = CaptionNumber(whiteCaption);
    if (b < w) return TRANSLATABLE("Game", "White win the game!");
    if (b > w) return TRANSLATABLE("Game", "Black win the game!");
    // Equal counts, including two unreadable captions that both read as 0, give a tie.
    return TRANSLATABLE("Game", "Tie");
}

}  // namespace zellan
