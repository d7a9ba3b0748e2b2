#!/usr/bin/python3
"""What a blind player hears: the real program under the real screen reader.

usage: a11y_orca.py HARNESS_FOLDER ZELLAN

Plays the start of a game through hear.py in HARNESS_FOLDER, the headless Orca
harness (it runs Debian's Orca 43 on an X server of its own and writes down what Orca
speaks): eight typed moves, the last leaving Black without a square, the message box
answered, Black's pass with Tab and Space, a typed move of White's, Undo, and the first
two steps of Replay. After each action the words Orca speaks are checked: the
utterance of the move, pass, Undo or Replay step, spoken where the player left the
focus, after any message box of the action.

Exits 77 (reported as skipped) when the harness is not there.
"""
import json
import os
import subprocess
import sys
import tempfile

SKIPPED = 77

# (action, what Orca says after it: every line listed, in this order, among its
# utterances; a line starting with "!" must not be said).
STEPS = [
    ("type:e3", ["e3, Black. White to move. Black 4, White 1."]),
    ("type:f3", ["f3, White. Black to move. Black 3, White 3."]),
    ("type:g3", ["g3, Black. White to move. Black 5, White 2."]),
    ("type:g2", ["g2, White. Black to move. Black 4, White 4."]),
    ("type:c5", ["c5, Black. White to move. Black 6, White 3."]),
    ("type:h3", ["h3, White. Black to move. Black 5, White 5."]),
    ("type:h1", ["h1, Black. White to move. Black 9, White 2."]),
    # The box comes first and is read as always; the move is told once it is closed,
    # after the focus is back on Hint.
    ("type:f1", ["Black can't move! Please press the pass button!", "OK push button.",
                 "!f1, White. Black must pass. Black 8, White 4."]),
    ("key:Return", ["Hint push button.", "f1, White. Black must pass. Black 8, White 4."]),
    ("key:Tab", ["Pass push button."]),
    ("key:space", ["Black passes. White to move. Black 8, White 4."]),
    ("type:c6", ["c6, White. Black to move. Black 5, White 8."]),
    # Pass went off and the focus on to Undo.
    ("key:space", ["c6 taken back. White to move. Black 8, White 4."]),
    # Replay: each step's box says the step, read with its OK button.
    ("key:space", ["OK push button.", "e3, Black. White to move. Black 4, White 1."]),
    ("key:Return", ["OK push button.", "f3, White. Black to move. Black 3, White 3."]),
]


def free_display():
    for number in range(140, 200):
        if not os.path.exists("/tmp/.X11-unix/X%d" % number) and not os.path.exists("/tmp/.X%d-lock" % number):
            return ":%d" % number
    return ":139"


def check(action, said, expected):
    """Problems with what was said after one action, as lines of text."""
    problems, at = [], 0
    for line in expected:
        if line.startswith("!"):
            if line[1:] in said:
                problems.append("%s: said too early: %s" % (action, line[1:]))
            continue
        try:
            at = said.index(line, at) + 1
        except ValueError:
            problems.append("%s: not said (in this order): %s" % (action, line))
    return problems


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    harness, program = sys.argv[1], os.path.abspath(sys.argv[2])
    hear = os.path.join(harness, "hear.py")
    if not os.path.isfile(hear):
        print("a11y_orca: SKIPPED: no screen-reader harness at %s (set ZELLAN_SCREEN_READER_HARNESS)"
              % os.path.abspath(harness))
        return SKIPPED
    with tempfile.TemporaryDirectory() as folder:
        transcript = os.path.join(folder, "heard.json")
        run = subprocess.run(["/usr/bin/python3", hear, program, "--display", free_display(), "--json", transcript,
                              "--actions", " ".join(action for action, _ in STEPS)],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        print(run.stdout)
        if run.returncode != 0:
            print("a11y_orca: the harness failed (status %d)" % run.returncode)
            return 1
        with open(transcript) as f:
            blocks = json.load(f)["runs"][0]["blocks"]

    said = {}
    for block in blocks:
        said.setdefault(block["action"], []).append([u["text"] for u in block["said"] if u["kind"] == "speak"])
    problems = []
    start = said.get("program start", [[]])[0]
    if any("to move" in line for line in start):
        problems.append("program start: the first display says where the game stands")
    seen = {}
    for action, expected in STEPS:
        n = seen.get(action, 0)
        seen[action] = n + 1
        runs = said.get(action, [])
        if n >= len(runs):
            problems.append("%s: no transcript" % action)
            continue
        problems += check(action, runs[n], expected)
    for line in problems:
        print("a11y_orca: " + line)
    if problems:
        return 1
    print("a11y_orca: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
