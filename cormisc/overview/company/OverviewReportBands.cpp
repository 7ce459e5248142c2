/*
 * Lays out the bands of the printed overview and fills them. The add functions declare bands and
 * named controls on a ReportBuilder; the fill functions look the same names up on a Report and set
 * the values, so a control renamed in one half must be renamed in the other. The overview figures
 * arrive already worked out, while the transaction band reads its ledger line, and the names
 * printed beside the codes, from the session's tables. The last two functions also read tables,
 * for a heading text and for one payables amount.
 */
#include "cormisc/overview/company/OverviewReportBands.h"

#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/EQCODE.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <array>
#include <functional>
#include <string>

namespace corlane::cormisc {

namespace overview_report_bands_detail {

// Bands are laid out on rows of 190 with controls 170 high, which leaves 20 between rows: row 3
// starts at 570. A caption and its value take 1300 + 1150 = 2450 across, so a second column at
// 2550 clears the first by 100.
constexpr int LineHeight = 190;
constexpr int CaptionWidth = 1300;
constexpr int ValueWidth = 1150;
constexpr const char* AmountPicture = "n-19.2";

// "Caption" and its value's control on one line of a band.
void figureLine(report::ReportBuilder& builder, const char* caption, const std::string& name, int x, int row,
                const char* picture = AmountPicture)
{
    builder.caption(caption, {x, row * LineHeight, CaptionWidth, 170});
    // The value starts where the caption ends. `name` is the key by which fillOverviewFigureBands
    // finds this control.
    builder.string(name, {x + CaptionWidth, row * LineHeight, ValueWidth, 170}).picture(picture).right();
}

void heading(report::ReportBuilder& builder, const char* text, int x, int row, int width = 2400)
{
    builder.caption(text, {x, row * LineHeight, width, 170}).bold();
}

void rule(report::ReportBuilder& builder, const std::string& name, int x, int row)
{
    // `row` is the row of the total, not of the line above it: the rule lies 20 below that row's
    // top and spans the value column only. Row 3 puts it at 590.
    builder.line(name, {x + CaptionWidth, row * LineHeight + 20, ValueWidth, 0});
}

void setAmount(report::Report& page, const char* name, const Decimal& value)
{
    page.control(name).setValue(value);
}

// A control's text from a lookup: the field when the row was found, else blank.
template <class T, class Read>
std::string lookup(data::Session& session, int key, const std::function<void(typename T::Record&)>& prime, Read read)
{
    // The record is cleared before `prime` sets the key, so no field of an earlier read stays in
    // it. The fetch then replaces that table's current record. T has to be named at the call,
    // since the compiler cannot deduce it from the arguments.
    data::Table<T>& table = readyTable<T>(session);
    table.clear();
    prime(table.rec());
    // Any failed fetch, not just a missing row, answers an empty text, so a caller cannot tell it
    // from a row whose field is blank.
    return table.tryFetch(key) == 0 ? clip(read(table.rec())) : std::string();
}

void setText(report::Report& page, const char* name, const std::string& text)
{
    page.control(name).setText(text);
}

std::string numberText(long long value)
{
    return std::to_string(value);
}

std::string pictured(const char* picture, const Decimal& value)
{
    return clip(Picture::parse(picture).format(value));
}

} // namespace overview_report_bands_detail

using namespace overview_report_bands_detail;

void addOverviewFigureBands(report::ReportBuilder& builder)
{
    builder.detail("TOPLINE", 3 * LineHeight + 60);
    heading(builder, "Cash", 0, 0);
    figureLine(builder, "Cash Balance", "OV:CashBalance", 0, 1);
    // The ratio is a ready text rather than an amount, so it takes a string picture and is filled
    // with setText.
    figureLine(builder, "Ratio   AR+Cash : AP", "OV:Ratio", 0, 2, "s15");
    heading(builder, "Credit Cards", 2550, 0);
    figureLine(builder, "Total Balance", "OV:CreditCardBalance", 2550, 1);
    builder.string("OV:ProfitPrompt", {5100, 0, 2400, 170}).picture("s40").bold();
    builder.caption("YTD Profit", {5100, LineHeight, CaptionWidth - 300, 170});
    // The caption here is 300 narrower than in the other columns, so the value moves left by the
    // same 300: it starts at 6100 and ends at 7250.
    builder.string("OV:YTDProfit", {5100 + CaptionWidth - 300, LineHeight, ValueWidth, 170})
        .picture(AmountPicture)
        .right();

    builder.detail("AROVERVIEW", 14 * LineHeight, 3750);
    heading(builder, "Accounts Receivable", 0, 0);
    figureLine(builder, "A/R Balance", "OV:CurrentARBalance", 0, 1);
    figureLine(builder, "Open Retention", "OV:RetentionReceivable", 0, 2);
    rule(builder, "OV:ARRule", 0, 3);
    figureLine(builder, "Total Receivables", "OV:TotalReceivables", 0, 3);
    figureLine(builder, "MTD Receipts", "OV:MTDReceipts", 0, 4);
    figureLine(builder, "MTD Billings", "OV:MTDSales", 0, 5);
    figureLine(builder, "YTD Billings", "OV:YTDSales", 0, 6);
    figureLine(builder, "Current", "OV:ARAgingCurrent", 0, 7);
    // The bucket captions are string controls, not fixed captions, because their wording follows
    // the company's aging periods and is known only at filling. Bucket 1 stands on row 8 and
    // bucket 5 on row 12, inside the band's 14 rows.
    for (int i = 1; i <= 5; ++i) {
        const std::string bucket = std::to_string(i);
        builder.string("OV:Aging" + bucket + "Desc", {0, (7 + i) * LineHeight, CaptionWidth, 170}).picture("s12");
        builder.string("OV:ARAging" + bucket, {CaptionWidth, (7 + i) * LineHeight, ValueWidth, 170})
            .picture(AmountPicture)
            .right();
    }

    builder.detail("APOVERVIEW", 15 * LineHeight, 3750);
    heading(builder, "Accounts Payable", 0, 0);
    figureLine(builder, "A/P Balance", "OV:CurrentAPBalance", 0, 1);
    figureLine(builder, "Open Retention", "OV:CurrentRetention", 0, 2);
    rule(builder, "OV:APRule", 0, 3);
    figureLine(builder, "Total Payables", "OV:CurrentTotal", 0, 3);
    figureLine(builder, "Discounts Available", "OV:APDiscount", 0, 4);
    figureLine(builder, "Due Today", "OV:APToday", 0, 5);
    figureLine(builder, "Due 1 Week", "OV:AP1Week", 0, 6);
    figureLine(builder, "Due 2 Weeks", "OV:AP2Weeks", 0, 7);
    figureLine(builder, "Due 3 Weeks", "OV:AP3Weeks", 0, 8);
    // Unlike the receivables buckets, these captions are fixed text, so only the amounts are
    // filled later. The loop counts from 0 and the control names from 1: i = 0 makes "OV:APAging1"
    // on row 9, i = 4 makes "OV:APAging5" on row 13.
    const std::array<const char*, 5> buckets = {"1-30 Days", "31-60 Days", "61-90 Days", "91-120 Days", "121+ Days"};
    for (int i = 0; i < 5; ++i)
        figureLine(builder, buckets[static_cast<std::size_t>(i)], "OV:APAging" + std::to_string(i + 1), 0, 9 + i);

    builder.detail("COMPANYOVERVIEW", 8 * LineHeight);
    heading(builder, "Payroll", 0, 0);
    figureLine(builder, "YTD Payroll", "OV:YTDPayroll", 0, 1);
    heading(builder, "Equipment", 0, 2);
    figureLine(builder, "YTD Equipment", "OV:EquipmentCosts", 0, 3);
    heading(builder, "Purchase Orders", 0, 4);
    figureLine(builder, "Open POs", "OV:OpenPOs", 0, 5);
    heading(builder, "Active Jobs", 3750, 0);
    figureLine(builder, "Total Contracts", "OV:TotalJobContracts", 3750, 1);
    figureLine(builder, "Billed to Date", "OV:TotalBilled", 3750, 2);
    figureLine(builder, "Received to Date", "OV:TotalReceived", 3750, 3);
    figureLine(builder, "To be Billed", "OV:ToBeBilled", 3750, 4);
    figureLine(builder, "To be Received", "OV:ToBeReceived", 3750, 5);
    figureLine(builder, "Job Costs", "OV:TotalJobCosts", 3750, 6);
}

void addOverviewGraphBands(report::ReportBuilder& builder)
{
    for (const char* band : {"ARGRAPHBAND", "APGRAPHBAND", "CASHGRAPH", "PROFITGRAPH", "PRGRAPH", "JCGRAPH", "POGRAPH",
                             "EQGRAPH"}) {
        builder.detail(band, 4000);
        // The control's name is built from the band's, as in "ARGRAPHBAND:GRAPH". The fill
        // functions below set no graph, so code that draws one has to use this same name. The
        // graph ends at 150 + 3700 = 3850, within the band's 4000.
        builder.graph(std::string(band) + ":GRAPH", {250, 150, 7000, 3700});
    }
}

void addTransactionDetailBand(report::ReportBuilder& builder)
{
    builder.detail("TRANSACTIONDETAIL", 19 * LineHeight);
    // Differs from figureLine in that the value gets no picture and no right alignment: it is set
    // as finished text. `width` is narrowed on rows where another control follows to the right.
    const auto line = [&](const char* caption, const char* name, int x, int row, int width = 2400) {
        builder.caption(caption, {x, row * LineHeight, CaptionWidth, 170});
        builder.string(name, {x + CaptionWidth, row * LineHeight, width, 170});
    };
    heading(builder, "General Information", 0, 0);
    line("Record Number:", "GLT:RecordID", 0, 1);
    line("Group ID:", "GLT:GroupID", 0, 2);
    line("GL Account:", "GLT:AccountNumber", 0, 3);
    line("Fiscal Period:", "GLT:FiscalPeriod", 0, 4);
    line("User ID:", "GLT:UserID", 0, 5);
    line("Journal ID:", "GLT:JournalID", 0, 6);
    line("Journal Number:", "GLT:JournalNo", 0, 7);
    line("Line Number:", "GLT:LineNo", 0, 8);
    line("Description:", "GLT:Description", 0, 9);
    line("Transaction Date:", "GLT:TransDate", 0, 10);
    line("Posting Date:", "GLT:PostingDate", 0, 11);
    line("Posting Time:", "GLT:PostingTime", 0, 12);
    line("Amount:", "GLT:Amount", 0, 13);

    heading(builder, "Subsidiary Information", 3900, 0);
    builder.string("GLT:SubsidiaryKind", {3900, LineHeight, 2400, 170});
    // These captions are string controls because they change with the kind of subsidiary. The kind
    // stands on row 1, the four pairs on rows 2 to 5 and the quantity on row 6.
    for (int i = 1; i <= 4; ++i) {
        const std::string number = std::to_string(i);
        builder.string("SUB:Caption" + number, {3900, (1 + i) * LineHeight, CaptionWidth, 170});
        builder.string("SUB:Code" + number, {3900 + CaptionWidth, (1 + i) * LineHeight, 2300, 170});
    }
    builder.string("SUB:QuantityCaption", {3900, 6 * LineHeight, CaptionWidth, 170});
    // Four controls share this row: the quantity runs from 5200 to 5900, the unit's caption from
    // 5950 to 6650 and the unit from 6650 to 7500, where the codes above end as well. Widening one
    // means moving those after it.
    builder.string("SUB:Quantity", {3900 + CaptionWidth, 6 * LineHeight, 700, 170});
    builder.string("SUB:UnitCaption", {3900 + CaptionWidth + 750, 6 * LineHeight, 700, 170});
    builder.string("SUB:Unit", {3900 + CaptionWidth + 1450, 6 * LineHeight, 850, 170});

    heading(builder, "Checking Transactions", 3900, 8);
    line("Check Number:", "GLT:CheckNo", 3900, 9, 1000);
    builder.string("GLT:ClearedStatus", {3900 + CaptionWidth + 1050, 9 * LineHeight, 1200, 170});

    heading(builder, "Miscellaneous", 0, 15);
    // The narrow widths keep three columns apart: the tax ends at 2300 before the column at 2400,
    // whose values end at 4500 before the one at 4900. Row 18 is the last that the band's 19 rows
    // hold, so a further row needs a taller band.
    line("Tax Amount:", "GLT:Tax", 0, 16, 1000);
    builder.check("GLT:Billed", "Billed", {0, 17 * LineHeight, 1000, 170});
    line("Vendor ID:", "GLT:VendorID", 2400, 16, 800);
    line("Employee ID:", "GLT:EmployeeID", 2400, 17, 800);
    line("Customer ID:", "GLT:CustomerID", 2400, 18, 800);
    line("AP Invoice ID:", "GLT:APInvoiceID", 4900, 16, 800);
    line("AR Invoice ID:", "GLT:ARInvoiceID", 4900, 17, 800);
}

void fillOverviewFigureBands(report::Report& page, const OverviewFigures& figures, const OverviewPrintExtras& extras)
{
    setAmount(page, "OV:CashBalance", figures.CashBalance);
    setText(page, "OV:Ratio", figures.Ratio);
    setAmount(page, "OV:CreditCardBalance", figures.CreditCardBalance);
    setText(page, "OV:ProfitPrompt", extras.profitPrompt);
    setAmount(page, "OV:YTDProfit", figures.YTDProfit);

    setAmount(page, "OV:CurrentARBalance", figures.CurrentARBalance);
    setAmount(page, "OV:RetentionReceivable", figures.RetentionReceivable);
    setAmount(page, "OV:TotalReceivables", figures.TotalReceivables);
    setAmount(page, "OV:MTDReceipts", figures.MTDReceipts);
    setAmount(page, "OV:MTDSales", figures.MTDSales);
    setAmount(page, "OV:YTDSales", figures.YTDSales);
    setAmount(page, "OV:ARAgingCurrent", figures.ARAgingCurrent);
    // One pass fills both agings, whose arrays count from 0 while the control names count from 1:
    // index 0 goes to "OV:ARAging1" and "OV:APAging1". Only the receivables have descriptions to
    // set.
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string bucket = std::to_string(i + 1);
        page.control("OV:Aging" + bucket + "Desc").setText(figures.AgingDesc[i]);
        page.control("OV:ARAging" + bucket).setValue(figures.ARAging[i]);
        page.control("OV:APAging" + bucket).setValue(figures.APAging[i]);
    }

