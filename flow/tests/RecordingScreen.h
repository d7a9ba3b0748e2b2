// A stand-in for the window: it keeps what the screen would show and, for every
// message, what was on the screen and in the journal when it appeared; messages and
// what a screen reader is told are kept in one transcript, in order.
#pragma once

#include "Journal.h"
#include "Screen.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zellan::testing {

struct ShownMessage {
    std::string text;
    std::string title;
    Icon icon;
    // The screen and the journal at the moment the message appeared.
    std::array<std::optional<Face>, 64> faces;
    std::string blackCaption;
    std::string whiteCaption;
    int journalRecords;

    std::string Line() const { return title + ": " + text; }
};

class RecordingScreen : public Screen {
public:
    explicit RecordingScreen(const Journal& journal) : journal_(journal) {}

    void SetFace(i16 index, Face face) override { faces[index] = face; }
    void ShowTurnFace(Face face) override { turn = face; }
    void SetCaption(Counter counter, std::string_view text) override { captions[counter] = text; }
    std::string Caption(Counter counter) const override { return captions.at(counter); }
    void SetEnabled(Command command, bool on) override { enabled[command] = on; }
    void Message(std::string_view text, std::string_view title, Icon icon) override {
        messages.push_back({std::string(text), std::string(title), icon, faces, captions.at(Counter::Black),
                            captions.at(Counter::White), journal_.RecordCount()});
        transcript.push_back(messages.back().Line());
    }
    void Announce(std::string_view text) override { transcript.push_back("> " + std::string(text)); }

    // Everything starts as the window's design has it.
    std::array<std::optional<Face>, 64> faces{};
    std::optional<Face> turn;
    std::map<Counter, std::string> captions{{Counter::Black, "2"}, {Counter::White, "2"}};
    std::map<Command, bool> enabled{
        {Command::Undo, true}, {Command::Replay, true}, {Command::Pass, true}, {Command::Hint, true}};
    std::vector<ShownMessage> messages;
    // Boxes as "title: text" and utterances as "> text".
    std::vector<std::string> transcript;

private:
    const Journal& journal_;
};

}  // namespace zellan::testing
