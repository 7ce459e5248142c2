/*
 * Walks the paychecks of one journal and adds each check, its deductions and its detail lines into
 * a single set of figures. The lists by state, locality, deduction and description grow as new
 * keys turn up; only when they are complete are taxes rounded and names looked up. Union fringes
 * and the EIC transfer follow in passes of their own. The rows object supplies the journal's data,
 * while the session is used directly for state, locality and fringe names. The pay-period text is
 * built separately from the collected dates.
 */
#include "cormisc/postingreports/PayrollSummaryFigures.h"

#include "cormisc/postingreports/PayrollJournalRows.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNDET.h"
#include "cordata/tables/PRUNTRAN.h"

#include <algorithm>
#include <string_view>

namespace corlane::cormisc {

namespace {

constexpr std::string_view EicTransferStart = "EIC Transfer, (";
constexpr std::size_t PayPeriodTextWidth = 200;

// The line of `key`, added at the end when the list has none.
PayrollSummaryLine& summaryLine(std::vector<PayrollSummaryLine>& lines, const std::string& key)
{
    // The key is matched exactly by a linear search. The returned reference is good only until the
    // next line is added, since growing the vector may move its elements, so callers use it at
    // once.
    for (PayrollSummaryLine& line : lines)
        if (line.key == key)
            return line;
    lines.push_back({key, "", Decimal(0)});
    return lines.back();
}

// Floating-point withholding of the detail lines, summed exactly.
Decimal exactAmount(double amount)
{
    return Decimal::fromDouble(amount);
}

std::string payPeriodDigits(int number)
{
    return (number < 10 ? "0" : "") + std::to_string(number);
}

// Holds the running figures for one pass over a journal. Both the session and the rows are
// references and must outlive the object.
class PayrollSummaryGathering {
public:
    PayrollSummaryGathering(data::Session& session, PayrollJournalRows& rows)
        : session_(session), rows_(rows)
    {
    }

    // The order matters: rounding and naming work on the lists that addCheck fills, so they come
    // after the last check. The result is moved out at the end, so an object can gather only once.
    PayrollSummaryFigures gather()
    {
        for (const data::PRTRANS::Record& check : rows_.checks())
            addCheck(check);
        roundTaxes(figures_.stateTaxes);
        roundTaxes(figures_.localTaxes);
        nameStates();
        nameLocalities();
        nameDeductions();
        addFringes();
        findEicTransfer();
        return std::move(figures_);
    }

private:
    void addCheck(const data::PRTRANS::Record& check)
    {
        ++figures_.checks;
        // A date is added only when it is not there yet, so the size of this list decides between
        // the singular and plural wording in payPeriodText.
        if (std::find(figures_.periodEndDates.begin(), figures_.periodEndDates.end(), check.PERIODENDDATE) ==
            figures_.periodEndDates.end())
            figures_.periodEndDates.push_back(check.PERIODENDDATE);
        const data::PREMP::Record* employee = rows_.employee(check.EmployeeID);
        // A check whose employee cannot be found counts as not paid by direct deposit.
        const bool directDeposit = employee != nullptr && employee->DirectDeposit == 1;
        // A hand check is paid as it is made; a computed check waits for the check run.
        figures_.grossPay += check.GROSSPAY;
        figures_.nonTaxableOther += check.NONTAXPAY;
        figures_.federal += check.FEDERAL;
        // Subtracted, so an EIC of 25.00 on a check moves this figure by -25.00.
        figures_.eicPaid -= check.EIC;
        // Net pay and hand checks exclude each other: a check's NETPAY goes into one of the two.
        // Only the unpaid kind can add to the projected direct deposit here.
        if (check.Paid == 1) {
            figures_.handChecks += check.NETPAY;
        } else {
            figures_.netPay += check.NETPAY;
            if (directDeposit)
                figures_.directDeposit += check.NETPAY;
        }
        figures_.socialSecurity += check.SSWITHHELD;
        figures_.medicare += check.MCWITHHELD;
        figures_.tier2 += check.T2WITHHELD;
        addDeductions(check.TransID, directDeposit);
        for (const PayrollDetailLine& detail : rows_.details(check.TransID))
            addDetail(detail);
    }

