/*
 * Writes a queue entry as one line of text made of " name=value" pieces. Each queueEntryText
 * overload lists the fields of one entry type in a fixed order, and the type of each field selects
 * the entryField overload that formats it. Every piece brings its own leading space, so pieces
 * join without separators and the result starts with a space.
 */
#include "cordata/QueueEntryText.h"

#include "cordata/ValueText.h"

#include <string_view>
#include <type_traits>

namespace corlane::data {

namespace {

// Trailing blanks are cut before quoting, so the padding of a fixed-length text does not show.
std::string entryField(std::string_view name, const FixedText& value)
{
    return " " + std::string(name) + "=" + quotedText(value.clip());
}

// A whole number of any integer type (bytes print as numbers, not characters).
template <class Integer>
    requires std::is_integral_v<Integer>
std::string entryField(std::string_view name, Integer value)
{
    // The unary plus promotes types narrower than int to int; a bool gives 0 or 1.
    return " " + std::string(name) + "=" + std::to_string(+value);
}

std::string entryField(std::string_view name, double value)
{
    return " " + std::string(name) + "=" + realText(value);
}

// Places is deduced from the field's type, so the text follows the declared decimals.
template <int Digits, int Places>
std::string entryField(std::string_view name, const FixedDecimal<Digits, Places>& value)
{
    return " " + std::string(name) + "=" + value.value().toString(Places);
}

} // namespace

std::string queueEntryText(const data::TagEntry& entry)
{
    return entryField("id", entry.id);
}

std::string queueEntryText(const data::ExportLineEntry& entry)
{
    return entryField("line", entry.line);
}

// Has the same form as the export line's text, so the result alone does not tell the two types
// apart.
std::string queueEntryText(const data::LimitFooterEntry& entry)
{
    return entryField("line", entry.line);
}

std::string queueEntryText(const data::JobSearchEntry& entry)
{
    return entryField("jobId", entry.jobId) + entryField("jobName", entry.jobName);
}

// The names are literals, so renaming a member does not change the text.
std::string queueEntryText(const data::JobCostCalcEntry& entry)
{
    return entryField("job", entry.job) + entryField("costLineId", entry.costLineId) + entryField("costCode", entry.costCode) +
           entryField("percentComplete", entry.percentComplete) + entryField("projectedCost", entry.projectedCost) +
           entryField("costToDate", entry.costToDate) + entryField("projectedVariance", entry.projectedVariance) +
           entryField("currentVariance", entry.currentVariance) + entryField("changeOrderCost", entry.changeOrderCost);
}

std::string queueEntryText(const data::GroupMemberEntry& entry)
{
    return entryField("memberId", entry.memberId);
}

std::string queueEntryText(const data::TrainingVideoEntry& entry)
{
    return entryField("title", entry.title) + entryField("suggestedOrder", entry.suggestedOrder) +
           entryField("length", entry.length) + entryField("moduleOrder", entry.moduleOrder) + entryField("heading", entry.heading) +
           entryField("videoName", entry.videoName) + entryField("unnamedByte", entry.unnamedByte) +
           entryField("hostVideoId", entry.hostVideoId) + entryField("description", entry.description);
}

} // namespace corlane::data
