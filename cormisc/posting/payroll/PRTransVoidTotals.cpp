// PRTransVoid, after the detail lines: the employee's quarter and year figures (check voids),
// the union fringe rows and the deduction rows of the voided row, each with its reversing row
// and the totals it raised.

#include "cormisc/posting/payroll/PRTransVoidSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRMONDED.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTIMHD.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNDET.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/DeductionRows.h"
#include "cormisc/posting/payroll/FringeSteps.h"
#include "cormisc/posting/payroll/GrabPRPrior.h"
#include "cormisc/posting/payroll/HeldRowWrite.h"
#include "cormisc/posting/payroll/HeldRows.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/PayrollRunRoutines.h"
#include "cormisc/posting/payroll/PRaddQTD.h"
#include "cormisc/posting/payroll/PayrollVoidWork.h"
#include "cormisc/posting/payroll/PeriodTotalRows.h"
#include "cormisc/posting/payroll/PeriodTotals.h"
#include "cormisc/posting/payroll/VoidPassSteps.h"
#include "cormisc/posting/payroll/SaveAPDed.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Dates.h"
#include "runtime/Strings.h"

#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace corlane::cormisc::payroll {

namespace {

const AddRowTexts DeductionYearTexts{"Error AutoIncrementing PRPriorD, PRTransVoid56.1", "PRTransVoid56.1",
                                     "Error Inserting PRPriorD record, PRTransVoid56.2", "PRTransVoid56.2"};

template <class T>
std::vector<typename T::Record> reversalRowsOfPaycheck(data::Session& session, int key, std::int32_t transId)
{
    std::vector<typename T::Record> rows;
    data::Table<T>& table = session.access<T>();
    table.clear();
    table.rec().TransID = transId;
    if (table.setPrefix(key, 1) != 0)
        return rows;
    while (table.tryNext() == 0)
        rows.push_back(table.rec());
    return rows;
}

// The highest record id of the table, 0 when it is empty.
template <class T>
std::int32_t reversalLastRecordId(data::Session& session, int key)
{
    data::Table<T>& table = session.access<T>();
    table.clear();
    if (table.last(key) != 0)
        return 0;
    return table.rec().RecordID;
}

// Adds `amount` to the entry of the deduction, or makes the entry.
int addToReversalDeductFring(Queue<DeductFringEntry>& queue, std::uint16_t deduction, const Decimal& amount, bool& added)
{
    queue.buffer = DeductFringEntry{};
    queue.buffer.DedNumber = deduction;
    added = queue.get(&DeductFringEntry::DedNumber) != 0;
    if (added) {
        queue.buffer = DeductFringEntry{};
        queue.buffer.DedNumber = deduction;
        queue.buffer.Amount = amount;
        queue.add();
        return 0;
    }
    addTo(queue.buffer.Amount, amount);
    return queue.put();
}

} // namespace

