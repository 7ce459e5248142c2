/*
 * Gathers the lines of one journal into rows with totals, under a header taken from its posted
 * group, words the texts shown with them, and attaches files to that group. Loading runs in two
 * passes: the lines are first copied out of the table, then the header and rows are built, because
 * both of those steps reuse the session's GLTRANS buffer. The header carries the group id that is
 * written into each new IMAGES row, so it must be filled before files are attached. The read-only
 * refusal and the attach question are only built here; showing them is left to the caller.
 */
#include "cormisc/overview/accounting/GLJournal.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FileHelpers.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/GLTGRPP.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cormisc/frame/attachments/AttachmentFileKinds.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "cormisc/frame/calculations/GLTransDescription.h"
#include "cormisc/overview/accounting/TransactionViewer.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/IniFile.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <array>
#include <filesystem>
#include <map>

namespace corlane::cormisc {

namespace gl_journal_detail {

// The line's own description is not carried over: the header's description stays blank and
// fromGroup stays false until readHeader finds the group row.
GLJournalHeader headerFromLine(const data::GLTRANS::Record& line)
{
    GLJournalHeader header;
    header.groupId = line.GroupID;
    header.fiscalPeriod = static_cast<std::uint16_t>(line.FiscalPeriod.toInt());
    header.fpLabel = line.FiscalPeriodLabel.str();
    header.date = line.TransDate;
    header.journalId = line.JournalID.str();
    header.journalNo = line.JournalNo.toInt();
    return header;
}

// The header of the line's group; a line id that names no line (0 from a caller without a
// highlighted line) takes the journal's first line.
GLJournalHeader readHeader(data::Session& session, std::int32_t lineId, const data::GLTRANS::Record* firstLine)
{
    data::Table<data::GLTRANS>& lines = readyTable<data::GLTRANS>(session);
    lines.clear();
    lines.rec().RecordID = lineId;
    // With neither a matching id nor a first line, the header is built from the cleared buffer.
    if (lines.tryFetch(data::GLTRANS::KeyRecordID) != 0) {
        lines.clear();
        if (firstLine != nullptr)
            lines.rec() = *firstLine;
    }
    GLJournalHeader header = headerFromLine(lines.rec());
    data::Table<data::GLTGRPP>& groups = readyTable<data::GLTGRPP>(session);
    groups.clear();
    groups.rec().GroupID = lines.rec().GroupID;
    // The group's values replace those of the line. If the fetch fails, the line's values stand
    // and fromGroup tells the caller so. The group id is the line's in both cases.
    if (groups.tryFetch(data::GLTGRPP::KeyGroupID) == 0) {
        const data::GLTGRPP::Record& group = groups.rec();
        header.fromGroup = true;
        header.fiscalPeriod = static_cast<std::uint16_t>(group.FISCALPERIOD);
        header.fpLabel = group.FPLabel.str();
        header.date = group.DATE;
        header.journalId = group.JournalID.str();
        header.journalNo = group.JOURNALNO.toInt();
        header.description = group.Description.str();
    }
    return header;
}

Message plain(const char* text)
{
    Message message;
    message.text = text;
    return message;
}

} // namespace gl_journal_detail

std::string glJournalTitle(std::string_view journalId, std::int64_t journalNo)
{
    // Each phrase brings its own leading space, because the title puts none after "of". "A/P" with
    // number 57 gives "General Ledger Summary of Accounts Payable Posting (Journal No. 57)"; an
    // unlisted kind gives "General Ledger Summary of Posting (Journal No. 57)".
    static const std::map<std::string, const char*, std::less<>> Phrases = {
        {"G/J", " General Ledger Posting"}, {"A/P", " Accounts Payable Posting"},
        {"S/J", " Receivables Posting"},    {"C/R", " Receipts Posting"},
        {"P/R", " Payroll Posting"},        {"I/N", " Inventory  Posting"},
        {"E/C", " Equipment Usage Log Posting"}, {"J/C", " Job Closing Posting"},
    };
    // The kind is clipped but not upper-cased, so "a/p" misses the table and gets the plain
    // phrase.
    const auto found = Phrases.find(clip(journalId));
    const char* phrase = found != Phrases.end() ? found->second : " Posting";
    return std::string("General Ledger Summary of") + phrase + " (Journal No. " + std::to_string(journalNo) + ")";
}

std::string glJournalDisbursement(std::string_view subsidiaryId, std::string_view jobId, std::string_view costCode,
                                  std::string_view costType, std::string_view groupCode, std::string_view changeOrder,
                                  std::string_view equipmentId, std::string_view costCategory)
{
    const std::string kind = upper(clip(subsidiaryId));
    // Cost code, type and group run together without spaces: job "1204", code "0310", type "L",
    // group "2" and change order "5" read "Job 1204 0310L2 5". With a blank change order the text
    // ends in a space.
    if (kind == "J")
        return "Job " + clip(jobId) + " " + clip(costCode) + clip(costType) + clip(groupCode) + " " + clip(changeOrder);
    if (kind == "E")
        return "Equipment " + clip(equipmentId) + " " + clip(costCategory);
    return "None";
}

int loadGLJournal(data::Session& session, std::int64_t journalNo, std::int32_t lineId, GLJournal& journal)
{
    using namespace gl_journal_detail;
    // Everything is collected here and moved into the caller's journal at the end, so a failed
    // read leaves that journal as it was.
    GLJournal read;
    const data::TableDef& GLTRANS = data::GLTRANS::def();
    data::View view(session, GLTRANS);
    view.setOrder(data::GLTRANS::KeyJournalNo);
    view.setRange({data::FieldValue(journalNo)});
    std::vector<data::GLTRANS::Record> lines;
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0)
        lines.push_back(session.rec<data::GLTRANS>());
    view.close();
    // RecordNotAvailable is the normal end of the range; any other code is a real error. A journal
    // without lines therefore still answers 0, with no rows.
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    read.header = readHeader(session, lineId, lines.empty() ? nullptr : &lines.front());
    // Remembers the answer for each employee, so payrollLineMasked is asked once per employee
    // however many lines of the journal name the same one. Lines with employee 0 skip the question
    // and stay unmasked.
    std::map<std::uint32_t, bool> maskedEmployees;
    for (const data::GLTRANS::Record& line : lines) {
        GLJournalRow row;
        row.recordId = line.RecordID;
        row.account = line.AccountNumber.str();
        row.lineNo = line.LineNo.toInt();
        row.transDate = line.TransDate;
        row.checkNo = line.CheckNo.str();
        if (line.EmployeeID != 0) {
            const auto known = maskedEmployees.find(line.EmployeeID);
            row.masked = known != maskedEmployees.end() ? known->second
                                                        : (maskedEmployees[line.EmployeeID] =
                                                               payrollLineMasked(session, line.EmployeeID));
        }
        if (row.masked) {
            row.description = clip(line.Description.str());
            read.anyMasked = true;
        } else {
            // GLTRANSDESCRIPTION is handed only the session, so the line has to be put back into
            // the buffer first. Its text is taken from GLTRANSDESC at once, before the next line's
            // call replaces it.
            session.rec<data::GLTRANS>() = line;
            GLTRANSDESCRIPTION(session);
            row.description = clip(session.globals().GLTRANSDESC.str());
        }
        // A line whose side is neither D nor C is still listed, but with both amounts zero and
        // counted in neither total.
        const std::string side = upper(clip(line.CreditDebit.str()));
        if (side == "D") {
            row.debit = line.Amount;
            read.totalDebits += line.Amount;
        } else if (side == "C") {
            row.credit = line.Amount;
            read.totalCredits += line.Amount;
        }
        row.disbursement = glJournalDisbursement(line.SubsidiaryID.str(), line.JobID.str(), line.CostCode.str(),
                                                 line.CostType.str(), line.GroupCode.str(), line.ChangeOrder.str(),
                                                 line.EquipmentID.str(), line.CostCategory.str());
        // The size before the push is the index this row is about to get. Line id 0 means no line
        // was chosen, which leaves the first row highlighted.
        if (lineId != 0 && line.RecordID == lineId)
            read.highlighted = read.rows.size();
        read.rows.push_back(std::move(row));
    }
    journal = std::move(read);
    return 0;
}

