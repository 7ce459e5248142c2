#pragma once
// Sends one message over SMTP with libcurl, on the calling thread: the MIME message (a plain
// and an HTML part, "7bit" where the text allows it and quoted-printable otherwise, attachments
// in base64 read from disk as they go out, so a large file is never held in memory), SMTPS for
// SSL and STARTTLS for TLS, the server's certificate and name checked against the system's
// roots or the server's CA file, AUTH when a user is given.
//
// With MailSecurity::None the connection is upgraded by STARTTLS when the server offers it; a
// password is never sent over an unencrypted connection: when the server offers no STARTTLS the
// message is offered without authentication, and a server that then insists on it refuses with
// a message that says why.

#include "framework/kits/MailMessage.h"

namespace corlane::kits {

MailResult sendMail(const MailServer& server, const MailMessage& message);

} // namespace corlane::kits
