/*
 * Drives an import from sorted rows to a single commit. start() sorts the rows, takes the
 * transaction, opens the tables and lets the writer for the source's kind begin; step() then hands
 * that writer one row a call, and finish() commits or rolls back. step() does not end the
 * transaction itself: it answers Stopped, and the caller must pass that outcome to finish(). Rows
 * in memory and rows in a work file are both counted through rows_, and the text of a failure
 * waits in endText_ for endMessage().
 */
#include "cormisc/transfer/import/WriteImportRows.h"

#include "cordata/Session.h"
#include "cormisc/transfer/import/ImportRowOrder.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/CMMASTER.h"
#include "cordata/tables/DROPLIST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLDEP.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/LIMLIST.h"
#include "cordata/tables/PRCERT.h"
#include "cordata/tables/PRDDEP.h"
#include "cordata/tables/PRLIAB.h"
#include "cordata/tables/PRWC.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INPRICE.h"
#include "cordata/tables/INVENDOR.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCMANAGER.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPS.h"
#include "framework/core/BrowseRecordCount.h"
#include "cordata/tables/PREMPTRM.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Strings.h"

#include <algorithm>


namespace corlane::cormisc {

namespace {

constexpr int TransactionWait = 5;

} // namespace

void sortImportRows(std::vector<ImportRow>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), importRowBefore);
}

const std::vector<const data::TableDef*>& importTables()
{
    // Built once, on the first call. start() uses this one list both to begin the transaction and
    // to open the tables, so a table added here reaches both steps.
    static const std::vector<const data::TableDef*> tables = {
        &data::JCHEADER::def(), &data::JCCODE::def(),   &data::INMASTER::def(), &data::APVENDOR::def(),
        &data::ARCUST::def(),   &data::PREMP::def(),    &data::GLMASTER::def(), &data::PRSTATE::def(),
        &data::PREMPS::def(),   &data::PRPRIOR::def(),  &data::CMMASTER::def(), &data::GLBAL::def(),
        &data::EQHEADER::def(), &data::SYSTEMS::def(),  &data::JCCOST::def(),   &data::JCMANAGER::def(),
        &data::DROPLIST::def(), &data::GLFISCAL::def(), &data::GLDEP::def(),    &data::LIMLIST::def(),
        &data::PRWC::def(),     &data::PRLIAB::def(),   &data::PRCERT::def(),
        &data::INPRICE::def(),  &data::INVENDOR::def(), &data::PRDDEP::def(),   &data::PREMPTRM::def(),
        &data::ARINV::def(),    &data::ARINVB::def(),   &data::ARRCPT::def(),   &data::ARRCPTB::def()};
    return tables;
}

std::string importRecordCountText(std::size_t count)
{
    return fw::recordCountText(static_cast<std::int64_t>(count));
}

// The vector is wrapped in an ImportRowList so that total() works alike for both constructors.
// rows_ takes its pointer from vectorList_, which must therefore stay declared before it; run_
// likewise is given the member source_, which is set earlier.
WriteImportRows::WriteImportRows(data::Session& session, const ImportSource& source, std::vector<ImportRow>& rows)
    : session_(session), source_(source), rowVector_(&rows), vectorList_(std::make_unique<ImportRowVector>(rows)),
      rows_(vectorList_.get()), run_(session, source_), transaction_(session)
{
}

WriteImportRows::WriteImportRows(data::Session& session, const ImportSource& source, ImportRowStore& rows)
    : session_(session), source_(source), rowStore_(&rows), rows_(&rows), run_(session, source_), transaction_(session)
{
}

WriteImportRows::~WriteImportRows() = default;

bool WriteImportRows::start()
{
    if (rowVector_ != nullptr)
        sortImportRows(*rowVector_);
    if (rowStore_ != nullptr && !rowStore_->sortForImport()) {
        endText_ = "The import cannot start: " + rowStore_->failure() + "|Nothing was imported.";
        return false;
    }
    run_.setRows(*rows_);
    writer_ = importWriterFor(source_.kind);
    if (!writer_) {
        endText_ = "Records of the kind \"" + source_.kind + "\" cannot be imported.";
        return false;
    }
    if (transaction_.begin(TransactionWait, importTables()) != 0) {
        endText_ = "The import cannot start: " + clip(session_.errorText()) + "|Nothing was imported.";
        return false;
    }
    for (const data::TableDef* table : importTables())
        if (session_.manager(*table).open() != 0) {
            // The error text is taken before the rollback, so it tells of the failed open whatever
            // the rollback does.
            endText_ = "The import cannot start: " + clip(session_.errorText()) + "|Nothing was imported.";
            transaction_.rollback();
            return false;
        }
    session_.globals().DECIMALVARIABLE = Decimal();
    if (!writer_->begin(run_)) {
        // A writer that ends the run before its first row has said why, or names the failure.
        transaction_.rollback();
        // Without a stop text the end is Cancelled, for which the import window shows no message;
        // with one it is Stopped and the text is shown.
        end_ = run_.stopText().empty() ? ImportEnd::Cancelled : ImportEnd::Stopped;
        endText_ = "The import cannot start: " + run_.stopText() + "|Nothing was imported.";
        return false;
    }
    return true;
}

