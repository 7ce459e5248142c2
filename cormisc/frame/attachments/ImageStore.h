#pragma once
// The attachments store: moves the document of the IMAGES row in the session's buffer between
// the user's disk and the store that GLO:OWNER chooses: the row's own BLOB (GLO:OWNER not blank)
// or the zip archives in DATAPATH (blank). Every change of an archive is made under the
// archive's lock and replaces it whole, so two stations storing into the same archive both keep
// their members, and a failed write leaves the archive as it was.
//
//   StoreImageFile     STOREIMAGEFILE: IMG:Filename becomes the row's document; an IMG:String2
//                      of the form first:last deletes the row in the buffer and stores the
//                      documents of rows first to last instead
//   ExtractImageFile   EXTRACTIMAGEFILE: PDFFILENAME becomes the working copy of the document
//                      (APPDATAFOLDER/Darnmoor/member), else the source file when it still
//                      exists, else blank
//   RemoveImageFile    REMOVEIMAGEFILE: the row's member leaves its archive (the BLOB store
//                      keeps the document in the row, which the caller deletes)
//   GetDocFileName     GETDOCFILENAME: JOBFIELD's word becomes an archive name of an earlier
//                      scheme
//
// A store or removal that fails shows a message naming the file and the reason; the row and the
// store keep what they held. Storing and removing test the user's right to change attachments
// (AttachmentRights.h) themselves, whoever calls them. Extracting from an archive that is
// damaged says so and gives no file, where a missing archive or member falls back to the source
// file; a working copy whose path is longer than PDFFILENAME is refused, not cut. Each exported
// procedure throws fw::ProcedureFailed after such a failure's message, so that a caller by name
// can tell it from a run to its end; STOREIMAGEFILE called by name on a row whose source file
// does not exist says so and fails the same way.

#include <filesystem>
#include <string_view>

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

// The exported procedures (registered by name in AttachmentProcedures).
void StoreImageFile(data::Session& session, fw::WindowEnvironment& environment);
void ExtractImageFile(data::Session& session, fw::WindowEnvironment& environment);
void RemoveImageFile(data::Session& session, fw::WindowEnvironment& environment);
void GetDocFileName(data::Session& session, fw::WindowEnvironment& environment);

// The same work for callers in the library, answering 0 when the document was stored (or there
// was nothing to store: a missing file is no error), removed or handed out in PDFFILENAME (the
// working copy, or the fallback), else the error code after its message: AccessDenied for a user
// without the right, ValueDoesNotFit for a working copy's path too long for PDFFILENAME, the zip
// kit's code for a damaged archive.
int storeImageFile(data::Session& session);
int removeImageFile(data::Session& session);
int extractImageFile(data::Session& session);
// The same, the working copy made in `folder` (a viewer's private folder) instead of the
// user's work folder.
int extractImageFileInto(data::Session& session, const std::filesystem::path& folder);

// A row's document replaced by another file (a file dropped on the row in change mode, a
// retrieve): the buffer holds the row with IMG:Filename naming the new file; `previousFilename`
// is the file the stored document came from. The new document is stored first and the previous
// member removed only once it is, in one change of the archive, so a failed store leaves the
// previous document in place. 0, or the error code after its message.
int replaceImageFile(data::Session& session, std::string_view previousFilename);

} // namespace corlane::cormisc
