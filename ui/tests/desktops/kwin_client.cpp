// The hand and the launcher of the desktop tests under KWin on Wayland, where no
// program outside the compositor can give input. It reads commands from standard
// input, one a line, and answers each with a line when it is done:
//   click X Y     moves the pointer to X, Y of the screen and clicks the left button
//                 (KWin's fake input); answers "ok"
//   key CODE      presses and releases the key of Linux key code CODE; answers "ok"
//   token APP_ID  answers an activation token for launching APP_ID, asked for as
//                 Plasma's launcher asks (xdg activation)
// It runs as long as the test: KWin's seat has a pointer only while a fake input
// device exists, and a client loses its pointer, with the clicks on its way, when the
// seat loses it.
// KWin serves both protocols to a program only when a desktop file whose Exec is the
// program's path lists them in X-KDE-Wayland-Interfaces, as Plasma's shell does; it
// counts a program that may use org_kde_plasma_window_management as the shell, whose
// tokens may bring any window to the front. The tests write that desktop file.
#include "fake-input-client-protocol.h"
#include "xdg-activation-v1-client-protocol.h"

#include <wayland-client.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Globals {
    org_kde_kwin_fake_input* fakeInput = nullptr;
    xdg_activation_v1* activation = nullptr;
};

void Announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        globals->fakeInput = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
    else if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0)
        globals->activation =
            static_cast<xdg_activation_v1*>(wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
}

void Withdrawn(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {Announced, Withdrawn};

void TokenDone(void* data, xdg_activation_token_v1*, const char* token) { *static_cast<std::string*>(data) = token; }

const xdg_activation_token_v1_listener kTokenListener = {TokenDone};

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "kwin_client: no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (globals.fakeInput == nullptr || globals.activation == nullptr) {
        std::fprintf(stderr, "kwin_client: KWin offers this program no fake input or no xdg activation\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(globals.fakeInput, "Zellan tests", "drive the game");
    wl_display_roundtrip(display);

    constexpr uint32_t kLeftButton = 0x110;  // BTN_LEFT
    char line[512];
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        char command[16] = "";
        char argument[400] = "";
        int x = 0;
        int y = 0;
        std::string answer = "ok";
        if (std::sscanf(line, "click %d %d", &x, &y) == 2) {
            org_kde_kwin_fake_input_pointer_motion_absolute(globals.fakeInput, wl_fixed_from_int(x), wl_fixed_from_int(y));
            org_kde_kwin_fake_input_button(globals.fakeInput, kLeftButton, 1);
            org_kde_kwin_fake_input_button(globals.fakeInput, kLeftButton, 0);
        } else if (std::sscanf(line, "key %d", &x) == 1) {
            org_kde_kwin_fake_input_keyboard_key(globals.fakeInput, static_cast<uint32_t>(x), 1);
            org_kde_kwin_fake_input_keyboard_key(globals.fakeInput, static_cast<uint32_t>(x), 0);
        } else if (std::sscanf(line, "%15s %399s", command, argument) == 2 && std::strcmp(command, "token") == 0) {
            answer.clear();
            xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(globals.activation);
            xdg_activation_token_v1_add_listener(request, &kTokenListener, &answer);
            xdg_activation_token_v1_set_app_id(request, argument);
            xdg_activation_token_v1_commit(request);
            while (answer.empty())
                if (wl_display_dispatch(display) < 0) return 1;
            xdg_activation_token_v1_destroy(request);
        } else {
            answer = "unknown command";
        }
        wl_display_roundtrip(display);
        std::printf("%s\n", answer.c_str());
        std::fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