fw::StepResult WriteImportRows::step()
{
    if (index_ >= total())
        return fw::StepResult::Done;
    // Rows held in memory are written where they stand; rows of a work file are read one at a time.
    const ImportRow* row = &row_;
    if (rowVector_ != nullptr)
        row = &(*rowVector_)[static_cast<std::size_t>(index_)];
    else if (!rows_->read(static_cast<std::size_t>(index_), row_)) {
        endText_ = "The import could not be finished: " + rows_->failure() + "|Nothing was imported.";
        return fw::StepResult::Stopped;
    }
    // Counted before the write, so done() includes a row whose write fails. With 3 rows the third
    // call brings index_ to 3 and answers Done at once, without a fourth call.
    ++index_;
    // An outcome other than Stop lets the run go on to the next row. Stop or a storage failure
    // ends it, and finish() then undoes the rows already written.
    if (writer_->write(run_, *row) == RowOutcome::Stop || run_.storageFailed()) {
        endText_ = "Line " + std::to_string(row->line) + " could not be imported: " + run_.stopText() +
                   "|Nothing was imported.";
        return fw::StepResult::Stopped;
    }
    return index_ >= total() ? fw::StepResult::Done : fw::StepResult::More;
}

// Call it after start() has answered true: a kind without a writer leaves writer_ null, and a run
// that went through is closed by way of writer_.
ImportEnd WriteImportRows::finish(fw::ProcessOutcome outcome)
{
    if (outcome == fw::ProcessOutcome::Cancelled) {
        transaction_.rollback();
        return end_ = ImportEnd::Cancelled;
    }
    if (outcome == fw::ProcessOutcome::Stopped) {
        transaction_.rollback();
        return end_ = ImportEnd::Stopped;
    }
    // The writer's closing work belongs to the same transaction and can still stop the run, so the
    // stop text and the storage state are tested once more before the commit.
    writer_->end(run_);
    if (!run_.stopText().empty() || run_.storageFailed()) {
        endText_ = "The import could not be finished: " + run_.stopText() + "|Nothing was imported.";
        transaction_.rollback();
        return end_ = ImportEnd::Stopped;
    }
    if (transaction_.commit() != 0) {
        endText_ = "The import could not be saved: " + clip(session_.errorText()) + "|Nothing was imported.";
        transaction_.rollback();
        return end_ = ImportEnd::Stopped;
    }
    return end_ = ImportEnd::Completed;
}

int WriteImportRows::percentComplete() const
{
    // Multiplied before the division, which drops the fraction: 1 of 3 rows gives 33, 2 give 66
    // and 3 give 100. An empty list answers 0 and so avoids a division by zero.
    return total() == 0 ? 0 : static_cast<int>(index_ * 100 / total());
}

Message WriteImportRows::endMessage() const
{
    Message message;
    if (end_ == ImportEnd::Completed && run_.failures() == 0) {
        message.text = "Import Complete";
        message.caption = "Success";
        message.icon = MessageIcon::Tick;
        return message;
    }
    // Committed, though some rows were counted as failures: the message gives their number, with
    // its own wording for exactly 1.
    if (end_ == ImportEnd::Completed) {
        const int failures = run_.failures();
        message.text = "Import Complete|" + std::to_string(failures) +
                       (failures == 1 ? " row was not imported because of an error."
                                      : " rows were not imported because of errors.");
        message.caption = "Import Complete";
        message.icon = MessageIcon::Exclamation;
        return message;
    }
    // Meant for a refused or stopped run. A cancel passed to finish() sets no text, and the import
    // window does not ask for the message then.
    message.text = endText_;
    message.caption = "Import Not Saved";
    message.icon = MessageIcon::Exclamation;
    return message;
}

} // namespace corlane::cormisc
