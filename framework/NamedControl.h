#pragma once
// The control of a window that a user (or a window script) names: by its equate, with or
// without its "?" and in any case ("PQLIST", "?CRH:ReportTitle"), or by its caption as the window
// shows it, without "&" and a closing ":" ("OK", "Retrieve a Saved List", "Caption"). A label
// named by its caption stands for the control it labels, when it labels one. Only the window's
// own controls count, not those of a window it has opened.

#include <string>
#include <string_view>

class QWidget;

namespace corlane::fw {

class WindowBase;

struct NamedControl {
    QWidget* widget = nullptr;
    std::string name;   // as the user gave it
    std::string window; // the procedure name of its window
};

// False with a text for the user when the window has no control of that name, or several that
// are shown (the equate tells them apart).
bool findNamedControl(const WindowBase& window, std::string_view name, NamedControl& found, std::string& errorText);

// What the control is to a user: "button", "check box", "entry", "list" ...
std::string controlKind(const QWidget& control);

// 'the button "ADD" in window UpdateLimList', for messages.
std::string describeControl(const NamedControl& control);

// A caption as the window shows it: each "&" that marks a shortcut letter taken out ("&&" shows
// one "&").
std::string shownCaption(std::string_view caption);
// A caption as a user names it: as shown, without a closing ":" and the blanks around it.
std::string plainCaption(std::string_view caption);
// Whether NAME, as a user writes it in a script, names a control of that caption: the caption as
// shown ("State Taxes & Accruals", "OK"), in any case, or written with its shortcut marks ("&OK").
bool namesCaption(std::string_view name, std::string_view caption);

} // namespace corlane::fw
