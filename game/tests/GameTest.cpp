#include "Game.h"
#include "GameChecks.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

using namespace zellan;
using namespace zellan::testing;

namespace {

Game NewGame() {
    Game g;
    g.FillDirections();
    g.LayOutStartPosition();
    return g;
}

// Plays the squares in order from the start position, as the window does: place,
// flip, hand over the turn, mark.
Game Played(const std::vector<i16>& moves) {
    Game g = NewGame();
    g.MarkLegalSquares();
    for (i16 square : moves) {
        EXPECT_TRUE(IsPlayable(g.Faces[square])) << "square " << square << " is no move here";
        g.PlaceDisc(square);
        g.PassTurn();
        g.MarkLegalSquares();
    }
    return g;
}

}  // namespace

TEST(Board, SquareIndicesMapToColumnAndRow) {
    // The index runs row by row from the top left; x is the column, y the row.
    struct Case { i16 index, x, y; };
    for (const Case c : {Case{0, 1, 1}, {7, 8, 1}, {56, 1, 8}, {63, 8, 8}, {27, 4, 4}, {36, 5, 5}}) {
        EXPECT_EQ(SquareIndex(c.x, c.y), c.index);
        EXPECT_EQ(SquareX(c.index), c.x) << c.index;
        EXPECT_EQ(SquareY(c.index), c.y) << c.index;
    }
}

TEST(Board, NewGameLaysFrameOnZeroAndTenAndLeavesNineOpen) {
    // The frame lies on index 0 and 10; row and column 9 and index 11 stay 0.
    Game g = NewGame();
    for (int v = 1; v <= 8; ++v) {
        EXPECT_EQ(g.Board[9][v], 0);
        EXPECT_EQ(g.Board[v][9], 0);
    }
    for (int v = 0; v <= 10; ++v) {
        EXPECT_EQ(g.Board[0][v], FrameCode);
        EXPECT_EQ(g.Board[10][v], FrameCode);
    }
    for (int v = 0; v <= 11; ++v) {
        EXPECT_EQ(g.Board[11][v], 0);
        EXPECT_EQ(g.Board[v][11], 0);
    }
    EXPECT_EQ(g.Direction[8][0], 0);
    EXPECT_EQ(g.Direction[8][1], 0);
    for (int d = 0; d < 9; ++d) EXPECT_EQ(g.Direction[d][2], 0);
}

TEST(Board, NewGameShowsTheFourStartDiscs) {
    // Black on 27 and 36, White on 28 and 35, every other square empty.
    Game g = NewGame();
    EXPECT_EQ(SquaresShowing(g, Face::Black), (std::set<int>{27, 36}));
    EXPECT_EQ(SquaresShowing(g, Face::White), (std::set<int>{28, 35}));
    EXPECT_EQ(g.SpaceCount(), 60);
    ExpectCodesAgreeWithFaces(g);
}

TEST(Board, LayingOutAgainClearsAnEarlierGame) {
    // A second set-up over a played position leaves exactly the start position.
    Game g = Played({43, 44, 37, 26, 19});
    g.LayOutStartPosition();
    Game fresh = NewGame();
    EXPECT_EQ(g.Board, fresh.Board);
    EXPECT_EQ(g.Faces, fresh.Faces);
}

TEST(CheckOut, FlankCountsAlongOneLine) {
    // Each case is one row (y = 4 unless said) seen from the square at x, scanning
    // right (direction 2) for Black.
    struct Case { const char* name; std::array<std::string, 8> rows; i16 x, y, d, expected; };
    const std::array<std::string, 8> blank = {"........", "........", "........", "........",
                                               "........", "........", "........", "........"};
    auto row4 = [&](const std::string& row) { auto r = blank; r[3] = row; return r; };
    const Case cases[] = {
        {"first cell empty", row4("....WB.."), 3, 4, 2, -1},
        {"first cell frame", row4("WWWWWWWB"), 8, 4, 2, -1},
        {"first cell own disc", row4("...BW.B."), 3, 4, 2, -1},
        {"run reaches the right edge unclosed", row4("..WWWWWW"), 2, 4, 2, -1},
        {"run reaches the left edge unclosed", row4("WWW....."), 4, 4, 6, -1},
        {"run ends on an empty square", row4(".WW.B..."), 1, 4, 2, -1},
        {"one disc flanked", row4("..WB...."), 2, 4, 2, 1},
        {"longest line", row4(".WWWWWWB"), 1, 4, 2, 6},
        {"longest line on an occupied square", row4("BWWWWWWB"), 1, 4, 2, 6},
        {"diagonal up and left", {"B.......", ".W......", "..W.....", "........", "........",
                                  "........", "........", "........"}, 4, 4, 7, 2},
        {"column down to the bottom edge", {"........", "........", "........", "........",
                                            "...W....", "...W....", "...W....", "...W...."}, 4, 4, 4, -1},
    };
    for (const Case& c : cases) {
        const Game g = GameFrom(c.rows, 0);
        EXPECT_EQ(g.Check_Out(c.x, c.y, c.d), c.expected) << c.name;
    }
}