    void addDeductions(std::uint32_t transId, bool directDepositEmployee)
    {
        for (const data::PRTDED::Record& row : rows_.deductions(transId)) {
            const data::PRDED::Record* deduction = rows_.deduction(row.DedNumber);
            // Employer-only deductions take nothing from the employee's pay and are left out. A
            // deduction with no definition on file is still counted, under its number and without
            // a label.
            if (deduction && deduction->EmployerOnly == 1)
                continue;
            // A deduction that is itself deposited adds to the deposit total and also stays in the
            // deduction list. With net pay of 800.00 and such a deduction of 100.00, an unpaid
            // check of a direct deposit employee adds 900.00 to the deposit and 100.00 to the
            // deductions.
            if (deduction && deduction->DirectDeposit != 0 && directDepositEmployee)
                figures_.directDeposit += row.Amount;
            summaryLine(figures_.deductions, std::to_string(row.DedNumber)).amount += row.Amount;
        }
    }

    void addDetail(const PayrollDetailLine& detail)
    {
        figures_.employeeWorkersComp += Decimal(detail.WCEmple) + Decimal(detail.AddWCEmple);
        figures_.employeeLiability += detail.LBEmple;
        figures_.employeeUnemployment += detail.StateUnempWith;
        figures_.sdi += detail.SDIWith;
        // The employer's accruals are brought to two decimals line by line, unlike the state and
        // local withholding below, which keeps its full fraction until roundTaxes.
        figures_.socialSecurityAccrual += Decimal::fromDouble(detail.SocialSecurity, 2);
        figures_.medicareAccrual += Decimal::fromDouble(detail.EmployerMedicare, 2);
        figures_.tier2Accrual += detail.TierII;
        const std::string state = detail.State.str();
        const std::string locality = detail.Locality.str();
        if (detail.RecordType == 6)
            figures_.salaries += detail.AMOUNT;
        if (detail.RecordType == 1)
            figures_.hourlyPay += detail.AMOUNT;
        // Job and equipment are tested independently of each other and of the record type, so a
        // salary line with a JobID counts under both salaries and job costs.
        if (!detail.JobID.empty())
            figures_.jobCosts += detail.AMOUNT;
        if (!detail.EquipmentID.empty())
            figures_.equipmentCosts += detail.AMOUNT;
        // The tax lists get an entry for every key met, even an empty one or one with a zero
        // amount. Both localities of a detail line go into the same list, so one locality used in
        // either place ends up as one total.
        summaryLine(figures_.stateTaxes, state).amount += exactAmount(detail.StateWith);
        summaryLine(figures_.localTaxes, locality).amount += exactAmount(detail.LocWith);
        summaryLine(figures_.localTaxes, detail.Locality2.str()).amount += exactAmount(detail.LocWith2);
        // The sign is turned, so a detail amount of -30.00 shows as a deduction of 30.00. A line
        // is skipped only when it has neither description nor amount; a zero amount with a
        // description still gets its entry.
        if (detail.RecordType == 5 && !(detail.DESCRIPTION.empty() && Decimal(detail.AMOUNT).isZero()))
            summaryLine(figures_.miscDeductions, detail.DESCRIPTION.str()).amount -= detail.AMOUNT;
    }

    static void roundTaxes(std::vector<PayrollSummaryLine>& lines)
    {
        // Rounding once per total keeps small fractions: two lines of 1.004 sum to 2.008 and give
        // 2.01, whereas rounding each first would give 2.00.
        for (PayrollSummaryLine& line : lines)
            line.amount = line.amount.roundedTo(2);
    }

    void nameStates()
    {
        data::Table<data::PRSTATE>& states = session_.access<data::PRSTATE>();
        for (PayrollSummaryLine& line : figures_.stateTaxes) {
            // The buffer is cleared before each search so that nothing of the previous state stays
            // in it. On a miss the label remains empty and the amount is kept.
            states.clear();
            states.rec().StateID = line.key;
            if (states.tryFetch(data::PRSTATE::KeyStateID) == 0)
                line.label = states.rec().STATENAME.str();
        }
    }

    void nameLocalities()
    {
        data::Table<data::PRLOCAL>& localities = session_.access<data::PRLOCAL>();
        for (PayrollSummaryLine& line : figures_.localTaxes) {
            localities.clear();
            localities.rec().LocalID = line.key;
            if (localities.tryFetch(data::PRLOCAL::KeyLocalID) == 0)
                line.label = localities.rec().Description.str();
        }
    }

    void nameDeductions()
    {
        for (PayrollSummaryLine& line : figures_.deductions) {
            // The key was written by std::to_string in addDeductions, so it converts back to the
            // same number.
            const data::PRDED::Record* deduction = rows_.deduction(static_cast<std::uint16_t>(std::stoi(line.key)));
            if (deduction)
                line.label = deduction->DESCRIPTION.str();
        }
        // These lines were keyed by their description, which therefore serves as the printed name
        // without a lookup.
        for (PayrollSummaryLine& line : figures_.miscDeductions)
            line.label = line.key;
    }

