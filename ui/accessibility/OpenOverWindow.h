// What is open over the main window and so has the keyboard instead of it: a message
// or a menu. The one place where the program asks, for the typed keys and for the
// utterances that wait until the player is back at the window.
#pragma once

class QWidget;

namespace zellan {

// A message of the game is up in `window` (or a message box is open over it): its keys
// are its own and an utterance waits.
bool MessageOpen(const QWidget* window);

// A message or a menu is open: the keys typed are theirs, not the board's.
bool MessageOrMenuOpen(const QWidget* window);

}  // namespace zellan
