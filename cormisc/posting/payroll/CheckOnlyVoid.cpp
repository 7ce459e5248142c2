// Kind 1, the check only: each row of the check goes back to awaiting a check, so that the next
// check run pays it again. The payment is taken back, not the pay: the row is renumbered,
// negated and written unpaid (the posting restores its amounts once its reports have listed the
// void), its check amounts leave the employee's period totals, state and local totals and
// deduction totals as the check run had added them, its gross goes back to the employee's
// posted-but-unpaid figures, its wage bases back to awaiting payment, and the sales
// commissions it paid become unpaid again.

#include "cormisc/posting/payroll/VoidPassSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARINVCP.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/payroll/HeldEmployeeTotals.h"
#include "cormisc/posting/payroll/PRaddQTD.h"
#include "cormisc/posting/payroll/PaycheckRecord.h"
#include "cormisc/posting/payroll/PayrollRunRoutines.h"
#include "cormisc/posting/payroll/PeriodTotalRows.h"
#include "cormisc/posting/payroll/PeriodTotals.h"
#include "cormisc/posting/payroll/VoidedCheckNumber.h"
#include "cormisc/posting/payroll/VoidLineFigures.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <string>
#include <vector>

namespace corlane::cormisc::payroll {

namespace {

const AddRowTexts DeductionYearTexts{"Error AutoIncrementing PRPriorD, PRLoopVoids22.1", "PRLoopVoids22.1",
                                     "Error Inserting PRPriorD record, PRLoopVoids22.2", "PRLoopVoids22.2"};

class CheckOnlyVoider {
public:
    CheckOnlyVoider(PayrollRun& payroll, PayrollVoidWork& voids)
        : payroll_(payroll), run_(payroll.run), session_(payroll.run.session), voids_(voids)
    {
    }

    // `last`: the check's last row, whose employee write waits for the latest paid work date.
    void voidRow(std::uint32_t transId, bool last)
    {
        data::Table<data::PRTRANS>& rows = session_.access<data::PRTRANS>();
        rows.clear();
        rows.rec().TransID = transId;
        if (const int code = rows.tryFetch(data::PRTRANS::KeyTransID)) {
            logError(run_, "PRTrans Read Error" + std::to_string(code) + ", PRLoopVoids07 - PRTR:TransID=" +
                               std::to_string(transId),
                     "PRLoopVoids07");
            return;
        }
        startPaycheckReversal(payroll_, static_cast<std::int32_t>(rows.rec().EmployeeID));
        takeBackPayment();
        const bool haveEmployee = readEmployee();
        if (haveEmployee)
            returnToPending();
        writeUnpaidRow();
        // The check's detail lines, read once for the period totals and for their own step:
        // nothing here writes a detail line.
        const std::vector<data::PRDETAIL::Record> lines = detailLinesOf(transId);
        if (haveEmployee) {
            QtdCallerWork qtd;
            qtd.checkLines = &lines;
            PRaddQTD(payroll_, qtd);
            session_.rec<data::PREMP>().CheckPending = 1;
        }
        // The lines lower the employee's wage base in its buffer, and nothing they do reads or
        // writes the employee: it is written once, after them. So are the employee's state and
        // locality totals they lower.
        HeldEmployeeTotals totals;
        for (const data::PRDETAIL::Record& line : lines)
            takeBackLine(line, haveEmployee, totals);
        totals.writeAll(run_);
        // The deductions below neither read nor change the employee.
        const std::string rest = ", PRLoopVoids08 - PRTR:EmployeeID" + std::to_string(employeeId_);
        if (haveEmployee && last)
            voids_.HeldEmployeeWrite = {rest, "PRLoopVoids08"};
        else if (haveEmployee)
            writeEmployee(rest, "PRLoopVoids08");
        for (const data::PRTDED::Record& deduction : deductionsOf(transId))
            takeBackDeduction(deduction);
    }

private:
    // Step 1: the row's new number and the run's void figures.
    void takeBackPayment()
    {
        data::PRTRANS::Record& row = session_.rec<data::PRTRANS>();
        employeeId_ = row.EmployeeID;
        row.CHECKNO = voidedCheckNumber(row.CHECKNO.str());
        voids_.VoidCheckNo = row.CHECKNO;
        voids_.VoidCheckingAccount = row.CheckingAccount;
        const Decimal net = row.NETPAY;
        voids_.VoidCheckTotal = Decimal(voids_.VoidCheckTotal) - net;
        payroll_.RunNetPay = Decimal(payroll_.RunNetPay) + net;
        voids_.VoidsReverseChecks = true;
        ++voids_.RowsVoided;
    }

    bool readEmployee()
    {
        data::Table<data::PREMP>& employees = session_.access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = employeeId_;
        if (const int code = employees.tryFetch(data::PREMP::KeyEmployeeID)) {
            logError(run_, "PREmp Read Error" + std::to_string(code) + ", PRLoopVoids06 - PRTR:EmployeeID" +
                               std::to_string(employeeId_),
                     "PRLoopVoids06");
            return false;
        }
        return true;
    }

