#pragma once
// What the notes report prints and how it describes it: the print options the print window
// keeps for the program's run, the notes they select, the description line that names the
// owner, and the export lines the report hands on.

#include "cordata/tables/NOTES.h"
#include "runtime/Dates.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

enum class NotesPrintType : std::uint8_t { Highlighted = 0, All = 1, Tagged = 2, Dates = 3 };

struct NotesPrintOptions {
    NotesPrintType printType = NotesPrintType::All;
    Date dateFrom = 0;
    Date dateTo = 0;
};

// The options of the print window, one copy for the program, so that it reopens with the last
// choice.
NotesPrintOptions& ProgramNotesPrintOptions();

// The kind of note a print mode selects: the overview windows print with the words "Customer",
// "Vendor", "Employee", "Job", "PO" and "GLTransGro", under which no note is filed; they mean
// the notes of "ARCust", "APVendor", "PREmp", "JCHeader", "POMaster" and "GLTG".
std::string NotesKindOfMode(std::string_view mode);

// The notes to print, in print order. Highlighted: `highlighted`; Tagged: the notes of the ids
// in `tags` in their order (an id without a note is skipped); All and Dates: the owner's notes
// by KeyEntityID, Dates only those dated within the options (exchanged first when From is later
// than To; the exchange stays in `options`). Answers 0 or the error code.
int SelectNotesToPrint(data::Session& session, NotesPrintOptions& options, std::string_view mode,
                       std::string_view entityId, const std::vector<std::int32_t>& tags,
                       const data::NOTES::Record& highlighted, std::vector<data::NOTES::Record>& notes);

// The description line of a print mode, from the record buffers the caller left (customer,
// vendor, job, employee, account, transaction group); blank for a mode it does not describe.
std::string NotesDescriptionLine(data::Session& session, std::string_view mode);

// "   Notes Entered On 03/05/27" or "   Notes Entered Between 03/01/27 and 03/09/27".
std::string NotesDateRangeText(Date from, Date to);

// The report's title: "Employment History" in the mode "EmployeeH", else "Notes".
std::string NotesReportTitle(std::string_view mode);

// The five head lines of the export: company, title, description (without the date range), an
// empty line, the column headings.
std::vector<std::string> NotesExportHead(std::string_view company, std::string_view mode, std::string_view description);

// One note's export line: "03/05/2027\tHeading\tNote" (an empty date when the note has none).
std::string NoteExportLine(const data::NOTES::Record& note);

} // namespace corlane::cormisc
