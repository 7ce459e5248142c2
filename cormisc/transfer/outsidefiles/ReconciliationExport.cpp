#include "cormisc/transfer/outsidefiles/ReconciliationExport.h"

#include "cormisc/postingreports/reconciliation/ReconciliationChecks.h"
#include "cormisc/postingreports/reconciliation/ReconciliationLayout.h"
#include "cormisc/postingreports/reconciliation/ReconciliationPayee.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"

#include "cordata/ReadRun.h"
#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/SYSTEMS.h"
#include "framework/DesktopOpener.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

const char* const ExportSetupAdvice =
    ".|You must first set up the file layouts for your exported|Account Reconciliation file by clicking the Setup "
    "button|below or selecting Setup > Accounting Options > Accounts|Payable and clicking the Account "
    "Reconciliation File button|on the Checks and Due Terms tab.";

void exportTell(data::Session& session, const std::string& text, const std::string& caption,
                MessageIcon icon = MessageIcon::Exclamation)
{
    Message message;
    message.text = text;
    message.caption = caption;
    message.icon = icon;
    session.context().messages().ask(message);
}

template <typename Visit>
void exportWalkJournal(data::Session& session, std::uint32_t journal, Visit visit)
{
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    if (lines.tryOpen() != 0)
        return;
    // Only the columns the export reads: a year of checks is a long walk.
    using F = data::GLTRANS::F;
    static constexpr std::array<int, 8> Fields = {F::RecordID,    F::JournalID,   F::AccountNumber, F::CheckNo,
                                                  F::TransDate, F::CreditDebit, F::Amount,        F::EmployeeID};
    lines.clear();
    lines.rec().JournalNo = static_cast<std::int64_t>(journal);
    if (lines.setPrefix(data::GLTRANS::KeyJournalNo, 1) != 0 || lines.narrowWalk(Fields) != 0)
        return;
    while (lines.tryNext() == 0)
        if (!visit(lines.rec()))
            return;
}

// The account's layout row; `anyLayout` says whether some account has one with a file name.
std::optional<data::JCLIMITS::Record> exportLayoutRow(data::Session& session, const std::string& account,
                                                       bool& anyLayout)
{
    anyLayout = false;
    data::Table<data::JCLIMITS>& limits = session.access<data::JCLIMITS>();
    if (limits.tryOpen() != 0)
        return std::nullopt;
    limits.clear();
    limits.rec().Report = ReconciliationLayoutReport;
    limits.setPrefix(data::JCLIMITS::KeyReport, 1);
    while (limits.tryNext() == 0) {
        if (limits.rec().NameFrom.empty())
            continue;
        anyLayout = true;
        if (comparePadded(clip(sub(limits.rec().NameTo.clip(), 1, 12)), account) == 0)
            return limits.rec();
    }
    return std::nullopt;
}

// The blank defaults a writer stores: the fixed-length kind and "mm-dd-yyyy".
void exportStoreLayoutDefaults(data::Session& session, data::JCLIMITS::Record& row)
{
    if (!row.ORIENTATION.empty() && !row.ACCOUNTFROM.empty())
        return;
    if (row.ORIENTATION.empty())
        row.ORIENTATION = "F";
    if (row.ACCOUNTFROM.empty())
        row.ACCOUNTFROM = "mm-dd-yyyy";
    data::Table<data::JCLIMITS>& limits = session.access<data::JCLIMITS>();
    limits.clear();
    limits.rec().LimitID = row.LimitID;
    if (limits.tryFetch(data::JCLIMITS::KeyLimitID) != 0)
        return;
    limits.rec().ORIENTATION = row.ORIENTATION;
    limits.rec().ACCOUNTFROM = row.ACCOUNTFROM;
    if (limits.tryUpdate() != 0)
        exportTell(session, session.errorText() + " Saving JCLimits", "Error");
}

// A ledger line that carries a check, with what the file reads of it, so that no line is read
// twice.
struct ExportCheckEntry {
    std::string sortKey;
    std::uint32_t recordId = 0;
    std::string journalId;
    std::string account;
    std::string checkNo;
    Date date = 0;
    std::string creditDebit;
    Decimal amount;
    std::int32_t employeeId = 0;
};

