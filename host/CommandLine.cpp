/*
 * Turns the words after the program's name into a HostOptions, or stops at the first fault with a
 * text for the user. Parsing runs left to right in two stages: the program's own options up to a
 * command word, then the rest by the rules of that command. The helpers share the index of the
 * current argument: one that takes a value leaves the index on that value, and the calling loop
 * steps past it. Only the form of the words is judged here; whether a procedure, global or table
 * row exists is not looked up.
 */
#include "host/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace corlane::host {

namespace {

// True only when the whole text is one number that fits the type of `number`. The caller must not
// use `number` after false: "12x" writes 12 into it and still fails, because the parse stops
// before the end.
template <class Number>
bool parseNumber(std::string_view text, Number& number)
{
    const char* end = text.data() + text.size();
    // from_chars skips no blanks and takes no plus sign, so " 5" and "+5" fail while "-5" passes.
    // A value too large for the type comes back as an error instead of wrapping.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return !text.empty() && error == std::errc() && stop == end;
}

// Reads the value of the option at `i`, moving past it; false when the arguments end first.
bool takeValue(const std::vector<std::string>& arguments, std::size_t& i, std::string& value, std::string& errorText)
{
    // The next word is taken whatever it looks like: in "--print --row" the value of --print is
    // "--row". Only the end of the arguments counts as a missing value.
    if (i + 1 >= arguments.size()) {
        errorText = arguments[i] + " needs a value";
        return false;
    }
    value = arguments[++i];
    return true;
}

// A window script is one file, given once.
bool takeScriptFile(const std::string& value, std::string& file, std::string& errorText)
{
    // An empty `file` means that no script was given yet, so an empty value is refused too:
    // stored, it could not be told from no script, and a second one would pass.
    if (!file.empty() || value.empty()) {
        errorText = "give --window-script one file, once";
        return false;
    }
    file = value;
    return true;
}

// Reads one option of `call` with its value into `call`. Options that may repeat append to their
// list, so the order on the command line is kept; the window script is the one that may stand only
// once.
bool parseCallOption(const std::vector<std::string>& arguments, std::size_t& i, CallRequest& call,
                     std::string& errorText)
{
    const std::string& option = arguments[i];
    std::string value;
    // The name is checked before the value is taken, so that an unknown word standing last is
    // reported as unknown and not as lacking a value. A bare word after the first option also ends
    // here, as in "call NAME --tag 3 7", where 7 is refused.
    if (option != "--set" && option != "--tag" && option != "--answer" && option != "--print" && option != "--row"
        && option != "--window-script" && option != "--queue") {
        errorText = "unknown argument " + option;
        return false;
    }
    if (!takeValue(arguments, i, value, errorText))
        return false;
    if (option == "--window-script") {
        if (!takeScriptFile(value, call.windowScript, errorText))
            return false;
    } else if (option == "--print") {
        call.prints.push_back(value);
    } else if (option == "--row") {
        call.rows.push_back(value);
    } else if (option == "--set") {
        // The first equals sign splits the text: "A=B=C" sets A to "B=C", and "A=" sets A to an
        // empty text. "=B" has no name and is refused.
        const std::size_t equals = value.find('=');
        if (equals == std::string::npos || equals == 0) {
            errorText = "--set takes GLOBAL=VALUE, not " + value;
            return false;
        }
        call.assignments.push_back({value.substr(0, equals), value.substr(equals + 1)});
    } else if (option == "--queue") {
        // Without an equals sign, substr gets npos as its length and `queue` is the whole value,
        // so the npos test below is what refuses a bare "RXQUEUE".
        const std::size_t equals = value.find('=');
        const std::string queue = value.substr(0, equals);
        if (equals == std::string::npos || (queue != "GLOGROUPQUE" && queue != "RXQUEUE")) {
            errorText = "--queue takes GLOGROUPQUE=ID or RXQUEUE=LINE, not " + value;
            return false;
        }
        // The number is parsed only to check it; the entry keeps the text, since both queues share
        // one list of name and value. A line for RXQUEUE is taken as it stands, even empty.
        std::int32_t member = 0;
        if (queue == "GLOGROUPQUE" && !parseNumber(value.substr(equals + 1), member)) {
            errorText = "--queue GLOGROUPQUE takes a record id, not " + value.substr(equals + 1);
            return false;
        }
        call.queueEntries.push_back({queue, value.substr(equals + 1)});
    } else if (option == "--tag") {
        std::int32_t id = 0;
        if (!parseNumber(value, id)) {
            errorText = "--tag takes a record id, not " + value;
            return false;
        }
        call.tags.push_back(id);
    } else {
        // Only the lower bound can be checked here, as the number of buttons is known only once a
        // message is shown; CallMessagePort::ask refuses a position past the last button.
        int answer = 0;
        if (!parseNumber(value, answer) || answer < 1) {
            errorText = "--answer takes a button position from 1, not " + value;
            return false;
        }
        call.answers.push_back(answer);
    }
    return true;
}

// Reads one option of `station` with its value. A repeated option replaces the earlier value,
// unlike the lists of a call.
bool parseStationOption(const std::vector<std::string>& arguments, std::size_t& i, StationRequest& station,
                        std::string& errorText)
{
    const std::string& option = arguments[i];
    std::string value;
    if (option != "--answer" && option != "--seconds") {
        errorText = "unknown argument " + option;
        return false;
    }
    if (!takeValue(arguments, i, value, errorText))
        return false;
    int number = 0;
    // Both options take a whole number from 1, so they share one check; the upper limit of 2 holds
    // for the answer alone, and "--seconds 30" passes where "--answer 3" fails.
    const bool isAnswer = option == "--answer";
    // A notice has two buttons: Clear and Do Not Clear.
    if (!parseNumber(value, number) || number < 1 || (isAnswer && number > 2)) {
        errorText = isAnswer ? "--answer takes 1 (clear) or 2 (do not clear), not " + value
                             : "--seconds takes a number of seconds from 1, not " + value;
        return false;
    }
    if (isAnswer)
        station.answer = number;
    else
        station.seconds = number;
    return true;
}

bool parseStation(const std::vector<std::string>& arguments, std::size_t i, HostOptions& options,
                  std::string& errorText)
{
    // The answer starts at 0, which no accepted option can store, so 0 after the loop means that
    // --answer was not given. Leaving out --seconds is allowed and keeps that field empty.
    StationRequest station;
    for (; i < arguments.size(); ++i)
        if (!parseStationOption(arguments, i, station, errorText))
            return false;
    if (station.answer == 0) {
        errorText = "station needs --answer N";
        return false;
    }
    options.station = station;
    return true;
}

// Two dashes mark an option, so a negative number such as "-5" can still be an argument of the
// procedure, while a text that begins with "--" cannot.
bool isOption(std::string_view argument)
{
    return argument.starts_with("--");
}

// Asked only where an option may begin: in "--data call" the word is already taken as the folder
// and starts no command.
bool isCommand(const std::string& argument)
{
    return argument == "call" || argument == "station";
}

// A switch of the suite such as "/nettalklog" or "/netall=1": the library reads it itself.
bool isProgramSwitch(std::string_view argument)
{
    // The part before the equals sign must be a slash and then letters only: "/netall=1" is judged
    // as "/netall". A lone "/" or a path with a second slash is no switch. The cast is needed
    // because isalpha is undefined for negative char values.
    const std::string_view name = argument.substr(0, argument.find('='));
    return name.size() > 1 && name.front() == '/' &&
           std::all_of(name.begin() + 1, name.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

} // namespace

bool parseCommandLine(const std::vector<std::string>& arguments, HostOptions& options, std::string& errorText)
{
    // Clears whatever the caller's object held before. After a failure the options read so far
    // stay in it, so it is of use only when the result is true.
    options = {};
    std::size_t i = 0;
    for (; i < arguments.size() && !isCommand(arguments[i]); ++i) {
        const std::string& option = arguments[i];
        std::string value;
        if (isProgramSwitch(option))
            continue;
        if (option != "--demo" && option != "--data" && option != "--control" && option != "--database"
            && option != "--user" && option != "--window-script") {
            errorText = "unknown argument " + option;
            return false;
        }
        if (!takeValue(arguments, i, value, errorText))
            return false;
        if (option == "--window-script") {
            if (!takeScriptFile(value, options.mainWindowScript, errorText))
                return false;
        } else if (option == "--control") {
            options.control = value;
        } else if (option == "--database") {
            options.database = value;
        } else if (option == "--user") {
            // The length is counted in bytes, so a letter that UTF-8 stores in two bytes counts as
            // two.
            if (value.empty() || value.size() > 3) {
                errorText = "--user takes a user id of 1 to 3 characters, not " + value;
                return false;
            }
            options.user = value;
        } else if (!options.data.empty()) {
            // Only --demo and --data reach this branch and the next, and both fill the same field;
            // a folder already there means that either was given before, even the same one twice.
            errorText = "give one of --demo and --data, once";
            return false;
        } else {
            options.data = value;
            options.demo = option == "--demo";
        }
    }
    // An empty folder after --demo or --data is caught here as well, since it leaves the field as
    // if nothing was given.
    if (options.data.empty()) {
        errorText = "--demo DIR or --data DIR is missing";
        return false;
    }
    if (i == arguments.size())
        return true;
    // The main window's script and a command's windows are never worked together.
    if (!options.mainWindowScript.empty()) {
        errorText = "--window-script before " + arguments[i] + " works the main window; give it after call NAME for "
                    "the windows of a call";
        return false;
    }
    if (arguments[i] == "station")
        return parseStation(arguments, i + 1, options, errorText);

    CallRequest call;
    // Steps from the command word to the name. The name is taken as it stands, so "call --tag 3"
    // asks for a procedure named "--tag".
    if (++i == arguments.size()) {
        errorText = "call needs the name of a procedure";
        return false;
    }
    call.procedure = arguments[i];
    // The procedure's own arguments stand before the first option.
    for (++i; i < arguments.size() && !isOption(arguments[i]); ++i)
        call.arguments.push_back(arguments[i]);
    for (; i < arguments.size(); ++i)
        if (!parseCallOption(arguments, i, call, errorText))
            return false;
    // Stored only once every option was read, so a call that fails to parse leaves `options.call`
    // empty.
    options.call = std::move(call);
    return true;
}

// The limits and exit codes in this text are written out by hand: they repeat the checks above and
// the numbers of ExitStatus, and must be changed together with them.
std::string usageText()
{
    return "usage: corlane --demo DIR | --data DIR [--control DIR] [--database URL] [--user ID]\n"
           "               [--window-script FILE\n"
           "                | call NAME [ARG]... [--set GLOBAL=VALUE]... [--tag ID]... [--answer N]...\n"
           "                          [--queue QUEUE=VALUE]...\n"
           "                          [--row TABLE:ID]... [--print GLOBAL]... [--window-script FILE]\n"
           "                | station --answer N [--seconds S]]\n"
           "  --demo DIR      create the demonstration company in DIR when it has none, then open it\n"
           "  --data DIR      open the company in DIR\n"
           "  --control DIR   the installation's control folder (default: the data folder)\n"
           "  --database URL  the company's PostgreSQL database, a libpq connection string or\n"
           "                  service=NAME (default: as the data folder's Server.ini says, else\n"
           "                  the company's SQLite files)\n"
           "  --user ID       work as the company's user ID (default: the login name's first letters)\n"
           "  --window-script FILE  open the main window offscreen and work it by the script in FILE:\n"
           "                  shot FILE.png, close\n"
           "  call NAME       call the exported procedure NAME and exit:\n"
           "    ARG                 the procedure's arguments in order, as it declares them: a text as\n"
           "                        given (trailing blanks widen the field), a whole or decimal number,\n"
           "                        a date as YYYY-MM-DD or a day number, a record as TABLE:ID\n"
           "                        (GLMASTER:1000);\n"
           "                        prints \"NAME returned VALUE\" and the arguments it writes back\n"
           "    --set GLOBAL=VALUE  set a global first (USERID, REPORTFILTER, GLO:PRINTPREVIEW ...)\n"
           "    --tag ID            add a record id to TAGQUE\n"
           "    --queue GLOGROUPQUE=ID | RXQUEUE=LINE  add an entry to the queue: a contact group's\n"
           "                        member, or an address block (\"|\" between its lines)\n"
           "    --answer N          answer the next message box (or posting exceptions window:\n"
           "                        1 Abort, 2 Continue, 3 Print Log) with its N-th button\n"
           "    --row TABLE:ID      fetch the row into its table's buffer first, for a procedure that works\n"
           "                        on the row a form holds (IMAGES:1 for STOREIMAGEFILE ...)\n"
           "    --print GLOBAL      print a global or a global queue after the call (ACCOUNTFIELD, TAGQUE ...)\n"
           "    --window-script FILE  work the windows the call opens (offscreen) by the script in FILE:\n"
           "                        window NAME, set CONTROL VALUE, press BUTTON, select LIST ROW,\n"
           "                        tab NAME, expect CONTROL TEXT, shot FILE.png, close\n"
           "  station         stay logged on to the company as a station without a window:\n"
           "    --answer N          answer every other station's posting or restore notice with\n"
           "                        1 (clear) or 2 (do not clear)\n"
           "    --seconds S         log off after S seconds (default: when terminated)\n"
           "Without call, the main window opens; with no display, a summary of the company is printed.\n"
           "Exit status: 0 done (a posting: completed); 1 the company cannot be opened; 2 a wrong\n"
           "command line, an unknown procedure or global, a window script that cannot be read; 3 the\n"
           "procedure did not run to its end (a failure it told, a window script stopped or left a\n"
           "block unused); a posting that did not complete: 4 not started (refused, cancelled),\n"
           "5 unknown posting type, 6 tables held by another station, 7 nothing to post, 8 halted,\n"
           "9 undone; 10 part of the work saved, then a failure.\n";
}

} // namespace corlane::host
