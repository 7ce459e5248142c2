/*
 * Turns the outcome of reading a group's newest record, journal line and detail line into
 * findings, passes or warnings. A group whose table has no rows calls emptyTable() and leaves;
 * otherwise it goes through newestUnreadable(), newestLines(), journalMatches() and newestDetail()
 * in that order. The journal line is not handed from one to the next: newestLinkedLine() leaves it
 * in the session's GLTRANS buffer, where emptyTable() and journalMatches() read it.
 */
#include "cormisc/posting/integrity/NewestRecordCheck.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/posting/integrity/DataIntegrityTestRun.h"

#include <cstdio>

namespace corlane::cormisc {

std::string findingStart(const NewestRecordNames& names, int offset)
{
    char number[8];
    // Pads to two digits: first number 1 with offset 4 gives "05", first number 20 with offset 6
    // gives "26".
    std::snprintf(number, sizeof number, "%02d", names.firstNumber + offset);
    return std::string("Error: DIT") + number + " - ";
}

void DataIntegrityTestRun::emptyTable(std::uint32_t group, const NewestRecordNames& names, int linkKey,
                                      JournalLink link)
{
    using std::to_string;
    // No lines are passed over here, so even an instant check's line counts as proof that the
    // journal points into the empty table.
    const int code = newestLinkedLine(session_, linkKey, link);
    const data::GLTRANS::Record& line = session_.rec<data::GLTRANS>();
    if (code == data::ErrorCode::RecordNotAvailable)
        finding(findingStart(names, 0) + std::string(names.file) + " file is missing!", group);
    else if (code != data::ErrorCode::Ok)
        finding(findingStart(names, 1) + "Indicates GLTrans Read Error" + to_string(code) + " and missing " +
                    std::string(names.file) + ".",
                group);
    else
        finding(findingStart(names, 2) + std::string(names.file) + " file is missing yet GLTrans record" +
                    to_string(line.RecordID) + " has " + std::string(names.link) + "=" + to_string(line.*link),
                group);
}

bool DataIntegrityTestRun::newestUnreadable(std::uint32_t group, const NewestRecordNames& names, int code)
{
    if (code == data::ErrorCode::Ok)
        return false;
    // Answering true tells the group to leave, since its record buffer then holds no newest record
    // to compare.
    finding(findingStart(names, 3) + std::string(names.file) + " Error" + std::to_string(code) + ", Lost or Damaged " +
                std::string(names.file) + " File.",
            group);
    return true;
}

void DataIntegrityTestRun::newestLines(const NewestRecordNames& names, std::int64_t newest, std::int64_t journalNo)
{
    lines(std::string(names.idField) + " = " + std::to_string(newest) + "  ---  " + std::string(names.journalField) +
              "=" + std::to_string(journalNo),
          "--- Search GLTrans ---");
}

// With a newest record of 120, a journal line at 120 passes, one at 121 means that a record is
// missing, and one at 118 means that journal lines are missing, unless the record's amount is
// zero.
bool DataIntegrityTestRun::journalMatches(std::uint32_t group, const NewestRecordNames& names, std::int64_t newest,
                                          int searched, JournalLink link, bool zeroAmount)
{
    using std::to_string;
    const std::string file(names.file);
    const std::string linkName(names.link);
    // Finding no line at all is a failure as well, and a zero amount does not excuse it; that
    // exception covers only a lower id.
    if (searched != data::ErrorCode::Ok) {
        finding(findingStart(names, 4) + "GLTrans Error" + to_string(searched) + ", Missing GLTrans Records. Lost " +
                    linkName + "=" + to_string(newest),
                group);
        return false;
    }
    // Relies on the GLTRANS buffer still holding the line that the search found, so no other
    // journal read may come between the two.
    const std::int64_t linked = session_.rec<data::GLTRANS>().*link;
    if (linked < newest && zeroAmount) {
        passed(file + ", GLTrans - Approved zero record !");
    } else if (linked < newest) {
        finding(findingStart(names, 5) + "Missing GLTrans Records. Can't locate record where " + linkName + "=" +
                    to_string(newest),
                group);
        return false;
    } else if (linked > newest) {
        finding(findingStart(names, 6) + "Missing " + file + " Records. Can't locate " + file + " record where " +
                    linkName + "=" + to_string(linked),
                group);
        return false;
    } else {
        passed(file + ", GLTrans - Files matched !");
    }
    return true;
}

std::int64_t DataIntegrityTestRun::newestDetail(std::string_view file, std::int64_t entries, int code,
                                                std::int64_t id)
{
    // Both warnings only change the message lines and leave DITPassMask alone. The count is tested
    // before the code because the callers skip the read when there are no entries, and `id` then
    // comes from a buffer that was not filled.
    if (entries == 0) {
        lines("------  W A R N I N G  ------", "No detail records were found in " + std::string(file));
        return 0;
    }
    if (code != data::ErrorCode::Ok) {
        lines("------  W A R N I N G  ------", "Error" + std::to_string(code) + " Reading " + std::string(file));
        return 0;
    }
    return id;
}

} // namespace corlane::cormisc
