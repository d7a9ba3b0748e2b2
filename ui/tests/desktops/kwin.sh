# The desktop driver for KWin 5.27 and 6.3 (see matrix.sh): kwin_x11 on an Xvfb of our
# own, or kwin_wayland with its own XWayland, its output a window on an Xvfb of our own.
# KWin tells its windows and the active one to a script loaded over D-Bus; kwin_x11
# takes screenshots (ScreenShot2), and kwin_wayland's are those of the Xvfb its output
# is drawn on: KWin 6 takes none without OpenGL, which it has only on a graphics
# device (a DRM render node, which a headless machine lacks), and draws with QPainter.
# Under kwin_x11 the test clicks and types with xdotool and launches with a startup id,
# as Plasma's launcher does on X11; under kwin_wayland it uses kwin_client (KWin's fake
# input, and the activation token Plasma's launcher asks for on Wayland).
# shellcheck shell=bash

kwin_mode=${desktop#kwin-}

desktop_start() {
    export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=$kwin_mode KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1
    # No animations: a screenshot shows the desktop at rest.
    printf '[KDE]\nAnimationDurationFactor=0\n' >"$XDG_CONFIG_HOME/kdeglobals"
    # KWin serves its fake input and counts a token as the shell's only for a program
    # whose desktop file asks for them, as Plasma's shell does. KWin 6 finds desktop
    # files through the applications menu, which the Plasma session names
    # (XDG_MENU_PREFIX=plasma-) and Debian installs with Plasma; this session has its
    # own, of every desktop file.
    mkdir -p "$work/usr/share/applications" "$XDG_CONFIG_HOME/menus"
    printf '%s\n' '[Desktop Entry]' 'Type=Application' 'Name=Zellan tests' 'NoDisplay=true' \
        "Exec=$work/kwin_client" 'X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input,org_kde_plasma_window_management' \
        >"$work/usr/share/applications/zellan-kwin-client.desktop"
    printf '%s\n' '<!DOCTYPE Menu PUBLIC "-//freedesktop//DTD Menu 1.0//EN"' \
        '  "http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd">' \
        '<Menu><Name>Applications</Name><DefaultAppDirs/><Include><All/></Include></Menu>' \
        >"$XDG_CONFIG_HOME/menus/applications.menu"
    if [ "$kwin_mode" = x11 ]; then
        x11_server "$1" "$2"
        kwin_x11 >"$work/kwin.log" 2>&1 &
        x11_window_manager kwin
    else
        x11_server "$1" "$2"
        KWIN_OUTPUT=$DISPLAY
        unset DISPLAY
        # The package's binary carries a file capability (cap_sys_resource) that this
        # kind of machine refuses to run; a copy carries none.
        cp /usr/bin/kwin_wayland "$work/kwin_wayland"
        printf '#!/bin/sh\nprintf %%s "$DISPLAY" >%s/kwin-display\n' "$work" >"$work/kwin-ready"
        chmod +x "$work/kwin-ready"
        "$work/kwin_wayland" --x11-display "$KWIN_OUTPUT" --xwayland --width "$1" --height "$2" --socket wayland-0 \
            --no-lockscreen --no-global-shortcuts --no-kactivities "$work/kwin-ready" >"$work/kwin.log" 2>&1 &
        # KWin starts the programs named on its command line once its XWayland runs.
        local tries
        for ((tries = 0; tries < 300; tries++)); do
            [ -s "$work/kwin-display" ] && break
            sleep 0.1
        done
        [ -s "$work/kwin-display" ] || fail "kwin_wayland did not start: $(tail -n 5 "$work/kwin.log")"
        export WAYLAND_DISPLAY=wayland-0 DISPLAY
        DISPLAY=$(cat "$work/kwin-display")
        # kwin_client, for the whole session, answering through two pipes.
        mkfifo "$work/hand.in" "$work/hand.out"
        "$work/kwin_client" <"$work/hand.in" >"$work/hand.out" 2>"$work/kwin_client.log" &
        exec {HAND_IN}>"$work/hand.in" {HAND_OUT}<"$work/hand.out"
    fi
}
# Has kwin_client do $*, and prints its answer.
hand() {
    local answer
    echo "$*" >&"$HAND_IN"
    read -r answer <&"$HAND_OUT" || fail "kwin_client ended: $(cat "$work/kwin_client.log")"
    echo "$answer"
}

# Runs KWin script $1 and prints what it printed (console.log), once it has. The script
# finds the windows in `windows` and the active one in `activeWindow`: KWin 6 renamed
# them (workspace.windowList(), workspace.activeWindow; KWin 5.27 has clientList() and
# activeClient), and serves a loaded script at /Scripting/ScriptN, not at /N.
kwin_script() {
    local mark file id tries
    mark=zellan-test-$(date +%s%N)
    file=$work/$mark.js
    {
        echo 'const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();'
        echo 'const activeWindow = workspace.activeWindow !== undefined ? workspace.activeWindow : workspace.activeClient;'
        echo "${1//console.log(/console.log(\"$mark\", }"
        echo "console.log(\"$mark end\");"
    } >"$file"
    id=$(gdbus call --session --dest org.kde.KWin --object-path /Scripting --method org.kde.kwin.Scripting.loadScript \
        "$file" "$mark" | grep -o '[0-9]\+')
    gdbus call --session --dest org.kde.KWin --object-path "/Scripting/Script$id" --method org.kde.kwin.Script.run \
        >/dev/null 2>&1 ||
        gdbus call --session --dest org.kde.KWin --object-path "/$id" --method org.kde.kwin.Script.run >/dev/null
    for ((tries = 0; tries < 100; tries++)); do
        grep -q "^js: $mark end" "$work/kwin.log" && break
        sleep 0.02
    done
    gdbus call --session --dest org.kde.KWin --object-path /Scripting --method org.kde.kwin.Scripting.unloadScript \
        "$mark" >/dev/null
    rm -f "$file"
    sed -n "s/^js: $mark //p" "$work/kwin.log" | grep -v '^end$'
}

if [ "$kwin_mode" = wayland ]; then
    desktop_launch() {
        local name=$1 token
        shift
        token=$(hand token org.zellan.zellan)
        run_exec_line "$name" "XDG_ACTIVATION_TOKEN=$token" "$@"
    }
    desktop_click() { hand click "$1" "$2" >/dev/null; }
    desktop_return() { hand key 28 >/dev/null; }
fi
# X11 windows are measured by their X server, which knows where their contents lie in
# KWin's frame; a Wayland window's buffer is its contents (KWin draws its frame). A
# program's windows are all of one kind, and KWin 6 no longer tells a script which
# (windowId is gone): a process without X11 windows has Wayland ones.
desktop_windows() {
    local x11
    x11=$(x11_windows_of "$1")
    if [ -n "$x11" ]; then
        echo "$x11"
        return
    fi
    kwin_script "for (const w of windows) if (w.pid === $1) {
            const b = w.bufferGeometry;
            console.log('wayland', b.x, b.y, b.width, b.height);
        }"
}
desktop_look() {
    kwin_script "for (const w of windows) if (w.pid === $1 && w.normalWindow)
            console.log(w.noBorder ? 'no' : 'yes', w.maximizable ? 'yes' : 'no');" | head -n 1
}
desktop_active_pid() {
    kwin_script "console.log(activeWindow ? activeWindow.pid : 0);"
}
desktop_pick() {
    kwin_script "for (const w of windows) if (w.pid === $1 && w.normalWindow) {
            if (workspace.activeWindow !== undefined) workspace.activeWindow = w; else workspace.activeClient = w;
        }" >/dev/null || true
}
# kwin_wayland: its output, drawn in a window at the top left of its Xvfb, is the
# whole screen. kwin_x11: ScreenShot2 writes the picture's pixels into a pipe and tells
# their layout.
if [ "$kwin_mode" = wayland ]; then
    desktop_screenshot() { DISPLAY=$KWIN_OUTPUT x11_screenshot "$1"; }
else
    desktop_screenshot() {
        /usr/bin/python3 - "$1" <<'EOF' || fail "KWin took no screenshot"
import os, subprocess, sys
import dbus
bus = dbus.SessionBus()
screenshot = dbus.Interface(bus.get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2"), "org.kde.KWin.ScreenShot2")
read_end, write_end = os.pipe()
layout = screenshot.CaptureWorkspace({"native-resolution": True}, dbus.types.UnixFd(write_end))
os.close(write_end)
with os.fdopen(read_end, "rb") as pipe:
    pixels = pipe.read()
width, height, stride = int(layout["width"]), int(layout["height"]), int(layout["stride"])
rows = b"".join(pixels[y * stride:y * stride + width * 4] for y in range(height))
# QImage's 32-bit formats hold B, G, R, A in memory.
subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8", "bgra:-", "-alpha", "off", sys.argv[1]],
               input=rows, check=True)
EOF
    }
fi
