/*
 * Decides from the program's arguments whether the network kit's lines are wanted, and writes them
 * to the trace the caller passes. The writing functions do not look at the switches themselves, so
 * the caller has to ask networkTraceWanted first.
 */
#include "cormisc/frame/NetworkTrace.h"

#include "cormisc/frame/DebugTrace.h"
#include "runtime/Strings.h"

#include <array>
#include <string_view>

namespace corlane::cormisc {

namespace {

constexpr std::string_view templateLine = "[Nettalk Template] NetTalk Template version 12.63";
constexpr std::string_view runtimeLine = "[Nettalk Template] Runtime version 10000";

// A switch is held when an argument is the switch itself (letters in any case) or gives it a
// value that is not blank ("/netall=1").
bool commandLineHolds(const std::vector<std::string>& commandLine, std::string_view flag)
{
    for (const std::string& argument : commandLine) {
        // An argument shorter than the flag is taken whole and so cannot match it.
        const std::string_view name = std::string_view(argument).substr(0, flag.size());
        if (!equalIgnoringAsciiCase(name, flag))
            continue;
        // "/nettalklogerrors" begins with "/nettalklog" but is longer and goes on with 'e', so it
        // does not hold the shorter switch; it counts through its own entry in the list.
        if (argument.size() == flag.size())
            return true;
        // Only blankness is tested, not the value's meaning: "/netall=0" holds the switch,
        // "/netall=" does not.
        if (argument[flag.size()] == '=' && !clip(std::string_view(argument).substr(flag.size() + 1)).empty())
            return true;
    }
    return false;
}

} // namespace

bool networkTraceWanted(const std::vector<std::string>& commandLine)
{
    // Tested before the asking switches, so it wins wherever it stands among the arguments.
    if (commandLineHolds(commandLine, "/netnolog"))
        return false;
    constexpr std::array<std::string_view, 4> asking{"/nettalklog", "/nettalklogerrors", "/neterrors", "/netall"};
    for (std::string_view flag : asking)
        if (commandLineHolds(commandLine, flag))
            return true;
    return false;
}

void writeNetworkLoadLines(DebugTrace& trace)
{
    trace.write(templateLine);
    trace.write(runtimeLine);
    trace.write("[Nettalk Template] NetTalk Object version 12.63");
    trace.write("[Nettalk Template] ABC Template Chain");
}

void writeNetworkUnloadLines(DebugTrace& trace)
{
    trace.write(templateLine);
    trace.write(runtimeLine);
    trace.write("[Nettalk Template] Closing Down NetTalk (Object) version 12.63");
}

} // namespace corlane::cormisc
