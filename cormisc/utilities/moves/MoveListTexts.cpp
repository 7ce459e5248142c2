/*
 * Words a journal line by its subsidiary kind. For a job line the journal is looked at before the
 * cost code, so billings and receipts show no code; a kind that is not tested for falls through to
 * the account number.
 */
#include "cormisc/utilities/moves/MoveListTexts.h"


namespace corlane::cormisc {

std::string transDescription(const data::GLTRANS::Record& line)
{
    const std::string kind(line.SubsidiaryID.clip());
    const std::string job(line.JobID.clip());
    if (kind == "I")
        return "Inventory";
    if (kind == "J") {
        if (line.JournalID.clip() == "S/J")
            return "Job " + job + " Billing";
        if (line.JournalID.clip() == "C/R")
            return "Job " + job + " Receipt";
        return "Job " + job + "  Code " + std::string(line.CodeTypeGroup.clip());
    }
    if (kind == "E")
        return "Equip. " + std::string(line.EquipmentID.clip()) + "  Cat. " + std::string(line.CostCategory.clip());
    return "Account " + std::string(line.AccountNumber.clip());
}

} // namespace corlane::cormisc
