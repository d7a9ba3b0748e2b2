// What the window's procedures need of the window: the one way game state reaches
// the screen. The real window implements it with widgets and messages of its own; the
// tests implement it with a recorder.
#pragma once

#include "Game.h"

#include <string>
#include <string_view>

namespace zellan {

// The commands whose enabled state changes during play. Each is a button and a menu
// item, always enabled and disabled together.
enum class Command { Undo, Replay, Pass, Hint };

// The two count labels, NowBlack and NowWhite.
enum class Counter { Black, White };

enum class Icon { None, Information, Warning, Critical };

class Screen {
public:
    virtual ~Screen() = default;
    // Square `index` (imgChess) shows `face`.
    virtual void SetFace(i16 index, Face face) = 0;
    // The turn indicator (imgPlayer) shows `face`: Black or White.
    virtual void ShowTurnFace(Face face) = 0;
    virtual void SetCaption(Counter counter, std::string_view text) = 0;
    virtual std::string Caption(Counter counter) const = 0;
    virtual void SetEnabled(Command command, bool enabled) = 0;
    // A message with one OK button, modal to the game; returns when it is answered.
    virtual void Message(std::string_view text, std::string_view title, Icon icon) = 0;
    // Gives a screen reader one short utterance (Speech.h) saying what an action did
    // and where the game stands. It is spoken once the action is over, where the player
    // left the focus, and moves nothing; a message that opens before then carries it,
    // read with the message.
    virtual void Announce(std::string_view text) = 0;
};

}  // namespace zellan
