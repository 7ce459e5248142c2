#pragma once
// What a purged record leaves behind in the shared tables: its notes (NOTES of the record's
// file, the entity id read as a number), its attachment rows (IMAGES of the record's type), and
// the removal of those attachments' documents, which the purge records in PURGEFILE to be done
// after its commit.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

class PurgeRun;

// The attachment rows a purge removed: the row's id and its document's file.
using PurgedImages = std::vector<std::pair<std::int32_t, std::string>>;

// Removes the notes of file `kind` ("APInv") whose entity id, read as a number, is `owner`;
// false when a removal failed (told, naming `row`).
bool removeOwnedNotes(PurgeRun& run, const char* kind, std::int64_t owner, const std::string& row);

// Removes the attachment rows of type `type` ("GLTrans") of record `owner`, adding each to
// `removed`; false when a removal failed (told, naming `row`).
bool removeOwnedImages(PurgeRun& run, const char* type, std::int32_t owner, const std::string& row,
                       PurgedImages& removed);

// Inside the purge's transaction: one PURGEFILE row of kind "I" for each removed attachment, its
// document to leave the archive after the commit; false when a row cannot be written (told).
bool recordRemovedImages(PurgeRun& run, const PurgedImages& removed);

} // namespace corlane::cormisc
