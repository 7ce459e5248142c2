#pragma once
// One message sent through the mail kit's worker thread while the caller's window waits in a
// local event loop (it keeps painting, with the busy cursor), for callers that need the answer
// before they go on (the report previewer's "Email Report (pdf)").

#include "framework/kits/MailMessage.h"

namespace corlane::cormisc {

kits::MailResult sendMailAndWait(const kits::MailServer& server, const kits::MailMessage& message);

} // namespace corlane::cormisc
