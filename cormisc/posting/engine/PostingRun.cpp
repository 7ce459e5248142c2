/*
 * Looks up a posting code's routine and names, and sets up the state of the module and of a run. A
 * run holds references to its session and module, so both must outlive it; its date and time come
 * from the session's context, its redraw from the module's callback.
 */
#include "cormisc/posting/engine/PostingRun.h"

#include "cormisc/posting/engine/MemoryStatus.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"

#include <array>

namespace corlane::cormisc {

namespace {

// The code is the key, since a routine may serve two: INVposting has 11 and 13, JobClosePosting 8
// and 15.
constexpr std::array<PostingSourceName, 17> SourceNames{{
    {PostType::Payroll, "PRposting", "Payroll posting", "P/R"},
    {PostType::ARInvoices, "ARInvPosting", "Accounts Receivable posting", "A/R"},
    {PostType::ARReceipts, "ARrecPosting", "Receipts posting", "A/R"},
    {PostType::GeneralLedger, "GLposting", "General Ledger posting", "G/J"},
    {PostType::Equipment, "EQposting", "Equipment posting", "E/C"},
    {PostType::APChecks, "APCheckPosting", "Accounts Payable Check Posting", "A/P"},
    {PostType::PayrollChecks, "PRCheckPosting", "Payroll Check Posting", "P/R"},
    {PostType::JobClose, "JobClosePosting", "Job Close posting", "J/C"},
    {PostType::APInvoices, "APposting", "Accounts Payable posting", "A/P"},
    {PostType::APCheckVoid, "APChecKVoid", "A/P Check voiding", "A/P"},
    {PostType::InventoryTickets, "INVposting", "Inventory posting", "INV"},
    {PostType::ARInvoiceVoid, "ARVoid", "Accounts Receivable voiding", "A/R"},
    {PostType::InventoryAdjustments, "INVposting", "Inventory posting", "INV"},
    {PostType::APInvoiceVoid, "APVoid", "Accounts Payable voiding", "A/P"},
    {PostType::JobReopen, "JobClosePosting", "Job Re-Open posting", "J/C"},
    {PostType::ARReceiptVoid, "ARrecVoid", "Receipts voiding", "A/R"},
    {PostType::CashSales, "CashSales", "Cash Sales Posting", "C/S"},
}};

} // namespace

// The match is exact: 22 finds nothing until PostType::logged turns it into 2. The pointer leads
// into the constant table and stays valid.
const PostingSourceName* postingSourceName(std::uint8_t postType)
{
    for (const PostingSourceName& entry : SourceNames)
        if (entry.postType == postType)
            return &entry;
    return nullptr;
}

PostingModule::PostingModule() : DITPassMask(AllDataIntegrityGroups), LibraryFile(libraryFileStamp())
{
}

PostingRun::PostingRun(data::Session& runSession, PostingModule& postingModule)
    : session(runSession), module(postingModule), files(runSession)
{
}

// Defined here because the header only declares ReconciliationRun, and its unique_ptr needs the
// complete type to delete it.
PostingRun::~PostingRun() = default;

Date PostingRun::today() { return session.context().today(); }

Time PostingRun::now() { return session.context().clock(); }

void PostingRun::redisplay()
{
    // Calling an empty std::function would throw, so a run without a window skips it.
    if (module.redisplay)
        module.redisplay();
}

} // namespace corlane::cormisc
