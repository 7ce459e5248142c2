/*
 * Turns the limits chosen for a payables report into readable lines, appended to the session's
 * RPTLIMITQ queue. The entry point first takes the name of the limits table from that queue and
 * then follows either the check register path or the payables path. Both read the limits row from
 * the session's buffer and do not fetch it, so the caller must have it loaded. Ranges come from
 * the row itself, while lists and user-defined conditions come from LIMLIST rows found by table
 * name and limit id. The order of the calls is the order of the printed lines.
 */
#include "cormisc/limits/BuildAPLimitFooter.h"

#include "cordata/RelationManager.h"
#include "cordata/Session.h"
#include "cordata/tables/APLIMITS.h"
#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/LIMLIST.h"
#include "cordata/tables/USERDEF.h"
#include "cormisc/limits/LimitFooterLines.h"
#include "cormisc/limits/TaxAreaNames.h"
#include "cormisc/limits/UserDefinedKinds.h"
#include "cormisc/frame/PlainNumber.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

namespace {

constexpr std::string_view PayablesJoiner = " to ";

// A list line this long or longer is shortened at a blank between these positions.
constexpr int ShortenedFrom = 100;
// Positions count from 1, as sub does.
constexpr int ShortenAtFirst = 90;
constexpr int ShortenAtLast = 100;

// The Tax Report is absent because its path depends on the country; menuPathLine handles it. A
// report that is not listed simply gets no path line.
constexpr std::array<FooterMenuPath, 5> PayablesMenuPaths{{
    {"Invoice Proof Listing", "Accounts Payable > Invoices > Proof List Tagged Batches"},
    {"Posted Invoice Analysis", "Accounts Payable > Reports > Posted Invoice Analysis"},
    {"Subcontract Report", "Accounts Payable > Reports > Subcontract Report"},
    {"Vendor List", "Accounts Payable > Reports > Vendor Lists"},
    {"Open As Of", "Accounts Payable > Reports > AS OF Invoice Analysis"},
}};

// clip removes trailing blanks only, so the blank that D1 puts before a one-digit month stays.
// zeroFilledDate prints a zero in that place.
std::string shortDate(Date date) { return clip(format(Decimal(date), "D1")); }
std::string zeroFilledDate(Date date) { return clip(format(Decimal(date), "d01")); }

// Walks the LIMLIST rows of one limit in key order, of one kind when `kind` is not blank.
void forEachListRow(data::Session& session, std::string_view limitsTable, std::uint32_t limitId,
                    std::string_view kind, const std::function<void(const data::LIMLIST::Record&)>& visit)
{
    // Positions the session's shared LIMLIST buffer, so whatever row was there before the call is
    // lost.
    data::Table<data::LIMLIST>& list = session.access<data::LIMLIST>();
    // A table that cannot be opened counts as an empty list: no row is visited and no message is
    // shown.
    if (list.tryOpen() != 0)
        return;
    list.clear();
    // The table name is part of the key because a limit id is unique only within its own table;
    // limit 7 of APLimits and limit 7 of GLLimits have separate lists.
    list.rec().LimitFile = limitsTable;
    list.rec().LimitID = limitId;
    list.rec().LimitType = kind;
    // The number tells how many leading key fields must stay equal: two for table and limit, three
    // when the kind is fixed as well. With two, the rows of every kind are visited.
    if (list.setPrefix(data::LIMLIST::KEYLIMIT, kind.empty() ? 2 : 3) != 0)
        return;
    // visit is handed the live buffer, which the next tryNext overwrites. A visitor that needs a
    // row later must copy it, and it must not move LIMLIST itself.
    while (list.tryNext() == 0)
        visit(list.rec());
}

// The label and one value per row of a kind: "Vendors: 12 15 40".
std::string joinedListLine(data::Session& session, std::uint32_t limitId, std::string_view label,
                           std::string_view kind, const std::function<std::string(const data::LIMLIST::Record&)>& value)
{
    // Without rows the label is returned alone, so a list limit with nothing in it still prints
    // its heading.
    std::string line(label);
    // Clipping before each append removes the padding of the previous value and leaves one blank
    // between values: "Vendors:" becomes "Vendors: 12", then "Vendors: 12 15".
    forEachListRow(session, "APLimits", limitId, kind,
                   [&](const data::LIMLIST::Record& row) { line = clip(line) + " " + value(row); });
    return line;
}

// A long list line ends in "..." after its last whole value before position 100; one without a
// blank there is left whole.
std::string shortenedListLine(std::string line)
{
    // Clipped first so that trailing blanks do not count towards the length.
    line = clip(line);
    if (characterCount(line) < ShortenedFrom)
        return line;
    // The first blank at position 90 or later decides. With blanks at 93 and 97, the text up to 92
    // is kept and the result has 95 characters, dots included.
    for (int position = ShortenAtFirst; position <= ShortenAtLast; ++position)
        if (sub(line, position, 1) == " ")
            return sub(line, 1, position - 1) + "...";
    return line;
}

std::string vendorIdText(const data::LIMLIST::Record& row)
{
    // The picture pads to seven places, so 12 arrives with five blanks before it, which the next
    // line strips.
    const std::string text = format(Decimal(row.NUMERICVALUE), "n_7");
    // If the text were all blanks the search would give npos, and substr would throw on it. The
    // min turns that into the text's length and so into an empty result.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string stringValueText(const data::LIMLIST::Record& row) { return row.StringValue.str(); }

// "Vendor User Defined: Trade = Concrete": the condition's field by its caption in USERDEF.
std::string userDefinedLine(data::Session& session, std::string_view label, std::string_view captions,
                            const data::LIMLIST::Record& row)
{
    // NUMERICVALUE is the number of the user-defined field, counted from 1, while names is indexed
    // from 0: value 3 reads names[2]. The check keeps the index in range, and a number outside it
    // yields the label alone.
    if (row.NUMERICVALUE < 1 || row.NUMERICVALUE > UserDefinedFieldCount)
        return std::string(label);
    const UserDefinedCaptions names = readUserDefinedCaptions(session, captions);
    return std::string(label) + " " + names[row.NUMERICVALUE - 1] + " = " + row.StringValue.str();
}

// The user-defined-field conditions of a limit: those of the kinds given, each with its label and
// caption row, in key order.
struct UserDefinedKindLine {
    // kind is matched against LimitType, label opens the printed line, and captions selects the
    // USERDEF row that names the fields.
    std::string_view kind;
    std::string_view label;
    std::string_view captions;
};

// Reads the rows of all kinds and keeps those listed in kinds, so lines of different kinds come
// out in LIMLIST key order and not in the order of the kinds argument. Other rows, such as the
// VendorID list, match nothing and are dropped.
void addUserDefinedLines(data::Session& session, LimitFooterQueue& queue, std::string_view limitsTable,
                         std::uint32_t limitId, std::initializer_list<UserDefinedKindLine> kinds)
{
    // Holds copies, so the LIMLIST walk is finished before the captions are read for the lines.
    std::vector<data::LIMLIST::Record> rows;
    forEachListRow(session, limitsTable, limitId, {}, [&](const data::LIMLIST::Record& row) { rows.push_back(row); });
    for (const data::LIMLIST::Record& row : rows)
        for (const UserDefinedKindLine& kind : kinds)
            if (comparePadded(row.LimitType, kind.kind) == 0)
                addFooterLine(queue, userDefinedLine(session, kind.label, kind.captions, row));
}

// ---- The check register printed from a general-ledger limits row ----------------------------

void addCheckRegisterLines(data::Session& session, LimitFooterQueue& queue)
{
    const data::GLLIMITS::Record& limits = session.rec<data::GLLIMITS>();
    addFooterLine(queue, "Accounts Payable > Payments > Print Check Register");
    addFooterLine(queue, "Report Title: " + limits.ReportTitle.str());
    if (limits.PeriodMode == 1)
        addFooterLine(queue, fiscalPeriodLine(session, limits.PeriodFrom, limits.PeriodTo, PeriodLookupFailure::Silent));
    // Here and below, a mode of 1 means that the range was chosen. Without it the from and to
    // fields are ignored, whatever they hold.
    if (limits.DateMode == 1)
        addFooterLine(queue, "Transaction Dates from " +
                                 footerRange(shortDate(limits.DateFrom), PayablesJoiner, shortDate(limits.DateTo)));
    if (limits.AmountMode == 1)
        addFooterLine(queue, "Amounts from " + footerRange(footerAmount(session, limits.AmountFrom), PayablesJoiner,
                                                           footerAmount(session, limits.AmountTo)));
    // The letter A follows each account number, as the check register has always printed it.
    if (limits.AccountMode == 1)
        addFooterLine(queue, "Accounts from " + footerRange(limits.AccountFrom, "A to ", limits.AccountTo) + "A");
    addGeneralLedgerSelectionLines(session, queue, PayablesJoiner);
    // The conditions of a check register are filed under GLLimits because its limit id comes from
    // a GLLIMITS row.
    addUserDefinedLines(session, queue, "GLLimits", limits.LimitID, {{"APVendorUD", "Vendor User Defined:", "APVendor"}});
}

// ---- Payables reports ---------------------------------------------------------------------

std::string menuPathLine(const data::APLIMITS::Record& limits, std::string_view country)
{
    // Decided before the table is searched. Any country other than Canada, a blank one included,
    // gets the sales tax path.
    if (limits.Report == "Tax Report")
        return comparePadded(country, "Canada") == 0 ? "Accounts Payable > Reports > Tax Report by Province"
                                                      : "Accounts Payable > Reports > Sales Tax Report by State";
    for (const FooterMenuPath& path : PayablesMenuPaths)
        if (comparePadded(limits.Report, path.report) == 0)
            return std::string(path.line);
    // An empty path tells addPayablesLines to leave the line out.
    return {};
}

// The due-date line of an aging column: the days past due counted back from today.
std::string dueDatesLine(const data::APLIMITS::Record& limits, Date today)
{
    // The larger number of days gives the earlier date, so last forms the start of the range. On
    // 31 March the 1-30 column runs from 1 March to 30 March.
    const auto pastDue = [&](std::string_view column, int first, int last) {
        return "Past Due " + std::string(column) + " Days (Due Dates: " +
               footerRange(zeroFilledDate(today - last), PayablesJoiner, zeroFilledDate(today - first)) + ")";
    };
    // The user's own column prints the dates stored in the row and does not depend on today.
    if (limits.AgingChoice == "User")
        return "Due Dates: " + footerRange(zeroFilledDate(limits.DateFrom), PayablesJoiner, zeroFilledDate(limits.DateTo));
    if (limits.AgingChoice == "1-30")
        return pastDue("1-30", 1, 30);
    if (limits.AgingChoice == "31-60")
        return pastDue("31-60", 31, 60);
    if (limits.AgingChoice == "61-90")
        return pastDue("61-90", 61, 90);
    if (limits.AgingChoice == "91-120")
        return pastDue("91-120", 91, 120);
    // Open at the early end. The 91-120 column starts at today less 120, so "before" that same day
    // leaves neither a gap nor an overlap.
    if (limits.AgingChoice == "121+")
        return "Past Due 121+ Days (Due Dates before " + zeroFilledDate(today - 120) + ")";
    // An unknown choice yields no text, and the caller then adds no line.
    return {};
}

void addPostedInvoiceAnalysisLines(data::Session& session, LimitFooterQueue& queue)
{
    const data::APLIMITS::Record& limits = session.rec<data::APLIMITS>();
    addFooterLine(queue, limits.RetentionInAging == 1 ? "Retention Included in Aging" : "Retention Not Included in Aging");
    // In this report the cost-code mode says whether discounts come off the gross.
    if (limits.CostCodeMode == 1)
        addFooterLine(queue, "Subtract Discounts from Gross");
    if (limits.HeldOnly == 1)
        addFooterLine(queue, "Includes Held Invoices ONLY");
    // ... and the duplicate-number byte is the AP-account mode.
    if (limits.DuplicateNumber == 1) {
        // Equal ends are printed as one account instead of a range from an account to itself.
        if (limits.AccountFrom != limits.AccountTo)
            addFooterLine(queue, "AP Accounts from " + footerRange(limits.AccountFrom, PayablesJoiner, limits.AccountTo));
        else
            addFooterLine(queue, "AP Account " + limits.AccountFrom.str());
    } else if (limits.DuplicateNumber == 2) {
        // This list is printed at full length; only the vendor and job lists go through
        // shortenedListLine.
        addFooterLine(queue, joinedListLine(session, limits.LimitID, "AP Accounts:", "APAccounts", stringValueText));
    }
    // NumberMode selects check numbers in this report, whereas addOtherReportLines reads the same
    // field as the switch for reference numbers.
    if (limits.NumberMode == 1) {
        if (limits.CheckFrom != limits.CheckTo)
            addFooterLine(queue, "Invoices Paid by Check Numbers " + footerRange(limits.CheckFrom, " - ", limits.CheckTo));
        else
            addFooterLine(queue, "Invoices Paid by Check Number " + limits.CheckFrom.str() + " only");
    }
    // Each status adds its own comma, and the last character is cut afterwards. Open and Paid
    // build 23 characters, of which 22 are kept: "Pay Status: Open, Paid".
    std::string statuses = "Pay Status:";
    if (limits.StatusOpen == 1)
        statuses += " Open,";
    if (limits.StatusReady == 1)
        statuses += " Ready,";
    if (limits.StatusPaid == 1)
        statuses += " Paid,";
    // Drops the final comma; with no status the colon goes.
    addFooterLine(queue, sub(statuses, 1, characterCount(clip(statuses)) - 1));
    // DateKind tells which date the limit applies to. For due dates the text depends on
    // AgingChoice, so the line can be missing even though DateMode is 1.
    if (limits.DateMode == 1) {
        if (limits.DateKind == "I")
            addFooterLine(queue, "Invoice Dates: " + footerRange(zeroFilledDate(limits.DateFrom), PayablesJoiner,
                                                                 zeroFilledDate(limits.DateTo)));
        else if (limits.DateKind == "P")
            addFooterLine(queue, "Paid Dates: " + footerRange(zeroFilledDate(limits.DateFrom), PayablesJoiner,
                                                              zeroFilledDate(limits.DateTo)));
        else if (limits.DateKind == "D")
            if (const std::string line = dueDatesLine(limits, session.context().today()); !line.empty())
                addFooterLine(queue, line);
    }
}

void addOtherReportLines(data::Session& session, LimitFooterQueue& queue)
{
    const data::APLIMITS::Record& limits = session.rec<data::APLIMITS>();
    if (limits.NumberMode == 1)
        addFooterLine(queue, "Reference Numbers from " +
                                 footerRange(plainNumberText(limits.RefFrom), PayablesJoiner, plainNumberText(limits.RefTo)));
    // Suppressed when amounts are compared too, since addPayablesLines has by then added the line
    // that covers both numbers and amounts.
    if (limits.DuplicateNumber == 1 && limits.DuplicateAmount == 0)
        addFooterLine(queue, "Duplicate invoice numbers are marked");
}

void addTaxReportLines(data::Session& session, LimitFooterQueue& queue)
{
    const data::APLIMITS::Record& limits = session.rec<data::APLIMITS>();
    // Lowercase v and d choose the sort order here, while addPayablesLines tests the same field
    // for uppercase V and S to exclude vendors. The case of the letter therefore matters.
    if (limits.VendorKind == "v")
        addFooterLine(queue, "Sorted by Vendor Name");
    else if (limits.VendorKind == "d")
        addFooterLine(queue, "Sorted by Paid Date");
    addFooterLine(queue, limits.DetailFormat == "D" ? "Detail Format" : "Summary Format");
    if (limits.InvoiceKind == "T")
        addFooterLine(queue, "Trade Invoices Only");
    else if (limits.InvoiceKind == "S")
        addFooterLine(queue, "Subcontract Invoices Only");
    if (limits.TaxJobFilter == 1)
        addFooterLine(queue, "Job Invoices Only");
    else if (limits.TaxJobFilter == 2)
        addFooterLine(queue, "Non-Job Invoices Only");
    // In the tax report AgingChoice carries the tax area and not an aging column. The country is
    // passed along to word the line.
    addFooterLine(queue, taxAreaFooterLine(limits.AgingChoice, session.globals().COUNTRY));
}

void addPayablesLines(data::Session& session, LimitFooterQueue& queue)
{
    const data::APLIMITS::Record& limits = session.rec<data::APLIMITS>();
    // The lines common to the payables reports come first, starting with the menu path, and the
    // report's own lines follow.
    if (const std::string path = menuPathLine(limits, session.globals().COUNTRY); !path.empty())
        addFooterLine(queue, path);
    addFooterLine(queue, "Report Title: " + limits.ReportTitle.str());
    // "Open As Of" keeps its fiscal period in the first reference number.
    if (limits.HistoricallyOpen == 1)
        addFooterLine(queue, "Historically Open As Of FP(" + plainNumberText(limits.RefFrom) + ")");
    if (limits.PeriodMode == 1)
        addFooterLine(queue, fiscalPeriodLine(session, limits.PeriodFrom, limits.PeriodTo, PeriodLookupFailure::Silent));
    // Mode 1 prints the range held in the row and mode 2 the list held in LIMLIST. Any other mode
    // adds no vendor line.
    if (limits.VendorMode == 1)
        addFooterLine(queue, "Vendors from " + footerRange(std::to_string(limits.VendorFrom), PayablesJoiner,
                                                           std::to_string(limits.VendorTo)));
    else if (limits.VendorMode == 2)
        addFooterLine(queue, shortenedListLine(joinedListLine(session, limits.LimitID, "Vendors:", "VendorID", vendorIdText)));
    if (limits.JobMode == 1)
        addFooterLine(queue, "Jobs from " + footerRange(limits.JobFrom, PayablesJoiner, limits.JobTo));
    else if (limits.JobMode == 2)
        addFooterLine(queue, shortenedListLine(joinedListLine(session, limits.LimitID, "Jobs:", "JobID", stringValueText)));
    if (limits.InvoiceKind == "T")
        addFooterLine(queue, "Subcontractor invoices are excluded");
    else if (limits.InvoiceKind == "S")
        addFooterLine(queue, "Trade invoices are excluded");
    if (limits.VendorKind == "V")
        addFooterLine(queue, "'Subcontractors' are excluded");
    else if (limits.VendorKind == "S")
        addFooterLine(queue, "'Vendors' are excluded");
    if (limits.JobFilter == "J")
        addFooterLine(queue, "Job invoices only");
    else if (limits.JobFilter == "N")
        addFooterLine(queue, "Non-Job invoices only");
    if (limits.Overpayments == 1)
        addFooterLine(queue, "Subcontract overpayments are marked");
    if (limits.DuplicateAmount == 1)
        addFooterLine(queue, "Duplicate invoice numbers and amounts are marked");
    // Several fields change their meaning with the report, so exactly one of these three may
    // interpret them. A new report falls to addOtherReportLines unless it gets a branch here.
    if (limits.Report == "Posted Invoice Analysis")
        addPostedInvoiceAnalysisLines(session, queue);
    else if (limits.Report == "Tax Report")
        addTaxReportLines(session, queue);
    else
        addOtherReportLines(session, queue);
    addUserDefinedLines(session, queue, "APLimits", limits.LimitID,
                        {{"APVendorUD", "Vendor User Defined:", "APVendor"}, {"JCHeaderUD", "Job User Defined:", "JCHeader"}});
}

} // namespace

void BUILDAPLIMITFOOTER(data::Session& session)
{
    // Kept open over the whole build because the user-defined lines read their captions from
    // USERDEF.
    data::RelationManager userDef(session, data::USERDEF::def());
    userDef.open();
    LimitFooterQueue& queue = session.globals().RPTLIMITQ;
    // Must come before any line is added, because the queue still holds the caller's table name at
    // this point.
    const std::string limitsTable = takeFooterLimitsTable(queue);
    if (limitsTable == "GLLimits")
        addCheckRegisterLines(session, queue);
    else if (limitsTable == "APLimits")
        addPayablesLines(session, queue);
    userDef.close();
}

} // namespace corlane::cormisc