// A check in the file's sense: a check number that is not a payroll direct-deposit transfer.
// The sort key holds the clipped check number.
bool exportCarriesCheck(const ExportCheckEntry& entry)
{
    return !entry.sortKey.empty() &&
           !(comparePadded(entry.journalId, "P/R") == 0 && entry.sortKey.rfind("DD", 0) == 0);
}

ExportCheckEntry exportCheckEntry(const data::GLTRANS::Record& line)
{
    ExportCheckEntry entry;
    entry.recordId = static_cast<std::uint32_t>(line.RecordID);
    entry.journalId = line.JournalID.str();
    entry.account = line.AccountNumber.str();
    entry.checkNo = line.CheckNo.str();
    entry.date = line.TransDate;
    entry.creditDebit = line.CreditDebit.str();
    entry.amount = line.Amount;
    entry.employeeId = static_cast<std::int32_t>(line.EmployeeID);
    return entry;
}

// The ledger line as the check rules read it, into a record the caller keeps for every check
// (only these fields are ever set in it).
void exportCheckLine(const ExportCheckEntry& entry, data::GLTRANS::Record& line)
{
    line.RecordID = static_cast<std::int32_t>(entry.recordId);
    line.JournalID = entry.journalId;
    line.AccountNumber = entry.account;
    line.CheckNo = entry.checkNo;
    line.TransDate = entry.date;
    line.CreditDebit = entry.creditDebit;
    line.Amount = entry.amount;
    line.EmployeeID = entry.employeeId;
}

// The ledger lines of the tagged journals that carry a check number, journal after journal in
// ascending order, each journal walked once, with where each journal's lines lie.
struct ExportJournalChecks {
    std::vector<ExportCheckEntry> checks;
    std::map<std::uint32_t, std::pair<std::size_t, std::size_t>> lines; // journal: first, end
};

ExportJournalChecks exportJournalChecks(data::Session& session, const std::vector<std::uint32_t>& journals)
{
    ExportJournalChecks gathered;
    for (const std::uint32_t journal : journals)
        gathered.lines.try_emplace(journal);
    const data::ReadRun reads(session);
    for (auto& [journal, range] : gathered.lines) {
        range.first = gathered.checks.size();
        exportWalkJournal(session, journal, [&](const data::GLTRANS::Record& line) {
            std::string checkNo = clip(line.CheckNo.str());
            if (!checkNo.empty()) {
                gathered.checks.push_back(exportCheckEntry(line));
                gathered.checks.back().sortKey = std::move(checkNo);
            }
            return true;
        });
        range.second = gathered.checks.size();
    }
    return gathered;
}

// The one checking account of the journals' checks, in the order the journals were given;
// nothing when they draw on several.
std::optional<std::string> exportCheckingAccount(const ExportJournalChecks& gathered,
                                                 const std::vector<std::uint32_t>& journals)
{
    std::string account;
    for (const std::uint32_t journal : journals) {
        const auto [first, end] = gathered.lines.at(journal);
        for (std::size_t at = first; at < end; ++at) {
            const ExportCheckEntry& entry = gathered.checks[at];
            if (!exportCarriesCheck(entry))
                continue;
            if (account.empty())
                account = entry.account;
            else if (comparePadded(account, entry.account) != 0)
                return std::nullopt;
        }
    }
    return account;
}

// The lines in check-number order: the numbers padded on the left with "0" to the longest, so
// numbers come in numeric order; lines of one number in journal order, then in walk order.
std::vector<ExportCheckEntry> exportChecksInOrder(std::vector<ExportCheckEntry> checks)
{
    std::size_t longest = 0;
    for (const ExportCheckEntry& check : checks)
        longest = std::max(longest, check.sortKey.size());
    for (ExportCheckEntry& check : checks)
        check.sortKey.insert(0, longest - check.sortKey.size(), '0');
    // The places are sorted, which move cheaply, and the entries then put in their places.
    const std::size_t count = checks.size();
    std::vector<std::size_t> order(count);
    for (std::size_t place = 0; place < count; ++place)
        order[place] = place;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return checks[a].sortKey < checks[b].sortKey; });
    // Place p takes the entry at order[p]; each cycle of places is followed once (count: done).
    for (std::size_t start = 0; start < count; ++start) {
        if (order[start] == count)
            continue;
        ExportCheckEntry held = std::move(checks[start]);
        std::size_t place = start;
        while (order[place] != start) {
            const std::size_t from = order[place];
            checks[place] = std::move(checks[from]);
            order[place] = count;
            place = from;
        }
        checks[place] = std::move(held);
        order[place] = count;
    }
    return checks;
}

