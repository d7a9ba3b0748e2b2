// The keyboard around the main window's menus: a menu never keeps it from the board.
//
// Qt's menu bar in the Fusion style, Debian's, takes the keyboard focus itself: after
// Alt+O it keeps it when Escape closes the menu and after some ways of choosing an
// item, and a lone press of Alt gives it the keyboard too. Letters typed then are its
// mnemonics (g opens Game, h Help) or nothing at all, and a player who cannot see the
// menu bar highlighted loses them in silence. So the menu bar here is not navigated
// from the keyboard on its own (the style hint SH_MenuBar_AltKeyNavigation is off for
// it): Alt+G, Alt+O and Alt+H open the menus, the arrows, Return, the items' letters
// and Escape work inside an open menu, a lone Alt does nothing, and whenever a menu
// closes the control that had the focus still has it, so the next letter typed is a
// column letter. A screen reader is told that control once the menu has closed, as it
// is after a message.
//
// In an open menu, a key that no item takes would be lost too, so: the letter of an
// item that is greyed closes the menu and the item is said to be unavailable
// (unavailable); any other character closes it and is typed into the window, as if
// no menu had been open.
#pragma once

#include <QObject>

class QAction;
class QMenuBar;

namespace zellan {

class MenuKeys : public QObject {
    Q_OBJECT
public:
    // For the menus that `bar` holds now; becomes the bar's child.
    explicit MenuKeys(QMenuBar* bar);

signals:
    // The letter of `item`, greyed, was typed in its open menu.
    void unavailable(QAction* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Tells a screen reader where the focus is, after a menu has closed.
    void TellFocus();

    QMenuBar* bar_;
};

}  // namespace zellan
