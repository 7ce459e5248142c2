/*
 * Collects suspect general-ledger lines of the receivable, payable and job control accounts in
 * module.TroubleQueue. Each public scan starts with startScan, which reads the company setup and
 * asks about pausing, runs its filtered views, and ends in finish, which reports an empty queue or
 * opens the list. The passes hand a line over through the session's GLTRANS buffer: found and
 * AddSuspectTransaction take it from there, so no other GLTRANS read may come between view.next()
 * and found. A read error stops the remaining passes, and lines queued before it stay. The scans
 * only append, so a caller that wants a fresh list empties the queue first.
 */
#include "cormisc/overview/accounting/SuspectScan.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/frame/PlainNumber.h"
#include "cormisc/overview/accounting/AccountingOverviewModule.h"
#include "runtime/MessagePort.h"
#include "runtime/Picture.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <set>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace suspect_scan_detail {

// One scan's run: the pause switch and the problem type of its lines.
struct ScanRun {
    // Both references are borrowed: a run must not outlive the session and module it was started
    // with.
    data::Session& session;
    AccountingOverviewModule& module;
    // Stamped on each line as it is queued; the job scan changes it between its two passes.
    int problemType = 0;
    // Starts as the user's answer and during a scan can only go from true to false.
    bool pause = false;
};

// The answer is the button's position counted from 1, so "&Yes" gives 1. Escape counts as button
// 2, which means that leaving the box scans without pausing.
void askPause(ScanRun& run)
{
    Message question;
    question.text = "Pause at each suspect transaction?";
    question.caption = "Pause?";
    question.icon = MessageIcon::Question;
    question.buttons = "&Yes|&No";
    question.escapeButton = 2;
    run.pause = run.session.context().messages().ask(question) == 1;
}

// Starts with a bar while the headings given to found end with one, so two bars stand between
// heading and details. The amount is shown as stored behind its side letter, not signed as in the
// queue entry.
std::string detailText(const data::GLTRANS::Record& line)
{
    return "|   Rec #: " + std::to_string(line.RecordID) + "|   FP: " + plainNumberText(Decimal(line.FiscalPeriod)) + "-" +
           corlane::clip(line.FiscalPeriodLabel.str()) + "|   Journal: " + line.JournalID.str() + " " +
           plainNumberText(Decimal(line.JournalNo)) + " " + plainNumberText(Decimal(line.LineNo)) +
           "|   Date: " + format(Decimal(line.TransDate), "@D01") + "|   Amount: " + line.CreditDebit.str() + " " +
           plainNumberText(Decimal(line.Amount));
}

// Queues the line in the buffer whether or not the user is asked. "Skip to End" ends only the
// asking: this line and the later ones are still added.
void found(ScanRun& run, const std::string& caption, const std::string& heading)
{
    const data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    if (run.pause) {
        Message stop;
        stop.text = heading + detailText(line);
        stop.caption = caption;
        stop.icon = MessageIcon::Exclamation;
        stop.buttons = "&Next|&Skip to End";
        // Escape counts as "Next", so it neither stops the scan nor turns the pausing off.
        stop.escapeButton = 1;
        if (run.session.context().messages().ask(stop) == 2)
            run.pause = false;
    }
    AddSuspectTransaction(run.session, run.module, run.problemType);
}

