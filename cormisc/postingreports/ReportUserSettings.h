#pragma once
// What the reports take from the current user's USERFILE row: the report font and the text of
// the e-mails that carry a report's PDF.

#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct ReportUserSettings {
    std::string fontName; // USR:ReportFontName, clipped
    int fontSize = 0;     // USR:ReportFontSize
    std::string emailText; // USR:EmailText, clipped
};

// The row of USERID; blanks and 0 when the user has none.
ReportUserSettings reportUserSettings(data::Session& session);

} // namespace corlane::cormisc
