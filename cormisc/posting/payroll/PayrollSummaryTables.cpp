// The loops of the run's summary lines over the company's tables: each state's ten
// liabilities, each locality's withholding, each deduction and its match, each fringe; one row
// per step, the question "Do you wish to cancel the posting?" between two.

#include "cormisc/posting/payroll/PayrollSummaryLines.h"

#include "cordata/Session.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PRFRINGE.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "runtime/Strings.h"

#include <functional>
#include <string>

namespace corlane::cormisc::payroll {

namespace {

// States and localities put the cancel question under this caption, deductions and fringes under
// the next.
constexpr const char* StatesCaption = "(D) Exit Posting Process";
constexpr const char* TablesCaption = "(5) Exit Posting Process";

// "Deduction", "Match" or "Accrual" completed by the deduction's abbreviation and description.
std::string deductionText(const std::string& head, const std::string& abbreviation, const std::string& description)
{
    // With both texts empty the head stands alone. "401K" and "Retirement" give "Deduction: (401K)
    // Retirement", while a description equal to the abbreviation is written once, as "Deduction:
    // 401K".
    if (abbreviation.empty() && description.empty())
        return head;
    if (abbreviation.empty())
        return head + ": " + description;
    if (description.empty() || description == abbreviation)
        return head + ": " + abbreviation;
    return head + ": (" + abbreviation + ") " + description;
}

} // namespace

// Every row of `Table` in stored order, `each` once per row; false when the user cancelled.
template <class Table, class Each>
bool walkSummaryRows(PostingRun& run, Each&& each, const std::function<bool()>& askedToCancel)
{
    // Works on the session's own table, so the row stays the current record while `each` runs;
    // writeDeduction depends on that.
    data::Table<Table>& rows = run.session.access<Table>();
    rows.clear();
    // A failed start counts as a finished walk, not as a cancel, so the steps after this table
    // still run.
    if (rows.setStored() != 0)
        return true;
    while (rows.tryNext() == 0) {
        each(rows.rec());
        // Asked only once `each` is done with the row, so a cancel never splits a row's lines. It
        // is asked after the last row too, and a yes there also stops the later tables.
        if (askedToCancel())
            return false;
    }
    return true;
}

bool PayrollSummaryLines::askedToCancel(std::string_view caption)
{
    // With an empty check the question is never put, and the walk runs to its end.
    if (!cancelled_ || !cancelled_(caption))
        return false;
    // PayrollSummaryLines::write returns nothing, so the run state is what carries the cancel
    // beyond this object.
    payroll_.run.runState = PayrollRunState::Cancelled;
    return true;
}

// Step 12.
bool PayrollSummaryLines::stateLines()
{
    // Each of the row's totals that is not 0.00 gets its own GL line and, with liabilities to
    // payables, its own queue entry. Unlike the federal pairs, employer and employee amounts are
    // not joined, even where they share a vendor.
    return walkSummaryRows<data::PRSTATE>(
        payroll_.run,
        [this](const data::PRSTATE::Record& state) {
            const std::string context = "(" + clip(state.StateID.str()) + ")";
            const std::string name = clip(state.STATENAME.str());
            const auto payee = [](std::uint32_t vendor, std::int16_t batch, std::string_view tag) {
                return Payee{vendor, batch, tag};
            };
            writeQueuedLine(exactReal(state.StateWithTotal), state.STATENAME.str(), state.WithholdingAccount.str(),
                            "PRS:WithholdingAccount",
                            payee(state.WithholdingAPVendor, state.WithholdingAPBatch, ", PRfinal09"), context);
            // queueLiability keeps 40 characters, so with a long state name the payable loses the
            // end of this suffix first.
            writeQueuedLine(state.SDIWithTotal, name + " SDI Withholdings", state.SDIAccount.str(), "PRS:SDIAccount",
                            payee(state.SDIAPVendor, state.SDIAPBatch, ", PRfinal10"), context);
            // The four WC lines share one vendor and batch but have an account field each, so one
            // state can queue up to four payables to the same vendor.
            writeQueuedLine(exactReal(state.WCEmplrTotal), name + " WC (Employer)", state.WCEmployerAcct.str(),
                            "PRS:WCEmployerAcct", payee(state.WCAPVendor, state.WCAPBatch, ", PRfinal11"), context);
            writeQueuedLine(exactReal(state.WCEmpleTotal), name + " WC (Employee)", state.WCEmployeeAcct.str(),
                            "PRS:WCEmployeeAcct", payee(state.WCAPVendor, state.WCAPBatch, ", PRfinal12.2"), context);
            writeQueuedLine(state.AddWCEmplrTotal, name + " Addl. WC Accr.", state.AddWCEmployerAcct.str(),
                            "PRS:AddWCEmployerAcct", payee(state.WCAPVendor, state.WCAPBatch, ", PRfinal13"), context);
            writeQueuedLine(state.AddWCEmpleTotal, name + " Addl. WC Ded.", state.AddWCEmployeeAcct.str(),
                            "PRS:AddWCEmployeeAcct", payee(state.WCAPVendor, state.WCAPBatch, ", PRfinal14"), context);
            writeQueuedLine(exactReal(state.SUTAEmplrTotal), name + " UnEmp.(Employer)", state.UnempEmployerAcct.str(),
                            "PRS:UnempEmployerAcct", payee(state.UnempAPVendor, state.UnempAPBatch, ", PRfinal15"),
                            context);
            writeQueuedLine(exactReal(state.SUTAEmpleTotal), name + " UnEmp.(Employee)", state.UnemEmployeeAcct.str(),
                            "PRS:UnemEmployeeAcct", payee(state.UnempAPVendor, state.UnempAPBatch, ", PRfinal16"),
                            context);
            writeQueuedLine(exactReal(state.LiabEmplrTotal), name + " Liab.(Employer)", state.LBEmployerAcct.str(),
                            "PRS:LBEmployerAcct", payee(state.LBAPVendor, state.LBAPBatch, ", PRfinal17"), context);
            writeQueuedLine(exactReal(state.LiabEmpleTotal), name + " Liab.(Employee)", state.LBEmployeeAcct.str(),
                            "PRS:LBEmployeeAcct", payee(state.LBAPVendor, state.LBAPBatch, ", PRfinal18"), context);
        },
        [this] { return askedToCancel(StatesCaption); });
}

// Step 13.
bool PayrollSummaryLines::localLines()
{
    // A locality with nothing withheld writes no line, yet the cancel question is still put after
    // it.
    return walkSummaryRows<data::PRLOCAL>(
        payroll_.run,
        [this](const data::PRLOCAL::Record& local) {
            writeQueuedLine(local.WithheldTotal, local.Description.str(), local.WithholdingAccount.str(),
                            "PRLO:WithholdingAccount", Payee{local.APVendor, local.APBatch, ", PRfinal19"},
                            "(" + clip(local.LocalID.str()) + ")");
        },
        [this] { return askedToCancel(StatesCaption); });
}

// Step 14.
bool PayrollSummaryLines::deductionLines()
{
    // The row argument goes unused because writeDeduction reads the same row from the session.
    // Deductions and fringes go through writeLine alone, so they add no payables here.
    return walkSummaryRows<data::PRDED>(
        payroll_.run, [this](const data::PRDED::Record&) { writeDeduction(); },
        [this] { return askedToCancel(TablesCaption); });
}

// One deduction: what voids settled through the payroll checking account, the employee amount
// and the match (or accrual), each less the part settled through checking.
void PayrollSummaryLines::writeDeduction()
{
    PostingRun& run = payroll_.run;
    const data::PRDED::Record& deduction = run.session.rec<data::PRDED>();
    const std::string checking = run.session.rec<data::SYSTEMS>().PRChecking.str();
    const std::string context = "(Ded# " + std::to_string(deduction.DedNumber) + ")";
    const std::string description = clip(deduction.DESCRIPTION.str());
    const std::string abbreviation = clip(deduction.Abbreviation.str());
    const bool accrual = deduction.MatchIsAccrual == 1;

    // Both stay 0 without a matching entry; then neither checking line is written and nothing is
    // taken off the deduction's own lines.
    Decimal settled;
    Decimal settledMatch;
    if (deduction.DirectDeposit != 0) {
        for (const DeductionCheckingEntry& entry : payroll_.DeductionCheckingQue.entries()) {
            // Only entries of the company's payroll checking account count. The first match ends
            // the search, so amounts are taken from one entry and not summed over several.
            if (entry.DedNumber == deduction.DedNumber && clip(entry.CheckingAccount.str()) == clip(checking)) {
                settled = entry.Amount;
                settledMatch = entry.Match;
                break;
            }
        }
    }
    writeLine(settled, deduction.DESCRIPTION.str(), checking, "SYS:PRChecking", context);
    writeLine(settledMatch, accrual ? "Accrual: " + description : abbreviation + " Match", checking, "SYS:PRChecking",
              context);
    // The settled and remaining parts add up to the whole: with WTDAmount 500.00, WTDOtherPay
    // 50.00 and 100.00 settled, the checking line is for 100.00 and this one for 350.00, together
    // 450.00.
    writeLine(Decimal(deduction.WTDAmount) - Decimal(deduction.WTDOtherPay) - settled,
              deductionText("Deduction", abbreviation, description), deduction.GLAccount.str(), "PRD:GLAccount", context);
    // Other pay does not reduce the match: a WTDMatch of 200.00 with 40.00 settled leaves 160.00
    // for this line.
    writeLine(Decimal(deduction.WTDMatch) - settledMatch, deductionText(accrual ? "Accrual" : "Match", abbreviation, description),
              deduction.MatchGLAccount.str(), "PRD:MatchGLAccount", context);
}

// Step 15.
bool PayrollSummaryLines::fringeLines()
{
    // PayrollSummaryLines::write ignores this answer because no table follows; a cancel here still
    // sets the run state.
    return walkSummaryRows<data::PRFRINGE>(
        payroll_.run,
        [this](const data::PRFRINGE::Record& fringe) {
            writeLine(fringe.WTDAmount, fringe.Description.str(), fringe.Account.str(), "PRF:Account",
                      "(Frng# " + std::to_string(fringe.FringeID) + ")");
        },
        [this] { return askedToCancel(TablesCaption); });
}

} // namespace corlane::cormisc::payroll
