#!/usr/bin/python3
"""What the Orca screen reader says while Zellan is played: headless.

  /usr/bin/python3 hear.py ZELLAN --actions "key:Tab click:43 key:Return"

Starts, each by PID and in a session of its own (session.py, beside this file):
Xvfb on a display of its own, a private D-Bus session bus, the openbox window manager,
Orca (Debian package `orca`: 43 on Debian 12, 48 on Debian 13) with private settings,
and then ZELLAN in a fresh temporary folder.  Orca's speech generation runs unchanged;
its synthesiser is replaced by orca_capture_speech.py (beside this file), which writes
every utterance to a file instead of to a sound device.  The actions are sent with
xdotool; after each, the harness waits until the program has handled the input
(paint barrier, xwin.py), Orca's main loop is idle (probe answered by the
capture module) and nothing new was said for --quiet-ms; then it prints what
Orca said since the action before.  Everything is ended by PID at the end.

Actions (separated by blanks; quote with "" to keep blanks in type:"...")
  key:COMBO    xdotool key COMBO: Tab, shift+Tab, space, Return, alt+g, Insert+KP_Enter.
               KP_0..KP_9, KP_Decimal are sent as keypad keys with NumLock off (KP_Home,
               KP_Up, ...), as Orca's desktop layout expects: KP_7/8/9 flat review
               previous/current/next line, KP_4/5/6 word, KP_1/2/3 character,
               KP_Subtract flat review on/off, KP_Divide click the reviewed item.
               Orca takes a second press of one key within 0.5 s of handling the
               first for a double press (KP_8 twice = spell the line), so two
               actions on one key are sent at least 0.65 s after Orca last spoke;
               key:KP_8*2 is a double press (120 ms apart), *3 a triple one.
  type:TEXT    xdotool type TEXT (60 ms a character)
  click:N      left click on square N (0..63, row by row from the top left),
               the button held down 120 ms like a hand's; the pointer is then parked
  click:X,Y    the same at X,Y in the client area (the bottom 610x448 of the window)
  wait:MS      wait MS milliseconds, then settle as after any action
Output: one block per action with what Orca said, in order:
  say  "..."   text handed to the synthesiser
  key  "..."   key echo;   char "..."  a character or review item spelt out
Exit status: 0 the harness worked (whatever Orca said); 1 it failed (see message;
logs are kept); 2 bad usage; 3 with --repeat: the runs did not say the same.
"""
import argparse
import fcntl
import json
import os
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)  # session.py and xwin.py stand beside this file
sys.dont_write_bytecode = True  # and no compiled copy of them is left beside them
from session import Session, end_session, live_processes  # noqa: E402
from xwin import XTimeout  # noqa: E402
from Xlib import X, error as xerror  # noqa: E402
from Xlib.protocol import event as xevent  # noqa: E402

# Runs on this machine share the folder and its lock: Orca will not start beside
# another Orca of the same user, so each run waits for the one before to end.
WORK = "/tmp/orca-work"
CLIENT_W, CLIENT_H = 610, 448
SQ_X = [37, 84, 132, 180, 228, 276, 324, 372]
SQ_Y = [35, 82, 130, 178, 226, 274, 322, 370]
SQ = 45
KEYPAD = {"KP_7": "KP_Home", "KP_8": "KP_Up", "KP_9": "KP_Page_Up", "KP_4": "KP_Left",
          "KP_5": "KP_Begin", "KP_6": "KP_Right", "KP_1": "KP_End", "KP_2": "KP_Down",
          "KP_3": "KP_Page_Down", "KP_0": "KP_Insert", "KP_Decimal": "KP_Delete"}
CLICK_HOLD = 0.12  # s the mouse button is held down in click:
REPRESS = 0.65    # s between two presses of one key (Orca's doubleClickTimeout is 0.5 s)
SHOWN = {"speak": "say ", "sayall": "say ", "key": "key ", "char": "char"}


class HarnessError(Exception):
    pass


class Timeout(HarnessError):
    pass


