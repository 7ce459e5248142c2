/*
 * Builds both texts from the record's fields alone, without reading a table.
 */
#include "cormisc/postingreports/JournalLineTexts.h"

#include "runtime/FixedText.h"

namespace corlane::cormisc {

std::string journalLineText(const data::GLTRANS::Record& line)
{
    return String<20>(line.JournalID.str() + " " + std::to_string(line.JournalNo.toInt()) + "-" +
                      std::to_string(line.LineNo.toInt()))
        .str();
}

std::string subsidiaryLineText(const data::GLTRANS::Record& line)
{
    std::string text;
    if (line.SubsidiaryID == "J")
        text = "J " + line.JobID.str() + " " + line.CostCode.str() + line.CostType.str() + line.GroupCode.str() + " " +
               line.ChangeOrder.str();
    else if (line.SubsidiaryID == "E")
        text = "E " + line.EquipmentID.str() + " " + line.CostCategory.str();
    else
        text = "None";
    // The change order stands last, so the cut takes it first: "J 2701 03-300M CO-001" has 21
    // characters and loses its final 1.
    return String<20>(text).str();
}

} // namespace corlane::cormisc
