// The receivables group of the data integrity test: the newest AR invoice against the newest
// general-ledger line of an AR invoice and against the newest AR detail line.

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/integrity/DataIntegrityTestRun.h"
#include "cormisc/integrity/LinkedJournalLine.h"

#include <string>

namespace corlane::cormisc {

namespace receivables_integrity_detail {
namespace {

// Cash sales carry an AR invoice id without being invoice postings; instant checks neither.
bool passedOverForReceivables(const data::GLTRANS::Record& line)
{
    // Serves as the filter of the journal search below: a line for which this returns true must
    // not count as the newest posting of an invoice.
    return isInstantCheckLine(line) || line.JournalID == "C/S";
}

// An invoice of freight, miscellaneous charge and taxes only has no detail lines.
bool chargesOnly(const data::ARINV::Record& invoice)
{
    // With freight 20.00, miscellaneous charge 5.00, Tax1 2.00 and the other taxes zero, an Amount
    // of 27.00 is charges only, while 127.00 leaves 100.00 that detail lines have to explain. An
    // invoice with zero in all these fields also qualifies.
    return invoice.Amount == invoice.FREIGHT + invoice.MISCCHARGE + invoice.Tax1 + invoice.Tax2 + invoice.Tax3 +
                                 invoice.Tax4 + invoice.Tax5;
}

} // namespace
} // namespace receivables_integrity_detail

// Compares the newest invoice with the journal first, then walks the invoices backwards to find
// the one that the newest detail line should belong to. A journal fault ends the method before the
// walk.
void DataIntegrityTestRun::receivablesGroup()
{
    using std::to_string;
    using namespace receivables_integrity_detail;
    constexpr std::uint32_t group = DataIntegrityGroup::Receivables;
    data::Table<data::ARINV>& invoices = session_.access<data::ARINV>();
    data::Table<data::ARDETAIL>& details = session_.access<data::ARDETAIL>();
    const data::GLTRANS::Record& line = session_.rec<data::GLTRANS>();

    // Without invoices the journal is consulted only to choose between DIT10, DIT11 and DIT12.
    // There is nothing to compare the detail lines with either, so the method ends here.
    if (invoices.records() == 0) {
        const int code = newestLinkedLine(session_, data::GLTRANS::KeyARInvoiceID, &data::GLTRANS::Record::ARInvoiceID);
        if (code == data::ErrorCode::RecordNotAvailable)
            finding("Error: DIT10 - ARInv file is missing!", group);
        else if (code != data::ErrorCode::Ok)
            finding("Error: DIT11 - Indicates GLTrans Read Error" + to_string(code) + " and missing ARInv.", group);
        else
            finding("Error: DIT12 - ARInv file is missing yet GLTrans record" + to_string(line.RecordID) +
                        " has GLT:ARInvoiceID=" + to_string(line.ARInvoiceID),
                    group);
        return;
    }

    if (const int code = invoices.last(data::ARINV::KeyInvoiceID)) {
        finding("Error: DIT13 - ARInv Error" + to_string(code) + ", Lost or Damaged ARInv File.", group);
        return;
    }
    // Kept as a value because the walk at the end moves the ARINV buffer to older invoices.
    const std::int64_t newest = invoices.rec().InvoiceID;
    lines("ARI:InvoiceID = " + to_string(newest) +
              "  ---  ARI:POSTEDJOURNALNO=" + to_string(invoices.rec().POSTEDJOURNALNO),
          "--- Search GLTrans ---");

    const int searched = newestLinkedLine(session_, data::GLTRANS::KeyARInvoiceID, &data::GLTRANS::Record::ARInvoiceID,
                                          passedOverForReceivables);
    // Unlike the payroll group, finding no linked line is not excused here: RecordNotAvailable is
    // reported as DIT14 like any other error.
    if (searched != data::ErrorCode::Ok) {
        finding("Error: DIT14 - GLTrans Error" + to_string(searched) +
                    ", Missing GLTrans Records. Lost GLT:ARInvoiceID=" + to_string(newest),
                group);
        return;
    }
    const std::int64_t linked = line.ARInvoiceID;
    // A newest invoice of zero amount may lack a journal line. With newest 500 and linked 498, an
    // Amount of zero passes and goes on to the detail lines, while any other Amount gives DIT15.
    // The excuse does not cover a linked id above the newest.
    if (linked < newest && invoices.rec().Amount.isZero()) {
        passed("ARInv, GLTrans - Approved zero record !");
    } else if (linked < newest) {
        finding("Error: DIT15 - Missing GLTrans Records. Can't locate record where GLT:ARInvoiceID=" +
                    to_string(newest),
                group);
        return;
    } else if (linked > newest) {
        finding("Error: DIT16 - Missing ARInv Records. Can't locate ARInv record where GLT:ARInvoiceID=" +
                    to_string(linked),
                group);
        return;
    } else {
        passed("ARInv, GLTrans - Files matched !");
    }

    // Zero stands for no usable detail id. Both warnings below leave it at zero and still let the
    // walk run, so an invoice that needs detail lines is reported even then.
    std::int64_t detail = 0;
    if (details.keyEntries(data::ARDETAIL::KeyInvoiceID) == 0) {
        lines("------  W A R N I N G  ------", "No detail records were found in ARDetail");
    } else if (const int code = details.last(data::ARDETAIL::KeyInvoiceID)) {
        lines("------  W A R N I N G  ------", "Error" + to_string(code) + " Reading ARDetail");
    } else {
        detail = details.rec().InvoiceID;
    }

    // Starts again at the newest invoice and steps back past those that may lack detail lines;
    // continue runs tryPrevious. With detail 501 and invoices 503 of type 2, 502 of charges only
    // and 501, the first two are passed over and 501 matches.
    for (int code = invoices.last(data::ARINV::KeyInvoiceID);; code = invoices.tryPrevious()) {
        // Also the normal end of the walk, when no older invoice is left. If detail is zero, each
        // invoice visited was excused and nothing is reported; otherwise the detail id was never
        // met, which is DIT17.
        if (code != data::ErrorCode::Ok) {
            if (detail != 0)
                finding("Error: DIT17 - ARInv Read Error" + to_string(code) +
                            ", validating ARDetail record with ARI:InvoiceID=" + to_string(detail),
                        group);
            return;
        }
        const data::ARINV::Record& invoice = invoices.rec();
        const std::int64_t id = invoice.InvoiceID;
        // Tested before the excuses, so an invoice that could do without detail lines but has them
        // still ends the walk as a match.
        if (detail == id) {
            passed("ARDetail, ARInv - Files matched !");
            return;
        }
        // Invoices of types above 1 may have no detail lines.
        if (invoice.Type > 1 || (detail < id && chargesOnly(invoice)))
            continue;
        // Only an invoice that is not excused gets here, and it settles the result. A detail id
        // below it, zero included, means its own lines are missing. A higher one means the detail
        // line belongs to an invoice that the walk did not find.
        if (detail < id)
            finding("Error: DIT18 - Missing ARDetail Record linked to ARI:InvoiceID=" + to_string(id) +
                        " (found ARD:InvoiceID=" + to_string(detail) + ")",
                    group);
        else
            finding("Error: DIT19 - Missing ARInv Record linked to ARD:InvoiceID=" + to_string(detail) +
                        " (found ARI:InvoiceID=" + to_string(id) + ")",
                    group);
        return;
    }
}

} // namespace corlane::cormisc
