/*
 * Reads, keeps and writes the payroll rows that a deduction pass works through, one deduction at a
 * time. A pass walks the employee's rows through forEachRatedDeduction, and the definition,
 * prior-year and monthly helpers then take the deduction number from the PREMPD row that walk left
 * in its buffer, so that row must be current first. Rows already read are kept on the payroll run
 * and given again only while the table's write mark is unchanged. A taken deduction ends in
 * saveDeduction, which passes amount and match on through shared fields of the run, not as
 * arguments.
 */
#include "cormisc/posting/payroll/DeductionPassRows.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PRMONDED.h"
#include "cordata/tables/PRPRIORD.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/DeductionPasses.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/SaveAPDed.h"
#include "cormisc/posting/payroll/SavePRDedWTD.h"
#include "cormisc/posting/payroll/TableWrites.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/CancelPostingQuestion.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"

#include <string>

namespace corlane::cormisc::payroll {

std::vector<data::PREMPD::Record> employeeDeductionRows(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    EmployeeDeductionsKept& kept = payroll.EmployeeDeductions;
    // The mark is taken before the walk, so a write that comes later makes the kept rows stale by
    // comparison.
    const TableWriteMark now = kept.writes.mark(session);
    if (kept.known && kept.employee == payroll.CurrentEmployeeID && kept.stand == now)
        return kept.rows;
    // Forgotten before reading: if the prefix cannot be set or the walk breaks off, no half-read
    // list is taken for this employee's rows.
    kept.known = false;
    std::vector<data::PREMPD::Record> listed;
    data::Table<data::PREMPD>& rows = session.access<data::PREMPD>();
    rows.clear();
    rows.rec().EmployeeID = payroll.CurrentEmployeeID;
    if (rows.setPrefix(data::PREMPD::KeyEmployeePriority, 1) != 0)
        return listed;
    int code = 0;
    while ((code = rows.tryNext()) == 0)
        listed.push_back(rows.rec());
    // A walk that broke off is not kept.
    if (code == data::ErrorCode::RecordNotAvailable) {
        // An employee without deductions is kept too, as an empty list, and is not looked up again
        // while the mark stands.
        kept.known = true;
        kept.employee = payroll.CurrentEmployeeID;
        kept.stand = now;
        kept.rows = listed;
    }
    return listed;
}

// Any read error answers false, not just a missing row, and the caller then passes over the
// deduction.
bool fetchEmployeeDeduction(PayrollRun& payroll, std::int32_t recordId)
{
    data::Table<data::PREMPD>& rows = payroll.run.session.access<data::PREMPD>();
    rows.clear();
    rows.rec().RecordID = recordId;
    return rows.tryFetch(data::PREMPD::KeyRecordID) == 0;
}

bool deductionPassCancelled(PayrollRun& payroll, RunControl& control)
{
    // The question is put only once a stop was requested; otherwise the second half is not
    // evaluated and the pass goes on without asking.
    return control.stopRequested() && askCancelPosting(payroll.run, control, "(9) Exit Posting Process");
}

bool forEachRatedDeduction(PayrollRun& payroll, RunControl& control, DeductionRowUse use,
                           const std::function<void()>& postRow)
{
    data::Session& session = payroll.run.session;
    // The loop runs over its own copy, so `postRow` may write the table or cause the kept list to
    // be replaced without disturbing the walk.
    const std::vector<data::PREMPD::Record> listed = employeeDeductionRows(payroll);
    const TableWriteCounter& writes = payroll.EmployeeDeductions.writes;
    const TableWriteMark listedAt = writes.mark(session);
    for (const data::PREMPD::Record& row : listed) {
        if (deductionPassCancelled(payroll, control))
            return false;
        // The mark is compared again for each row: once something during the pass has written the
        // table, the remaining rows are fetched afresh even in a read-only pass.
        if (use == DeductionRowUse::Read && writes.mark(session) == listedAt)
            session.rec<data::PREMPD>() = row;
        else if (!fetchEmployeeDeduction(payroll, row.RecordID))
            continue;
        // The rate is tested on the buffer and not on the listed row, so a rate set to 0 after the
        // listing is respected.
        if (session.rec<data::PREMPD>().Rate == 0)
            continue;
        postRow();
    }
    return true;
}

int readDeductionDefinition(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    data::Table<data::PRDED>& definitions = session.access<data::PRDED>();
    const std::uint16_t number = session.rec<data::PREMPD>().DedNumber;
    // A definition given from the kept ones counts as a successful read, hence 0.
    if (payroll.DeductionDefinitions.give(session, number))
        return 0;
    definitions.clear();
    definitions.rec().DedNumber = number;
    const int code = definitions.tryFetch(data::PRDED::KeyDedNumber);
    if (code != 0) {
        // The failed read may not leave anything behind, so the buffer is cleared again and only
        // the number is put back. The exemption flags and match fields then carry no earlier
        // deduction's values into exemptFrom or DeductionMatch.
        definitions.clear();
        definitions.rec().DedNumber = number;
    } else {
        payroll.DeductionDefinitions.read(session);
    }
    return code;
}

void fetchPriorDeduction(PayrollRun& payroll, std::string_view autoIncTag, std::string_view insertTag)
{
    data::Session& session = payroll.run.session;
    data::Table<data::PRPRIORD>& priors = session.access<data::PRPRIORD>();
    const std::uint16_t number = session.rec<data::PREMPD>().DedNumber;
    PriorDeductionsKept& kept = payroll.PriorDeductions;
    const TableWriteMark now = kept.writes.mark(session);
    // The kept rows belong to one employee, one payroll year and one state of the table; a change
    // in any of these empties the map before the lookup.
    if (!kept.known || kept.employee != payroll.CurrentEmployeeID || kept.year != payroll.PayrollYear ||
        kept.stand != now) {
        kept.rows.clear();
        kept.known = true;
        kept.employee = payroll.CurrentEmployeeID;
        kept.year = payroll.PayrollYear;
        kept.stand = now;
    }
    if (const auto found = kept.rows.find(number); found != kept.rows.end()) {
        found->second.giveTo(priors);
        return;
    }
    priors.clear();
    priors.rec().EmployeeID = payroll.CurrentEmployeeID;
    priors.rec().DEDNUMBER = Decimal(static_cast<int>(number));
    priors.rec().EarningsYear = payroll.PayrollYear;
    if (priors.tryFetch(data::PRPRIORD::KeyEmployeeDedYear) == 0) {
        kept.rows[number] = PriorDeductionsKept::Row::of(priors);
        return;
    }
    // The key values set for the failed fetch are wiped here, which is why employee, number and
    // year are set again after the numbering.
    priors.clear();
    if (priors.tryPrimeAutoInc() != 0) {
        logError(payroll.run, "Error AutoIncrementing PRPriorD, " + std::string(autoIncTag), autoIncTag);
        return;
    }
    priors.rec().EmployeeID = payroll.CurrentEmployeeID;
    priors.rec().DEDNUMBER = Decimal(static_cast<int>(number));
    priors.rec().EarningsYear = payroll.PayrollYear;
    if (priors.tryInsert() != 0) {
        logError(payroll.run, "Error Inserting PRPriorD record, " + std::string(insertTag), insertTag);
        return;
    }
    kept.rows[number] = PriorDeductionsKept::Row::of(priors);
    // The insert itself changes the table, so the mark is taken anew; with the old mark the next
    // call would throw away every row kept so far.
    kept.stand = kept.writes.mark(session);
}

MonthlyRow readMonthlyDeduction(PayrollRun& payroll, int& errorCode)
{
    data::Session& session = payroll.run.session;
    data::Table<data::PRMONDED>& months = session.access<data::PRMONDED>();
    if (!months.manager().isOpen())
        months.manager().tryOpen();
    months.clear();
    months.rec().EmployeeID = static_cast<std::uint32_t>(payroll.CurrentEmployeeID);
    months.rec().FiscalPeriod = payroll.run.PostingPeriod;
    months.rec().DedNumber = session.rec<data::PREMPD>().DedNumber;
    errorCode = months.tryFetch(data::PRMONDED::KeyEmpFPDed);
    if (errorCode == 0)
        return MonthlyRow::Present;
    // Both codes mean that there is no row yet, so the caller can add one. Any other code is
    // reported apart, so that a failed read is not taken for a missing row; `errorCode` carries
    // the code in each case.
    if (errorCode == data::ErrorCode::RecordNotFound || errorCode == data::ErrorCode::RecordNotAvailable)
        return MonthlyRow::Missing;
    return MonthlyRow::ReadError;
}

void addMonthlyDeduction(PayrollRun& payroll, const Decimal& amount, std::string_view autoIncTag,
                         std::string_view insertTag)
{
    data::Session& session = payroll.run.session;
    data::Table<data::PRMONDED>& months = session.access<data::PRMONDED>();
    months.clear();
    if (months.tryPrimeAutoInc() != 0) {
        logError(payroll.run, "Error AutoIncrementing PRMonDed, " + std::string(autoIncTag), autoIncTag);
        return;
    }
    months.rec().EmployeeID = static_cast<std::uint32_t>(payroll.CurrentEmployeeID);
    months.rec().FiscalPeriod = payroll.run.PostingPeriod;
    months.rec().DedNumber = session.rec<data::PREMPD>().DedNumber;
    months.rec().Amount = amount;
    if (months.tryInsert() != 0)
        logError(payroll.run, "Error Inserting PRMonDed record, " + std::string(insertTag), insertTag);
}

// The buffer must still hold the row that readMonthlyDeduction answered Present for, since the
// amount is added to what stands there and no row is fetched here.
void raiseMonthlyDeduction(PayrollRun& payroll, const Decimal& amount)
{
    data::Session& session = payroll.run.session;
    data::Table<data::PRMONDED>& months = session.access<data::PRMONDED>();
    months.rec().Amount = Decimal(months.rec().Amount) + amount;
    if (const int code = months.tryUpdate())
        logError(payroll.run,
                 "PRMonDed Write Error" + std::to_string(code) + ", PRposting46 Ded#" +
                     std::to_string(session.rec<data::PREMPD>().DedNumber) + " Emp#" + employeeText(payroll),
                 "PRposting46");
}

bool exemptFrom(PayrollRun& payroll, TaxBase base)
{
    const data::PRDED::Record& deduction = payroll.run.session.rec<data::PRDED>();
    // The flags are picked by position, so their order must follow the values of TaxBase. Changing
    // one without the other would test a deduction against the wrong base. Only the value 1 counts
    // as exempt.
    const std::uint8_t flags[TaxBaseCount] = {
        deduction.FedExempt, deduction.SSExempt,  deduction.MedicareExempt, deduction.FUTAExempt,
        deduction.StateExempt, deduction.SUTAExempt, deduction.WCExempt,     deduction.LiabExempt,
        deduction.LocalExempt, deduction.OtherExempt};
    return flags[static_cast<std::size_t>(base)] == 1;
}

DeductionBase checkDeductionBase(PayrollRun& payroll)
{
    const data::PREMP::Record& employee = payroll.run.session.rec<data::PREMP>();
    DeductionBase base;
    base.gross = exactReal(employee.CheckGross);
    // The kept-out pay and hours are handed over beside the full figures and are not subtracted
    // here.
    base.grossKeptOut = Decimal(payroll.NoStdDedOtherPay) + Decimal(payroll.NoStdDedSpecialPay);
    base.hours = exactReal(employee.CheckRegHours) + exactReal(employee.CheckOvtHours) +
                 exactReal(employee.CheckPremiumHours);
    base.hoursKeptOut = payroll.NoStdDedHours;
    return base;
}

Decimal priorAndRunGross(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    return Decimal(session.rec<data::PRPRIOR>().YTDFEDGROSSUSER) + Decimal(session.rec<data::PREMP>().RunGross);
}

// For an employer-only deduction DeductionMatch returns without setting a match, so the answer is
// whatever CurrentMatchAmount held before the call.
Decimal matchOfDeduction(PayrollRun& payroll, const Decimal& unrounded, const Decimal& amount)
{
    // With 12.346 unrounded, an amount of 12.35 and a match of 200 percent, the match is worked on
    // 12.346 and gives 24.69, not 24.70. If a limit had cut the amount to 10.00, the two no longer
    // agree and the match is worked on 10.00.
    payroll.WorkDecimal = toCents(unrounded) == amount ? unrounded : amount;
    DeductionMatch(payroll);
    payroll.WorkDecimal = toCents(amount);
    return payroll.CurrentMatchAmount;
}

void saveDeduction(PayrollRun& payroll, const Decimal& amount, const Decimal& match)
{
    // The hand-over fields are all set before the first of the three calls, and Saving is 1 only
    // while those calls run.
    payroll.DeductionNumber = payroll.run.session.rec<data::PREMPD>().DedNumber;
    payroll.WorkDecimal = amount;
    payroll.CurrentMatchAmount = match;
    payroll.DetailCall = 0;
    payroll.deductions.Saving = 1;
    SplitDeductionByJurisdiction(payroll);
    SavePRDedWTD(payroll);
    SaveAPDed(payroll);
    payroll.deductions.Saving = 0;
    // Cleared because an employer-only deduction keeps the match in hand; left standing, this one
    // would pass to the next such deduction.
    payroll.CurrentMatchAmount = Decimal(0);
}

} // namespace corlane::cormisc::payroll