    setAmount(page, "OV:CurrentAPBalance", figures.CurrentAPBalance);
    setAmount(page, "OV:CurrentRetention", figures.CurrentRetention);
    setAmount(page, "OV:CurrentTotal", figures.CurrentTotal);
    setAmount(page, "OV:APDiscount", figures.APDiscount);
    // This amount comes from the print extras, while the three weekly amounts below come from the
    // stored figures.
    setAmount(page, "OV:APToday", extras.dueToday);
    setAmount(page, "OV:AP1Week", figures.AP1Week);
    setAmount(page, "OV:AP2Weeks", figures.AP2Weeks);
    setAmount(page, "OV:AP3Weeks", figures.AP3Weeks);

    // The year's payroll is wage information: blank for a user without the payroll right.
    if (extras.payrollShown)
        setAmount(page, "OV:YTDPayroll", figures.YTDPayroll);
    else
        setText(page, "OV:YTDPayroll", "");
    setAmount(page, "OV:EquipmentCosts", figures.EquipmentCosts);
    setAmount(page, "OV:OpenPOs", figures.OpenPOs);
    setAmount(page, "OV:TotalJobContracts", figures.TotalJobContracts);
    setAmount(page, "OV:TotalBilled", figures.TotalBilled);
    setAmount(page, "OV:TotalReceived", figures.TotalReceived);
    setAmount(page, "OV:ToBeBilled", figures.ToBeBilled);
    setAmount(page, "OV:ToBeReceived", figures.ToBeReceived);
    setAmount(page, "OV:TotalJobCosts", figures.TotalJobCosts);
}

