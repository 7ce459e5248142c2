// The payables group of the data integrity test: the newest AP invoice against the newest
// general-ledger line of an AP invoice and against the newest AP detail line.

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/integrity/DataIntegrityTestRun.h"
#include "cormisc/integrity/LinkedJournalLine.h"

#include <string>

namespace corlane::cormisc {

namespace payables_integrity_detail {
namespace {

// Service and retention invoices may have no detail lines.
bool mayLackDetail(const data::APINV::Record& invoice)
{
    return invoice.Type == "S" || invoice.Type == "R";
}

} // namespace
} // namespace payables_integrity_detail

// Works in two stages, ledger first and detail second. A finding in the first stage ends the
// group, so the detail lines are compared only after the invoices and the ledger agreed or the
// approved zero case applied.
void DataIntegrityTestRun::payablesGroup()
{
    using std::to_string;
    constexpr std::uint32_t group = DataIntegrityGroup::Payables;
    data::Table<data::APINV>& invoices = session_.access<data::APINV>();
    data::Table<data::APDETAIL>& details = session_.access<data::APDETAIL>();
    // A reference to the session's ledger record, so it shows what the latest newestLinkedLine()
    // read and is meaningful only after that call succeeded.
    const data::GLTRANS::Record& line = session_.rec<data::GLTRANS>();

    // With no invoices at all, the ledger tells how bad it is: no linked line gives DIT01, a read
    // error DIT02, and a line that still names an invoice DIT03.
    if (invoices.records() == 0) {
        const int code = newestLinkedLine(session_, data::GLTRANS::KeyAPInvoiceID, &data::GLTRANS::Record::APInvoiceID);
        if (code == data::ErrorCode::RecordNotAvailable)
            finding("Error: DIT01 - APInv file is missing!", group);
        else if (code != data::ErrorCode::Ok)
            finding("Error: DIT02 - Indicates GLTrans Read Error" + to_string(code) + " and missing APInv.", group);
        else
            finding("Error: DIT03 - APInv file is missing yet GLTrans record" + to_string(line.RecordID) +
                        " has GLT:APInvoiceID=" + to_string(line.APInvoiceID),
                    group);
        return;
    }

    if (const int code = invoices.last(data::APINV::KeyInvoiceID)) {
        finding("Error: DIT04 - APInv Error" + to_string(code) + ", Lost or Damaged APInv File.", group);
        return;
    }
    // The invoice record stays on this newest invoice until the walk at the end, so the approved
    // amount tested below belongs to it.
    const std::int64_t newest = invoices.rec().InvoiceID;
    lines("API:InvoiceID = " + to_string(newest) +
              "  ---  API:PostedJournalNo=" + to_string(invoices.rec().PostedJournalNo),
          "--- Search GLTrans ---");

    const int searched = newestLinkedLine(session_, data::GLTRANS::KeyAPInvoiceID, &data::GLTRANS::Record::APInvoiceID,
                                          isInstantCheckLine);
    if (searched != data::ErrorCode::Ok) {
        finding("Error: DIT05 - GLTrans Error" + to_string(searched) +
                    ", Missing GLTrans Records. Lost GLT:APInvoiceID=" + to_string(newest),
                group);
        return;
    }
    const std::int64_t linked = line.APInvoiceID;
    // The zero amount must be tested before the plain comparison. With newest 120 and linked 118,
    // an approved amount of zero passes and any other gives DIT06; linked 121 gives DIT07.
    if (linked < newest && invoices.rec().ApprovedAmount.isZero()) {
        passed("APInv, GLTrans - Approved zero record !");
    } else if (linked < newest) {
        finding("Error: DIT06 - Missing GLTrans Records. Can't locate record where GLT:APInvoiceID=" +
                    to_string(newest),
                group);
        return;
    } else if (linked > newest) {
        finding("Error: DIT07 - Missing APInv Records. Can't locate APInv record where GLT:APInvoiceID=" +
                    to_string(linked),
                group);
        return;
    } else {
        passed("APInv, GLTrans - Files matched !");
    }

    // Stays 0 when there are no detail lines or they cannot be read. Both cases only warn here,
    // and the walk below decides whether they become a finding.
    std::int64_t detail = 0;
    if (details.keyEntries(data::APDETAIL::KeyInvoiceID) == 0) {
        lines("------  W A R N I N G  ------", "No detail records were found in APDetail");
    } else if (const int code = details.last(data::APDETAIL::KeyInvoiceID)) {
        lines("------  W A R N I N G  ------", "Error" + to_string(code) + " Reading APDetail");
    } else {
        detail = details.rec().InvoiceID;
    }

    // Walks back from the newest invoice to the first one that settles the matter. With detail 119
    // and invoices 120 (type "S") and 119, invoice 120 is passed over and 119 matches; with detail
    // 118 and a 119 that needs detail, the result is DIT08b.
    for (int code = invoices.last(data::APINV::KeyInvoiceID);; code = invoices.tryPrevious()) {
        // Running out of invoices also ends here. Without a detail line that is no finding, since
        // every invoice passed over may lack detail.
        if (code != data::ErrorCode::Ok) {
            if (detail != 0)
                finding("Error: DIT08a - APInv Read Error" + to_string(code) +
                            ", validating APDetail record with API:InvoiceID=" + to_string(detail),
                        group);
            return;
        }
        const std::int64_t invoice = invoices.rec().InvoiceID;
        // Tested before the type, so a service or retention invoice that does have its detail line
        // still matches.
        if (detail == invoice) {
            passed("APDetail, APInv - Files matched !");
            return;
        }
        if (payables_integrity_detail::mayLackDetail(invoices.rec()))
            continue;
        if (detail < invoice)
            finding("Error: DIT08b - Missing APDetail Records. Can't locate APDetail record where APD:InvoiceID=" +
                        to_string(invoice),
                    group);
        else
            finding("Error: DIT09 - Missing APInv Records. Can't locate APInv record where APD:InvoiceID=" +
                        to_string(detail),
                    group);
        return;
    }
}

} // namespace corlane::cormisc
