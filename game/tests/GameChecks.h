// Test helpers shared by the rules and flow tests: positions drawn as pictures, and the
// invariants every operation must leave behind, checked against a plain oracle that
// does not use Check_Out.
#pragma once

#include "Game.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace zellan::testing {

// Eight rows from the top, 'B' black, 'W' white, '.' empty; frame and directions as
// after a new game, no marks.
inline Game GameFrom(const std::array<std::string, 8>& rows, i16 turn) {
    Game g;
    g.FillDirections();
    g.LayOutStartPosition();
    for (i16 y = 1; y <= 8; ++y)
        for (i16 x = 1; x <= 8; ++x) {
            const char c = rows[y - 1][x - 1];
            const Face face = c == 'B' ? Face::Black : c == 'W' ? Face::White : Face::Empty;
            g.Board[x][y] = CodeOf(face);
            g.Faces[SquareIndex(x, y)] = face;
        }
    g.Turn = turn;
    return g;
}

// Squares where a disc of `code` would turn at least one opponent disc, found by
// walking the 8 x 8 grid with bounds checks.
inline std::set<int> OracleLegalSquares(const Game& g, i16 code) {
    const i16 other = code == BlackCode ? WhiteCode : BlackCode;
    static constexpr int steps[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    std::set<int> legal;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (g.Board[x][y] != EmptyCode) continue;
            for (const auto& s : steps) {
                int u = x + s[0], v = y + s[1], run = 0;
                while (u >= 1 && u <= 8 && v >= 1 && v <= 8 && g.Board[u][v] == other) {
                    u += s[0];
                    v += s[1];
                    ++run;
                }
                if (run > 0 && u >= 1 && u <= 8 && v >= 1 && v <= 8 && g.Board[u][v] == code) {
                    legal.insert(8 * (y - 1) + (x - 1));
                    break;
                }
            }
        }
    return legal;
}

inline std::set<int> SquaresShowing(const Game& g, Face face) {
    std::set<int> squares;
    for (int i = 0; i < 64; ++i)
        if (g.Faces[i] == face) squares.insert(i);
    return squares;
}

// Codes agree with faces on every square, and the frame is where it belongs.
inline void ExpectCodesAgreeWithFaces(const Game& g) {
    for (i16 i = 0; i < 64; ++i)
        EXPECT_EQ(g.Board[SquareX(i)][SquareY(i)], CodeOf(g.Faces[i])) << "square " << i;
    for (int v = 0; v <= 10; ++v) {
        EXPECT_EQ(g.Board[v][0], FrameCode);
        EXPECT_EQ(g.Board[0][v], FrameCode);
        EXPECT_EQ(g.Board[10][v], FrameCode);
        EXPECT_EQ(g.Board[v][10], FrameCode);
    }
    EXPECT_EQ(g.FlipCount, 0);
}

// After a marking: the Legal faces are exactly the legal squares of the side to move.
inline void ExpectMarksExact(const Game& g) {
    EXPECT_EQ(SquaresShowing(g, Face::Legal), OracleLegalSquares(g, g.OwnCode()));
    EXPECT_TRUE(SquaresShowing(g, Face::Hint).empty());
}

}  // namespace zellan::testing
