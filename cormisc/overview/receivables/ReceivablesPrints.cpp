/*
 * Prepares limits rows for the aging report and runs the aging and statement prints. The fill
 * functions set report options on a row they are given, and printReceivablesAging passes such a
 * function and a question on to the shared print-or-choose step. Statements get their input
 * through session globals that must be set before the registry call: REPORTFILTER carries a limits
 * row id, and DECIMALVARIABLE a single customer's id or zero. For a list of customers,
 * writeOverviewStatementList keeps one limits row and replaces its customer list inside one
 * transaction.
 */
#include "cormisc/overview/receivables/ReceivablesPrints.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/LIMLIST.h"
#include "cormisc/overview/accounting/OverviewLimitsRow.h"
#include "framework/core/ProcedureRegistry.h"
#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

// The common base of the aging rows. It sets only the fields named here and leaves the others as
// they came, so the caller should pass a cleared row.
void fillReceivablesOverviewAgingRow(data::ARLIMITS::Record& row)
{
    row.Report = "Posted Invoice Analysis";
    row.ReportTitle = "Accounts Receivable Overview";
    row.Option147 = "A";
    row.Option275 = "I";
    row.Option292 = "D";
    row.Option293 = "A";
    row.Option308 = 1;
    row.PrintOrder = "I";
    row.Option329 = 1;
    row.Option330 = 1;
    row.Option331 = 1;
    row.Option332 = 1;
    row.Option334 = 1;
    row.Option337 = 1;
    row.AgingChoice = "User";
}

void fillReceivablesPeriodAgingRow(data::ARLIMITS::Record& row, int index, const AgingLimits& limits, Date today)
{
    // Has to come first: the base sets Option275 and AgingChoice too, and would undo the period's
    // own values if it ran later.
    fillReceivablesOverviewAgingRow(row);
    row.Option275 = "D";
    row.Option276 = 1;
    // Index 0 stands for the current invoices, which have no overdue range, so it is given dates
    // instead: with today as day 1000 they run from 1000 to 1200. The other indexes leave both
    // dates untouched.
    if (index == 0) {
        row.AgingChoice = "User";
        row.DateFrom = today;
        row.DateTo = today + 200;
    } else {
        row.AgingChoice = receivableBucketRange(index, limits); // blank for 11 and 12
    }
}

void fillReceivablesCustomerAgingRow(data::ARLIMITS::Record& row, std::uint32_t customerId)
{
    fillReceivablesOverviewAgingRow(row);
    row.CustomerMode = 1;
    // Equal bounds narrow the range to this one customer. CustomerMode is 1 with such bounds,
    // whereas the statement row further down uses 2 together with a stored list.
    row.CustomerFrom = static_cast<std::int32_t>(customerId);
    row.CustomerTo = static_cast<std::int32_t>(customerId);
}

std::string receivablesCustomerPrintQuestion(std::uint32_t customerId, const std::string& customerName)
{
    return "Please indicate whether you wish to print a |full current AR Aging Report for Customer |" +
           std::to_string(customerId) + " (" + clip(customerName) + ") or choose from |a list of AR Aging Report limits.";
}

std::string receivablesOverviewPrintQuestion()
{
    return "Please indicate whether you wish to print |a full current AR Aging Report or choose |from a list of "
           "AR Aging Report limits.";
}

std::string receivablesPeriodPrintQuestion(int index, const std::string& agingDesc)
{
    // The outer clip matters when the description is blank: "invoices overdue " then loses its
    // trailing blank before the comma that follows. A description of "Over 30 Days" gives
    // "invoices overdue over 30 days".
    const std::string period =
        index == 0 ? std::string("current invoices") : clip("invoices overdue " + lower(clip(agingDesc)));
    return "Please indicate whether you wish to print an |AR Aging Report including all " + period +
           ",|or choose from a list of AR Aging Report limits.";
}

void printReceivablesAging(data::Session& session, const fw::ProcedureRegistry& registry,
                           fw::WindowEnvironment& environment, const std::string& question,
                           const std::function<void(data::ARLIMITS::Record&)>& fill)
{
    printNowOrFromLimits<data::ARLIMITS>(session, registry, environment, question, ReceivablesAgingReport,
                                         ReceivablesAgingLimits, fill);
}

