/*
 * Rewrites the first ten characters of the cost code on the second unit's journal lines, in
 * GLTRANS for posted lines and GLTRANSB for batches. It works in two passes: the record ids of all
 * matching lines are gathered from both tables first, and only then is each line fetched by id and
 * updated. The rest of the code, after the tenth character, is carried over unchanged.
 */
#include "cormisc/utilities/merge/MergeEquipmentLedger.h"

#include "cordata/Session.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "runtime/Strings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// Gives exactly ten characters, whatever the length of the id: "EX204" is filled out with five
// blanks and a longer id is cut. The fixed width keeps "EX20" from matching the lines of "EX204".
std::string equipmentCodeStart(const std::string& unit)
{
    std::string start = unit.substr(0, 10);
    start.resize(10, ' ');
    return start;
}

// The "E" test is needed because the code alone does not prove the line is an equipment line;
// another kind of subsidiary code could begin with the same ten characters.
template <class Record>
bool isEquipmentLineOf(const Record& line, const std::string& start)
{
    return clip(line.SubsidiaryID.str()) == "E" && line.SubsidiaryCode.padded().substr(0, 10) == start;
}

// Rewrites the start of the cost code of the lines whose record ids are `rows`.
template <class T>
bool rekeyEquipmentLines(data::Session& session, const std::vector<std::int32_t>& rows, const std::string& first,
                         const std::string& tag, UtilityTransaction& transaction)
{
    data::Table<T>& lines = session.access<T>();
    for (const std::int32_t row : rows) {
        lines.clear();
        lines.rec().RecordID = row;
        if (lines.tryFetch(T::KeyRecordID) != 0) {
            transaction.reportFailure(tag);
            return false;
        }
        // With first unit "LD9", a code of "EX204", five blanks and "FUEL" becomes "LD9", seven
        // blanks and "FUEL". The size test covers a code with nothing after the unit, where taking
        // the tail of a shorter string would throw.
        const std::string code = lines.rec().SubsidiaryCode.str();
        lines.rec().SubsidiaryCode = equipmentCodeStart(first) + (code.size() > 10 ? code.substr(10) : "");
        if (lines.tryUpdate() != 0) {
            transaction.reportFailure(tag);
            return false;
        }
    }
    return true;
}

} // namespace

bool rekeyEquipmentCostCodes(data::Session& session, const std::string& first, const std::string& second,
                             UtilityTransaction& transaction)
{
    const std::string start = equipmentCodeStart(second);
    // Only ids are collected during the walk. Updating a line at once would change the very key
    // being walked and move the line to another place in it.
    std::vector<std::int32_t> posted;
    data::Table<data::GLTRANS>& lines = session.access<data::GLTRANS>();
    lines.clear();
    lines.rec().SubsidiaryCode = start;
    if (lines.set(data::GLTRANS::KeySubsidiaryCode) != 0) {
        transaction.reportFailure(" Saving GLTrans");
        return false;
    }
    // In key order the unit's lines stand together, so the walk ends at the first code with
    // another start instead of reading the whole ledger.
    while (lines.tryNext() == 0 && lines.rec().SubsidiaryCode.padded().substr(0, 10) == start)
        if (isEquipmentLineOf(lines.rec(), start))
            posted.push_back(lines.rec().RecordID);
    std::vector<std::int32_t> batched;
    data::Table<data::GLTRANSB>& batch = session.access<data::GLTRANSB>();
    // The batch lines are read in stored order from beginning to end, so here the match is a
    // filter and does not end the loop.
    if (batch.setStored() != 0) {
        transaction.reportFailure(" Saving GLTransB");
        return false;
    }
    while (batch.tryNext() == 0)
        if (isEquipmentLineOf(batch.rec(), start))
            batched.push_back(batch.rec().RecordID);
    return rekeyEquipmentLines<data::GLTRANS>(session, posted, first, " Saving GLTrans", transaction) &&
           rekeyEquipmentLines<data::GLTRANSB>(session, batched, first, " Saving GLTransB", transaction);
}

} // namespace corlane::cormisc
