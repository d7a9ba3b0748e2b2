#include "DesktopSession.h"

#include <QLibraryInfo>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>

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

// Where Qt looks for its platform plugins: beside every folder of QT_PLUGIN_PATH, in
// QT_QPA_PLATFORM_PLUGIN_PATH, and in its own plugin folder. The plugin Qt loads for
// "wayland" is qwayland-generic.
bool WaylandPluginInstalled() {
    std::vector<std::filesystem::path> folders;
    std::istringstream pluginPath(Env("QT_PLUGIN_PATH"));
    for (std::string folder; std::getline(pluginPath, folder, ':');)
        if (!folder.empty()) folders.push_back(std::filesystem::path(folder) / "platforms");
    if (const std::string folder = Env("QT_QPA_PLATFORM_PLUGIN_PATH"); !folder.empty()) folders.emplace_back(folder);
    folders.push_back(std::filesystem::path(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString()) / "platforms");
    std::error_code error;
    return std::any_of(folders.begin(), folders.end(), [&error](const std::filesystem::path& folder) {
        return std::filesystem::exists(folder / "libqwayland-generic.so", error);
    });
}

}  // namespace

std::string ChoosePlatform(const SessionFacts& facts) {
    if (!facts.platformSet.empty() || facts.sessionType != "wayland" || !facts.x11Display) return {};
    if (Lower(facts.currentDesktop).find("gnome") != std::string::npos || !facts.waylandPlugin) return "xcb";
    return {};
}

void PrepareForQt() {
    SessionFacts facts;
    facts.platformSet = Env("QT_QPA_PLATFORM");
    facts.sessionType = Env("XDG_SESSION_TYPE");
    facts.currentDesktop = Env("XDG_CURRENT_DESKTOP");
    facts.x11Display = !Env("DISPLAY").empty();
    // Looked for only where it can change the choice: the folders cost a start nothing
    // elsewhere.
    facts.waylandPlugin = facts.platformSet.empty() && facts.sessionType == "wayland" && WaylandPluginInstalled();
    if (const std::string platform = ChoosePlatform(facts); !platform.empty())
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);

    if (Env("DBUS_SESSION_BUS_ADDRESS").empty()) {
        std::string runtime = Env("XDG_RUNTIME_DIR");
        if (runtime.empty() || runtime.front() != '/') runtime = "/run/user/" + std::to_string(getuid());
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + runtime + "/bus").c_str(), 1);
    }
}

}  // namespace zellan
