// The booking of one fringe rule of a timesheet line on the check, the employee and the union.

#include "cormisc/posting/payroll/FringeRuleBooking.h"

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/DeductionRows.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/FringeSteps.h"
#include "cormisc/posting/payroll/PRFringe.h"
#include "cormisc/posting/engine/RunLog.h"

#include <cctype>
#include <string>
#include <tuple>

namespace corlane::cormisc::payroll {

namespace {

constexpr std::uint8_t FringeAmountPayLine = 2;

// Goes by the PRTIMDET row now in the session's buffer, so the line being booked must still be the
// one loaded there.
bool onAmountPayLine(const PayrollRun& pay)
{
    return pay.run.session.rec<data::PRTIMDET>().RecordType == FringeAmountPayLine;
}

// An employer fringe: on the check's wage base and taxable fringes, the line's fringe and the
// workers' compensation of the check.
void bookEmployerFringe(PayrollRun& pay, const data::PRUNDET::Record& rule, const Decimal& amount)
{
    data::Session& session = pay.run.session;
    data::PREMP::Record& employee = session.rec<data::PREMP>();
    const bool toEmployee = rule.PaidToEmployee != 0;
    // An untaxed employer fringe leaves the wage base and the line's figures alone. It can only
    // matter to workers' compensation: for a rule of 50 with WorkersComp 1, CheckWCExempt falls by
    // 50 and an offset of 50 is saved.
    if (rule.Taxable != 1) {
        if (rule.WorkersComp == 1) {
            employee.CheckWCExempt = Decimal(employee.CheckWCExempt) - amount;
            SaveWCfrngOffSet(pay, amount, Decimal(0));
        }
        return;
    }
    pay.CheckWageBase += amount;
    addToCents(session.rec<data::PRTRANS>().TaxableFringe, amount);
    employee.OtherExemptDed = Decimal(employee.OtherExemptDed) - amount;
    // The amount has already gone into CheckWageBase, so a rule outside workers' compensation
    // raises the exemption by the same amount, while a rule under it saves an offset instead.
    if (rule.WorkersComp != 0)
        SaveWCfrngOffSet(pay, amount, Decimal(0));
    else
        employee.CheckWCExempt = Decimal(employee.CheckWCExempt) + amount;
    if (!toEmployee && pay.DetailCall != 0)
        addTo(pay.TaxableFringeTotal, amount);
    // On an amount-pay line a fringe paid to the employee moves from gross to fringe, leaving the
    // sum of the two unchanged: with 40 on a gross of 500, LineGross becomes 460 and LineFringe
    // gains 40.
    addTo(pay.line.LineFringe, amount);
    if (toEmployee && onAmountPayLine(pay))
        pay.line.LineGross -= amount;
}

// A pre-tax employee fringe lowers every taxable wage of the check.
void exemptPreTaxFringe(PayrollRun& pay, const data::PRUNDET::Record& rule, const Decimal& amount)
{
    data::Session& session = pay.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    data::PREMP::Record& employee = session.rec<data::PREMP>();
    for (Decimal* exempt : {&employee.CheckSSExempt, &employee.SSExemptRun, &employee.CheckMCExempt,
                            &employee.PreTaxExempt2, &employee.PreTaxExempt3, &employee.CheckFUTAExempt,
                            &employee.CheckSUTAExempt, &employee.CheckLiabExempt}) {
        *exempt = *exempt + amount;
    }
    addToReal(employee.CheckFedExemptDed, amount);
    // Nothing here reads the state or locality row. The buffers must already hold the rows of this
    // line, or another place's exemption would be raised.
    if (!line.State.empty()) {
        data::PREMPS::Record& state = session.rec<data::PREMPS>();
        addToReal(state.CheckExemptDed, amount);
        state.CheckExemptToDate = Decimal(state.CheckExemptToDate) + amount;
    }
    // One addition serves both localities: a line that names two still raises the exemption once.
    if (!line.Locality.empty() || !line.Locality2.empty())
        addToReal(session.rec<data::PREMPL>().CheckExemptDed, amount);
    // For an amount of 25 the first call passes (0, -25) whatever the rule says. A rule with
    // WorkersComp 0 also makes the second call with (-25, 0) and raises the exemption by 25.
    SaveWCfrngOffSet(pay, Decimal(0), -amount);
    if (rule.WorkersComp == 0) {
        employee.CheckWCExempt = Decimal(employee.CheckWCExempt) + amount;
        SaveWCfrngOffSet(pay, -amount, Decimal(0));
    }
}

// An employee fringe is the employee's deduction: on the check under the fringe's check, on
// the employee's deduction row, and in the check's fringe deductions. No match goes with it.
void bookEmployeeFringe(PayrollRun& pay, const data::PRUNDET::Record& rule, const Decimal& amount)
{
    data::Session& session = pay.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    // FillDeduction and SavePREmpDWTD are given nothing but pay, so the deduction, its place and
    // its amount have to be set there before either is called.
    pay.DeductionNumber = rule.Deduction;
    pay.DeductionState = line.State;
    // Locality2 is used only when the line has no first locality.
    pay.DeductionLocality = line.Locality.empty() ? line.Locality2 : line.Locality;
    pay.WorkDecimal = amount;
    pay.CurrentMatchAmount = Decimal(0);
    data::PRTRANS::Record& check = session.rec<data::PRTRANS>();
    // The check's own id is swapped out of the shared PRTRANS buffer just for FillDeduction. It
    // must be put back before anything else uses the row, or later steps would work under the
    // fringe's check.
    const std::uint32_t ownCheck = check.TransID;
    check.TransID = pay.FringeTransID;
    FillDeduction(pay);
    check.TransID = ownCheck;
    SavePREmpDWTD(pay);
    addToCents(check.FringeDeductions, amount);
    if (rule.Taxable != 1)
        exemptPreTaxFringe(pay, rule, amount);
}

// The hours and rates of a union row: the amount spread over the line's rates by the hours
// (no hours nor rates on a piecework timesheet).
void setUnionRowRates(data::PRUNTRAN::Record& row, const data::PRTIMDET::Record& line)
{
    const Decimal regular = exactReal(line.RegRate);
    const Decimal overtime = exactReal(line.OvtRate);
    const Decimal premium = exactReal(line.PremiumRate);
    // Row hours and amount must be set before this runs. Example: amount 100, 8 regular hours at
    // 20 and 2 overtime hours at 30 weigh 160 + 60 = 220. The rates become 9.09 and 13.64, and 8
    // and 2 hours at those rates come back to 100.
    const Decimal weighted = regular * Decimal(row.RegHours) + overtime * Decimal(row.OvtHours) +
                             premium * Decimal(row.PremHours);
    const Decimal amount = row.Amount;
    const auto rateOf = [&](const Decimal& rate) {
        // Without weighted hours there is nothing to spread over, so the rates are 0 and the
        // division is not reached.
        return weighted.isZero() ? 0.0 : (amount * rate / weighted).toDouble();
    };
    row.RegRate = rateOf(regular);
    row.OvtRate = rateOf(overtime);
    row.PremRate = rateOf(premium);
}

// The buffer is not cleared first: fields not set here go into the new row as the caller left
// them.
void insertUnionRow(PayrollRun& pay, const data::PRUNDET::Record& rule, const Decimal& amount, bool pieceWork)
{
    data::Session& session = pay.run.session;
    data::Table<data::PRUNTRAN>& rows = session.access<data::PRUNTRAN>();
    data::PRUNTRAN::Record& row = rows.rec();
    const LineHourKinds hours = pieceWork ? LineHourKinds{} : hoursOfLine(session.rec<data::PRTIMDET>());
    row.Amount = amount;
    row.RegHours = hours.regular;
    row.OvtHours = hours.overtime;
    row.PremHours = hours.premium;
    setUnionRowRates(row, session.rec<data::PRTIMDET>());
    if (pieceWork) {
        row.RegRate = 0;
        row.OvtRate = 0;
        row.PremRate = 0;
    }
    row.EmployeeID = static_cast<std::int32_t>(session.rec<data::PRTIMHD>().EmployeeID);
    row.Date = pay.run.today();
    // A failure is logged and the booking goes on; the fringe year below is looked up either way.
    if (rows.tryPrimeAutoInc() != 0)
        logError(pay.run, "Error AutoIncrementing PRUnTran, PRFringe09.1", "PRFringe09.1");
    else if (rows.tryInsert() != 0)
        logError(pay.run, "Error Inserting PRUnTran record, PRFringe09.2", "PRFringe09.2");
    // Brings the employee's PRPRIORF row into its buffer, where bookUnionRow's addToFringeYear
    // expects it.
    FindOrMakeFringeYear(pay, rule.FringeID, {"PRFringe21.1", "PRFringe21.2"});
}

// Works on the PRUNTRAN row already in the buffer; it does no read of its own.
void addToUnionRow(PayrollRun& pay, const Decimal& amount, bool pieceWork)
{
    data::Session& session = pay.run.session;
    data::Table<data::PRUNTRAN>& rows = session.access<data::PRUNTRAN>();
    data::PRUNTRAN::Record& row = rows.rec();
    row.Amount = Decimal(row.Amount) + amount;
    if (!pieceWork) {
        const LineHourKinds hours = hoursOfLine(session.rec<data::PRTIMDET>());
        row.RegHours = Decimal(row.RegHours) + hours.regular;
        row.OvtHours = Decimal(row.OvtHours) + hours.overtime;
        row.PremHours = Decimal(row.PremHours) + hours.premium;
        // The rates are worked out again for the whole row, from its new totals and this line's
        // rates. A flat 100 over 8 regular hours at 20 gives 12.50; when a second such line adds 8
        // hours and no amount, the rate drops to 6.25.
        setUnionRowRates(row, session.rec<data::PRTIMDET>());
    }
    if (const int code = rows.tryUpdate())
        logError(pay.run, "PRUnTran Write Error" + std::to_string(code) + ", PRFringe03", "PRFringe03");
}

// Counting in pass 1 and sharing in pass 2 both search by this key, so each must fill the same
// three fields before its get.
auto flatFringeKey(const FlatFringeEntry& entry)
{
    return std::make_tuple(entry.TransID, entry.TableID, entry.FringeID);
}

// The line counted in the flat fringe's entry of the check; a new entry holds the amount.
void countFlatFringeLine(PayrollRun& pay, const data::PRUNDET::Record& rule, const Decimal& amount)
{
    const Decimal hours = hoursOfLine(pay.run.session.rec<data::PRTIMDET>()).all();
    FlatFringeEntry& entry = pay.FlatFrngQ.buffer;
    // The entry is the queue's buffer itself: it is emptied and given the key, and a successful
    // get replaces it with the stored entry.
    entry = FlatFringeEntry{};
    entry.TransID = pay.CheckTransID;
    entry.TableID = static_cast<std::uint16_t>(rule.TableID);
    entry.FringeID = rule.FringeID;
    // A found entry ignores the amount: only its lines, hours and gross grow, and Remaining stays
    // what the first line put there.
    if (pay.FlatFrngQ.get(flatFringeKey) == 0) {
        entry.Lines += 1;
        entry.Hours += hours;
        addTo(entry.Gross, pay.line.LineGross);
        if (const int code = pay.FlatFrngQ.put())
            logError(pay.run, "FlatFrngQ Write Error" + std::to_string(code) + ", PRFringe05", "PRFringe05");
        return;
    }
    entry.Lines = 1;
    entry.Remaining = amount;
    entry.Hours = hours;
    entry.Gross = pay.line.LineGross;
    pay.FlatFrngQ.add();
}

} // namespace

// The match is exact, so any other PaidBy text, even an empty one, is booked as an employer
// fringe.
bool paidByEmployee(const data::PRUNDET::Record& rule)
{
    return rule.PaidBy == std::string_view("Employee");
}

bool isFlatRule(const data::PRUNDET::Record& rule)
{
    return rule.Basis == std::string_view("F") || rule.Basis == std::string_view("f");
}

void bookRuleOnCheck(PayrollRun& pay, const data::PRUNDET::Record& rule, const Decimal& amount)
{
    if (paidByEmployee(rule))
        bookEmployeeFringe(pay, rule, amount);
    else
        bookEmployerFringe(pay, rule, amount);
}

// NewUnionRow must be set for this rule beforehand. With a flat 30 on three lines, the first makes
// the row and answers 30; the other two add their hours but answer 0, so row and fringe year hold
// 30 once.
Decimal bookUnionRow(PayrollRun& pay, const data::PRUNDET::Record& rule, Decimal amount)
{
    const bool pieceWork = pay.run.session.rec<data::PRTIMHD>().PieceWork == 1;
    if (pay.NewUnionRow == 1) {
        insertUnionRow(pay, rule, amount, pieceWork);
    } else {
        if (isFlatRule(rule))
            amount = Decimal(0);
        addToUnionRow(pay, amount, pieceWork);
    }
    // When the union row already existed, no fringe year was fetched here, so the caller must have
    // its row in the buffer.
    addToFringeYear(pay, amount, pay.NewUnionRow == 1 ? "PRFringe22" : "PRFringe20");
    if (isFlatRule(rule))
        countFlatFringeLine(pay, rule, amount);
    return amount;
}

bool bookUnionLiability(PayrollRun& pay, const data::PRUNDET::Record& rule, const Decimal& amount)
{
    data::Session& session = pay.run.session;
    pay.WorkDecimal = amount;
    if (!paidByEmployee(rule)) {
        pay.FringeJobFlag = 1;
        BuildJobListQue(pay);
    }
    // This test comes after the job list step, so an employer fringe paid to the employee still
    // counts there although no union liability follows.
    if (rule.PaidToEmployee != 0)
        return false;
    data::Table<data::PRFRINGE>& fringes = session.access<data::PRFRINGE>();
    fringes.clear();
    fringes.rec().FringeID = rule.FringeID;
    if (const int code = fringes.tryFetch(data::PRFRINGE::KeyFringeID)) {
        logError(pay.run, "PRFringe Read Error" + std::to_string(code) + ", PRFringe10", "PRFringe10");
    } else {
        fringes.rec().WTDAmount = Decimal(fringes.rec().WTDAmount) + amount;
        if (const int write = fringes.tryUpdate())
            logError(pay.run, "PRFringe Write Error" + std::to_string(write) + ", PRFringe11", "PRFringe11");
    }
    if (session.rec<data::SYSTEMS>().UnionAP != 0) {
        const data::PRFRINGE::Record& fringe = fringes.rec();
        CreateAPEntry& payable = pay.PRcreateAPQue.buffer;
        payable = CreateAPEntry{};
        payable.VendorID = rule.VendorID;
        payable.VendorSeq = rule.VendorSeq;
        payable.Account = fringe.Account;
        payable.Description = fringe.Description;
        // The amount is not part of the key: rules that share vendor, sequence, account and
        // description merge into one payable, so 40 and then 25 become 65.
        const auto key = [](const CreateAPEntry& e) {
            return std::make_tuple(e.VendorID, e.VendorSeq, e.Account.str(), e.Description.str());
        };
        if (pay.PRcreateAPQue.get(key) == 0) {
            addTo(payable.Amount, amount);
            if (const int code = pay.PRcreateAPQue.put()) {
                logError(pay.run, "PRcreateAPQue Write Error" + std::to_string(code) + " on " + fringe.Description.str() +
                                      ", PRFringe16",
                         "PRFringe16");
            }
        } else {
            payable.Amount = amount;
            pay.PRcreateAPQue.add();
        }
    }
    if (paidByEmployee(rule) && onAmountPayLine(pay))
        pay.FringeOffset = Decimal(pay.FringeOffset) - amount;
    return true;
}

// Needs the entry that pass 1 counted, and must run once for each counted line, since Lines tells
// which line is the last.
Decimal takeFlatShare(PayrollRun& pay, const data::PRUNDET::Record& rule, const Decimal& amount)
{
    FlatFringeEntry& entry = pay.FlatFrngQ.buffer;
    entry = FlatFringeEntry{};
    entry.TransID = pay.CheckTransID;
    entry.TableID = static_cast<std::uint16_t>(rule.TableID);
    entry.FringeID = rule.FringeID;
    // Without an entry the line gets no share, and nothing is written back.
    if (const int code = pay.FlatFrngQ.get(flatFringeKey)) {
        logError(pay.run, "FlatFrngQ Read Error" + std::to_string(code) + ", PRFringe12", "PRFringe12");
        return Decimal(0);
    }
    const Decimal hours = hoursOfLine(pay.run.session.rec<data::PRTIMDET>()).all();
    Decimal share = entry.Remaining;
    // The amount is the whole flat amount, and Hours stays the full total through pass 2. For 100
    // over three lines of 8 hours, the first two take 33.33 each and the last takes the remaining
    // 33.34, so rounding loses nothing. If the hours total zero, the last line takes it all.
    if (entry.Lines > 1)
        share = entry.Hours.isZero() ? Decimal(0) : toCents(hours * amount / entry.Hours);
    entry.Lines -= 1;
    entry.Remaining = Decimal(entry.Remaining) - share;
    entry.Gross = Decimal(entry.Gross) - pay.line.LineGross;
    if (const int code = pay.FlatFrngQ.put())
        logError(pay.run, "FlatFrngQ Write Error" + std::to_string(code) + ", PRFringe13", "PRFringe13");
    return share;
}

} // namespace corlane::cormisc::payroll
