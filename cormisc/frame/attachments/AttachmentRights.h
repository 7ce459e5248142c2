#pragma once
// Whether the current user may change attachments: the USERFILE row of USERID, its
// USR:EditAttachments not 0. A user without a row may only look at them, as one whose right is 0.

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

bool mayEditAttachments(data::Session& session);

} // namespace corlane::cormisc
