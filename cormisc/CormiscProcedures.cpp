/*
 * Fills one procedure registry in a single straight run of calls, one for each group of
 * procedures. Groups that work on the same figures are handed the same module object of the
 * CormiscLibrary, and the printer pointer goes along to the groups that take one. No call is
 * conditional and no result is looked at, so a new group only needs its own line, but the place of
 * a few calls matters to the company overview's windows.
 */
#include "cormisc/CormiscProcedures.h"

#include "cormisc/frame/attachments/AttachmentProcedures.h"
#include "cormisc/envelopes/windows/EnvelopeProcedures.h"
#include "cormisc/frame/calculations/CalculationProcedures.h"
#include "cormisc/frame/attachments/windows/AttachmentWindowProcedures.h"
#include "cormisc/backup/windows/BackupWindows.h"
#include "cormisc/posting/clearance/windows/ClearanceProcedures.h"
#include "cormisc/frame/editors/EditorProcedures.h"
#include "cormisc/CormiscInit.h"
#include "cormisc/frame/droplists/windows/DropListProcedures.h"
#include "cormisc/posting/integrity/windows/IntegrityProcedures.h"
#include "cormisc/limits/windows/LimitWindowProcedures.h"
#include "cormisc/organiser/MailProcedures.h"
#include "cormisc/organiser/windows/MailWindowProcedures.h"
#include "cormisc/limits/windows/LimitListProcedures.h"
#include "cormisc/limits/LimitTestProcedures.h"
#include "cormisc/organiser/windows/OrganiserReminderProcedures.h"
#include "cormisc/overview/windows/OverviewRecordViewers.h"
#include "cormisc/overview/company/OverviewProcedures.h"
#include "cormisc/overview/company/windows/OverviewWindowProcedures.h"
#include "cormisc/overview/company/windows/OverviewStoredProcedures.h"
#include "cormisc/overview/accounting/windows/AccountingOverviewProcedures.h"
#include "cormisc/overview/equipment/windows/EquipmentWindows.h"
#include "cormisc/overview/jobs/windows/JobListWindows.h"
#include "cormisc/overview/jobs/windows/JobOverviewWindows.h"
#include "cormisc/limits/windows/UserDefLimitProcedures.h"
#include "cormisc/posting/windows/PostingProcedures.h"
#include "cormisc/posting/windows/PostingReportProcedures.h"
#include "cormisc/posting/control/windows/PostingControlProcedures.h"
#include "cormisc/posting/dialogs/windows/PostingDialogProcedures.h"
#include "cormisc/frame/shareddisplay/windows/SharedWindowProcedures.h"
#include "cormisc/organiser/windows/OrganiserProcedures.h"
#include "cormisc/transfer/reportexport/windows/ExportProcedures.h"
#include "cormisc/transfer/outsidefiles/windows/ExportsProcedures.h"
#include "cormisc/transfer/import/windows/ImportProcedures.h"
#include "cormisc/utilities/moves/windows/MovesProcedures.h"
#include "cormisc/utilities/purge/windows/PurgeHistoryWindow.h"
#include "cormisc/utilities/merge/windows/MergeRecords.h"
#include "cormisc/utilities/recalculation/windows/RecalculationProcedures.h"
#include "cormisc/utilities/capitalization/windows/CapitalizationProcedures.h"
#include "cormisc/utilities/logtools/windows/LogToolProcedures.h"
#include "cormisc/overview/accounting/windows/GLDrillDownWindows.h"
#include "cormisc/overview/payroll/windows/PayrollOverviewWindows.h"
#include "cormisc/overview/payables/windows/PayablesOverviewProcedures.h"
#include "cormisc/overview/receivables/windows/ReceivablesOverviewProcedures.h"
#include "framework/core/ProcedureRegistry.h"
#include "cormisc/support/windows/SupportWindows.h"
#include "cormisc/overview/statements/windows/StatementWindows.h"
#include "cormisc/wizard/windows/WizardProcedures.h"
#include "cormisc/overview/statements/windows/FinancialOverviewWindows.h"

