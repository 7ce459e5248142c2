#pragma once
// One entry of a global queue as `corlane call --print` shows it: each field as " name=value",
// texts in double quotes.

#include "cordata/GlobalQueues.h"

#include <string>

namespace corlane::data {

std::string queueEntryText(const TagEntry& entry);
std::string queueEntryText(const ExportLineEntry& entry);
std::string queueEntryText(const LimitFooterEntry& entry);
std::string queueEntryText(const JobSearchEntry& entry);
std::string queueEntryText(const JobCostCalcEntry& entry);
std::string queueEntryText(const GroupMemberEntry& entry);
std::string queueEntryText(const TrainingVideoEntry& entry);

} // namespace corlane::data
