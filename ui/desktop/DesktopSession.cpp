#include "DesktopSession.h"

#include <QLibraryInfo>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace zellan {

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Whether Qt finds plugin `file` of kind `kind`: in that kind's folder beside every
// folder of QT_PLUGIN_PATH and in its own plugin folder, and platforms also in
// QT_QPA_PLATFORM_PLUGIN_PATH.
bool PluginInstalled(const std::string& kind, const std::string& file) {
    std::vector<std::filesystem::path> folders;
    std::istringstream pluginPath(Env("QT_PLUGIN_PATH"));
    for (std::string folder; std::getline(pluginPath, folder, ':');)
        if (!folder.empty()) folders.push_back(std::filesystem::path(folder) / kind);
    if (const std::string folder = Env("QT_QPA_PLATFORM_PLUGIN_PATH"); kind == "platforms" && !folder.empty())
        folders.emplace_back(folder);
    folders.push_back(std::filesystem::path(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()) / kind);
    std::error_code error;
    return std::any_of(folders.begin(), folders.end(), [&](const std::filesystem::path& folder) {
        return std::filesystem::exists(folder / file, error);
    });
}

bool UnderGnome(const SessionFacts& facts) { return Lower(facts.currentDesktop).find("gnome") != std::string::npos; }

}  // namespace

std::string ChoosePlatform(const SessionFacts& facts) {
    if (!facts.platformSet.empty() || facts.sessionType != "wayland" || !facts.x11Display) return {};
    if (!facts.waylandPlugin || (UnderGnome(facts) && !facts.gnomeTitleBars)) return "xcb";
    return {};
}

void PrepareForQt() {
    SessionFacts facts;
    facts.platformSet = Env("QT_QPA_PLATFORM");
    facts.sessionType = Env("XDG_SESSION_TYPE");
    facts.currentDesktop = Env("XDG_CURRENT_DESKTOP");
    facts.x11Display = !Env("DISPLAY").empty();
    // Looked for only where they can change the choice: the folders cost a start nothing
    // elsewhere. The plugin Qt loads for "wayland" is qwayland-generic; from 6.8 on, Qt
    // takes its adwaita decorations under GNOME wherever they are installed.
    const bool choosing = facts.platformSet.empty() && facts.sessionType == "wayland";
    facts.waylandPlugin = choosing && PluginInstalled("platforms", "libqwayland-generic.so");
    facts.gnomeTitleBars = choosing && UnderGnome(facts) && QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) &&
                           PluginInstalled("wayland-decoration-client", "libadwaita.so");
    if (const std::string platform = ChoosePlatform(facts); !platform.empty())
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);

    if (Env("DBUS_SESSION_BUS_ADDRESS").empty()) {
        std::string runtime = Env("XDG_RUNTIME_DIR");
        if (runtime.empty() || runtime.front() != '/') runtime = "/run/user/" + std::to_string(getuid());
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + runtime + "/bus").c_str(), 1);
    }
}

}  // namespace zellan
