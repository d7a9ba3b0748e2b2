// The desktop session as the program finds it before Qt starts, and what it settles
// from it while Qt can still be told: the platform the game runs on, and where the
// session bus is. Call PrepareForQt() first thing in main, before the QApplication is
// made and before any thread is started (it changes the environment).
//
// The platform. Where the player has set QT_QPA_PLATFORM, it is theirs. Otherwise, in
// a Wayland session Qt runs on Wayland whenever its Wayland plugin is installed. The
// game runs on X11 (XWayland) instead
//   - under GNOME, unless Qt draws GNOME's title bar: mutter draws none for Wayland
//     windows. Qt 6.8 with its adwaita decorations installed (qt6-wayland on Debian
//     13) draws GNOME's, its buttons laid out as the desktop portal tells (GNOME's
//     layout has no maximise button; Qt draws one only for a player who added it,
//     and mutter does not maximise a window of fixed size); Qt 6.4 draws one of its
//     own, unlike every other window of the desktop and with a maximise button on
//     our fixed-size window;
//   - where the plugin is missing: Qt would try it first and print that it could not
//     find it at every start.
// Both only where there is an X display to run on.
//
// The session bus. Without DBUS_SESSION_BUS_ADDRESS, libdbus looks for
// $XDG_RUNTIME_DIR/bus and, where there is none, starts a bus of its own for the X
// display (dbus-launch --autolaunch, with dbus-x11 installed): seconds before the
// first call returns, for Qt's screen-reader bridge and for RunningCopy alike, and a
// bus left behind. The address is set to that one place, so that a session without a
// bus is found to have none at once.
#pragma once

#include <string>

namespace zellan {

struct SessionFacts {
    std::string platformSet;     // QT_QPA_PLATFORM, as the player set it
    std::string sessionType;     // XDG_SESSION_TYPE
    std::string currentDesktop;  // XDG_CURRENT_DESKTOP, a list separated by colons
    bool x11Display = false;     // DISPLAY names a display
    bool waylandPlugin = false;  // Qt's Wayland platform plugin is installed
    bool gnomeTitleBars = false;  // Qt draws GNOME's title bar on its Wayland windows under GNOME
};

// The platform to set in QT_QPA_PLATFORM, or empty to leave the choice to Qt.
std::string ChoosePlatform(const SessionFacts& facts);

void PrepareForQt();

}  // namespace zellan
