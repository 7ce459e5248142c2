/*
 * Carries a purge from the user's settings to its finished run. proceed checks the settings, sees
 * to the posting report folder, builds the module's routine, asks for confirmation and hands the
 * routine to runPurgeModule; a step that stops returns before the settings are reset. The free
 * functions find or make the saved list rows in JCLIMITS and PRLIMITS and read the entries that
 * LIMLIST holds under their LimitID. makePurgeModule reads those lists while it builds the payroll
 * and job cost routines, so the routine gets the list as it stood before the confirmation.
 */
#include "cormisc/utilities/purge/PurgeHistory.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/LIMLIST.h"
#include "cordata/tables/PRLIMITS.h"
#include "cormisc/utilities/purge/PurgeAccountsPayable.h"
#include "cormisc/utilities/purge/PurgeAccountsReceivable.h"
#include "cormisc/utilities/purge/PurgeActivityLog.h"
#include "cormisc/utilities/purge/PurgeEquipmentLogs.h"
#include "cormisc/utilities/purge/PurgeGeneralLedger.h"
#include "cormisc/utilities/purge/PurgeJobCosts.h"
#include "cormisc/utilities/purge/PurgePostingLog.h"
#include "cormisc/utilities/purge/PurgePurchaseOrders.h"
#include "cormisc/utilities/purge/PurgeSalesDocuments.h"
#include "framework/DesktopOpener.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace corlane::cormisc {

namespace {

// Answers the number of the button chosen, counted from 1, so callers test for 1 to mean Yes.
int askPurgeQuestion(data::Session& session, const std::string& caption, const std::string& text)
{
    Message question;
    question.caption = caption;
    question.text = text;
    question.icon = MessageIcon::Question;
    question.buttons = "&Yes|&No";
    // Button 2 is No: accepting the default does not start a purge.
    question.defaultButton = 2;
    return session.context().messages().ask(question);
}

void tellPurgeProblem(data::Session& session, const PurgeProblem& problem)
{
    Message message;
    message.caption = problem.caption;
    message.text = problem.text;
    message.icon = problem.exclamation ? MessageIcon::Exclamation : MessageIcon::Information;
    session.context().messages().ask(message);
}

// The saved job list's row, fetched into the JCLIMITS buffer; false when there is none.
bool fetchPurgeJobListRow(data::Session& session)
{
    data::Table<data::JCLIMITS>& limits = session.access<data::JCLIMITS>();
    if (limits.tryOpen() != 0)
        return false;
    limits.clear();
    limits.rec().Report = "Purge";
    limits.rec().ReportTitle = "Job List";
    // The 2 counts the key fields filled above, so the first row of the walk is the list's row or
    // there is none.
    limits.setPrefix(data::JCLIMITS::KeyReport, 2);
    return limits.tryNext() == 0;
}

} // namespace

std::vector<std::string> purgeJobList(data::Session& session)
{
    std::vector<std::string> jobs;
    if (!fetchPurgeJobListRow(session))
        return jobs;
    data::Table<data::LIMLIST>& list = session.access<data::LIMLIST>();
    if (list.tryOpen() != 0)
        return jobs;
    // fetchPurgeJobListRow left the row in the JCLIMITS buffer, which session.access reaches again
    // here. Another read of that table in between would lose the id.
    const std::uint32_t limit = session.access<data::JCLIMITS>().rec().LimitID;
    list.clear();
    list.rec().LimitFile = "JCLimits";
    list.rec().LimitID = limit;
    list.rec().LimitType = "JobID";
    list.setPrefix(data::LIMLIST::KEYSTRING, 3);
    // Entries are cut to 10 characters and clipped, since PurgeJobCosts compares them whole with
    // the clipped JobID of a journal line: "ABCDEFGHIJKL" becomes "ABCDEFGHIJ".
    while (list.tryNext() == 0)
        jobs.push_back(clip(std::string(list.rec().StringValue.clip()).substr(0, 10)));
    std::sort(jobs.begin(), jobs.end());
    return jobs;
}

// A row that exists is answered without a transaction; a missing one is added in a transaction of
// its own, begun by logout and ended here by commit or rollback.
std::uint32_t ensurePurgeJobList(data::Session& session)
{
    if (fetchPurgeJobListRow(session))
        return session.access<data::JCLIMITS>().rec().LimitID;
    data::Table<data::JCLIMITS>& limits = session.access<data::JCLIMITS>();
    if (limits.tryOpen() != 0 || session.logout(5, {&data::JCLIMITS::def()}) != 0)
        return 0;
    limits.clear();
    // rc carries the first failure through: the insert runs only after a good prime and the commit
    // only after a good insert, so one check at the end covers all three.
    int rc = limits.tryPrimeAutoInc();
    limits.rec().Report = "Purge";
    limits.rec().ReportTitle = "Job List";
    limits.rec().SELECTEDJOBS = 2; // the jobs come from the list
    if (rc == 0)
        rc = limits.tryInsert();
    if (rc == 0)
        rc = session.commit();
    if (rc != 0) {
        // Rolled back only while a transaction is still open, because a failed commit may have
        // ended it.
        if (session.transactionActive())
            session.rollback();
        return 0;
    }
    return limits.rec().LimitID;
}

