// Whole paths of play through the window's procedures, with a recording screen and a
// real journal file in a temporary folder. After every action the invariants hold:
// the screen shows the game's faces, codes agree with faces, the marks are exactly the
// legal squares, MoveCount equals the journal's records and the journal replays to the
// position on the board, the captions are the counts, and Pass is enabled only while
// the side to move has no legal square in a game that has not ended.
#include "GameChecks.h"
#include "GameFlow.h"
#include "RecordingScreen.h"
#include "StandInLanguage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

using namespace zellan;
using namespace zellan::testing;

namespace {

constexpr const char* WhiteBlocked = "Over: White can't move! Please press the pass button!";
constexpr const char* BlackBlocked = "Over: Black can't move! Please press the pass button!";
constexpr const char* NotEmpty = "Zellan: It's not a empty square.";
constexpr const char* NotValid = "Zellan: That's not a valid move.";
constexpr const char* BlackWins = "The Winner: Black win the game!";
constexpr const char* WhiteWins = "The Winner: White win the game!";
constexpr const char* Tie = "The Winner: Tie";
constexpr const char* EndOfReplay = "Move: End of replay.";
constexpr i16 Pass = -1;  // in a game record: the side to move passes (written -1 or -2)

// Whole games as journal records (square index, -1 Black passes, -2 White passes).
const std::vector<i16> BlackWinGame = {43, 26, 21, 29, 17, 25, 37, 30, 19, 9,  24, 13, 23, 39, 22,
                                       45, 4,  42, 41, 44, 1,  15, 20, 14, 53, 38, 31, 61, 47, 50,
                                       58, 5,  54, 51, 60, 34, 6,  10, 12, 33, 32, 59, 3,  8,  52,
                                       57, 18, 16, 49, 48, 40, 2,  0,  62, 7,  55, 56, 11, 63, 46};
const std::vector<i16> WhiteWinGame = {20, 21, 29, 37, 38, 39, 43, 19, 13, 14, 45, 34, 41, 54, 18,
                                       10, 44, 9,  15, 6,  26, 48, 12, 7,  42, 11, 4,  52, 25, 17,
                                       46, 24, 30, 55, 62, 51, 2,  22, 58, 23, 31, 49, 40, 50, 57,
                                       47, 56, 3,  16, 8,  0,  53, 32, 5,  61, 60, 63, 33, 59, 1};
const std::vector<i16> TieGame = {20, 21, 34, 44, 53, 26, 19, 18, 11, 52, 14, 42, 41, 12, 50,
                                  43, 25, 48, 29, 10, 51, 24, 2,  33, 45, 17, 9,  46, 13, 22,
                                  40, 61, 23, 59, 30, 7,  15, 37, 56, 4,  5,  8,  47, 32, 3,
                                  55, 57, 49, 1,  39, 60, 58, 62, 31, 16, 54, 38, 63, 0,  6};
// White is blocked after Black's 0 (record 59), passes, and Black fills the board.
const std::vector<i16> WhitePassGame = {20, 19, 34, 21, 12, 43, 42, 29, 52, 11, 22, 13, 6,  5,  2,  30,
                                        14, 3,  18, 25, 31, 51, 50, 33, 16, 32, 4,  49, 17, 45, 56, 57,
                                        24, 23, 38, 59, 60, 15, 7,  53, 46, 26, 61, 54, 39, 9,  44, 48,
                                        63, 62, 1,  37, 47, 8,  55, 10, 41, 40, 0,  -2, 58};
// Black is blocked twice near the end; after its second pass neither side can move
// and square 58's neighbour stays empty.
const std::vector<i16> NeitherCanMoveGame = {
    43, 42, 29, 51, 49, 33, 59, 21, 14, 60, 41, 19, 26, 37, 24, 56, 12, 11, 3,  34, 45,
    30, 23, 13, 57, 52, 20, 40, 6,  17, 50, 7,  5,  31, 10, 44, 53, 61, 48, 15, 62, 1,
    32, 2,  9,  8,  54, 55, 38, 16, 39, 46, 18, 4,  47, 25, 22, 63, -1, 58, -1};
// White loses its last disc on Black's 11th move: both sides are blocked.
const std::vector<i16> WipeOutGame = {43, 42, 20, 21, 41, 12, 14, 34, 4, 13, 6, -2};

class TempDir {
public:
    TempDir() {
        static std::mt19937_64 random(std::random_device{}());
        path_ = std::filesystem::temp_directory_path() / ("zellan-flow-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

Game ReplayOf(const std::vector<i16>& records) {
    Game g;
    g.FillDirections();
    g.LayOutStartPosition();
    for (i16 v : records) {
        if (v >= 0) g.PlaceDisc(v);
        g.PassTurn();
    }
    return g;
}

std::vector<std::string> Numbered(int from, int to) {
    std::vector<std::string> lines;
    for (int n = from; n <= to; ++n) lines.push_back("Move: Move " + std::to_string(n));
    return lines;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Flow : public ::testing::Test {
protected:
    void SetUp() override {
        flow.Form_Load();
        CheckInvariants();
    }

    const Game& game() const { return flow.State(); }
    bool Enabled(Command c) const { return screen.enabled.at(c); }
    bool Ended() const { return !Enabled(Command::Hint); }

    // One action: a square index, "pass", "undo", "replay", "hint" or "new"; or a key
    // typed that is no event of the game: "?", "typed:NAME" for a name that is no
    // square, "typed:undo off" for greyed Undo chosen, "typed:KEY" for another key,
    // "cursor:N" for the board's cursor come to square N.
    // Returns the messages it showed, as
    // "title: text".
    std::vector<std::string> Do(const std::string& action) {
        const std::size_t before = screen.messages.size();
        const std::string typed = action.rfind("typed:", 0) == 0 ? action.substr(6) : "";
        if (action == "pass") flow.cmdPass_Click();
        else if (action == "undo") flow.cmdUndo_Click();
        else if (action == "replay") flow.cmdReplay_Click();
        else if (action == "hint") flow.cmdHint_Click();
        else if (action == "new") flow.cmdNewGame_Click();
        else if (action == "?") flow.TellPosition();
        else if (typed.size() == 2) flow.TellNoSquare(typed);
        else if (typed == "undo off") flow.TellUnavailable(Command::Undo);
        else if (action.rfind("cursor:", 0) == 0) flow.TellSquare(static_cast<i16>(std::stoi(action.substr(7))));
        else if (!typed.empty()) flow.TellUnusedKey(typed);
        else flow.imgChess_Click(static_cast<i16>(std::stoi(action)));
        CheckInvariants();
        std::vector<std::string> shown;
        for (std::size_t i = before; i < screen.messages.size(); ++i) shown.push_back(screen.messages[i].Line());
        return shown;
    }

    struct Step {
        std::string action;
        std::vector<std::string> messages;
    };
    void Run(const std::vector<Step>& script) {
        for (const Step& step : script) EXPECT_EQ(Do(step.action), step.messages) << "after " << step.action;
    }

    // Plays journal records by clicking squares and pressing Pass; returns all messages.
    std::vector<std::string> Play(const std::vector<i16>& records) {
        std::vector<std::string> shown;
        for (i16 v : records) {
            SCOPED_TRACE("record " + std::to_string(v));
            if (v >= 0) EXPECT_TRUE(IsPlayable(game().Faces[v]));
            else EXPECT_TRUE(Enabled(Command::Pass));
            shown = shown + Do(v >= 0 ? std::to_string(v) : "pass");
        }
        return shown;
    }

    void CheckInvariants() {
        const Game& g = game();
        for (int i = 0; i < 64; ++i) ASSERT_EQ(screen.faces[i], g.Faces[i]) << "square " << i << " not shown";
        EXPECT_EQ(screen.turn, DiscFace(g.Turn));
        ExpectCodesAgreeWithFaces(g);
        std::set<int> marked = SquaresShowing(g, Face::Legal);
        marked.merge(SquaresShowing(g, Face::Hint));
        const std::set<int> legal = OracleLegalSquares(g, g.OwnCode());
        EXPECT_EQ(marked, legal);
        const std::vector<i16> records = journal.Records();
        EXPECT_EQ(g.MoveCount, static_cast<i16>(records.size()));
        const Game replayed = ReplayOf(records);
        EXPECT_EQ(replayed.Board, g.Board);
        EXPECT_EQ(replayed.Turn, g.Turn);
        EXPECT_EQ(screen.captions[Counter::Black], std::to_string(g.DiscCount(BlackCode)));
        EXPECT_EQ(screen.captions[Counter::White], std::to_string(g.DiscCount(WhiteCode)));
        if (Enabled(Command::Pass)) {
            EXPECT_TRUE(legal.empty()) << "Pass enabled while the side to move has a legal square";
            EXPECT_FALSE(Ended()) << "Pass enabled after the end of the game";
        }
    }

    TempDir dir;
    Journal journal{dir.path() / "moves.mdb"};
    RecordingScreen screen{journal};
    English english;
    GameFlow flow{screen, journal, english};
};

// --- start-up and new game -------------------------------------------------------

TEST_F(Flow, StartUpShowsTheStartPositionWithBlackToMove) {
    // The first display: Black in the turn indicator, its four legal squares marked but
    // drawn empty, counts 2 and 2, an empty journal, only Hint of the four enabled.
    EXPECT_EQ(screen.turn, Face::Black);
    EXPECT_EQ(SquaresShowing(game(), Face::Legal), (std::set<int>{20, 29, 34, 43}));
    EXPECT_EQ(screen.captions[Counter::Black], "2");
    EXPECT_EQ(screen.captions[Counter::White], "2");
    EXPECT_EQ(journal.RecordCount(), 0);
    EXPECT_FALSE(Enabled(Command::Undo));
    EXPECT_FALSE(Enabled(Command::Replay));
    EXPECT_FALSE(Enabled(Command::Pass));
    EXPECT_TRUE(Enabled(Command::Hint));
    EXPECT_TRUE(screen.messages.empty());
}

TEST_F(Flow, StartUpEmptiesAJournalLeftByAnEarlierRun) {
    // Records of an earlier game are gone before the first move.
    journal.RecordMove(29);
    journal.RecordMove(37);
    flow.Form_Load();
    EXPECT_EQ(journal.RecordCount(), 0);
    EXPECT_EQ(game().MoveCount, 0);
}

TEST_F(Flow, NewGameRestoresTheStartStateFromAnyMoment) {
    // Mid-game, after a finished game, and twice in a row: the same start state.
    const auto startFaces = screen.faces;
    for (const std::vector<i16>& before : {std::vector<i16>{43, 44, 37}, WipeOutGame, std::vector<i16>{}}) {
        Play(before);
        EXPECT_TRUE(Do("new").empty());
        EXPECT_TRUE(Do("new").empty());
        EXPECT_EQ(screen.faces, startFaces);
        EXPECT_EQ(screen.turn, Face::Black);
        EXPECT_EQ(journal.RecordCount(), 0);
        EXPECT_FALSE(Enabled(Command::Undo));
        EXPECT_FALSE(Enabled(Command::Replay));
        EXPECT_FALSE(Enabled(Command::Pass));
        EXPECT_TRUE(Enabled(Command::Hint));
        EXPECT_EQ(flow.NoMoveFlag(), 0);
    }
}

TEST_F(Flow, NewGameAfterANoMoveMessageForgetsIt) {
    // Pass goes off with the abandoned game, and the next no-move message of the new
    // game is the first of its kind, not the second.
    const std::vector<i16> toBlock(WhitePassGame.begin(), WhitePassGame.begin() + 59);
    EXPECT_EQ(Play(toBlock).back(), WhiteBlocked);
    EXPECT_TRUE(Enabled(Command::Pass));
    Do("new");
    EXPECT_FALSE(Enabled(Command::Pass));
    EXPECT_EQ(flow.NoMoveFlag(), 0);
    EXPECT_EQ(Play(toBlock), std::vector<std::string>{WhiteBlocked});
    EXPECT_TRUE(Enabled(Command::Hint));
}

// --- clicks and moves ------------------------------------------------------------

TEST_F(Flow, ClicksThatAreNoMoveOnlyGetTheirMessage) {
    // A disc or an empty square that flanks nothing: a message, and nothing else.
    Run({
        {"27", {NotEmpty}},
        {"28", {NotEmpty}},
        {"0", {NotValid}},
        {"21", {NotValid}},
    });
    EXPECT_EQ(journal.RecordCount(), 0);
    EXPECT_FALSE(Enabled(Command::Undo));
    for (const ShownMessage& m : screen.messages) EXPECT_EQ(m.icon, Icon::Information);
}

TEST_F(Flow, AMoveIsJournalledAndHandsTheTurnOver) {
    // Black on 29 turns 28; White is to move with 19, 21 and 37; counts 4 and 1.
    Run({{"29", {}}});
    EXPECT_EQ(journal.Records(), std::vector<i16>{29});
    EXPECT_EQ(game().Faces[28], Face::Black);
    EXPECT_EQ(screen.turn, Face::White);
    EXPECT_EQ(SquaresShowing(game(), Face::Legal), (std::set<int>{19, 21, 37}));
    EXPECT_EQ(screen.captions[Counter::Black], "4");
    EXPECT_EQ(screen.captions[Counter::White], "1");
    EXPECT_TRUE(Enabled(Command::Undo));
    EXPECT_TRUE(Enabled(Command::Replay));
    EXPECT_FALSE(Enabled(Command::Pass));
}

TEST_F(Flow, AHintSquareIsAMoveAndTheOtherHintsGo) {
    // After Hint, a click on a Hint face plays; the new marks are Legal, not Hint.
    Run({{"hint", {}}, {"hint", {}}});
    EXPECT_EQ(SquaresShowing(game(), Face::Hint), (std::set<int>{20, 29, 34, 43}));
    EXPECT_EQ(journal.RecordCount(), 0);
    Run({{"43", {}}});
    EXPECT_TRUE(SquaresShowing(game(), Face::Hint).empty());
    EXPECT_EQ(journal.Records(), std::vector<i16>{43});
}

TEST_F(Flow, OnlyTheFirstMoveOfAGameEnablesReplay) {
    // Replay disables itself; a later move leaves it off; after Undo of the first
    // move the next move is a first move again.
    Run({{"29", {}}, {"37", {}}, {"replay", {"Move: Move 1", "Move: Move 2", EndOfReplay}}});
    EXPECT_FALSE(Enabled(Command::Replay));
    Run({{"45", {}}});
    EXPECT_FALSE(Enabled(Command::Replay));
    EXPECT_TRUE(Enabled(Command::Undo));

    Do("new");
    Run({{"29", {}}, {"undo", {}}});
    EXPECT_EQ(game().MoveCount, 0);
    EXPECT_TRUE(Enabled(Command::Replay));
    Run({{"replay", {EndOfReplay}}});
    EXPECT_FALSE(Enabled(Command::Replay));
    Run({{"29", {}}});
    EXPECT_TRUE(Enabled(Command::Replay));
}

// --- no move, pass and the end of the game -----------------------------------------

TEST_F(Flow, ABlockedSideIsToldBeforeTheCountsChangeAndCanPass) {
    // Black's 0 leaves White without a square: the message comes with the move already
    // journalled and on the board but the counts not yet refreshed.
    const std::vector<i16> toBlock(WhitePassGame.begin(), WhitePassGame.begin() + 59);
    Play(std::vector<i16>(toBlock.begin(), toBlock.end() - 1));
    const std::string blackBefore = screen.captions[Counter::Black];
    EXPECT_EQ(Do("0"), std::vector<std::string>{WhiteBlocked});
    const ShownMessage& blocked = screen.messages.back();
    EXPECT_EQ(blocked.icon, Icon::Warning);
    EXPECT_EQ(blocked.blackCaption, blackBefore);
    EXPECT_EQ(blocked.faces[0], Face::Black);
    EXPECT_EQ(blocked.journalRecords, 59);
    EXPECT_TRUE(Enabled(Command::Pass));
    EXPECT_EQ(flow.NoMoveFlag(), 1);

    // A click on an empty square is still no move.
    EXPECT_EQ(Do("58"), std::vector<std::string>{NotValid});

    const auto captions = screen.captions;
    EXPECT_TRUE(Do("pass").empty());
    EXPECT_EQ(journal.Records().back(), -2);
    EXPECT_EQ(game().MoveCount, 60);
    EXPECT_EQ(screen.turn, Face::Black);
    EXPECT_EQ(screen.captions, captions);
    EXPECT_FALSE(Enabled(Command::Pass));
    EXPECT_EQ(flow.NoMoveFlag(), 0);
    EXPECT_TRUE(Enabled(Command::Undo));

    // Play goes on, and the last square ends the game with no no-move message.
    EXPECT_EQ(Do("58"), std::vector<std::string>{BlackWins});
    EXPECT_EQ(screen.messages.back().icon, Icon::None);
}

TEST_F(Flow, WholeGamesEndWithTheWinnerAndLockTheGameCommands) {
    // Full boards with a Black win, a White win and a tie; a game where neither side
    // can move with a square left; a game where White is wiped out.
    struct Case { const char* name; const std::vector<i16>& records; std::vector<std::string> messages; };
    const Case cases[] = {
        {"black wins", BlackWinGame, {BlackWins}},
        {"white wins", WhiteWinGame, {WhiteWins}},
        {"tie", TieGame, {Tie}},
        {"white passes", WhitePassGame, {WhiteBlocked, BlackWins}},
        {"neither can move", NeitherCanMoveGame, {BlackBlocked, BlackBlocked, WhiteBlocked, WhiteWins}},
        {"white wiped out", WipeOutGame, {WhiteBlocked, BlackBlocked, BlackWins}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Do("new");
        EXPECT_EQ(Play(c.records), c.messages);
        EXPECT_FALSE(Enabled(Command::Undo));
        EXPECT_FALSE(Enabled(Command::Pass));
        EXPECT_FALSE(Enabled(Command::Hint));
        EXPECT_TRUE(Enabled(Command::Replay));
        EXPECT_TRUE(SquaresShowing(game(), Face::Legal).empty());
        EXPECT_EQ(journal.Records(), c.records);
        // After the end every click is one of the two messages.
        EXPECT_EQ(Do("27"), std::vector<std::string>{NotEmpty});
    }
}

TEST_F(Flow, TheWinnerIsReadFromTheCaptionsAsNumbers) {
    // 17 to 0 on the wiped-out board: "17" is compared as a number, and the counts
    // shown when the message appears are the final ones.
    Play(WipeOutGame);
    const ShownMessage& winner = screen.messages.back();
    EXPECT_EQ(winner.Line(), BlackWins);
    EXPECT_EQ(winner.blackCaption, std::to_string(game().DiscCount(BlackCode)));
    EXPECT_EQ(winner.whiteCaption, "0");
}

// --- undo --------------------------------------------------------------------------

TEST_F(Flow, UndoOfTheFirstMoveReturnsToTheStart) {
    // The journal is empty again, counts 2 and 2, Black to move; Replay stays enabled.
    const auto startFaces = screen.faces;
    Run({{"29", {}}, {"undo", {}}});
    EXPECT_EQ(screen.faces, startFaces);
    EXPECT_EQ(journal.RecordCount(), 0);
    EXPECT_EQ(screen.captions[Counter::Black], "2");
    EXPECT_EQ(screen.turn, Face::Black);
    EXPECT_FALSE(Enabled(Command::Undo));
    EXPECT_TRUE(Enabled(Command::Replay));
}

TEST_F(Flow, UndoRestoresDiscsTurnedInSeveralDirections) {
    // Black's 19 turned 28, 27 and 35: all three go back to White.
    Run({{"43", {}}, {"44", {}}, {"37", {}}, {"26", {}}});
    const auto before = screen.faces;
    Run({{"19", {}}, {"undo", {}}});
    EXPECT_EQ(screen.faces, before);
    EXPECT_EQ(journal.Records(), (std::vector<i16>{43, 44, 37, 26}));
    EXPECT_EQ(screen.turn, Face::Black);
}

TEST_F(Flow, UndoOfAMoveThatBlockedTheOpponentTurnsPassOff) {
    // The move that left White without a square goes back; Black has moves again.
    Play(std::vector<i16>(WhitePassGame.begin(), WhitePassGame.begin() + 59));
    ASSERT_TRUE(Enabled(Command::Pass));
    Run({{"undo", {}}});
    EXPECT_FALSE(Enabled(Command::Pass));
    EXPECT_EQ(screen.turn, Face::Black);
    EXPECT_EQ(game().MoveCount, 58);
}

TEST_F(Flow, UndoAfterAPassTakesBackThePassAndTheMoveBeforeIt) {
    // White passed after Black's 0: both records go, Black is to move again and its
    // 0 is a legal square again.
    Play(std::vector<i16>(WhitePassGame.begin(), WhitePassGame.begin() + 58));
    const auto before = screen.faces;
    const auto captions = screen.captions;
    Run({{"0", {WhiteBlocked}}, {"pass", {}}, {"undo", {}}});
    EXPECT_EQ(game().MoveCount, 58);
    EXPECT_EQ(screen.faces, before);
    EXPECT_EQ(screen.captions, captions);
    EXPECT_EQ(screen.turn, Face::Black);
    EXPECT_FALSE(Enabled(Command::Undo));
    EXPECT_FALSE(Enabled(Command::Pass));
    // The game goes on from there as before.
    Run({{"0", {WhiteBlocked}}, {"pass", {}}, {"58", {BlackWins}}});
}

// --- replay ------------------------------------------------------------------------

TEST_F(Flow, ReplayStopsAfterEveryStepWithThePositionOfThatStep) {
    // Each message appears with the board of its step already on screen.
    const std::vector<i16> records = {43, 44, 37, 26, 19};
    Play(records);
    Run({{"replay", Numbered(1, 5) + std::vector<std::string>{EndOfReplay}}});
    const auto replayMessages = std::vector<ShownMessage>(screen.messages.end() - 6, screen.messages.end());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Game expected = ReplayOf(std::vector<i16>(records.begin(), records.begin() + i + 1));
        for (i16 s = 0; s < 64; ++s)
            EXPECT_EQ(CodeOf(*replayMessages[i].faces[s]), expected.Board[SquareX(s)][SquareY(s)])
                << "message " << i << " square " << s;
        EXPECT_EQ(replayMessages[i].icon, Icon::Information);
    }
    EXPECT_EQ(journal.Records(), records);
    EXPECT_FALSE(Enabled(Command::Undo));
}

TEST_F(Flow, ReplayNumbersMovesWithoutCountingPasses) {
    // White's no-move message comes before the "Move" of the move that caused it, the
    // pass takes no number, and the last move brings the winner's message again.
    Play(WhitePassGame);
    const std::vector<std::string> expected =
        Numbered(1, 58) + std::vector<std::string>{WhiteBlocked, "Move: Move 59", "Move: Player 2 pass!",
                                                   BlackWins, "Move: Move 60", EndOfReplay};
    EXPECT_EQ(Do("replay"), expected);
    EXPECT_FALSE(Enabled(Command::Hint));
    EXPECT_EQ(game().MoveCount, 61);
}

TEST_F(Flow, ReplayEndingOnAPassLeavesPassOffAndPlayGoesOn) {
    // The last record is White's pass: its message, then the end; Black plays on and
    // Undo works on the journal as before.
    const std::vector<i16> toPass(WhitePassGame.begin(), WhitePassGame.begin() + 60);
    Play(toPass);
    const auto faces = screen.faces;
    const std::vector<std::string> expected =
        Numbered(1, 58) + std::vector<std::string>{WhiteBlocked, "Move: Move 59", "Move: Player 2 pass!", EndOfReplay};
    EXPECT_EQ(Do("replay"), expected);
    EXPECT_EQ(screen.faces, faces);
    EXPECT_FALSE(Enabled(Command::Pass));
    EXPECT_EQ(screen.turn, Face::Black);
    Run({{"58", {BlackWins}}, {"new", {}}});
    Play({43, 44, 37});
    Run({{"replay", Numbered(1, 3) + std::vector<std::string>{EndOfReplay}}, {"26", {}}, {"undo", {}}});
    EXPECT_EQ(journal.Records(), (std::vector<i16>{43, 44, 37}));
}

TEST_F(Flow, ReplayAfterABlockingMoveLeavesPassOnForTheBlockedSide) {
    // Replay stops where the journal does: White blocked again, and may pass.
    Play(std::vector<i16>(WhitePassGame.begin(), WhitePassGame.begin() + 59));
    const auto expected = Numbered(1, 58) + std::vector<std::string>{WhiteBlocked, "Move: Move 59", EndOfReplay};
    EXPECT_EQ(Do("replay"), expected);
    EXPECT_TRUE(Enabled(Command::Pass));
    Run({{"pass", {}}});
    EXPECT_EQ(journal.Records().back(), -2);
}

TEST_F(Flow, ReplayOfGamesThatEndedWithoutMoves) {
    // Both no-move messages and the winner appear again at the same points.
    Play(WipeOutGame);
    // The first no-move message belongs to move 11 and comes before its "Move".
    const auto expected = Numbered(1, 10) + std::vector<std::string>{WhiteBlocked, "Move: Move 11",
                                                                     "Move: Player 2 pass!", BlackBlocked,
                                                                     BlackWins, EndOfReplay};
    EXPECT_EQ(Do("replay"), expected);
    EXPECT_FALSE(Enabled(Command::Pass));
    EXPECT_FALSE(Enabled(Command::Undo));
}

TEST_F(Flow, ReplayAfterUndoSkipsTheMoveTakenBack) {
    Run({{"29", {}}, {"37", {}}, {"undo", {}}, {"replay", {"Move: Move 1", EndOfReplay}}});
    EXPECT_EQ(journal.Records(), std::vector<i16>{29});
    EXPECT_EQ(screen.turn, Face::White);
}

// --- what a screen reader is told ---------------------------------------------------

std::vector<i16> First(const std::vector<i16>& records, std::size_t count) {
    return {records.begin(), records.begin() + static_cast<std::ptrdiff_t>(count)};
}

TEST_F(Flow, TheWindowLoadSaysWhereTheGameStands) {
    // Before any action, as after New Game but without its "New game.", and once only.
    EXPECT_EQ(screen.transcript, std::vector<std::string>{"> Black to move. Black 2, White 2."});
}

TEST_F(Flow, EachActionEndsWithOneUtteranceOfWhatItDidAndWhereTheGameStands) {
    // After the action's messages, one utterance: the square, its side and the discs it
    // turned in reading order, a pass or what was taken back, then whose turn it is (or
    // that the side must pass, or who won) and the counts. Hint names the squares the
    // side to move can play, in reading order. A click that is no move says nothing of
    // its own.
    struct Case {
        const char* name;
        std::vector<i16> before;
        std::string action;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"Black's move, one disc turned", {}, "29", {"> f4, Black, turns e4. White to move. Black 4, White 1."}},
        {"White's move", {29}, "37", {"> f5, White, turns e5. Black to move. Black 3, White 3."}},
        {"a move turning lines in two directions", {43, 44, 37, 26}, "19",
         {"> d3, Black, turns d4, e4, d5. White to move. Black 7, White 2."}},
        {"a move turning one line of six", First(NeitherCanMoveGame, 18), "3",
         {"> d1, Black, turns d2, d3, d4, d5, d6, d7. White to move. Black 16, White 7."}},
        {"a move that leaves White without a square", First(WhitePassGame, 58), "0",
         {WhiteBlocked, "> a1, Black, turns a2, b2, a3, c3, a4, d4, a5, e5, a6, a7. White must pass. Black 42, White 21."}},
        {"White's pass", First(WhitePassGame, 59), "pass", {"> White passes. Black to move. Black 42, White 21."}},
        {"the last square", First(WhitePassGame, 60), "58",
         {BlackWins, "> c8, Black, turns b7, c7, d7, b8, d8, e8, f8, g8. Game over, Black wins. Black 51, White 13."}},
        {"a pass that ends the game", First(WipeOutGame, 11), "pass",
         {BlackBlocked, BlackWins, "> White passes. Game over, Black wins. Black 15, White 0."}},
        {"a tie", First(TieGame, 59), "6",
         {Tie, "> g1, White, turns f2, g2, e3, g3, d4, g4, g5, g6. Game over, a tie. Black 32, White 32."}},
        {"Undo of a move", {29}, "undo", {"> f4 taken back. Black to move. Black 2, White 2."}},
        {"Undo of a pass and its move", First(WhitePassGame, 60), "undo",
         {"> White's pass and a1 taken back. Black to move. Black 31, White 31."}},
        {"New Game", {29, 37}, "new", {"> New game. Black to move. Black 2, White 2."}},
        {"a disc", {}, "27", {NotEmpty}},
        {"an empty square that is no move", {}, "0", {NotValid}},
        {"Hint at the start", {}, "hint", {"> Black can play e3, f4, c5, d6."}},
        {"Hint mid-game", {29}, "hint", {"> White can play d3, f3, f5."}},
        {"Hint with one legal square", First(NeitherCanMoveGame, 9), "hint", {"> White can play e8."}},
        {"Hint for a side that must pass", First(WhitePassGame, 59), "hint", {"> White has no move and must pass."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Do("new");
        Play(c.before);
        const auto from = static_cast<std::ptrdiff_t>(screen.transcript.size());
        Do(c.action);
        EXPECT_EQ(std::vector<std::string>(screen.transcript.begin() + from, screen.transcript.end()), c.heard);
    }
}

TEST_F(Flow, ReplayGivesEachStepItsUtteranceJustBeforeItsMessage) {
    // Every step's utterance comes just before the step's own message and after the
    // no-move message of a move; a pass step's tells how the pass will leave the game,
    // play going on or the game over; the end of the replay adds nothing.
    struct Case {
        const char* name;
        std::vector<i16> records;
        std::vector<std::string> end;  // the last lines heard
    };
    const Case cases[] = {
        {"a pass and play goes on", First(WhitePassGame, 60),
         {WhiteBlocked,
          "> a1, Black, turns a2, b2, a3, c3, a4, d4, a5, e5, a6, a7. White must pass. Black 42, White 21.",
          "Move: Move 59", "> White passes. Black to move. Black 42, White 21.", "Move: Player 2 pass!", EndOfReplay}},
        {"a pass that ends the game", WipeOutGame,
         {WhiteBlocked, "> g1, Black, turns f2, e3, d4, c5. White must pass. Black 15, White 0.", "Move: Move 11",
          "> White passes. Game over, Black wins. Black 15, White 0.", "Move: Player 2 pass!", BlackBlocked,
          BlackWins, EndOfReplay}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Do("new");
        Play(c.records);
        const auto from = static_cast<std::ptrdiff_t>(screen.transcript.size());
        Do("replay");
        const std::vector<std::string> heard(screen.transcript.begin() + from, screen.transcript.end());
        // One utterance a step, each just before a step's message.
        std::size_t said = 0;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            if (heard[i].rfind("> ", 0) != 0) continue;
            ++said;
            ASSERT_LT(i + 1, heard.size());
            EXPECT_TRUE(heard[i + 1].rfind("Move: Move ", 0) == 0 || heard[i + 1].rfind("Move: Player ", 0) == 0)
                << heard[i] << " is followed by " << heard[i + 1];
        }
        EXPECT_EQ(said, c.records.size());
        ASSERT_GE(heard.size(), c.end.size());
        EXPECT_EQ(std::vector<std::string>(heard.end() - static_cast<std::ptrdiff_t>(c.end.size()), heard.end()),
                  c.end);
    }
}

TEST_F(Flow, KeysOutsideTheGameAreAnsweredAndChangeNothing) {
    // "?" tells where the game stands and every disc by colour in reading order; a name
    // that is no square, a key that plays nothing and a greyed command get a short answer.
    // The board's cursor tells its square, what is on it and, where the side to move can
    // play (as a click would find it, Legal or Hint), what a move there would turn, in
    // reading order. The screen, the journal and the commands are as they were, and no
    // message comes.
    struct Case {
        const char* name;
        std::vector<i16> before;
        std::string action;
        std::string heard;
        bool hinted = false;  // Hint asked for before the action
    };
    const Case cases[] = {
        {"cursor on a black disc", {}, "cursor:27", "> d4, Black."},
        {"cursor on a white disc", {}, "cursor:28", "> e4, White."},
        {"cursor on an empty corner", {}, "cursor:0", "> a1, empty."},
        {"cursor on an empty square beside the discs, no move", {}, "cursor:26", "> c4, empty."},
        {"cursor where Black can play", {}, "cursor:43", "> d6, empty, Black can play here, turns d5."},
        {"cursor where White can play", {29}, "cursor:37", "> f5, empty, White can play here, turns e5."},
        {"cursor on a square Hint marks", {29}, "cursor:21", "> f3, hint, White can play here, turns e4.", true},
        {"cursor where a move turns lines in two directions", {43, 44, 37, 26}, "cursor:19",
         "> d3, empty, Black can play here, turns d4, e4, d5."},
        {"cursor where a move turns one line of six", First(NeitherCanMoveGame, 18), "cursor:3",
         "> d1, empty, Black can play here, turns d2, d3, d4, d5, d6, d7."},
        {"cursor on the last square of a side that must pass", First(WhitePassGame, 59), "cursor:58", "> c8, empty."},
        {"cursor after the game", WipeOutGame, "cursor:63", "> h8, empty."},
        {"? at the start", {}, "?", "> Black to move. Black 2, White 2. Black has d4, e5. White has e4, d5."},
        {"? after a pass", First(WhitePassGame, 60), "?",
         "> Black to move. Black 42, White 21. Black has a1, b1, c1, d1, e1, f1, g1, h1, a2, b2, g2, h2, a3, c3, "
         "e3, h3, a4, b4, d4, f4, g4, h4, a5, c5, e5, g5, h5, a6, b6, c6, d6, e6, f6, g6, h6, a7, e7, f7, g7, h7, "
         "a8, h8. White has c2, d2, e2, f2, b3, d3, f3, g3, c4, e4, b5, d5, f5, b7, c7, d7, b8, d8, e8, f8, g8."},
        {"? with a side that must pass", First(WhitePassGame, 59), "?",
         "> White must pass. Black 42, White 21. Black has a1, b1, c1, d1, e1, f1, g1, h1, a2, b2, g2, h2, a3, c3, "
         "e3, h3, a4, b4, d4, f4, g4, h4, a5, c5, e5, g5, h5, a6, b6, c6, d6, e6, f6, g6, h6, a7, e7, f7, g7, h7, "
         "a8, h8. White has c2, d2, e2, f2, b3, d3, f3, g3, c4, e4, b5, d5, f5, b7, c7, d7, b8, d8, e8, f8, g8."},
        {"? after the game, a colour without discs", WipeOutGame, "?",
         "> Game over, Black wins. Black 15, White 0. Black has e1, g1, e2, f2, g2, e3, f3, d4, e4, c5, d5, e5, b6, "
         "c6, d6. White has none."},
        {"a name that is no square", {29}, "typed:i9", "> i9 is no square."},
        {"a key that plays nothing", {29}, "typed:3", "> 3 does nothing. Type a square, like d6."},
        {"greyed Undo chosen", {}, "typed:undo off", "> Undo is not available now."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Do("new");
        Play(c.before);
        if (c.hinted) Do("hint");
        const auto faces = screen.faces;
        const auto captions = screen.captions;
        const auto enabled = screen.enabled;
        const auto turn = screen.turn;
        const auto from = static_cast<std::ptrdiff_t>(screen.transcript.size());
        Do(c.action);
        EXPECT_EQ(std::vector<std::string>(screen.transcript.begin() + from, screen.transcript.end()),
                  std::vector<std::string>{c.heard});
        EXPECT_EQ(screen.faces, faces);
        EXPECT_EQ(screen.captions, captions);
        EXPECT_EQ(screen.enabled, enabled);
        EXPECT_EQ(screen.turn, turn);
        EXPECT_EQ(journal.RecordCount(), static_cast<int>(c.before.size()));
    }
}

// --- another language ----------------------------------------------------------------

TEST(FlowInAnotherLanguage, EveryMessageAndUtteranceIsLookedUpWholeWithItsCount) {
    // Each sentence is one lookup in its context, filled in after it; a sentence that
    // names a list takes the list's length as its count, so that a language picks its
    // form for one and for more; the utterance joins its sentences with a space. The
    // texts the stand-in does not know come back in brackets, and no English is left
    // outside them.
    const StandInLanguage language{
        {"Speech", "Black to move.", {"Schwarz zieht."}},
        {"Speech", "Black %1, White %2.", {"Schwarz %1, Weiss %2."}},
        {"Speech", "%1, Black, turns %2.", {"%1: Schwarz dreht den Stein %2.", "%1: Schwarz dreht %n Steine: %2."}},
        {"Speech", "Black can play %1.", {"Schwarz kann nur %1 spielen.", "Schwarz kann %1 spielen."}},
        {"Speech", "White can play %1.", {"Weiss kann nur %1 spielen.", "Weiss kann %1 spielen."}},
        {"Speech", "Black has %1.", {"Schwarz hat %1.", "Schwarz hat %1."}},
        {"Speech", "%1 is no square.", {"%1 ist kein Feld."}},
        {"GameFlow", "It's not a empty square.", {"Das Feld ist nicht leer."}},
        {"GameFlow", "Zellan", {"Zellan"}},
        {"GameFlow", "Move", {"Zug"}},
        {"GameFlow", "Move %1", {"Zug %1"}},
        {"Game", "The Winner", {"Sieger"}},
        {"Game", "Black win the game!", {"Schwarz gewinnt!"}},
    };
    TempDir dir;
    Journal journal{dir.path() / "moves.mdb"};
    RecordingScreen screen{journal};
    GameFlow flow{screen, journal, language};
    flow.Form_Load();
    flow.cmdHint_Click();
    flow.imgChess_Click(27);
    flow.imgChess_Click(29);
    flow.cmdHint_Click();
    flow.TellPosition();
    flow.TellNoSquare("i9");
    flow.cmdNewGame_Click();
    for (const i16 square : {43, 44, 37, 26, 19}) flow.imgChess_Click(square);
    flow.cmdReplay_Click();
    const std::vector<std::string> start(screen.transcript.begin(), screen.transcript.begin() + 8);
    EXPECT_EQ(start, (std::vector<std::string>{
                         "> Schwarz zieht. Schwarz 2, Weiss 2.",
                         "> Schwarz kann e3, f4, c5, d6 spielen.",
                         "Zellan: Das Feld ist nicht leer.",
                         "> f4: Schwarz dreht den Stein e4. [White to move.] Schwarz 4, Weiss 1.",
                         "> Weiss kann d3, f3, f5 spielen.",
                         "> [White to move.] Schwarz 4, Weiss 1. Schwarz hat d4, e4, f4, e5. [White has d5.]",
                         "> i9 ist kein Feld.",
                         "> [New game.] Schwarz zieht. Schwarz 2, Weiss 2.",
                     }));
    EXPECT_EQ(screen.transcript.at(12), "> d3: Schwarz dreht 3 Steine: d4, e4, d5. [White to move.] Schwarz 7, Weiss 2.");
    EXPECT_EQ(screen.transcript.back(), "Zug: [End of replay.]");
    EXPECT_EQ(screen.transcript.at(screen.transcript.size() - 2), "Zug: Zug 5");

    // The winner's message, marked for translation where the game decides it.
    TempDir other;
    Journal otherJournal{other.path() / "moves.mdb"};
    RecordingScreen otherScreen{otherJournal};
    GameFlow wiped{otherScreen, otherJournal, language};
    wiped.Form_Load();
    for (const i16 v : WipeOutGame) v >= 0 ? wiped.imgChess_Click(v) : wiped.cmdPass_Click();
    EXPECT_EQ(otherScreen.messages.back().Line(), "Sieger: Schwarz gewinnt!");
}

}  // namespace
