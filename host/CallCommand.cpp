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
#include "host/CallStop.h"
#include "host/HostProgram.h"
#include "host/PostingCallEnd.h"
#include "host/PrePostingOffer.h"
#include "host/ProcedureRights.h"
#include "host/WindowScriptPlayer.h"
#include "runtime/ScriptedMessagePort.h"

#include <exception>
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
    // The list of a run's errors only shows what its messages said already: a call closes it,
    // and the run ends as its errors ended it.
    if (scripted.count("BrowsePostingErrors") == 0)
        script.on("BrowsePostingErrors", [](fw::WindowBase& window) { window.press("?CLOSE"); });
    if (scripted.count("ImportData") == 0)
        script.on("ImportData", [](fw::WindowBase& window) { cormisc::importDataUnattended(window, std::cout); });
    if (scripted.count("ImportIIF") == 0)
        script.on("ImportIIF", [](fw::WindowBase& window) { cormisc::importIIFUnattended(window, std::cout); });
    // The items of an IIF file come with their ids: a call proceeds with them as they are.
    if (scripted.count("AssignItemID") == 0)
        script.on("AssignItemID", [](fw::WindowBase& window) { window.press("?OK"); });
    for (const char* utility : {"BackupBasic", "BackupEnhanced"})
        if (scripted.count(utility) == 0)
            script.on(utility, cormisc::backup::workBackupUtilityUnattended);
    // Unless a window script answers the offer of a backup before a posting, it is skipped.
    if (scripted.count("PrePostBackup") == 0)
        script.on("PrePostBackup", [](fw::WindowBase& window) { window.press("?SkipBackup"); });
    if (scripted.count("BrowseRestoreQ") == 0)
        script.on("BrowseRestoreQ", cormisc::backup::chooseNewestBackupUnattended);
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
        // Its message, with the reason, is printed already.
        errors << "corlane: " << request.procedure << " failed: " << failure.what() << "\n";
        return ExitNotFinished;
    } catch (const fw::UnexpectedDialog& unexpected) {
        stopped();
        errors << "corlane: " << request.procedure << " opened a dialog that nobody can answer: " << unexpected.what()
               << "\n";
        return ExitNotFinished;
    } catch (const std::exception& failure) {
        stopped();
        errors << "corlane: " << request.procedure << " failed: " << failure.what() << "\n";
        return ExitNotFinished;
    }
    if (stopped())
        return ExitNotFinished;
    printCallResults(out, *call.entry, call.result, call.arguments);
    printGlobals(program, request, out);
    out << request.procedure << " ran to its end." << std::endl;
    const PostingCallEnd posting = postingCallEnd(request.procedure, postings.RunEnd);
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