// Step 5: the voided check's quarter and year figures taken back (a check void only: the check
// was paid, so the check posting raised them), over the reversing lines as they were written. The year row PRaddQTD writes is the employee's of
// the reversed row, as a rule: it then takes the check's exemptions in the same write.
std::uint8_t PaycheckReversal::periodTotals()
{
    const data::PRTRANS::Record& reversing = session_.rec<data::PRTRANS>();
    const auto addExemptions = [this, &reversing](data::PRPRIOR::Record& year) {
        const Decimal gross = reversing.GROSSPAY;
        takeBackPayYearFigures(year);
        year.SSExempt = Decimal(year.SSExempt) + gross - Decimal(reversing.SSWages);
        year.SSExemptUser = Decimal(year.SSExemptUser) + gross - Decimal(reversing.SSWages);
        year.MCExempt = Decimal(year.MCExempt) + gross - Decimal(reversing.MedicareWages);
        year.MCExemptUser = Decimal(year.MCExemptUser) + gross - Decimal(reversing.MedicareWages);
    };
    data::PREMP::Record& employee = session_.rec<data::PREMP>();
    const bool ownYearRow = static_cast<std::int32_t>(employee.EmployeeID) == employeeId_;
    QtdCallerWork qtd;
    qtd.checkLines = &reversingLines_;
    if (ownYearRow) {
        qtd.addToYear = addExemptions;
        qtd.yearWriteTag = "PRTransVoid60";
    }
    if (const std::uint8_t stop = PRaddQTD(pay_, qtd))
        return stop;
    if (yearOf(reversing.CHECKDATE) == 2012 && monthOf(reversing.CHECKDATE) <= 2)
        employee.SSEarly2012 = Decimal(employee.SSEarly2012) - Decimal(reversing.SSWITHHELD);
    // The check's last row leaves the row to the request's latest paid work date, which writes it
    // (nothing the reversal does from here reads or changes the employee).
    if (voids_.LastRowOfCheck && employeeRead_ && ownYearRow)
        voids_.HeldEmployeeWrite = {", PRTransVoid62", "PRTransVoid62"};
    else if (const int code = writeVoidEmployee(pay_.run, voids_))
        logError(pay_.run, "PREmp Write Error" + std::to_string(code) + ", PRTransVoid62", "PRTransVoid62");
    pay_.CurrentEmployeeID = employeeId_;
    if (ownYearRow)
        return 0;
    if (const std::uint8_t stop = GrabPRPrior(pay_))
        return stop;
    addExemptions(session_.rec<data::PRPRIOR>());
    if (const int code = session_.access<data::PRPRIOR>().tryUpdate())
        logError(pay_.run, "PRPrior Write Error" + std::to_string(code) + ", PRTransVoid60", "PRTransVoid60");
    return 0;
}

// The year figures the check's lines raised when the pay was posted, whether it was paid or not:
// the employer's social security and, but for a railroad employer (whose lines leave it), the
// federal unemployment; over the reversing row in the buffer.
void PaycheckReversal::takeBackPayYearFigures(data::PRPRIOR::Record& year) const
{
    const data::PRTRANS::Record& reversing = session_.rec<data::PRTRANS>();
    year.SSEmployerYTD = Decimal(year.SSEmployerYTD) + Decimal(reversing.SSEmployer);
    if (session_.rec<data::SYSTEMS>().RailroadRetirement != 1)
        year.FUTAYTD = Decimal(year.FUTAYTD) + Decimal(reversing.FUTA);
}

// A timesheet void takes no quarter figures back (the check was never paid), but the year
// figures its pay raised.
std::uint8_t PaycheckReversal::payYearFigures()
{
    pay_.CurrentEmployeeID = employeeId_;
    if (const std::uint8_t stop = GrabPRPrior(pay_))
        return stop;
    takeBackPayYearFigures(session_.rec<data::PRPRIOR>());
    if (const int code = session_.access<data::PRPRIOR>().tryUpdate())
        logError(pay_.run, "PRPrior Write Error" + std::to_string(code) + ", PRTransVoid60", "PRTransVoid60");
    return 0;
}

// Step 6: each union fringe row gets its reversing row; the fringe's year figures, its run
// total and payable, and an employee-paid fringe's part of the deductions follow, as the
// posting of the fringe raised them.
std::uint8_t PaycheckReversal::reverseFringes()
{
    const std::vector<data::PRUNTRAN::Record> postedRows =
        reversalRowsOfPaycheck<data::PRUNTRAN>(session_, data::PRUNTRAN::KeyTransID, voids_.VoidedPaycheckID);
    // The table's last id is read only for a paycheck that has fringe rows to reverse.
    if (postedRows.empty())
        return 0;
    std::int32_t lastId = reversalLastRecordId<data::PRUNTRAN>(session_, data::PRUNTRAN::KeyRecordID);
    data::Table<data::PRUNTRAN>& fringeRows = session_.access<data::PRUNTRAN>();
    for (const data::PRUNTRAN::Record& posted : postedRows) {
        data::PRUNTRAN::Record& row = fringeRows.rec();
        row = posted;
        row.Date = pay_.run.today();
        row.RegHours = -Decimal(posted.RegHours);
        row.OvtHours = -Decimal(posted.OvtHours);
        row.PremHours = -Decimal(posted.PremHours);
        row.Amount = -Decimal(posted.Amount);
        row.TransID = reversingId_;
        row.RecordID = ++lastId;
        if (const int code = fringeRows.tryInsert())
            logError(pay_.run, "PRUnTran Write Error" + std::to_string(code) + ", PRTransVoid21", "PRTransVoid21");
        const Decimal amount = row.Amount;

        pay_.CurrentEmployeeID = employeeId_;
        if (FindOrMakeFringeYear(pay_, posted.FringeID, {"PRTransVoid58.1", "PRTransVoid58.2"}))
            addToFringeYear(pay_, amount, "PRTransVoid59", checkDate_);
        // A fringe paid to the employee was never a liability of the run.
        if (posted.PaidToEmployee != 0)
            continue;
        reverseFringeLiability(posted, amount);
        if (posted.PaidBy.clip() == "Employee") {
            bool added = false;
            if (const int code =
                    addToReversalDeductFring(voids_.DeductFringQueue, static_cast<std::uint16_t>(posted.Deduction), amount, added))
                logError(pay_.run, "DeductFringQueue Write Error" + std::to_string(code) + ", PRTransVoid24",
                         "PRTransVoid24");
        }
    }
    return 0;
}

