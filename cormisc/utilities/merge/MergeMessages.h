#pragma once
// The record merge's messages, the same for every kind.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class UtilityTransaction;

inline constexpr std::string_view MergeCaption = "Merge Records";

// The two records of a confirmation question: their ids as the user knows them and their names.
struct MergePair {
    std::string firstId;
    std::string firstName;
    std::string secondId;
    std::string secondName;
};

// The question asked before a merge of `kind` ("Vendor", "customer", as the question spells it).
std::string mergeConfirmationText(std::string_view kind, const MergePair& pair);

// The question asked before a job merge, which names the two jobs by their ids only.
std::string jobMergeConfirmationText(const std::string& firstJob, const std::string& secondJob);

// A merge refused before it starts (its ids cannot be merged); nothing was taken or written.
void tellMergeRefused(data::Session& session, const std::string& text);
// Two records of a kind can be merged only when they are two and both on file: a record merged
// into itself would be deleted under every row that names it, a missing one would leave the
// rows naming no record. `kind` names a record in the messages ("vendor"). Tells the refusal.
bool mergePairAllowed(data::Session& session, std::string_view kind, std::int64_t first, std::int64_t second,
                      const std::function<bool(std::int64_t)>& onFile);
// The kind's tables are held by another station: the merge's "Files in Use" message.
void useMergeRefusedMessage(UtilityTransaction& transaction);
// "Process Complete", after the commit.
void tellMergeComplete(data::Session& session);

} // namespace corlane::cormisc
