// The game in words, for a player who listens to it: the names of the squares and
// the sentences a screen reader is given after each action (GameFlow decides when).
// Squares are always named in reading order, row by row from the top and each row
// from a, joined by ", ", so that a list sounds the same way every time.
//
// Every sentence is looked up whole in the player's language (Language.h, context
// "Speech") and filled in here; an utterance is its sentences joined by one space.
// Square names are the same in every language.
#pragma once

#include "Game.h"
#include "Language.h"
#include "Screen.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zellan {

// A square's name: its column letter a to h from the left, then its row 1 to 8 counted
// from the top ("d6" is index 43). Typing a name plays that square.
std::string SquareName(i16 index);

// What a square is heard as among the window's controls: its name and what it shows,
// "d6, empty", "d6, hint", "d4, black disc", "e4, white disc". A Legal square is empty,
// as it looks: only Hint and the board's cursor tell where a move can be made.
std::string SquareSaid(i16 index, Face face, const Language& language);

// The board's cursor come to a square: the square, what is on it and, where the side
// to move can play, the discs a move there would turn, always in that order:
// "d6, empty, Black can play here, turns d5." or "e4, White.".
std::string CursorSaid(const Game& game, i16 square, const Language& language);

// The names of `squares` in reading order: "e3, f4, c5, d6".
std::string SquareNames(std::vector<i16> squares);

// The sentences of one utterance, each ending with its full stop, joined by a space.
std::string Utterance(std::initializer_list<std::string> sentences);

// What the side to move of a position can do.
enum class Outlook {
    ToMove,    // it has a legal square
    MustPass,  // it has none, and must press Pass
    Over,      // the game has ended
};

// Where the game stands, as the end of an utterance: whose turn (or that the side to
// move must pass, or that the game is over and who won), then the two counts:
// "White to move. Black 4, White 1."
std::string Standing(const Game& game, Outlook outlook, const Language& language);

// What a move did: the square, the mover and the discs it turned, from the game's flip
// list (Game::Flipped) just after the move: "d6, Black, turns d5."
std::string MoveSaid(const Game& game, i16 square, i16 mover, const Language& language);

// A pass by the side whose turn value is `passer`: "White passes."
std::string PassSaid(i16 passer, const Language& language);

// Undo of the move on `square`, and of the pass of `passer` after it when `passer` is
// 0 or 1: "f4 taken back.", "White's pass and a1 taken back."
std::string TakenBackSaid(i16 square, i16 passer, const Language& language);

// Hint: the squares the side to move can play, from the faces of the last marking:
// "Black can play e3, f4, c5, d6." or, with none, "Black has no move and must pass."
std::string LegalSquaresSaid(const Game& game, const Language& language);

// Every disc on the board by colour: "Black has d4, e5. White has e4, d5." A colour
// without a disc "has none".
std::string DiscsSaid(const Game& game, const Language& language);

// A letter and a digit typed that name no square: "i9 is no square."
std::string NoSquareSaid(std::string_view name, const Language& language);

// A greyed command asked for: "Undo is not available now."
std::string UnavailableSaid(Command command, const Language& language);

// A character typed that plays nothing, such as a digit with no letter before it:
// "3 does nothing. Type a square, like d6."
std::string UnusedKeySaid(std::string_view key, const Language& language);

}  // namespace zellan
