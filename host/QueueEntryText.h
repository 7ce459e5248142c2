#pragma once
// One entry of a global queue as `corlane call --print` shows it: each field as " name=value",
// texts in double quotes.

#include "cordata/GlobalQueues.h"

#include <string>

namespace corlane::host {

std::string queueEntryText(const data::TagEntry& entry);
std::string queueEntryText(const data::ExportLineEntry& entry);
std::string queueEntryText(const data::LimitFooterEntry& entry);
std::string queueEntryText(const data::JobSearchEntry& entry);
std::string queueEntryText(const data::JobCostCalcEntry& entry);
std::string queueEntryText(const data::GroupMemberEntry& entry);
std::string queueEntryText(const data::TrainingVideoEntry& entry);

} // namespace corlane::host
