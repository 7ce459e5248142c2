/*
 * Selects the notes a report prints and builds its title, description and export lines.
 * SelectNotesToPrint either copies the highlighted note, fetches the tagged ones by id, or walks
 * one owner's notes by key with an optional date range. The selection moves the NOTES buffer,
 * while the description is read from the owner records already in the session, so the caller must
 * have loaded the right one beforehand.
 */
#include "cormisc/organiser/NotesPrintSelection.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <cstdio>
#include <utility>

namespace corlane::cormisc {

namespace {

std::string number(long long value)
{
    return std::to_string(value);
}

// Date 0 means no date and gives blank text.
std::string shortDate(Date date)
{
    return date == 0 ? std::string() : clip(left(format(Decimal(date), "@d01"), 10));
}

// Two-digit month and day and the four-digit year, as the export's readers expect them.
std::string longDate(Date date)
{
    if (date == 0)
        return {};
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", monthOf(date), dayOf(date), yearOf(date));
    return text;
}

// Both ends of the range belong to it. The dates matter only for the Dates type; the other types
// ignore whatever the options still hold.
bool inRange(const data::NOTES::Record& note, const NotesPrintOptions& options)
{
    return options.printType != NotesPrintType::Dates
           || (options.dateFrom <= note.Date && note.Date <= options.dateTo);
}

int ownerNotes(data::Session& session, const NotesPrintOptions& options, std::string_view kind,
               std::string_view entityId, std::vector<data::NOTES::Record>& notes)
{
    data::Table<data::NOTES>& table = session.access<data::NOTES>();
    const std::string kindText = clip(kind);
    const std::string id = clip(sub(entityId, 1, 20));
    // The two fields are the leading parts of KeyEntityID, and setPrefix is told to use 2 of them;
    // clearing first keeps old values out of the rest of the buffer.
    table.clear();
    table.rec().Filename = kindText;
    table.rec().EntityID = id;
    int code = table.setPrefix(data::NOTES::KeyEntityID, 2);
    while (code == data::ErrorCode::Ok && (code = table.tryNext()) == data::ErrorCode::Ok) {
        const data::NOTES::Record& note = table.rec();
        // The first note of another owner ends the walk. The code is still Ok then, so this counts
        // as a normal end.
        if (clip(note.Filename.str()) != kindText || clip(note.EntityID.str()) != id)
            break;
        // The note is a reference into the table buffer, which the next read overwrites; push_back
        // keeps a copy.
        if (inRange(note, options))
            notes.push_back(note);
    }
    // Running out of records is the normal end for the last owner in the key, and for an owner
    // without notes.
    return code == data::ErrorCode::RecordNotAvailable ? data::ErrorCode::Ok : code;
}

// An id that appears twice in the tags is printed twice. An error other than a missing note stops
// the loop, with the notes found so far left in the list.
int taggedNotes(data::Session& session, const std::vector<std::int32_t>& tags, std::vector<data::NOTES::Record>& notes)
{
    data::Table<data::NOTES>& table = session.access<data::NOTES>();
    for (const std::int32_t id : tags) {
        table.clear();
        table.rec().RecordID = id;
        const int code = table.tryFetch(data::NOTES::KeyRecordID);
        if (code == data::ErrorCode::Ok)
            notes.push_back(table.rec());
        else if (code != data::ErrorCode::RecordNotFound)
            return code;
    }
    return data::ErrorCode::Ok;
}

std::string customerLine(data::Session& session)
{
    const data::ARCUST::Record& customer = session.rec<data::ARCUST>();
    return "Customer (" + number(customer.CUSTOMERID) + ") " + clip(customer.CustomerName.str());
}

std::string employeeLine(data::Session& session)
{
    const data::PREMP::Record& employee = session.rec<data::PREMP>();
    return "Employee (" + number(employee.EmployeeID) + ") " + clip(employee.FullName.str());
}

} // namespace

// The caller gets a reference to the one static copy, so changes made through it, including the
// exchange of dates in SelectNotesToPrint, are still there at the next call.
NotesPrintOptions& ProgramNotesPrintOptions()
{
    static NotesPrintOptions options;
    return options;
}

// A word outside the table is returned clipped but otherwise unchanged, so "ARCust" stays "ARCust"
// and "EmployeeH" selects notes filed under that very kind.
std::string NotesKindOfMode(std::string_view mode)
{
    static const std::pair<std::string_view, std::string_view> modes[] = {
        {"Customer", "ARCust"}, {"Vendor", "APVendor"}, {"Employee", "PREmp"},
        {"Job", "JCHeader"},    {"PO", "POMaster"},     {"GLTransGro", "GLTG"}};
    const std::string clipped = clip(mode);
    for (const auto& [word, kind] : modes)
        if (clipped == word)
            return std::string(kind);
    return clipped;
}

int SelectNotesToPrint(data::Session& session, NotesPrintOptions& options, std::string_view mode,
                       std::string_view entityId, const std::vector<std::int32_t>& tags,
                       const data::NOTES::Record& highlighted, std::vector<data::NOTES::Record>& notes)
{
    notes.clear();
    switch (options.printType) {
    case NotesPrintType::Highlighted:
        notes.push_back(highlighted);
        return data::ErrorCode::Ok;
    case NotesPrintType::Tagged:
        return taggedNotes(session, tags, notes);
    case NotesPrintType::Dates:
        // The exchange has to come before ownerNotes runs, because inRange matches nothing when
        // the first date is the later one. From 03/09 to 03/01 becomes 03/01 to 03/09.
        if (options.dateFrom > options.dateTo)
            std::swap(options.dateFrom, options.dateTo);
        break;
    case NotesPrintType::All:
        break;
    }
    return ownerNotes(session, options, NotesKindOfMode(mode), entityId, notes);
}

// Both the overview windows' words and the note kinds are accepted, since the mode arrives here
// without passing through NotesKindOfMode. "PO" and "POMaster" have no line and give blank text.
std::string NotesDescriptionLine(data::Session& session, std::string_view mode)
{
    const std::string clipped = clip(mode);
    if (clipped == "Customer" || clipped == "ARCust")
        return customerLine(session);
    if (clipped == "Vendor" || clipped == "APVendor") {
        const data::APVENDOR::Record& vendor = session.rec<data::APVENDOR>();
        return "Vendor (" + number(vendor.VendorID) + ") " + clip(vendor.VendorName.str());
    }
    if (clipped == "Job" || clipped == "JCHeader") {
        const data::JCHEADER::Record& job = session.rec<data::JCHEADER>();
        return "Job (" + clip(job.JobID.str()) + ") " + clip(job.JobName.str());
    }
    // The employment history describes the same employee record as the plain employee notes.
    if (clipped == "Employee" || clipped == "EmployeeH" || clipped == "PREmp")
        return employeeLine(session);
    if (clipped == "GLMaster") {
        const data::GLMASTER::Record& account = session.rec<data::GLMASTER>();
        return "General Ledger Account (" + clip(account.AccountNumber.str()) + ") " + clip(account.Description.str());
    }
    if (clipped == "GLTransGro" || clipped == "GLTG")
        return "Unposted Transactions dated " + shortDate(session.rec<data::GLTRANSGROUP>().Date);
    return {};
}

// Equal dates give the single-day wording. An exchanged range reads correctly only if the dates
// are taken from the options after SelectNotesToPrint has run.
std::string NotesDateRangeText(Date from, Date to)
{
    if (from == to)
        return "   Notes Entered On " + shortDate(from);
    return "   Notes Entered Between " + shortDate(from) + " and " + shortDate(to);
}

std::string NotesReportTitle(std::string_view mode)
{
    return clip(mode) == "EmployeeH" ? "Employment History" : "Notes";
}

std::vector<std::string> NotesExportHead(std::string_view company, std::string_view mode, std::string_view description)
{
    const bool history = clip(mode) == "EmployeeH";
    return {clip(company), NotesReportTitle(mode), std::string(description), "",
            history ? "Date\tHeading\tType\tNew Wage\tNote Body" : "Date\tHeading\tNote Body"};
}

// The tabs follow the three-column heading of NotesExportHead. A note without a date still starts
// with a tab, which keeps heading and text in their columns.
std::string NoteExportLine(const data::NOTES::Record& note)
{
    return longDate(note.Date) + "\t" + clip(note.Heading.str()) + "\t" + clip(note.Note.str());
}

} // namespace corlane::cormisc