// A view that runs out of rows answers RecordNotAvailable, the normal end of a scan, which becomes
// 0. Any other code is a failure and passes through unchanged.
int endOfRead(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// Each control account once: a blank one holds nothing to find, a repeated one was read already.
std::vector<std::pair<std::string, std::string>> distinctAccounts(
    const std::vector<std::pair<std::string, std::string>>& named)
{
    std::vector<std::pair<std::string, std::string>> accounts;
    std::set<std::string> seen;
    for (const auto& [account, name] : named) {
        const std::string key = corlane::upper(corlane::clip(account));
        // insert() reports whether the key was new, so the first name given for an account wins.
        // With "1200" as Labor, a blank Material and "1200" again as Equipment, only the pair
        // "1200", Labor is left.
        if (key.empty() || !seen.insert(key).second)
            continue;
        accounts.emplace_back(corlane::clip(account), name);
    }
    return accounts;
}

// The lines of one control account that no journal of its ledger posted.
int scanForeignJournals(ScanRun& run, const std::string& account, const std::vector<std::string>& ownJournals,
                        const std::string& heading)
{
    using namespace data::filter;
    const data::TableDef& GLTRANS = data::GLTRANS::def();
    data::View view(run.session, GLTRANS);
    view.setOrder(data::GLTRANS::KeyAccountNumber);
    data::Predicate filter = upper(field(GLTRANS, "AccountNumber")) == corlane::upper(account);
    // Each own journal adds one more condition. For the receivable scan the filter ends as: this
    // account, and journal not "S/J", and journal not "C/R". An empty list would make every line
    // of the account suspect.
    for (const std::string& journal : ownJournals)
        filter = filter && field(GLTRANS, "JournalID") != journal;
    view.setFilter(filter);
    int code = view.open();
    // The loop keeps the code that ended it: a failed open skips the body, otherwise the last
    // next() result is left for endOfRead to judge.
    while (code == 0 && (code = view.next()) == 0)
        found(run, "Transaction Posted to Control Account", heading);
    view.close();
    return endOfRead(code);
}

// A failed scan hands its code back with neither message nor list, so the caller has to report it.
int finish(ScanRun& run, int code, const std::function<void()>& openList)
{
    if (code != 0)
        return code;
    if (run.module.TroubleQueue.empty()) {
        Message none;
        none.text = "No Suspect Transactions Found.";
        none.caption = "Not Found";
        none.icon = MessageIcon::Information;
        run.session.context().messages().ask(none);
    } else if (openList) {
        // An empty openList is allowed and opens nothing; calling it untested would throw
        // std::bad_function_call.
        openList();
    }
    return 0;
}

// Looks at the SYSTEMS buffer without reading the record, so startScan must have run before.
bool departmentsInUse(data::Session& session)
{
    return session.rec<data::SYSTEMS>().UseDepartments != 0;
}

// First pass of the job scan: lines on a job control account without a job and cost code.
int scanWithoutSubsidiary(ScanRun& run, const std::string& account, const std::string& name)
{
    using namespace data::filter;
    const data::TableDef& GLTRANS = data::GLTRANS::def();
    const int segment = run.session.rec<data::SYSTEMS>().DepartmentSegment;
    // Only segments 2 and 3 can be zeroed by withoutDepartment. In that case the account has to be
    // worked out line by line, so the account test leaves the filter and moves into the loop, and
    // the view reads every line with a blank subsidiary code once for each control account.
    const bool byDepartment = segment == 2 || segment == 3;
    data::View view(run.session, GLTRANS);
    view.setOrder(data::GLTRANS::KeyAccountNumber);
    data::Predicate filter = clip(field(GLTRANS, "SubsidiaryCode")) == "";
    if (!byDepartment)
        filter = upper(field(GLTRANS, "AccountNumber")) == corlane::upper(account) && filter;
    view.setFilter(filter);
    const data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        // Only the line's account has its department zeroed. The setup's account is compared as it
        // stands, so it matches only when it holds zeros in that segment itself.
        if (byDepartment && corlane::upper(withoutDepartment(run.session, line.AccountNumber.str())) != corlane::upper(account))
            continue;
        // Names the line's own account, which with departments can differ from the control account
        // it was matched to.
        found(run, "Transaction with No Subsidiary",
              "Transaction posted to " + name + " Control Account (" + corlane::clip(line.AccountNumber.str()) +
                  ") with no Job and Cost Code:|");
    }
    view.close();
    return endOfRead(code);
}

