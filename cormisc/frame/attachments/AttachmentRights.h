#pragma once
// Whether the current user may change attachments: the USERFILE row of USERID, its
// USR:EditAttachments not 0. A user without a row may only look at them, as one whose right is 0.
// The store's procedures test the right themselves, so that no caller (a form, `corlane call`)
// changes a document for a user who lacks it.

#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

bool mayEditAttachments(data::Session& session);

// "User " + USERID + " is not allowed to " + `what` + " attachments." (caption "Insufficient
// Access"), the form's own words for a refused insert ("insert") or delete ("delete").
void tellNotAllowedToEditAttachments(data::Session& session, std::string_view what);

// True when the user may change attachments; otherwise says so with `what` and answers false.
bool checkMayEditAttachments(data::Session& session, std::string_view what);

} // namespace corlane::cormisc
