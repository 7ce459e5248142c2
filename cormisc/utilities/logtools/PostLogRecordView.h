#pragma once
// What the posting log's record viewers show of one POSTLOG row: its date and time in one text,
// its numbers (blank when zero), the caption for the request they were opened with, and the notes
// kept for the row's confirmation number. No Qt here.

#include "cordata/tables/NOTES.h"
#include "cordata/tables/POSTLOG.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The owner kind of a posting log row's notes.
inline constexpr const char* PostLogNoteKind = "PostLog";

// "mm/dd/yy" and the short time, two blanks between.
std::string postLogDateTimeString(Date date, Time time);

// A journal id or a count of users, blank when zero.
std::string postLogNumberText(std::int64_t number);
// The revision level with two decimals, blank when zero.
std::string postLogRevisionText(const Decimal& version);

// The caption of a viewer opened with the request; `backup` for the backup and restore viewer.
std::string postLogViewerTitle(bool backup, int request);

// The title the notes list is sent under.
std::string postLogNotesTitle(const data::POSTLOG::Record& row);

// The notes of every row sharing the confirmation number (a blank one included), in the order of
// the notes' owner key.
std::vector<data::NOTES::Record> postLogNotes(data::Session& session, std::string_view confirmationNo);

} // namespace corlane::cormisc
