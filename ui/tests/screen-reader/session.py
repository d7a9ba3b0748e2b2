"""A private desktop for hear.py: Xvfb and a D-Bus session bus of its own.

  * Xvfb (-noreset) on a display it picks itself, ready when it writes the display's
    number to -displayfd, so that runs side by side never race for a number;
  * a private D-Bus session bus (dbus-daemon --nofork), ready when it prints its
    address;
  * an X connection watching the root window (xwin.py).
Every process is started in a session of its own (setsid); `stop` ends the processes
of those sessions, each by its PID, in the reverse order of their start.
"""
import os
import select
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xwin import XConn  # noqa: E402


def _session_members(sid):
    """PIDs of live processes whose session id is sid."""
    pids = []
    for d in os.listdir("/proc"):
        if not d.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % d) as f:
                s = f.read()
        except OSError:
            continue
        fields = s[s.rindex(")") + 2:].split()
        if int(fields[3]) == sid and fields[0] != "Z":
            pids.append(int(d))
    return pids


def end_session(sid, popen=None, grace=2.0):
    """SIGTERM every process of session sid (started by us), SIGKILL after grace.
    Returns the PIDs that needed SIGKILL."""
    pids = _session_members(sid)
    for p in sorted(pids, key=lambda p: p != sid):   # children are ended with the leader
        try:
            os.kill(p, signal.SIGTERM)
        except ProcessLookupError:
            pass
    end = time.monotonic() + grace
    if popen is not None:
        try:
            popen.wait(max(0.0, end - time.monotonic()))
        except subprocess.TimeoutExpired:
            pass
    while time.monotonic() < end and _session_members(sid):
        time.sleep(0.02)
    left = _session_members(sid)
    for p in left:
        try:
            os.kill(p, signal.SIGKILL)
        except ProcessLookupError:
            pass
    if popen is not None:
        try:
            popen.wait(2)
        except subprocess.TimeoutExpired:
            pass
    return left


class Session:
    def __init__(self, run_dir, screen="1280x1024x24"):
        self.run_dir = run_dir
        self.screen = screen
        self.display = None
        self.procs = []          # (name, Popen) in start order
        self.x = None
        self.env = {}

    def start(self):
        for d in (self.run_dir, self.run_dir + "/xdg", self.run_dir + "/home"):
            os.makedirs(d, exist_ok=True)
            os.chmod(d, 0o700)
        r, w = os.pipe()
        with open(self.run_dir + "/xvfb.log", "wb") as log:
            xvfb = subprocess.Popen(
                ["Xvfb", "-screen", "0", self.screen, "-nolisten", "tcp", "-noreset", "-displayfd", str(w)],
                pass_fds=(w,), stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                start_new_session=True)
        os.close(w)
        self.procs.append(("Xvfb", xvfb))
        number = _read_line(r, 10)
        os.close(r)
        if not number:
            raise RuntimeError("Xvfb did not start; see %s/xvfb.log" % self.run_dir)
        self.display = ":" + number.strip()

        self.env = {
            "DISPLAY": self.display,
            "XDG_RUNTIME_DIR": self.run_dir + "/xdg",
            "HOME": self.run_dir + "/home",
            "LANG": "C.UTF-8",
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        }
        r, w = os.pipe()
        with open(self.run_dir + "/dbus.log", "wb") as log:
            dbus = subprocess.Popen(
                ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                 "--address=unix:path=%s/bus" % self.run_dir, "--print-address=%d" % w],
                pass_fds=(w,), stdin=subprocess.DEVNULL, stdout=log,
                stderr=subprocess.STDOUT, env=self.env, start_new_session=True)
        os.close(w)
        self.procs.append(("dbus-daemon", dbus))
        addr = _read_line(r, 10)
        os.close(r)
        if not addr:
            raise RuntimeError("dbus-daemon did not start; see %s/dbus.log" % self.run_dir)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = addr.strip()
        self.x = XConn(self.display)
        return self

    def stop(self):
        """Ends every process started, the last first; returns those that needed SIGKILL."""
        left = {}
        if self.x:
            self.x.close()
            self.x = None
        for name, p in reversed(self.procs):
            rest = end_session(p.pid, p)
            if rest:
                left[name] = rest
        self.procs = []
        return left


def _read_line(fd, timeout):
    end = time.monotonic() + timeout
    buf = b""
    while not buf.endswith(b"\n"):
        left = end - time.monotonic()
        if left <= 0:
            return None
        r, _, _ = select.select([fd], [], [], left)
        if not r:
            return None
        chunk = os.read(fd, 256)
        if not chunk:
            return None
        buf += chunk
    return buf.decode()
