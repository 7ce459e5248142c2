#include "host/CallCommand.h"

#include "cordata/Globals.h"
#include "cordata/SettableGlobals.h"
#include "cormisc/backup/windows/BackupWindows.h"
#include "cormisc/posting/clearance/windows/GetPostingClearance.h"
#include "cormisc/posting/windows/PreviewPostingErrors.h"
#include "cormisc/transfer/import/windows/ImportData.h"
#include "cormisc/transfer/import/windows/ImportIIF.h"
#include "framework/core/ProcedureFailed.h"
#include "framework/core/ProcedureRegistry.h"
#include "framework/core/ScriptedDialogPort.h"
#include "framework/WindowBase.h"
#include "framework/WindowScript.h"
#include "host/CallArguments.h"
#include "host/CallMessagePort.h"
#include "host/CallStop.h"
#include "host/HostProgram.h"
#include "host/PostingCallEnd.h"
#include "host/PrePostingOffer.h"
#include "host/ProcedureRights.h"
#include "host/WindowLeftOpen.h"
#include "host/WindowScriptPlayer.h"
#include "runtime/ScriptedMessagePort.h"

#include <exception>
#include <functional>
#include <iostream>
#include <vector>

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

// The entries --queue names: GLOGROUPQUE takes member ids, RXQUEUE lines whose "|" ends a line.
void fillQueues(data::Globals& globals, const CallRequest& request)
{
    for (const GlobalAssignment& entry : request.queueEntries) {
        if (entry.name == "GLOGROUPQUE") {
            globals.GLOGROUPQUE.buffer.memberId = std::stoi(entry.value);
            globals.GLOGROUPQUE.add();
            continue;
        }
        std::string line;
        for (char c : entry.value)
            line += c == '|' ? std::string("\r\n") : std::string(1, c);
        globals.RXQUEUE.buffer.line = line;
        globals.RXQUEUE.add();
    }
}

bool checkPrints(const CallRequest& request, std::string& errorText)
{
    const data::Globals scratch;
    const data::ThreadGlobals scratchThread;
    std::string printed;
    for (const std::string& name : request.prints)
        if (!printGlobal(scratch, scratchThread, name, printed, errorText))
            return false;
    return true;
}

// The procedure to call with its arguments taken, a record argument's row fetched.
struct PreparedCall {
    const fw::ProcedureEntry* entry = nullptr;
    std::vector<fw::ProcedureValue> arguments;
    fw::ProcedureValue result;
};

bool prepareCall(HostProgram& program, const CallRequest& request, PreparedCall& call, std::string& errorText)
{
    call.entry = program.registry().find(request.procedure);
    if (call.entry == nullptr) {
        errorText = "there is no procedure named " + request.procedure;
        return false;
    }
    return takeArguments(program.session(), *call.entry, request.arguments, call.arguments, errorText);
}

// The globals asked for, after the call, in the order given.
void printGlobals(HostProgram& program, const CallRequest& request, std::ostream& out)
{
    std::string printed;
    std::string errorText;
    for (const std::string& name : request.prints)
        if (printGlobal(program.globals(), program.session().thread(), name, printed, errorText))
            out << printed;
}

// Each exceptions window of the call, however many a posting opens, takes the next answer.
void answerEveryPostingExceptionsWindow(fw::WindowScript& script)
{
    script.on("PreviewPostingErrors", [&script](fw::WindowBase& window) {
        answerEveryPostingExceptionsWindow(script);
        cormisc::answerPostingExceptionsByMessage(window);
    });
}

// The failure a message of the call told, when the call's messages go through its own port.
std::string failureTold(HostProgram& program)
{
    const auto* port = dynamic_cast<const CallMessagePort*>(&program.messages());
    return port == nullptr ? std::string() : port->failureTold();
}

} // namespace

bool checkCall(const fw::ProcedureRegistry& registry, const CallRequest& request, std::string& errorText)
{
    const fw::ProcedureEntry* entry = registry.find(request.procedure);
    if (entry == nullptr) {
        errorText = "there is no procedure named " + request.procedure;
        return false;
    }
    if (!checkArguments(*entry, request.arguments, errorText) || !checkRows(request.rows, errorText) ||
        !checkPrints(request, errorText))
        return false;
    data::Globals scratch;
    data::ThreadGlobals scratchThread;
    return setGlobals(scratch, scratchThread, request, errorText);
}

void addUnattendedWindows(fw::WindowScript& script, const std::set<std::string>& scripted)
{
    if (scripted.count("GetPostingClearance") == 0)
        script.on("GetPostingClearance", cormisc::proceedWhenAllAnswered);
    if (scripted.count("PreviewPostingErrors") == 0)
        answerEveryPostingExceptionsWindow(script);
    // The windows below are answered whole: one that the answer leaves open ends the call.
    const auto unattended = [&script, &scripted](const char* name, std::function<void(fw::WindowBase&)> answer) {
        if (scripted.count(name) != 0)
            return;
        script.on(name, [name = std::string(name), answer = std::move(answer)](fw::WindowBase& window) {
            answer(window);
            stopWhenLeftOpen(window, [name] {
                throw fw::UnexpectedWindow("the window " + name + " is still open after the call's own answer to it");
            });
        });
    };
    // The list of a run's errors only shows what its messages said already: a call closes it,
    // and the run ends as its errors ended it.
    unattended("BrowsePostingErrors", [](fw::WindowBase& window) { window.press("?CLOSE"); });
    unattended("ImportData", [](fw::WindowBase& window) { cormisc::importDataUnattended(window, std::cout); });
    unattended("ImportIIF", [](fw::WindowBase& window) { cormisc::importIIFUnattended(window, std::cout); });
    // The items of an IIF file come with their ids: a call proceeds with them as they are.
    unattended("AssignItemID", [](fw::WindowBase& window) { window.press("?OK"); });
    for (const char* utility : {"BackupBasic", "BackupEnhanced"})
        unattended(utility, cormisc::backup::workBackupUtilityUnattended);
    // Unless a window script answers the offer of a backup before a posting, it is skipped.
    unattended("PrePostBackup", [](fw::WindowBase& window) { window.press("?SkipBackup"); });
    unattended("BrowseRestoreQ", cormisc::backup::chooseNewestBackupUnattended);
}

