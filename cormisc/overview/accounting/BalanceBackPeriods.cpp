/*
 * Turns the fiscal period numbers chosen in the accounting overview into descriptions, report
 * texts and a control layout, and walks stored tables for the calendar's ends and the receipt
 * voids. The lookups put descriptions into the module, and the two text functions read them from
 * there without a fetch, so the matching lookup has to run after a period number changes and
 * before its text is built. The receipt voids gathered here later tell addReceipts whether a
 * voided receipt still counts.
 */
#include "cormisc/overview/accounting/BalanceBackPeriods.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/overview/accounting/AccountingOverviewModule.h"
#include "cormisc/overview/accounting/BalanceBack.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

PeriodDescription describePeriod(data::Session& session, long period)
{
    // The key field is 16 bits wide, so other numbers are turned away before the cast; 65536 would
    // otherwise become 0 and fetch period 0.
    if (period < 0 || period > 65535)
        return {};
    data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session);
    periods.clear();
    periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
    if (periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodDown) != 0)
        return {};
    return {true, corlane::clip(periods.rec().Description.str())};
}

void LookupAsOfPeriod(data::Session& session, AccountingOverviewModule& module, std::string& arAgingCaption,
                      std::string& apAgingCaption)
{
    const PeriodDescription period = describePeriod(session, static_cast<long>(module.selection.asOfPeriod));
    // Assigned before the found test, so an unknown period blanks the description instead of
    // leaving the previous period's.
    module.APARFPDesc = period.description;
    if (!period.found)
        return;
    arAgingCaption = "Print AR Aging as of " + period.description;
    apAgingCaption = "Print AP Aging as of " + period.description;
}

void LookupFromPeriod(data::Session& session, AccountingOverviewModule& module)
{
    module.FPFromDesc = describePeriod(session, module.selection.fpFrom).description;
}

void LookupToPeriod(data::Session& session, AccountingOverviewModule& module)
{
    module.FPToDesc = describePeriod(session, module.selection.fpTo).description;
}

void LookupTrialBalancePeriod(data::Session& session, AccountingOverviewModule& module)
{
    module.TBFiscalDesc = describePeriod(session, static_cast<long>(module.TrialBalanceFP)).description;
}

PeriodRangeLayout ArrangePeriodRange(int periodMode)
{
    PeriodRangeLayout layout;
    layout.fromShown = periodMode == 2;
    layout.toRowOffset = periodMode == 2 ? 13 : 0;
    layout.adjustButtonsShown = periodMode == 0;
    return layout;
}

std::string asOfPeriodText(const AccountingOverviewModule& module)
{
    return "As of Fiscal Period " + std::to_string(module.selection.asOfPeriod) + " (" + corlane::clip(module.APARFPDesc) + ")";
}

std::string jobPeriodText(const AccountingOverviewModule& module)
{
    const std::string to = std::to_string(module.selection.fpTo) + " (" + corlane::clip(module.FPToDesc) + ")";
    // With fpFrom 3 (March) and fpTo 5 (May), mode 1 gives "Fiscal Period 5 (May) Only" and mode 2
    // "Fiscal Periods from 3 (March) to 5 (May)".
    switch (module.selection.periodMode) {
    case 1:
        return "Fiscal Period " + to + " Only";
    case 2:
        return "Fiscal Periods from " + std::to_string(module.selection.fpFrom) + " (" + corlane::clip(module.FPFromDesc) +
               ") to " + to;
    default:
        return "As of Fiscal Period " + to;
    }
}

void readFirstAndLastPeriods(data::Session& session, AccountingOverviewModule& module)
{
    data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session);
    module.FirstFP = module.LastFP = 0;
    // A flag marks the first row, because FirstFP being 0 can't: period 0 is a valid key. An empty
    // calendar leaves both ends at 0.
    bool first = true;
    int code = periods.setStored();
    while (code == 0 && (code = periods.tryNext()) == 0) {
        if (first)
            module.FirstFP = periods.rec().FiscalPeriod;
        first = false;
        module.LastFP = periods.rec().FiscalPeriod;
    }
}

int LoadReceiptVoids(data::Session& session, AccountingOverviewModule& module)
{
    module.receiptVoids.clear();
    data::Table<data::ARRCPT>& receipts = readyTable<data::ARRCPT>(session);
    int code = receipts.setStored();
    while (code == 0 && (code = receipts.tryNext()) == 0) {
        const data::ARRCPT::Record& receipt = receipts.rec();
        if (receipt.VoidID == 0 || receipt.Description.str().rfind("Voids Receipt#:", 0) != 0)
            continue;
        const auto voided = static_cast<std::int32_t>(receipt.VoidID);
        // Keyed by the voided receipt, not the voiding one. If receipt 210, posted in period 7,
        // voids receipt 200, the entry stands under 200 with period 7: a historical run as of
        // period 6 still counts receipt 200, one as of period 7 leaves it out. A second void of
        // the same receipt replaces the first.
        module.receiptVoids[voided] = {voided, receipt.ReceiptNumber, receipt.FPPosted};
    }
    // Running out of rows is the normal end of the walk and answers 0; another code goes to the
    // caller, with the voids read so far still in the map.
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

} // namespace corlane::cormisc
