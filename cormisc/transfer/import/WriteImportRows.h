#pragma once
// WriteImportRows: the import of a previewed file's rows into the company's tables, as a step
// object (total, done, cancel) that the import window drives and a test drives without one.
// The rows are held in memory or read back one at a time from their work file. It sorts the
// rows, takes every table a writer touches into one transaction (refusing the run
// before any write when it cannot), writes one row per step through the writer of the source's
// kind and commits at the end: the rows are imported all together or not at all, also when the
// program is killed. A cancel, a write that fails in the storage, or one that would leave half a
// row, rolls everything back.

#include "cormisc/transfer/import/ImportRow.h"
#include "cormisc/transfer/import/ImportRowList.h"
#include "cormisc/transfer/import/ImportRowStore.h"
#include "cormisc/transfer/import/ImportSource.h"
#include "cormisc/transfer/import/ImportWriter.h"
#include "cordata/Transaction.h"
#include "framework/core/ProcessClass.h"
#include "runtime/MessagePort.h"

#include <memory>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

enum class ImportEnd {
    Completed, // committed
    Cancelled, // rolled back at the user's request
    Refused,   // nothing written: the tables could not be taken, or the kind has no writer
    Stopped,   // rolled back after a failed write or commit
};

class WriteImportRows : public fw::ProcessClass {
public:
    // `rows` are sorted in place, as the preview then shows them.
    WriteImportRows(data::Session& session, const ImportSource& source, std::vector<ImportRow>& rows);
    // Rows kept in their work file, read back one at a time as they are written.
    WriteImportRows(data::Session& session, const ImportSource& source, ImportRowStore& rows);
    ~WriteImportRows() override;

    // Sorts the rows, takes the transaction and lets the writer begin; false when the run is
    // refused (endText() says why) and nothing was written.
    bool start();
    std::int64_t total() const override { return static_cast<std::int64_t>(rows_->size()); }
    std::int64_t done() const override { return index_; }
    fw::StepResult step() override;
    // Commits (or rolls back a cancelled run) and answers how the run ended.
    ImportEnd finish(fw::ProcessOutcome outcome);

    // PercentComplete: at the start of each row, that row's share of 100 more.
    int percentComplete() const;
    // The end message's text and caption for the run's end ("Import Complete" ...).
    Message endMessage() const;
    ImportEnd end() const { return end_; }
    int failures() const { return run_.failures(); }

private:
    data::Session& session_;
    ImportSource source_;
    std::vector<ImportRow>* rowVector_ = nullptr; // rows in memory, or
    ImportRowStore* rowStore_ = nullptr;           // rows in their work file
    std::unique_ptr<ImportRowList> vectorList_;
    const ImportRowList* rows_ = nullptr;
    ImportRow row_; // the row read from the work file, being written
    ImportRun run_;
    std::unique_ptr<ImportWriter> writer_;
    data::Transaction transaction_;
    std::int64_t index_ = 0;
    ImportEnd end_ = ImportEnd::Refused;
    std::string endText_;
};

// The rows in the order they are written: internal id, last and first name, vendor, customer.
void sortImportRows(std::vector<ImportRow>& rows);

// Every table a writer reads or writes, in the order the run takes them.
const std::vector<const data::TableDef*>& importTables();

// The count text over the preview: "1 Record", "0 Records", "12 Records".
std::string importRecordCountText(std::size_t count);

} // namespace corlane::cormisc
