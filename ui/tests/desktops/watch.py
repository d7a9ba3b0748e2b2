#!/usr/bin/python3
"""The eyes of the desktop tests: what the game shows, read over AT-SPI and from
screenshots. Runs beside the test and answers one command a line on standard input
with one line on standard output:

  message PREVIOUS    waits up to 30 s for a game message on the screen other than
                      PREVIOUS, with its OK button focused, and prints it as
                      TITLE|TEXT ("none" if none came). A message is what a screen
                      reader finds of it: an object with the role of an alert,
                      showing, named by its title, whose text is that of the labels
                      inside it.
  shown               the message on the screen as TITLE|TEXT, or "none"
  board BOARD         the 64 squares of BOARD (the board's pixels, see below) as a
                      line of 64 letters: b black disc, w white disc, . felt, ? other
  changed BEFORE NOW  the squares (0..63) whose pixels differ between two boards, as
                      "COUNT SQUARE..."

A board is a raw RGB file, 8 bits a channel, of the 380 x 380 pixels the squares fill
in the game's client area (from 37, 35).
"""
import sys
import time

import pyatspi

SIZE = 380
# Where each column (and row) of squares starts in a board, and where the last ends.
EDGES = (0, 47, 95, 143, 191, 239, 287, 335, 380)


def alerts(node, found):
    role = node.getRole()
    if role == pyatspi.ROLE_ALERT:
        if node.getState().contains(pyatspi.STATE_SHOWING):
            found.append(node)
        return
    if role in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_LABEL, pyatspi.ROLE_MENU_BAR):
        return
    for child in node:
        if child is not None:
            alerts(child, found)


def texts(node, found):
    """Adds the labels' texts under node to found; true if a push button is focused."""
    focused = False
    for child in node:
        if child is None:
            continue
        role = child.getRole()
        if role == pyatspi.ROLE_LABEL and child.name:
            found.append(child.name)
        elif role == pyatspi.ROLE_PUSH_BUTTON and child.getState().contains(pyatspi.STATE_FOCUSED):
            focused = True
        focused = texts(child, found) or focused
    return focused


def shown_messages():
    shown = []
    try:
        for application in pyatspi.Registry.getDesktop(0):
            if application is None or application.name != "zellan":
                continue
            found = []
            alerts(application, found)
            for alert in found:
                words = []
                if texts(alert, words):
                    shown.append(f"{alert.name}|{' '.join(words)}")
    except Exception:  # an object that went away while it was read: none is up for long
        return []
    return shown


def next_message(previous):
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        for message in shown_messages():
            if message != previous:
                return message
        time.sleep(0.05)
    return "none"


def read_board(path):
    with open(path, "rb") as file:
        data = file.read()
    if len(data) != SIZE * SIZE * 3:
        raise ValueError(f"{path} is not a board")
    return data


def square_pixels(board, index):
    left, right = EDGES[index % 8], EDGES[index % 8 + 1]
    top, bottom = EDGES[index // 8], EDGES[index // 8 + 1]
    return [board[(y * SIZE + left) * 3:(y * SIZE + right) * 3] for y in range(top, bottom)]


def colour(board, index):
    x = (EDGES[index % 8] + EDGES[index % 8 + 1]) // 2
    y = (EDGES[index // 8] + EDGES[index // 8 + 1]) // 2
    r, g, b = board[(y * SIZE + x) * 3:(y * SIZE + x) * 3 + 3]
    # Green first: the felt is a green so dark that it is nearly black.
    if g >= r + 4 and g >= b + 3 and g < 60:
        return "."
    if r < 80 and g < 80 and b < 80:
        return "b"
    if r > 140 and g > 140 and b > 140:
        return "w"
    return "?"


def main():
    for line in sys.stdin:
        command, _, rest = line.rstrip("\n").partition(" ")
        if command == "message":
            answer = next_message(rest)
        elif command == "shown":
            shown = shown_messages()
            answer = shown[0] if shown else "none"
        elif command == "board":
            board = read_board(rest)
            answer = "".join(colour(board, index) for index in range(64))
        elif command == "changed":
            before_path, now_path = rest.split(" ")
            before, now = read_board(before_path), read_board(now_path)
            changed = [index for index in range(64) if square_pixels(before, index) != square_pixels(now, index)]
            answer = " ".join(str(value) for value in [len(changed)] + changed)
        else:
            answer = f"unknown command {command}"
        print(answer, flush=True)


if __name__ == "__main__":
    main()
