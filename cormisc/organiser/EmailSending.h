#pragma once
// The composer's work around the mail kit, without a window: what a message is opened with in
// each mode, the checks and text work before it is sent, and the log of a message once the
// server has taken it (the EMAILLOG row, an IMAGES row "EmailLog" for each attachment with the
// file stored, the "LastAddress" setting).

#include "framework/kits/MailMessage.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// What the window opens with.
struct EmailOpening {
    char mode = ' ';        // 'X', 'R', 'F' (emailModeOf), ' ' for none of them
    std::string to;
    std::string subject;
    std::string text;
    std::string attachments; // the Attach field
    // The copy of a logged attachment extracted for a resend or forward; removed at close.
    std::filesystem::path extractedCopy;
};

// Reads the mode from REPORTFILTER (and DECIMALVARIABLE), and what the mode fills: the recipient,
// the FileCabinet's files (the current RXQUEUE entry), or the logged message with its first
// stored attachment extracted. Mode 'X' clears REPORTFILTER; 'R' and 'F' set DECIMALVARIABLE 0.
EmailOpening openEmailMessage(data::Session& session);

// What the user wrote.
struct ComposedEmail {
    std::string from;
    std::string to;
    std::string cc;
    std::string subject;
    std::string text;
    std::string attachments; // the Attach field
    bool html = false;
    bool requestReceipt = false;
};

// A message ready for the mail kit, or the reason it is refused (shown with its caption; the
// field named gets the focus).
struct PreparedEmail {
    bool refused = false;
    std::string refusal;
    std::string caption;
    std::string field; // "?EMAILFROM", "?EMAILTO", "?EMAILCC", "?EMAILSUBJECT"
    kits::MailMessage message;
};

PreparedEmail prepareEmail(const ComposedEmail& composed, const std::string& userName, std::int32_t today);

// How logging a sent message ended; each failure was told to the user.
struct EmailLogResult {
    bool logged = false;            // the EMAILLOG row was inserted
    std::int64_t recordId = 0;
    int attachmentsStored = 0;      // IMAGES rows inserted and their files stored
    int attachmentsSkipped = 0;     // rows whose id or insert failed, left out
};

// Logs a message the server took: "LastAddress" first (written in any case), then the row and
// its attachments.
EmailLogResult logSentEmail(data::Session& session, const kits::MailMessage& message);

// The failure text shown when the kit reports one: "Email(s) Failed to Send", CR LF CR LF, the
// kit's error without trailing blanks.
std::string emailFailureText(const std::string& error);

} // namespace corlane::cormisc