// Takes the first PRLIMITS row in stored order whose Report is "Purge". purgeEmployeeList searches
// the same way, so both settle on the same row; a change to one search must be made in the other.
std::uint32_t ensurePurgeEmployeeList(data::Session& session)
{
    data::Table<data::PRLIMITS>& limits = session.access<data::PRLIMITS>();
    if (limits.tryOpen() != 0)
        return 0;
    limits.setStored();
    while (limits.tryNext() == 0)
        if (clip(limits.rec().Report.str()) == "Purge")
            return limits.rec().LimitID;
    if (session.logout(5, {&data::PRLIMITS::def()}) != 0)
        return 0;
    limits.clear();
    int rc = limits.tryPrimeAutoInc();
    // The user is noted on the new row, but neither search compares it, so all users share one
    // employee list.
    limits.rec().UserID = session.globals().USERID.str();
    limits.rec().Report = "Purge";
    limits.rec().ReportTitle = "Purge";
    if (rc == 0)
        rc = limits.tryInsert();
    if (rc == 0)
        rc = session.commit();
    if (rc != 0) {
        if (session.transactionActive())
            session.rollback();
        return 0;
    }
    return limits.rec().LimitID;
}

std::vector<std::uint32_t> purgeEmployeeList(data::Session& session)
{
    std::vector<std::uint32_t> employees;
    data::Table<data::PRLIMITS>& limits = session.access<data::PRLIMITS>();
    data::Table<data::LIMLIST>& list = session.access<data::LIMLIST>();
    if (limits.tryOpen() != 0 || list.tryOpen() != 0)
        return employees;
    // 0 means not found, as in the results of the two ensure functions.
    std::uint32_t limit = 0;
    limits.setStored();
    // limit is tested before the next read, so the walk ends at the first match: with "Purge" rows
    // 7 and 9 stored in that order, the list of 7 is used.
    while (limit == 0 && limits.tryNext() == 0)
        if (clip(limits.rec().Report.str()) == "Purge")
            limit = limits.rec().LimitID;
    if (limit == 0)
        return employees;
    list.clear();
    list.rec().LimitFile = "PRLimits";
    list.rec().LimitID = limit;
    list.rec().LimitType = "EmployeeID";
    list.setPrefix(data::LIMLIST::KEYNUMERIC, 3);
    while (list.tryNext() == 0)
        employees.push_back(list.rec().NUMERICVALUE);
    std::sort(employees.begin(), employees.end());
    return employees;
}

// Names are compared exactly, so the caller passes the clipped text. Only the payroll routine
// takes askToDelete; an unknown name gives null, which proceed tells the user.
std::unique_ptr<PurgeModule> makePurgeModule(data::Session& session, const std::string& module,
                                             EmployeeDeleteQuestion askToDelete)
{
    if (module == "General Ledger")
        return std::make_unique<PurgeGeneralLedger>();
    if (module == "Accounts Payable")
        return std::make_unique<PurgeAccountsPayable>();
    if (module == "Accounts Receivable")
        return std::make_unique<PurgeAccountsReceivable>();
    if (module == "Payroll")
        return std::make_unique<PurgePayroll>(purgeEmployeeList(session), std::move(askToDelete));
    if (module == "Purchase Orders")
        return std::make_unique<PurgePurchaseOrders>();
    if (module == "Posting Log")
        return std::make_unique<PurgePostingLog>();
    if (module == "Job Costs")
        return std::make_unique<PurgeJobCosts>(purgeJobList(session));
    if (module == "Activity Log")
        return std::make_unique<PurgeActivityLog>();
    if (module == "Equipment Logs")
        return std::make_unique<PurgeEquipmentLogs>();
    if (module == "Price Quotes")
        return std::make_unique<PurgePriceQuotes>();
    if (module == "Sales Orders")
        return std::make_unique<PurgeSalesOrders>();
    return nullptr;
}

void PurgeHistoryRun::tellExtractedPdfs(const PurgePostingLog& purge)
{
    // Told only for PDFs a committed purge put in place; the folder is handed to the desktop as
    // an argument.
    if (purge.placed() == 0)
        return;
    Message message;
    message.caption = "PDF Files Extracted";
    message.text = extractedPdfsText(purge.placed(), purge.folder());
    message.icon = MessageIcon::Information;
    session_.context().messages().ask(message);
    // Without a desktop set, the message alone tells where the files are.
    if (desktop_ != nullptr)
        desktop_->open(clip(purge.folder()));
}

