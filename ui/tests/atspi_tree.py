#!/usr/bin/python3
"""Prints what a screen reader finds of a running application over AT-SPI.

usage: atspi_tree.py APPLICATION

Waits up to ten seconds for APPLICATION to register, then prints one line per object
that is showing, depth first, as

    role "name"

followed by " greyed" when the object is not sensitive. Menu items are printed whether
their menu is open or not, so their states can be read. Fails when the application
never appears.

A role is printed in the words of ROLES below, known by its AT-SPI role itself and not
by the name the AT-SPI library of the day gives it (at-spi2-core 2.56 calls a push
button "button").
"""
import sys
import time

import pyatspi


ROLES = {
    pyatspi.ROLE_ALERT: "alert",
    pyatspi.ROLE_DIALOG: "dialog",
    pyatspi.ROLE_ENTRY: "entry",
    pyatspi.ROLE_FILLER: "filler",
    pyatspi.ROLE_FRAME: "frame",
    pyatspi.ROLE_IMAGE: "image",
    pyatspi.ROLE_LABEL: "label",
    pyatspi.ROLE_MENU: "menu",
    pyatspi.ROLE_MENU_BAR: "menu bar",
    pyatspi.ROLE_MENU_ITEM: "menu item",
    pyatspi.ROLE_NOTIFICATION: "notification",
    pyatspi.ROLE_PANEL: "panel",
    pyatspi.ROLE_PUSH_BUTTON: "push button",
    pyatspi.ROLE_SEPARATOR: "separator",
    pyatspi.ROLE_STATUS_BAR: "status bar",
    pyatspi.ROLE_TEXT: "text",
    pyatspi.ROLE_WINDOW: "window",
}


def role_of(accessible):
    role = accessible.getRole()
    return ROLES.get(role, f"role {int(role)}")


def find(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for application in desktop:
            if application is not None and application.name == name:
                return application
        time.sleep(0.1)
    return None


def walk(accessible, lines):
    state = accessible.getState()
    role = role_of(accessible)
    if state.contains(pyatspi.STATE_SHOWING) or accessible.getRole() == pyatspi.ROLE_MENU_ITEM:
        line = f'{role} "{accessible.name}"'
        if not state.contains(pyatspi.STATE_SENSITIVE):
            line += " greyed"
        lines.append(line)
    for child in accessible:
        if child is not None:
            walk(child, lines)


def main():
    application = find(sys.argv[1])
    if application is None:
        print(f"atspi_tree.py: no application {sys.argv[1]} on the accessibility bus", file=sys.stderr)
        return 1
    lines = []
    for window in application:
        if window is not None:
            walk(window, lines)
    print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
