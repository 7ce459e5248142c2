/*
 * Turns general ledger batch records into their posted form: MakeGLTGrpP() for an entry,
 * MakeGLTransRecord() for one of its lines. Both work on the session's current records, copy the
 * fields of the same name, and then set the fields that must differ. The entry comes first, since
 * each line takes its GroupID from the posted entry's record. Notes follow to the new ids, and
 * failures go to logError with a tag that tells the step.
 */
#include "cormisc/sources/MakeGLTGrpP.h"

#include "cordata/RecordCopy.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTGRPP.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cormisc/posting/RunLog.h"
#include "cormisc/sources/OwnerRecords.h"

#include <string>

namespace corlane::cormisc {

namespace {

// " - GLTG:GroupID=12 (40)": the batch owner and the posted one, as the move messages name them.
std::string movedOwner(std::string_view field, std::int64_t from, std::int64_t to)
{
    return " - " + std::string(field) + "=" + std::to_string(from) + " (" + std::to_string(to) + ")";
}

void logNoteMove(PostingRun& run, const NoteMove& moved, std::string_view readTag, std::string_view writeTag,
                 const std::string& owner)
{
    // Code 0 means there is nothing to report. Otherwise readFailed picks both wording and tag: a
    // read failure with code 5 gives "Notes Read Error5, MakeGLTGrpP03 - GLTG:GroupID=12 (40)".
    if (moved.code == 0)
        return;
    const std::string_view tag = moved.readFailed ? readTag : writeTag;
    logError(run, std::string(moved.readFailed ? "Notes Read Error" : "Notes Write Error") +
                      std::to_string(moved.code) + ", " + std::string(tag) + owner,
             tag);
}

} // namespace

void MakeGLTGrpP(PostingRun& run)
{
    const data::GLTRANSGROUP::Record& entry = run.session.rec<data::GLTRANSGROUP>();
    data::Table<data::GLTGRPP>& posted = run.session.access<data::GLTGRPP>();
    data::GLTGRPP::Record& postedEntry = posted.rec();

    posted.clear();
    if (posted.tryPrimeAutoInc() != 0)
        logError(run, "Error AutoIncrementing GLTGrpP, MakeGLTGrpP01", "MakeGLTGrpP01");
    // The new id is set aside because the copy by name brings the batch's GroupID over it. With
    // batch entry 12 and new id 40, the record would otherwise be inserted as 12.
    const std::int16_t groupId = postedEntry.GroupID;
    data::copyByName(data::GLTRANSGROUP::def(), &entry, data::GLTGRPP::def(), &postedEntry);
    postedEntry.GroupID = groupId;
    postedEntry.Posted = 1;
    if (posted.tryInsert() != 0)
        logError(run, "Error Inserting GLTGrpP record, MakeGLTGrpP02", "MakeGLTGrpP02");

    // Built after the id is restored, so that the messages show the batch id and the posted id.
    const std::string owner = movedOwner("GLTG:GroupID", entry.GroupID, postedEntry.GroupID);
    logNoteMove(run, moveNotes(run.session, "GLTG", entry.GroupID, "GLTP", postedEntry.GroupID), "MakeGLTGrpP03",
                "MakeGLTGrpP04", owner);
    if (const int code = moveAttachments(run.session, "GLTransGroup", entry.GroupID, "GLTGrpP", postedEntry.GroupID))
        logError(run, "Images Write Error" + std::to_string(code) + ", MakeGLTGrpP05" + owner, "MakeGLTGrpP05");
}

void MakeGLTransRecord(PostingRun& run, std::int32_t nextGLRecordId)
{
    const data::GLTRANSB::Record& batchLine = run.session.rec<data::GLTRANSB>();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    // The batch line's own id, entry and reconciliation row stay behind; the quantity takes four
    // places.
    data::copyByName(data::GLTRANSB::def(), &batchLine, data::GLTRANS::def(), &line);
    // The copy has just brought the batch line's RecordID, so the caller's number must be set
    // after it. The record is only filled here, not inserted.
    line.RecordID = nextGLRecordId;
    line.GroupID = run.session.rec<data::GLTGRPP>().GroupID;
    line.Posted = 0;
    // A status the batch line already carries is kept; only an empty one becomes "N".
    if (line.ClearedStatus.empty())
        line.ClearedStatus = "N";

    const NoteMove moved = moveNotes(run.session, "GLTransB", batchLine.RecordID, "GLTrans", nextGLRecordId);
    logNoteMove(run, moved, "MakeGLTransRecord01", "MakeGLTransRecord02",
                movedOwner("GLTB:RecordID", batchLine.RecordID, nextGLRecordId));
}

} // namespace corlane::cormisc
