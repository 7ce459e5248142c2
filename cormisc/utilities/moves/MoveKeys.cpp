/*
 * Builds the fixed-column keys of job cost codes and equipment categories, and rewrites a journal
 * line's fields together with its subsidiary code. The blanks inside a key count: each part must
 * start at its own column, or the key of a budget and that of its lines no longer agree.
 */
#include "cormisc/utilities/moves/MoveKeys.h"

#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc {

std::string padTo(std::string_view text, std::size_t width)
{
    std::string fixed(text.substr(0, std::min(width, text.size())));
    fixed.resize(width, ' ');
    return fixed;
}

bool jobLevelCode(std::string_view compact)
{
    // A shorter run of zeros is not equal, and what follows the tenth character does not matter.
    return compact.substr(0, std::min<std::size_t>(10, compact.size())) == JobLevelCode;
}

std::string jobCodeKey(std::string_view job, std::string_view compact, int costCodeLength)
{
    if (jobLevelCode(compact))
        return padTo(job, 10) + std::string(JobLevelCode);
    const auto length = static_cast<std::size_t>(costCodeLength);
    const std::string code(compact.substr(0, std::min(length, compact.size())));
    const std::string rest(compact.size() > length ? compact.substr(length, 4) : std::string_view());
    // Job "100" with "CONCL2" and a length of 4 gives "100" and 7 blanks, "CONC" and 6 blanks,
    // then "L2".
    return clip(padTo(job, 10) + padTo(clip(code), 10) + rest);
}

std::string equipmentCategoryKey(std::string_view unit, std::string_view category)
{
    return clip(padTo(clip(unit), 10) + padTo(clip(category), 10));
}

void putLineOnJobCode(data::GLTRANS::Record& line, std::string_view job, std::string_view compact,
                      int costCodeLength)
{
    line.JobID = job;
    if (jobLevelCode(compact)) {
        line.CostCode = JobLevelCode;
        // Type and group are blanked so that nothing of the line's former cost code stays behind.
        line.CostType = std::string_view();
        line.GroupCode = std::string_view();
        line.CodeTypeGroup = JobLevelCode;
        line.SubsidiaryCode = padTo(clip(job), 10) + std::string(JobLevelCode);
        return;
    }
    const auto length = static_cast<std::size_t>(costCodeLength);
    const std::string text(compact);
    line.CostCode = text.substr(0, std::min(length, text.size()));
    line.CostType = text.size() > length ? text.substr(length, 1) : std::string();
    line.GroupCode = text.size() > length + 1 ? text.substr(length + 1, 3) : std::string();
    line.CodeTypeGroup = clip(text);
    // A blank type still takes its one column, which keeps the group code in columns 22 to 24.
    line.SubsidiaryCode = padTo(clip(job), 10) + padTo(line.CostCode.clip(), 10) + padTo(line.CostType.clip(), 1) +
                          std::string(line.GroupCode.clip());
}

void putLineOnEquipment(data::GLTRANS::Record& line, std::string_view unit, std::string_view category)
{
    line.EquipmentID = unit;
    line.CostCategory = category; // the category field keeps its first 10 characters
    line.SubsidiaryCode = equipmentCategoryKey(line.EquipmentID.clip(), line.CostCategory.clip());
}

} // namespace corlane::cormisc