namespace corlane::cormisc {

// The modules passed on are members of `library`, given out by reference, so a procedure that
// keeps hold of one needs the library to live as long as it can be called. Neither the error
// handler nor the settings object, the two things CORMISC_INIT replaces, is fetched here, so this
// function itself does not need that call to have been made.
void registerCormiscProcedures(fw::ProcedureRegistry& registry, CormiscLibrary& library,
                               fw::ReportPrintPort* printer)
{
    // The source routine table is already filled at this point, because the library's constructor
    // does it. The trace is the program's when one was given at load, otherwise the library's own
    // on standard error. `printer` is handed on untested, here and below, so null reaches the
    // registrations as it came.
    registerPostingProcedures(registry, library.postingModule(), library.sourceRoutines(), printer,
                              dataIntegrityTestOf(library.trace()));
    registerPostingReportProcedures(registry, printer);
    registerPostingControlProcedures(registry, library.postingModule());
    registerClearanceProcedures(registry);
    // Gets the same trace object as the data integrity test passed with the posting procedures, so
    // the output of both ends up in one place.
    registerIntegrityProcedures(registry, library.postingModule(), library.trace());
    registerPostingDialogProcedures(registry, library.postingModule());
    registerEditorProcedures(registry);
    registerLimitWindowProcedures(registry);
    registerLimitListProcedures(registry);
    registerLimitTestProcedures(registry);
    registerUserDefLimitProcedures(registry);
    registerCalculationProcedures(registry);
    registerDropListProcedures(registry);
    registerAttachmentProcedures(registry);
    // pdfRequested() gives out the atomic flag itself, which all threads share, and not a reading
    // of it taken at registration.
    registerSharedWindowProcedures(registry, library.pdfRequested());
    registerAttachmentWindowProcedures(registry);
    // The auto-complete helper has been open since the library's constructor and is closed by its
    // destructor.
    registerOrganiserProcedures(registry, library.autoEntry(), printer);
    registerMailProcedures(registry);
    registerMailWindowProcedures(registry);
    registerOrganiserReminderProcedures(registry);
    // Payables, receivables and the company overview are given one and the same overview module,
    // as are the job lists and cash windows further down.
    registerPayablesOverviewProcedures(registry, library.overviewModule());
    registerReceivablesOverviewProcedures(registry, library.overviewModule());
    registerOverviewRecordViewers(registry);
    registerOverviewProcedures(registry, library.overviewModule());
    registerImportProcedures(registry);
    registerExportProcedures(registry);
    registerExportsProcedures(registry);
    // The backup code has a namespace of its own inside cormisc, hence the qualifier.
    backup::registerBackupProcedures(registry);
    registerRecalculationProcedures(registry);
    registerCapitalizationProcedures(registry);
    // The moves share the posting module with the posting windows registered first.
    registerMovesProcedures(registry, library.postingModule(), printer);
    registerPurgeProcedures(registry);
    registerMergeProcedures(registry);
    // Before the company overview's windows, whose stand-ins give way to the job lists.
    registerJobListWindows(registry, library.glDrillDownModule(), library.overviewModule());
    registerEquipmentOverviewWindows(registry);
    // Before the company overview's windows, whose stand-ins give way to the cash windows.
    registerFinancialOverviewProcedures(registry, library.overviewModule(), printer);
    // Keep this below the job list and cash window registrations: it relies on theirs having been
    // made already.
    registerOverviewWindowProcedures(registry, library.overviewModule());
    registerOverviewStoredProcedures(registry, library.overviewModule(), printer);
    registerEnvelopeProcedures(registry, printer);
    registerLogToolProcedures(registry, printer);
    // This module is the drillDown member of the accounting overview module, so the job lists
    // above, these windows and the accounting overview on the next line all reach one object.
    registerGLDrillDownWindows(registry, library.glDrillDownModule());
    registerAccountingOverviewProcedures(registry, library.accountingOverviewModule(), printer);
    registerPayrollOverviewWindows(registry, library.payrollOverviewModule(), printer);
    registerJobOverviewWindows(registry);
    registerStatementProcedures(registry);
    registerWizardProcedures(registry);
    registerSupportProcedures(registry);
    // Support is registered in two halves, and only the reports take the printer.
    registerSupportReportProcedures(registry, printer);
}

} // namespace corlane::cormisc
