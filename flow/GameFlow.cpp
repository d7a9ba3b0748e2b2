#include "GameFlow.h"

#include "Speech.h"

#include <string>
#include <vector>

namespace zellan {

namespace {
constexpr i16 BlackPass = -1;
constexpr i16 WhitePass = -2;

// The side to move, its legal squares just marked, has none while squares are empty.
bool MustPass(const Game& game, CaptureCounts counts) {
    return game.SpaceCount() > 0 &&
           (game.Turn == 1 ? counts.WhiteCaptureCount : counts.BlackCaptureCount) == 0;
}
}  // namespace

void GameFlow::Form_Load() {
    StartGame();
    screen_.Announce(Standing());
}

void GameFlow::NewGame() {
    StartGame();
    screen_.Announce(Utterance({language_.translate("Speech", "New game."), Standing()}));
}

void GameFlow::StartGame() {
    game_.MoveCount = 0;
    game_.FlipCount = 0;
    journal_.ClearJournal();
    game_.FillDirections();
    SetUpBoard();
    ShowFaces();
}

void GameFlow::SetUpBoard() {
    game_.Turn = 0;
    over_ = false;
    Enable(Command::Undo, false);
    Enable(Command::Replay, false);
    Enable(Command::Pass, false);
    Enable(Command::Hint, true);
    ShowTurn();
    game_.LayOutStartPosition();
    MarkLegalMoves();
    CountDiscs();
}

void GameFlow::imgChess_Click(i16 Index) {
    const bool firstMove = game_.MoveCount == 0;
    const Face face = game_.Faces[Index];
    if (IsPlayable(face)) {
        // The move is in the journal before the board changes.
        ++game_.MoveCount;
        journal_.RecordMove(Index);
        Enable(Command::Undo, true);
        if (firstMove) Enable(Command::Replay, true);
        Enable(Command::Pass, false);
        const i16 mover = game_.Turn;
        PlayMove(Index);
        ShowFaces();
        screen_.Announce(Utterance({MoveSaid(game_, Index, mover, language_), Standing()}));
    } else if (face == Face::Black || face == Face::White) {
        Message(language_.translate("GameFlow", "It's not a empty square."), GameTitle(), Icon::Information);
    } else {
        Message(language_.translate("GameFlow", "That's not a valid move."), GameTitle(), Icon::Information);
    }
    ShowFaces();
}

void GameFlow::PlayMove(i16 Index) {
    // A square that is no move for the side to move places nothing; the counts are
    // refreshed all the same.
    if (IsPlayable(game_.Faces[Index])) {
        game_.PlaceDisc(Index);
        game_.PassTurn();
        ShowTurn();
        MarkLegalMoves();
    }
    CountDiscs();
}

void GameFlow::MarkLegalMoves() {
    const CaptureCounts counts = game_.MarkLegalSquares();
    if (counts.WhiteCaptureCount > 0 || counts.BlackCaptureCount > 0) NoMoveFlag_ = 0;

    mustPass_ = MustPass(game_, counts);
    if (!mustPass_) return;
    Message(game_.Turn == 1 ? language_.translate("GameFlow", "White can't move! Please press the pass button!")
                            : language_.translate("GameFlow", "Black can't move! Please press the pass button!"),
            //: The title of the message telling a side it cannot move.
            language_.translate("GameFlow", "Over"), Icon::Warning);
    Enable(Command::Pass, true);
    // The flag survives from the previous marking: a second blocked side in a row
    // means neither can move, and the game ends.
    if (NoMoveFlag_ == 1) CheckGameOver(0);
    NoMoveFlag_ = 1;
}

void GameFlow::cmdPass_Click() {
    Enable(Command::Pass, false);
    const i16 passer = game_.Turn;
    const i16 record = passer == 0 ? BlackPass : WhitePass;
    game_.PassTurn();
    ShowTurn();
    journal_.RecordMove(record);
    ++game_.MoveCount;
    MarkLegalMoves();
    ShowFaces();
    screen_.Announce(Utterance({PassSaid(passer, language_), Standing()}));
}

void GameFlow::cmdUndo_Click() {
    Enable(Command::Undo, false);
    // After Undo the side to move has a legal square again (the one just emptied), so
    // a Pass left enabled by the move taken back would let it pass with a move in hand.
    Enable(Command::Pass, false);
    over_ = false;
    i16 last = journal_.LastRecord();
    journal_.DeleteLastRecord();
    --game_.MoveCount;
    i16 passer = -1;
    if (last < 0) {
        passer = last == BlackPass ? 0 : 1;
        // A pass goes back together with the move that forced it; the flip list still
        // describes that move.
        game_.PassTurn();
        last = journal_.LastRecord();
        journal_.DeleteLastRecord();
        --game_.MoveCount;
    }
    game_.TakeBackMove(last);
    MarkLegalMoves();
    ShowTurn();
    CountDiscs();
    ShowFaces();
    screen_.Announce(Utterance({TakenBackSaid(last, passer, language_), Standing()}));
}

void GameFlow::cmdReplay_Click() {
    const std::vector<i16> records = journal_.Records();
    SetUpBoard();
    i16 passes = 0;
    for (i16 i = 1; i <= game_.MoveCount; ++i) {
        const i16 v = records.at(static_cast<std::size_t>(i - 1));
        if (v >= 0) {
            Enable(Command::Pass, false);
            const i16 mover = game_.Turn;
            PlayMove(v);
            ShowFaces();
            screen_.Announce(Utterance({MoveSaid(game_, v, mover, language_), Standing()}));
            //: A step of Replay: %1 is the number of the move, passes not counted.
            Message(Fill(language_.translate("GameFlow", "Move %1"), {std::to_string(i - passes)}), ReplayTitle(),
                    Icon::Information);
        } else {
            screen_.Announce(Utterance({PassSaid(game_.Turn, language_), StandingAfterPass()}));
            Message(v == BlackPass ? language_.translate("GameFlow", "Player 1 pass!")
                                   : language_.translate("GameFlow", "Player 2 pass!"),
                    ReplayTitle(), Icon::Information);
            Enable(Command::Pass, false);
            game_.PassTurn();
            ShowTurn();
            ++passes;
            MarkLegalMoves();
        }
    }
    Message(language_.translate("GameFlow", "End of replay."), ReplayTitle(), Icon::Information);
    ShowFaces();
}

void GameFlow::cmdHint_Click() {
    game_.Hint();
    ShowFaces();
    screen_.Announce(LegalSquaresSaid(game_, language_));
}

void GameFlow::TellPosition() { screen_.Announce(Utterance({Standing(), DiscsSaid(game_, language_)})); }

void GameFlow::TellNoSquare(std::string_view name) { screen_.Announce(NoSquareSaid(name, language_)); }

void GameFlow::TellUnusedKey(std::string_view key) { screen_.Announce(UnusedKeySaid(key, language_)); }

void GameFlow::TellUnavailable(Command command) { screen_.Announce(UnavailableSaid(command, language_)); }

void GameFlow::TellSquare(i16 index) { screen_.Announce(CursorSaid(game_, index, language_)); }

void GameFlow::ShowTurn() { screen_.ShowTurnFace(DiscFace(game_.Turn)); }

void GameFlow::CountDiscs() {
    screen_.SetCaption(Counter::Black, std::to_string(game_.DiscCount(BlackCode)));
    screen_.SetCaption(Counter::White, std::to_string(game_.DiscCount(WhiteCode)));
    CheckGameOver(-1);
}

void GameFlow::CheckGameOver(i16 mode) {
    if (!GameOverDue(mode, game_.SpaceCount())) return;
    // The captions are the record of the counts: the winner is read from them.
    over_ = true;
    const std::string_view winner = WinnerText(screen_.Caption(Counter::Black), screen_.Caption(Counter::White));
    Message(Translated(language_, "Game", winner), Translated(language_, "Game", WinnerTitle), Icon::None);
    Enable(Command::Undo, false);
    Enable(Command::Pass, false);
    Enable(Command::Hint, false);
}

void GameFlow::ShowFaces() {
    for (i16 i = 0; i < 64; ++i) {
        if (shownValid_ && shown_[i] == game_.Faces[i]) continue;
        shown_[i] = game_.Faces[i];
        screen_.SetFace(i, game_.Faces[i]);
    }
    shownValid_ = true;
}

std::string GameFlow::Standing() const {
    return zellan::Standing(game_, over_ ? Outlook::Over : mustPass_ ? Outlook::MustPass : Outlook::ToMove, language_);
}

// As MarkLegalMoves will find it: a second side in a row without a square ends the game.
std::string GameFlow::StandingAfterPass() const {
    Game next = game_;
    next.PassTurn();
    const bool mustPass = MustPass(next, next.MarkLegalSquares());
    return zellan::Standing(next, !mustPass ? Outlook::ToMove : NoMoveFlag_ == 1 ? Outlook::Over : Outlook::MustPass,
                            language_);
}

std::string GameFlow::GameTitle() const { return language_.translate("GameFlow", "Zellan"); }

std::string GameFlow::ReplayTitle() const {
    //: The title of Replay's messages.
    return language_.translate("GameFlow", "Move");
}

void GameFlow::Message(std::string_view text, std::string_view title, Icon icon) {
    ShowFaces();
    screen_.Message(text, title, icon);
}

}  // namespace zellan
