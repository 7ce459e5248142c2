/*
 * Carries out the file work that a purge has noted as PURGEFILE rows, and removes each row once
 * its work is done. finishPurgeFileSteps reads the rows and sends each to its handler by Kind; a
 * step that fails keeps its row, so a later call tries it again. Journal archives are SQLite files
 * built from GLTARC rows by writeJournalArchive, which works on a staged copy and renames it into
 * place. Since a step can be repeated after its work was done but before its row went, the archive
 * writing is made to give the same result twice.
 */
#include "cormisc/utilities/purge/PurgeFileSteps.h"

#include "cordata/ColumnCodec.h"
#include "cordata/ColumnLayout.h"
#include "cordata/Dictionary.h"
#include "cordata/FaultInjector.h"
#include "cordata/FieldValue.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/GLTARC.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/PURGEFILE.h"
#include "cormisc/frame/attachments/AttachmentRights.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "cormisc/utilities/purge/PurgeImportLines.h"
#include "cormisc/utilities/purge/PurgePostingFiles.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"
#include "runtime/SharedFileModes.h"
#include "runtime/Strings.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <variant>
#include <system_error>

namespace corlane::cormisc {

namespace fs = std::filesystem;

namespace {

// SQLite does not enforce these declared types; they set the column's affinity. CHAR(n) gives text
// without a length check, while DATE and TIME are numeric, so the integers bound for them stay
// integers.
std::string archiveColumnType(const data::FieldDef& field)
{
    switch (field.type) {
    case data::FieldType::Decimal:
        // The integer of the amount's smallest unit (its field's places), as the company store
        // keeps it; the archive's column list gives the places.
        return "INTEGER";
    case data::FieldType::String:
        return "CHAR(" + std::to_string(field.width) + ")";
    case data::FieldType::Real:
        return "REAL";
    case data::FieldType::Date:
        return "DATE";
    case data::FieldType::Time:
        return "TIME";
    case data::FieldType::Blob:
        return "BLOB";
    default:
        return "INTEGER";
    }
}

// The order of this list matters: createArchiveTable makes its first field the primary key, and
// copyArchivedRows numbers its parameters by position. Both must be given the same list.
std::vector<const data::FieldDef*> journalFields()
{
    std::vector<const data::FieldDef*> fields;
    for (const data::FieldDef& field : data::GLTRANS::def().fields)
        if (!field.gap)
            fields.push_back(&field);
    return fields;
}

// Owns the SQLite connection. A failed open can still leave a handle, which why needs for the
// message and the destructor then closes.
class ArchiveDatabase {
public:
    ~ArchiveDatabase()
    {
        if (db_ != nullptr)
            sqlite3_close(db_);
    }