bool exportDbaNaming(data::Session& session)
{
    data::Table<data::SYSTEMS>& systems = session.access<data::SYSTEMS>();
    if (systems.tryOpen() != 0)
        return false;
    systems.clear();
    systems.setStored();
    return systems.tryNext() == 0 && systems.rec().PrintDBANames != 0;
}

// The payees of the export by vendor and remit-to row: a year of checks names few vendors.
using ExportPayees = std::map<std::pair<std::int32_t, std::uint32_t>, std::string>;

// What the file reads of the payment of a payables line.
struct ExportPayment {
    bool found = false;
    std::uint32_t invoiceId = 0;
    std::int32_t coPayee = 0;
    std::string checkingAccount;
    // Of its invoice: the vendor and remit-to row, both 0 when the invoice is not there.
    std::uint32_t vendorId = 0;
    std::int32_t remitTo = 0;
};

bool exportIsPayablesLine(const ExportCheckEntry& entry)
{
    return entry.journalId == "A/P";
}

// The payment of each payables line (by place in `checks`): the first of the payments with the
// line's check number and ledger line, in the order they were added, that enters the file. The
// payments are read in one walk by ledger line from the lowest of the lines to the highest, not
// one search by check number per line: a year of checks is many lines.
std::vector<ExportPayment> exportLinePayments(data::Session& session, const std::vector<ExportCheckEntry>& checks,
                                              const data::JCLIMITS::Record& layout)
{
    std::vector<ExportPayment> found(checks.size());
    std::vector<std::size_t> byLine;
    for (std::size_t place = 0; place < checks.size(); ++place)
        if (exportIsPayablesLine(checks[place]))
            byLine.push_back(place);
    data::Table<data::APINVPMT>& payments = session.access<data::APINVPMT>();
    if (byLine.empty() || payments.tryOpen() != 0)
        return found;
    std::sort(byLine.begin(), byLine.end(),
              [&](std::size_t a, std::size_t b) { return checks[a].recordId < checks[b].recordId; });
    using F = data::APINVPMT::F;
    static constexpr std::array<int, 6> Fields = {F::GLTID,     F::HandCheck,       F::CheckNo,
                                                  F::InvoiceID, F::CheckingAccount, F::CoPayee};
    // The walk goes on from the payments of `line` on.
    const auto walkFrom = [&](std::uint32_t line) {
        payments.rec().GLTID = static_cast<std::int32_t>(line);
        return payments.set(data::APINVPMT::KeyGLTID) == 0 && payments.narrowWalk(Fields) == 0 &&
               payments.readWholePages() == 0;
    };
    // Lines farther than this past the payment read are searched for, not walked to: tagged
    // journals far apart do not read every payment between them.
    constexpr std::int64_t SearchBeyond = 256;
    payments.clear();
    if (!walkFrom(checks[byLine.front()].recordId))
        return found;
    std::size_t at = 0; // the first line whose payments may still come
    while (payments.tryNext() == 0) {
        const data::APINVPMT::Record& read = payments.rec();
        const std::int64_t line = read.GLTID;
        while (at < byLine.size() && static_cast<std::int64_t>(checks[byLine[at]].recordId) < line)
            ++at;
        if (at == byLine.size())
            break; // past the highest line
        const ExportCheckEntry& entry = checks[byLine[at]];
        if (static_cast<std::int64_t>(entry.recordId) - line > SearchBeyond) {
            if (!walkFrom(entry.recordId))
                break;
            continue;
        }
        ExportPayment& payment = found[byLine[at]];
        if (payment.found || static_cast<std::int64_t>(entry.recordId) != line || read.CheckNo != entry.checkNo)
            continue;
        // The check register's own rule, so that both files hold the same checks.
        if (!reconciliationPaymentEnters(read.HandCheck, layout.TYPES == 1, read.CheckNo.str()))
            continue;
        payment = {true, read.InvoiceID, read.CoPayee, read.CheckingAccount.str()};
    }
    return found;
}

