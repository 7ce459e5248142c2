/*
 * Lays out and fills two report sections, the usage-log journal and the ledger summary. The
 * builder functions name the bands and controls, and the printing functions later set values
 * through those same names, so a rename has to be made on both sides. The session's table buffers
 * are shared state: the usage-log lines expect the caller to have loaded the log row and its unit,
 * while the ledger summary walks its own table and looks up jobs and units in others. A failed
 * lookup gives blank or substitute text and does not stop the printing.
 */
#include "cormisc/postingreports/EquipmentReportParts.h"

#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/JournalLineTexts.h"
#include "cormisc/postingreports/PostingReportLayout.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "runtime/FixedText.h"
#include "runtime/Strings.h"

#include <string>

namespace corlane::cormisc {

namespace {

constexpr int EquipmentReportRow = 170;
// The log row stores its kind of use as a single byte, which printLine compares with these two
// codes to choose a rate.
constexpr std::uint8_t InternalRateKind = 'I';
constexpr std::uint8_t RentalRateKind = 'R';
// Compared for equality with the ledger line's description in printEquipmentGLSummary; if this
// text and the posted one differ, the adjusted-balance note no longer prints.
constexpr const char* EquipmentAdjustmentLineText = "Out of Balance Posting Adjustment";
constexpr const char* EquipmentOutOfBalanceNote =
    "This posting is out of balance. If you believe you have received this message in error, please click the "
    "'Undo' button.";
constexpr const char* EquipmentAdjustedBalanceNote =
    "This is an Out of Balance Posting. The system has compensated by adding a transaction to the Missing Accounts "
    "account. If you wish to rectify the situation, please click the 'Undo' button.";

// The journal's columns: the meter readings' and the amounts' values line up under their captions.
constexpr int MeterCaptionLeft = 2120;
// The columns are packed edge to edge: meter values end at 2480 + 845 = 3325, just before the
// amount captions at 3360; amount values end at 4865, before the job column at 4900; and the last
// column ends at 6740 + 1260 = 8000, the body width. Widening one means moving those to its right.
constexpr int MeterValueLeft = 2480;
constexpr int AmountCaptionLeft = 3360;
constexpr int AmountValueLeft = 4020;
constexpr int EquipmentValueWidth = 845;
constexpr int JobColumnLeft = 4900;
constexpr int JobColumnWidth = 1300;
constexpr int MiscColumnLeft = 6250;
constexpr int MiscValueLeft = 6740;
constexpr int MiscValueWidth = 1260;
constexpr int EquipmentReportWidth = EquipmentReportBody.width;

// The summary's columns.
constexpr int GLDebitLeft = 5870;
// Debits end at 5870 + 845 = 6715 and credits at 6735 + 845 = 7580, which leaves 20 units before
// each next column; the record number starts at 7600.
constexpr int GLCreditLeft = 6735;
constexpr int GLAmountWidth = 845;

// The employee of the line; one that cannot be read leaves the cleared row with its number.
const data::PREMP::Record& usageLogEmployee(data::Session& session, std::int32_t employeeId)
{
    // The result refers to the session's own employee buffer, so it holds good only until the next
    // access that changes that buffer.
    data::Table<data::PREMP>& employees = session.access<data::PREMP>();
    employees.clear();
    employees.rec().EmployeeID = static_cast<std::uint32_t>(employeeId);
    if (employees.tryOpen() != 0 || employees.tryFetch(data::PREMP::KeyEmployeeID) != 0) {
        // Clearing a second time drops whatever the failed attempt may have left, so no other
        // employee's name can appear beside this number.
        employees.clear();
        employees.rec().EmployeeID = static_cast<std::uint32_t>(employeeId);
    }
    return employees.rec();
}

// "Job: 2701 01-100E CO-1", "EX-220 HAULING", "Maintenance: REPAIRS", blank for an account.
std::string usageLogJobText(const data::EQLOG::Record& row)
{
    const std::string type = row.DETAILTYPE.str();
    std::string text;
    if (type == "Job")
        text = "Job: " + row.JobID.str() + " " + row.CostCode.str() + " " + row.ChangeOrder.str();
    else if (type == "Equipment")
        text = row.ChargeEquipmentID.str() + " " + row.CostCategory.str();
    else if (type == "Maintenance")
        text = "Maintenance: " + row.CostCategory.str();
    // Held to 25 characters, the same width as the s25 picture of JOBIDANDCOSTCODE; long job, cost
    // code and change order values lose their tail.
    return String<25>(text).str();
}

// The unit's description, blank when the unit cannot be read.
std::string equipmentDescription(data::Session& session, std::string_view equipmentId)
{
    // This replaces the row in the shared EQHEADER buffer, the one printLine takes its unit from.
    // Do not call it between loading a unit and printing that unit's log line.
    data::Table<data::EQHEADER>& units = session.access<data::EQHEADER>();
    units.clear();
    units.rec().EQUIPMENTID = equipmentId;
    if (units.tryOpen() != 0 || units.tryFetch(data::EQHEADER::KeyEquipmentID) != 0)
        return {};
    return units.rec().DESCRIPTION.str();
}

// The description column: a job line with the job's name, an income line as the unit's income
// summary, a usage line with the unit it was charged to.
std::string equipmentLineDescription(data::Session& session, const data::GLTRANS::Record& line)
{
    const std::string description = line.Description.str();
    // This stays the result for a line that belongs to neither a job nor a unit.
    std::string text = line.Description.padded();
    if (line.SubsidiaryID == "J") {
        data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
        jobs.clear();
        jobs.rec().JobID = line.JobID;
        if (jobs.tryOpen() == 0 && jobs.tryFetch(data::JCHEADER::KeyJobID) == 0)
            text = description + " " + jobs.rec().JobName.padded();
        else
            text = description + "Job Not Found";
    } else if (line.SubsidiaryID == "E") {
        const std::string category = line.CostCategory.str();
        const std::size_t firstShown = category.find_first_not_of(' ');
        // A cost category whose first nonblank character is a period marks the income summary. An
        // entirely blank category gives npos, which must be tested first so that the index stays
        // in range, and then goes on to the unit lookup below.
        if (firstShown != std::string::npos && category[firstShown] == '.') {
            text = description + " Income Summary";
        } else {
            // "Use Log (EX-220)": the unit between the parenthesis and the first ")".
            const std::size_t close = description.find(')');
            // The unit starts at position 9, after the eight characters of "Use Log " and the
            // parenthesis. In "Use Log (EX-220)" the closing one is at 15, so substr(9, 6) gives
            // "EX-220". With no ")" or one before position 9 the unit is empty, which also keeps
            // the length from wrapping below zero.
            const std::string unit = close == std::string::npos || close < 9 ? std::string() : description.substr(9, close - 9);
            // A line naming a unit other than its own gets that unit's description; one that names
            // its own unit is labelled as maintenance.
            if (unit != line.EquipmentID.str())
                text = description + " " + equipmentDescription(session, unit);
            else
                text = description + " Maintenance";
        }
    }
    return String<50>(text).str();
}

} // namespace

void setUsageLogReportColors(report::Report& report, const data::Globals& globals)
{
    setPostingReportColors(report, globals);
    // The box is looked up by pointer, so a layout without it is accepted. This runs after the
    // common colours so that the visibility chosen here is the one that stands.
    if (report::ReportControl* box = report.layout().findControl(ReportShadingBoxControl))
        box->setVisible(globals.REPORTTITLECOLOR != 0);
}

// ---- The usage-log journal ----

void addUsageLogCaptions(report::ReportBuilder& builder, int top)
{
    const int row = EquipmentReportRow;
    const int meterRight = MeterValueLeft + EquipmentValueWidth;
    const int amountRight = AmountValueLeft + EquipmentValueWidth;
    // The top caption spans both number columns, from 2120 to 4865, and the other five sit one row
    // below it. The widths come from the column constants, so the captions follow when a column
    // moves.
    builder.caption("Transaction Information", {MeterCaptionLeft, top, amountRight - MeterCaptionLeft, row}).center().bold()
        .caption("Equipment Description", {0, top + row, 2080, row}).bold()
        .caption("Meter Readings", {MeterCaptionLeft, top + row, meterRight - MeterCaptionLeft, row}).center().bold()
        .caption("Amount of Charge", {AmountCaptionLeft, top + row, amountRight - AmountCaptionLeft, row}).center().bold()
        .caption("Job and Account", {JobColumnLeft, top + row, JobColumnWidth, row}).bold()
        .caption("Miscellaneous Information", {MiscColumnLeft, top + row, EquipmentReportWidth - MiscColumnLeft, row}).bold();
}

void addUsageLogBands(report::ReportBuilder& builder)
{
    const int row = EquipmentReportRow;
    // The band is 850 units high and its lowest entry, the net charge, ends at 4 * 170 = 680, so
    // one blank row separates each log line from the next.
    builder.detail("DETAILBAND", 5 * row)
        .string("EQL:EquipmentID", {0, 0, 650, row}).picture("s10")
        .string("EQH:DESCRIPTION", {680, 0, 1400, row}).picture("s40")
        .string("EQL:Date", {0, row, 650, row}).picture("d1")
        .caption("End:", {MeterCaptionLeft, 0, 350, row})
        .string("ENDMETERREADING", {MeterValueLeft, 0, EquipmentValueWidth, row}).picture("n-19.2").right()
        .caption("Start:", {MeterCaptionLeft, row, 350, row})
        .string("STARTMETERREADING", {MeterValueLeft, row, EquipmentValueWidth, row}).picture("n-19.2").right()
        .line("METERRULE", {MeterValueLeft + 250, 2 * row, EquipmentValueWidth - 250, 0})
        .caption("Total:", {MeterCaptionLeft, 2 * row + 10, 350, row})
        .string("TOTALMETERREADING", {MeterValueLeft, 2 * row + 10, EquipmentValueWidth, row}).picture("n-19.2").right()
        .caption("Rate:", {AmountCaptionLeft, 0, 650, row})
        .string("EQRATE", {AmountValueLeft, 0, EquipmentValueWidth, row}).picture("n-19.2").right()
        .caption("Gross Charge:", {AmountCaptionLeft, row, 650, row})
        .string("EQL:GROSSAMOUNT", {AmountValueLeft, row, EquipmentValueWidth, row}).picture("n-19.2").right()
        .caption("Adjustment:", {AmountCaptionLeft, 2 * row, 650, row})
        .string("ADJUSTMENTAMOUNT", {AmountValueLeft, 2 * row, EquipmentValueWidth, row}).picture("n-19.2").right()
        .caption("Net Charge:", {AmountCaptionLeft, 3 * row, 650, row})
        .string("EQL:ADJUSTEDAMOUNT", {AmountValueLeft, 3 * row, EquipmentValueWidth, row}).picture("n-19.2").right()
        .string("JOBIDANDCOSTCODE", {JobColumnLeft, 0, JobColumnWidth, row}).picture("s25")
        .caption("GL Account:", {JobColumnLeft, row, 550, row})
        .string("EQL:GLAccount", {JobColumnLeft + 560, row, JobColumnWidth - 560, row}).picture("s12")
        .caption("Comments:", {MiscColumnLeft, 0, 480, row})
        .string("EQL:COMMENTS", {MiscValueLeft, 0, MiscValueWidth, row}).picture("s20")
        .caption("Location:", {MiscColumnLeft, row, 480, row})
        .string("EQL:LOCATION", {MiscValueLeft, row, MiscValueWidth, row}).picture("s5")
        .caption("Employee:", {MiscColumnLeft, 2 * row, 480, row})
        .string("EMPLOYEEIDANDLASTNAME", {MiscValueLeft, 2 * row, MiscValueWidth, row}).picture("s22");

    // Both total bands reuse the left edges and width of the value columns, which keeps the sums
    // right-aligned under the figures they add up.
    builder.detail("DETAIL3", 300)
        .line("EQUIPTOTALRULE", {0, 20, EquipmentReportWidth, 0})
        .caption("Equipment Totals:", {1100, 60, 980, row}).bold()
        .string("EQUIPTOTALMETER", {MeterValueLeft, 60, EquipmentValueWidth, row}).picture("n-19.2").right().bold()
        .string("EQUIPTOTALNET", {AmountValueLeft, 60, EquipmentValueWidth, row}).picture("n-19.2").right().bold();

    builder.detail("DETAIL4", 330)
        .line("GRANDTOTALRULE1", {0, 20, EquipmentReportWidth, 0})
        .line("GRANDTOTALRULE2", {0, 50, EquipmentReportWidth, 0})
        .caption("Grand Totals:", {1100, 90, 980, row}).bold()
        .string("GRANDMETER", {MeterValueLeft, 90, EquipmentValueWidth, row}).picture("n-19.2").right().bold()
        .string("GRANDNET", {AmountValueLeft, 90, EquipmentValueWidth, row}).picture("n-19.2").right().bold();
}

void UsageLogLines::printLine(report::Report& page, data::Session& session)
{
    // Both references point into buffers the caller must have filled. Reading the employee
    // afterwards touches only PREMP, so the log row and unit stay valid throughout.
    const data::EQLOG::Record& row = session.rec<data::EQLOG>();
    const data::EQHEADER::Record& unit = session.rec<data::EQHEADER>();
    const data::PREMP::Record& employee = usageLogEmployee(session, row.EMPLOYEEID);

    const Decimal endMeter = row.ENDMETER;
    const Decimal units = row.UNITS;
    const Decimal net = row.ADJUSTEDAMOUNT;
    // The rate is only shown; the charges below come from the log row as stored and are not
    // recalculated from it.
    if (row.IncomeKind == InternalRateKind)
        rate_ = unit.InternalRate;
    else if (row.IncomeKind == RentalRateKind)
        rate_ = unit.RentalRate;
    // The sums are taken as Decimal and stored back with two decimals. Unit and report totals grow
    // together here, so each log row must be printed exactly once for the totals to agree with the
    // lines.
    unitMeter_ = Decimal(unitMeter_) + units;
    grandMeter_ = Decimal(grandMeter_) + units;
    unitNet_ = Decimal(unitNet_) + net;
    grandNet_ = Decimal(grandNet_) + net;

    page.control("EQL:EquipmentID").setText(row.EquipmentID.str());
    page.control("EQH:DESCRIPTION").setText(unit.DESCRIPTION.str());
    page.control("EQL:Date").setValue(Decimal(row.DATE));
    page.control("ENDMETERREADING").setValue(endMeter);
    // The row holds the closing reading and the units used, so the start is derived: an end of
    // 1250 with 50 units gives 1200.
    page.control("STARTMETERREADING").setValue(endMeter - units);
    page.control("TOTALMETERREADING").setValue(units);
    page.control("EQRATE").setValue(rate_);
    page.control("EQL:GROSSAMOUNT").setValue(row.GROSSAMOUNT);
    // The adjustment is net less gross, so a reduction prints as negative: gross 100.00 and net
    // 90.00 give -10.00.
    page.control("ADJUSTMENTAMOUNT").setValue(net - row.GROSSAMOUNT);
    page.control("EQL:ADJUSTEDAMOUNT").setValue(net);
    page.control("JOBIDANDCOSTCODE").setText(usageLogJobText(row));
    page.control("EQL:GLAccount").setText(row.GLAccount.str());
    page.control("EQL:COMMENTS").setText(row.COMMENTS.str());
    page.control("EQL:LOCATION").setText(row.LOCATION.str());
    // The number comes from the log row, not the employee record, so it prints even when the
    // employee could not be read; the name is then blank.
    page.control("EMPLOYEEIDANDLASTNAME")
        .setText(String<22>(std::to_string(row.EMPLOYEEID) + " " + employee.LastName.str()).str());
    page.print("DETAILBAND");
}

void UsageLogLines::printUnitTotals(report::Report& page)
{
    // Printing leaves the sums as they are; clearUnitTotals is what sets them to zero, so it has
    // to run before the next unit's first line.
    page.control("EQUIPTOTALMETER").setValue(unitMeter_);
    page.control("EQUIPTOTALNET").setValue(unitNet_);
    page.print("DETAIL3");
}

void UsageLogLines::printGrandTotals(report::Report& page)
{
    page.control("GRANDMETER").setValue(grandMeter_);
    page.control("GRANDNET").setValue(grandNet_);
    page.print("DETAIL4");
}

void UsageLogLines::clearUnitTotals()
{
    // The report totals and the remembered rate are left alone, since they carry on across units.
    unitMeter_ = Decimal(0);
    unitNet_ = Decimal(0);
}

// ---- The general-ledger summary ----

void addEquipmentGLCaptions(report::ReportBuilder& builder, int top)
{
    const int row = EquipmentReportRow;
    builder.caption("Account", {0, top, 610, row}).bold()
        .caption("Period", {630, top, 310, row}).bold()
        .caption("Date", {960, top, 360, row}).bold()
        .caption("Journal", {1340, top, 720, row}).bold()
        .caption("Description", {2080, top, 2100, row}).bold()
        .caption("Cost Disbursement", {4200, top, 960, row}).bold()
        .caption("Quantity", {5180, top, 670, row}).right().bold()
        .caption("Debit", {GLDebitLeft, top, GLAmountWidth, row}).right().bold()
        .caption("Credit", {GLCreditLeft, top, GLAmountWidth, row}).right().bold()
        .caption("Record #", {7600, top, 400, row}).right().bold();
}

void addEquipmentGLBands(report::ReportBuilder& builder, const char* detailBand)
{
    const int row = EquipmentReportRow;
    // The caller chooses this band's name and must pass the same one to printEquipmentGLSummary,
    // which prints by it.
    builder.detail(detailBand, row)
        .string("GLT:AccountNumber", {0, 0, 610, row}).picture("s12")
        .string("GLT:FISCALPERIODLABEL", {630, 0, 310, row}).picture("s5")
        .string("GLT:TransDate", {960, 0, 360, row}).picture("d1")
        .string("JOURNALSTRING", {1340, 0, 720, row}).picture("s15")
        .string("DESCRIPTIONSTRING", {2080, 0, 2100, row}).picture("s50")
        .string("SUBSIDIARY", {4200, 0, 960, row}).picture("s20")
        .string("SUBSIDIARYQUANTITY", {5180, 0, 670, row}).picture("n-15.2b").right()
        .string("MOD:DEBITAMOUNT", {GLDebitLeft, 0, GLAmountWidth, row}).picture("n-19.2b").right()
        .string("MOD:CREDITAMOUNT", {GLCreditLeft, 0, GLAmountWidth, row}).picture("n-19.2b").right()
        .string("GLT:RecordID", {7600, 0, 400, row}).picture("n_7").right();

    builder.detail("TOTALS", 300)
        .line("TOTALRULE", {GLDebitLeft, 20, GLCreditLeft + GLAmountWidth - GLDebitLeft, 0})
        .string("MOD:DEBITTOTAL", {GLDebitLeft, 60, GLAmountWidth, row}).picture("n-19.2").right().bold()
        .string("MOD:CREDITTOTAL", {GLCreditLeft, 60, GLAmountWidth, row}).picture("n-19.2").right().bold();

    // One band serves both notes; its text is set just before it prints.
    builder.detail("OUTOFBALANCE", 560)
        .caption("NOTE:", {0, 60, 500, row}).bold()
        .text("OUTOFBALANCEMESSAGE", {550, 60, 6950, 3 * row}).picture("s255");
}

void printEquipmentGLSummary(report::Report& page, data::Session& session, const RunJournals& journals,
                             const char* detailBand)
{
    FixedDecimal<15, 2> debitTotal;
    FixedDecimal<15, 2> creditTotal;
    // Set once and kept across all the journals, because the note concerns the whole run.
    bool adjustmentSeen = false;

    data::Table<data::GLTRANS>& journal = session.access<data::GLTRANS>();
    // An alias of the table's buffer, not a copy: it supplies the key for positioning and then
    // shows each row that tryNext reads.
    data::GLTRANS::Record& line = journal.rec();
    for (const std::int64_t journalNo : journals.numbers) {
        journal.clear();
        line.JournalNo = Decimal(journalNo);
        // A journal that cannot be opened or positioned is passed over and adds nothing to the
        // totals.
        if (journal.tryOpen() != 0 || journal.set(data::GLTRANS::KeyJournalNo) != 0)
            continue;
        // Reading in key order carries on into the next journal, so the number is checked on every
        // row to stop at the end of this one.
        while (journal.tryNext() == 0 && line.JournalNo.toInt() == journalNo) {
            Decimal debit(0);
            Decimal credit(0);
            Decimal quantity = line.SubsidiaryQuantity;
            if (line.CreditDebit == "D") {
                debit = line.Amount;
                debitTotal = Decimal(debitTotal) + debit;
            } else {
                // Anything not marked "D" counts as a credit, and its quantity changes sign: a
                // credit for 8 hours prints as -8.00.
                credit = line.Amount;
                creditTotal = Decimal(creditTotal) + credit;
                quantity = -quantity;
            }
            if (line.Description == EquipmentAdjustmentLineText)
                adjustmentSeen = true;
            // The description reads JCHEADER or EQHEADER, never GLTRANS: the walk stays in place.
            const std::string description = equipmentLineDescription(session, line);
            page.control("GLT:AccountNumber").setText(line.AccountNumber.str());
            page.control("GLT:FISCALPERIODLABEL").setText(line.FiscalPeriodLabel.str());
            page.control("GLT:TransDate").setValue(Decimal(line.TransDate));
            page.control("JOURNALSTRING").setText(journalLineText(line));
            page.control("DESCRIPTIONSTRING").setText(description);
            page.control("SUBSIDIARY").setText(subsidiaryLineText(line));
            page.control("SUBSIDIARYQUANTITY").setValue(quantity.roundedTo(2));
            page.control("MOD:DEBITAMOUNT").setValue(debit);
            page.control("MOD:CREDITAMOUNT").setValue(credit);
            page.control("GLT:RecordID").setValue(Decimal(line.RecordID));
            page.print(detailBand);
        }
    }

    page.control("MOD:DEBITTOTAL").setValue(debitTotal);
    page.control("MOD:CREDITTOTAL").setValue(creditTotal);
    page.print("TOTALS");
    // The totals are compared exactly, so one cent is enough for the first note. It takes
    // precedence: debits of 500.00 against credits of 480.00 print it even if an adjustment line
    // was seen, while 500.00 on both sides with such a line prints the second.
    if (Decimal(debitTotal) != Decimal(creditTotal)) {
        page.control("OUTOFBALANCEMESSAGE").setText(EquipmentOutOfBalanceNote);
        page.print("OUTOFBALANCE");
    } else if (adjustmentSeen) {
        page.control("OUTOFBALANCEMESSAGE").setText(EquipmentAdjustedBalanceNote);
        page.print("OUTOFBALANCE");
    }
}

} // namespace corlane::cormisc
