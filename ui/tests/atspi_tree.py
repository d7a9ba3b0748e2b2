#!/usr/bin/python3
"""Prints what a screen reader finds of a running application over AT-SPI.

usage: atspi_tree.py APPLICATION

Waits up to ten seconds for APPLICATION to register, then prints one line per object
that is showing, depth first, as

    role "name"

followed by " greyed" when the object is not sensitive. Menu items are printed whether
their menu is open or not, so their states can be read. Fails when the application
never appears.
"""
import sys
import time

import pyatspi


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
    role = accessible.getRoleName()
    if state.contains(pyatspi.STATE_SHOWING) or role == "menu item":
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