void PurgeHistoryRun::endPayrollPurge(PurgeOutcome outcome)
{
    // The payroll purge tells its outcome itself and closes the window, kept or undone.
    if (outcome == PurgeOutcome::Refused || outcome == PurgeOutcome::NotAllowed)
        return;
    // Set before the text is looked at, so that an outcome without a text closes the window too.
    // Nothing here sets it back to false.
    closesWindow_ = true;
    const std::string text = payrollPurgeOutcomeText(outcome);
    if (text.empty())
        return;
    Message message;
    message.caption = "Process Complete";
    message.text = text;
    message.icon = MessageIcon::Information;
    session_.context().messages().ask(message);
}

bool PurgeHistoryRun::postingFolderReady(const std::string& folder)
{
    const std::filesystem::path path(clip(folder));
    std::error_code error;
    // The error_code form answers false for a path that cannot be examined, where the other form
    // would throw. A plain file of that name also counts as no folder and leads to the question.
    if (std::filesystem::is_directory(path, error))
        return true;
    Message question;
    question.caption = "Confirm Folder Creation";
    question.text = "The selected folder for extraction of PDF Posting Reports|does not exist. Do you wish to create "
                    "the following folder?|" + path.string();
    question.icon = MessageIcon::Question;
    question.buttons = "&Yes|&No";
    // Yes is the default here, unlike in the purge questions: making a folder removes nothing.
    question.defaultButton = 1;
    if (session_.context().messages().ask(question) != 1)
        return false;
    // Every missing level of the path is made.
    if (std::filesystem::create_directories(path, error) || std::filesystem::is_directory(path, error))
        return true;
    Message refused;
    refused.text = "Unable to create directory.  (Error #-1)";
    session_.context().messages().ask(refused);
    return false;
}

// Every module asks the first question. The second comes only for payables or receivables with
// purgeOpenInvoices set: "General Ledger" needs one Yes, "Accounts Payable" with the option on
// needs two.
bool PurgeHistoryRun::confirmed(const PurgeSettings& settings)
{
    const std::string module = clip(settings.fileToPurge);
    if (askPurgeQuestion(session_, "Confirm Purge Process", purgeConfirmationText(module)) != 1)
        return false;
    const bool openInvoices = module == "Accounts Payable" || module == "Accounts Receivable";
    return !openInvoices || settings.purgeOpenInvoices == 0
           || askPurgeQuestion(session_, "Confirm Purging Open Invoices", openInvoicesConfirmationText(module)) == 1;
}

std::optional<PurgeOutcome> PurgeHistoryRun::proceed(PurgeSettings& settings)
{
    focus_.clear();
    const std::string module = clip(settings.fileToPurge);
    // The saved list is counted only for a job cost purge by list; for other purges the check is
    // given 0.
    const std::size_t listed =
        module == "Job Costs" && settings.jobLimitType == "L" ? purgeJobList(session_).size() : 0;
    if (const std::optional<PurgeProblem> problem = checkPurgeSettings(settings, listed)) {
        tellPurgeProblem(session_, *problem);
        focus_ = problem->focus;
        return std::nullopt;
    }
    if (module == "Posting Log" && !postingFolderReady(settings.pdfFolder))
        return std::nullopt;
    // Built before the confirmation, so a module without a routine is told at once and the user is
    // not asked to confirm it.
    std::unique_ptr<PurgeModule> routine = makePurgeModule(session_, module, askToDelete_);
    if (!routine) {
        tellPurgeProblem(session_, {"History File Purge", "The " + module + " purge is not available in this version.",
                                    "", true});
        return std::nullopt;
    }
    if (!confirmed(settings))
        return std::nullopt;
    counters_ = {};
    const PurgeOutcome outcome = runPurgeModule(session_, settings, *routine, progress_, counters_);
    // Set anew by each run that gets this far; a call stopped earlier leaves the previous answer.
    refusedRight_ = outcome == PurgeOutcome::NotAllowed;
    counters_.processDescription.clear();
    // The name is blanked before resetPurgeSettings runs. The tests below use the copy taken at
    // the top.
    settings.fileToPurge.clear();
    resetPurgeSettings(settings);
    if (module == "Payroll")
        endPayrollPurge(outcome);
    // The cast gives null for other routines. The outcome is not tested here, because
    // tellExtractedPdfs goes by the number of files placed.
    if (const auto* postingLog = dynamic_cast<const PurgePostingLog*>(routine.get()))
        tellExtractedPdfs(*postingLog);
    return outcome;
}

} // namespace corlane::cormisc
