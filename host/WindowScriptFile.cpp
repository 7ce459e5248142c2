/*
 * Parses a window script into blocks, each with a window's name and the actions to carry out
 * there. readWindowScript() loads the file and parseWindowScript() cuts it into lines for a
 * ScriptReader, which finds the verb and lets readAction() take the rest of the line apart. The
 * small readers work on views of the line and consume it from the front, so their calls must
 * follow the order of the words. The first fault ends the parse, with a text that gives the
 * script's name and the line.
 */
#include "host/WindowScriptFile.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace corlane::host {

namespace {

constexpr std::string_view ScriptBlanks = " \t";

struct VerbWord {
    std::string_view word;
    ScriptVerb verb;
};

// Used in both directions, by findVerb() and verbName(). A new verb needs an entry here with the
// array's size raised, a case in readAction() and a place in findVerb()'s fault text.
constexpr std::array<VerbWord, 17> Verbs{{{"set", ScriptVerb::Set},
                                         {"press", ScriptVerb::Press},
                                         {"select", ScriptVerb::Select},
                                         {"edit", ScriptVerb::Edit},
                                         {"tab", ScriptVerb::Tab},
                                         {"expect", ScriptVerb::Expect},
                                         {"shot", ScriptVerb::Shot},
                                         {"close", ScriptVerb::Close},
                                         {"wait", ScriptVerb::Wait},
                                         {"click", ScriptVerb::Click},
                                         {"expect-rows", ScriptVerb::ExpectRows},
                                         {"expect-cell", ScriptVerb::ExpectCell},
                                         {"expect-icon", ScriptVerb::ExpectIcon},
                                         {"double-click", ScriptVerb::DoubleClick},
                                         {"click-header", ScriptVerb::ClickHeader},
                                         {"file", ScriptVerb::File},
                                         {"clipboard", ScriptVerb::Clipboard}}};

// The longest a window is held by wait.
constexpr int MaxWaitSeconds = 600;

std::string_view withoutBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(ScriptBlanks);
    if (first == std::string_view::npos)
        return {};
    // Once a first non-blank is found there is a last one too. For "  a b " they are at 2 and 4,
    // so three characters, "a b", are kept.
    return text.substr(first, text.find_last_not_of(ScriptBlanks) - first + 1);
}

