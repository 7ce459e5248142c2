// The provincial income tax of a Canadian check for one province, into WorkDecimal: the state
// computation without its United States cases. The wage is adjusted as a state's is (federal
// and pension/insurance deductions, wage tiers, standard deduction, exemptions); the annual
// base that the run handed in is taxed bracket by bracket, each bracket cut to the cent, less
// the provincial non-refundable credit at the lowest bracket's rate; the tax of the period is
// cut to the cent too. The adjusted wage decides only the surtax tier.

#include "cormisc/posting/payroll/PayrollTaxes.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTAXTBL.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/StateWageSteps.h"
#include "cormisc/posting/payroll/TaxTableWalk.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

Decimal cappedAnnual(const Decimal& perPeriod, const Decimal& payPeriods, const Decimal& maximum)
{
    const Decimal annual = perPeriod * payPeriods;
    return maximum > Decimal(0) && annual > maximum ? maximum : annual;
}

// The provincial claim with the year's CPP and EI, at `rate`.
Decimal provincialCredit(PayrollRun& payroll, const Decimal& rate)
{
    data::Session& session = payroll.run.session;
    const Decimal payPeriods = session.rec<data::PREMP>().PayPeriods;
    TaxFigures& tax = payroll.tax;
    tax.AnnualCpp = cappedAnnual(tax.PensionContribution, payPeriods, payroll.CppMaximum);
    tax.AnnualEi = cappedAnnual(tax.InsurancePremium, payPeriods, payroll.EiMaximum);
    return (Decimal(session.rec<data::PREMPS>().ProvincialClaim) + tax.AnnualCpp + tax.AnnualEi) * rate / 100;
}

// The annual tax of the brackets read, each bracket cut to the cent, less the credit.
Decimal provincialBracketTax(PayrollRun& payroll)
{
    TaxFigures& tax = payroll.tax;
    Decimal base = payroll.BracketBase;
    Decimal found;
    for (auto bracket = tax.TaxTableQueue.rbegin(); bracket != tax.TaxTableQueue.rend(); ++bracket) {
        found += ((base - Decimal(bracket->Over)) * Decimal(bracket->Rate)).truncatedTo(0) / 100;
        base = bracket->Over;
        tax.CanadianCredit = provincialCredit(payroll, bracket->Rate);
    }
    found -= Decimal(tax.CanadianCredit);
    tax.CanadianCredit = Decimal(0);
    return found;
}

TaxTableSelection provincialSelection(std::uint16_t tableId)
{
    TaxTableSelection selection;
    selection.start = [tableId](data::PRTAXITM::Record& row) { row.TableID = tableId; };
    selection.passedOver = [tableId](const data::PRTAXITM::Record& row) {
        return row.TableID == tableId && row.RowKind != 0;
    };
    selection.inList = [tableId](const data::PRTAXITM::Record& row) { return row.TableID == tableId; };
    selection.ofTable = selection.inList;
    selection.cancelCaption = "(E) Exit Posting Process";
    return selection;
}

} // namespace

std::uint8_t ProvincialTaxes(PayrollRun& payroll, RunControl& control)
{
    data::Session& session = payroll.run.session;
    const data::PRSTATE::Record state = session.rec<data::PRSTATE>();
    const data::PRTAXTBL::Record table = session.rec<data::PRTAXTBL>();
    const std::uint8_t exemptions = session.rec<data::PREMPS>().Exemptions;
    TaxFigures& tax = payroll.tax;
    tax.StateShare = stateShareOf(exactReal(session.rec<data::PREMP>().CheckGross), payroll.EmployeeGross);

    deductFederalWithholding(payroll, state, Decimal(0));
    deductCheckFica(payroll, state);
    const Decimal exemptionTotal = adjustWageByTable(payroll, state, table, exemptions);

    payroll.WorkDecimal = Decimal(0);
    const TaxTableReading reading =
        readTaxBrackets(payroll, control, provincialSelection(table.TableID), payroll.BracketBase);
    if (reading.ending == TaxTableEnding::ReadError) {
        logError(payroll.run,
                 std::string(data::errorText(reading.errorCode)) + " READ Error PrTaxItm, ProvincialTaxes02",
                 "ProvincialTaxes02");
        return 0;
    }
    if (reading.ending == TaxTableEnding::MissingTable) {
        logError(payroll.run, "ERROR! Missing " + state.StateID.str() + " Provincial Tax Table: " +
                                  std::to_string(table.TableID) + " " + table.Name.str(),
                 "ProvincialTaxes");
        return 0;
    }
    if (reading.ending == TaxTableEnding::Cancelled)
        return 0;

    tax.BracketTax = provincialBracketTax(payroll);
    tax.TaxTableQueue.clear();
    const Decimal periodTax = (Decimal(100) * Decimal(tax.BracketTax) / payroll.PayPeriods).truncatedTo(0) / 100;
    payroll.BracketBase = payroll.TaxableWage * payroll.PayPeriods;
    payroll.WorkDecimal = taxAfterExemptionsAndSurtax(payroll, state, table, periodTax, exemptionTotal);
    return 0;
}

} // namespace corlane::cormisc::payroll
