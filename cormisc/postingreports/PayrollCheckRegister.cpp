/*
 * Prints the paycheck register of one paid payroll journal and lays out the bands it uses.
 * Printing runs in two passes: RegisterGathering first merges the journal's paychecks into entries
 * by check number and employee and collects the deduction columns in use, then
 * printPayrollCheckRegister sorts the entries and prints them with their totals. The gathering has
 * to be complete before the headings are set, because a column's place depends on the deductions
 * of the whole journal. Rows, withholdings and employees come from the check run's handed rows
 * where they are there, otherwise from the tables. The layout functions and the printing functions
 * meet through control names alone, so a name changed on one side has to change on the other. When
 * a ReconciliationRun is given, the paper checks also go to it, and its files are written after
 * the totals.
 */
#include "cormisc/postingreports/PayrollCheckRegister.h"

#include "cormisc/postingreports/PayrollReportRows.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PrimaryFileNote.h"
#include "cormisc/postingreports/reconciliation/ReconciliationChecks.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "runtime/FixedText.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <utility>

namespace corlane::cormisc {

namespace {

// Height of one text line, and so the step between the three lines of an entry and of the
// headings.
constexpr int PcLine = 170;
// Matches the s15 picture of CQ:CHECKNO.
constexpr std::size_t PcCheckNoWidth = 15;

// A column's left edge and width. Headings, entries and totals are placed from the same constants,
// so moving one moves the column in all three.
struct PcColumn {
    int left;
    int width;
};
// The columns leave a gap of 10 between neighbours: PcCheck ends at 830 and PcName starts at 840.
// A wider column means shifting those to its right.
constexpr PcColumn PcCheck{0, 830};
constexpr PcColumn PcName{840, 1160};
constexpr PcColumn PcHours{2010, 600};
constexpr PcColumn PcEarnings{2620, 700};
constexpr PcColumn PcTaxFirst{3330, 620};
constexpr PcColumn PcTaxSecond{3960, 560};
constexpr int PcDeductionLeft = 4530;
constexpr int PcDeductionStep = 600;
// The last deduction slot ends at 4530 + 3 * 600 + 590 = 6920, which leaves 20 before this column.
constexpr PcColumn PcNet{6940, 760};

constexpr PcColumn pcDeduction(int slot) // slot 0 to 3 across a line
{
    // The step includes the gap of 10, so slot 1 lies at 5130 with a width of 590.
    return {PcDeductionLeft + slot * PcDeductionStep, PcDeductionStep - 10};
}

constexpr report::Rect pcCell(PcColumn column, int line, int top = 0)
{
    return {column.left, top + line * PcLine, column.width, PcLine};
}

// Width from the left edge of `from` to the right edge of `to`, gaps included: PcCheck to PcName
// gives 840 + 1160 - 0 = 2000. `from` has to be the left one of the two.
constexpr int pcSpan(PcColumn from, PcColumn to)
{
    return to.left + to.width - from.left;
}

// Column 5 under "DEDWK" is "DEDWK5". Layout and printing both build their names here, which keeps
// the two in step.
std::string registerSlotControl(const char* prefix, int column) // column from 1
{
    return prefix + std::to_string(column);
}

// ---- Gathering ----

// One entry of the register: the rows of one check number and employee.
struct RegisterCheck {
    // Together with the employee id this identifies the entry. Date, deposit flag and checking
    // account come from the first row met for it, while the amounts are summed over its rows.
    std::string checkNo; // clipped
    Date checkDate = 0;
    std::uint32_t employeeId = 0;
    Decimal regularHours, overtimeHours, premiumHours;
    Decimal gross, nonTaxable, federalTaxable;
    Decimal federal, socialSecurity, medicare, state, local1, local2;
    Decimal net;         // net pay and the deductions deposited to the employee's bank
    Decimal checkAmount; // net pay alone: what the check was written for
    bool directDeposit = false;
    std::string checkingAccount;
};

// A deduction column: "E" an employee withholding of the detail lines (1 to 4), "S" a standard
// deduction by its number. The map's order is the columns' order.
using DeductionColumn = std::pair<char, std::uint16_t>;
using DeductionAmountKey = std::tuple<std::string, std::uint32_t, char, std::uint16_t>;

// In the order of the values in PayrollLineWithholdings. An 'E' column's number is its index here
// plus one, so SDI at index 3 is column E4.
constexpr std::array<const char*, 4> RegisterWithholdingHeadings{"WCDed", "Unemp", "Liab", "SDI"};

// Collects the journal's paychecks once and keeps three results: the entries, the columns in use
// with their headings, and the amounts by entry and column. `handed` may be null; when it is given
// it is kept as a pointer and has to outlive this object.
class RegisterGathering {
public:
    RegisterGathering(data::Session& session, const PayrollCheckRunRows* handed) : session_(session), handed_(handed) {}