std::string inQuotes(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// Takes a word, or a name in double quotes, off the front of `rest`. False with the fault when
// the name is empty or its closing quote is missing.
bool takeName(std::string_view& rest, std::string& name, std::string& fault)
{
    // From `"Due date" 5` this takes Due date and leaves " 5" in `rest` for the next reader.
    rest = withoutBlanks(rest);
    // An empty rest also goes this way and gives an empty name with true, so callers have to test
    // for a missing name themselves.
    if (rest.empty() || rest.front() != '"') {
        const std::size_t end = rest.find_first_of(ScriptBlanks);
        name = std::string(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
        return true;
    }
    // The next double quote ends the name; there is no escape, so a name cannot contain one.
    const std::size_t close = rest.find('"', 1);
    if (close == std::string_view::npos) {
        fault = "the double quote before " + std::string(rest.substr(1)) + " is not closed";
        return false;
    }
    name = std::string(rest.substr(1, close - 1));
    rest.remove_prefix(close + 1);
    // Refuses text stuck to the closing quote, as in "List"5, which would otherwise be read as a
    // second word.
    if (!rest.empty() && ScriptBlanks.find(rest.front()) == std::string_view::npos) {
        fault = "a blank must follow the closing double quote of " + inQuotes(name);
        return false;
    }
    if (name.empty()) {
        fault = "a control's name cannot be empty";
        return false;
    }
    return true;
}

// The rest of the line as a text; in double quotes it keeps its leading and trailing blanks.
bool takeText(std::string_view rest, std::string& text, std::string& fault)
{
    rest = withoutBlanks(rest);
    // Quotes count only when the text begins with one; a text such as 5" pipe is taken as it
    // stands.
    if (rest.empty() || rest.front() != '"') {
        text = std::string(rest);
        return true;
    }
    // A lone double quote is first and last character at once; the size test keeps it from passing
    // as its own closing quote. Quotes further in are kept, because just the outer pair is cut
    // off.
    if (rest.size() < 2 || rest.back() != '"') {
        fault = "the double quote before " + std::string(rest.substr(1)) + " is not closed at the end of the line";
        return false;
    }
    text = std::string(rest.substr(1, rest.size() - 2));
    return true;
}

// The control's name and, after it, the value (set) or the text (expect).
bool readNameAndText(std::string_view rest, ScriptAction& action, std::string& fault)
{
    const std::string verb(verbName(action.verb));
    const char* what = action.verb == ScriptVerb::Set ? "a value" : "a text";
    if (!takeName(rest, action.target, fault))
        return false;
    if (action.target.empty()) {
        fault = verb + " needs the name of a control and " + what;
        return false;
    }
    // Tested on the raw line, where \"\" is still two characters. This tells an empty value given
    // on purpose from one left out, a difference that is lost after takeText().
    if (withoutBlanks(rest).empty()) {
        fault = verb + " needs " + what + " after " + inQuotes(action.target) + " (\"\" for an empty one)";
        return false;
    }
    return takeText(rest, action.value, fault);
}

// Reads a name and a number from 1 into `target` and `row`. For click the number is a point of a
// chart, for the other verbs a row of a list.
bool readRow(std::string_view rest, ScriptAction& action, std::string& fault)
{
    if (!takeName(rest, action.target, fault))
        return false;
    const std::string_view row = withoutBlanks(rest);
    const char* end = row.data() + row.size();
    const auto [stop, error] = std::from_chars(row.data(), end, action.row);
    // The number must fill the whole rest: "3x" stops before the x and is refused, and so are "0",
    // "-1" and "+3", as from_chars takes no plus sign.
    if (action.target.empty() || row.empty() || error != std::errc() || stop != end || action.row < 1) {
        fault = action.verb == ScriptVerb::Click ? "click needs the name of a chart and a point number from 1"
                                                 : std::string(verbName(action.verb)) +
                                                       " needs the name of a list and a row number from 1";
        if (!row.empty())
            fault += ", not " + inQuotes(row);
        return false;
    }
    return true;
}

// The list, the row, the column's header and the value of edit (the text of expect-cell, the
// icon's name of expect-icon).
bool readCell(std::string_view rest, ScriptAction& action, std::string& fault)
{
    // Put together before anything is read, since both the row's fault and the column's fault
    // start with it.
    const std::string Needs = std::string(verbName(action.verb)) +
                              " needs the name of a list, a row number from 1, a column's header and " +
                              (action.verb == ScriptVerb::Edit         ? "a value"
                               : action.verb == ScriptVerb::ExpectCell ? "a text"
                                                                       : "an icon's name");
    std::string row;
    // The row is taken like a name, so that the column and the value stay in `rest`. Taking a name
    // fails with its own fault text, which is passed on.
    if (!takeName(rest, action.target, fault) || !takeName(rest, row, fault))
        return false;
    const char* end = row.data() + row.size();
    const auto [stop, error] = std::from_chars(row.data(), end, action.row);
    if (action.target.empty() || row.empty() || error != std::errc() || stop != end || action.row < 1) {
        fault = Needs;
        if (!row.empty())
            fault += ", not the row " + inQuotes(row);
        return false;
    }
    if (!takeName(rest, action.column, fault))
        return false;
    // A column's header with blanks in it needs double quotes here, as the value follows it; the
    // value itself may be \"\" but not missing.
    if (action.column.empty() || withoutBlanks(rest).empty()) {
        fault = Needs + " (\"\" for an empty one)";
        return false;
    }
    return takeText(rest, action.value, fault);
}

// A whole number from `least` to `most` that is the rest of the line.
bool readNumber(std::string_view rest, int least, int most, int& number)
{
    const std::string_view text = withoutBlanks(rest);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // `number` may already hold a value out of range, or the digits before a stray letter, when
    // this answers false; callers must not use it then.
    return !text.empty() && error == std::errc() && stop == end && number >= least && number <= most;
}

// The list and the count of expect-rows.
bool readCount(std::string_view rest, ScriptAction& action, std::string& fault)
{
    if (!takeName(rest, action.target, fault))
        return false;
    // The count is stored in `row`, and 0 is allowed, so a script can expect an empty list.
    if (action.target.empty() || !readNumber(rest, 0, 1'000'000'000, action.row)) {
        fault = "expect-rows needs the name of a list and a count of rows from 0";
        if (!withoutBlanks(rest).empty())
            fault += ", not " + inQuotes(withoutBlanks(rest));
        return false;
    }
    return true;
}

// The list and the column's header of click-header.
bool readHeader(std::string_view rest, ScriptAction& action, std::string& fault)
{
    // The header is the last thing on the line, so it is read as a text and may hold blanks
    // without quotes: click-header Orders Due date gives the column Due date.
    if (!takeName(rest, action.target, fault) || !takeText(rest, action.column, fault))
        return false;
    if (action.target.empty() || action.column.empty()) {
        fault = "click-header needs the name of a list and a column's header";
        return false;
    }
    return true;
}

// Checks and stores what follows the verb, which must already be set in `action`. What the action
// works on goes to `target`, what is entered or expected to `value`, and a row, count, point or
// number of seconds to `row`.
bool readAction(std::string_view rest, ScriptAction& action, std::string& fault)
{
    switch (action.verb) {
    case ScriptVerb::ExpectRows:
        return readCount(rest, action, fault);
    case ScriptVerb::ExpectCell:
    case ScriptVerb::ExpectIcon:
        return readCell(rest, action, fault);
    case ScriptVerb::DoubleClick:
        return readRow(rest, action, fault);
    case ScriptVerb::ClickHeader:
        return readHeader(rest, action, fault);
    case ScriptVerb::File:
        // The whole rest of the line is the path, so blanks in it need no quotes.
        if (!takeText(rest, action.target, fault))
            return false;
        if (action.target.empty()) {
            fault = "file needs the path that answers the next file dialog";
            return false;
        }
        return true;
    case ScriptVerb::Clipboard:
        // Tested first because takeText() accepts a missing text as an empty one, which would let
        // a bare clipboard line pass.
        if (withoutBlanks(rest).empty()) {
            fault = "clipboard needs a text (\"\" for an empty one)";
            return false;
        }
        return takeText(rest, action.value, fault);
    case ScriptVerb::Set:
    case ScriptVerb::Expect:
        return readNameAndText(rest, action, fault);
    case ScriptVerb::Select:
    case ScriptVerb::Click:
        return readRow(rest, action, fault);
    case ScriptVerb::Edit:
        return readCell(rest, action, fault);
    case ScriptVerb::Press:
    case ScriptVerb::Tab:
        if (!takeText(rest, action.target, fault))
            return false;
        if (action.target.empty()) {
            fault = action.verb == ScriptVerb::Press ? "press needs the name of a button" : "tab needs the name of a tab";
            return false;
        }
        return true;
    case ScriptVerb::Shot:
        if (!takeText(rest, action.target, fault))
            return false;
        // The size test refuses a bare .png, four characters with no name before them. The ending
        // is compared exactly, so .PNG is refused too.
        if (!action.target.ends_with(".png") || action.target.size() == 4) {
            fault = "shot needs the name of a file ending in .png";
            return false;
        }
        return true;
    case ScriptVerb::Wait:
        // A bare wait is valid and leaves `row` at its initial value; with a number, `row` holds
        // the seconds.
        if (!withoutBlanks(rest).empty() && !readNumber(rest, 1, MaxWaitSeconds, action.row)) {
            fault = "wait takes nothing after it, or the seconds to hold the window, from 1 to " +
                    std::to_string(MaxWaitSeconds) + ", not " + inQuotes(withoutBlanks(rest));
            return false;
        }
        return true;
    case ScriptVerb::Close:
        if (!withoutBlanks(rest).empty()) {
            fault = std::string(verbName(action.verb)) + " takes nothing after it";
            return false;
        }
        return true;
    }
    // Reached only by a verb without a case above; the line is then refused, with no fault text
    // set here.
    return false;
}

// Reads the script line by line into blocks.
class ScriptReader {
public:
    // Keeps references to both arguments, so the script and the name must outlive the reader.
    ScriptReader(WindowScriptFile& script, const std::string& firstWindow) : script_(script), firstWindow_(firstWindow) {}

    // False with the line at fault (the line read, or the window line of a block left empty).
    bool readLine(int number, std::string_view line, int& faultLine, std::string& fault)
    {
        // The line just read is the one at fault unless finishBlock() puts the window line of an
        // empty block in its place.
        faultLine = number;
        line = withoutBlanks(line);
        // A # starts a comment only as the first non-blank of a line; further on it belongs to the
        // text.
        if (line.empty() || line.front() == '#')
            return true;
        const std::size_t end = line.find_first_of(ScriptBlanks);
        const std::string_view word = line.substr(0, end);
        const std::string_view rest = end == std::string_view::npos ? std::string_view() : line.substr(end);
        // The block before is checked before the new one is added, since finishBlock() looks at
        // the last block. Two window lines in a row therefore fail with the first one's line
        // number.
        if (word == "window")
            return finishBlock(faultLine, fault) && startBlock(number, rest, fault);
        ScriptAction action;
        action.line = number;
        // Both run before a block is opened, so a faulty line adds neither a block nor an action.
        if (!findVerb(word, action.verb, fault) || !readAction(rest, action, fault))
            return false;
        // Actions ahead of the first window line belong to the window named by the caller. A
        // script for a single window thus needs no window line.
        if (!open_) {
            script_.blocks.push_back({number, firstWindow_, {}});
            open_ = true;
        }
        script_.blocks.back().actions.push_back(std::move(action));
        return true;
    }

    // The block being read must have an action; false with its line and the fault.
    bool finishBlock(int& line, std::string& fault) const
    {
        // `open_` stays true from the first block on and guards back(), which must not be called
        // while there are no blocks.
        if (!open_ || !script_.blocks.back().actions.empty())
            return true;
        line = script_.blocks.back().line;
        fault = "the window " + script_.blocks.back().window + " has no actions";
        return false;
    }

private:
    bool startBlock(int number, std::string_view rest, std::string& fault)
    {
        std::string name;
        if (!takeName(rest, name, fault))
            return false;
        // A second word is refused; a procedure's name with a blank in it has to be in double
        // quotes.
        if (name.empty() || !withoutBlanks(rest).empty()) {
            fault = "window takes the name of one procedure";
            return false;
        }
        script_.blocks.push_back({number, std::move(name), {}});
        open_ = true;
        return true;
    }

    static bool findVerb(std::string_view word, ScriptVerb& verb, std::string& fault)
    {
        // The words are compared exactly, so Set or PRESS is an unknown action.
        for (const VerbWord& known : Verbs)
            if (known.word == word) {
                verb = known.verb;
                return true;
            }
        fault = "unknown action " + inQuotes(word) + "; a line is window, set, press, select, click, "
                "double-click, click-header, edit, tab, expect, expect-rows, expect-cell, expect-icon, file, "
                "clipboard, shot, close or wait";
        return false;
    }

    WindowScriptFile& script_;
    const std::string& firstWindow_;
    bool open_ = false;
};

} // namespace

std::string_view verbName(ScriptVerb verb)
{
    // The way back from verb to word, so that fault texts spell a verb as the script does.
    for (const VerbWord& known : Verbs)
        if (known.verb == verb)
            return known.word;
    return "?";
}

bool parseWindowScript(std::string_view text, const std::string& name, const std::string& firstWindow,
                       WindowScriptFile& script, std::string& errorText)
{
    // Drops whatever the caller's script held. After a fault it holds the blocks read up to that
    // point, so it is of use only when the answer is true.
    script = {name, {}};
    ScriptReader reader(script, firstWindow);
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would stick to the first word, and a script starting with window
    // would fail as an unknown action.
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    int number = 0;
    std::string fault;
    while (!text.empty()) {
        // Blank lines and comments count as well, so the number matches what an editor shows.
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a further line feed the text becomes empty, which ends the loop after this last
        // line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        int faultLine = 0;
        if (!reader.readLine(number, line, faultLine, fault)) {
            errorText = name + ":" + std::to_string(faultLine) + ": " + fault;
            return false;
        }
    }
    // No window line follows the last block, so its check is made here; on a fault `number`
    // becomes the line where that block starts.
    if (!reader.finishBlock(number, fault)) {
        errorText = name + ":" + std::to_string(number) + ": " + fault;
        return false;
    }
    // Reached by an empty text or one with nothing but comments and blank lines.
    if (script.blocks.empty()) {
        errorText = name + ": the window script holds no actions";
        return false;
    }
    return true;
}

bool readWindowScript(const std::filesystem::path& file, const std::string& firstWindow, WindowScriptFile& script,
                      std::string& errorText)
{
    const std::string name = file.string();
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // Asks for a regular file before opening, so that a directory gets a clear text instead of a
    // failed read.
    if (status.type() == std::filesystem::file_type::not_found || error || !std::filesystem::is_regular_file(status)) {
        errorText = "cannot read the window script " + name + ": " +
                    (status.type() == std::filesystem::file_type::not_found ? "there is no such file"
                     : error                                                 ? error.message()
                                                                             : "it is not a file");
        return false;
    }
    // Binary mode leaves the line ends as they are; the parser takes off the carriage returns.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in)
        text << in.rdbuf();
    // Looks at `in` and not at `text`: copying an empty file sets the fail bit of `text`, yet the
    // read went well. Such a file goes on to the parser, which reports that it holds no actions.
    if (!in || in.bad()) {
        errorText = "cannot read the window script " + name + ": " + std::strerror(errno);
        return false;
    }
    return parseWindowScript(text.str(), name, firstWindow, script, errorText);
}

} // namespace corlane::host
