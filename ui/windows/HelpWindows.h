// The How-to-play and About windows: top-level windows without an owner, each created
// the first time it is asked for and kept until the program ends. They are modeless;
// the main window stays usable while they are open.
#pragma once

#include <memory>

class QWidget;

namespace zellan {

class frmAbout;
class frmHTP;

class HelpWindows {
public:
    HelpWindows();
    ~HelpWindows();
    HelpWindows(const HelpWindows&) = delete;
    HelpWindows& operator=(const HelpWindows&) = delete;

    // Shows the window, centred on `near`, or brings it to the front when it is open.
    void ShowHowToPlay(const QWidget* near);
    void ShowAbout(const QWidget* near);

private:
    std::unique_ptr<frmHTP> htp_;
    std::unique_ptr<frmAbout> about_;
};

}  // namespace zellan