TEST(CheckOut, ReadsForTheSideToMove) {
    // The same line captures for White and not for Black when the colours swap.
    const std::array<std::string, 8> rows = {"........", "........", "........", "..BBW...",
                                             "........", "........", "........", "........"};
    EXPECT_EQ(GameFrom(rows, 1).Check_Out(2, 4, 2), 2);
    EXPECT_EQ(GameFrom(rows, 0).Check_Out(2, 4, 2), -1);
}

TEST(Marking, LegalSquaresAndCaptureCounts) {
    // The marks after a few openings, with the capture counts of the scan.
    struct Case { std::vector<i16> moves; std::set<int> legal; i16 black, white; };
    const Case cases[] = {
        {{}, {20, 29, 34, 43}, 4, 0},
        {{29}, {19, 21, 37}, 0, 3},
        // 19 captures in two directions, so it counts twice.
        {{43, 44, 37, 26}, {18, 19, 20, 34, 45, 51, 52}, 8, 0},
    };
    for (const Case& c : cases) {
        Game g = Played(c.moves);
        g.ClearMarks();
        const CaptureCounts counts = g.MarkLegalSquares();
        EXPECT_EQ(SquaresShowing(g, Face::Legal), c.legal);
        EXPECT_EQ(counts.BlackCaptureCount, c.black);
        EXPECT_EQ(counts.WhiteCaptureCount, c.white);
    }
}

TEST(Marking, NoLegalSquareGivesZeroCounts) {
    // White has no disc left: neither side can capture.
    Game g = GameFrom({"........", "........", "........", "...BB...", "...BB...", "........",
                       "........", "........"}, 1);
    const CaptureCounts counts = g.MarkLegalSquares();
    EXPECT_EQ(counts.WhiteCaptureCount, 0);
    EXPECT_TRUE(SquaresShowing(g, Face::Legal).empty());
}

TEST(Hint, TurnsLegalFacesIntoHintFacesOnly) {
    // Hint shows exactly the marked squares; a second Hint changes nothing; the next
    // marking removes every Hint face.
    Game g = Played({});
    const auto boardBefore = g.Board;
    g.Hint();
    EXPECT_EQ(SquaresShowing(g, Face::Hint), (std::set<int>{20, 29, 34, 43}));
    EXPECT_TRUE(SquaresShowing(g, Face::Legal).empty());
    const auto facesAfterOne = g.Faces;
    g.Hint();
    EXPECT_EQ(g.Faces, facesAfterOne);
    EXPECT_EQ(g.Board, boardBefore);
    EXPECT_EQ(g.Turn, 0);

    g.PlaceDisc(29);
    g.PassTurn();
    g.MarkLegalSquares();
    ExpectMarksExact(g);
}

TEST(Flipping, ListsTurnedDiscsByDirectionThenOutward) {
    // The flip list follows direction 0..7 and runs outward within a direction.
    struct Case { std::vector<i16> before; i16 square; std::vector<i16> flipped; i16 black, white; };
    const Case cases[] = {
        {{}, 29, {28}, 4, 1},
        {{43, 44, 37, 26}, 19, {28, 27, 35}, 7, 2},  // direction 3, then 4
    };
    for (const Case& c : cases) {
        Game g = Played(c.before);
        g.PlaceDisc(c.square);
        ASSERT_EQ(g.LastFlipCount, static_cast<i16>(c.flipped.size()));
        EXPECT_EQ(std::vector<i16>(g.Flipped.begin() + 1, g.Flipped.begin() + 1 + g.LastFlipCount), c.flipped);
        EXPECT_EQ(g.FlipCount, 0);
        EXPECT_EQ(g.DiscCount(BlackCode), c.black);
        EXPECT_EQ(g.DiscCount(WhiteCode), c.white);
        for (i16 s : c.flipped) EXPECT_EQ(g.Faces[s], Face::Black);
        g.ClearMarks();
        ExpectCodesAgreeWithFaces(g);
    }
}