namespace receivables_prints_detail {

// Called right after the failing step, while the session's error text still belongs to it. The
// step starts with a blank because that text is clipped. It only informs the user; the caller
// still has to return the code.
void tellStatementFailure(data::Session& session, const std::string& step)
{
    Message failed;
    failed.text = clip(session.errorText()) + step;
    failed.icon = MessageIcon::Exclamation;
    session.context().messages().ask(failed);
}

// The kept row, made with its options when there is none yet.
int findOrMakeStatementRow(data::Session& session, std::uint32_t& limitId)
{
    data::Table<data::ARLIMITS>& limits = session.access<data::ARLIMITS>();
    limits.clear();
    limits.rec().Report = OverviewStatementReport;
    // The row is found by its report name and reused as it stands. The options below are written
    // only when the row is made, so changing them there does not alter a row already stored.
    if (limits.tryFetch(data::ARLIMITS::KeyReport) == 0) {
        limitId = limits.rec().LimitID;
        return 0;
    }
    // The search left its key in the record, so it is cleared again before a number is assigned.
    // The report name is therefore set a second time below.
    limits.clear();
    if (const int code = limits.tryPrimeAutoInc(); code != 0) {
        tellStatementFailure(session, " Autoincrementing ARLimits");
        return code;
    }
    limits.rec().Report = OverviewStatementReport;
    limits.rec().UserID = session.globals().USERID.str();
    limits.rec().CustomerMode = 2;
    limits.rec().PrintOrder = "N";
    limits.rec().Option336 = "U";
    if (const int code = limits.tryInsert(); code != 0) {
        tellStatementFailure(session, " Inserting ARLimits");
        return code;
    }
    limitId = limits.rec().LimitID;
    return 0;
}

// Removes the customer rows of this one limits row. The prefix covers three key fields, so rows of
// another limits file, another id or another limit type stay.
int removeStatementList(data::Session& session, std::uint32_t limitId)
{
    data::Table<data::LIMLIST>& list = session.access<data::LIMLIST>();
    list.clear();
    list.rec().LimitFile = "ARLimits";
    list.rec().LimitID = limitId;
    list.rec().LimitType = "CustomerID";
    int code = list.setPrefix(data::LIMLIST::KEYLIMIT, 3);
    while (code == 0 && (code = list.tryNext()) == 0)
        if ((code = list.tryRemove()) != 0)
            tellStatementFailure(session, " Deleting LimList");
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

int addStatementList(data::Session& session, std::uint32_t limitId, const std::vector<std::uint32_t>& customerIds)
{
    data::Table<data::LIMLIST>& list = session.access<data::LIMLIST>();
    for (const std::uint32_t customerId : customerIds) {
        // The previous insert left its values and its number in the record, so it is cleared and
        // given a new number for the next customer. Ids are inserted as given, without a check for
        // duplicates, and an empty list adds nothing and returns 0.
        list.clear();
        if (const int code = list.tryPrimeAutoInc(); code != 0) {
            tellStatementFailure(session, " Autoincrementing LimList");
            return code;
        }
        list.rec().LimitFile = "ARLimits";
        list.rec().LimitID = limitId;
        list.rec().LimitType = "CustomerID";
        list.rec().NUMERICVALUE = customerId;
        if (const int code = list.tryInsert(); code != 0) {
            tellStatementFailure(session, " Inserting LimList");
            // Rows inserted for earlier customers are not removed here; that is left to the
            // caller's transaction.
            return code;
        }
    }
    return 0;
}

} // namespace receivables_prints_detail

int writeOverviewStatementList(data::Session& session, const std::vector<std::uint32_t>& customerIds,
                               std::uint32_t& limitId)
{
    using namespace receivables_prints_detail;
    limitId = 0;
    data::Table<data::ARLIMITS>& limits = session.access<data::ARLIMITS>();
    data::Table<data::LIMLIST>& list = session.access<data::LIMLIST>();
    // Only tables that are not open yet are opened. The braces are evaluated before the loop
    // starts, so both opens have run by the time the first code is checked.
    for (const int code : {limits.manager().isOpen() ? 0 : limits.tryOpen(), list.manager().isOpen() ? 0 : list.tryOpen()})
        if (code != 0) {
            tellStatementFailure(session, " Opening");
            return code;
        }
    data::Transaction transaction(session);
    if (const int code = transaction.begin(5, {&data::ARLIMITS::def(), &data::LIMLIST::def()}); code != 0) {
        tellStatementFailure(session, " Starting the statement list");
        return code;
    }
    // Kept apart from limitId, which stays 0 until the commit has succeeded, so the caller does
    // not receive the id of a row that was rolled back.
    std::uint32_t id = 0;
    int code = findOrMakeStatementRow(session, id);
    // The old list goes before the new one is added, or the two would mix: replacing customers 7
    // and 12 with 9 must leave only 9. The three steps have already told the user about a failure
    // of their own, so no message is added here.
    if (code == 0)
        code = removeStatementList(session, id);
    if (code == 0)
        code = addStatementList(session, id, customerIds);
    if (code != 0)
        return code; // the transaction rolls back: the row and its old list stay as they were
    if ((code = transaction.commit()) != 0) {
        tellStatementFailure(session, " Saving the statement list");
        return code;
    }
    limitId = id;
    return 0;
}

void printOverviewStatements(data::Session& session, const fw::ProcedureRegistry& registry,
                             fw::WindowEnvironment& environment, const std::vector<std::uint32_t>& customerIds)
{
    Message question;
    question.text = "Please indicate whether you wish to print a Statement|for the above-listed Customers or select "
                    "from a list of|Statement Report limits.";
    question.caption = "Select a Printing Procedure";
    question.icon = MessageIcon::Question;
    question.buttons = "&Listed|&View Limits|&Cancel";
    question.escapeButton = 3;
    const int answer = session.context().messages().ask(question);
    // Answers are numbered in button order: 1 is Listed, 2 is View Limits and 3 is Cancel, which
    // is also the escape button. Cancel matches neither branch and goes straight to restoring the
    // preview setting.
    if (answer == 2) {
        registry.call(ReceivablesStatementLimits, session, environment);
    } else if (answer == 1) {
        data::Globals& globals = session.globals();
        // This global carries the id when one customer's statement is printed, so it is set to
        // zero here to keep a leftover id out of the listed print.
        globals.DECIMALVARIABLE = Decimal();
        std::uint32_t limitId = 0;
        // On failure the user has already seen a message, so the report is simply not called.
        if (writeOverviewStatementList(session, customerIds, limitId) == 0) {
            globals.REPORTFILTER = std::to_string(limitId);
            registry.call(ReceivablesStatementReport, session, environment);
        }
    }
    restorePrintPreview(session);
}

void printCustomerStatement(data::Session& session, const fw::ProcedureRegistry& registry,
                            fw::WindowEnvironment& environment, std::uint32_t customerId)
{
    data::Globals& globals = session.globals();
    globals.DECIMALVARIABLE = Decimal(static_cast<long long>(customerId));
    data::Table<data::ARLIMITS>& limits = session.access<data::ARLIMITS>();
    if (!limits.manager().isOpen())
        limits.tryOpen();
    limits.clear();
    // Stays 0 when the table has no row or cannot be read, and the report is then called with a
    // filter of "0".
    std::uint32_t first = 0;
    // Takes the first row in stored order, whichever report it belongs to. The customer is not
    // looked up here, since the id travels in DECIMALVARIABLE.
    if (limits.setStored() == 0 && limits.tryNext() == 0)
        first = limits.rec().LimitID;
    globals.REPORTFILTER = std::to_string(first);
    registry.call(ReceivablesStatementReport, session, environment);
    // Reset only after the report has returned, as the report is handed the id through it; left
    // set, it would still be there for the next print.
    globals.DECIMALVARIABLE = Decimal();
    restorePrintPreview(session);
}

} // namespace corlane::cormisc