// The run's total of the fringe and, when union liabilities become payables, the payable of the
// fringe's union table line, each lowered by the fringe row's amount.
void PaycheckReversal::reverseFringeLiability(const data::PRUNTRAN::Record& posted, const Decimal& amount)
{
    data::Table<data::PRFRINGE>& fringes = session_.access<data::PRFRINGE>();
    fringes.clear();
    fringes.rec().FringeID = posted.FringeID;
    const int read = fringes.tryFetch(data::PRFRINGE::KeyFringeID);
    if (read != 0) {
        logError(pay_.run, "PRFringe Read Error" + std::to_string(read) + ", PRTransVoid22", "PRTransVoid22");
    } else {
        fringes.rec().WTDAmount = Decimal(fringes.rec().WTDAmount) + amount;
        if (const int code = fringes.tryUpdate())
            logError(pay_.run, "PRFringe Write Error" + std::to_string(code) + ", PRTransVoid23", "PRTransVoid23");
    }
    if (session_.rec<data::SYSTEMS>().UnionAP == 0 || read != 0)
        return;
    data::Table<data::PRUNDET>& rules = session_.access<data::PRUNDET>();
    rules.clear();
    rules.rec().TableID = static_cast<std::int16_t>(posted.UnionID);
    rules.rec().FringeID = posted.FringeID;
    if (const int code = rules.tryFetch(data::PRUNDET::KeyTableID)) {
        logError(pay_.run,
                 "PRUnDet Read Error" + std::to_string(code) + ", PRTransVoid35 - PRUNTR:UnionID=" +
                     std::to_string(posted.UnionID) + " PRUD:TableID=" + std::to_string(posted.UnionID),
                 "PRTransVoid35");
        return;
    }
    const data::PRFRINGE::Record& fringe = fringes.rec();
    CreateAPEntry& payable = pay_.PRcreateAPQue.buffer;
    payable = CreateAPEntry{};
    payable.VendorID = rules.rec().VendorID;
    payable.VendorSeq = rules.rec().VendorSeq;
    payable.Account = fringe.Account;
    payable.Description = fringe.Description;
    const auto key = [](const CreateAPEntry& e) {
        return std::make_tuple(e.VendorID, e.VendorSeq, e.Account.str(), e.Description.str());
    };
    if (pay_.PRcreateAPQue.get(key) != 0) {
        payable.Amount = amount;
        pay_.PRcreateAPQue.add();
        return;
    }
    addTo(payable.Amount, amount);
    if (const int code = pay_.PRcreateAPQue.put())
        logError(pay_.run,
                 "PRcreateAPQue Write Error" + std::to_string(code) + " on " + fringe.Description.str() +
                     ", PRTransVoid46",
                 "PRTransVoid46");
}