    void gather(std::int64_t journal)
    {
        data::Table<data::PRTRANS>& paychecks = session_.access<data::PRTRANS>();
        // The table has to open even when the rows were handed over; if it does not, nothing is
        // gathered and the register has no entries.
        if (paychecks.tryOpen() != 0)
            return;
        // The handed paychecks stand in for the table only when they belong to this very journal,
        // and journal 0 is read from the table in any case. The handed withholdings and employees
        // are looked up by id apart from this test.
        if (handed_ != nullptr && handed_->paidJournal == journal && journal != 0) {
            // The journal's paychecks as the run paid them, in the journal key's order.
            rows_ = handed_->paidChecks;
            // The order matters: the first row of an entry supplies its date and account, and the
            // first paper check supplies the account of the reconciliation. Sorting makes both
            // paths agree on which row is first.
            std::sort(rows_.begin(), rows_.end(),
                      [](const PayrollRegisterPaycheck& a, const PayrollRegisterPaycheck& b) {
                          return a.TransID < b.TransID;
                      });
        } else {
            // The journal number goes into the cleared record before setPrefix, which takes the
            // prefix of the key from there. The field holds 32 bits, so the journal has to fit
            // them.
            paychecks.clear();
            paychecks.rec().PaidJournalNo = static_cast<std::int32_t>(journal);
            int code = paychecks.setPrefix(data::PRTRANS::KeyPaidJournalNo, 1);
            // A read error ends the journal's checks as their end does.
            while (code == 0 && (code = paychecks.tryNext()) == 0)
                rows_.push_back(payrollRegisterPaycheckOf(paychecks.rec()));
        }
        // The entry has to exist before its deductions are added, since they are stored under its
        // number and employee. The reference stays valid for the iteration because neither of the
        // later two calls adds to checks_.
        for (const PayrollRegisterPaycheck& row : rows_) {
            RegisterCheck& check = gatherRegisterCheck(row);
            gatherEmployeeLiabilities(row, check);
            gatherCheckDeductions(row, check);
        }
    }

    // As payrollPaperCheckAccount finds it, from the rows gathered in the same order.
    std::string paperCheckAccount() const
    {
        // Works on the single paychecks and not on the merged entries, so it can be called before
        // or after the entries are sorted. A paper check without an account is passed over for the
        // next one that has one.
        for (const PayrollRegisterPaycheck& row : rows_)
            if (row.DirectDeposit != 1 && !row.CheckingAccount.empty())
                return row.CheckingAccount.str();
        return {};
    }

    // Handed out for the caller to sort. Sorting makes the positions in index_ stale, so gathering
    // has to be finished by then; the amounts are keyed by check number and employee and are still
    // found afterwards.
    std::vector<RegisterCheck>& checks() { return checks_; }
    const std::map<DeductionColumn, std::string>& columns() const { return columns_; }
    const std::map<DeductionAmountKey, Decimal>& amounts() const { return amounts_; }

private:
    RegisterCheck& gatherRegisterCheck(const PayrollRegisterPaycheck& row)
    {
        // Two paychecks of employee 12 under check number 5001 with gross 400.00 and 250.00 become
        // one entry of 650.00. The same number used for another employee stays an entry of its
        // own.
        const auto key = std::make_pair(clip(row.CHECKNO.str()), row.EmployeeID);
        auto found = index_.find(key);
        if (found == index_.end()) {
            RegisterCheck check;
            check.checkNo = key.first;
            check.checkDate = row.CHECKDATE;
            check.employeeId = row.EmployeeID;
            check.directDeposit = row.DirectDeposit == 1;
            check.checkingAccount = row.CheckingAccount.str();
            checks_.push_back(check);
            // The index keeps a position rather than a pointer, because checks_ moves its elements
            // as it grows.
            found = index_.emplace(key, checks_.size() - 1).first;
        }
        RegisterCheck& check = checks_[found->second];
        check.regularHours += row.REGHOURS;
        check.overtimeHours += row.OVTHOURS;
        check.premiumHours += row.PREMIUMHOURS;
        check.gross += row.GROSSPAY;
        check.nonTaxable += row.NONTAXPAY;
        check.federalTaxable += row.FEDWAGES;
        check.federal += row.FEDERAL;
        check.socialSecurity += row.SSWITHHELD;
        // The withheld T2 amount has no column of its own and counts into Medicare.
        check.medicare += Decimal(row.MCWITHHELD) + Decimal(row.T2WITHHELD);
        check.state += row.State;
        check.local1 += row.Local;
        // Net and check amount start out equal here; they part in gatherCheckDeductions when a
        // deduction is a direct deposit.
        check.net += row.NETPAY;
        check.checkAmount += row.NETPAY;
        return check;
    }

