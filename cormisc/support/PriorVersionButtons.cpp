/*
 * Builds the table of toolbox buttons once and hands out the same list from then on. Two small
 * helpers fill in the entries: one for buttons that run a repair, one for the other kinds. An
 * entry holds a function that supplies its repair, not the repair itself, so descriptors are made
 * when a button is used. Two entries are adjusted by position after the list is filled, which ties
 * the code to the order of the entries.
 */
#include "cormisc/support/PriorVersionButtons.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cormisc/support/PriorVersionPayablesRepairs.h"
#include "cormisc/support/PriorVersionPayrollRepairs.h"
#include "cormisc/support/PriorVersionReceivablesRepairs.h"

#include <string>
#include <utility>

namespace corlane::cormisc {

namespace {

// `repair` is a plain function that returns a reference to a descriptor; the stored function calls
// it on use and returns a copy. The session is ignored here, and is there for button 12, whose
// repair depends on company data.
PriorVersionButton priorRepairButton(int number, std::string text, const RepairDescriptor& (*repair)(),
                                     bool showsProgress = false)
{
    PriorVersionButton button;
    button.number = number;
    button.text = std::move(text);
    button.kind = PriorVersionButtonKind::Repair;
    button.showsProgress = showsProgress;
    button.repair = [repair](data::Session&) { return repair(); };
    return button;
}

// Leaves the `repair` function empty, and calling an empty std::function throws, so the kind has
// to be looked at before `repair` is called.
PriorVersionButton priorOtherButton(int number, std::string text, PriorVersionButtonKind kind)
{
    PriorVersionButton button;
    button.number = number;
    button.text = std::move(text);
    button.kind = kind;
    return button;
}

std::vector<PriorVersionButton> buildPriorVersionButtons()
{
    using Kind = PriorVersionButtonKind;
    // Entries must stay in number order without gaps, because button n is reached below as
    // buttons[n - 1].
    std::vector<PriorVersionButton> buttons{
        priorRepairButton(1, "1.  Clear YTD Payroll Fields", priorClearUnpaidGrossRepair),
        priorRepairButton(2, "2.  Reset JCCOH:InsertInDraw", priorInsertInDrawRepair),
        priorRepairButton(3, "3.  Recalculate SUTA Year to Date", priorSutaYearToDateRepair),
        priorRepairButton(4, "4.  Recalculate dYTDFedGross", priorUnpaidGrossRepair),
        priorRepairButton(5, "5.  Clear Field Report Values", priorClearFieldReportsRepair),
        priorRepairButton(6, "6.  Clear ARI Old Received Values", priorClearOldReceivedValuesRepair),
        priorRepairButton(7, "7.  Reset ARI:PayStatusFlag", priorPayStatusRepair, true),
        priorOtherButton(8, "8.  Check for missing ARIR Records", Kind::ReceiptLinks),
        priorRepairButton(9, "9.  Fill ARIR:FiscalPeriod", priorLinkFiscalPeriodRepair),
        priorOtherButton(10, "10", Kind::Inert),
        priorRepairButton(11, "11. Clear API:RetentionToBePosted", priorRetentionToBePostedRepair, true),
        priorRepairButton(12, "12. Rebuild GLT:CodeTypeGroup field", priorRebuildGroupCodeRepair),
        priorRepairButton(13, "13. Rebuild GLT:GroupCode field", priorRebuildGroupCodeRepair),
        priorOtherButton(14, "14. Manually Edit YTD SDI Fields", Kind::Procedure),
        priorRepairButton(15, "15. Remove Orphan Receivables", priorOrphanReceivablesRepair),
        priorRepairButton(16, "16b. Repair AP Retention Payments", priorRetentionPaymentsRepair, true),
        priorRepairButton(17, "17. Reset JCP:ChangeOrderID ", priorPhaseChangeOrderRepair, true),
        priorRepairButton(18, "18. Fill ARIR:JobID field", priorLinkJobRepair, true),
        priorRepairButton(19, "19. Force GL Fiscal Period Labels", priorPeriodLabelsRepair),
        priorRepairButton(20, "20. Rebuild APDetail", priorRebuildInvoiceLinesRepair, true),
        priorRepairButton(21, "21. Rebuild GLTrans Job Fields", priorRebuildJobCodesRepair),
    };
    // Button 12 reads the company's cost code length when it runs.
    buttons[11].repair = [](data::Session& session) {
        return priorRebuildCombinedCodeRepair(session.globals().COSTCODELEN);
    };
    // Index 13 is button 14, the one entry of kind Procedure.
    buttons[13].procedure = "EditSDI";
    // Adds nine inert buttons captioned with their bare numbers, which brings the 21 above to 30.
    for (int number = 22; number <= 30; ++number)
        buttons.push_back(priorOtherButton(number, std::to_string(number), Kind::Inert));
    return buttons;
}

} // namespace

// The list is built on the first call and lives until the program ends, so the reference may be
// kept.
const std::vector<PriorVersionButton>& priorVersionButtons()
{
    static const std::vector<PriorVersionButton> buttons = buildPriorVersionButtons();
    return buttons;
}

} // namespace corlane::cormisc