// Step 7: each deduction row gets its reversing row, and its negated amount goes through the
// deduction totals; the parts that came from deduction lines and employee-paid fringes were
// taken back with them.
std::uint8_t PaycheckReversal::reverseDeductions()
{
    HighestIdSeen& stored = voids_.StoredDeductionIDs;
    // An empty table (or one whose last row cannot be read) is looked at again next time.
    if (!stored.known)
        if (const std::int32_t highest = reversalLastRecordId<data::PRTDED>(session_, data::PRTDED::KeyRecordID))
            stored.read(highest);
    std::int32_t lastId = stored.known ? stored.highest : 0;
    data::Table<data::PRTDED>& deductionRows = session_.access<data::PRTDED>();
    const std::vector<data::PRTDED::Record> postedRows =
        reversalRowsOfPaycheck<data::PRTDED>(session_, data::PRTDED::KeyTransID, voids_.VoidedPaycheckID);
    // The last row of each deduction: its totals write the employee's row of the deduction, with
    // the year to date of all the deduction's rows.
    std::map<std::uint16_t, std::size_t> lastRowOfDeduction;
    for (std::size_t index = 0; index < postedRows.size(); ++index)
        lastRowOfDeduction[postedRows[index].DedNumber] = index;
    std::map<std::uint16_t, Decimal> reversedOfDeduction;
    for (std::size_t index = 0; index < postedRows.size(); ++index) {
        const data::PRTDED::Record& posted = postedRows[index];
        data::PRTDED::Record& row = deductionRows.rec();
        row = posted;
        row.TransID = reversingId_;
        row.Amount = -Decimal(posted.Amount);
        row.Match = -Decimal(posted.Match);
        row.RecordID = ++lastId;
        if (const int code = deductionRows.tryInsert())
            logError(pay_.run, "PRTDed Write Error" + std::to_string(code) + ", PRTransVoid26", "PRTransVoid26");
        else
            stored.added(row.RecordID);
        const data::PRTDED::Record reversing = row;
        Decimal& reversed = reversedOfDeduction[reversing.DedNumber];
        reversed += Decimal(reversing.Amount);
        const bool lastOfDeduction = lastRowOfDeduction[reversing.DedNumber] == index;
        if (const std::uint8_t stop =
                reverseDeduction(reversing, lastOfDeduction ? yearToDateTaken(reversing.DedNumber, reversed) : Decimal()))
            return stop;
    }
    return 0;
}

// The employee's year of the deduction took what the standard deductions took of the check: the
// check's rows of the deduction (a row per state and locality, `reversed` over them all) but for
// the part its deduction lines and employee-paid fringes gave, which the year never counted.
Decimal PaycheckReversal::yearToDateTaken(std::uint16_t number, const Decimal& reversed)
{
    Decimal standard = reversed;
    Queue<DeductFringEntry>& parts = voids_.DeductFringQueue;
    parts.buffer = DeductFringEntry{};
    parts.buffer.DedNumber = number;
    if (parts.get(&DeductFringEntry::DedNumber) == 0)
        standard -= Decimal(parts.buffer.Amount);
    return standard;
}

