#pragma once
// The G/L summary of one posting (OVBrowseGLJournal): every general-ledger line of a journal
// under the header of its posted journal group, with their debit and credit totals; the
// attachments a user adds to the journal group go in here too.

#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/MessagePort.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The owner words of a posted journal group's attachments and notes.
inline constexpr const char* JournalAttachmentType = "GLTGrpP";
inline constexpr const char* JournalNoteKind = "GLTP";

// "General Ledger Summary of" + the phrase of the journal kind + " (Journal No. n)".
std::string glJournalTitle(std::string_view journalId, std::int64_t journalNo);

// Where the line's cost went: "Job " and the job line, "Equipment " and the unit and category,
// "None" for a line of neither.
std::string glJournalDisbursement(std::string_view subsidiaryId, std::string_view jobId, std::string_view costCode,
                                  std::string_view costType, std::string_view groupCode, std::string_view changeOrder,
                                  std::string_view equipmentId, std::string_view costCategory);

struct GLJournalHeader {
    std::int16_t groupId = 0; // the posted group; 0 when the line has none
    bool fromGroup = false;   // false: built from the line, the group row being missing
    std::uint16_t fiscalPeriod = 0;
    std::string fpLabel;
    Date date = 0;
    std::string journalId;
    std::int64_t journalNo = 0;
    std::string description;
};

struct GLJournalRow {
    std::int32_t recordId = 0;
    std::string account;
    std::int64_t lineNo = 0;
    Date transDate = 0;
    std::string description; // the source text and the line's own description
    std::string checkNo;
    std::string disbursement;
    Decimal debit;
    Decimal credit;
    bool masked = false; // a payroll line the user may not see: only its own description shows
};

struct GLJournal {
    GLJournalHeader header;
    std::vector<GLJournalRow> rows;
    Decimal totalDebits;
    Decimal totalCredits;
    bool anyMasked = false;     // the posting reports then stay closed to this user
    std::size_t highlighted = 0; // the row of the line id, else the first
};

// The header of the group of line `lineId` and every line of journal `journalNo` in the
// journal-number key's order. Answers 0 or the read's error code.
int loadGLJournal(data::Session& session, std::int64_t journalNo, std::int32_t lineId, GLJournal& journal);

// The refusal of a user who may only read the general ledger (GLREADONLY); none otherwise.
std::optional<Message> glReadOnlyRefusal(data::Session& session);

// The question asked before files dropped on the window are attached.
Message attachDroppedQuestion(std::size_t files);

// The caption of a new attachment of the journal: by the "AttachmentCaption" setting of
// CNSetup.ini, "F" (the default) the file's name; any other value names the journal.
std::string journalAttachmentCaption(data::Session& session, const GLJournalHeader& header, std::string_view file);

// Attaches each file to the journal group: a numbered IMAGES row per file and its document put
// into the attachments store. A file whose row cannot be numbered or inserted is reported and
// skipped; the others are still attached. Answers the record id of the last row attached (0 for
// none).
std::int32_t attachJournalFiles(data::Session& session, const GLJournalHeader& header,
                                const std::vector<std::string>& files);

} // namespace corlane::cormisc