// The vendor and remit-to row of each payment's invoice, read walking the invoices in the order
// of their ids: a run of invoices close together is read page by page, a far one by a new search.
void exportPaymentInvoices(data::Session& session, std::vector<ExportPayment>& payments)
{
    std::vector<std::size_t> byInvoice;
    for (std::size_t place = 0; place < payments.size(); ++place)
        if (payments[place].found)
            byInvoice.push_back(place);
    data::Table<data::APINV>& invoices = session.access<data::APINV>();
    if (byInvoice.empty())
        return;
    if (invoices.tryOpen() != 0) {
        // Without the invoices no payables check can name its payee.
        for (const std::size_t place : byInvoice)
            payments[place].found = false;
        return;
    }
    std::sort(byInvoice.begin(), byInvoice.end(),
              [&](std::size_t a, std::size_t b) { return payments[a].invoiceId < payments[b].invoiceId; });
    // The ids within this many of the row the walk stands on are read by walking on.
    constexpr std::int64_t WalkOnWithin = 64;
    static constexpr std::array<int, 2> Fields = {data::APINV::F::VendorID, data::APINV::F::RemitTo};
    bool walking = false; // the walk stands on a row (`at`) and may go on
    std::int64_t at = 0;
    for (const std::size_t place : byInvoice) {
        ExportPayment& payment = payments[place];
        const std::int64_t wanted = payment.invoiceId;
        if (!walking || wanted < at || wanted - at > WalkOnWithin) {
            invoices.rec().InvoiceID = payment.invoiceId;
            walking = invoices.set(data::APINV::KeyInvoiceID) == 0 && invoices.narrowWalk(Fields) == 0 &&
                      invoices.tryNext() == 0;
            at = walking ? static_cast<std::int64_t>(invoices.rec().InvoiceID) : 0;
        }
        while (walking && at < wanted) {
            walking = invoices.tryNext() == 0;
            at = walking ? static_cast<std::int64_t>(invoices.rec().InvoiceID) : 0;
        }
        if (walking && at == wanted) {
            payment.vendorId = invoices.rec().VendorID;
            payment.remitTo = invoices.rec().RemitTo;
        }
    }
}

// The payables check of `line` from its payment, if it has one that enters the file.
std::optional<ReconciliationCheck> exportPayablesCheck(data::Session& session, const data::GLTRANS::Record& line,
                                                       const ExportPayment& found, bool dbaNaming,
                                                       ExportPayees& payees, data::APINVPMT::Record& payment)
{
    if (!found.found)
        return std::nullopt;
    // The payment as the check reads it; its other fields are never set.
    payment.CheckNo = line.CheckNo;
    payment.CheckingAccount = found.checkingAccount;
    payment.CoPayee = found.coPayee;
    payment.InvoiceID = found.invoiceId;
    // A remit-to id below 1 names no row.
    const std::uint32_t remitTo = found.remitTo > 0 ? static_cast<std::uint32_t>(found.remitTo) : 0;
    const std::pair<std::int32_t, std::uint32_t> payeeKey{static_cast<std::int32_t>(found.vendorId), remitTo};
    auto payee = payees.find(payeeKey);
    if (payee == payees.end())
        payee = payees.emplace(payeeKey, payablesCheckPayee(session, payeeKey.first, remitTo, dbaNaming)).first;
    return payablesReconciliationCheck(session, line, payment, payee->second);
}

// What the file reads of the line and its payment or pay check; `line` and `payment` are kept by
// the caller for every check.
struct ExportLineReads {
    data::GLTRANS::Record line{};
    data::APINVPMT::Record payment{};
};

