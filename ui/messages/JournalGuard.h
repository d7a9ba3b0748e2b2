// A journal failure ends the program: the player is shown what went wrong and the
// program stops with exit status 1. No exception may cross Qt's event loop, so every
// operation started by an event runs through RunGuarded.
#pragma once

#include "Journal.h"

#include <QCoreApplication>

class QWidget;

namespace zellan {

// The modal critical message box titled "Zellan" with the error's text.
void ShowJournalError(QWidget* parent, const JournalError& error);

// Runs `operation`; on a JournalError shows it over `parent` and asks the event loop
// to end the program with status 1.
template <typename Operation>
void RunGuarded(QWidget* parent, Operation&& operation) {
    try {
        operation();
    } catch (const JournalError& error) {
        ShowJournalError(parent, error);
        QCoreApplication::exit(1);
    }
}

}  // namespace zellan
