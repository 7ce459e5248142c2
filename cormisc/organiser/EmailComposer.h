#pragma once
// The rules of the e-mail composer that need no window: the mode a caller opens it in, the
// recipient a "Email to" text names, the sender's name and From text, the From check, the
// header check, the typographic quotes, the merge fields and the attachment lists.

#include "runtime/Dates.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

// 'X' a new message (to the recipient REPORTFILTER names, or the FileCabinet's files), 'R' a
// resend and 'F' a forward of a logged message; ' ' for a text that names none of them.
char emailModeOf(std::string_view reportFilter);
// True for "Email FileCabinet" (leading blanks ignored).
bool isFileCabinetMode(std::string_view reportFilter);

// Characters 10 to 209 of the "Email to ..." text with every comma removed
// ("Email to Lee, Ann <ann@x.com>" gives "Lee Ann <ann@x.com>").
std::string recipientOfFilter(std::string_view reportFilter);

// "FW: " before a logged subject that does not already begin with "FW:".
std::string forwardSubject(std::string_view subject);

// The user's name: first name, a blank, the middle initial and ". " when there is one, the last
// name (50 characters).
std::string senderName(std::string_view first, std::string_view middle, std::string_view last);
// The From text: the name, and " <address>" when the user has an address.
std::string fromText(std::string_view name, std::string_view address);

// The From check: the address (between the first "<" and the last character when the text
// holds ">", else the whole text), in capitals, must be one or more of letters, digits, "-",
// "." and "_", "@", one or more groups of such characters each followed by any one character,
// and two to four letters.
bool fromAddressValid(std::string_view from);

// The name of the first header field (From, To, CC, Subject) that holds a CR or an LF; blank
// when none does.
std::string headerFieldWithLineBreak(std::string_view from, std::string_view to, std::string_view cc,
                                     std::string_view subject);

// The four typographic quotes replaced by straight ones.
std::string straightenQuotes(std::string_view text);

// "{Date}" becomes today as mm/dd/yy and "{User Name}" the user's name; any other name, or one
// whose value is blank, stays as written, braces included; a "{" with no "}" after it and the
// rest of the text stay unchanged.
std::string mergeFields(std::string_view text, std::string_view userName, Date today);

// The files of the Attach field: names separated by "," and blanks.
std::vector<std::filesystem::path> attachmentFiles(std::string_view list);
// The Attach field with `files` appended, entries separated by ", ", no leading blank.
std::string appendAttachments(std::string_view list, const std::vector<std::string>& files);

// The attachment list as the log keeps it: one name, or several each in double quotes joined
// by ", ".
std::string loggedAttachmentList(const std::vector<std::filesystem::path>& files);
// Its names again: a list that does not begin with a double quote is one name; otherwise each
// name stands between double quotes.
std::vector<std::string> loggedAttachmentNames(std::string_view list);

} // namespace corlane::cormisc
