// The game in words, for a player who listens to it: the names of the squares and
// the sentences a screen reader is given after each action (GameFlow decides when).
#pragma once

#include "Game.h"

#include <string>

namespace zellan {

// A square's name: its column letter a to h from the left, then its row 1 to 8 counted
// from the top ("d6" is index 43). Typing a name plays that square.
std::string SquareName(i16 index);

// "Black" or "White", for the turn value 0 or 1.
std::string SideName(i16 turn);

// What the side to move of a position can do.
enum class Outlook {
    ToMove,    // it has a legal square
    MustPass,  // it has none, and must press Pass
    Over,      // the game has ended
};

// Where the game stands, as the end of an utterance: whose turn (or that the side to
// move must pass, or that the game is over and who won), then the two counts:
// "White to move. Black 4, White 1."
std::string Standing(const Game& game, Outlook outlook);

}  // namespace zellan
