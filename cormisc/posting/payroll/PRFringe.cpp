// The union fringes of a timesheet line: each rule of the line's fringe table gives an amount
// by its basis; pass 1 books it on the check, the employee and the union (FringeRuleBooking.h),
// pass 2 gives the line its share of flat fringes and of the prevailing-wage top-up.

#include "cormisc/posting/payroll/PRFringe.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/PRHCKDET.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNDET.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/FringeRuleBooking.h"
#include "cormisc/posting/payroll/FringeSteps.h"
#include "cormisc/posting/payroll/PRdetailSteps.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/TableWrites.h"
#include "cormisc/posting/engine/RunLog.h"

#include <cctype>
#include <string>
#include <vector>

namespace corlane::cormisc::payroll {

namespace {

constexpr std::uint8_t AmountPayLine = 2;

// Step 1: the check the line's fringes are booked under. An amount-pay line of pass 1 books
// them under its check of the run's amount-pay checks.
void chooseFringeCheck(PayrollRun& pay)
{
    data::Session& session = pay.run.session;
    pay.DetailCall = 1;
    pay.FringeTransID = session.rec<data::PRTRANS>().TransID;
    pay.CheckTransID = pay.FringeTransID;
    if (!inPassOne(pay) || session.rec<data::PRTIMDET>().RecordType != AmountPayLine)
        return;
    pay.DetailCall = 0;
    pay.AmountPayCheckQ.buffer.EmployeeID = pay.CurrentEmployeeID;
    if (pay.AmountPayCheckQ.get(&AmountPayCheckEntry::EmployeeID) == 0) {
        const AmountPayCheckEntry& entry = pay.AmountPayCheckQ.buffer;
        pay.FringeTransID = static_cast<std::uint32_t>(entry.FirstCheckID + entry.Offset1 + entry.Offset2 - 1);
    }
}

// The rule's amount for the line by its basis letter; 0 for a letter that is none of them.
Decimal amountByBasis(const PayrollRun& pay, const data::PRUNDET::Record& rule, const data::PRTIMDET::Record& line)
{
    const LineHourKinds hours = hoursOfLine(line);
    const Decimal rate1 = exactReal(rule.Rate1);
    const Decimal rate2 = exactReal(rule.Rate2);
    const Decimal rate3 = exactReal(rule.Rate3);
    const PayrollLineFigures& figures = pay.line;
    switch (std::toupper(static_cast<unsigned char>(rule.Basis.str().empty() ? ' ' : rule.Basis.str()[0]))) {
    case 'W':
        return toCents(hours.regular * rate1 + hours.overtime * rate2 + hours.premium * rate3);
    case 'H':
        return toCents(figures.LineStraightTimeHours * rate1);
    case 'R':
        return toCents(rate1 * exactReal(line.RegRate) * hours.all() / Decimal(100));
    case 'F':
        return rate1;
    case 'P': {
        const Decimal pays = figures.LineRegularPay + figures.LineOvertimePay + figures.LinePremiumPay;
        if (pays != figures.LineGross)
            return toCents(figures.LineGross * rate1 / Decimal(100));
        return toCents((figures.LineRegularPay * rate1 + figures.LineOvertimePay * rate2 +
                        figures.LinePremiumPay * rate3) / Decimal(100));
    }
    default:
        return Decimal(0);
    }
}

// Step 4.2: the check's union row of the rule into the PRUNTRAN buffer, or the buffer made
// ready as a new row (NewUnionRow 1).
void findUnionRow(PayrollRun& pay, const data::PRUNDET::Record& rule)
{
    data::Table<data::PRUNTRAN>& rows = pay.run.session.access<data::PRUNTRAN>();
    rows.clear();
    rows.rec().TransID = static_cast<std::int32_t>(pay.FringeTransID);
    rows.rec().UnionID = static_cast<std::uint16_t>(rule.TableID);
    rows.rec().FringeID = rule.FringeID;
    const int code = rows.tryFetch(data::PRUNTRAN::KeyTransUnionFringe);
    if (code == 0)
        return;
    if (code != data::ErrorCode::RecordNotFound && code != data::ErrorCode::RecordNotAvailable)
        logError(pay.run, "PRUnTran Read Error" + std::to_string(code) + ", PRFringe02", "PRFringe02");
    rows.clear();
    data::PRUNTRAN::Record& row = rows.rec();
    row.TransID = static_cast<std::int32_t>(pay.FringeTransID);
    row.UnionID = static_cast<std::uint16_t>(rule.TableID);
    row.FringeID = rule.FringeID;
    row.PaidBy = rule.PaidBy;
    row.PaidToEmployee = rule.PaidToEmployee;
    row.Taxable = rule.Taxable;
    row.Deduction = static_cast<std::uint8_t>(rule.Deduction);
    row.WorkersComp = rule.WorkersComp;
    pay.NewUnionRow = 1;
}

// Step 4.3: a hand check's entered deduction of the fringe becomes the fringe offset (what was
// entered less what is computed). The first row of the fringe's deduction that still holds an
// amount is taken and cleared, so that each entered row is taken once.
void takeEnteredFringeDeduction(PayrollRun& pay, const data::PRUNDET::Record& rule)
{
    data::Session& session = pay.run.session;
    data::Table<data::PRHCKDET>& rows = session.access<data::PRHCKDET>();
    rows.clear();
    rows.rec().TimesheetID = static_cast<std::int32_t>(session.rec<data::PRTIMHD>().TimesheetID);
    if (rows.setPrefix(data::PRHCKDET::KeyTimesheetID, 1) != 0)
        return;
    while (rows.tryNext() == 0) {
        data::PRHCKDET::Record& row = rows.rec();
        if (row.DedNumber != rule.Deduction || Decimal(row.Amount).isZero())
            continue;
        addTo(pay.FringeOffset, row.Amount);
        row.Amount = Decimal(0);
        if (const int code = rows.tryUpdate()) {
            logError(pay.run, "PRHCkDet write Error" + std::to_string(code) + ", Handcheck - Emp# " + employeeText(pay) +
                                  " PRFringe18",
                     "PRFringe18");
        }
        return;
    }
}

// Steps 8 to 10 (pass 2) and 10 (pass 1) of a rule after its booking.
void giveRuleToLine(PayrollRun& pay, const data::PRUNDET::Record& rule, Decimal amount)
{
    const bool employer = !paidByEmployee(rule);
    const bool taxable = rule.Taxable == 1;
    const bool toEmployee = rule.PaidToEmployee != 0;
    PayrollLineFigures& figures = pay.line;
    if (inPassTwo(pay)) {
        if (employer && isFlatRule(rule))
            amount = takeFlatShare(pay, rule, amount);
        if (employer && taxable) {
            addTo(figures.LineFringe, amount);
            if (!toEmployee && rule.WorkersComp == 1)
                addTo(figures.LineFringeForRate, amount);
        }
        if (employer && !taxable && toEmployee)
            addToCents(pay.run.session.rec<data::PRTRANS>().NETPAY, amount);
        if (employer && taxable && toEmployee && pay.run.session.rec<data::PRTIMDET>().RecordType == AmountPayLine)
            figures.LineGross -= amount;
    }
    if (employer && taxable)
        figures.LineFringeOffset += amount;
    if (!employer)
        amount = Decimal(0);
    figures.LineUnion += amount;
}

void computeRule(PayrollRun& pay, const data::PRUNDET::Record& rule)
{
    const data::PRTIMDET::Record& line = pay.run.session.rec<data::PRTIMDET>();
    pay.NewUnionRow = 0;
    Decimal amount = amountByBasis(pay, rule, line);
    pay.WorkDecimal = amount;
    if (amount.isZero())
        return;
    FindOrMakeFringeYear(pay, rule.FringeID, {"PRFringe19.1", "PRFringe19.2"});
    findUnionRow(pay, rule);
    if (inPassOne(pay) && line.RecordType == AmountPayLine && (paidByEmployee(rule) || rule.PaidToEmployee != 0))
        takeEnteredFringeDeduction(pay, rule);
    if (inPassOne(pay)) {
        if (!isFlatRule(rule) || pay.NewUnionRow == 1)
            bookRuleOnCheck(pay, rule, amount);
        amount = bookUnionRow(pay, rule, amount);
        if (!bookUnionLiability(pay, rule, amount))
            return;
    }
    giveRuleToLine(pay, rule, amount);
}

// The rules of the fringe table in key order, read once and then kept while the rules table
// stands as it was read. A walk that fails before its end is not kept.
std::vector<data::PRUNDET::Record> rulesOfTable(PayrollRun& pay, std::int16_t table)
{
    data::Session& session = pay.run.session;
    FringeRulesKept& kept = pay.FringeRules;
    const TableWriteMark now = kept.writes.mark(session);
    if (!kept.known || kept.stand != now) {
        kept.tables.clear();
        kept.stand = now;
        kept.known = true;
    }
    if (const auto found = kept.tables.find(table); found != kept.tables.end())
        return found->second;
    std::vector<data::PRUNDET::Record> found;
    data::Table<data::PRUNDET>& rules = session.access<data::PRUNDET>();
    rules.clear();
    rules.rec().TableID = table;
    if (rules.setPrefix(data::PRUNDET::KeyTableID, 1) != 0)
        return found;
    int code = 0;
    while ((code = rules.tryNext()) == 0)
        found.push_back(rules.rec());
    if (code == data::ErrorCode::RecordNotAvailable)
        kept.tables.emplace(table, found);
    return found;
}

} // namespace

std::uint8_t PRFringe(PayrollRun& pay)
{
    data::Session& session = pay.run.session;
    chooseFringeCheck(pay);
    if (inPassOne(pay)) {
        pay.FringeJobFlag = 0;
        BuildJobListQue(pay);
    }
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    const auto table = static_cast<std::int16_t>(line.FRTable);
    const std::vector<data::PRUNDET::Record> tableRules = rulesOfTable(pay, table);
    // The buffer holds each rule while it is computed, as the walk of the rules left it.
    data::Table<data::PRUNDET>& rules = session.access<data::PRUNDET>();
    rules.clear();
    rules.rec().TableID = table;
    for (const data::PRUNDET::Record& rule : tableRules) {
        rules.rec() = rule;
        computeRule(pay, rule);
    }
    if (inPassTwo(pay) && takesPartInTopUp(line))
        takeTopUpShare(pay);
    return 0;
}

} // namespace corlane::cormisc::payroll
