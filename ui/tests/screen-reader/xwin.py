"""The X11 side of hear.py: one connection that watches the root window.

Everything waits on X events (select() on the connection's socket), never on a
polling interval:
  * MapNotify / UnmapNotify / DestroyNotify of top-level windows (SubstructureNotify
    on the root window);
  * DAMAGE events of every top-level window, created at its CreateNotify, which
    hear.py's paint barrier waits for: a synthetic 1x1 Expose sent to a Qt window
    makes Qt flush that pixel after it has delivered every input event queued before
    it and painted every pending update, so the DAMAGE event covering that pixel marks
    a point where the program has handled the input and painted the result.

Runs under /usr/bin/python3 (Debian's python3-xlib).
"""
import collections
import select
import time

try:
    from Xlib import X, display as xdisplay, error as xerror
    from Xlib.ext import xtest  # noqa: F401  (registers the extension methods)
except ImportError as e:   # the python3 on PATH may be a build without Debian's packages
    raise SystemExit("%s: run hear.py with /usr/bin/python3 (Debian's python3-xlib); this is %s"
                     % (e, __import__("sys").executable))


class XTimeout(Exception):
    pass


class XConn:
    def __init__(self, name):
        self.d = xdisplay.Display(name)
        self.root = self.d.screen().root
        self.screen_size = (self.d.screen().width_in_pixels, self.d.screen().height_in_pixels)
        if not self.d.has_extension("XTEST"):
            raise RuntimeError("the X server lacks XTEST")
        self.has_damage = self.d.has_extension("DAMAGE")
        if self.has_damage:
            from Xlib.ext import damage  # noqa: F401
            self.d.damage_query_version()
            self._damage_event = self.d.extension_event.DamageNotify
        self.atom = {n: self.d.intern_atom(n) for n in ("_NET_WM_PID",)}
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.damages = {}       # window id -> deque of (serial, time, x, y, w, h), newest last
        self.damage_serial = 0  # DAMAGE events received so far, all windows
        self._damage_obj = {}
        self.d.sync()
        for w in self.root.query_tree().children:   # windows that exist already
            self.watch(w.id)

    def watch(self, wid):
        """Report the DAMAGE of window wid from now on."""
        if self.has_damage and wid not in self._damage_obj:
            try:
                self._damage_obj[wid] = self.d.create_resource_object("window", wid).damage_create(0)
            except xerror.XError:
                pass

    def _handle(self, ev, now):
        t = ev.type
        if t == X.CreateNotify and ev.parent == self.root:
            self.watch(ev.window.id)
        elif t == X.DestroyNotify and ev.event == self.root:
            self._damage_obj.pop(ev.window.id, None)
            self.damages.pop(ev.window.id, None)
        elif self.has_damage and t == self._damage_event:
            a = ev.area
            self.damage_serial += 1
            lst = self.damages.setdefault(ev.drawable.id, collections.deque(maxlen=4096))
            lst.append((self.damage_serial, now, a.x, a.y, a.width, a.height))

    def pump(self, timeout=0.0):
        """Handle every queued event; then wait up to timeout for more (one select)."""
        n = 0
        while self.d.pending_events():
            self._handle(self.d.next_event(), time.monotonic())
            n += 1
        if n == 0 and timeout > 0:
            r, _, _ = select.select([self.d.fileno()], [], [], timeout)
            if r:
                while self.d.pending_events():
                    self._handle(self.d.next_event(), time.monotonic())
                    n += 1
        return n

    def wait(self, pred, timeout, what="condition"):
        """Block on X events until pred() is true; XTimeout after timeout seconds."""
        end = time.monotonic() + timeout
        self.pump()
        while not pred():
            left = end - time.monotonic()
            if left <= 0:
                raise XTimeout("timed out after %.1f s waiting for %s" % (timeout, what))
            self.pump(min(left, 1.0))
        return True

    def window(self, wid):
        return self.d.create_resource_object("window", wid)

    def pid_of(self, wid):
        try:
            p = self.window(wid).get_full_property(self.atom["_NET_WM_PID"], X.AnyPropertyType)
            return int(p.value[0]) if p and len(p.value) else None
        except xerror.XError:
            return None

    def geometry(self, wid):
        """(x, y, width, height) of a window in root coordinates."""
        w = self.window(wid)
        g = w.get_geometry()
        x, y = self.position(w)
        return x, y, g.width, g.height

    def position(self, w):
        t = self.root.translate_coords(w, 0, 0)
        return t.x, t.y

    def move(self, x, y):
        self.d.xtest_fake_input(X.MotionNotify, x=int(x), y=int(y))
        self.d.sync()

    def close(self):
        try:
            self.d.close()
        except Exception:
            pass