    // Step 2: the gross is posted but unpaid again, the wage bases await payment again.
    void returnToPending()
    {
        const data::PRTRANS::Record& row = session_.rec<data::PRTRANS>();
        data::PREMP::Record& employee = session_.rec<data::PREMP>();
        employee.CheckOnlyGross += Decimal(row.GROSSPAY);
        employee.WageBaseToDate1 -= Decimal(row.WageBase1);
        employee.WageBasePending1 += Decimal(row.WageBase1);
        employee.WageBaseToDate3 -= Decimal(row.WageBase3);
        employee.WageBasePending3 += Decimal(row.WageBase3);
        employee.WageBaseToDate4 -= Decimal(row.WageBase4);
        employee.WageBasePending4 += Decimal(row.WageBase4);
    }

    // Step 3: the row negated, unpaid, marked with the run's journal for its restoring.
    void writeUnpaidRow()
    {
        Decimal reportedTips;
        ReverseCheckAmounts(payroll_, reportedTips);
        voids_.CheckReportedTips += reportedTips;
        data::PRTRANS::Record& row = session_.rec<data::PRTRANS>();
        row.CheckingAccount = "";
        row.PaidJournalNo = static_cast<std::int32_t>(Decimal(session_.rec<data::GLTRANS>().JournalNo).toInt());
        row.Paid = 0;
        if (const int code = session_.access<data::PRTRANS>().tryUpdate())
            logError(run_, "PRTRans Write Error" + std::to_string(code) + ", PRLoopVoids07", "PRLoopVoids07");
    }

    void writeEmployee(const std::string& rest, const std::string& tag)
    {
        if (const int code = session_.access<data::PREMP>().tryUpdate())
            logError(run_, "PREmp Write Error" + std::to_string(code) + rest, tag);
    }

    std::vector<data::PRDETAIL::Record> detailLinesOf(std::uint32_t transId)
    {
        std::vector<data::PRDETAIL::Record> rows;
        rows.reserve(UsualPaycheckLines);
        data::Table<data::PRDETAIL>& lines = session_.access<data::PRDETAIL>();
        lines.clear();
        lines.rec().TransID = transId;
        if (lines.setPrefix(data::PRDETAIL::KeyTransID, 1) == 0)
            while (lines.tryNext() == 0)
                rows.push_back(lines.rec());
        return rows;
    }

    // Step 5: one detail line taken out of the totals the check run added it to (the line
    // itself is not written), worked on in the PRDETAIL buffer.
    void takeBackLine(const data::PRDETAIL::Record& posted, bool haveEmployee, HeldEmployeeTotals& totals)
    {
        data::Table<data::PRDETAIL>& lines = session_.access<data::PRDETAIL>();
        lines.rec() = posted;
        if (haveEmployee)
            lowerUnemploymentWageBase(payroll_, lines.rec(), "PRLoopVoids");
        ReversePRDetail(payroll_);
        if (haveEmployee)
            PREmpSLupdateQTD(payroll_, totals);
        // The tips and commissions below read the reversed line in the buffer and leave it there.
        const data::PRDETAIL::Record& line = lines.rec();
        if (!Decimal(line.Tips).isZero())
            queuePrepaidTips(payroll_, line, ", PRLoopVoids13");
        if (line.Commission != 0)
            unpayCommissions(line.DetailID);
    }

    // Step 5.4: the commissions the line paid are owed again; each link row is negated into
    // the run's period, or removed when nothing is left on it.
    void unpayCommissions(std::uint32_t detailId)
    {
        data::Table<data::ARINVCP>& links = session_.access<data::ARINVCP>();
        std::vector<std::int32_t> ids;
        links.clear();
        links.rec().PRDetailID = static_cast<std::int32_t>(detailId);
        if (links.setPrefix(data::ARINVCP::KeyPRDetailID, 1) == 0)
            while (links.tryNext() == 0)
                ids.push_back(links.rec().RecordID);
        for (const std::int32_t id : ids) {
            links.clear();
            links.rec().RecordID = id;
            if (links.tryFetch(data::ARINVCP::KeyRecordID) != 0)
                continue;
            unpayCommission(links.rec());
            data::ARINVCP::Record& link = links.rec();
            link.Amount = -Decimal(link.Amount);
            link.FiscalPeriod = static_cast<std::int16_t>(run_.PostingPeriod);
            if (Decimal(link.Amount).isZero()) {
                if (const int code = links.tryRemove())
                    logError(run_, "ARInvCP Delete Error" + std::to_string(code) + ", PRLoopVoids17", "PRLoopVoids17");
            } else if (const int code = links.tryUpdate()) {
                logError(run_, "ARInvCP ADD Error" + std::to_string(code) + ", PRLoopVoids16", "PRLoopVoids16");
            }
        }
    }