// `yearToDate`: what the deduction's last row takes from the employee's year to date of the
// deduction (0 for its other rows), written with the row's totals.
std::uint8_t PaycheckReversal::reverseDeduction(const data::PRTDED::Record& reversing, const Decimal& yearToDate)
{
    const std::uint16_t number = reversing.DedNumber;
    Decimal amount = reversing.Amount;
    Queue<DeductFringEntry>& parts = voids_.DeductFringQueue;
    parts.buffer = DeductFringEntry{};
    parts.buffer.DedNumber = number;
    if (parts.get(&DeductFringEntry::DedNumber) == 0)
        amount -= Decimal(parts.buffer.Amount);
    pay_.DeductionNumber = number;
    pay_.WorkDecimal = amount;
    pay_.CurrentMatchAmount = reversing.Match;
    const bool weekRaised = raiseDeductionWeek();
    if (!weekRaised)
        if (const std::uint8_t stop = SavePREmpDWTD(pay_))
            return stop;
    // The deduction's week-to-date figures, held by the pass (VoidDeductionRows).
    voids_.HeldDeductions.raise(pay_, number, pay_.WorkDecimal, pay_.CurrentMatchAmount);
    const bool defined = readDeductionDefinition(number);
    if (defined && session_.rec<data::PRDED>().DirectDeposit != 0)
        settleDirectDeposit(number, amount, reversing.Match);
    // The payables take back the deduction lines' part too: only an employee-paid fringe's part
    // goes back to payables through the fringe's own reversal.
    const Decimal weekAmount = pay_.WorkDecimal;
    if (const auto lines = voids_.DeductionLineParts.find(number); lines != voids_.DeductionLineParts.end())
        pay_.WorkDecimal = weekAmount + lines->second;
    const std::uint8_t apStop = SaveAPDed(pay_);
    pay_.WorkDecimal = weekAmount;
    if (apStop)
        return apStop;
    pay_.CurrentMatchAmount = Decimal(0);
    if (!employeeDeduction(number, defined, weekRaised))
        return 0;
    data::PREMPD::Record& own = session_.rec<data::PREMPD>();
    if (defined && session_.rec<data::PRDED>().BalanceDeduction != 0)
        own.Limit = Decimal(own.Limit) - Decimal(reversing.Amount);
    // The year to date rides on the row's write below, logged as its own write logged it.
    HeldRowWrite yearWrite;
    if (!yearToDate.isZero()) {
        own.YearToDate = Decimal(own.YearToDate) + yearToDate;
        yearWrite = {", PRTransVoid54", "PRTransVoid54"};
    }
    if (VoidKinds::isCheckVoid(pay_.VoidKind)) {
        const TotalRow yearRow = voidDeductionMonth(pay_, employeeId_, reversing, DeductionYearTexts);
        own.QTDMatch = Decimal(own.QTDMatch) + Decimal(reversing.Match);
        session_.rec<data::PRTDED>() = reversing;
        if (const std::uint8_t stop = voidDeductionTotals(pay_, yearRow, DeductionYearTexts, &yearWrite))
            return stop;
    } else {
        own.PendingAmount1 = Decimal(own.PendingAmount1) + Decimal(reversing.Amount);
        own.PendingAmount2 = Decimal(own.PendingAmount2) + Decimal(reversing.Amount);
        if (const int code = session_.access<data::PREMPD>().tryUpdate()) {
            logError(pay_.run, "PREmpD Write Error" + std::to_string(code) + ", PRTransVoid54", "PRTransVoid54");
            if (yearWrite.waits())
                logError(pay_.run, "PREmpD Write Error" + std::to_string(code) + yearWrite.rest, yearWrite.tag);
        }
    }
    monthlyLimit(reversing);
    return 0;
}

// The week's figures of the employee's row of the deduction in hand raised in the PREMPD buffer,
// as SavePREmpDWTD raises them (its decimals as a write leaves them), but not written: the
// deduction's totals below write the row in any case, and take the week along. False, with
// nothing done, when the request is another employee's or the row does not exist yet:
// SavePREmpDWTD then does its work.
bool PaycheckReversal::raiseDeductionWeek()
{
    if (static_cast<std::int32_t>(session_.rec<data::PRTIMHD>().EmployeeID) != employeeId_)
        return false;
    data::Table<data::PREMPD>& rows = session_.access<data::PREMPD>();
    rows.clear();
    rows.rec().EmployeeID = employeeId_;
    rows.rec().DedNumber = pay_.DeductionNumber;
    if (rows.tryFetch(data::PREMPD::KeyEmployeeDed) != 0)
        return false;
    data::PREMPD::Record& row = rows.rec();
    const Decimal amount = Decimal(pay_.WorkDecimal);
    row.CurAmount = row.CurAmount + amount.toDouble();
    row.WTDAmount = Decimal(row.WTDAmount) + amount;
    row.WTDMatch = Decimal(row.WTDMatch) + pay_.CurrentMatchAmount;
    static const DecimalColumns decimals(data::PREMPD::def());
    decimals.roundAsWritten(&row);
    weekRow_ = row;
    weekRowId_ = rows.rowId();
    return true;
}

// The deduction's definition into the PRDED buffer; false (logged) when it cannot be read.
bool PaycheckReversal::readDeductionDefinition(std::uint16_t number)
{
    if (session_.rec<data::PRDED>().DedNumber == number)
        return true;
    if (const int code = voids_.HeldDeductions.load(session_, number)) {
        logError(pay_.run,
                 "PRDed Read Error" + std::to_string(code) + ", PRTransVoid27 Ded:" + std::to_string(number) +
                     " Emp:" + employeeText(),
                 "PRTransVoid27");
        return false;
    }
    return true;
}

