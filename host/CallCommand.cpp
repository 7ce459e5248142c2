#include "host/CallCommand.h"

#include "cordata/Globals.h"
#include "cordata/SettableGlobals.h"
#include "cormisc/clearance/GetPostingClearance.h"
#include "framework/ProcedureRegistry.h"
#include "framework/ScriptedDialogPort.h"
#include "framework/WindowScript.h"
#include "host/HostProgram.h"
#include "runtime/ScriptedMessagePort.h"

#include <exception>

namespace corlane::host {

namespace {

bool setGlobals(data::Globals& globals, data::ThreadGlobals& thread, const CallRequest& request,
                std::string& errorText)
{
    for (const GlobalAssignment& assignment : request.assignments)
        if (!data::setGlobal(globals, thread, assignment.name, assignment.value, errorText))
            return false;
    return true;
}

void fillTags(data::Globals& globals, const CallRequest& request)
{
    Queue<data::TagEntry>& tags = globals.TAGQUE;
    tags.free();
    for (std::int32_t id : request.tags) {
        tags.buffer.id = id;
        tags.add(ascending(&data::TagEntry::id));
    }
}

} // namespace

bool checkCall(const fw::ProcedureRegistry& registry, const CallRequest& request, std::string& errorText)
{
    if (registry.find(request.procedure) == nullptr) {
        errorText = "there is no procedure named " + request.procedure;
        return false;
    }
    data::Globals scratch;
    data::ThreadGlobals scratchThread;
    return setGlobals(scratch, scratchThread, request, errorText);
}

void addUnattendedWindows(fw::WindowScript& script)
{
    script.on("GetPostingClearance", cormisc::proceedWhenAllAnswered);
}

ExitStatus runCall(HostProgram& program, const CallRequest& request, std::ostream& out, std::ostream& errors)
{
    std::string errorText;
    if (!setGlobals(program.globals(), program.session().thread(), request, errorText)) {
        errors << "corlane: " << errorText << "\n";
        return ExitWrongCommand;
    }
    fillTags(program.globals(), request);

    try {
        if (!program.call(request.procedure)) {
            errors << "corlane: there is no procedure named " << request.procedure << "\n";
            return ExitWrongCommand;
        }
    } catch (const UnexpectedMessage&) {
        // The message and why it had no answer are printed already.
        errors << "corlane: " << request.procedure << " stopped at a message that the answers given do not answer\n";
        return ExitNotFinished;
    } catch (const fw::UnexpectedWindow& stop) {
        errors << "corlane: " << request.procedure << " opened a window that nobody can work: " << stop.what()
               << "\n";
        return ExitNotFinished;
    } catch (const fw::UnexpectedDialog& stop) {
        errors << "corlane: " << request.procedure << " opened a dialog that nobody can answer: " << stop.what()
               << "\n";
        return ExitNotFinished;
    } catch (const std::exception& failure) {
        errors << "corlane: " << request.procedure << " failed: " << failure.what() << "\n";
        return ExitNotFinished;
    }
    out << request.procedure << " ran to its end." << std::endl;
    return ExitDone;
}

} // namespace corlane::host
