#!/usr/bin/python3
"""What a blind player hears: the real program under the real screen reader.

usage: a11y_orca.py ZELLAN [--language de]

Plays through screen-reader/hear.py, beside this file, which runs Debian's Orca (43 on
Debian 12, 48 on Debian 13) on an X server of its own and writes down what Orca
speaks. After each action the words Orca speaks are checked: every sentence the game
decides word for word, and what Orca says of its own (a control's role, an alert) by
what it means, however the Orca at hand spells it. Checked: the start, Hint, "?", the
answers to keys that play nothing, moves with the discs they turn (one of them in two
directions), menus closed with Escape, by choosing an item and by a click elsewhere,
with typed squares after them, a message and a pass, Hint for a side that must pass,
Undo and the first two steps of Replay. From the first move on, the focus is on New
Game, not on Hint, where it would fall back: the utterances must leave it there. Once,
the board's cursor is walked: Tab to the board, three steps with the arrow keys and
Return, word for word.

With --language de, the desktop speaks German (LANGUAGE=de) and so do Orca and the
game: the start, Hint, "?" and two moves are checked word for word, Orca's own words
(the role names) by what they mean in German.
"""
import json
import os
import re
import subprocess
import sys
import tempfile

HEAR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "screen-reader", "hear.py")

# What Orca says of its own, by meaning: "{button}" and the like stand for a role as
# each Orca spells it, and the line may end without a full stop (Orca 48 says
# "Zellan frame", Orca 43 "Zellan frame."). A sentence of the game is said word for
# word; Orca 48 ends one that has no closing mark with a full stop ("Move 1.").
ROLES = {
    None: {"button": ("push button", "button"), "frame": ("frame",), "alert": ("alert",), "image": ("image",)},
    "de": {"button": ("Druckknopf", "Knopf", "Schaltfläche"), "frame": ("Rahmen",), "alert": ("Alarm", "Hinweis"),
           "image": ("Bild",)},
}
ORCAS_OWN = re.compile(r"\{(\w+)\}")


def matches(expected, said, roles):
    """Whether utterance `said` is line `expected`: the game's sentence word for word, or
    what Orca says of its own by what it means, as `roles` (a language's of ROLES) spell
    it."""
    if not ORCAS_OWN.search(expected):
        return said == expected or (expected[-1:] not in (".", "!", "?") and said == expected + ".")
    parts = ORCAS_OWN.split(expected.removesuffix("."))   # text, role, text, ..., text
    pattern = "".join(re.escape(part) if k % 2 == 0 else "(?:%s)" % "|".join(map(re.escape, roles[part]))
                      for k, part in enumerate(parts))
    return re.fullmatch(pattern + r"\.?", said) is not None


# (action, what Orca says after it: every line listed, in this order, among its
# utterances; a line starting with "~" anywhere among them, one starting with "!" not
# at all). "program start" is what Orca says as the window comes up.
START = ["Zellan {frame}.", "Hint {button}.", "Black to move. Black 2, White 2."]
STEPS = [
    ("key:space", ["Black can play e3, f4, c5, d6."]),
    ("type:?", ["Black to move. Black 2, White 2. Black has d4, e5. White has e4, d5."]),
    # The answers to keys that play nothing: a name that is no square, a sign, the letter
    # of a greyed menu item.
    ("type:i3", ["i3 is no square."]),
    ("type:/", ["/ does nothing. Type a square, like d6."]),
    ("key:alt+o", []),
    ("key:u", ["Hint {button}.", "Undo is not available now."]),
    ("key:Tab", ["New Game {button}."]),
    ("type:d6", ["d6, Black, turns d5. White to move. Black 4, White 1.", "!Hint {button}."]),
    ("type:e6", ["e6, White, turns e5. Black to move. Black 3, White 3."]),
    ("type:f5", ["f5, Black, turns e5. White to move. Black 5, White 2."]),
    ("type:c4", ["c4, White, turns d4, d5. Black to move. Black 3, White 5."]),
    # Down the column and down the diagonal.
    ("type:d3", ["d3, Black, turns d4, e4, d5. White to move. Black 7, White 2."]),
    # Space presses New Game: the utterances left the focus where it was.
    ("key:space", ["New game. Black to move. Black 2, White 2."]),
    # A menu closed with Escape, another by choosing an item: the typed square after
    # them reaches the board.
    ("type:d6", ["d6, Black, turns d5. White to move. Black 4, White 1."]),
    ("key:alt+o", []),
    ("key:Escape", ["New Game {button}.", "!Option."]),
    ("key:alt+g", []),
    ("key:n", ["New Game {button}.", "New game. Black to move. Black 2, White 2."]),
    ("type:e3", ["e3, Black, turns e4. White to move. Black 4, White 1."]),
    # The board's cursor, on e3 where the typed square left it: Tab to the board, three
    # steps with the arrow keys, Return on the square as a click on it. Undo takes the
    # move back and Shift+Tab returns to New Game, so the game goes on as before.
    ("key:Tab", ["Board {image}."]),
    ("key:Down", ["e4, Black."]),
    ("key:Down", ["e5, Black."]),
    ("key:Right", ["f5, empty, White can play here, turns e5."]),
    ("key:Return", ["f5, White, turns e5. Black to move. Black 3, White 3."]),
    ("key:alt+o", []),
    ("key:u", ["f5 taken back. White to move. Black 4, White 1."]),
    ("key:shift+Tab", ["New Game {button}."]),
    # A menu closed by a click elsewhere, on the turn indicator.
    ("key:alt+h", []),
    ("click:560,60", ["New Game {button}."]),
    ("type:f3", ["f3, White, turns e4. Black to move. Black 3, White 3."]),
    ("type:g3", ["g3, Black, turns f3. White to move. Black 5, White 2."]),
    ("type:g2", ["g2, White, turns f3. Black to move. Black 4, White 4."]),
    ("type:c5", ["c5, Black, turns d5. White to move. Black 6, White 3."]),
    ("type:h3", ["h3, White, turns g3. Black to move. Black 5, White 5."]),
    ("type:h1", ["h1, Black, turns g2, f3, e4. White to move. Black 9, White 2."]),
    # The message comes first and is read as always, an alert named by its title; the
    # move is told once it is answered, after the focus is back on New Game. Whether
    # Orca names the OK button before the text or after it is Orca's own (Orca 48 reads
    # the text as the button's description).
    ("type:f1", ["{alert} Over.", "Black can't move! Please press the pass button!", "~OK {button}.",
                 "!f1, White, turns g2. Black must pass. Black 8, White 4."]),
    ("key:Return", ["New Game {button}.", "f1, White, turns g2. Black must pass. Black 8, White 4."]),
    # Tab goes round from New Game by way of the board.
    ("key:Tab", ["Board {image}."]),
    ("key:Tab", ["Hint {button}."]),
    ("key:space", ["Black has no move and must pass."]),
    ("key:Tab", ["Pass {button}."]),
    ("key:space", ["Black passes. White to move. Black 8, White 4."]),
    ("type:c6", ["c6, White, turns f3, e4, d5. Black to move. Black 5, White 8."]),
    # Pass went off and the focus on to Undo.
    ("key:space", ["c6 taken back. White to move. Black 8, White 4."]),
    # Replay: each step's message says the step, read with its OK button.
    ("key:space", ["{alert} Move.", "Move 1", "~OK {button}.", "e3, Black, turns e4. White to move. Black 4, White 1."]),
    ("key:Return", ["{alert} Move.", "Move 2", "~OK {button}.", "f3, White, turns e4. Black to move. Black 3, White 3."]),
]


