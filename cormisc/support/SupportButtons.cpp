/*
 * Builds the fixed list of toolbox buttons and hands it out, together with the caution text shown
 * for them. A button carries a number, a label and a kind, and depending on the kind either a
 * function that makes its repair descriptor, a procedure name, or neither. Nothing is repaired
 * here: the list holds the means to start the work, and whoever handles a press must look at the
 * kind first. The list is put together once, on the first call of supportButtons, and then shared
 * unchanged.
 */
#include "cormisc/support/SupportButtons.h"

#include "cormisc/support/AccountNumberRepairs.h"
#include "cormisc/support/AutoFillClearRepair.h"
#include "cormisc/support/CashSaleInventoryRepair.h"
#include "cormisc/support/CostCodeUpperCaseRepair.h"
#include "cormisc/support/CustomerMergeRepair.h"
#include "cormisc/support/InventoryRepairs.h"
#include "cormisc/support/InvoiceAccountRepair.h"
#include "cormisc/support/InvoiceStatusRepairs.h"
#include "cormisc/support/JobCostRepairs.h"
#include "cormisc/support/JobRecordRepairs.h"
#include "cormisc/support/LedgerFlagRepairs.h"
#include "cormisc/support/LedgerPostingRepairs.h"
#include "cormisc/support/NotesOwnerRepair.h"
#include "cormisc/support/LedgerTransactionRepairs.h"
#include "cormisc/support/OffsettingInvoicesRepair.h"
#include "cormisc/support/OrderNoteRepairs.h"
#include "cormisc/support/PayablesRepairs.h"
#include "cormisc/support/PaymentRowRepairs.h"
#include "cormisc/support/PaymentTotalRepairs.h"
#include "cormisc/support/PayrollRepairs.h"
#include "cormisc/support/ReceiptReconciliationRepair.h"
#include "cormisc/support/ReceivablesAccountRepair.h"
#include "cormisc/support/ReceivablesRepairs.h"

#include <utility>

