// What is open over the main window and so has the keyboard instead of it: a message
// box or a menu. The one place where the program asks, for the typed keys and for the
// utterances that wait until the player is back at the window.
#pragma once

namespace zellan {

// A message box of the game is open: its keys are its own and an utterance waits.
bool MessageOpen();

// A message box or a menu is open: the keys typed are theirs, not the board's.
bool MessageOrMenuOpen();

}  // namespace zellan
