/*
 * Narrows the general window script to what the main window can do, then plays it. Reading rejects
 * a block or verb that does not fit before anything is shown or saved, and playing relies on that:
 * it treats whatever is not a close as a picture to take. Both halves stop at the first problem
 * and hand its text back through errorText with a false result.
 */
#include "host/MainWindowScript.h"

#include "framework/WindowScreenshot.h"

#include <QString>
#include <QWidget>

#include <string_view>

namespace corlane::host {

namespace {

std::string lineText(const WindowScriptFile& script, int line)
{
    return script.name + ":" + std::to_string(line) + ": ";
}

} // namespace

bool readMainWindowScript(const std::filesystem::path& file, WindowScriptFile& script, std::string& errorText)
{
    if (!readWindowScript(file, MainWindowScriptName, script, errorText))
        return false;
    for (const ScriptBlock& block : script.blocks) {
        // The comparison ignores case, so a block for "main" passes as well as one for "MAIN".
        if (QString::fromStdString(block.window).compare(MainWindowScriptName, Qt::CaseInsensitive) != 0) {
            errorText = lineText(script, block.line) + "the main window's script has blocks for the window " +
                        MainWindowScriptName + " only; work " + block.window + " by call " + block.window +
                        " --window-script FILE";
            return false;
        }
        for (const ScriptAction& action : block.actions)
            if (action.verb != ScriptVerb::Shot && action.verb != ScriptVerb::Close) {
                errorText = lineText(script, action.line) + "the main window takes shot and close lines, not " +
                            std::string(verbName(action.verb));
                return false;
            }
    }
    return true;
}

bool playMainWindowScript(const WindowScriptFile& script, QWidget& window, std::ostream& out, std::string& errorText)
{
    out << "Window: " << MainWindowScriptName << " \"" << window.windowTitle().toStdString() << "\"" << std::endl;
    int lastLine = 0;
    for (const ScriptBlock& block : script.blocks)
        for (const ScriptAction& action : block.actions) {
            lastLine = action.line;
            // A close ends the play with success at once; lines after it, in later blocks too, are
            // not carried out.
            if (action.verb == ScriptVerb::Close)
                return true;
            const std::filesystem::path file(action.target);
            // The target "pics/main.png" gives folder "pics" and name "main"; a bare "main.png"
            // has no parent path, so the current folder stands in for it.
            const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
            std::string reason;
            if (!fw::saveScreenshot(window, folder, file.stem().string(), reason)) {
                errorText = lineText(script, action.line) + "the picture of the main window cannot be saved: " + reason;
                return false;
            }
            out << "Picture: " << action.target << std::endl;
        }
    // Reached when no close was met, even if all pictures were saved. lastLine is then the last
    // action's line, or 0 if there was none.
    errorText = lineText(script, lastLine) + "the window " + MainWindowScriptName +
                " is still open after the last line of its block; end the block with close";
    return false;
}

} // namespace corlane::host