// Second pass: job lines whose account is not the open-job account of their cost type.
int scanWrongJobAccount(ScanRun& run)
{
    using namespace data::filter;
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    // Types, Names and expected share one index and must keep the same order: 'S' is at 2, which
    // gives "Subcontract" and SubcontractOpen.
    static constexpr std::string_view Types = "LMSEGB";
    static const char* const Names[6] = {"Labor", "Material", "Subcontract", "Equipment", "General", "Burden"};
    const std::string expected[6] = {corlane::clip(setup.LaborOpen.str()),     corlane::clip(setup.MaterialOpen.str()),
                                     corlane::clip(setup.SubcontractOpen.str()), corlane::clip(setup.EquipmentOpen.str()),
                                     corlane::clip(setup.GeneralOpen.str()),   corlane::clip(setup.BurdenOpen.str())};
    const bool departments = departmentsInUse(run.session);
    const data::TableDef& GLTRANS = data::GLTRANS::def();
    data::View view(run.session, GLTRANS);
    view.setOrder(data::GLTRANS::KeyJobID);
    // Lines without a job are left out here; those on a control account are the first pass's
    // concern.
    view.setFilter(upper(field(GLTRANS, "JobID")) != "" && field(GLTRANS, "SubsidiaryID") == "J");
    const data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        const std::string type = corlane::clip(line.CostType.str());
        // The length test comes first because type[0] is meaningful only for a one-letter type. A
        // blank, longer or unknown type has no expected account, so its line is passed over, not
        // reported.
        const std::size_t index = type.size() == 1 ? Types.find(type[0]) : std::string_view::npos;
        if (index == std::string_view::npos)
            continue;
        const std::string account = corlane::clip(line.AccountNumber.str());
        const std::string compared = departments ? withoutDepartment(run.session, account) : account;
        if (corlane::upper(compared) == corlane::upper(expected[index]))
            continue;
        found(run, "Transaction to Incorrect Account",
              std::string(Names[index]) + " Transaction posted to Incorrect G/L Account:|");
    }
    view.close();
    return endOfRead(code);
}

// Fills the SYSTEMS buffer from which the scans take their control accounts and the department
// layout, so it has to come before any of them is read.
ScanRun startScan(data::Session& session, AccountingOverviewModule& module, int problemType, int& code)
{
    ScanRun run{session, module, problemType, false};
    code = ReadSystemsRecord(session);
    // A missing setup record is not an error here: the scan goes on with what the buffer holds.
    if (code == data::ErrorCode::RecordNotAvailable)
        code = 0;
    // Asked whatever the read gave. On an error the callers test code before each pass, so none
    // runs and finish returns it.
    askPause(run);
    return run;
}

} // namespace suspect_scan_detail

// With segment lengths 4, 2 and 3, account "100005200" becomes "1000" + "00" + "200" = "100000200"
// for department segment 2, and "100005" + "000" = "100005000" for segment 3. The layout comes
// from the SYSTEMS buffer, which must be loaded.
std::string withoutDepartment(data::Session& session, std::string_view account)
{
    const data::SYSTEMS::Record& setup = session.rec<data::SYSTEMS>();
    const int first = setup.AccountSegment1Length;
    const int second = setup.AccountSegment2Length;
    const int third = setup.AccountSegment3Length;
    if (setup.DepartmentSegment == 2)
        return corlane::clip(sub(account, 1, first)) + std::string(static_cast<std::size_t>(second), '0') +
               sub(account, first + second + 1, third);
    if (setup.DepartmentSegment == 3)
        return corlane::clip(sub(account, 1, first + second)) + std::string(static_cast<std::size_t>(third), '0');
    return {};
}

// Copies the fields into an entry of its own, because the next read of the view overwrites the
// buffer.
void AddSuspectTransaction(data::Session& session, AccountingOverviewModule& module, int problemType)
{
    const data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    SuspectTransaction entry;
    entry.mark = line.SuspectMark;
    entry.type = static_cast<std::uint8_t>(problemType);
    entry.recordId = line.RecordID;
    entry.date = line.TransDate;
    entry.periodLabel = corlane::clip(line.FiscalPeriodLabel.str());
    entry.journalId = line.JournalID.str();
    entry.journalNo = static_cast<std::int32_t>(line.JournalNo.toInt());
    entry.lineNo = static_cast<std::int32_t>(line.LineNo.toInt());
    // Side "D" with 150.00 is kept as 150.00, side "C" as -150.00; any side other than "D" is
    // taken as a credit.
    entry.amount = corlane::clip(line.CreditDebit.str()) == "D" ? Decimal(line.Amount) : -Decimal(line.Amount);
    entry.account = corlane::clip(line.AccountNumber.str());
    entry.subsidiary = corlane::clip(line.SubsidiaryCode.str());
    entry.fiscalPeriod = static_cast<int>(line.FiscalPeriod.toInt());
    module.TroubleQueue.push_back(std::move(entry));
}

