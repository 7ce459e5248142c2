/*
 * Walks PRTAXITM in the order of the selection's key, gathers the brackets that the base reaches,
 * and works out tax from such a list. The walk refills payroll.tax.TaxTableQueue and reports
 * through its ending why it stopped. Both tax functions count on the order of the list: the
 * highest bracket reached must stand last.
 */
#include "cormisc/payroll/TaxTableWalk.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cormisc/payroll/ChargeArithmetic.h"
#include "cormisc/payroll/PayrollRun.h"
#include "cormisc/posting/SourceRoutineTable.h"
#include "cormisc/sources/CancelPostingQuestion.h"

namespace corlane::cormisc::payroll {

namespace {

TaxTableReading endedBy(TaxTableEnding ending, int errorCode, const data::PRTAXITM::Record& row)
{
    TaxTableReading reading;
    reading.ending = ending;
    reading.errorCode = errorCode;
    reading.endRow = row;
    return reading;
}

} // namespace

TaxTableReading readTaxBrackets(PayrollRun& payroll, RunControl& control, const TaxTableSelection& selection,
                                const Decimal& base)
{
    std::vector<TaxBracket>& brackets = payroll.tax.TaxTableQueue;
    brackets.clear();
    data::Table<data::PRTAXITM>& rows = payroll.run.session.access<data::PRTAXITM>();
    rows.clear();
    selection.start(rows.rec());
    const data::PRTAXITM::Record none{};
    if (const int code = rows.set(selection.key))
        return endedBy(TaxTableEnding::ReadError, code, none);

    for (;;) {
        if (control.stopRequested() &&
            askCancelPosting(payroll.run, control, selection.cancelCaption, MessageIcon::Exclamation)) {
            // Brackets gathered so far are dropped, so that no tax can be worked out from part of
            // a table.
            brackets.clear();
            return endedBy(TaxTableEnding::Cancelled, 0, none);
        }
        const int code = rows.tryNext();
        if (code == data::ErrorCode::RecordNotAvailable) {
            // Running out of rows is a normal end once a bracket was found, as the table may be
            // the last one in the key.
            if (!brackets.empty())
                return endedBy(TaxTableEnding::Brackets, code, none);
            return endedBy(TaxTableEnding::MissingTable, code, none);
        }
        if (code != 0) {
            brackets.clear();
            return endedBy(TaxTableEnding::ReadError, code, none);
        }
        const data::PRTAXITM::Record& row = rows.rec();
        if (selection.passedOver && selection.passedOver(row))
            continue;
        // The comparison is strict: with brackets over 0 and 1000, a base of exactly 1000 keeps
        // only the first.
        if (selection.inList(row) && base > row.Over) {
            brackets.push_back(TaxBracket{row.Over, exactReal(row.Rate)});
            continue;
        }
        // An empty list still counts as a found table when the stopping row belongs to it: the
        // base then lies at or below that row's Over.
        if (!brackets.empty() || selection.ofTable(row))
            return endedBy(TaxTableEnding::Brackets, 0, row);
        return endedBy(TaxTableEnding::MissingTable, 0, row);
    }
}

// Works from the top bracket down, taxing only the slice above each Over. With 10% over 0 and 20%
// over 1000, a base of 1500 gives 500 at 20% and 1000 at 10%, together 200.
Decimal graduatedBracketTax(const std::vector<TaxBracket>& brackets, const Decimal& base)
{
    Decimal tax;
    Decimal rest = base;
    for (auto bracket = brackets.rbegin(); bracket != brackets.rend(); ++bracket) {
        tax += (rest - Decimal(bracket->Over)) * Decimal(bracket->Rate) / 100;
        rest = bracket->Over;
    }
    return tax;
}

// The highest bracket's rate applies to the whole base: 1500 in the same table gives 300.
Decimal singleRateBracketTax(const std::vector<TaxBracket>& brackets, const Decimal& base)
{
    if (brackets.empty())
        return Decimal(0);
    return base * Decimal(brackets.back().Rate) / 100;
}

} // namespace corlane::cormisc::payroll
