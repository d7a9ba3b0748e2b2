// A journal failure ends the program: the player is shown what went wrong and the
// program stops with exit status 1. No exception may cross Qt's event loop, so every
// operation started by an event runs through RunGuarded.
#pragma once

#include "Journal.h"
#include "Language.h"
#include "Screen.h"

#include <QCoreApplication>

#include <string>

namespace zellan {

// The title of a journal failure's message, "Zellan", in the player's language.
std::string JournalErrorTitle();

// Before any window is shown: a modal critical message box titled "Zellan" with the
// error's text in `language`, on its own.
void ShowJournalError(const JournalError& error, const Language& language);

// Runs `operation`; on a JournalError shows it in `language` as a critical message of
// `screen`, the main window, and asks the event loop to end the program with status 1.
template <typename Operation>
void RunGuarded(Screen& screen, const Language& language, Operation&& operation) {
    try {
        operation();
    } catch (const JournalError& error) {
        screen.Message(error.Message(language), JournalErrorTitle(), Icon::Critical);
        QCoreApplication::exit(1);
    }
}

}  // namespace zellan
