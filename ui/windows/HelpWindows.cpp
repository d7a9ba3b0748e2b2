#include "HelpWindows.h"

#include "Controls.h"
#include "frmAbout.h"
#include "frmHTP.h"

#include <QScreen>

namespace zellan {

namespace {

template <typename Window>
void Open(std::unique_ptr<Window>& window, const QWidget* near) {
    if (!window) window = std::make_unique<Window>();
    if (!window->isVisible()) {
        // A closed window comes back as it was designed, in its first place.
        CentreOn(window.get(), near->isVisible() ? near->geometry() : near->screen()->availableGeometry());
        window->show();
    }
    window->raise();
    window->activateWindow();
}

}  // namespace

HelpWindows::HelpWindows() = default;
HelpWindows::~HelpWindows() = default;

void HelpWindows::ShowHowToPlay(const QWidget* near) { Open(htp_, near); }

void HelpWindows::ShowAbout(const QWidget* near) { Open(about_, near); }

}  // namespace zellan
