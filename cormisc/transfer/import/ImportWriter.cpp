/*
 * Keeps the failure state of an import run and chooses the writer for a kind of source. Writers
 * report through reportFailure or reportFailureText, which count the failure, show it and pass it
 * to noteStorageFailure; that marks the run for rollback when the session holds an error. The
 * first failure marked this way supplies the stop text, unless a writer noted one before.
 */
#include "cormisc/transfer/import/ImportWriter.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cormisc/transfer/import/ImportAssets.h"
#include "cormisc/transfer/import/ImportCostCodes.h"
#include "cormisc/transfer/import/ImportCustomers.h"
#include "cormisc/transfer/import/ImportEmployees.h"
#include "cormisc/transfer/import/ImportGLAccounts.h"
#include "cormisc/transfer/import/ImportItems.h"
#include "cormisc/transfer/import/ImportJobs.h"
#include "cormisc/transfer/import/ImportVendors.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

void ImportRun::noteStorageFailure(std::string_view told)
{
    // The rows were checked when they were read (lines refused for their content are listed and
    // left out then): a write the store refuses now is the storage's failure.
    if (session_.errorCode() == data::ErrorCode::Ok || storageFailed_)
        return;
    storageFailed_ = true;
    if (stopText_.empty())
        stopText_ = std::string(told);
}

void ImportRun::reportFailure(std::string_view step)
{
    ++failures_;
    Message message;
    // The step is joined without a separator, so it must bring its own leading blank, as " Saving
    // APVendor." does.
    message.text = clip(session_.errorText()) + std::string(step);
    session_.context().messages().ask(message);
    noteStorageFailure(message.text);
}

void ImportRun::reportFailureText(std::string_view text)
{
    ++failures_;
    Message message;
    message.text = std::string(text);
    session_.context().messages().ask(message);
    // The user sees the caller's text, but the stop text is taken from the session's error.
    noteStorageFailure(clip(session_.errorText()));
}

bool ImportRun::forEachRow(const std::function<void(const ImportRow&)>& visit)
{
    ImportRow row;
    for (std::size_t at = 0; at < rows_->size(); ++at) {
        if (!rows_->read(at, row)) {
            // Set directly, because noteStorageFailure goes by the session's error code and a row
            // list reports its trouble through failure().
            storageFailed_ = true;
            noteStop(rows_->failure());
            return false;
        }
        visit(row);
    }
    return true;
}

void ImportRun::countRow()
{
    data::Globals& globals = session_.globals();
    globals.DECIMALVARIABLE = globals.DECIMALVARIABLE.value() + Decimal(1);
}

// The kind must match exactly, case and blanks included; a caller has to handle the nullptr any
// other text gives.
std::unique_ptr<ImportWriter> importWriterFor(std::string_view kind)
{
    if (kind == "Jobs")
        return std::make_unique<ImportJobs>();
    if (kind == "Cost Codes")
        return std::make_unique<ImportCostCodes>();
    if (kind == "Fxd Assets")
        return std::make_unique<ImportAssets>();
    if (kind == "Inv. Items")
        return std::make_unique<ImportItems>();
    if (kind == "Vendors")
        return std::make_unique<ImportVendors>();
    if (kind == "Customers")
        return std::make_unique<ImportCustomers>();
    if (kind == "Employees")
        return std::make_unique<ImportEmployees>();
    if (kind == "GLAccounts")
        return std::make_unique<ImportGLAccounts>();
    return nullptr;
}

} // namespace corlane::cormisc
