// The payroll group of the data integrity test: the newest paycheck against the newest
// general-ledger line of a paycheck and against the newest paycheck detail line. Only the newest
// check is compared.

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTRANS.h"
#include "cormisc/integrity/DataIntegrityTestRun.h"
#include "cormisc/integrity/LinkedJournalLine.h"

#include <string>

namespace corlane::cormisc {

// Works in two stages that both measure against the newest check: first the journal, then the
// paycheck detail. A fault in the journal stage ends the method, so the detail comparison runs
// only after the journal matched or had no paycheck line to compare.
void DataIntegrityTestRun::payrollGroup()
{
    using std::to_string;
    constexpr std::uint32_t group = DataIntegrityGroup::Payroll;
    data::Table<data::PRTRANS>& checks = session_.access<data::PRTRANS>();
    data::Table<data::PRDETAIL>& details = session_.access<data::PRDETAIL>();
    // Refers to the session's GLTRANS buffer and is not a copy. Its fields mean something here
    // only after newestLinkedLine has returned Ok and left the line it found in that buffer.
    const data::GLTRANS::Record& line = session_.rec<data::GLTRANS>();

    // With no checks there is no newest id to compare, so the journal is searched only to choose
    // the wording: no linked line gives DIT20, a read error DIT21, and a line that still names a
    // check DIT22.
    if (checks.records() == 0) {
        const int code = newestLinkedLine(session_, data::GLTRANS::KeyPRTransID, &data::GLTRANS::Record::PRTransIID);
        if (code == data::ErrorCode::RecordNotAvailable)
            finding("Error: DIT20 - PRTrans file is missing!", group);
        else if (code != data::ErrorCode::Ok)
            finding("Error: DIT21 - Indicates GLTrans Read Error" + to_string(code) + " and missing PRTrans.", group);
        else
            finding("Error: DIT22 - PRTrans file is missing yet GLTrans record" + to_string(line.RecordID) +
                        " has GLT:PRTransIID=" + to_string(line.PRTransIID),
                    group);
        return;
    }

    // Any nonzero code enters the branch. Past it the buffer holds the check with the highest
    // TransID, which the rest of the method relies on.
    if (const int code = checks.last(data::PRTRANS::KeyTransID)) {
        finding("Error: DIT23 - PRTrans Error" + to_string(code) + ", Lost or Damaged PRTrans File.", group);
        return;
    }
    const std::int64_t newest = checks.rec().TransID;
    lines("PRTR:TransID = " + to_string(newest) +
              "  ---  PRTR:PostedJournalNo=" + to_string(checks.rec().PostedJournalNo),
          "--- Search GLTrans ---");

    // Skipped when no journal line carries a paycheck id.
    const int searched = newestLinkedLine(session_, data::GLTRANS::KeyPRTransID, &data::GLTRANS::Record::PRTransIID);
    if (searched != data::ErrorCode::RecordNotAvailable) {
        // Read before the code is tested, but used only once searched is known to be Ok.
        const std::int64_t linked = line.PRTransIID;
        if (searched != data::ErrorCode::Ok) {
            finding("Error: DIT24 - GLTrans Error" + to_string(searched) +
                        ", Missing GLTrans Records. Lost GLT:PRTransIID=" + to_string(newest),
                    group);
            return;
        }
        // With newest 120, a linked id of 118 means the journal lacks check 120 and gives DIT25. A
        // linked id of 123 means the check file lacks 123 and gives DIT26, which names 123 and not
        // 120.
        if (linked < newest) {
            finding("Error: DIT25 - Missing GLTrans Records. Can't locate record where GLT:PRTransIID=" +
                        to_string(newest),
                    group);
            return;
        }
        if (linked > newest) {
            finding("Error: DIT26 - Missing PRTrans Records. Can't locate PRTrans record where GLT:PRTransIID=" +
                        to_string(linked),
                    group);
            return;
        }
        passed("PRTrans, GLTrans - Files matched !");
    }

    // Both last calls use a TransID key, so the two highest ids can be compared directly. With
    // newest 120, a detail id of 119 gives DIT28 and 121 gives DIT29.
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
    // Reached after every outcome of the detail comparison, faults included.
    module_.PERCENTCOMPLETE = Decimal(0);
}

} // namespace corlane::cormisc