def parse_actions(text):
    out = []
    for tok in shlex.split(text):
        kind, sep, arg = tok.partition(":")
        if not sep or kind not in ("key", "type", "click", "wait"):
            raise ValueError("bad action %r (key:COMBO, type:TEXT, click:N, click:X,Y, wait:MS)" % tok)
        if kind == "click":
            parts = arg.replace(";", ",").split(",")
            if len(parts) == 1 and arg.isdigit() and 0 <= int(arg) < 64:
                pass
            elif len(parts) == 2 and all(p.strip().lstrip("-").isdigit() for p in parts):
                pass
            else:
                raise ValueError("bad click %r: a square 0..63 or X,Y in the client area" % tok)
        if kind == "wait" and not arg.isdigit():
            raise ValueError("bad wait %r: milliseconds" % tok)
        if kind in ("key", "type") and not arg:
            raise ValueError("empty %r" % tok)
        if kind == "key" and "*" in arg and not (arg.partition("*")[2] in ("2", "3")):
            raise ValueError("bad %r: key:COMBO*2 or *3 for a double or triple press" % tok)
        out.append((kind, arg))
    return out


class Capture:
    """Reads the JSON lines written by orca_capture_speech.py; asks it for idle probes."""

    def __init__(self, path, fifo):
        self.path, self.fifo = path, fifo
        open(path, "w").close()
        self.f = open(path, "r", encoding="utf-8")
        self.buf = ""
        self.records = []          # every record but idle answers
        self.idle = {}             # probe number -> time answered
        self.w = None
        self.n = 0

    def read(self):
        chunk = self.f.read()
        if chunk:
            self.buf += chunk
            while "\n" in self.buf:
                line, self.buf = self.buf.split("\n", 1)
                try:
                    r = json.loads(line)
                except ValueError:
                    continue
                if r.get("kind") == "idle":
                    self.idle[r.get("n")] = r["t"]
                else:
                    self.records.append(r)
        return len(self.records)

    def wait_for(self, pred, timeout, what, alive=None):
        end = time.monotonic() + timeout
        while True:
            self.read()
            if pred():
                return
            if alive is not None:
                alive()
            if time.monotonic() > end:
                raise Timeout("timed out after %.0f s waiting for %s" % (timeout, what))
            time.sleep(0.005)

    def probe(self, timeout=5.0, alive=None):
        """Return once Orca's main loop has been idle (False if it did not answer)."""
        if self.w is None:
            self.w = os.open(self.fifo, os.O_WRONLY | os.O_NONBLOCK)
        self.n += 1
        key = str(self.n)
        os.write(self.w, (key + "\n").encode())
        try:
            self.wait_for(lambda: key in self.idle, timeout, "Orca's idle answer", alive)
            return True
        except Timeout:
            return False

    def close(self):
        if self.w is not None:
            os.close(self.w)
        self.f.close()


