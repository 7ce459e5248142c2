#pragma once
// The texts a general-ledger line shows in the journal summaries of the posting reports: its
// journal ("G/J 1042-3") and its subsidiary ("J 2701 03-300M CO-001", "E EX-220 .R", "None"),
// each cut at the 20 characters of the report's variable.

#include "cordata/tables/GLTRANS.h"

#include <string>

namespace corlane::cormisc {

// The journal id, a blank, the journal number, "-" and the line number, numbers in plain digits.
std::string journalLineText(const data::GLTRANS::Record& line);
// The fields journalLineText reads.
inline constexpr int JournalLineTextFields[] = {data::GLTRANS::F::JournalID, data::GLTRANS::F::JournalNo,
                                                data::GLTRANS::F::LineNo};

// A job line: "J ", the job, a blank, the cost code, cost type and group run together, a blank
// and the change order; an equipment line: "E ", the unit, a blank and the cost category; any
// other line: "None".
std::string subsidiaryLineText(const data::GLTRANS::Record& line);
// The fields subsidiaryLineText reads.
inline constexpr int SubsidiaryLineTextFields[] = {
    data::GLTRANS::F::SubsidiaryID, data::GLTRANS::F::JobID,       data::GLTRANS::F::CostCode,
    data::GLTRANS::F::CostType,     data::GLTRANS::F::GroupCode,   data::GLTRANS::F::ChangeOrder,
    data::GLTRANS::F::EquipmentID,  data::GLTRANS::F::CostCategory};

} // namespace corlane::cormisc