// A direct-deposit deduction was settled through a checking account: the paper checks' account
// for a check void, wages payable for a timesheet void.
void PaycheckReversal::settleDirectDeposit(std::uint16_t number, const Decimal& amount, const Decimal& match)
{
    const data::SYSTEMS::Record& setup = session_.rec<data::SYSTEMS>();
    Queue<DeductionCheckingEntry>& queue = pay_.DeductionCheckingQue;
    queue.buffer = DeductionCheckingEntry{};
    queue.buffer.DedNumber = number;
    queue.buffer.CheckingAccount = VoidKinds::isCheckVoid(pay_.VoidKind) ? setup.PRChecking : setup.WagesPayable;
    const auto key = [](const DeductionCheckingEntry& e) { return std::make_tuple(e.DedNumber, e.CheckingAccount.str()); };
    if (queue.get(key) == 0) {
        queue.buffer.Amount += amount;
        queue.buffer.Match += match;
        queue.put();
        return;
    }
    queue.buffer.Amount = amount;
    queue.buffer.Match = match;
    queue.add();
}

// The employee's row of the deduction in the PREMPD buffer, added when missing; false when there
// is none to change. A row whose week was raised (`weekRaised`) comes back with that raise: it
// is still the table's current row unless a step since has read another (the liabilities to
// AP read the deduction row of the run's current employee), and is then read again.
bool PaycheckReversal::employeeDeduction(std::uint16_t number, bool defined, bool weekRaised)
{
    data::Table<data::PREMPD>& rows = session_.access<data::PREMPD>();
    if (weekRaised && rows.rowId() == weekRowId_) {
        rows.rec() = weekRow_;
        return true;
    }
    const std::string which = " - Ded:" + std::to_string(number) + " Emp:" + employeeText();
    rows.clear();
    rows.rec().EmployeeID = employeeId_;
    rows.rec().DedNumber = number;
    if (rows.tryFetch(data::PREMPD::KeyEmployeeDed) == 0) {
        if (weekRaised)
            rows.rec() = weekRow_;
        return true;
    }
    rows.clear();
    if (rows.tryPrimeAutoInc() != 0) {
        logError(pay_.run, "Error AutoIncrementing PREmpD, PRTransVoid55" + which, "PRTransVoid55");
        return false;
    }
    const data::PRDED::Record& definition = session_.rec<data::PRDED>();
    data::PREMPD::Record& row = rows.rec();
    row.EmployeeID = employeeId_;
    row.DedNumber = number;
    row.Description = defined ? sub(definition.DESCRIPTION.padded(), 1, 20) : std::string();
    row.Code = defined ? sub(definition.Abbreviation.padded(), 1, 6) : std::string();
    if (rows.tryInsert() != 0) {
        logError(pay_.run, "Error Inserting PREmpD record, PRTransVoid28" + which, "PRTransVoid28");
        return false;
    }
    return true;
}

// A deduction with a most per fiscal period: the period's amount falls by the voided amount; a
// period amount that reaches 0 or less is removed.
void PaycheckReversal::monthlyLimit(const data::PRTDED::Record& reversing)
{
    if (Decimal(session_.rec<data::PREMPD>().MonthlyLimit) <= Decimal(0))
        return;
    data::Table<data::PRMONDED>& months = session_.access<data::PRMONDED>();
    months.clear();
    months.rec().EmployeeID = static_cast<std::uint32_t>(employeeId_);
    months.rec().FiscalPeriod = pay_.run.PostingPeriod;
    months.rec().DedNumber = reversing.DedNumber;
    if (months.tryFetch(data::PRMONDED::KeyEmpFPDed) != 0)
        return;
    months.rec().Amount = Decimal(months.rec().Amount) + Decimal(reversing.Amount);
    const int code = Decimal(months.rec().Amount) > Decimal(0) ? months.tryUpdate() : months.tryRemove();
    if (code != 0)
        logError(pay_.run,
                 "PRMonDed Error" + std::to_string(code) + ", PRTransVoid44 Ded#" + std::to_string(reversing.DedNumber) +
                     " Emp#" + employeeText(),
                 "PRTransVoid44");
}

} // namespace corlane::cormisc::payroll
