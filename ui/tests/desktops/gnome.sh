# The desktop driver for GNOME Shell 43 and 48 (see matrix.sh): gnome-shell --x11 on an
# Xvfb of our own, or gnome-shell --wayland --headless with a virtual monitor and its
# own XWayland. It runs in unsafe mode, which lets the test evaluate script in the shell
# (org.gnome.Shell.Eval) and take screenshots: the shell reads its windows, clicks and
# types through Clutter's virtual input devices, and launches the game with its own
# launch context, as its application grid does. As in a GNOME session, the session bus
# starts the desktop portal when a program asks for it: Qt reads the layout of the
# title bar's buttons and its font from it where it draws GNOME's title bar itself.
# shellcheck shell=bash

gnome_mode=${desktop#gnome-}

# Evaluates JavaScript in the shell and prints its result (JSON).
shell_eval() {
    local reply
    reply=$(gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval "$1") || return 1
    [[ $reply == "(true, '"* ]] || { echo "gnome.sh: the shell could not evaluate $1: $reply" >&2; return 1; }
    reply=${reply#"(true, '"}
    echo "${reply%"')"}"
}
# As shell_eval, for a string result: without its quotes, one line for each part
# separated by ';'.
shell_text() {
    local text
    text=$(shell_eval "$1") || return 1
    text=${text#\"}
    text=${text%\"}
    tr ';' '\n' <<<"$text"
}

desktop_start() {
    export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=$gnome_mode
    local -a mode_args
    local tries
    if [ "$gnome_mode" = x11 ]; then
        x11_server "$1" "$2"
        mode_args=(--x11)
    else
        unset DISPLAY
        mode_args=(--wayland --headless --virtual-monitor "${1}x${2}" --wayland-display wayland-0)
        export WAYLAND_DISPLAY=wayland-0
    fi
    gnome-shell "${mode_args[@]}" --unsafe-mode --sm-disable >"$work/gnome-shell.log" 2>&1 &
    SHELL_PID=$!
    for ((tries = 0; tries < 600; tries++)); do
        [ "$(shell_eval 'Main.layoutManager._startingUp' 2>/dev/null)" = false ] && break
        kill -0 "$SHELL_PID" 2>/dev/null || fail "gnome-shell ended at once: $(tail -n 5 "$work/gnome-shell.log")"
        sleep 0.1
    done
    ((tries < 600)) || fail "gnome-shell did not start: $(tail -n 5 "$work/gnome-shell.log")"
    # The shell's own X display, under Wayland: mutter picks one of :0 to :49.
    if [ "$gnome_mode" = wayland ]; then
        DISPLAY=$(shell_text "imports.gi.GLib.getenv('DISPLAY')")
        export DISPLAY
    fi
    # What the session bus starts (the portal) runs in the session, as GNOME's session
    # manager has it.
    dbus-update-activation-environment DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE \
        ${WAYLAND_DISPLAY:+WAYLAND_DISPLAY} || fail "the session bus took no environment"
    # Out of the overview it starts in, without notifications over the windows and
    # without animations, so that a screenshot shows the desktop at rest.
    shell_eval "(function () {
        const { Clutter, Gio, GLib, Meta, St } = imports.gi;
        const seat = Clutter.get_default_backend().get_default_seat();
        St.Settings.get().inhibit_animations();
        Main.overview.hide();
        Main.messageTray.bannerBlocked = true;
        global.zellanTest = {
            pointer: seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE),
            keyboard: seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE),
            launches: {},
            windows(pid) {
                return global.get_window_actors().map(actor => actor.meta_window)
                    .filter(window => window.get_pid() === pid)
                    .map(window => {
                        const x11 = window.get_client_type() === Meta.WindowClientType.X11;
                        const r = x11 ? window.frame_rect_to_client_rect(window.get_frame_rect())
                                      : window.get_frame_rect();
                        // mutter draws title bars for X11 windows alone.
                        return [x11 ? 'x11' : 'wayland', r.x, r.y, r.width, r.height,
                                x11 && window.decorated ? 'yes' : 'no', window.can_maximize() ? 'yes' : 'no'].join(' ');
                    }).join(';');
            },
            click(x, y) {
                const time = GLib.get_monotonic_time();
                this.pointer.notify_absolute_motion(time, x, y);
                this.pointer.notify_button(time + 1000, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.PRESSED);
                this.pointer.notify_button(time + 2000, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.RELEASED);
            },
            key(keyval) {
                const time = GLib.get_monotonic_time();
                this.keyboard.notify_keyval(time, keyval, Clutter.KeyState.PRESSED);
                this.keyboard.notify_keyval(time + 1000, keyval, Clutter.KeyState.RELEASED);
            },
            // The application grid's way: the shell's launch context, with a startup id
            // (the activation token on Wayland) for the time of the launch.
            launch(name, file, changes) {
                const info = Gio.DesktopAppInfo.new_from_filename(file);
                const context = global.create_app_launch_context(global.display.get_current_time_roundtrip(), -1);
                for (const change of changes) {
                    if (change.startsWith('-')) context.unsetenv(change.substring(1));
                    else context.setenv(change.split('=')[0], change.substring(change.indexOf('=') + 1));
                }
                const [fd, errors] = GLib.file_open_tmp('launch-XXXXXX');
                const launch = { pid: 0, status: null, errors };
                this.launches[name] = launch;
                info.launch_uris_as_manager_with_fds([], context,
                    GLib.SpawnFlags.SEARCH_PATH | GLib.SpawnFlags.DO_NOT_REAP_CHILD, null, (appInfo, pid) => {
                        launch.pid = pid;
                        GLib.child_watch_add(GLib.PRIORITY_DEFAULT, pid, (child, status) => { launch.status = status; });
                    }, -1, -1, fd);
                GLib.close(fd);
            },
        };
    })()" >/dev/null || fail "the shell took no test script"
}