// A line on either receivable account is suspect unless journal "S/J" or "C/R" posted it. The
// lines are queued as type 3.
int ScanReceivableControlAccounts(data::Session& session, AccountingOverviewModule& module,
                                  const std::function<void()>& openList)
{
    using namespace suspect_scan_detail;
    int code = 0;
    ScanRun run = startScan(session, module, 3, code);
    // Refers to the live buffer that startScan has just filled; distinctAccounts copies the
    // account texts out before the first pass.
    const data::SYSTEMS::Record& setup = session.rec<data::SYSTEMS>();
    const auto accounts = distinctAccounts({{setup.AccountsReceivableTrade.str(), "A/R Sales Income"},
                                            {setup.RetentionReceivable.str(), "A/R Retention"}});
    for (const auto& [account, name] : accounts) {
        if (code != 0)
            break;
        code = scanForeignJournals(run, account, {"S/J", "C/R"},
                                   "Non A/R transaction posted to " + name + " Account (" + account + "):|");
    }
    return finish(run, code, openList);
}

// Works like the receivable scan over up to three accounts, with "A/P" as the only accepted
// journal and type 4.
int ScanPayableControlAccounts(data::Session& session, AccountingOverviewModule& module,
                               const std::function<void()>& openList)
{
    using namespace suspect_scan_detail;
    int code = 0;
    ScanRun run = startScan(session, module, 4, code);
    const data::SYSTEMS::Record& setup = session.rec<data::SYSTEMS>();
    const auto accounts = distinctAccounts({{setup.AccountsPayable.str(), "Accounts Payable"},
                                            {setup.SubcontractsPayable.str(), "Subcontracts Payable"},
                                            {setup.RetentionPayable.str(), "Retention Payable"}});
    for (const auto& [account, name] : accounts) {
        if (code != 0)
            break;
        code = scanForeignJournals(run, account, {"A/P"},
                                   "Non A/P transaction posted to " + name + " Control Account (" + account + "):|");
    }
    return finish(run, code, openList);
}

// Runs the pass for missing subsidiaries once for each distinct account, then the wrong-account
// pass a single time, since that one finds the expected account from each line's cost type.
int ScanJobControlAccounts(data::Session& session, AccountingOverviewModule& module,
                           const std::function<void()>& openList)
{
    using namespace suspect_scan_detail;
    int code = 0;
    ScanRun run = startScan(session, module, 1, code);
    const data::SYSTEMS::Record& setup = session.rec<data::SYSTEMS>();
    // Cost types may share an account. If Labor and Burden both use "1400", it is scanned once and
    // its lines are reported under Labor, the earlier name.
    const auto accounts = distinctAccounts({{setup.LaborOpen.str(), "Labor"},
                                            {setup.MaterialOpen.str(), "Material"},
                                            {setup.SubcontractOpen.str(), "Subcontract"},
                                            {setup.EquipmentOpen.str(), "Equipment"},
                                            {setup.GeneralOpen.str(), "General"},
                                            {setup.BurdenOpen.str(), "Burden"}});
    for (const auto& [account, name] : accounts) {
        if (code != 0)
            break;
        code = scanWithoutSubsidiary(run, account, name);
    }
    // Must change before the second pass, because the type is copied into an entry when it is
    // queued; entries of the first pass keep 1.
    run.problemType = 2;
    if (code == 0)
        code = scanWrongJobAccount(run);
    return finish(run, code, openList);
}

} // namespace corlane::cormisc
