#pragma once
// Whose address the envelope and label reports print, as the caller names it in REPORTFILTER:
// "CMGroup" (the members in GLOGROUPQUE of the contact group in the CMGROUP buffer),
// "APCheckPrinting" (the finished blocks in RXQUEUE), or a source word in positions 1-10 with
// the record's key in 11-20 ("Custom" carries the address itself). The reports call this the
// building of an address block; `BuildAddressBlock` and `BuildGroupMemberBlock` are the two
// entries below, with the label report's differences as options.

#include "cormisc/envelopes/AddressBlock.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

enum class AddressMode { Single, Group, CheckPrinting };

struct AddressSource {
    AddressMode mode = AddressMode::Single;
    std::string word; // single mode: the source word, clipped
    std::string key;  // single mode: positions 11-20, clipped
};

AddressSource readAddressSource(std::string_view reportFilter);

// What a report asks of the block.
struct AddressBlockRequest {
    bool includeContact = false;
    bool lastNameFirst = false;
    bool envelope = true; // the envelope report: extra lines and its own "Custom" composition
};

struct BuiltAddressBlock {
    std::string block;
    // Not empty when the source's record was not found (the block is then empty) or the member
    // type of a group is none of the four: the source and key, for the report to show.
    std::string problem;
};

// BuildAddressBlock: the single-mode address named by REPORTFILTER.
BuiltAddressBlock buildAddressBlock(data::Session& session, std::string_view reportFilter,
                                    const AddressBlockRequest& request);
// BuildGroupMemberBlock: one member of a group whose member type is "CMMaster", "APVendor",
// "ARCust" or "PREmp"; an employee's name is always "First Last" and there are no extra lines.
// None when the member's record cannot be read (the member is skipped).
std::optional<BuiltAddressBlock> buildGroupMemberBlock(data::Session& session, std::string_view memberType,
                                                       std::int32_t memberId, const AddressBlockRequest& request);

// The blocks of the members in the group queue (GLOGROUPQUE), in its order, each handed to
// `print`; the members are read as of one moment and a member not on file is skipped. Answers
// the problem that stopped the pass (an unknown member type), blank when there was none; the
// caller tells it once the reads are over.
std::string printGroupMemberBlocks(data::Session& session, std::string_view memberType,
                                   const AddressBlockRequest& request,
                                   const std::function<void(const std::string& block)>& print);

} // namespace corlane::cormisc