desktop_launch() {
    local name=$1 changes='' change
    shift
    for change in "$@"; do changes+="'$change',"; done
    shell_eval "global.zellanTest.launch('$name', '$desktop_file', [$changes])" >/dev/null ||
        fail "gnome-shell could not launch $desktop_file"
}
desktop_launch_pid() { shell_eval "global.zellanTest.launches['$1'].pid"; }
desktop_launch_status() {
    local status tries
    for ((tries = 0; tries < 300; tries++)); do
        status=$(shell_eval "global.zellanTest.launches['$1'].status")
        [ "$status" != null ] && break
        sleep 0.1
    done
    [ "$status" != null ] || { echo "still running"; return; }
    if (((status & 0x7f) == 0)); then echo $((status >> 8)); else echo "signal $((status & 0x7f))"; fi
}
desktop_launch_errors() { cat "$(shell_text "global.zellanTest.launches['$1'].errors")"; }
desktop_windows() { shell_text "global.zellanTest.windows($1)" | cut -d' ' -f1-5; }
desktop_look() {
    local kind x y w h decorated maximisable
    while read -r kind x y w h decorated maximisable; do
        if ((w >= CLIENT_WIDTH && w <= CLIENT_WIDTH + 20 && h > CLIENT_HEIGHT)); then echo "$decorated $maximisable"; return; fi
    done < <(shell_text "global.zellanTest.windows($1)")
}
desktop_launches_pending() { shell_eval "imports.gi.Shell.WindowTracker.get_default().get_startup_sequences().length"; }
desktop_active_pid() { shell_eval "global.display.focus_window ? global.display.focus_window.get_pid() : 0"; }
desktop_pick() {
    shell_eval "global.get_window_actors().map(a => a.meta_window).filter(w => w.get_pid() === $1)
        .forEach(w => w.activate(global.get_current_time()))" >/dev/null
}
desktop_click() { shell_eval "global.zellanTest.click($1, $2)" >/dev/null; }
desktop_return() { shell_eval "global.zellanTest.key(imports.gi.Clutter.KEY_Return)" >/dev/null; }
desktop_screenshot() {
    gdbus call --session --dest org.gnome.Shell.Screenshot --object-path /org/gnome/Shell/Screenshot \
        --method org.gnome.Shell.Screenshot.Screenshot false false "$1" >/dev/null
}
