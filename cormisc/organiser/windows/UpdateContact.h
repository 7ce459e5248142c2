#pragma once
// UpdateContact: the form of one contact person of a vendor, customer or employee (a CONTACT
// row), called with GLOBALREQUEST 1, 2, 3 or 6 and the row (for an insert, at least its owner's
// id) in the buffer; it answers in GLOBALRESPONSE. The phone number is normalised when it is
// left; the statement box is offered only for a customer's contact; the send button e-mails the
// contact through the composer or, for a user whose server type is "None", the outside mail
// program. The form stays open and the row is not changed by sending.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
class PopupMenu;
}

namespace corlane::cormisc {

inline constexpr const char* UpdateContactName = "UpdateContact";

void UpdateContact(data::Session& session, fw::WindowEnvironment& environment, fw::PopupMenu& menu);

} // namespace corlane::cormisc
