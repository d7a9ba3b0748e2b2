// The procedures of the main window: everything that happens between a click and the
// board at rest.
//
// How a turn passes:
//   imgChess_Click(i)  a Legal or Hint face is a move: MoveCount + 1, the square is
//                      journalled (RecordMove) before anything changes, Undo (and on
//                      the first move of a game Replay) enabled, Pass disabled, then
//                      PlayMove(i). A disc or an Empty face only gets a message.
//   PlayMove(i)        places the disc and flips (Game::PlaceDisc), hands the turn
//                      over, ShowTurn, MarkLegalMoves, CountDiscs.
//   MarkLegalMoves     marks the new side's legal squares; when that side has none and
//                      squares are empty, it is told to pass and Pass is enabled; the
//                      second such message in a row ends the game (CheckGameOver(0)).
//   cmdPass_Click      hands the turn over first, journals -1 (Black) or -2 (White),
//                      MoveCount + 1, MarkLegalMoves.
//   CountDiscs         writes the counts and, on a full board, CheckGameOver(-1)
//                      announces the winner and disables Undo, Pass and Hint.
// Undo takes back the last move (a pass together with the move before it); Replay
// sets the start position up again and plays the journal with a message per step.
//
// What a screen reader is told (Screen::Announce, words from Speech.h): one utterance
// when a move, a pass, an Undo or a New Game is over, after its messages: what it did,
// then where the game stands ("d6, Black, turns d5. White to move. Black 4, White 1.").
// A click that is no move gets its message only. The window load says where the game
// stands, Hint names the squares the side to move can play. Replay gives each step's
// utterance just before the step's own message, which carries it: a move's before its
// "Move n", a pass's before its "Player n pass!", where the pass is still to come, so
// its outlook is worked out on a copy.
//
// Keys a listening player types that are no event of the game reach the flow too, and
// change nothing: TellPosition (the whole board in words), TellSquare (the square the
// board's cursor has come to) and the answers to keys that play nothing or ask for a
// greyed command.
//
// Every message and utterance is in the player's language (Language.h): the messages
// are looked up in the context "GameFlow", the winner's in "Game", the utterances in
// "Speech".
//
// A JournalError from the journal passes through unchanged: the program ends on it.
#pragma once

#include "Game.h"
#include "Journal.h"
#include "Language.h"
#include "Screen.h"

#include <array>

namespace zellan {

class GameFlow {
public:
    GameFlow(Screen& screen, Journal& journal, const Language& language)
        : screen_(screen), journal_(journal), language_(language) {}

    void Form_Load();
    void cmdNewGame_Click() { NewGame(); }
    void mnuNewGame_Click() { NewGame(); }
    void imgChess_Click(i16 Index);
    void cmdPass_Click();
    void mnuPass_Click() { cmdPass_Click(); }
    void cmdUndo_Click();
    void mnuUndo_Click() { cmdUndo_Click(); }
    void cmdReplay_Click();
    void mnuReplay_Click() { cmdReplay_Click(); }
    void cmdHint_Click();
    void mnuHint_Click() { cmdHint_Click(); }

    // Where the game stands and every disc by colour.
    void TellPosition();
    // A letter and a digit typed that name no square ("i9").
    void TellNoSquare(std::string_view name);
    // A character typed that plays nothing where it was typed ("3" with no letter before it).
    void TellUnusedKey(std::string_view key);
    // A greyed command chosen from the keyboard.
    void TellUnavailable(Command command);
    // The board's cursor has come to square `index` (or stayed there, at an edge).
    void TellSquare(i16 index);

    const Game& State() const { return game_; }
    i16 NoMoveFlag() const { return NoMoveFlag_; }

private:
    void NewGame();
    // What the window load and New Game both do: an empty journal and the start position.
    void StartGame();
    void SetUpBoard();
    void PlayMove(i16 Index);
    void MarkLegalMoves();
    void ShowTurn();
    void CountDiscs();
    void CheckGameOver(i16 mode);
    void Enable(Command command, bool enabled) { screen_.SetEnabled(command, enabled); }
    // Brings the squares on screen up to date with the game's faces. Runs before every
    // message, so the board beside a message is the board at that moment, and at
    // the end of every handler.
    void ShowFaces();
    void Message(std::string_view text, std::string_view title, Icon icon);
    // Where the game stands now, and where it will stand once the side to move has
    // passed.
    std::string Standing() const;
    std::string StandingAfterPass() const;
    // The titles of the game's own messages and of Replay's.
    std::string GameTitle() const;
    std::string ReplayTitle() const;

    Screen& screen_;
    Journal& journal_;
    const Language& language_;
    Game game_;
    i16 NoMoveFlag_ = 0;
    bool mustPass_ = false;  // the last marking found the side to move without a square
    bool over_ = false;      // the winner has been announced
    std::array<Face, 64> shown_{};
    bool shownValid_ = false;
};

}  // namespace zellan