std::optional<Message> glReadOnlyRefusal(data::Session& session)
{
    if (session.globals().GLREADONLY == 0)
        return std::nullopt;
    Message message;
    message.caption = "Insufficient Access";
    message.icon = MessageIcon::Information;
    message.text = "User " + clip(session.globals().USERID.str()) +
                   " has read only privileges|in the General Ledger module.";
    return message;
}

Message attachDroppedQuestion(std::size_t files)
{
    Message message;
    message.caption = "Attach?";
    message.icon = MessageIcon::Question;
    message.buttons = "&Yes|&No";
    // The plural starts at two files; a count of 0 would read "this file".
    message.text = std::string("Would you like to attach ") + (files > 1 ? "these files" : "this file") +
                   "|to this Journal?";
    return message;
}

std::string journalAttachmentCaption(data::Session& session, const GLJournalHeader& header, std::string_view file)
{
    const IniFile setup(std::filesystem::path(clip(session.globals().INIPATH.str())) / "CNSetup.ini");
    const std::string choice = clip(setup.get("Darnmoor Corlane", "AttachmentCaption", "F"));
    // Upper-casing lets "f" count as the default too. Either form of caption is cut to 50
    // characters.
    if (upper(choice) == "F")
        return left(attachmentFileCaption(file), 50);
    // Kind "C/R", number 88 and description "May deposits" give "C/R 88 May deposits"; a blank
    // description leaves "C/R 88".
    std::string caption = clip(header.journalId) + " " + std::to_string(header.journalNo);
    if (!clip(header.description).empty())
        caption += " " + clip(header.description);
    return left(caption, 50);
}