std::optional<ReconciliationCheck> exportLineCheck(data::Session& session, const ExportCheckEntry& entry,
                                                   const ExportPayment& payment, bool dbaNaming,
                                                   ExportPayees& payees, ExportLineReads& reads)
{
    data::GLTRANS::Record& line = reads.line;
    exportCheckLine(entry, line);
    if (exportIsPayablesLine(entry))
        return exportPayablesCheck(session, line, payment, dbaNaming, payees, reads.payment);
    if (line.JournalID == "P/R" && clip(line.CheckNo.str()).rfind("DD", 0) != 0)
        return payrollReconciliationCheck(session, line.AccountNumber.str(), line.CheckNo.str(), line.TransDate,
                                          payablesCheckAmount(line), static_cast<std::uint32_t>(line.EmployeeID));
    return std::nullopt;
}

} // namespace

ReconciliationExportResult exportAccountReconciliation(data::Session& session, std::vector<CheckPostingRow>& rows,
                                                       int highlighted, fw::DesktopOpener& desktop)
{
    const bool anyTagged = std::any_of(rows.begin(), rows.end(), [](const CheckPostingRow& row) { return row.tagged; });
    if (!anyTagged) {
        if (highlighted < 0 || highlighted >= static_cast<int>(rows.size())) {
            exportTell(session, "Please tag one or more check postings for the file export.", "No Postings Tagged");
            return {};
        }
        rows[static_cast<std::size_t>(highlighted)].tagged = true;
    }
    std::vector<std::uint32_t> journals;
    for (const CheckPostingRow& row : rows)
        if (row.tagged)
            journals.push_back(row.journalId);
    return exportAccountReconciliation(session, journals, desktop);
}

ReconciliationExportResult exportAccountReconciliation(data::Session& session,
                                                       const std::vector<std::uint32_t>& journals,
                                                       fw::DesktopOpener& desktop)
{
    ReconciliationExportResult result;
    if (journals.empty()) {
        exportTell(session, "Please tag one or more check postings for the file export.", "No Postings Tagged");
        return result;
    }
    ExportJournalChecks gathered = exportJournalChecks(session, journals);
    const std::optional<std::string> account = exportCheckingAccount(gathered, journals);
    if (!account) {
        result.outcome = ReconciliationExportOutcome::MultipleAccounts;
        exportTell(session,
                   "The system cannot create an account reconciliation file|for more than one account at a time. If "
                   "you are going|to select multiple check runs, make sure they are all|checks from the same checking "
                   "account.",
                   "Multiple Accounts Selected");
        return result;
    }
    result.account = *account;
    bool anyLayout = false;
    std::optional<data::JCLIMITS::Record> layout = exportLayoutRow(session, *account, anyLayout);
    if (!layout) {
        result.outcome = ReconciliationExportOutcome::NoLayout;
        const std::string subject = anyLayout ? "account " + clip(*account) : "this company";
        exportTell(session, "Account Reconciliation has not been set up for " + subject + ExportSetupAdvice,
                   "Incomplete Setup");
        return result;
    }
    exportStoreLayoutDefaults(session, *layout);

    result.outcome = ReconciliationExportOutcome::Written;
    ReconciliationRun run(session, ReconciliationSource::Export, false);
    run.startExport(*account, *layout);
    const bool dbaNaming = exportDbaNaming(session);
    ExportPayees payees;
    {
        // The checks' payments, invoices and payees are read as of one moment.
        const data::ReadRun reads(session);
        const std::vector<ExportCheckEntry> checks = exportChecksInOrder(std::move(gathered.checks));
        std::vector<ExportPayment> payments = exportLinePayments(session, checks, *layout);
        exportPaymentInvoices(session, payments);
        ExportLineReads kept;
        for (std::size_t place = 0; place < checks.size(); ++place)
            if (std::optional<ReconciliationCheck> check =
                    exportLineCheck(session, checks[place], payments[place], dbaNaming, payees, kept)) {
                check->checkingAccount = *account;
                run.addExportCheck(*check);
            }
    }
    run.writeFiles();
    result.files = run.stagedFiles();
    run.publish(desktop);
    if (result.files.empty())
        return result;
    const bool workbook = reconciliationFileType(layout->ORIENTATION) == ReconciliationFileType::Spreadsheet;
    exportTell(session, workbook ? "Spreadsheet has been created." : "Export file has been created.",
               "Process Complete", MessageIcon::Information);
    return result;
}

} // namespace corlane::cormisc