# The same in German: the start, Hint, "?" and two moves.
START_DE = ["Zellan {frame}.", "Tipp {button}.", "Schwarz ist am Zug. Schwarz 2, Weiß 2."]
STEPS_DE = [
    ("key:space", ["Schwarz kann e3, f4, c5, d6 spielen."]),
    ("type:?", ["Schwarz ist am Zug. Schwarz 2, Weiß 2. Schwarz hat d4, e5. Weiß hat e4, d5."]),
    ("key:Tab", ["Neues Spiel {button}."]),
    ("type:d6", ["d6, Schwarz, dreht d5. Weiß ist am Zug. Schwarz 4, Weiß 1.", "!Tipp {button}."]),
    ("type:e6", ["e6, Weiß, dreht e5. Schwarz ist am Zug. Schwarz 3, Weiß 3."]),
]
SCRIPTS = {None: (START, STEPS), "de": (START_DE, STEPS_DE)}


def check(action, said, expected, roles):
    """Problems with what was said after one action, as lines of text."""
    problems, at = [], 0
    for line in expected:
        if line.startswith("!"):
            if any(matches(line[1:], text, roles) for text in said):
                problems.append("%s: said when it should not be: %s" % (action, line[1:]))
            continue
        if line.startswith("~"):
            if not any(matches(line[1:], text, roles) for text in said):
                problems.append("%s: not said: %s" % (action, line[1:]))
            continue
        found = next((k for k in range(at, len(said)) if matches(line, said[k], roles)), None)
        if found is None:
            problems.append("%s: not said (in this order): %s" % (action, line))
        else:
            at = found + 1
    return problems


def main():
    args = sys.argv[1:]
    language = None
    if len(args) == 3 and args[1] == "--language":
        language = args.pop()
        args.pop()
    if len(args) != 1 or language not in SCRIPTS:
        print(__doc__, file=sys.stderr)
        return 2
    start, steps = SCRIPTS[language]
    roles = ROLES[language]
    program = os.path.abspath(args[0])
    with tempfile.TemporaryDirectory() as folder:
        transcript = os.path.join(folder, "heard.json")
        run = subprocess.run(["/usr/bin/python3", HEAR, program, "--json", transcript,
                              "--actions", " ".join(action for action, _ in steps)]
                             + (["--language", language] if language else []),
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
    problems = check("program start", said.get("program start", [[]])[0], start, roles)
    seen = {}
    for action, expected in steps:
        n = seen.get(action, 0)
        seen[action] = n + 1
        runs = said.get(action, [])
        if n >= len(runs):
            problems.append("%s: no transcript" % action)
            continue
        problems += check(action, runs[n], expected, roles)
    for line in problems:
        print("a11y_orca: " + line)
    if problems:
        return 1
    print("a11y_orca: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
