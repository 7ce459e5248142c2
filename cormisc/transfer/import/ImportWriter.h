#pragma once
// What the writers of one kind of records share with the run that drives them: the session,
// the source, the company's settings and the run's reports. A writer writes one row at a time.
//
// Lines refused for their content (a bad date, a missing field) are left out when the file is
// read. A write that the store refuses (a disk error, a lost server), or one that would leave
// half a row, undoes the whole import: the writer shows the failure, the run rolls every row
// back and says so.

#include "cormisc/transfer/import/ImportRow.h"
#include "cormisc/transfer/import/ImportRowList.h"
#include "cormisc/transfer/import/ImportSource.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

enum class RowOutcome {
    Written, // added or merged
    Skipped, // left alone (it exists and the source does not merge)
    Failed,  // its first write failed: nothing of the row was written
    Stop,    // a later write failed: the run must be rolled back
};

class ImportRun {
public:
    ImportRun(data::Session& session, const ImportSource& source) : session_(session), source_(source) {}

    data::Session& session() { return session_; }
    const ImportSource& source() const { return source_; }

    // Shows the session's last error text, clipped, followed by `step` (" Inserting JCHeader"),
    // in a message box without caption or icon, and counts it.
    void reportFailure(std::string_view step);
    // Shows `text` alone in the same message box, and counts it.
    void reportFailureText(std::string_view text);
    // Whether a failed write was told: the run must be rolled back (stopText() names it).
    bool storageFailed() const { return storageFailed_; }
    // The text of the failure that stops the run, for the end message.
    void noteStop(std::string text) { stopText_ = std::move(text); }
    const std::string& stopText() const { return stopText_; }
    int failures() const { return failures_; }
    // Adds to DECIMALVARIABLE, the count of written rows that the run shows.
    void countRow();
    // Every row of the run, in the order they are written.
    const ImportRowList& rows() const { return *rows_; }
    void setRows(const ImportRowList& rows) { rows_ = &rows; }
    // Each row of the run in turn; false, with the run stopped (stopText()), when one cannot
    // be read back.
    bool forEachRow(const std::function<void(const ImportRow&)>& visit);

private:
    void noteStorageFailure(std::string_view told);

    data::Session& session_;
    const ImportSource& source_;
    int failures_ = 0;
    bool storageFailed_ = false;
    std::string stopText_;
    const ImportRowList* rows_ = &noRows_;
    static inline const std::vector<ImportRow> noRowVector_{};
    static inline const ImportRowVector noRows_{noRowVector_};
};

class ImportWriter {
public:
    virtual ~ImportWriter() = default;
    // Before the first row (a question to ask, ids to find); false ends the run with nothing
    // written: stopped when the writer noted why (noteStop), else cancelled by the user.
    virtual bool begin(ImportRun&) { return true; }
    virtual RowOutcome write(ImportRun& run, const ImportRow& row) = 0;
    // After the last row, before the commit (the skipped-jobs message, the clean-up of customers
    // the file no longer lists). A write that fails here notes why (noteStop): the run is rolled back.
    virtual void end(ImportRun&) {}
};

// The writer of a kind; nullptr for a kind that has none.
std::unique_ptr<ImportWriter> importWriterFor(std::string_view kind);

} // namespace corlane::cormisc