ExitStatus runCall(HostProgram& program, const CallRequest& request, std::ostream& out, std::ostream& errors,
                   const WindowScriptPlayer* player, bool offerBackup, const CallStop* stop)
{
    std::string errorText;
    if (!setGlobals(program.globals(), program.session().thread(), request, errorText)) {
        errors << "corlane: " << errorText << "\n";
        return ExitWrongCommand;
    }
    fillTags(program.globals(), request);
    fillQueues(program.globals(), request);
    PreparedCall call;
    if (!fetchRows(program.session(), request.rows, errorText) || !prepareCall(program, request, call, errorText)) {
        errors << "corlane: " << errorText << "\n";
        return ExitWrongCommand;
    }
    // As the main program's menu does, a procedure that changes data first asks the user's rights.
    if (const std::string refusal = rightsRefusal(program.session(), call.entry->name); !refusal.empty()) {
        errors << "corlane: " << refusal << "\n";
        return ExitNotFinished;
    }
    cormisc::PostingModule& postings = program.library().postingModule();
    postings.RunEnd = cormisc::PostingRunEnd::NotRun;

    // A call ended as Cancel would end it tells why once its procedure has returned.
    const auto stopped = [&] {
        if (stop == nullptr || !stop->stopped())
            return false;
        errors << "corlane: " << stop->reason(request.procedure) << "\n";
        return true;
    };
    try {
        // As from the menu, a posting first offers a backup while the user wants the offer.
        if (offerBackup)
            offerBackupBeforePosting(program, request.procedure);
        call.result = call.entry->call(program.session(), program.environment(), call.arguments);
    } catch (const WindowScriptStop& scriptStop) {
        if (!stopped())
            errors << "corlane: " << scriptStop.what() << "\n";
        return ExitNotFinished;
    } catch (const UnexpectedMessage&) {
        if (stopped())
            return ExitNotFinished;
        // The message and why it had no answer are printed already.
        errors << "corlane: " << request.procedure << " stopped at a message that the answers given do not answer\n";
        return ExitNotFinished;
    } catch (const fw::UnexpectedWindow& unexpected) {
        stopped();
        errors << "corlane: " << request.procedure << " opened a window that nobody can work: " << unexpected.what()
               << "\n";
        return ExitNotFinished;
    } catch (const fw::ProcedureFailed& failure) {
        stopped();
        // Its message, with the reason, is printed already; the first that told of a failure
        // names it again.
        const std::string told = failureTold(program);
        const std::string why = told.empty() ? std::string(failure.what()) : told;
        if (!failure.saved().empty()) {
            errors << "corlane: " << request.procedure << " saved " << failure.saved() << ", then failed: " << why
                   << "\n";
            return ExitPartlySaved;
        }
        errors << "corlane: " << request.procedure << " failed: " << why << "\n";
        return ExitNotFinished;
    } catch (const fw::UnexpectedDialog& unexpected) {
        stopped();
        errors << "corlane: " << request.procedure << " opened a dialog that nobody can answer: " << unexpected.what()
               << "\n";
        return ExitNotFinished;
    } catch (const std::exception& failure) {
        stopped();
        // A fault of the program, not of what the user asked: its text is for a developer.
        const std::string told = failureTold(program);
        errors << "corlane: " << request.procedure << " stopped on an internal error of the program"
               << (told.empty() ? std::string(".") : "; before it: " + told) << "\n";
        return ExitNotFinished;
    }
    if (stopped())
        return ExitNotFinished;
    printCallResults(out, *call.entry, call.result, call.arguments);
    printGlobals(program, request, out);
    const PostingCallEnd posting = postingCallEnd(request.procedure, postings.RunEnd);
    // A procedure that told of its failure (refused, undone, not saved) returns as one that did
    // its work would: the call ends as a failure, unless a posting's own end says more.
    const std::string told = failureTold(program);
    if (!told.empty() && posting.status == ExitDone) {
        if (!posting.text.empty())
            out << posting.text << std::endl;
        errors << "corlane: " << request.procedure << " did not end well: " << told << "\n";
        return ExitNotFinished;
    }
    out << request.procedure << " ran to its end." << std::endl;
    if (!posting.text.empty())
        out << posting.text << std::endl;
    if (player != nullptr && !player->unusedBlocks().empty()) {
        for (const std::string& unused : player->unusedBlocks())
            errors << "corlane: " << unused << "\n";
        return ExitNotFinished;
    }
    return posting.status;
}

} // namespace corlane::host
