#pragma once
// The window script of `corlane call ... --window-script FILE`: what a user does in the windows
// that the call opens, one action a line. Blank lines and lines whose first character (after
// blanks) is "#" are skipped.
//
//   window NAME            the actions that follow are for the next window of procedure NAME
//                          that opens; actions before the first such line are for the window of
//                          the procedure called
//   set CONTROL VALUE      enters VALUE into an entry, picks the item VALUE of a drop list, sets a
//                          check box on or off
//   press BUTTON           clicks a button
//   select LIST ROW        makes row ROW (from 1) of a list its current row
//   click CHART POINT      clicks the bar of point POINT (from 1) of a chart
//   edit LIST ROW COLUMN VALUE
//                          enters VALUE into the cell of row ROW (from 1) under the header COLUMN
//                          of a list edited in place, as a user's edit of the cell does
//   tab NAME               brings the tab NAME of a sheet to the front
//   expect CONTROL TEXT    stops the call unless the control is shown and shows TEXT (the
//                          blanks around either aside)
//   expect-rows LIST COUNT stops the call unless the list shows COUNT rows
//   expect-cell LIST ROW COLUMN TEXT
//                          stops the call unless the cell of row ROW under COLUMN shows TEXT
//   expect-icon LIST ROW COLUMN NAME
//                          stops the call unless the cell shows the icon NAME ("" for none)
//   double-click LIST ROW  double-clicks row ROW (from 1) of a list or a tree's node
//   click-header LIST COLUMN
//                          clicks the header COLUMN of a list (its sort mark)
//   file PATH              the next file dialog is answered with PATH
//   clipboard TEXT         puts TEXT on the clipboard, for a paste
//   shot FILE.png          saves a picture of the window
//   close                  closes the window as its close button does
//   wait                   lets the window take the answer of its work on another thread (an
//                          upload's reply): waits, up to a minute, until its busy cursor is gone
//   wait SECONDS           holds the window for SECONDS (a whole number from 1 to 600) while it
//                          works, or until it closes
//
// CONTROL, LIST, CHART and BUTTON name a control of the window by its equate (with or without its "?")
// or by its caption; a name with blanks stands in double quotes. VALUE, TEXT, NAME (of a tab, or
// of the button of press) and FILE are the rest of the line, blanks within it kept; in double
// quotes it keeps its leading and trailing blanks too ("" is empty).
//
// The file is read whole and checked before the call runs; this unit knows nothing of windows.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::host {

enum class ScriptVerb {
    Set,
    Press,
    Select,
    Edit,
    Tab,
    Expect,
    Shot,
    Close,
    Wait,
    Click,
    ExpectRows,
    ExpectCell,
    ExpectIcon,
    DoubleClick,
    ClickHeader,
    File,
    Clipboard,
};

struct ScriptAction {
    int line = 0;
    ScriptVerb verb = ScriptVerb::Close;
    std::string target; // the control, list, button or tab named; the file of shot and file
    std::string value;  // the value of set and edit, the text of expect and clipboard
    std::string column; // the column header of edit, expect-cell, expect-icon and click-header
    int row = 0;        // the row of select, edit and double-click, the point of click, from 1;
                        // the count of expect-rows; the seconds of wait (0: its work's answer)
};

// The actions for one window, in order.
struct ScriptBlock {
    int line = 0; // of its window line, or of its first action when it has none
    std::string window;
    std::vector<ScriptAction> actions;
};

struct WindowScriptFile {
    std::string name; // the file as the command line gave it, for messages
    std::vector<ScriptBlock> blocks;
};

// The script in `text`; `firstWindow` is the window of actions before any window line. False
// with "NAME:LINE: what is wrong" for the first line that cannot be read.
bool parseWindowScript(std::string_view text, const std::string& name, const std::string& firstWindow,
                       WindowScriptFile& script, std::string& errorText);

// The same for the file; a file that cannot be read is refused with the reason.
bool readWindowScript(const std::filesystem::path& file, const std::string& firstWindow, WindowScriptFile& script,
                      std::string& errorText);

// "set", "press" ..., for messages.
std::string_view verbName(ScriptVerb verb);

} // namespace corlane::host
