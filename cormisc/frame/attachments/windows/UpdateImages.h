#pragma once
// UpdateImages: the form of one attachment, a row of IMAGES (window "Form Images"), called with
// GLOBALREQUEST 1 insert, 2 change, 3 delete or 6 view; it answers in GLOBALRESPONSE.
//
//   insert  the owner comes in the globals: PDFFILENAME characters 1 to 15 the kind (IMG:Type),
//           16 to 65 the default caption, DECIMALVARIABLE the numeric id, the first 20 characters
//           of REPORTFILTER the text id. The row is added at once, so that its id is its own
//           before any document is stored under it, and the file dialog opens; Cancel takes the
//           row and its document away again
//   change, delete, view  the caller read the row into the IMAGES buffer
//
// A file chosen ("Retrieve New File") or dropped from the desktop becomes the row's document at
// once and the row is written back: Cancel does not bring the previous document back. The new
// document is stored before the previous one is removed, so a failed store keeps it. Several
// files chosen or dropped each get a new row of the same owner, and the form closes as cancelled
// (after a retrieve with GLOBALREPORTLIMIT 7727). "Open File" opens the document with the
// desktop's program; "Refresh File" (and OK after an "Open File") takes the source file in again.
// A user whose USR:EditAttachments is 0 may not insert or delete, and sees a change form with OK,
// the file buttons, "Set Defaults", the caption and dropping files refused.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

// GLOBALREPORTLIMIT after several files were retrieved at once.
inline constexpr int SeveralAttachmentsRetrieved = 7727;

void UpdateImages(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
