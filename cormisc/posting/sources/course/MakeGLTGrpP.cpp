/*
 * Carries a general journal entry and its lines from the batch tables into the posted ones.
 * findBatchOwnerRecords looks once per kind for notes and attachments, and its result lets the
 * later moves skip kinds that are absent. MakeGLTGrpP must come before MakeGLTransRecord for the
 * same entry, because the lines take their GroupID from the GLTGRPP buffer it leaves filled. The
 * data passes through the session's record buffers, so those must still hold the same entry and
 * line when each function is called.
 */
#include "cormisc/posting/sources/course/MakeGLTGrpP.h"

#include "cordata/ErrorCodes.h"
#include "cordata/RecordCopy.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTGRPP.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/OwnerRecords.h"

#include <string>

namespace corlane::cormisc {

namespace {

// " - GLTG:GroupID=12 (40)": the batch owner and the posted one, as the move messages name them.
std::string movedOwner(std::string_view field, std::int64_t from, std::int64_t to)
{
    return " - " + std::string(field) + "=" + std::to_string(from) + " (" + std::to_string(to) + ")";
}

// A move with code 0 logs nothing. Otherwise readFailed picks both the wording and the tag, so the
// log tells whether a note could not be read or could not be written.
void logNoteMove(PostingRun& run, const NoteMove& moved, std::string_view readTag, std::string_view writeTag,
                 const std::string& owner)
{
    if (moved.code == 0)
        return;
    const std::string_view tag = moved.readFailed ? readTag : writeTag;
    logError(run, std::string(moved.readFailed ? "Notes Read Error" : "Notes Write Error") +
                      std::to_string(moved.code) + ", " + std::string(tag) + owner,
             tag);
}

// The owner kinds of the batch tables, as the moves below look for them.
constexpr const char* EntryNoteKind = "GLTG";
constexpr const char* EntryAttachmentType = "GLTransGroup";
constexpr const char* LineNoteKind = "GLTransB";

// Whether a note of the kind may be there: any note whose kind matches under the key's rule.
bool anyNoteOfKind(data::Session& session, std::string_view kind)
{
    data::Table<data::NOTES>& notes = session.access<data::NOTES>();
    if (notes.tryOpen() != 0)
        return true;
    // Only the kind is set and the prefix covers one key field, so the first row found answers for
    // every owner id.
    notes.clear();
    notes.rec().Filename = kind;
    if (notes.setPrefix(data::NOTES::KeyEntityID, 1) != 0)
        return true;
    const int code = notes.tryNext();
    // Only the not-available code shows that there is none; another error counts as held, so the
    // move is still tried and can report its own failure.
    return code != data::ErrorCode::RecordNotAvailable;
}

// Works like anyNoteOfKind, on IMAGES: a failed open or prefix answers true, so that attachments
// are not left behind unsought.
bool anyAttachmentOfType(data::Session& session, std::string_view type)
{
    data::Table<data::IMAGES>& images = session.access<data::IMAGES>();
    if (images.tryOpen() != 0)
        return true;
    images.clear();
    images.rec().Type = type;
    if (images.setPrefix(data::IMAGES::KeyTypeNumericID, 1) != 0)
        return true;
    const int code = images.tryNext();
    return code != data::ErrorCode::RecordNotAvailable;
}

} // namespace

BatchOwnerRecords findBatchOwnerRecords(data::Session& session)
{
    BatchOwnerRecords held;
    held.entryNotes = anyNoteOfKind(session, EntryNoteKind);
    held.entryAttachments = anyAttachmentOfType(session, EntryAttachmentType);
    held.lineNotes = anyNoteOfKind(session, LineNoteKind);
    return held;
}

void MakeGLTGrpP(PostingRun& run, const BatchOwnerRecords& held)
{
    const data::GLTRANSGROUP::Record& entry = run.session.rec<data::GLTRANSGROUP>();
    data::Table<data::GLTGRPP>& posted = run.session.access<data::GLTGRPP>();
    data::GLTGRPP::Record& postedEntry = posted.rec();

    posted.clear();
    if (posted.tryPrimeAutoInc() != 0)
        logError(run, "Error AutoIncrementing GLTGrpP, MakeGLTGrpP01", "MakeGLTGrpP01");
    // The new id is kept aside because the copy overwrites GroupID with the batch entry's. With
    // batch entry 12 and primed id 40, the copy puts 12 in the buffer and the line after it puts
    // 40 back.
    const std::int16_t groupId = postedEntry.GroupID;
    // The fields of the two tables are paired by name once: their declarations never change.
    static const data::RecordCopyPlan entryCopy(data::GLTRANSGROUP::def(), data::GLTGRPP::def());
    entryCopy.copy(&entry, &postedEntry);
    postedEntry.GroupID = groupId;
    postedEntry.Posted = 1;
    if (posted.tryInsert() != 0)
        logError(run, "Error Inserting GLTGrpP record, MakeGLTGrpP02", "MakeGLTGrpP02");

    if (!held.entryNotes && !held.entryAttachments)
        return;
    const std::string owner = movedOwner("GLTG:GroupID", entry.GroupID, postedEntry.GroupID);
    if (held.entryNotes)
        logNoteMove(run, moveNotes(run.session, EntryNoteKind, entry.GroupID, "GLTP", postedEntry.GroupID),
                    "MakeGLTGrpP03", "MakeGLTGrpP04", owner);
    if (!held.entryAttachments)
        return;
    if (const int code = moveAttachments(run.session, EntryAttachmentType, entry.GroupID, "GLTGrpP", postedEntry.GroupID))
        logError(run, "Images Write Error" + std::to_string(code) + ", MakeGLTGrpP05" + owner, "MakeGLTGrpP05");
}

void MakeGLTransRecord(PostingRun& run, std::int32_t nextGLRecordId, const BatchOwnerRecords& held)
{
    const data::GLTRANSB::Record& batchLine = run.session.rec<data::GLTRANSB>();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    // The batch line's own id, entry and reconciliation row stay behind; the quantity takes four
    // places.
    // The fields of the two tables are paired by name once: their declarations never change.
    static const data::RecordCopyPlan lineCopy(data::GLTRANSB::def(), data::GLTRANS::def());
    lineCopy.copy(&batchLine, &line);
    // These values are set after the copy so that nothing taken over by name from the batch line
    // replaces them.
    line.RecordID = nextGLRecordId;
    line.GroupID = run.session.rec<data::GLTGRPP>().GroupID;
    line.Posted = 0;
    if (line.ClearedStatus.empty())
        line.ClearedStatus = "N";

    if (!held.lineNotes)
        return;
    // The notes are pointed at nextGLRecordId before the caller adds the line, so the row must be
    // added under that same id.
    const NoteMove moved = moveNotes(run.session, LineNoteKind, batchLine.RecordID, "GLTrans", nextGLRecordId);
    logNoteMove(run, moved, "MakeGLTransRecord01", "MakeGLTransRecord02",
                movedOwner("GLTB:RecordID", batchLine.RecordID, nextGLRecordId));
}

} // namespace corlane::cormisc
