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


def live_processes():
    """(pid, name, uid, the fields of /proc/PID/stat after the name) of every process
    that has not ended."""
    for d in os.listdir("/proc"):
        if not d.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % d) as f:
                s = f.read()
            uid = os.stat("/proc/%s" % d).st_uid
        except OSError:
            continue
        fields = s[s.rindex(")") + 2:].split()
        if fields[0] != "Z":
            yield int(d), s[s.index("(") + 1:s.rindex(")")], uid, fields


def _session_members(sid):
    """PIDs of live processes whose session id is sid."""
    return [pid for pid, _, _, fields in live_processes() if int(fields[3]) == sid]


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
        number = self._start_reporting("Xvfb", "xvfb.log", lambda fd: [
            "Xvfb", "-screen", "0", self.screen, "-nolisten", "tcp", "-noreset", "-displayfd", str(fd)])
        self.display = ":" + number

        self.env = {
            "DISPLAY": self.display,
            "XDG_RUNTIME_DIR": self.run_dir + "/xdg",
            "HOME": self.run_dir + "/home",
            "LANG": "C.UTF-8",
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        }
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_reporting("dbus-daemon", "dbus.log", lambda fd: [
            "dbus-daemon", "--session", "--nofork", "--nopidfile",
            "--address=unix:path=%s/bus" % self.run_dir, "--print-address=%d" % fd], self.env)
        self.x = XConn(self.display)
        return self

    def _start_reporting(self, name, log_name, argv_for, env=None):
        """Starts the program argv_for(fd) gives, which writes a line on descriptor fd
        once it is ready, in a session of its own with its output in log_name; returns
        that line."""
        r, w = os.pipe()
        with open(os.path.join(self.run_dir, log_name), "wb") as log:
            proc = subprocess.Popen(argv_for(w), pass_fds=(w,), stdin=subprocess.DEVNULL, stdout=log,
                                    stderr=subprocess.STDOUT, env=env, start_new_session=True)
        os.close(w)
        self.procs.append((name, proc))
        line = _read_line(r, 10)
        os.close(r)
        if not line:
            raise RuntimeError("%s did not start; see %s/%s" % (name, self.run_dir, log_name))
        return line.strip()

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
