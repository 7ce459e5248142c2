// The state income tax of one state of a check for the period, into WorkDecimal: the state's
// wage adjusted by the federal and FICA deductions, wage tiers, standard deduction and
// exemptions, taxed by the employee's table (graduated, or the top bracket's rate on the whole
// base), with Connecticut's exemption and credit rows, Utah's own computation and the surtax
// tiers. FindStateTaxTable has left the state, the employee's state row and the table in their
// buffers.

#include "cormisc/posting/payroll/PayrollTaxes.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTAXITM.h"
#include "cordata/tables/PRTAXTBL.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/StateWageSteps.h"
#include "cormisc/posting/payroll/TaxTableWalk.h"
#include "cormisc/posting/engine/RunLog.h"

#include <optional>
#include <string>

namespace corlane::cormisc::payroll {

namespace {

constexpr std::uint8_t BracketRow = 0;
constexpr std::uint8_t ConnecticutExemptionRow = 1;
constexpr std::uint8_t ConnecticutCreditRow = 2;
constexpr std::uint8_t StateTaxBaseIsFederal = 'T';
constexpr std::uint8_t ConnecticutRowsOff = 'D';

// Utah: the wage at the first tier's rate, less the allowance that shrinks above the credit
// threshold.
Decimal utahTax(PayrollRun& payroll, const data::PRTAXTBL::Record& table)
{
    const Decimal annual = payroll.StateWage * payroll.PayPeriods;
    const Decimal tax = annual * Decimal(table.WageTierPct1) / 100;
    Decimal above = annual - Decimal(table.CreditThreshold);
    if (above < Decimal(0))
        above = Decimal(0);
    Decimal credit = Decimal(table.Exemption2) - above * Decimal(table.WageTierPct2) / 100;
    if (credit < Decimal(0))
        credit = Decimal(0);
    const Decimal periodTax = toCents((tax - credit) / payroll.PayPeriods);
    return periodTax < Decimal(0) ? Decimal(0) : periodTax;
}

// The rows of the table in key order, every kind.
template <class Visit>
void forEachRowOfTable(data::Session& session, std::uint16_t tableId, Visit visit)
{
    data::Table<data::PRTAXITM>& rows = session.access<data::PRTAXITM>();
    rows.clear();
    rows.rec().TableID = tableId;
    if (rows.setPrefix(data::PRTAXITM::KeyTableID, 1) != 0)
        return;
    while (rows.tryNext() == 0)
        if (!visit(rows.rec()))
            return;
}

// The federal deduction limit of the last row whose lower bound is below the annual wage,
// taken as a whole number; 0 when there is none.
Decimal federalDeductionLimit(data::Session& session, std::uint16_t tableId, const Decimal& annualWage)
{
    Decimal limit;
    forEachRowOfTable(session, tableId, [&](const data::PRTAXITM::Record& row) {
        if (Decimal(row.Over) < annualWage)
            limit = Decimal(Decimal(row.FedDeductionLimit).toInt());
        return true;
    });
    return limit;
}

// The value of the special row of `kind` before the first one that reaches `base`: the
// Connecticut exemption amount or credit fraction of the base's band. No row before it (the
// base lies in the first band) or no row reaching the base gives nothing.
std::optional<Decimal> connecticutBandValue(data::Session& session, std::uint16_t tableId, std::uint8_t kind,
                                            const Decimal& base)
{
    std::optional<Decimal> before;
    std::optional<Decimal> found;
    forEachRowOfTable(session, tableId, [&](const data::PRTAXITM::Record& row) {
        if (row.RowKind != kind)
            return true;
        if (base <= Decimal(row.Over)) {
            found = before;
            return false;
        }
        before = exactReal(row.Rate);
        return true;
    });
    return found;
}

bool connecticutRowsApply(const data::PRTAXTBL::Record& table)
{
    return table.StateID == "CT" && table.NoCtRows != ConnecticutRowsOff;
}

TaxTableSelection stateBracketSelection(std::uint16_t tableId, std::string_view caption)
{
    TaxTableSelection selection;
    selection.start = [tableId](data::PRTAXITM::Record& row) { row.TableID = tableId; };
    selection.passedOver = [tableId](const data::PRTAXITM::Record& row) {
        return row.TableID == tableId && row.RowKind != BracketRow;
    };
    selection.inList = [tableId](const data::PRTAXITM::Record& row) { return row.TableID == tableId; };
    selection.ofTable = selection.inList;
    selection.cancelCaption = caption;
    return selection;
}

} // namespace

std::uint8_t StateTaxes(PayrollRun& payroll, RunControl& control)
{
    data::Session& session = payroll.run.session;
    const data::PRSTATE::Record state = session.rec<data::PRSTATE>();
    const data::PRTAXTBL::Record table = session.rec<data::PRTAXTBL>();
    const data::PREMPS::Record employeeState = session.rec<data::PREMPS>();
    TaxFigures& tax = payroll.tax;
    tax.StateShare = stateShareOf(payroll.check.CheckGross, payroll.EmployeeGross);

    if (employeeState.STATEID == "UT") {
        payroll.WorkDecimal = utahTax(payroll, table);
        return 0;
    }

    const Decimal federalLimit = state.DeductFederal == 1
                                     ? federalDeductionLimit(session, table.TableID, payroll.StateWage * payroll.PayPeriods)
                                     : Decimal(0);
    deductFederalWithholding(payroll, state, federalLimit);
    deductCheckFica(payroll, state);
    const Decimal exemptionTotal = adjustWageByTable(payroll, state, table, employeeState.Exemptions);

    payroll.TaxableWage =
        state.TaxBase == StateTaxBaseIsFederal ? tax.StateShare * payroll.FederalWithholding : payroll.StateWage;
    payroll.BracketBase = payroll.TaxableWage * payroll.PayPeriods;
    payroll.WorkDecimal = Decimal(0);

    if (connecticutRowsApply(table)) {
        if (const std::optional<Decimal> exemption =
                connecticutBandValue(session, table.TableID, ConnecticutExemptionRow, payroll.BracketBase)) {
            const Decimal lowered = Decimal(payroll.BracketBase) - *exemption;
            payroll.BracketBase = lowered < Decimal(0) ? Decimal(0) : lowered;
        }
    }

    const Decimal base = payroll.BracketBase;
    const TaxTableReading reading =
        readTaxBrackets(payroll, control, stateBracketSelection(table.TableID, "(E) Exit Posting Process"), base);
    const std::string stateCode = state.StateID.str();
    if (reading.ending == TaxTableEnding::ReadError) {
        logError(payroll.run,
                 std::string(data::errorText(reading.errorCode)) + " READ Error PrTaxItm, StateTaxes02", "StateTaxes02");
        return 0;
    }
    if (reading.ending == TaxTableEnding::MissingTable) {
        logError(payroll.run, "ERROR! Missing " + stateCode + " State Tax Table: " + std::to_string(table.TableID) +
                                  " " + table.Name.str(),
                 "StateTaxes");
        return 0;
    }
    if (reading.ending == TaxTableEnding::Cancelled)
        return 0;

    tax.BracketTax = state.Graduated != 0 ? graduatedBracketTax(tax.TaxTableQueue, base)
                                          : singleRateBracketTax(tax.TaxTableQueue, base);
    tax.TaxTableQueue.clear();
    Decimal periodTax = toCents(Decimal(tax.BracketTax) / payroll.PayPeriods);

    payroll.BracketBase = payroll.TaxableWage * payroll.PayPeriods;
    if (connecticutRowsApply(table)) {
        if (const std::optional<Decimal> credit =
                connecticutBandValue(session, table.TableID, ConnecticutCreditRow, payroll.BracketBase))
            periodTax = toCents((Decimal(1) - *credit) * Decimal(tax.BracketTax) / payroll.PayPeriods);
    }
    payroll.WorkDecimal = taxAfterExemptionsAndSurtax(payroll, state, table, periodTax, exemptionTotal);
    return 0;
}

} // namespace corlane::cormisc::payroll
