/*
 * Brings the lines of stored payroll checks back into agreement with the check, whose own row is
 * only read here. Both repairs work alike: the checks are gathered first, then each check's lines
 * are read into memory, summed, compared with the check and, where they differ, given shares in
 * proportion, the last line taking what is left. The gross pay repair opens and commits a
 * transaction of its own, while the withholding repair reports its failures to the one the caller
 * put in the context.
 */
#include "cormisc/utilities/recalculation/PayrollDetailRepairs.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/recalculation/PayrollPassContext.h"
#include "cormisc/utilities/recalculation/PriorRowAccess.h"
#include "cormisc/utilities/recalculation/RecalcPayroll.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <vector>

namespace corlane::cormisc {

namespace {

// Copies the lines out before any is written: saveLine and the withholding repair clear and
// refetch the same PRDETAIL table, which would lose the place of a walk still under way. A check
// without lines gives an empty list.
std::vector<data::PRDETAIL::Record> linesOfCheck(data::Session& session, std::uint32_t check)
{
    std::vector<data::PRDETAIL::Record> lines;
    data::Table<data::PRDETAIL>& details = session.access<data::PRDETAIL>();
    details.clear();
    details.rec().TransID = check;
    details.setPrefix(data::PRDETAIL::KeyTransID, 1);
    while (details.next() == 0)
        lines.push_back(details.rec());
    return lines;
}

// Writes one line back by its id; a failure is told by the data layer.
void saveLine(data::Session& session, const data::PRDETAIL::Record& line)
{
    data::Table<data::PRDETAIL>& details = session.access<data::PRDETAIL>();
    details.clear();
    details.rec().DetailID = line.DetailID;
    if (details.fetch(data::PRDETAIL::KeyDetailID) != 0)
        return;
    // The whole record replaces the row, so the caller has to pass a line that was read in full,
    // as linesOfCheck gives it.
    details.rec() = line;
    details.update();
}

// With a gross pay of 100.00 and three adjustable lines of 30.00 the difference is 10.00: the
// first two get 30 / 90 * 10, rounded to 3.33, and the last gets the remaining 3.34, so no cent is
// lost. A negative difference lowers the lines in the same way. A check without an adjustable line
// stays as it is.
void spreadDetailAmounts(data::Session& session, const data::PRTRANS::Record& check)
{
    std::vector<data::PRDETAIL::Record> lines = linesOfCheck(session, check.TransID);
    Decimal total(0);
    Decimal adjustable(0);
    // Points into `lines`, which must not grow or shrink while these are in use.
    std::vector<data::PRDETAIL::Record*> listed;
    for (data::PRDETAIL::Record& line : lines) {
        if (line.RecordType == 4)
            continue;
        total += line.AMOUNT;
        if (line.RecordType == 3 && line.FRTABLE != 0) {
            adjustable += line.AMOUNT;
            listed.push_back(&line);
        }
    }
    if (total == check.GROSSPAY || listed.empty())
        return;
    const Decimal difference = check.GROSSPAY - total;
    Decimal remaining = difference;
    for (std::size_t at = 0; at < listed.size(); ++at) {
        data::PRDETAIL::Record& line = *listed[at];
        if (at + 1 == listed.size()) {
            line.AMOUNT += remaining;
        } else {
            // Lines of no amount take no share; the last line then takes the whole difference.
            const Decimal share = adjustable.isZero() ? Decimal(0) : centOf(line.AMOUNT / adjustable * difference);
            line.AMOUNT += share;
            remaining -= share;
        }
        saveLine(session, line);
    }
}

} // namespace

bool recalculateDetailAmounts(data::Session& session, const RecalcPayrollOptions& options)
{
    UtilityTransaction transaction(session, "Recalculate Year to Date Figures");
    if (!transaction.begin({&data::PRDETAIL::def()}))
        return false;
    std::vector<data::PRTRANS::Record> checks;
    data::Table<data::PRTRANS>& rows = session.access<data::PRTRANS>();
    rows.clear();
    if (options.selectedEmployees) {
        rows.rec().EmployeeID = options.employeeFrom;
        rows.set(data::PRTRANS::KeyEmployeeID);
    } else {
        rows.setStored();
    }
    while (rows.next() == 0) {
        const data::PRTRANS::Record& check = rows.rec();
        // The walk goes by employee, so the first one past the range ends it; a check of another
        // year is only skipped, as later checks may still match.
        if (options.selectedEmployees && check.EmployeeID > options.employeeTo)
            break;
        const int year = yearOf(check.CHECKDATE);
        if (options.selectedYears && (year < options.yearFrom || year > options.yearTo))
            continue;
        checks.push_back(check);
    }
    for (const data::PRTRANS::Record& check : checks)
        spreadDetailAmounts(session, check);
    return transaction.commit();
}

void spreadStateWithholding2023(PayrollPassContext& context, std::int32_t employee)
{
    data::Session& session = context.session;
    int stateRows = 0;
    data::Table<data::PRPRIORS>& priors = session.access<data::PRPRIORS>();
    priors.clear();
    priors.rec().EmployeeID = employee;
    priors.rec().EarningsYear = 2023;
    priors.setPrefix(data::PRPRIORS::KeyEmployeeYear, 2);
    while (priors.next() == 0)
        ++stateRows;
    std::vector<data::PRTRANS::Record> checks;
    data::Table<data::PRTRANS>& rows = session.access<data::PRTRANS>();
    rows.clear();
    rows.rec().EmployeeID = static_cast<std::uint32_t>(employee);
    rows.setPrefix(data::PRTRANS::KeyEmployeeID, 1);
    while (rows.next() == 0)
        if (yearOf(rows.rec().CHECKDATE) == 2023)
            checks.push_back(rows.rec());
    // Once spread the sums agree, so each further 2023 state row finds nothing to change.
    for (int pass = 0; pass < stateRows; ++pass) {
        for (const data::PRTRANS::Record& check : checks) {
            std::vector<data::PRDETAIL::Record> lines = linesOfCheck(session, check.TransID);
            std::vector<data::PRDETAIL::Record*> taxed;
            Decimal wages(0);
            double tax = 0.0;
            for (data::PRDETAIL::Record& line : lines) {
                if (!isPayrollPayLine(line.RecordType) || (line.StateWages.isZero() && line.StateWith == 0.0))
                    continue;
                taxed.push_back(&line);
                wages += line.StateWages;
                tax += line.StateWith;
            }
            // StateWith is a double, so the sum is rounded to cents before it is compared;
            // otherwise a trace of binary error would make a matching check look different.
            if (taxed.empty() || centOf(Decimal::fromDouble(tax)) == check.State)
                continue;
            const double withheld = check.State.toDouble();
            double remaining = withheld;
            for (std::size_t at = 0; at < taxed.size(); ++at) {
                data::PRDETAIL::Record& line = *taxed[at];
                if (at + 1 == taxed.size()) {
                    line.StateWith = remaining;
                } else {
                    // Without state wages no line has a share; the last takes the whole.
                    line.StateWith =
                        wages.isZero() ? 0.0 : line.StateWages.toDouble() / wages.toDouble() * withheld;
                    remaining -= line.StateWith;
                }
                data::Table<data::PRDETAIL>& details = session.access<data::PRDETAIL>();
                details.clear();
                details.rec().DetailID = line.DetailID;
                // Only StateWith is changed on the row as it is stored now. A line that cannot be
                // fetched is passed over, and a failed save is reported without ending the loop.
                if (details.tryFetch(data::PRDETAIL::KeyDetailID) != 0)
                    continue;
                details.rec().StateWith = line.StateWith;
                if (details.tryUpdate() != 0)
                    context.transaction.reportFailure(" Saving PRDetail");
            }
        }
    }
}

} // namespace corlane::cormisc