    // The withholdings of the check's detail lines, as the run handed them or as read.
    std::vector<PayrollLineWithholdings> lineWithholdings(std::uint32_t transId)
    {
        // A paycheck the run has no withholdings for falls through to its detail lines in the
        // database.
        if (handed_ != nullptr)
            if (const auto found = handed_->withholdings.find(transId); found != handed_->withholdings.end())
                return found->second;
        std::vector<PayrollLineWithholdings> lines;
        for (const data::PRDETAIL::Record& line : checkDetails(session_, transId))
            lines.push_back(payrollLineWithholdings(line));
        return lines;
    }

    void gatherEmployeeLiabilities(const PayrollRegisterPaycheck& row, const RegisterCheck& check)
    {
        for (const PayrollLineWithholdings& withheld : lineWithholdings(row.TransID)) {
            for (std::size_t index = 0; index < withheld.size(); ++index) {
                // A zero withholding opens no column, so a heading such as "SDI" takes one of the
                // twelve places only when a detail line of the journal has an amount for it.
                if (withheld[index].isZero())
                    continue;
                const DeductionColumn column{'E', static_cast<std::uint16_t>(index + 1)};
                // emplace leaves a heading already there as it is; the amount of each further line
                // is added under the same key.
                columns_.emplace(column, RegisterWithholdingHeadings[index]);
                addAmount(check, column, withheld[index]);
            }
        }
    }

    void gatherCheckDeductions(const PayrollRegisterPaycheck& row, RegisterCheck& check)
    {
        // A paycheck with a negative net takes its deductions with the sign turned: with a net of
        // -500.00, a deduction stored as 40.00 counts as -40.00. The test is made on the single
        // paycheck and not on the merged entry, so paychecks of both signs can meet in one entry.
        const bool negativeNet = Decimal(row.NETPAY) < Decimal(0);
        for (const data::PRTDED::Record& deduction : checkDeductions(session_, row.TransID)) {
            // A deduction without a definition has a column with a blank heading, and no flags.
            const std::optional<data::PRDED::Record> definition = payrollDeduction(session_, deduction.DedNumber);
            const DeductionColumn column{'S', deduction.DedNumber};
            // An employer-only deduction opens no column. Its amount is still stored below, and
            // registerCheckColumns leaves it out because it finds no column for it.
            if (!definition || definition->EmployerOnly != 1)
                columns_.emplace(column, definition ? definition->Abbreviation.str() : std::string());
            Decimal amount = deduction.Amount;
            if (negativeNet)
                amount = -amount;
            addAmount(check, column, amount);
            // Money deposited by a deduction is still pay of the employee: with a net pay of
            // 900.00 and such a deduction of 100.00, the entry shows a net of 1000.00 while
            // checkAmount stays 900.00.
            if (definition && definition->DirectDeposit != 0)
                check.net += amount;
        }
    }

    void addAmount(const RegisterCheck& check, const DeductionColumn& column, const Decimal& amount)
    {
        // A key met for the first time starts at zero, so several lines or paychecks with the same
        // deduction add up in one amount.
        amounts_[{check.checkNo, check.employeeId, column.first, column.second}] += amount;
    }

