// The receivables group of the data integrity test: the newest AR invoice against the newest
// general-ledger line of an AR invoice and against the newest AR detail line.

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/integrity/DataIntegrityTestRun.h"
#include "cormisc/posting/integrity/LinkedJournalLine.h"

#include <string>

namespace corlane::cormisc {

namespace receivables_integrity_detail {
namespace {

// Cash sales carry an AR invoice id without being invoice postings; instant checks neither.
bool passedOverForReceivables(const data::GLTRANS::Record& line)
{
    return isInstantCheckLine(line) || line.JournalID == "C/S";
}

// An invoice of freight, miscellaneous charge and taxes only has no detail lines.
bool chargesOnly(const data::ARINV::Record& invoice)
{
    return invoice.Amount == invoice.FREIGHT + invoice.MISCCHARGE + invoice.Tax1 + invoice.Tax2 + invoice.Tax3 +
                                 invoice.Tax4 + invoice.Tax5;
}

} // namespace
} // namespace receivables_integrity_detail

void DataIntegrityTestRun::receivablesGroup()
{
    using std::to_string;
    using namespace receivables_integrity_detail;
    constexpr std::uint32_t group = DataIntegrityGroup::Receivables;
    static constexpr NewestRecordNames names{"ARInv", "ARI:InvoiceID", "ARI:POSTEDJOURNALNO", "GLT:ARInvoiceID", 10};
    constexpr JournalLink link = &data::GLTRANS::Record::ARInvoiceID;
    data::Table<data::ARINV>& invoices = session_.access<data::ARINV>();
    data::Table<data::ARDETAIL>& details = session_.access<data::ARDETAIL>();

    if (invoices.records() == 0) {
        emptyTable(group, names, data::GLTRANS::KeyARInvoiceID, link);
        return;
    }
    if (newestUnreadable(group, names, invoices.last(data::ARINV::KeyInvoiceID)))
        return;
    const std::int64_t newest = invoices.rec().InvoiceID;
    newestLines(names, newest, invoices.rec().POSTEDJOURNALNO);
    const int searched = newestLinkedLine(session_, data::GLTRANS::KeyARInvoiceID, link, passedOverForReceivables);
    if (!journalMatches(group, names, newest, searched, link, invoices.rec().Amount.isZero()))
        return;

    const std::int64_t entries = details.keyEntries(data::ARDETAIL::KeyInvoiceID);
    const int read = entries == 0 ? data::ErrorCode::Ok : details.last(data::ARDETAIL::KeyInvoiceID);
    const std::int64_t detail = newestDetail("ARDetail", entries, read, details.rec().InvoiceID);

    for (int code = invoices.last(data::ARINV::KeyInvoiceID);; code = invoices.tryPrevious()) {
        if (code != data::ErrorCode::Ok) {
            if (detail != 0)
                finding("Error: DIT17 - ARInv Read Error" + to_string(code) +
                            ", validating ARDetail record with ARI:InvoiceID=" + to_string(detail),
                        group);
            return;
        }
        const data::ARINV::Record& invoice = invoices.rec();
        const std::int64_t id = invoice.InvoiceID;
        if (detail == id) {
            passed("ARDetail, ARInv - Files matched !");
            return;
        }
        // Invoices of types above 1 may have no detail lines.
        if (invoice.Type > 1 || (detail < id && chargesOnly(invoice)))
            continue;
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
