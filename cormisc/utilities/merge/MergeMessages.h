#pragma once
// The record merge's messages, the same for every kind.

#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class UtilityTransaction;

inline constexpr std::string_view MergeCaption = "Merge Records";

// A merge refused before it starts (its ids cannot be merged); nothing was taken or written.
void tellMergeRefused(data::Session& session, const std::string& text);
// The kind's tables are held by another station: the merge's "Files in Use" message.
void useMergeRefusedMessage(UtilityTransaction& transaction);
// "Process Complete", after the commit.
void tellMergeComplete(data::Session& session);

} // namespace corlane::cormisc