class Run:
    def __init__(self, a, index):
        self.a = a
        self.index = index
        self.run_dir = tempfile.mkdtemp(prefix="run-", dir=WORK)
        self.s = None
        self.orca = None
        self.app = None
        self.wid = None
        self.cap = None
        self.blocks = []
        self.timing = {}
        self.notes = []
        self.last_key = (None, 0.0)

    # ------------------------------------------------------------ processes
    def _alive(self):
        if self.orca is not None and self.orca.poll() is not None:
            raise HarnessError("Orca exited (status %s); see %s/orca.log"
                               % (self.orca.returncode, self.run_dir))

    def start(self):
        a = self.a
        t0 = time.monotonic()
        self.s = Session(run_dir=self.run_dir)
        self.s.start()
        self.s.x.d.set_error_handler(lambda *args: None)   # DAMAGE on InputOnly windows etc.
        x = self.s.x
        home = self.run_dir + "/home"
        env = dict(self.s.env)
        env.update({"XDG_CONFIG_HOME": home + "/.config", "XDG_DATA_HOME": home + "/.local/share",
                    "XDG_CACHE_HOME": home + "/.cache", "GSETTINGS_BACKEND": "memory"})
        if a.language:
            # A desktop in that language: its locale made for this run alone (LOCPATH),
            # as the C library needs it to take LANGUAGE at all; Orca's own words (the
            # names of the kinds of controls) come from the C library's translations.
            locale = {"de": "de_DE", "fr": "fr_FR", "es": "es_ES"}.get(a.language, a.language)
            locales = self.run_dir + "/locales"
            os.makedirs(locales, exist_ok=True)
            made = subprocess.run(["localedef", "-i", locale, "-f", "UTF-8", "%s/%s.UTF-8" % (locales, locale)],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
            if made.returncode != 0:
                raise HarnessError("localedef could not make the locale %s.UTF-8 (the locales package)" % locale)
            env.update({"LOCPATH": locales, "LANG": locale + ".UTF-8", "LANGUAGE": a.language})
        self.env = env
        x.move(x.screen_size[0] - 1, x.screen_size[1] - 1)   # pointer off any window
        # Without a window manager the focus goes nowhere after a message box closes,
        # and Orca falls silent.
        wm = self._spawn("wm", ["openbox", "--sm-disable"], env)
        check = x.d.intern_atom("_NET_SUPPORTING_WM_CHECK")
        end = time.monotonic() + 10
        while x.root.get_full_property(check, X.AnyPropertyType) is None:
            if wm.poll() is not None or time.monotonic() > end:
                raise HarnessError("openbox did not start; see %s/wm.log" % self.run_dir)
            time.sleep(0.01)
        self.timing["desktop"] = time.monotonic() - t0

        # Orca, private settings, capture back end
        prefs = self.run_dir + "/orca-prefs"
        os.makedirs(prefs)
        shutil.copy(os.path.join(HERE, "orca_capture_speech.py"), prefs)
        general = {"speechServerFactory": "orca_capture_speech",
                   "speechFactoryModules": ["orca_capture_speech"],
                   "enableBraille": False, "enableSound": False}
        general.update(a.settings)
        with open(prefs + "/user-settings.conf", "w") as f:
            json.dump({"general": general, "profiles": {"default": {"profile": ["Default", "default"]}},
                       "pronunciations": {}, "keybindings": {}}, f, indent=1)
        fifo = self.run_dir + "/probe"
        os.mkfifo(fifo)
        self.cap = Capture(self.run_dir + "/speech.jsonl", fifo)
        others = _other_orcas()
        if others:
            raise HarnessError("another Orca runs as this user (PID %s); Orca will not start beside "
                               "it" % ", ".join(map(str, others)))
        oenv = dict(env, ORCA_CAPTURE_FILE=self.cap.path, ORCA_CAPTURE_PING=fifo)
        argv = ["/usr/bin/orca", "-u", prefs]
        if a.orca_debug:
            argv += ["--debug-file", os.path.abspath(a.orca_debug) + ("" if a.repeat == 1 else ".%d" % self.index)]
        t1 = time.monotonic()
        self.orca = self._spawn("orca", argv, oenv)
        self.cap.wait_for(lambda: any(r["kind"] == "speak" for r in self.cap.records), 30,
                          "Orca's first utterance", self._alive)
        if not self.cap.probe(10, self._alive):
            raise HarnessError("Orca does not answer the idle probe; see %s/orca.log" % self.run_dir)
        self.timing["orca"] = time.monotonic() - t1
        self.blocks.append(self._block("orca start", self.cap.records[:], t1, True))

        # the program
        t2 = time.monotonic()
        n0 = self.cap.read()
        game = self.run_dir + "/game"
        os.makedirs(game)
        # The program sees only what Orca announces on the AT-SPI bus, as on a player's
        # desktop.
        penv = dict(env, QT_QPA_PLATFORM="xcb")
        self.app = self._spawn("program", [a.program], penv, cwd=game)
        self.wid = self._find_window(self.app.pid, 20)
        self.timing["program_mapped"] = time.monotonic() - t2
        ok = self._settle(t2, "program start", quiet=max(self.a.quiet_ms, 500) / 1000.0)
        self.blocks.append(self._block("program start", self.cap.records[n0:], t2, ok))
        self.timing["program"] = time.monotonic() - t2

    def _spawn(self, name, argv, env, cwd=None):
        log = open(os.path.join(self.run_dir, name + ".log"), "wb")
        try:
            p = subprocess.Popen(argv, cwd=cwd, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                 stderr=subprocess.STDOUT, start_new_session=True)
        finally:
            log.close()
        self.s.procs.append((name, p))
        return p

    def _find_window(self, pid, timeout):
        """The program's mapped top-level window (inside a frame when a WM runs)."""
        x = self.s.x
        end = time.monotonic() + timeout
        while True:
            x.pump()
            best = None
            try:
                todo = [(c, 0) for c in x.root.query_tree().children]
                while todo:
                    w, depth = todo.pop(0)
                    try:
                        attrs = w.get_attributes()
                        if attrs.map_state == X.IsViewable and x.pid_of(w.id) == pid:
                            g = w.get_geometry()
                            if g.width >= CLIENT_W and g.height >= CLIENT_H:
                                best = w.id
                                break
                        if depth < 3 and attrs.map_state == X.IsViewable:
                            todo += [(c, depth + 1) for c in w.query_tree().children]
                    except xerror.XError:
                        continue
            except xerror.XError:
                pass
            if best:
                return best
            if self.app.poll() is not None:
                raise HarnessError("the program exited with status %s before showing its window; see "
                                   "%s/program.log" % (self.app.returncode, self.run_dir))
            if time.monotonic() > end:
                raise HarnessError("the program showed no window within %.0f s" % timeout)
            time.sleep(0.02)

    # ------------------------------------------------------------ sync
    def _barrier(self, timeout=5.0):
        """Return once the program has handled the input sent so far and painted (a 1x1
        Expose answered by DAMAGE, as in xwin.py, on the program's own window)."""
        x = self.s.x
        wid = self.wid
        try:
            x.watch(wid)
            w = x.window(wid)
            gx, gy, gw, gh = x.geometry(wid)
            anc = w
            while True:
                parent = anc.query_tree().parent
                if parent is None or parent.id == x.root.id:
                    break
                anc = parent
            above, seen = [], False
            for c in x.root.query_tree().children:
                if c.id == anc.id:
                    seen = True
                elif seen:
                    try:
                        if c.get_attributes().map_state == X.IsViewable:
                            cg = c.get_geometry()
                            cx, cy = x.position(c)
                            above.append((cx, cy, cg.width, cg.height))
                    except xerror.XError:
                        pass
        except xerror.XError:
            return None
        corner = None
        for (px, py) in ((gw - 1, gh - 1), (0, gh - 1), (gw - 1, 0), (0, 0)):
            if not any(ax <= gx + px < ax + aw and ay <= gy + py < ay + ah for (ax, ay, aw, ah) in above):
                corner = (px, py)
                break
        if corner is None:
            return None
        px, py = corner
        start = x.damage_serial
        ev = xevent.Expose(window=w, x=px, y=py, width=1, height=1, count=0)
        w.send_event(ev, event_mask=X.ExposureMask, onerror=xerror.CatchError())
        x.d.flush()

        def covered():
            for (serial, _, dx, dy, dw, dh) in reversed(x.damages.get(wid, ())):
                if serial <= start:
                    break
                if dx <= px < dx + dw and dy <= py < dy + dh:
                    return True
            return self.app.poll() is not None
        t = time.monotonic()
        try:
            x.wait(covered, timeout, "paint barrier")
        except XTimeout:
            return None
        return time.monotonic() - t

    def _settle(self, t_start, label, quiet=None):
        """Program has handled the input; Orca idle and silent for `quiet` s."""
        quiet = self.a.quiet_ms / 1000.0 if quiet is None else quiet
        if self.app.poll() is None and self._barrier() is None:
            self.notes.append("no paint barrier after %s" % label)
        time.sleep(0.03)    # D-Bus transit from the program to Orca
        limit = t_start + self.a.limit_ms / 1000.0
        while True:
            if not self.cap.probe(5, self._alive):
                return False
            now = time.monotonic()
            last = max([t_start] + [r["t"] for r in self.cap.records if r["t"] >= t_start])
            if now - last >= quiet:
                return True
            if now > limit:
                return False
            time.sleep(max(0.02, quiet - (now - last)))

    # ------------------------------------------------------------ actions
    def act(self, kind, arg):
        env = self.env
        x = self.s.x
        n0 = self.cap.read()
        t = time.monotonic()
        if kind == "key":
            combo, _, times = arg.partition("*")
            combo = "+".join(KEYPAD.get(k, k) for k in combo.split("+"))
            last, when = self.last_key
            if self.cap.records:
                when = max(when, self.cap.records[-1]["t"])
            if combo.split("+")[-1] == last and t - when < REPRESS:
                # Orca takes a second press of one key for a double press when it comes within
                # 0.5 s of the time Orca handled the first one (it may be busy for a while)
                time.sleep(REPRESS - (t - when))
                t = time.monotonic()
            subprocess.run(["xdotool", "key", "--clearmodifiers", "--repeat", times or "1", "--delay", "120",
                            combo], env=env, timeout=10, check=True)
            self.last_key = (combo.split("+")[-1], time.monotonic())
        elif kind == "type":
            subprocess.run(["xdotool", "type", "--delay", "60", arg], env=env, timeout=60, check=True)
        elif kind == "click":
            gx, gy, gw, gh = x.geometry(self.wid)
            ox, oy = gx + gw - CLIENT_W, gy + gh - CLIENT_H
            if "," in arg:
                cx, cy = (int(v) for v in arg.split(","))
            else:
                i = int(arg)
                cx, cy = SQ_X[i % 8] + SQ // 2, SQ_Y[i // 8] + SQ // 2
            sw, sh = x.screen_size
            # a hand's click: the button is held down for a while (CLICK_HOLD), which also gives
            # at-spi2-registryd, which polls the pointer, time to report the press to Orca
            subprocess.run(["xdotool", "mousemove", "--sync", str(ox + cx), str(oy + cy), "mousedown", "1",
                            "sleep", "%.3f" % CLICK_HOLD, "mouseup", "1",
                            "mousemove", str(sw - 1), str(sh - 1)], env=env, timeout=10, check=True)
        elif kind == "wait":
            time.sleep(int(arg) / 1000.0)
        label = "%s:%s" % (kind, arg)
        if kind == "type" and " " in arg:
            label = 'type:"%s"' % arg
        ok = self._settle(t, label)
        self.blocks.append(self._block(label, self.cap.records[n0:], t, ok))

    def _block(self, action, records, t0, settled):
        return {"action": action, "seconds": round(time.monotonic() - t0, 3), "settled": settled,
                "said": [{"kind": r["kind"], "text": r.get("text"), "at": round(r["t"] - t0, 3)}
                         for r in records if r["kind"] != "ready"]}

    # ------------------------------------------------------------ teardown
    def stop(self):
        left = {}
        if self.orca is not None and self.orca.poll() is None:
            # Orca's SIGTERM handler (it says "Screen reader off." and quits) is Python code:
            # it runs when Orca's main loop next runs Python, so wake the loop with a probe.
            self.orca.send_signal(signal.SIGTERM)
            try:
                if self.cap is not None:
                    self.cap.probe(0.5)
                self.orca.wait(3)
            except (subprocess.TimeoutExpired, OSError):
                pass
            rest = end_session(self.orca.pid, self.orca, grace=1.0)
            if rest:
                left["orca"] = rest
        if self.cap is not None:
            self.cap.read()
            self.cap.close()
        if self.app is not None:
            rest = end_session(self.app.pid, self.app, grace=2.0)
            if rest:
                left["program"] = rest
        if self.s is not None:
            self.s.procs = [(n, p) for (n, p) in self.s.procs if p not in (self.orca, self.app)]
            left.update(self.s.stop())
        return left


def _other_orcas():
    me = os.getuid()
    return [pid for pid, name, uid, _ in live_processes() if name == "orca" and uid == me]


def transcript(blocks):
    lines = []
    for b in blocks:
        flag = "" if b["settled"] else "  (NOT SETTLED: still talking or no idle answer)"
        lines.append("== %s  [%.2f s]%s" % (b["action"], b["seconds"], flag))
        for u in b["said"]:
            if u["kind"] == "stop":
                continue
            lines.append("   %s %s" % (SHOWN.get(u["kind"], u["kind"]), json.dumps(u["text"], ensure_ascii=False)))
    return lines


def one_run(a, actions, index):
    r = Run(a, index)
    t0 = time.monotonic()
    err = None
    try:
        r.start()
        for kind, arg in actions:
            if r.app.poll() is not None:
                r.notes.append("the program exited (status %s) before %s:%s; the rest was skipped"
                               % (r.app.returncode, kind, arg))
                break
            r.act(kind, arg)
    except (HarnessError, XTimeout, RuntimeError, subprocess.SubprocessError, OSError, xerror.XError) as e:
        err = "%s: %s" % (type(e).__name__, e)
    finally:
        left = r.stop()
    if left:
        r.notes.append("needed SIGKILL: %s" % left)
    r.timing["total"] = time.monotonic() - t0
    return r, err


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("program")
    ap.add_argument("--actions", default="", help='e.g. "key:Tab key:Tab click:43 key:Return"')
    ap.add_argument("--set", action="append", default=[], metavar="NAME=JSON",
                    help="an Orca setting, e.g. --set enableKeyEcho=false")
    ap.add_argument("--quiet-ms", type=int, default=300,
                    help="an action is over when Orca is idle and said nothing for this long (300)")
    ap.add_argument("--limit-ms", type=int, default=10000, help="give up waiting for quiet after (10000)")
    ap.add_argument("--repeat", type=int, default=1, help="run the whole sequence N times and compare")
    ap.add_argument("--json", metavar="FILE", help="write the transcript(s) as JSON")
    ap.add_argument("--orca-debug", metavar="FILE", help="also write Orca's own debug log (large)")
    ap.add_argument("--keep", action="store_true", help="keep the run folder(s) under /tmp/orca-work")
    ap.add_argument("--language", metavar="LANGUAGE",
                    help="the desktop's language for Orca and the program, e.g. de: LANGUAGE, and LANG its locale, "
                         "made for the run")
    a = ap.parse_args()
    try:
        actions = parse_actions(a.actions)
    except ValueError as e:
        ap.error(str(e))
    a.settings = {}
    for s in a.set:
        name, sep, val = s.partition("=")
        if not sep:
            ap.error("--set NAME=JSON")
        try:
            a.settings[name] = json.loads(val)
        except ValueError:
            a.settings[name] = val
    a.program = os.path.abspath(a.program)
    if not os.access(a.program, os.X_OK):
        ap.error("%s is not an executable program" % a.program)
    for tool in ("Xvfb", "dbus-daemon", "xdotool", "openbox", "/usr/bin/orca"):
        if not shutil.which(tool):
            print("hear.py: %s is missing (apt-get install orca xvfb xdotool openbox)" % tool, file=sys.stderr)
            return 1

    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))   # so that teardown still runs
    os.makedirs(WORK, exist_ok=True)
    lock = open(os.path.join(WORK, "hear.lock"), "w")
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except BlockingIOError:
        print("hear.py: waiting for another hear.py run to finish (one Orca per user)", file=sys.stderr)
        fcntl.flock(lock, fcntl.LOCK_EX)

    version = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "orca"], capture_output=True,
                             text=True).stdout or "?"
    print("hear.py: Orca %s, program %s" % (version, a.program))
    runs, texts, failed = [], [], False
    for k in range(1, a.repeat + 1):
        try:
            r, err = one_run(a, actions, k)
        except (KeyboardInterrupt, SystemExit):
            print("hear.py: interrupted; everything this run started has been ended", file=sys.stderr)
            raise
        runs.append(r)
        head = "-- run %d of %d" % (k, a.repeat) if a.repeat > 1 else "--"
        print("%s  desktop %.2f s, Orca ready %.2f s, program window %.2f s, total %.2f s" % (
            head, r.timing.get("desktop", 0), r.timing.get("orca", 0), r.timing.get("program_mapped", 0),
            r.timing["total"]))
        lines = transcript(r.blocks)
        print("\n".join(lines))
        for n in r.notes:
            print("note: %s" % n)
        if err:
            failed = True
            print("hear.py: FAILED: %s (logs in %s)" % (err, r.run_dir))
        elif not a.keep:
            shutil.rmtree(r.run_dir, ignore_errors=True)
        else:
            print("run folder kept: %s" % r.run_dir)
        texts.append([(b["action"], [(u["kind"], u["text"]) for u in b["said"] if u["kind"] != "stop"])
                      for b in r.blocks])
        sys.stdout.flush()
        if failed:
            break
    if a.json:
        with open(a.json, "w") as f:
            json.dump({"orca": version, "program": a.program, "actions": a.actions,
                       "runs": [{"blocks": r.blocks, "timing": r.timing, "notes": r.notes} for r in runs]},
                      f, indent=1, ensure_ascii=False)
    if failed:
        return 1
    if a.repeat > 1:
        same = all(t == texts[0] for t in texts[1:])
        print("== %d runs: %s" % (a.repeat, "the same utterances in every run" if same
                                   else "the utterances DIFFER between runs"))
        if not same:
            for k, t in enumerate(texts[1:], 2):
                for (b0, b1) in zip(texts[0], t):
                    if b0 != b1:
                        print("   run 1 vs run %d at %s: %s / %s" % (k, b0[0], b0[1], b1[1]))
            return 3
    return 0


if __name__ == "__main__":
    sys.exit(main())