    data::Session& session_;
    const PayrollCheckRunRows* handed_;
    std::vector<PayrollRegisterPaycheck> rows_; // the journal's paychecks in key order
    std::vector<RegisterCheck> checks_;
    std::map<std::pair<std::string, std::uint32_t>, std::size_t> index_;
    std::map<DeductionColumn, std::string> columns_;
    std::map<DeductionAmountKey, Decimal> amounts_;
};

// ---- Printing ----

// DEDNAME1 to DEDNAME12: the first twelve columns' headings; "MORE" over the twelfth when
// there are more.
std::vector<std::string> registerDeductionHeadings(const std::map<DeductionColumn, std::string>& columns)
{
    // The result has twelve entries whatever the journal holds, blank ones for unused columns, so
    // that setRegisterHeadings also clears the headings not in use.
    std::vector<std::string> headings(PayrollCheckDeductionColumns);
    std::size_t slot = 0;
    // The map runs by kind and then number, and 'E' sorts before 'S', so the withholdings take the
    // first places. Columns E1, E4 and S3 give slots 1, 2 and 3.
    for (const auto& [column, heading] : columns) {
        if (slot == headings.size())
            break;
        headings[slot++] = String<6>(heading).str();
    }
    // Exactly twelve columns keep their own headings. With fourteen, the first eleven do and the
    // twelfth reads "MORE", matching the amounts that registerCheckColumns adds together there.
    if (columns.size() > headings.size())
        headings.back() = "MORE";
    return headings;
}

bool registerRailroadCompany(data::Session& session)
{
    // The record is looked at only after it was read without error; a failed read counts as not a
    // railroad company and leaves the heading at "Soc Sec".
    return ReadSystemsRecord(session) == 0 && session.access<data::SYSTEMS>().rec().RailroadRetirement == 1;
}

// Has to run before the first band is printed, and after the gathering, since the headings come
// from the columns found there.
void setRegisterHeadings(report::Report& page, data::Session& session, const std::vector<std::string>& headings)
{
    for (std::size_t slot = 0; slot < headings.size(); ++slot)
        page.control(registerSlotControl("DEDNAME", static_cast<int>(slot + 1))).setText(headings[slot]);
    page.control(PayrollCheckFicaControl).setText(registerRailroadCompany(session) ? "RR Tax" : "Soc Sec");
}

// The check's amount in each of the twelve columns; every column after the eleventh adds into
// the twelfth, a deduction without a column into none.
std::vector<Decimal> registerCheckColumns(const RegisterGathering& gathered, const RegisterCheck& check)
{
    std::vector<Decimal> columnAmounts(PayrollCheckDeductionColumns);
    const auto& amounts = gathered.amounts();
    const auto& columns = gathered.columns();
    // Kind '\0' and number 0 sort before the 'E' and 'S' keys, so this lands on the entry's first
    // amount. The keys of one entry lie together, and the loop stops at the first key of another.
    for (auto at = amounts.lower_bound({check.checkNo, check.employeeId, '\0', 0}); at != amounts.end(); ++at) {
        const auto& [checkNo, employeeId, kind, id] = at->first;
        if (checkNo != check.checkNo || employeeId != check.employeeId)
            break;
        const auto column = columns.find({kind, id});
        if (column == columns.end())
            continue;
        const auto position = static_cast<std::size_t>(std::distance(columns.begin(), column));
        // With fourteen columns, the one at position 13 counted from 0 goes to min(13, 11) = 11,
        // the twelfth slot, where it is added to what is already there.
        columnAmounts[std::min(position, columnAmounts.size() - 1)] += at->second;
    }
    return columnAmounts;
}

PayrollCheckRunEmployee registerEmployee(data::Session& session, std::uint32_t employeeId,
                                         const PayrollCheckRunRows* handed)
{
    // An employee the run did not hand over is read from the database, so a partly filled set of
    // handed employees still gives a name.
    if (handed != nullptr)
        if (const auto found = handed->employees.find(employeeId); found != handed->employees.end())
            return found->second;
    const data::PREMP::Record employee = payrollEmployee(session, employeeId);
    return {employee.FullName.str(), payrollLineEmployeeOf(employee)};
}

std::string registerCheckNoText(const RegisterCheck& check)
{
    std::string number = check.checkNo;
    if (check.directDeposit)
        number += " (DDep)";
    // The mark counts toward the 15 characters: "12345 (DDep)" fits with 12, while a number of
    // nine digits makes 16 and prints as "123456789 (DDep".
    if (number.size() > PcCheckNoWidth)
        number.resize(PcCheckNoWidth);
    return number;
}

// The controls of a register entry, looked up once for the whole register: an entry sets them
// all, thousands of times over.
class RegisterEntryControls {
public:
    // The bands have to be in the report's layout before this is built, and the report has to
    // outlive it, because the controls are kept as plain pointers.
    explicit RegisterEntryControls(report::Report& page)
    {
        for (std::size_t at = 0; at < Names.size(); ++at)
            fields_[at] = &page.control(Names[at]);
        for (std::size_t slot = 0; slot < deductions_.size(); ++slot)
            deductions_[slot] = &page.control(registerSlotControl("DEDWK", static_cast<int>(slot + 1)));
    }

