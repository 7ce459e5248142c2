#pragma once
// The command line of `corlane`:
//
//   corlane --demo DIR | --data DIR  [--control DIR]  [--database URL]  [--user ID]
//           [--window-script FILE
//            | call NAME [ARG]... [--set GLOBAL=VALUE]... [--tag ID]... [--answer N]...
//                      [--row TABLE:ID]... [--print GLOBAL]... [--window-script FILE]
//            | station --answer N [--seconds S]]
//
// --demo creates the demonstration company in DIR when it has none; --control names the
// installation's control folder (default: the data folder); --database names the PostgreSQL
// database of a company on a server (a libpq connection string or "service=name"; default: the
// one the data folder's "Server.ini" names, else the company's SQLite files); --user names the user who works
// the program (one of the company's users). Without a command the program opens its main window
// (or, with no display, prints a summary of the company; with --window-script FILE, the main
// window opens offscreen, worked by the script, see MainWindowScript.h); `call` calls one exported procedure
// with its arguments in order (typed as the procedure declares them, see CallArguments.h), the
// globals set, TAGQUE holding the ids and the message boxes (and the posting exceptions window)
// answered in turn with the button positions given, then prints what the procedure returned, its
// by-reference arguments and the globals asked for (a queue with one line per entry); with a
// window script (WindowScriptFile.h) the windows it opens run offscreen, worked by the script;
// `station`
// keeps a station logged on to the company without a window,
// answering every other station's notice with the button position given, for S seconds or until
// it is terminated.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corlane::host {

// How the program ends. A call of a posting (POSTINGCONTROL, POSTINGSOURCE, or a procedure that
// ran the posting engine) that ran to its end answers 0 only when the posting was committed, and
// a code of its own for each way it was not.
enum ExitStatus : int {
    ExitDone = 0,              // done; a posting was completed (committed)
    ExitCannotOpen = 1,        // the company cannot be opened: missing, damaged, its database
                               // files read-only, or the user is not one of its users
    ExitWrongCommand = 2,      // a wrong command line, an unknown procedure or global, a bad value
    ExitNotFinished = 3,       // the procedure did not run to its end: a message or window that
                               // the answers given do not answer, a window script stopped, a
                               // failure; or a block of the window script was left unused
    ExitPostingNotStarted = 4, // the posting did not start: refused (the posting control's
                               // checks, the other stations' clearance, Cancel), its start failed,
                               // or the data integrity test stopped it
    ExitUnknownPostingType = 5, // no posting of that type: an unknown type, or one not available
    ExitTablesHeld = 6,        // the posting could not take its tables: another station holds them
    ExitNothingToPost = 7,     // nothing to post: the selected batches are empty
    ExitPostingHalted = 8,     // the posting was halted (an error, Abort in the exceptions window,
                               // the Missing Accounts test) and rolled back
    ExitPostingUndone = 9,     // the posting went through and was undone (Undo, a refused
                               // override, a failed commit), or it was a preview
    ExitPartlySaved = 10,      // the procedure saved part of its work for good, then failed: what
                               // it saved and what it did not are named
};

struct GlobalAssignment {
    std::string name;
    std::string value;
    friend bool operator==(const GlobalAssignment&, const GlobalAssignment&) = default;
};

struct CallRequest {
    std::string procedure;
    std::vector<GlobalAssignment> assignments; // in the order given
    std::vector<std::int32_t> tags;
    // --queue: entries of GLOGROUPQUE (a member id) or RXQUEUE (a line), in order.
    std::vector<GlobalAssignment> queueEntries;
    std::vector<int> answers; // button positions, from 1
    std::vector<std::string> arguments; // the procedure's arguments, in order, as given
    std::vector<std::string> prints;    // globals to print after the call, in the order given
    std::vector<std::string> rows;      // TABLE:ID rows fetched into their buffers before the call
    std::string windowScript;           // the file that works the call's windows; blank: none
};

struct StationRequest {
    int answer = 0;              // the button position that answers every notice, from 1
    std::optional<int> seconds;  // how long the station stays; none: until it is terminated
};

struct HostOptions {
    std::filesystem::path data;
    std::filesystem::path control; // blank: the data folder
    std::string database;          // blank: as the data folder says
    bool demo = false;
    std::string user;              // blank: the program's default user
    // Without a command: the file whose script works the main window (offscreen); blank: none.
    std::string mainWindowScript;
    std::optional<CallRequest> call;
    std::optional<StationRequest> station;
};

// The arguments after the program's name. False with a text naming the argument at fault.
bool parseCommandLine(const std::vector<std::string>& arguments, HostOptions& options, std::string& errorText);

std::string usageText();

} // namespace corlane::host