    std::string open(const fs::path& file)
    {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            return why("cannot be opened");
        return {};
    }
    bool execute(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
    sqlite3* handle() const { return db_; }
    std::string why(const char* what) const
    {
        return std::string(what) + ": " + (db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory");
    }
    // Clears the handle so that the destructor does not close it again. Statements must be
    // finalized before this, because sqlite3_close refuses a connection that still has one.
    void close()
    {
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

// Can run on a copy of an existing archive: tables already there are kept and known column entries
// are ignored. A whole-number field A followed by a text field B of width 10 gives "A INTEGER
// PRIMARY KEY, B CHAR(10)". The primary key is what lets copyArchivedRows skip rows the archive
// already holds.
std::string createArchiveTable(ArchiveDatabase& archive, const std::vector<const data::FieldDef*>& fields)
{
    std::string sql = "CREATE TABLE IF NOT EXISTS GLTRANS (";
    for (std::size_t at = 0; at < fields.size(); ++at)
        sql += (at == 0 ? "" : ", ") + std::string(fields[at]->name) + " " + archiveColumnType(*fields[at]) +
               (at == 0 ? " PRIMARY KEY" : "");
    sql += ")";
    if (!archive.execute(sql))
        return archive.why("the table cannot be made");
    // The columns described as the company store describes its own: type, digits, places, width.
    if (!archive.execute("CREATE TABLE IF NOT EXISTS corlane_columns (tbl TEXT NOT NULL, col TEXT NOT NULL, "
                         "type TEXT NOT NULL, digits INTEGER NOT NULL, places INTEGER NOT NULL, "
                         "width INTEGER NOT NULL, PRIMARY KEY (tbl, col))"))
        return archive.why("the column list cannot be made");
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(archive.handle(),
                           "INSERT OR IGNORE INTO corlane_columns (tbl, col, type, digits, places, width) "
                           "VALUES ('GLTRANS', ?1, ?2, ?3, ?4, ?5)",
                           -1, &statement, nullptr) != SQLITE_OK)
        return archive.why("the column list cannot be written");
    std::string problem;
    for (const data::FieldDef* field : fields) {
        const std::string_view type = data::typeNameOf(field->type);
        // A statement that has been stepped must be reset before it takes new values. Old bindings
        // survive the reset, but all five are set again here.
        sqlite3_reset(statement);
        sqlite3_bind_text(statement, 1, field->name.data(), static_cast<int>(field->name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, type.data(), static_cast<int>(type.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(statement, 3, field->digits);
        sqlite3_bind_int64(statement, 4, field->places);
        sqlite3_bind_int64(statement, 5, field->width);
        if (sqlite3_step(statement) != SQLITE_DONE) {
            problem = archive.why("the column list cannot be written");
            break;
        }
    }
    sqlite3_finalize(statement);
    return problem;
}

// The general way to bind a field, through a FieldValue. bindArchiveColumn falls back on it when
// its direct reading does not apply, so both must store the same value for the same field.
int bindArchiveValue(sqlite3_stmt* statement, int column, const data::FieldDef& field, const void* record)
{
    const data::FieldValue value = data::readField(field, record);
    switch (field.type) {
    case data::FieldType::String: {
        // The text without its trailing blanks, copied once, by the store.
        const std::string_view text = std::get<std::string>(value);
        const std::size_t kept = text.find_last_not_of(' ') + 1; // 0 when blank
        return sqlite3_bind_text(statement, column, text.data(), static_cast<int>(kept), SQLITE_TRANSIENT);
    }
    case data::FieldType::Decimal: {
        // The exact integer of the field's places, never a binary fraction.
        const Decimal amount = data::toDecimal(value);
        // The mantissa is only right at the field's own number of places: 12.5 held with one place
        // has mantissa 125, but a field with two places needs 1250.
        const Decimal scaled = amount.places() == field.places ? amount : amount.roundedTo(field.places);
        return sqlite3_bind_int64(statement, column, static_cast<std::int64_t>(scaled.mantissa()));
    }
    case data::FieldType::Blob:
        return sqlite3_bind_null(statement, column);
    default:
        return sqlite3_bind_int64(statement, column, data::toWhole(value));
    }
}

// The value of the archive's column `column` from the GLTARC column that feeds it, bound as
// bindArchiveValue binds it: a whole number, a date, a time or a decimal of up to 18 digits as
// the integer the company store keeps, a text without its trailing blanks; `cell` is room
// reused from row to row. The row is written before the record changes.
int bindArchiveColumn(sqlite3_stmt* statement, int column, const data::Column& source, const data::FieldDef& field,
                      void* record, data::Cell& cell)
{
    // Reads the common codecs straight from the record without building a FieldValue for each
    // cell. A codec not listed, a cell that cellOf does not deliver, or a text without a member
    // accessor leaves the switch and takes the general way.
    switch (source.codec) {
    case data::Codec::Byte:
    case data::Codec::Short:
    case data::Codec::UShort:
    case data::Codec::Long:
    case data::Codec::ULong:
    case data::Codec::ScaledDecimal:
        if (data::cellOf(source, record, cell) == 0)
            return sqlite3_bind_int64(statement, column, cell.integer);
        break;
    case data::Codec::Text: {
        if (source.member == nullptr)
            break;
        // The record's own text, which stays as it is until the row has been written: the store
        // need not copy it.
        const std::string_view text = static_cast<const FixedText*>(source.member(record, source.element))->clip();
        // A null pointer would make SQLite store NULL, so an empty text is passed as "" to stay a
        // text of length zero.
        return sqlite3_bind_text(statement, column, text.data() != nullptr ? text.data() : "",
                                 static_cast<int>(text.size()), SQLITE_STATIC);
    }
    default:
        break;
    }
    return bindArchiveValue(statement, column, field, record);
}

// Copies the GLTARC rows of the archive into it; rows it already holds stay as they are.
std::string copyArchivedRows(data::Session& session, ArchiveDatabase& archive, const std::string& name,
                             const std::vector<const data::FieldDef*>& fields)
{
    // For three fields A, B and C this becomes "(A, B, C) VALUES (?, ?, ?)". OR IGNORE passes over
    // a row whose primary key is already in the archive, which makes copying the same rows twice
    // harmless.
    std::string sql = "INSERT OR IGNORE INTO GLTRANS (";
    std::string marks;
    for (std::size_t at = 0; at < fields.size(); ++at) {
        sql += (at == 0 ? "" : ", ") + std::string(fields[at]->name);
        marks += at == 0 ? "?" : ", ?";
    }
    sql += ") VALUES (" + marks + ")";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(archive.handle(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        return archive.why("the rows cannot be written");
    const data::TableDef& archived = data::GLTARC::def();
    // Each written field's namesake among the archive's fields, and its column, found once for
    // every row.
    static const data::ColumnLayout layout = data::layoutOf(archived);
    std::vector<const data::FieldDef*> sources;
    std::vector<const data::Column*> sourceColumns;
    sources.reserve(fields.size());
    sourceColumns.reserve(fields.size());
    for (const data::FieldDef* field : fields) {
        // Every GLTRANS field in the list needs a field of the same name in GLTARC, since the
        // index found is used directly. A field added to the journal has to be added to both
        // tables.
        const int index = archived.fieldIndex(field->name);
        sources.push_back(&archived.fields[static_cast<std::size_t>(index)]);
        sourceColumns.push_back(&layout.columns[static_cast<std::size_t>(layout.firstColumn[static_cast<std::size_t>(index)])]);
    }
    data::Cell cell;
    data::Table<data::GLTARC>& rows = session.access<data::GLTARC>();
    std::string problem;
    if (rows.tryOpen() != 0)
        problem = "GLTArc: " + session.errorText();
    rows.clear();
    rows.rec().ArchiveName = name;
    // Every row of the archive is read: whole pages from the first.
    if (problem.empty() && (rows.setPrefix(data::GLTARC::KeyArchiveName, 1) != 0 || rows.readWholePages() != 0))
        problem = "GLTArc: " + session.errorText();
    int read = problem.empty() ? rows.tryNext() : 0;
    for (; problem.empty() && read == 0; read = rows.tryNext()) {
        // Binding and stepping must both finish before the next tryNext: texts are bound as
        // pointers into the record buffer, which that read overwrites. Parameters count from 1, so
        // field 0 goes to parameter 1.
        sqlite3_reset(statement);
        for (std::size_t at = 0; at < sources.size(); ++at)
            bindArchiveColumn(statement, static_cast<int>(at) + 1, *sourceColumns[at], *sources[at], &rows.rec(), cell);
        if (sqlite3_step(statement) != SQLITE_DONE)
            problem = archive.why("a row cannot be written");
    }
    // The loop also ends when a read fails. Any result other than 33 is reported, so a copy broken
    // off midway is not committed as a complete one.
    if (problem.empty() && read != 33)
        problem = "GLTArc: " + session.errorText();
    sqlite3_finalize(statement);
    return problem;
}

// Forces the file's contents to disk; writeJournalArchive also uses it on a folder, which can be
// opened read-only in the same way.
std::error_code syncFile(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {errno, std::generic_category()};
    const int rc = ::fsync(fd);
    // Saved before close, which may change errno.
    const int error = errno;
    ::close(fd);
    return rc == 0 ? std::error_code() : std::error_code(error, std::generic_category());
}

fs::path purgeDataFolder(data::Session& session)
{
    return fs::path(clip(session.globals().DATAPATH.str()));
}

// The document of an attachment row the purge deleted leaves its archive; the row is rebuilt in
// the buffer from what the step kept of it.
std::string removeAttachmentMember(data::Session& session, const data::PURGEFILE::Record& step)
{
    data::Table<data::IMAGES>& images = session.access<data::IMAGES>();
    if (images.tryOpen() != 0)
        return "Images: " + session.errorText();
    // removeImageFile is given nothing but the session, so the attachment is described to it
    // through this record buffer. The row cannot be fetched, as the purge has deleted it.
    images.clear();
    images.rec().RecordID = step.ImageID;
    images.rec().Filename = step.FinalFile.str();
    // Finished on opening, the step asks nothing: it waits for a user who may remove attachments.
    if (!mayEditAttachments(session))
        return "The attachment " + clip(step.FinalFile.str()) +
               " leaves its archive when a user who may remove attachments opens the company.";
    if (removeImageFile(session) != 0)
        return "The attachment " + clip(step.FinalFile.str()) + " was not removed from its archive.";
    return {};
}

} // namespace

// Day 5 of month 3 in 2024 gives "GT030524.arc". The name depends on the day alone, so two
// archives made on one day share a file, and writeJournalArchive adds the later rows to it.
std::string journalArchiveName(Date day)
{
    char name[16];
    std::snprintf(name, sizeof name, "GT%02d%02d%02d.arc", monthOf(day), dayOf(day), yearOf(day) % 100);
    return name;
}

// The step holds only the name, not the rows. writeJournalArchive reads them from GLTARC under
// that ArchiveName, so they must stay there until the step is finished.
bool recordJournalArchiveStep(data::Session& session, const std::string& name)
{
    data::Table<data::PURGEFILE>& steps = session.access<data::PURGEFILE>();
    steps.clear();
    if (steps.tryPrimeAutoInc() != 0)
        return false;
    steps.rec().Kind = "A";
    steps.rec().FinalFile = name;
    steps.rec().ArchiveName = name;
    steps.rec().Date = session.context().today();
    steps.rec().Time = session.context().clock();
    return steps.tryInsert() == 0;
}

// Builds the complete archive under a ".part" name and puts it in place only when everything has
// succeeded; until then an existing archive is untouched. Returns an empty text on success,
// otherwise the archive's name and the reason.
std::string writeJournalArchive(data::Session& session, const fs::path& folder, const std::string& name)
{
    const fs::path final = folder / name;
    const fs::path staged = folder / (name + ".part");
    std::error_code error;
    fs::remove(staged, error);
    // A rollback journal left by an interrupted attempt would be taken by SQLite as belonging to
    // the new staged file and played back into it.
    fs::remove(fs::path(staged.string() + "-journal"), error);
    // An archive already in place is the starting point, so its earlier rows are kept. Without
    // one, SQLite creates the staged file empty.
    if (fs::exists(final, error) && !fs::copy_file(final, staged, fs::copy_options::overwrite_existing, error))
        return name + " cannot be copied: " + error.message();
    const std::vector<const data::FieldDef*> fields = journalFields();
    ArchiveDatabase archive;
    std::string problem = archive.open(staged);
    if (problem.empty())
        problem = createArchiveTable(archive, fields);
    // One transaction covers all the rows; otherwise SQLite would commit, and sync to disk, after
    // each insert.
    if (problem.empty() && !archive.execute("BEGIN"))
        problem = archive.why("cannot be written");
    if (problem.empty())
        problem = copyArchivedRows(session, archive, name, fields);
    if (problem.empty() && !archive.execute("COMMIT"))
        problem = archive.why("cannot be written");
    // Closed before the sync and the rename, so that SQLite has finished with the file. After a
    // failure the open transaction is dropped here and the staged file is deleted below.
    archive.close();
    if (problem.empty())
        if (const std::error_code synced = syncFile(staged))
            problem = "cannot be written: " + synced.message();
    if (problem.empty()) {
        // The mode is set before the rename, so the archive never appears under its final name
        // with other permissions. Staging in the same folder keeps the rename within one file
        // system, where it replaces the old file in a single step.
        setMode(staged, 0660);
        fs::rename(staged, final, error);
        if (error)
            problem = "cannot be put in place: " + error.message();
    }
    if (!problem.empty()) {
        fs::remove(staged, error);
        return name + " " + problem;
    }
    // The rename is an entry in the folder, so the folder needs its own sync for the new name to
    // survive a power loss.
    syncFile(folder);
    data::faultAtStep("PurgeFilePlaced");
    return {};
}

// Works through the owed steps one by one and returns a text for each problem; an empty list means
// nothing is left over. One failed step does not stop the others.
std::vector<std::string> finishPurgeFileSteps(data::Session& session)
{
    std::vector<std::string> problems;
    data::Table<data::PURGEFILE>& steps = session.access<data::PURGEFILE>();
    if (steps.tryOpen() != 0)
        return {"PurgeFile: " + session.errorText()};
    // The rows are copied out first because removing a finished step reuses the PURGEFILE buffer
    // in which the scan holds its place.
    std::vector<data::PURGEFILE::Record> owed;
    steps.setStored();
    while (steps.tryNext() == 0)
        owed.push_back(steps.rec());
    // A posting's PDF leaves its archive only once every extracted PDF is in place.
    std::stable_partition(owed.begin(), owed.end(),
                          [](const data::PURGEFILE::Record& step) { return clip(step.Kind.str()) != "M"; });
    std::vector<data::PURGEFILE::Record> left;
    bool pdfsLeft = false;
    for (const data::PURGEFILE::Record& step : owed) {
        const std::string kind = clip(step.Kind.str());
        if (kind == "L")
            continue; // the work file's lines go together, below
        std::string problem;
        if (kind == "A")
            problem = writeJournalArchive(session, purgeDataFolder(session), clip(step.ArchiveName.str()));
        else if (kind == "I")
            problem = removeAttachmentMember(session, step);
        else if (kind == "P")
            problem = placeStagedPdf(step);
        else if (kind == "M")
            problem = pdfsLeft ? "The posting report archives are left until every PDF is in place." : removePostingMember(step);
        if (!problem.empty()) {
            problems.push_back(problem);
            left.push_back(step);
            // One PDF that could not be placed holds back every "M" step, which works because
            // those were sorted to the end. Owed steps M, A, P run as A, P, M; if P fails, M is
            // left with a message and both rows stay.
            pdfsLeft = pdfsLeft || kind == "P";
            continue;
        }
        // The work is done and can be done again: the row goes in a transaction of its own.
        if (session.logout(5, {&data::PURGEFILE::def()}) != 0) {
            problems.push_back("PurgeFile: " + session.errorText());
            left.push_back(step);
            continue;
        }
        // The row is fetched again by its id inside the transaction, since `step` is only a copy
        // and the buffer may hold something else by now.
        steps.clear();
        steps.rec().RecordID = step.RecordID;
        if (steps.tryFetch(data::PURGEFILE::KeyRecordID) == 0 && steps.tryRemove() == 0 && session.commit() == 0)
            continue;
        problems.push_back("PurgeFile: " + session.errorText());
        left.push_back(step);
        // Reached when the fetch, the removal or the commit failed. The transaction may already
        // have ended by then, so it is rolled back only if still active, which leaves the next
        // step free to start its own.
        if (session.transactionActive())
            session.rollback();
    }
    // `left` holds the steps still owed, so the clearing of staged files is told which ones a
    // later call will need.
    clearPurgeStaging(purgeDataFolder(session), left);
    for (std::string& problem : finishImportLines(session))
        problems.push_back(std::move(problem));
    return problems;
}

} // namespace corlane::cormisc