    void set(const RegisterCheck& check, const std::string& checkNo, const std::string& name,
             const std::vector<Decimal>& columnAmounts) const
    {
        fields_[0]->setText(checkNo);
        fields_[1]->setText(name);
        fields_[2]->setValue(Decimal(check.checkDate));
        fields_[3]->setValue(Decimal(static_cast<std::int64_t>(check.employeeId)));
        // In the order of Names from its fifth entry on. The first four are set one by one above,
        // and 4 + 13 makes the 17 names; an amount inserted in one list has to go to the same
        // place in the other.
        const std::array<const Decimal*, 13> amounts{
            &check.regularHours, &check.overtimeHours, &check.premiumHours,  &check.gross,  &check.nonTaxable,
            &check.federalTaxable, &check.federal,     &check.socialSecurity, &check.medicare, &check.state,
            &check.local1,       &check.local2,        &check.net};
        for (std::size_t at = 0; at < amounts.size(); ++at)
            fields_[4 + at]->setValue(*amounts[at]);
        // Both limits are checked, so a list shorter than twelve would leave the remaining cells
        // with the values of the entry before.
        for (std::size_t slot = 0; slot < columnAmounts.size() && slot < deductions_.size(); ++slot)
            deductions_[slot]->setValue(columnAmounts[slot]);
    }

private:
    static constexpr std::array<const char*, 17> Names{
        "CQ:CHECKNO",    "PRE:FULLNAME", "CQ:CHECKDATE",    "CQ:EMPLOYEEID", "CQ:REGHOURSWK", "CQ:OVTHOURSWK",
        "CQ:PREMHOURSWK", "CQ:GROSSWK",  "CQ:NONTAXWK",     "CQ:FEDTAXABLEWK", "CQ:FEDWK",    "CQ:SOCSECWK",
        "CQ:MEDICAREWK", "CQ:STATEWK",   "CQ:LOCAL1WK",     "CQ:LOCAL2WK",   "CQ:NETWK"};
    std::array<report::ReportControl*, Names.size()> fields_{};
    std::array<report::ReportControl*, PayrollCheckDeductionColumns> deductions_{};
};

// The controls keep their values between prints, so they are all set again before the band goes
// out.
void printRegisterEntry(report::Report& page, const RegisterEntryControls& controls, const RegisterCheck& check,
                        const std::string& checkNo, const std::string& name, const std::vector<Decimal>& columnAmounts)
{
    controls.set(check, checkNo, name, columnAmounts);
    page.print("DETAIL");
}

// Adds the column amounts as the entry printed them, with the twelfth already combined, so the
// totals agree with the printed cells. totals.deductions needs at least as many slots as
// columnAmounts.
void addRegisterTotals(PayrollCheckTotals& totals, const RegisterCheck& check, const std::vector<Decimal>& columnAmounts)
{
    totals.regularHours += check.regularHours;
    totals.overtimeHours += check.overtimeHours;
    totals.premiumHours += check.premiumHours;
    totals.gross += check.gross;
    totals.nonTaxable += check.nonTaxable;
    totals.federalTaxable += check.federalTaxable;
    totals.federal += check.federal;
    totals.socialSecurity += check.socialSecurity;
    totals.medicare += check.medicare;
    totals.state += check.state;
    totals.local1 += check.local1;
    totals.net += check.net;
    for (std::size_t slot = 0; slot < columnAmounts.size(); ++slot)
        totals.deductions[slot] += columnAmounts[slot];
}

// Runs once, after the last entry; the TOTAL band is printed for a journal without entries too.
void printRegisterTotals(report::Report& page, const PayrollCheckTotals& totals)
{
    page.control("TOTALREGHOURS").setValue(totals.regularHours);
    page.control("TOTALOVTHOURS").setValue(totals.overtimeHours);
    page.control("TOTALPREMHOURS").setValue(totals.premiumHours);
    page.control("TOTGROSSWK").setValue(totals.gross);
    page.control("TOTNONTAXWK").setValue(totals.nonTaxable);
    page.control("TOTFEDTAXABLEWK").setValue(totals.federalTaxable);
    page.control("TOTFEDWK").setValue(totals.federal);
    page.control("TOTSOCSECWK").setValue(totals.socialSecurity);
    page.control("TOTMEDICAREWK").setValue(totals.medicare);
    page.control("TOTSTATEWK").setValue(totals.state);
    page.control("TOTLOCAL1WK").setValue(totals.local1);
    page.control("TOTNETWK").setValue(totals.net);
    for (std::size_t slot = 0; slot < totals.deductions.size(); ++slot)
        page.control(registerSlotControl("TOTDEDWK", static_cast<int>(slot + 1))).setValue(totals.deductions[slot]);
    page.print("TOTAL");
}

// Three amounts across the deduction columns of one line, under `prefix` and the column number.
void addRegisterSlotLine(report::ReportBuilder& builder, const char* prefix, int line, int firstColumn, int top,
                      const char* picture)
{
    for (int slot = 0; slot < 4; ++slot)
        builder.string(registerSlotControl(prefix, firstColumn + slot), pcCell(pcDeduction(slot), line, top))
            .picture(picture)
            .right();
}

} // namespace

// Lays the box behind the three heading lines with a margin of 10 above and below. `headings` is
// worked out as in addPayrollCheckCaptions, and both need the same `top`: for 0 the headings start
// at 190 and the box reaches from 180 to 710.
void addPayrollCheckShading(report::ReportBuilder& builder, int top)
{
    const int headings = top + PcLine + 20;
    builder.box(ReportShadingBoxControl, {0, headings - 10, PayrollCheckRegisterWidth, 3 * PcLine + 20})
        .fill(report::rgb(230, 230, 230))
        .lineWidth(10);
}

// Builds a row of group captions at `top` and three lines of column headings below it, in the
// order of the lines of an entry. The captions made with string() carry names because their text
// or fill is set later, by setRegisterHeadings and colourPayrollCheckCaptions.
void addPayrollCheckCaptions(report::ReportBuilder& builder, int top)
{
    const int headings = top + PcLine + 20;
    const int deductionsWidth = pcSpan(pcDeduction(0), pcDeduction(3));
    builder.caption("Employee", {PcCheck.left, top, pcSpan(PcCheck, PcName), PcLine}).center()
        .caption("Hours", {PcHours.left, top, PcHours.width, PcLine}).center()
        .string("EARNINGSCAPTION", {PcEarnings.left, top, PcEarnings.width, PcLine}).value("Earnings").center()
        .string("TAXESCAPTION", {PcTaxFirst.left, top, pcSpan(PcTaxFirst, PcTaxSecond), PcLine}).value("Taxes").center()
        .string("DEDUCTIONSCAPTION", {PcDeductionLeft, top, deductionsWidth, PcLine})
        .value("Standard Deductions")
        .center();
    // With a top of 0 this rule lies at 176, just above the shading box that starts at 180.
    const int overRule = headings - 14;
    builder.line("PCRULEEMPLOYEE", {PcCheck.left, overRule, pcSpan(PcCheck, PcName) - 20, 0})
        .line("PCRULEHOURS", {PcHours.left, overRule, PcHours.width - 10, 0})
        .line("PCRULEEARNINGS", {PcEarnings.left, overRule, PcEarnings.width - 10, 0})
        .line("PCRULETAXES", {PcTaxFirst.left, overRule, pcSpan(PcTaxFirst, PcTaxSecond) - 10, 0})
        .line("PCRULEDEDUCTIONS", {PcDeductionLeft, overRule, deductionsWidth, 0});

    builder.caption("Check Number", pcCell(PcCheck, 0, headings))
        .caption("Name", pcCell(PcName, 0, headings))
        .caption("Regular", pcCell(PcHours, 0, headings)).right()
        .caption("Gross", pcCell(PcEarnings, 0, headings)).right()
        .caption("Federal", pcCell(PcTaxFirst, 0, headings)).right()
        .caption("State", pcCell(PcTaxSecond, 0, headings)).right()
        .caption("Net Pay", pcCell(PcNet, 0, headings)).right()
        .caption("Check Date", pcCell(PcCheck, 1, headings))
        .caption("ID", pcCell(PcName, 1, headings))
        .caption("Overtime", pcCell(PcHours, 1, headings)).right()
        .caption("Non-Tax Other", pcCell(PcEarnings, 1, headings)).right()
        .string(PayrollCheckFicaControl, pcCell(PcTaxFirst, 1, headings)).value("Soc Sec").right()
        .caption("Medicare", pcCell(PcTaxSecond, 1, headings)).right()
        .caption("Premium", pcCell(PcHours, 2, headings)).right()
        .caption("Taxable Gross", pcCell(PcEarnings, 2, headings)).right()
        .caption("Local 1", pcCell(PcTaxFirst, 2, headings)).right()
        .caption("Local 2", pcCell(PcTaxSecond, 2, headings)).right();
    for (int line = 0; line < 3; ++line)
        for (int slot = 0; slot < 4; ++slot)
            builder.string(registerSlotControl("DEDNAME", line * 4 + slot + 1), pcCell(pcDeduction(slot), line, headings))
                .picture("s6")
                .right();
    // The counterpart below: 190 + 510 + 14 = 714 for a top of 0, just under the box that ends at
    // 710.
    const int underRule = headings + 3 * PcLine + 14;
    builder.line("PCRULEUNDER", {0, underRule, PayrollCheckRegisterWidth, 0});
}

// Defines the three bands printed by name: DETAIL for an entry, SPACE between two entries and
// TOTAL at the end. The names of the DETAIL cells are those RegisterEntryControls looks up, and
// those of TOTAL are the ones printRegisterTotals sets.
void addPayrollCheckBands(report::ReportBuilder& builder)
{
    builder.detail("DETAIL", 3 * PcLine)
        .string("CQ:CHECKNO", pcCell(PcCheck, 0)).picture("s15")
        .string("PRE:FULLNAME", pcCell(PcName, 0)).picture("s50")
        .string("CQ:REGHOURSWK", pcCell(PcHours, 0)).picture("n-13.2").right()
        .string("CQ:GROSSWK", pcCell(PcEarnings, 0)).picture("n-13.2").right()
        .string("CQ:FEDWK", pcCell(PcTaxFirst, 0)).picture("n-12.2").right()
        .string("CQ:STATEWK", pcCell(PcTaxSecond, 0)).picture("n-10.2").right()
        .string("CQ:NETWK", pcCell(PcNet, 0)).picture("n-13.2").right()
        .string("CQ:CHECKDATE", pcCell(PcCheck, 1)).picture("d01b")
        .string("CQ:EMPLOYEEID", pcCell(PcName, 1)).picture("n_5")
        .string("CQ:OVTHOURSWK", pcCell(PcHours, 1)).picture("n-13.2").right()
        .string("CQ:NONTAXWK", pcCell(PcEarnings, 1)).picture("n-13.2").right()
        .string("CQ:SOCSECWK", pcCell(PcTaxFirst, 1)).picture("n-12.2").right()
        .string("CQ:MEDICAREWK", pcCell(PcTaxSecond, 1)).picture("n-10.2").right()
        .string("CQ:PREMHOURSWK", pcCell(PcHours, 2)).picture("n-13.2").right()
        .string("CQ:FEDTAXABLEWK", pcCell(PcEarnings, 2)).picture("n-13.2").right()
        .string("CQ:LOCAL1WK", pcCell(PcTaxFirst, 2)).picture("n-12.2").right()
        .string("CQ:LOCAL2WK", pcCell(PcTaxSecond, 2)).picture("n-10.2").right();
    // The first columns of the three lines are 1, 5 and 9, which gives DEDWK1 to DEDWK12 in the
    // places of their headings.
    for (int line = 0; line < 3; ++line)
        addRegisterSlotLine(builder, "DEDWK", line, line * 4 + 1, 0, "n-10.2");

    builder.detail("SPACE", PcLine);

    // Leaves room for the "Totals" caption and the rule at 180 before the figures start at 210.
    // The captions "Line One:" to "Line Three:" stand in the name column, as the figures repeat
    // the three lines of an entry.
    const int totalsTop = PcLine + 40;
    builder.detail("TOTAL", totalsTop + 3 * PcLine + 20)
        .caption("Totals", {0, 0, PcCheck.width, PcLine}).bold()
        .line("PCTOTALRULE", {0, PcLine + 10, PayrollCheckRegisterWidth, 0})
        .caption("Line One:", pcCell(PcName, 0, totalsTop)).right().bold()
        .caption("Line Two:", pcCell(PcName, 1, totalsTop)).right().bold()
        .caption("Line Three:", pcCell(PcName, 2, totalsTop)).right().bold()
        .string("TOTALREGHOURS", pcCell(PcHours, 0, totalsTop)).picture("n-13.2").right()
        .string("TOTGROSSWK", pcCell(PcEarnings, 0, totalsTop)).picture("n-13.2").right()
        .string("TOTFEDWK", pcCell(PcTaxFirst, 0, totalsTop)).picture("n-12.2").right()
        .string("TOTSTATEWK", pcCell(PcTaxSecond, 0, totalsTop)).picture("n-10.2").right()
        .string("TOTNETWK", pcCell(PcNet, 0, totalsTop)).picture("n-13.2").right()
        .string("TOTALOVTHOURS", pcCell(PcHours, 1, totalsTop)).picture("n-13.2").right()
        .string("TOTNONTAXWK", pcCell(PcEarnings, 1, totalsTop)).picture("n-13.2").right()
        .string("TOTSOCSECWK", pcCell(PcTaxFirst, 1, totalsTop)).picture("n-12.2").right()
        .string("TOTMEDICAREWK", pcCell(PcTaxSecond, 1, totalsTop)).picture("n-10.2").right()
        .string("TOTALPREMHOURS", pcCell(PcHours, 2, totalsTop)).picture("n-13.2").right()
        .string("TOTFEDTAXABLEWK", pcCell(PcEarnings, 2, totalsTop)).picture("n-13.2").right()
        .string("TOTLOCAL1WK", pcCell(PcTaxFirst, 2, totalsTop)).picture("n-12.2").right();
    for (int line = 0; line < 3; ++line)
        addRegisterSlotLine(builder, "TOTDEDWK", line, line * 4 + 1, totalsTop, "n-10.2");
}

void colourPayrollCheckCaptions(report::Report& page, const data::Globals& globals)
{
    // A color of -1 stands for no shading, and the captions then get NoColor. A layout without one
    // of these captions is accepted, as findControl's null is passed over.
    const bool shaded = globals.REPORTSHADINGCOLOR != -1;
    for (const char* name : {"EARNINGSCAPTION", "TAXESCAPTION", "DEDUCTIONSCAPTION"})
        if (report::ReportControl* caption = page.layout().findControl(name))
            caption->setFill(shaded ? report::Color(globals.REPORTSHADINGCOLOR) : report::NoColor);
}

Message payrollCheckRegisterEmptyNote(data::Session& session)
{
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    Message message;
    // The note is made from the number of GLTRANS records, taken as 0 when that table does not
    // open.
    message.text = primaryFileNote(lines.tryOpen() == 0 ? lines.records() : 0);
    message.caption = NothingToPrintCaption;
    message.icon = MessageIcon::Exclamation;
    message.buttons = "&OK";
    return message;
}

// Gives the checking account of the journal's first paycheck that is not a direct deposit and has
// one, and an empty text when there is none or the table does not open. It reads no further than
// that paycheck, and it moves the session's PRTRANS table, so a caller cannot count on the row
// that was current there.
std::string payrollPaperCheckAccount(data::Session& session, std::int64_t journal)
{
    data::Table<data::PRTRANS>& paychecks = session.access<data::PRTRANS>();
    if (paychecks.tryOpen() != 0)
        return {};
    paychecks.clear();
    paychecks.rec().PaidJournalNo = static_cast<std::int32_t>(journal);
    int code = paychecks.setPrefix(data::PRTRANS::KeyPaidJournalNo, 1);
    while (code == 0 && (code = paychecks.tryNext()) == 0) {
        const data::PRTRANS::Record& row = paychecks.rec();
        if (row.DirectDeposit != 1 && !row.CheckingAccount.empty())
            return row.CheckingAccount.str();
    }
    return {};
}

// Prints the whole register into `page` and returns the headings, totals, entry count and employee
// names. `files` and `handed` may both be null: without `files` no reconciliation is made, without
// `handed` everything is read from the tables.
PayrollCheckRegisterPrinted printPayrollCheckRegister(report::Report& page, data::Session& session,
                                                      std::int64_t journal, ReconciliationRun* files,
                                                      const PayrollCheckRunRows* handed)
{
    PayrollCheckRegisterPrinted printed;
    RegisterGathering gathered(session, handed);
    gathered.gather(journal);
    // The account is given before the first check is added. With no paper check that has an
    // account, startPayroll is not called.
    if (files != nullptr) {
        const std::string account = gathered.paperCheckAccount();
        if (!account.empty())
            files->startPayroll(account);
    }
    printed.headings = registerDeductionHeadings(gathered.columns());
    setRegisterHeadings(page, session, printed.headings);

    std::vector<RegisterCheck>& checks = gathered.checks();
    // Paper checks come first, since false sorts before true, then by number as text, so "1000"
    // stands before "999". Entries equal in all four keep the order in which they were gathered.
    std::stable_sort(checks.begin(), checks.end(), [](const RegisterCheck& a, const RegisterCheck& b) {
        return std::tie(a.directDeposit, a.checkNo, a.employeeId, a.checkDate)
             < std::tie(b.directDeposit, b.checkNo, b.employeeId, b.checkDate);
    });
    data::Globals& globals = session.globals();
    const RegisterEntryControls entryControls(page);
    for (std::size_t at = 0; at < checks.size(); ++at) {
        const RegisterCheck& check = checks[at];
        // The employee is read once, unless the run has: the entry's name, the paper check's
        // payee and the names a ledger summary printed after the register takes.
        const PayrollCheckRunEmployee employee = registerEmployee(session, check.employeeId, handed);
        const std::string& name = employee.fullName;
        // An employee with several entries is stored once; emplace leaves the first one in place.
        printed.employees.emplace(check.employeeId, employee.names);
        const std::vector<Decimal> columnAmounts = registerCheckColumns(gathered, check);
        const std::string checkNo = registerCheckNoText(check);
        printRegisterEntry(page, entryControls, check, checkNo, name, columnAmounts);
        // Direct deposits are left out of the reconciliation. A paper check goes in with
        // checkAmount and not with the printed net, which may include money that went to the bank
        // by deduction.
        if (files != nullptr && !check.directDeposit) {
            ReconciliationCheck paper = payrollReconciliationCheck(check.checkingAccount, checkNo, check.checkDate,
                                                                   check.checkAmount, name);
            files->addPayrollCheck(false, paper);
        }
        addRegisterTotals(printed.totals, check, columnAmounts);
        ++printed.entries;
        // Only between entries: three entries give two SPACE bands and two blank RXQUEUE records,
        // and none follows the last entry.
        if (at + 1 < checks.size()) {
            page.print("SPACE");
            globals.RXQUEUE.buffer = {};
            globals.RXQUEUE.add();
        }
    }
    printRegisterTotals(page, printed.totals);
    // The files are written once, after the loop has added the last paper check.
    if (files != nullptr && files->hasFiles())
        files->writeFiles();
    return printed;
}

} // namespace corlane::cormisc
