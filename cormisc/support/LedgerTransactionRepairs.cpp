/*
 * Corrects posted ledger lines by looking into other tables: one repair empties links whose target
 * row is not found, the other copies the label of the fiscal period. Both walk the ledger in file
 * order, and their rules change the line in its buffer while using the buffers of the looked-up
 * tables through the same session. Only the ledger is taken for writing; the other tables are
 * listed as read.
 */
#include "cormisc/support/LedgerTransactionRepairs.h"

#include "cordata/tables/APINV.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/support/RepairWalks.h"
#include "runtime/Decimal.h"

#include <cstdint>

namespace corlane::cormisc {

namespace {

// Whether a row of T with `id` in its first key field exists; the table's buffer is used.
template <class T, class Id>
bool ledgerLinkTargetExists(data::Session& session, int key, Id T::Record::*field, Id id)
{
    data::Table<T>& table = session.access<T>();
    // Cleared first, so that nothing from the lookup for an earlier line stays in the record
    // beside the id.
    table.clear();
    table.rec().*field = id;
    return table.tryFetch(key) == 0;
}

// The three links are tested independently, and one write covers them all. A line with payroll
// link 15, for which no transaction is found, and both invoice links 0 gets payroll link 0 and is
// written.
RowVerdict clearMissingLedgerLinks(data::Session& session, data::GLTRANS::Record& line)
{
    bool cleared = false;
    // A link of 0 means there is none, so it is not looked up. The cast gives the id the exact
    // type of the target's field, which the template needs to deduce one Id from both arguments.
    if (line.PRTransIID != 0 &&
        !ledgerLinkTargetExists<data::PRTRANS>(session, data::PRTRANS::KeyTransID, &data::PRTRANS::Record::TransID,
                                               static_cast<decltype(data::PRTRANS::Record::TransID)>(line.PRTransIID))) {
        line.PRTransIID = 0;
        cleared = true;
    }
    if (line.APInvoiceID != 0 &&
        !ledgerLinkTargetExists<data::APINV>(session, data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID,
                                             static_cast<decltype(data::APINV::Record::InvoiceID)>(line.APInvoiceID))) {
        line.APInvoiceID = 0;
        cleared = true;
    }
    if (line.ARInvoiceID != 0 &&
        !ledgerLinkTargetExists<data::ARINV>(session, data::ARINV::KeyInvoiceID, &data::ARINV::Record::InvoiceID,
                                             static_cast<decltype(data::ARINV::Record::InvoiceID)>(line.ARInvoiceID))) {
        line.ARInvoiceID = 0;
        cleared = true;
    }
    return cleared ? RowVerdict::Write : RowVerdict::Leave;
}

RepairDescriptor buildClearLedgerLinksRepair()
{
    RepairDescriptor repair;
    repair.title = "20. Clear GLTrans Integrity";
    repair.confirmation.form = RepairConfirmation::Form::Question;
    repair.confirmation.caption = "Clear PRTrans Subsidiary Link Fields?";
    repair.confirmation.text = "This program will search the GLTrans file for |records tied to non-existent "
                               "subsidiary file |records and clear the appropriate fields.||Proceed?";
    repair.taken = {&data::GLTRANS::def()};
    repair.read = {&data::PRTRANS::def(), &data::APINV::def(), &data::ARINV::def()};
    repair.walks = {repairWalkInFileOrder<data::GLTRANS>(" Saving GLTrans", clearMissingLedgerLinks)};
    repair.completion.form = RepairCompletion::Form::Plain;
    return repair;
}

// The label of the line's period, or of the nearest lower one when it is missing; a line below
// every period is left. Every other line is written, its label changed or not.
RowVerdict setLedgerPeriodLabel(data::Session& session, data::GLTRANS::Record& line)
{
    const long long number = Decimal(line.FiscalPeriod).toInt();
    // The key field is unsigned: cast to it, -1 would become 65535 and the line would take the
    // label of the highest period.
    if (number < 0)
        return RowVerdict::Leave;
    data::Table<data::GLFISCAL>& periods = session.access<data::GLFISCAL>();
    periods.clear();
    periods.rec().FiscalPeriod = static_cast<std::uint16_t>(number);
    // The key runs downwards, so the first row from the position on is the period itself or the
    // nearest below. With periods 1, 2 and 4 set up, a line of period 3 takes the label of 2, and
    // a line of period 0 finds no row and is left.
    if (periods.set(data::GLFISCAL::KeyFiscalPeriodDown) != 0 || periods.next() != 0)
        return RowVerdict::Leave;
    line.FiscalPeriodLabel = periods.rec().Label;
    return RowVerdict::Write;
}

RepairDescriptor buildPeriodLabelsRepair()
{
    RepairDescriptor repair;
    repair.title = "3.  Fix FP Labels in GLTrans";
    repair.confirmation.form = RepairConfirmation::Form::Warning;
    repair.confirmation.text = "This process will change FP Labels in posted |GL Transactions to match FP Setup.  "
                               "|YOU SHOULD ONLY PERFORM THIS PROCEDURE AFTER |VERIFYING THE ACCURACY OF FP "
                               "SETUP.||Proceed?";
    repair.taken = {&data::GLTRANS::def()};
    repair.read = {&data::GLFISCAL::def()};
    repair.walks = {repairWalkInFileOrder<data::GLTRANS>(" Saving GLTrans", setLedgerPeriodLabel)};
    repair.completion.form = RepairCompletion::Form::Plain;
    return repair;
}

} // namespace

// Built on the first call and then shared; the rule keeps nothing between runs.
const RepairDescriptor& periodLabelsRepair()
{
    static const RepairDescriptor repair = buildPeriodLabelsRepair();
    return repair;
}

const RepairDescriptor& clearLedgerLinksRepair()
{
    static const RepairDescriptor repair = buildClearLedgerLinksRepair();
    return repair;
}

} // namespace corlane::cormisc
