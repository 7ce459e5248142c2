// Steps 15 to 17 of a timesheet line: its pay in the employee's, the state's and the
// localities' figures of the check, the charges of its tax state in pass 2, and the rewrites of
// those rows.

#include "cormisc/posting/payroll/PRdetailSteps.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTIMDET.h"
#include "cormisc/posting/payroll/CheckLocalityState.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/StateCharges.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

bool paysWages(std::uint8_t kind)
{
    return kind == LineKind::HourlyPay || kind == LineKind::TaxableOtherPay || kind == LineKind::Salary;
}

void addCheckGross(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    const Decimal gross = payroll.line.LineGross;
    payroll.EmployeeGross += gross;
    addToReal(session.rec<data::PREMP>().CheckGross, gross);
    if (line.RecordType == LineKind::TaxableOtherPay && line.NoStandardDeductions != 0) {
        addTo(payroll.NoStdDedOtherPay, gross);
        addTo(payroll.NoStdDedHours, payroll.line.LineHours);
    }
}

// The charges of the line whose workers' compensation, unemployment or liability state is its
// tax state, with the tax state's rows in the buffers.
void chargesOfTaxState(PayrollRun& payroll)
{
    const data::PRTIMDET::Record& line = payroll.run.session.rec<data::PRTIMDET>();
    if (line.WCState == line.State && !isExempt(payroll, ExemptPosition::WorkersComp))
        LineWorkersCompensation(payroll);
    if (line.UnempState == line.State && !isExempt(payroll, ExemptPosition::SUTA))
        LineStateUnemployment(payroll);
    if (line.LBState == line.State && !isExempt(payroll, ExemptPosition::Liability))
        LineLiabilityInsurance(payroll, true);
}

void addTaxStateTotals(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    if (inPassOne(payroll) && !isExempt(payroll, ExemptPosition::State)) {
        CheckLocalityState(payroll);
        if (payroll.LocalityAllowsState == 1)
            addToReal(session.rec<data::PREMPS>().CheckGross, payroll.line.LineGross);
    }
    const int stateRead = readStateRow(payroll, line.State);
    if (stateRead != 0) {
        logError(payroll.run,
                 "PRState Read Error" + std::to_string(stateRead) + ", PRdetail20 - Emp#" + employeeText(payroll) +
                     " can't find State ID: " + line.State.str(),
                 "PRdetail20");
        // The rewrite below must not write this state over the one read before.
        session.access<data::PRSTATE>().adoptRow(0);
    }
    FindOrMakeStateYear(payroll, line.State.clip(), {"PRdetail45.1", "PRdetail45.2"});
    if (inPassTwo(payroll))
        chargesOfTaxState(payroll);
    // Only the charges of pass 2 change the state's row: in pass 1 a state just read is as
    // stored, and writing it back again would only cost a write per line.
    if (inPassTwo(payroll) || stateRead != 0)
        rewriteEmployeeRow<data::PRSTATE>(payroll, ": PRState Write Error", "PRdetail21");
    // In pass 1 the line's second-locality step writes the employee's row after this step, with
    // nothing reading it in between, so the row is written once there.
    if (!inPassOne(payroll))
        payroll.HeldEmployee.note(payroll, "PRdetail22");
}

} // namespace

void addStateAndLocalityTotals(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    if (!paysWages(line.RecordType))
        return;
    if (inPassOne(payroll))
        addCheckGross(payroll);
    if (!line.State.empty())
        addTaxStateTotals(payroll);
    if (inPassOne(payroll) && !line.Locality.empty() && !isExempt(payroll, ExemptPosition::Local)) {
        addToReal(session.rec<data::PREMPL>().CheckGross, payroll.line.LineGross);
        addToCents(session.rec<data::PREMP>().CheckLocalWages, payroll.line.LineGross);
        rewriteEmployeeRow<data::PREMPL>(payroll, ": PREmpL Write Error", "PRdetailZZZ");
    }
}

void addSecondLocalityTotals(PayrollRun& payroll)
{
    data::Session& session = payroll.run.session;
    const data::PRTIMDET::Record& line = session.rec<data::PRTIMDET>();
    if (!line.Locality.empty())
        rewriteEmployeeRow<data::PREMPL>(payroll, ": PREmpL Write Error", "PRdetail24");
    if (!line.Locality2.empty() && !isExempt(payroll, ExemptPosition::Local)) {
        data::Table<data::PREMPL>& localities = session.access<data::PREMPL>();
        const std::int32_t employee = static_cast<std::int32_t>(session.rec<data::PREMP>().EmployeeID);
        localities.rec().EmployeeID = employee;
        localities.rec().LOCALITYID = line.Locality2;
        const auto isSecondLocality = [&](const data::PREMPL::Record& row) {
            return row.EmployeeID == employee && row.LOCALITYID == line.Locality2;
        };
        if (readEmployeeRow<data::PREMPL>(payroll, data::PREMPL::KeyEmployeeLocality, isSecondLocality) == 0) {
            data::PREMPL::Record& second = localities.rec();
            if (line.RecordType == LineKind::NontaxableOtherPay) {
                addToReal(second.CheckNontaxablePay, line.Amount);
            } else if (line.RecordType == LineKind::Deduction) {
                data::Table<data::PRDED>& deductions = session.access<data::PRDED>();
                deductions.rec().DedNumber = line.Deduction;
                if (const int code = deductions.tryFetch(data::PRDED::KeyDedNumber)) {
                    logError(payroll.run,
                             "Emp#" + employeeText(payroll) + ": PRDed Read Error" + std::to_string(code) + ", PRdetail26",
                             "PRdetail26");
                } else if (deductions.rec().LocalExempt != 0) {
                    addToReal(second.CheckExemptDed, line.Amount);
                    addTo(payroll.CheckLocalWageSub, line.Amount);
                }
            } else {
                addToReal(second.CheckGross, payroll.line.LineGross);
                if (line.Locality.empty())
                    addToCents(session.rec<data::PREMP>().CheckLocalWages, payroll.line.LineGross);
            }
            rewriteEmployeeRow<data::PREMPL>(payroll, ": PREmpL Write Error", "PRdetail27");
        }
    }
    payroll.HeldEmployee.note(payroll, "PRdetail28");
}

} // namespace corlane::cormisc::payroll
