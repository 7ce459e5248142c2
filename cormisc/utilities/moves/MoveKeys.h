#pragma once
// The keys a history move reads and rewrites journal lines by.
//
// A compact cost code (a budget's entry mask, the cost code entries of the move and its pair
// forms) holds the cost code in its first COSTCODELEN characters, then the cost-type letter and
// the three-character group code ("CONCL2" with a length of 4). Split into a line it gives the
// cost code, the type and the group; the line's subsidiary code is then the job in 10
// characters, the cost code in 10, the type and the group (24 in all). A job line without a
// cost code carries the code "0000000000" and the subsidiary code job & "0000000000"; an
// equipment line the unit in 10 characters and the category in 10.

#include "cordata/tables/GLTRANS.h"

#include <string>
#include <string_view>

namespace corlane::cormisc {

inline constexpr std::string_view JobLevelCode = "0000000000";

// The text padded with blanks, or cut, to `width` characters.
std::string padTo(std::string_view text, std::size_t width);

// Whether a compact code stands for the job itself: its first ten characters are "0000000000".
bool jobLevelCode(std::string_view compact);

// The 24-character key of a compact code within a job: the key of its budget (JCC:RecordID) and
// the subsidiary code of the lines posted to it.
std::string jobCodeKey(std::string_view job, std::string_view compact, int costCodeLength);

// An equipment unit's category key: the unit in 10 characters and the category in 10 (the cost
// row's EQC:RecordID, and the subsidiary code of the lines posted to it).
std::string equipmentCategoryKey(std::string_view unit, std::string_view category);

// The line takes the job and the compact code (a job-level code makes it a job line without a
// cost code) and its subsidiary code is rebuilt from them.
void putLineOnJobCode(data::GLTRANS::Record& line, std::string_view job, std::string_view compact,
                      int costCodeLength);

// The line takes the unit and the category (its first 10 characters) and its subsidiary code
// is rebuilt from them.
void putLineOnEquipment(data::GLTRANS::Record& line, std::string_view unit, std::string_view category);

} // namespace corlane::cormisc
