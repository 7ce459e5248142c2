#pragma once
// The kept column layout of one list of a window: given back when the window opens, put back to
// the designed layout by the list's "Reset column widths" button, kept again when it closes. The
// button is hidden while PRESERVEWINDOWLOCATIONS is off.

#include <string>

class QPushButton;
class QWidget;

namespace corlane::fw {
class BrowseList;
class WindowBase;
}

namespace corlane::cormisc {

class ListLayoutKeeper {
public:
    // `name` is the list's name in LBFMT ("OVGLTrans").
    ListLayoutKeeper(fw::WindowBase& window, fw::BrowseList& list, std::string name);

    // The reset button ("?RESETLIST" unless named otherwise), made on `parent`.
    QPushButton* makeResetButton(QWidget& parent, const char* equate = "?RESETLIST");

    // When the window has opened its list: keeps the designed format and shows the user's own.
    void restore();
    // The list takes its designed format again; nothing is written until the window closes.
    void reset();
    // When the window closes: keeps the list's format as it stands now.
    void store();

    const std::string& designed() const { return designed_; }

private:
    fw::WindowBase& window_;
    fw::BrowseList& list_;
    std::string name_;
    std::string designed_;
    QPushButton* button_ = nullptr;
};

// Whether a kept format can stand for the designed one: it reads as a format, has as many columns
// and shows the same headers (in any order).
bool listLayoutFits(const std::string& kept, const std::string& designed);

} // namespace corlane::cormisc