    // The union fringes of the journal's checks, by fringe, payer and taxable flag as the union
    // table defines them.
    void addFringes()
    {
        for (const data::PRTRANS::Record& check : rows_.checks())
            for (const data::PRUNTRAN::Record& row : rows_.unionFringes(check.TransID))
                addFringe(row);
        // "Employee" sorts before "Employer", and non-taxable before taxable within a payer.
        // Numbers compare as text, so fringe 10 comes before fringe 2.
        std::stable_sort(figures_.fringes.begin(), figures_.fringes.end(),
                         [](const PayrollSummaryFringe& a, const PayrollSummaryFringe& b) {
                             if (a.payer != b.payer)
                                 return a.payer < b.payer;
                             if (a.taxable != b.taxable)
                                 return a.taxable < b.taxable;
                             return std::to_string(a.fringeId) < std::to_string(b.fringeId);
                         });
    }

    void addFringe(const data::PRUNTRAN::Record& row)
    {
        // Payer and taxable flag come from the definition in the row's union, not from the row, so
        // one fringe number can yield several entries when unions define it differently. A row
        // whose fringe its union does not define adds nothing.
        for (const data::PRUNDET::Record& definition : rows_.unionTable(static_cast<std::int16_t>(row.UnionID))) {
            if (definition.FringeID != row.FringeID)
                continue;
            const std::string payer = definition.PaidBy.str();
            const bool taxable = definition.Taxable == 1;
            auto found = std::find_if(figures_.fringes.begin(), figures_.fringes.end(),
                                      [&](const PayrollSummaryFringe& fringe) {
                                          return fringe.fringeId == row.FringeID && fringe.payer == payer &&
                                                 fringe.taxable == taxable;
                                      });
            if (found == figures_.fringes.end()) {
                figures_.fringes.push_back({row.FringeID, payer, taxable, fringeName(row.FringeID), Decimal(0)});
                // Adding an element may move the vector's storage and invalidate iterators, so the
                // position is taken again.
                found = figures_.fringes.end() - 1;
            }
            found->amount += row.Amount;
        }
    }

    std::string fringeName(int fringeId)
    {
        data::Table<data::PRFRINGE>& fringes = session_.access<data::PRFRINGE>();
        fringes.clear();
        fringes.rec().FringeID = static_cast<std::int16_t>(fringeId);
        if (fringes.tryFetch(data::PRFRINGE::KeyFringeID) != 0)
            return {};
        return fringes.rec().Description.str();
    }

    // The journal's last transfer line: the transfer is written among the posting's closing
    // lines, so the search goes back from the journal's end.
    void findEicTransfer()
    {
        const std::deque<PayrollJournalLine>& lines = rows_.journalLines();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test once leading blanks are gone.
            if (leftText(line->Description.str()).rfind(EicTransferStart, 0) != 0)
                continue;
            figures_.eicTransfer = line->CreditDebit == "C" ? -Decimal(line->Amount) : Decimal(line->Amount);
            return;
        }
    }

    static std::string leftText(const std::string& text)
    {
        const std::size_t first = text.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : text.substr(first);
    }

    data::Session& session_;
    PayrollJournalRows& rows_;
    PayrollSummaryFigures figures_;
};

} // namespace

PayrollSummaryFigures gatherPayrollSummary(data::Session& session, PayrollJournalRows& rows)
{
    return PayrollSummaryGathering(session, rows).gather();
}

std::string payPeriodText(const std::vector<Date>& dates)
{
    if (dates.empty())
        return {};
    std::string text = dates.size() == 1 ? "For Pay Period Ending: " : "For Pay Periods Ending: ";
    for (std::size_t index = 0; index < dates.size(); ++index) {
        if (index > 0)
            text += ", ";
        // The year is reduced to two digits and padded like day and month, so 2005 becomes "05".
        text += payPeriodDigits(monthOf(dates[index])) + "/" + payPeriodDigits(dayOf(dates[index])) + "/" +
                payPeriodDigits(yearOf(dates[index]) % 100);
    }
    // The plural heading takes 24 characters, each date 8 and each separator 2. Seventeen dates
    // make 192 characters and fit; an eighteenth would make 202 and loses its last two.
    if (text.size() > PayPeriodTextWidth)
        text.resize(PayPeriodTextWidth);
    return text;
}

} // namespace corlane::cormisc