TEST(Flipping, WhiteMoveTurnsDiscsWhite) {
    // After 29 by Black, White on 37 turns 36 to code 2 and the White face.
    Game g = Played({29});
    g.PlaceDisc(37);
    EXPECT_EQ(g.Board[5][5], WhiteCode);
    EXPECT_EQ(g.Faces[36], Face::White);
    EXPECT_EQ(g.Faces[37], Face::White);
}

TEST(Flipping, NothingFlankedPlacesTheDiscOnly) {
    // Called where nothing is flanked, only the placed square changes.
    Game g = NewGame();
    g.FlipDiscs(1, 1);
    EXPECT_EQ(g.Board[1][1], BlackCode);
    EXPECT_EQ(g.LastFlipCount, 0);
    EXPECT_EQ(g.DiscCount(WhiteCode), 2);
}

TEST(Counting, WinnerDecidedFromCaptionsAsNumbers) {
    // The captions are compared as numbers: "10" beats "9".
    struct Case { const char* black; const char* white; std::string_view text; };
    const Case cases[] = {
        {"33", "31", "Black win the game!"},
        {"31", "33", "White win the game!"},
        {"32", "32", "Tie"},
        {"10", "9", "Black win the game!"},
        {"0", "13", "White win the game!"},
    };
    for (const Case& c : cases) EXPECT_EQ(WinnerText(c.black, c.white), c.text) << c.black << ":" << c.white;
}

TEST(Counting, GameOverDueOnFullBoardOrAtOnce) {
    // Mode -1 needs a full board; mode 0 announces whatever is left.
    EXPECT_TRUE(GameOverDue(-1, 0));
    EXPECT_FALSE(GameOverDue(-1, 1));
    EXPECT_TRUE(GameOverDue(0, 5));
    EXPECT_TRUE(GameOverDue(0, 0));
}

TEST(RandomGames, InvariantsHoldAndEveryMoveTakesBack) {
    // Whole random games: after every move and pass the codes agree with the faces and
    // the marks are exact; the disc counts move by the flip list, which WouldTurn
    // foresaw; taking a move back restores the position before it.
    std::mt19937 random(20261213);
    for (int game = 0; game < 200; ++game) {
        Game g = NewGame();
        g.MarkLegalSquares();
        int passesInARow = 0;
        while (passesInARow < 2) {
            ExpectCodesAgreeWithFaces(g);
            ExpectMarksExact(g);
            const std::set<int> legal = SquaresShowing(g, Face::Legal);
            if (legal.empty()) {
                ++passesInARow;
                g.PassTurn();
                g.MarkLegalSquares();
                continue;
            }
            passesInARow = 0;
            auto pick = legal.begin();
            std::advance(pick, std::uniform_int_distribution<int>(0, static_cast<int>(legal.size()) - 1)(random));
            const auto square = static_cast<i16>(*pick);

            Game before = g;
            before.ClearMarks();
            const i16 own = g.OwnCode(), opp = g.OpponentCode();
            const i16 ownBefore = g.DiscCount(own), oppBefore = g.DiscCount(opp);
            const std::vector<i16> foreseen = g.WouldTurn(square);
            g.PlaceDisc(square);
            ASSERT_GT(g.LastFlipCount, 0);
            EXPECT_EQ(std::vector<i16>(g.Flipped.begin() + 1, g.Flipped.begin() + 1 + g.LastFlipCount), foreseen);
            EXPECT_EQ(g.DiscCount(own), ownBefore + 1 + g.LastFlipCount);
            EXPECT_EQ(g.DiscCount(opp), oppBefore - g.LastFlipCount);
            g.PassTurn();

            Game undone = g;
            undone.ClearMarks();
            undone.TakeBackMove(square);
            EXPECT_EQ(undone.Board, before.Board);
            EXPECT_EQ(undone.Faces, before.Faces);
            EXPECT_EQ(undone.Turn, before.Turn);

            g.MarkLegalSquares();
        }
        EXPECT_TRUE(OracleLegalSquares(g, BlackCode).empty());
        EXPECT_TRUE(OracleLegalSquares(g, WhiteCode).empty());
    }
}