    void unpayCommission(const data::ARINVCP::Record& link)
    {
        data::Table<data::ARINVC>& commissions = session_.access<data::ARINVC>();
        commissions.clear();
        commissions.rec().COMMISSIONID = link.CommissionID;
        if (const int code = commissions.tryFetch(data::ARINVC::KeyCommissionID)) {
            logError(run_, "ARInvC Read Error" + std::to_string(code) + ", PRLoopVoids14", "PRLoopVoids14");
            return;
        }
        commissions.rec().StatusFlag = 0; // no longer paid in full
        commissions.rec().CommissionPaid -= Decimal(link.Amount);
        if (const int code = commissions.tryUpdate())
            logError(run_, "ARInvC Write Error" + std::to_string(code) + ", PRLoopVoids15", "PRLoopVoids15");
    }

    // The check's deduction rows, read before any is taken back: nothing here writes one.
    std::vector<data::PRTDED::Record> deductionsOf(std::uint32_t transId)
    {
        std::vector<data::PRTDED::Record> rows;
        data::Table<data::PRTDED>& deductions = session_.access<data::PRTDED>();
        deductions.clear();
        deductions.rec().TransID = static_cast<std::int32_t>(transId);
        if (deductions.setPrefix(data::PRTDED::KeyTransID, 1) == 0)
            while (deductions.tryNext() == 0)
                rows.push_back(deductions.rec());
        return rows;
    }

    // Step 6: one deduction of the check taken out of the employee's deduction totals (the
    // deduction row itself is not written), worked on in the PRTDED buffer.
    void takeBackDeduction(const data::PRTDED::Record& posted)
    {
        data::PRTDED::Record& deduction = session_.rec<data::PRTDED>();
        deduction = posted;
        deduction.Amount = -Decimal(deduction.Amount);
        deduction.Match = -Decimal(deduction.Match);
        const std::string who = " Ded:" + std::to_string(deduction.DedNumber) + " Emp:" + std::to_string(employeeId_);
        if (!findEmployeeDeduction(deduction.DedNumber, who))
            return;
        if (session_.rec<data::PRDED>().DirectDeposit != 0)
            queueDirectDepositTransfer(payroll_, voids_.VoidCheckingAccount.str(), deduction.Amount);
        const TotalRow yearRow =
            voidDeductionMonth(payroll_, static_cast<std::int32_t>(employeeId_), deduction, DeductionYearTexts);
        session_.rec<data::PREMPD>().QTDMatch += Decimal(deduction.Match);
        voidDeductionTotals(payroll_, yearRow, DeductionYearTexts);
    }

    // The employee's deduction row in its buffer (added when missing) and the deduction's
    // definition in PRDED's; false when either is missing.
    bool findEmployeeDeduction(std::uint16_t dedNumber, const std::string& who)
    {
        // The pass holds the definitions the reversals raise (VoidDeductionRows): such a row is
        // the stored one with the pass's raises, which this void neither reads nor changes.
        data::Table<data::PRDED>& definitions = session_.access<data::PRDED>();
        if (const int code = voids_.HeldDeductions.load(session_, dedNumber)) {
            logError(run_, "PRDed Read Error" + std::to_string(code) + ", PRLoopVoids18" + who, "PRLoopVoids18");
            return false;
        }
        return fetchOrAddRow<data::PREMPD>(
            run_, data::PREMPD::KeyEmployeeDed,
            [&](data::PREMPD::Record& row) {
                row.EmployeeID = static_cast<std::int32_t>(employeeId_);
                row.DedNumber = dedNumber;
                row.Description = sub(definitions.rec().DESCRIPTION.str(), 1, 20);
                row.Code = sub(definitions.rec().Abbreviation.str(), 1, 6);
            },
            {"Error AutoIncrementing PREmpD, PRLoopVoids21 -" + who, "PRLoopVoids21",
             "Error Inserting PREmpD record, PRLoopVoids19 -" + who, "PRLoopVoids19"});
    }

    PayrollRun& payroll_;
    PostingRun& run_;
    data::Session& session_;
    PayrollVoidWork& voids_;
    std::uint32_t employeeId_ = 0;
};

// The ids of the check's rows: those the void pass read when it took the request up, or else
// read now. Each row is written on its own turn only.
std::vector<std::uint32_t> checkRowIds(PayrollRun& payroll, const PayrollVoidWork& voids,
                                       const data::PRTIMHD::Record& request)
{
    if (!voids.CheckRowsRead)
        return paychecksOfCheck(payroll, request.EmployeeID, clip(request.HandCheckNo.str()), voids.VoidBoundary);
    std::vector<std::uint32_t> ids;
    for (const data::PRTRANS::Record& row : voids.CheckRows)
        ids.push_back(row.TransID);
    return ids;
}

} // namespace

std::uint8_t CheckOnlyVoid(PayrollRun& payroll, PayrollVoidWork& voids)
{
    const data::PRTIMHD::Record request = payroll.run.session.rec<data::PRTIMHD>();
    CheckOnlyVoider voider(payroll, voids);
    const std::vector<std::uint32_t> ids = checkRowIds(payroll, voids, request);
    for (std::size_t index = 0; index < ids.size(); ++index)
        voider.voidRow(ids[index], index + 1 == ids.size());
    payroll.run.session.rec<data::PRTIMHD>() = request;
    return 0;
}

} // namespace corlane::cormisc::payroll
