#pragma once
// What the mail kit sends and where: one message (addresses as the user wrote them, the plain
// and HTML texts, files to attach by path) and the outgoing server with its security. Values
// only; SmtpSend.h sends them.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::kits {

enum class MailSecurity {
    None, // STARTTLS when the server offers it; the password only ever over an encrypted connection
    Ssl,  // TLS from the first byte (SMTPS)
    Tls,  // STARTTLS, required
};

struct MailServer {
    std::string host;
    std::uint16_t port = 0; // 0: the default of the security (25, or 465 with SSL)
    std::string user;       // blank: no authentication
    std::string password;
    MailSecurity security = MailSecurity::None;
    // A file of trusted certificate authorities in place of the system's roots; blank: the
    // system's.
    std::filesystem::path caFile;
};

struct MailMessage {
    std::string from;    // "Ann Lee <ann@x.com>" or a bare address
    std::string to;      // addresses, each bare or "Name <address>", separated by commas
    std::string cc;
    std::string subject;
    std::string plainText; // blank: no plain part
    std::string htmlText;  // blank: no HTML part
    std::vector<std::filesystem::path> attachments; // streamed from disk when sent
    bool requestReceipt = false; // a receipt is asked for, to the From address
};

// How a send ended: sent, or the reason it was not.
struct MailResult {
    bool sent = false;
    std::string error;
};

} // namespace corlane::kits
