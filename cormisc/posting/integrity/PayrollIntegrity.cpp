// The payroll group of the data integrity test: the newest paycheck against the newest
// general-ledger line of a paycheck and against the newest paycheck detail line. Only the newest
// check is compared.

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/posting/integrity/DataIntegrityTestRun.h"
#include "cormisc/posting/integrity/LinkedJournalLine.h"

#include <string>

namespace corlane::cormisc {

// Follows the same opening steps as the other groups, but compares the details once, without
// stepping back to older checks.
void DataIntegrityTestRun::payrollGroup()
{
    using std::to_string;
    constexpr std::uint32_t group = DataIntegrityGroup::Payroll;
    // First number 20 gives the shared checks DIT20 to DIT26; the detail comparison below uses
    // DIT27 to DIT29.
    static constexpr NewestRecordNames names{"PRTrans", "PRTR:TransID", "PRTR:PostedJournalNo", "GLT:PRTransIID", 20};
    constexpr JournalLink link = &data::GLTRANS::Record::PRTransIID;
    data::Table<data::PRTRANS>& checks = session_.access<data::PRTRANS>();
    data::Table<data::PRDETAIL>& details = session_.access<data::PRDETAIL>();

    if (checks.records() == 0) {
        emptyTable(group, names, data::GLTRANS::KeyPRTransID, link);
        return;
    }
    if (newestUnreadable(group, names, checks.last(data::PRTRANS::KeyTransID)))
        return;
    const std::int64_t newest = checks.rec().TransID;
    newestLines(names, newest, checks.rec().PaidJournalNo);
    // Skipped when no journal line carries a paycheck id.
    const int searched = newestLinkedLine(session_, data::GLTRANS::KeyPRTransID, link);
    // Only the "no line left" answer skips the comparison, and the details are still tested after
    // it. Other read errors go into journalMatches() and become findings. The false at the end
    // means that a paycheck gets no zero-amount exception.
    if (searched != data::ErrorCode::RecordNotAvailable && !journalMatches(group, names, newest, searched, link, false))
        return;

    // A nonzero code is a failed read and becomes a finding; there is no entry count and no
    // warning beforehand as in payables. With a newest check of 300, a detail at 299 gives DIT28,
    // one at 301 gives DIT29, and 300 passes.
    if (const int code = details.last(data::PRDETAIL::KeyTransID)) {
        finding("Error: DIT27 - PRDetail Read Error" + to_string(code) +
                    ", validating PRDetail record with PRTR:TransID=" + to_string(newest),
                group);
    } else if (const std::int64_t detail = details.rec().TransID; detail < newest) {
        finding("Error: DIT28 - Missing PRDetail Records. Can't locate PRDetail record where PRDET:TransID=" +
                    to_string(newest),
                group);
    } else if (detail > newest) {
        finding("Error: DIT29 - Missing PRTrans Records. Can't locate PRTrans record where PRTR:TransID=" +
                    to_string(detail),
                group);
    } else {
        passed("PRDetail, PRTrans - Files matched !");
    }
    // A key build earlier in the run leaves the percentage at 100; the new value appears with the
    // redisplay in end().
    module_.PERCENTCOMPLETE = Decimal(0);
}

} // namespace corlane::cormisc
