/*
 * Connects posting types with the routines that carry them out. The one function makes a single
 * add call per type on the table it is given, and runs none of the routines itself. The dispatcher
 * looks them up in that table, so registration has to come before the first lookup. The table
 * belongs to the caller and is only filled here.
 */
#include "cormisc/posting/sources/SourceRoutines.h"

#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "cormisc/posting/sources/equipment/EQposting.h"
#include "cormisc/posting/sources/generaljournal/GLposting.h"
#include "cormisc/posting/sources/inventory/INVposting.h"
#include "cormisc/posting/sources/jobclose/JobClosePosting.h"
#include "cormisc/posting/sources/payables/APCheckPosting.h"
#include "cormisc/posting/sources/payables/APCkVoid.h"
#include "cormisc/posting/sources/payables/APVoid.h"
#include "cormisc/posting/sources/payables/APposting.h"
#include "cormisc/posting/sources/payroll/PRposting.h"
#include "cormisc/posting/sources/payroll/checks/PRCheckPosting.h"
#include "cormisc/posting/sources/receivables/ARInvPosting.h"
#include "cormisc/posting/sources/receivables/ARVoid.h"
#include "cormisc/posting/sources/receivables/ARrecPosting.h"
#include "cormisc/posting/sources/receivables/ARrecVoid.h"
#include "cormisc/posting/sources/receivables/CashSales.h"

namespace corlane::cormisc {

void registerSourceRoutines(SourceRoutineTable& routines)
{
    routines.add(PostType::GeneralLedger, GLposting);
    routines.add(PostType::Equipment, EQposting);
    routines.add(PostType::JobClose, JobClosePosting);
    // Closing and reopening a job share one routine, as the two inventory types below do, so a
    // change to a shared routine reaches both of its types.
    routines.add(PostType::JobReopen, JobClosePosting);
    routines.add(PostType::InventoryTickets, INVposting);
    routines.add(PostType::InventoryAdjustments, INVposting);
    routines.add(PostType::APChecks, APCheckPosting);
    routines.add(PostType::APInvoices, APposting);
    routines.add(PostType::APInvoiceVoid, APVoid);
    routines.add(PostType::APCheckVoid, APChecKVoid);
    routines.add(PostType::ARInvoices, ARInvPosting);
    routines.add(PostType::ARInvoiceVoid, ARVoid);
    routines.add(PostType::ARReceipts, ARrecPosting);
    routines.add(PostType::ARReceiptVoid, ARrecVoid);
    routines.add(PostType::CashSales, CashSales);
    routines.add(PostType::Payroll, PRposting);
    routines.add(PostType::PayrollChecks, PRCheckPosting);
}

} // namespace corlane::cormisc
