// What a screen reader is told through the main window's announcer (Announcer.h), as
// Qt hands it to the screen reader's side: Qt's accessibility bridge, which this
// helper plugs in beside the platform's own (Heard.cpp). Whichever way the program
// was built to speak is written down, in order:
//   - an announcement (Qt 6.8 on): its text; one Qt would have a screen reader speak
//     at once, cutting off what it says, is written "assertive: " and its text;
//   - a status bar shown (Qt 6.4): the name of each notification in it.
#pragma once

#include <QStringList>

class QWidget;

namespace zellan {

class Heard {
public:
    // Listens to what `window` and its children tell from now on.
    explicit Heard(const QWidget* window);
    ~Heard();
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    QStringList said;
    const QWidget* window;
};

}  // namespace zellan