void fillTransactionDetailBand(data::Session& session, report::Report& page, std::int32_t recordId)
{
    data::Table<data::GLTRANS>& lines = readyTable<data::GLTRANS>(session);
    lines.clear();
    lines.rec().RecordID = recordId;
    if (lines.tryFetch(data::GLTRANS::KeyRecordID) != 0)
        lines.clear(); // no such transaction: every value blank
    // The line is copied out of the table, so later reads cannot change it while the band is being
    // filled. A record id of 0 marks the cleared row, and so stands for "not found" in the rest of
    // the function.
    const data::GLTRANS::Record line = lines.rec();
    const bool found = line.RecordID != 0;
    // Needed where a cleared row would still print something, such as "0" or "Debit". Plain text
    // fields are blank on a cleared row and are set without it.
    const auto shown = [found](const std::string& text) { return found ? text : std::string(); };

    const std::string account = clip(line.AccountNumber.str());
    // The lookup runs even when no line was found, with a blank account; its answer is then
    // dropped, because the account's text below is tested against `found`.
    const std::string accountName = lookup<data::GLMASTER>(
        session, data::GLMASTER::KeyAccount, [&](auto& row) { row.AccountNumber = account; },
        [](const auto& row) { return row.Description.str(); });
    setText(page, "GLT:RecordID", shown(numberText(line.RecordID)));
    setText(page, "GLT:GroupID", shown(numberText(line.GroupID)));
    setText(page, "GLT:AccountNumber", found ? account + (accountName.empty() ? "" : "  " + accountName) : "");
    setText(page, "GLT:FiscalPeriod",
            shown(clip(line.FiscalPeriodLabel.str()) + "  " + numberText(line.FiscalPeriod.toInt())));
    setText(page, "GLT:UserID", clip(line.UserID.str()));
    setText(page, "GLT:JournalID", clip(line.JournalID.str()));
    setText(page, "GLT:JournalNo", shown(numberText(line.JournalNo.toInt())));
    setText(page, "GLT:LineNo", shown(numberText(line.LineNo.toInt())));
    setText(page, "GLT:Description", clip(line.Description.str()));
    // A date or time of 0 means none and prints blank, which also covers the cleared row.
    setText(page, "GLT:TransDate", line.TransDate != 0 ? pictured("d1", Decimal(line.TransDate)) : "");
    setText(page, "GLT:PostingDate", line.PostingDate != 0 ? pictured("d1", Decimal(line.PostingDate)) : "");
    setText(page, "GLT:PostingTime", line.PostingTime != 0 ? pictured("T3", Decimal(line.PostingTime)) : "");
    // The amount is printed with the sign it is stored with; the side is added as a word. Only "C"
    // gives "Credit": every other value, blank included, gives "Debit".
    setText(page, "GLT:Amount",
            shown(pictured(AmountPicture, line.Amount) + (clip(line.CreditDebit.str()) == "C" ? "  Credit" : "  Debit")));

    // Only "J" and "E" fill the captions, the codes and the quantity. For every other kind the
    // arrays stay empty and `quantity` stays false, which blanks that part of the band.
    const std::string kind = clip(line.SubsidiaryID.str());
    std::array<std::string, 4> captions;
    std::array<std::string, 4> codes;
    bool quantity = false;
    if (kind == "J") {
        const std::string job = clip(line.JobID.str());
        const std::string jobName = lookup<data::JCHEADER>(
            session, data::JCHEADER::KeyJobID, [&](auto& row) { row.JobID = job; },
            [](const auto& row) { return row.JobName.str(); });
        // The cost's name is found through the line's SubsidiaryCode, matched with the RecordID of
        // JCCOST, and not through the CostCode printed beside it. The key is passed as stored,
        // without clipping.
        const std::string costKey = line.SubsidiaryCode.str();
        const std::string costName = lookup<data::JCCOST>(
            session, data::JCCOST::KeyRecordID, [&](auto& row) { row.RecordID = costKey; },
            [](const auto& row) { return left(row.Description.str(), 50); });
        captions = {"Job ID:", "Cost Code:", "Type:", "Group:"};
        // The two spaces are added even when no name was found; the joined text is clipped where
        // it is set below.
        codes = {job + "  " + jobName, clip(line.CostCode.str()) + "  " + costName, clip(line.CostType.str()),
                 clip(line.GroupCode.str())};
        quantity = true;
    } else if (kind == "E") {
        const std::string unit = clip(line.EquipmentID.str());
        const std::string unitName = lookup<data::EQHEADER>(
            session, data::EQHEADER::KeyEquipmentID, [&](auto& row) { row.EQUIPMENTID = unit; },
            [](const auto& row) { return row.DESCRIPTION.str(); });
        const std::string category = clip(line.CostCategory.str());
        // Read directly instead of through lookup, because a missing category must print its own
        // message, and lookup would answer the same blank as for a category without a description.
        data::Table<data::EQCODE>& categories = readyTable<data::EQCODE>(session);
        categories.clear();
        categories.rec().CategoryID = category;
        const std::string categoryName = categories.tryFetch(data::EQCODE::KeyCategoryID) == 0
                                             ? clip(categories.rec().DESCRIPTION.str())
                                             : "Code Not In Dictionary";
        captions = {"Equipment ID:", "Cost Category:", "", ""};
        codes = {unit + "  " + unitName, category + "  " + categoryName, "", ""};
        quantity = true;
    }
    // "I" is named here although it has no codes or quantity. A line that exists with any other
    // kind, blank included, prints "None"; a line that was not found prints nothing.
    setText(page, "GLT:SubsidiaryKind",
            !found              ? ""
            : kind == "J"       ? "Job"
            : kind == "E"       ? "Equipment"
            : kind == "I"       ? "Inventory"
                                : "None");
    // All four pairs are set each time, so those that a kind does not use are written as blanks.
    for (std::size_t i = 0; i < 4; ++i) {
        page.control("SUB:Caption" + std::to_string(i + 1)).setText(captions[i]);
        page.control("SUB:Code" + std::to_string(i + 1)).setText(clip(codes[i]));
    }
    setText(page, "SUB:QuantityCaption", quantity ? "Quantity:" : "");
    setText(page, "SUB:UnitCaption", quantity ? "Unit Name:" : "");
    setText(page, "SUB:Quantity", quantity ? pictured("n-15.4", line.SubsidiaryQuantity) : "");
    setText(page, "SUB:Unit", quantity ? clip(line.SubsidiaryUnit.str()) : "");

    setText(page, "GLT:CheckNo", clip(line.CheckNo.str()));
    const std::string cleared = clip(line.ClearedStatus.str());
    // On a line that was found, every status other than "M" or "C" counts as outstanding, a blank
    // one included.
    setText(page, "GLT:ClearedStatus",
            !found           ? ""
            : cleared == "M" ? "Marked for Clearing"
            : cleared == "C" ? "Cleared"
                             : "Outstanding");
    setText(page, "GLT:Tax", shown(pictured(AmountPicture, line.Tax)));
    page.control("GLT:Billed").setChecked(line.Billed != 0);
    // An id of 0 means that the line has no such party or invoice and prints blank. The cleared
    // row holds zeros, so no test of `found` is needed.
    const auto id = [&](long long value) { return value != 0 ? numberText(value) : std::string(); };
    setText(page, "GLT:VendorID", id(line.VendorID));
    setText(page, "GLT:EmployeeID", id(line.EmployeeID));
    setText(page, "GLT:CustomerID", id(line.CustomerID));
    setText(page, "GLT:APInvoiceID", id(line.APInvoiceID));
    setText(page, "GLT:ARInvoiceID", id(line.ARInvoiceID));
}