std::int32_t attachJournalFiles(data::Session& session, const GLJournalHeader& header,
                                const std::vector<std::string>& files)
{
    using namespace gl_journal_detail;
    MessagePort& messages = session.context().messages();
    data::Table<data::IMAGES>& images = readyTable<data::IMAGES>(session);
    std::int32_t last = 0;
    for (const std::string& file : files) {
        // Clearing comes before numbering and filling, so nothing of the previous file's row
        // carries over into this one.
        images.clear();
        if (images.tryPrimeAutoInc() != 0) {
            messages.ask(plain((session.errorText() + " Autoincrementing Images").c_str()));
            continue; // a row without its own id would take another's documents
        }
        data::IMAGES::Record& row = images.rec();
        // Type and group id together tie the row to the journal group; StringID is left blank
        // because the owner is known by number.
        row.Type = JournalAttachmentType;
        row.NumericID = header.groupId;
        row.StringID = "";
        row.Filename = file;
        row.Caption = journalAttachmentCaption(session, header, file);
        row.ImageType = emailAttachmentKind(file);
        row.FileDate = data::getFileDate(file);
        row.FileTime = data::getFileTime(file);
        // Date and time are replaced separately, each only when the file gave 0 for it.
        if (row.FileDate == 0)
            row.FileDate = session.context().today();
        if (row.FileTime == 0)
            row.FileTime = session.context().clock();
        if (images.tryInsert() != 0) {
            messages.ask(plain("Error Inserting Images"));
            continue;
        }
        // Set only after a successful insert, so a later file that fails does not disturb the id
        // answered for the last one attached. The store call that follows gets no row argument and
        // depends on this row still being in the buffer.
        last = images.rec().RecordID;
        storeImageFile(session); // a failed store has shown its message; the row stays attached
    }
    return last;
}

} // namespace corlane::cormisc