namespace corlane::cormisc {

namespace {

// Stores a function rather than a finished descriptor, so a descriptor is made when the function
// is called and not while the list is built. RepairRun keeps a reference to its descriptor, so the
// caller must hold the returned one in a variable that lives until the run has ended.
SupportButton supportRepairButton(int number, std::string text, std::function<RepairDescriptor()> repair)
{
    SupportButton button;
    // The number is also typed at the start of the label, and this code does not compare the two,
    // so renumbering a button means changing both.
    button.number = number;
    button.text = std::move(text);
    button.kind = SupportButtonKind::Repair;
    button.repair = std::move(repair);
    return button;
}

// Leaves `repair` empty, and `procedure` too unless a name is given. Calling an empty
// std::function throws std::bad_function_call, so code that starts a repair must go by the kind or
// test the function first. The procedure is a plain string here: a misspelt name compiles and
// shows up only when something tries to use it.
SupportButton supportOtherButton(int number, std::string text, SupportButtonKind kind, std::string procedure = {})
{
    SupportButton button;
    button.number = number;
    button.text = std::move(text);
    button.kind = kind;
    button.procedure = std::move(procedure);
    return button;
}

// The order of the entries is the order of the returned list. Positions and numbers agree only up
// to button 34, at index 33: there is no 35 or 42, so button 36 sits at index 34, button 43 at
// index 40 and button 55 at index 52. To find a button, compare its `number` instead of using
// number minus one as an index.
std::vector<SupportButton> buildSupportButtons()
{
    using Kind = SupportButtonKind;
    // In button labels a single "&" marks the shortcut letter, as in "&Yes", so the doubled one in
    // button 11 stands for a real ampersand. Button 7 is of kind Inert and has neither a repair
    // nor a procedure.
    std::vector<SupportButton> buttons{
        supportRepairButton(1, "1.  Clear Delta YTD SUTA", [] { return clearDeltaSutaRepair(); }),
        supportOtherButton(2, "2.  Fix Inventory Serial Numbers", Kind::Procedure, "FixInSerial"),
        supportRepairButton(3, "3.  Fix FP Labels in GLTrans", [] { return periodLabelsRepair(); }),
        supportRepairButton(4, "4.  Check for missing APIP Records", [] { return missingPaymentRowsCheck(); }),
        supportOtherButton(5, "5.  Check Integrity of JCCost", Kind::RepairLists),
        supportOtherButton(6, "6. Remove ShipTo from ARInv", Kind::Procedure, "RemoveARIShipTo"),
        supportOtherButton(7, "7. Recover Records from Old PRDetail", Kind::Inert),
        supportRepairButton(8, "8. Remove Offsetting AP Invoices from Aging", [] { return offsettingInvoicesRepair(); }),
        supportOtherButton(9, "9. Recover Lost JC Budgets", Kind::JobBudgets),
        supportRepairButton(10, "10. Repair AmountPaid field for voided AP Invoices",
                            [] { return voidedRetentionPaymentsRepair(); }),
        supportRepairButton(11, "11. Reset flags in GLTrans && GLTransB", [] { return resetLedgerFlagsRepair(); }),
        supportRepairButton(12, "12. Reset Purchase Order Reconciliation",
                            [] { return resetOrderReconciliationRepair(); }),
        supportRepairButton(13, "13. Create APIP Records", [] { return createPaymentRowsRepair(); }),
        supportOtherButton(14, "14. Switch Cost Codes to Upper Case", Kind::RepairThenJobRecalc),
        supportRepairButton(15, "15. Upper Case in Inventory Files", [] { return inventoryItemIdsUpperCaseRepair(); }),
        supportRepairButton(16, "16. Renumber JCPhase Records", [] { return renumberPhasesRepair(); }),
        supportRepairButton(17, "17. Recover Change Orders", [] { return recoverChangeOrdersRepair(); }),
        supportRepairButton(18, "18. Remove 0 Invoices from AP Aging", [] { return settledInvoicesPaidRepair(); }),
        supportRepairButton(19, "19. Repair AP Invoices", [] { return reopenUncheckedPaidInvoicesRepair(); }),
        supportRepairButton(20, "20. Clear GLTrans Integrity", [] { return clearLedgerLinksRepair(); }),
        supportRepairButton(21, "21. Fix bad INPurch - ARDetB Link", [] { return purchaseBatchLinkRepair(); }),
        supportOtherButton(22, "22. Compare ARInv to ARDetail", Kind::InvoiceComparison),
        supportRepairButton(23, "23. Repair ARInv Pay Status Flag", [] { return receiptReconciliationRepair(); }),
        supportRepairButton(24, "24. Convert ItemID fields to Upper Case", [] { return itemIdsUpperCaseRepair(); }),
        supportRepairButton(25, "25. Remove Voids from AP As-Of Aging", [] { return voidedSubcontractAgingRepair(); }),
        supportRepairButton(26, "26. Fill ORD:ExtQuantity Field", [] { return fillExtendedQuantitiesRepair(); }),
        supportRepairButton(27, "27. Recalc ARI:RetentionBillingsApplied", [] { return retentionBillingsRepair(); }),
        supportRepairButton(28, "28. Repair APVendor Remit-to", [] { return vendorRemitToRepair(); }),
        supportOtherButton(29, "29. Repair INTicket and INTkDet", Kind::TicketRepair),
        supportRepairButton(30, "30. Create APDetail Records", [] { return missingDistributionLinesRepair(); }),
        supportRepairButton(31, "31. Retrieve AR Accounts", [] { return retrieveReceivablesAccountsRepair(); }),
        supportOtherButton(32, "32. Add Digits to ARAccount field", Kind::AccountDigits),
        supportRepairButton(33, "33. Clear Auto-Fill Data", [] { return clearAutoFillRepair(); }),
        supportRepairButton(34, "34. Zero Out GLM:Beginning Balance", [] { return zeroBeginningBalancesRepair(); }),
        supportRepairButton(36, "36. Remove Orphaned ARInvRec Records", [] { return orphanedReceiptLinksRepair(); }),
        supportOtherButton(37, "37. Repair Payroll Transactions", Kind::Procedure, "FixPRTransDDep"),
        supportRepairButton(38, "38. Repair Notes File", [] { return equipmentNotesRepair(); }),
        supportRepairButton(39, "39. Recalc AP Payments and Discounts Taken", [] { return paymentTotalsRepair(); }),
        supportRepairButton(40, "40. Repair Overtime Transactions", [] { return overtimeTransactionsRepair(); }),
        supportRepairButton(41, "41. Supply APIP:FPPaid if needed", [] { return supplyPaidPeriodsRepair(); }),
        supportRepairButton(43, "43. Repair Job Closing Postings", [] { return jobClosingPostingsRepair(); }),
        supportOtherButton(44, "44. Repair Cost Code Fields", Kind::CostCodeStrip),
        supportRepairButton(45, "45. Repair Overtime for JC Detail Daily Report",
                            [] { return dailyReportOvertimeRepair(); }),
        supportRepairButton(46, "46. Repair JCBillCode records", [] { return billingCodePhaseRepair(); }),
        supportRepairButton(47, "47. Merge Customer Records", [] { return customerMergeRepair(); }),
        supportRepairButton(48, "48. Set Job Creation Date from Job ID", [] { return jobCreationDateRepair(); }),
        supportRepairButton(49, "49. Repair Inventory from Cash Register Sales",
                            [] { return cashSaleInventoryRepair(); }),
        supportRepairButton(50, "50. Reset AP Account and AR Account in Invoices",
                            [] { return invoiceAccountsRepair(); }),
        supportOtherButton(51, "51. Repair ARInvRec File", Kind::Procedure, "RepairARInvRecFromBackup"),
        supportRepairButton(52, "52. Check Integrity of GL Account Number Length",
                            [] { return accountNumberLengthRepair(); }),
        supportOtherButton(53, "53. Refresh Attachments", Kind::Procedure, "RefreshAttachments"),
        supportRepairButton(54, "54. Repair Notes File after 25.0 Upgrade", [] { return notesOwnerRepair(); }),
        supportOtherButton(55, "55. Merge Backed Up Notes File", Kind::Procedure, "MergeBackedUpNotes"),
    };
    // Button 9 has a kind of its own as well as a repair, a pair that neither helper sets, so the
    // repair is added afterwards. The index is the position in the list: 8 for the ninth entry. An
    // entry inserted or removed ahead of it would hand this repair to another button without any
    // error from the compiler, so these two indexes must be checked with each change to the list.
    buttons[8].repair = [] { return recoverJobBudgetsRepair(); }; // button 9
    // Same pattern for the fourteenth entry: its kind tells the caller that a job recalculation
    // goes with the repair, and the descriptor function supplies the repair itself.
    buttons[13].repair = [] { return costCodesUpperCaseRepair(); }; // button 14
    return buttons;
}

} // namespace

// Gives out a reference to the one shared list, so callers may keep pointers to its entries for as
// long as the program runs its normal course; the const keeps them from changing a button for
// everyone else.
const std::vector<SupportButton>& supportButtons()
{
    // A static local is initialised on the first call, and the language makes that happen once
    // even if two threads arrive together. Later calls return the same list without building it
    // again.
    static const std::vector<SupportButton> buttons = buildSupportButtons();
    return buttons;
}

// The adjacent literals join into one string with static lifetime, so the caller must not free it
// and can keep the pointer. The space at the end of each piece but the last separates the words
// where the pieces meet.
const char* supportCautionText()
{
    return "These buttons were designed to correct specific problems with specific customers.  You should not use "
           "these functions as a routine fix for any reason.  If you have to run any button more than once, "
           "contact Darnmoor support.";
}

} // namespace corlane::cormisc