std::string overviewProfitPrompt(data::Session& session, int fiscalPeriod)
{
    data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session);
    periods.clear();
    // The period is narrowed to 16 unsigned bits for the key, so `fiscalPeriod` must lie between 0
    // and 65535 to find its own row.
    periods.rec().FiscalPeriod = static_cast<std::uint16_t>(fiscalPeriod);
    const Date end = periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp) == 0 ? periods.rec().EndDate : 0;
    return "  Profitability (as of " + pictured("d1", Decimal(end)) + ")";
}

Decimal payablesDueToday(data::Session& session)
{
    const Date today = session.context().today();
    Decimal due;
    data::Table<data::APINV>& invoices = readyTable<data::APINV>(session);
    if (invoices.setFirst(data::APINV::KeyInvoiceID) != 0)
        return due;
    // Walks the whole invoice table and picks the rows here; the id order has no effect on the
    // sum.
    while (invoices.tryNext() == 0) {
        const data::APINV::Record& invoice = invoices.rec();
        const std::string status = upper(clip(invoice.PayStatusFlag.str()));
        // Only open ("O") or "U" invoices count, in either letter case, and only those due on this
        // very day: an invoice due yesterday and still unpaid is left out.
        if ((status != "O" && status != "U") || invoice.Voided != 0 || invoice.DueDate != today)
            continue;
        // Example: 1000 approved, 300 paid and 100 of retention billings applied add 600.
        due += invoice.ApprovedAmount - invoice.Payments - invoice.RetentionBillingsApplied;
    }
    return due;
}

} // namespace corlane::cormisc
