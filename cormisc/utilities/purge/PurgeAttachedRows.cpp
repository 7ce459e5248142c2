/*
 * Clears the rows that hang on a purged record in two steps per table: a keyed scan notes the ids
 * of the matching rows, then each is fetched and removed by its id. removeOwnedImages also fills
 * the list that recordRemovedImages turns into PURGEFILE rows. A failure stops the work at once
 * through run.failed; rows already removed are not put back here, so undoing them is left to the
 * caller's transaction.
 */
#include "cormisc/utilities/purge/PurgeAttachedRows.h"

#include "cordata/Session.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PURGEFILE.h"
#include "cormisc/utilities/purge/PurgeFrame.h"

#include <cstdlib>

namespace corlane::cormisc {

bool removeOwnedNotes(PurgeRun& run, const char* kind, std::int64_t owner, const std::string& row)
{
    std::vector<std::int32_t> noteIds;
    data::Table<data::NOTES>& notes = run.session.access<data::NOTES>();
    notes.clear();
    notes.rec().Filename = kind;
    notes.setPrefix(data::NOTES::KeyEntityID, 1);
    // EntityID is text but is matched as a number: "12" and "0012" both belong to owner 12, and
    // text without a leading number reads as 0.
    while (notes.tryNext() == 0)
        if (std::atoll(std::string(notes.rec().EntityID.clip()).c_str()) == owner)
            noteIds.push_back(notes.rec().RecordID);
    for (const std::int32_t note : noteIds) {
        notes.clear();
        notes.rec().RecordID = note;
        if (notes.tryFetch(data::NOTES::KeyRecordID) != 0 || notes.tryRemove() != 0)
            return run.failed(" Deleting Notes", row);
    }
    return true;
}

bool removeOwnedImages(PurgeRun& run, const char* type, std::int32_t owner, const std::string& row,
                       PurgedImages& removed)
{
    PurgedImages found;
    data::Table<data::IMAGES>& images = run.session.access<data::IMAGES>();
    images.clear();
    images.rec().Type = type;
    images.rec().NumericID = owner;
    images.setPrefix(data::IMAGES::KeyTypeNumericID, 2);
    while (images.tryNext() == 0)
        found.emplace_back(images.rec().RecordID, images.rec().Filename.str());
    for (const auto& image : found) {
        images.clear();
        images.rec().RecordID = image.first;
        if (images.tryFetch(data::IMAGES::KeyRecordID) != 0 || images.tryRemove() != 0)
            return run.failed(" Deleting Images", row);
        // Added only after its row is gone, so the list never names an attachment whose removal
        // failed.
        removed.push_back(image);
        run.attachmentsRemoved = true;
    }
    return true;
}

bool recordRemovedImages(PurgeRun& run, const PurgedImages& removed)
{
    data::Table<data::PURGEFILE>& steps = run.session.access<data::PURGEFILE>();
    for (const auto& [id, file] : removed) {
        steps.clear();
        if (steps.tryPrimeAutoInc() != 0)
            return run.failed(" Adding PurgeFile", file);
        steps.rec().Kind = "I";
        // The IMAGES row no longer exists when the step is carried out, so the step itself keeps
        // the id and file name.
        steps.rec().ImageID = id;
        steps.rec().FinalFile = file;
        steps.rec().Date = run.session.context().today();
        steps.rec().Time = run.session.context().clock();
        if (steps.tryInsert() != 0)
            return run.failed(" Adding PurgeFile", file);
    }
    return true;
}

} // namespace corlane::cormisc
