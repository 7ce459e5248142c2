#pragma once
// The demonstration's attached documents. Each attachment row of host/demo/IMAGES.rows names a
// file of host/demo/documents, built into the program: the file is written into the company's
// "Scans" folder, the row is pointed at it there with its date and time, and the documents are
// kept in the attachments archives of the data folder, as the attachments form keeps them.

namespace corlane::data {
class Session;
}

namespace corlane::host {

// Answers 0 or the error code, with its text in the session.
int fillDemoAttachments(data::Session& session);

} // namespace corlane::host
