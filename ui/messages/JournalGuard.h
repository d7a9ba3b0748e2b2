// A journal failure ends the program: the player is shown what went wrong and the
// program stops with exit status 1. No exception may cross Qt's event loop, so every
// operation started by an event runs through RunGuarded.
#pragma once

#include "Journal.h"
#include "Screen.h"

#include <QCoreApplication>

namespace zellan {

inline constexpr std::string_view JournalErrorTitle = "Zellan";

// Before any window is shown: a modal critical message box titled "Zellan" with the
// error's text, on its own.
void ShowJournalError(const JournalError& error);

// Runs `operation`; on a JournalError shows it as a critical message of `screen`, the
// main window, and asks the event loop to end the program with status 1.
template <typename Operation>
void RunGuarded(Screen& screen, Operation&& operation) {
    try {
        operation();
    } catch (const JournalError& error) {
        screen.Message(error.what(), JournalErrorTitle, Icon::Critical);
        QCoreApplication::exit(1);
    }
}

}  // namespace zellan
