// A locality's income tax of a check for the period, into WorkDecimal: the locality's bracket
// rows tax the annual local wage, graduated or at the top bracket's rate on the whole wage.

#include "cormisc/posting/payroll/PayrollTaxes.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PRLOCAL.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "cormisc/posting/payroll/TaxTableWalk.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc::payroll {

std::uint8_t LocalTaxes(PayrollRun& payroll, RunControl& control)
{
    data::Session& session = payroll.run.session;
    const String<5> locality = session.rec<data::PREMPL>().LOCALITYID;
    payroll.BracketBase = payroll.TaxableWage * payroll.PayPeriods;
    payroll.WorkDecimal = Decimal(0);

    TaxTableSelection selection;
    selection.key = data::PRTAXITM::KeyLocalID;
    selection.start = [&](data::PRTAXITM::Record& row) { row.LocalID = locality; };
    selection.inList = [&](const data::PRTAXITM::Record& row) { return row.LocalID == locality; };
    selection.ofTable = selection.inList;
    selection.cancelCaption = "(F) Exit Posting Process";

    const Decimal base = payroll.BracketBase;
    const TaxTableReading reading = readTaxBrackets(payroll, control, selection, base);
    switch (reading.ending) {
    case TaxTableEnding::Brackets: {
        TaxFigures& tax = payroll.tax;
        tax.BracketTax = session.rec<data::PRLOCAL>().Graduated != 0 ? graduatedBracketTax(tax.TaxTableQueue, base)
                                                                      : singleRateBracketTax(tax.TaxTableQueue, base);
        tax.TaxTableQueue.clear();
        payroll.WorkDecimal = toCents(Decimal(tax.BracketTax) / payroll.PayPeriods);
        break;
    }
    case TaxTableEnding::ReadError:
        logError(payroll.run, std::string(data::errorText(reading.errorCode)) + " READ Error PrTaxItm, LocalTaxes02",
                 "LocalTaxes02");
        break;
    case TaxTableEnding::MissingTable:
        logError(payroll.run, "Error, Missing Local Tax Table: " + locality.padded(), "LocalTaxes");
        break;
    case TaxTableEnding::Cancelled:
        break;
    }
    return 0;
}

} // namespace corlane::cormisc::payroll
