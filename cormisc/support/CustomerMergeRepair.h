#pragma once
// Button 47 of the support toolbox: the customer ids of AR invoices, their receipt links and
// receipts that an earlier import numbered wrongly are translated to the right ones.

#include "cormisc/support/RepairDescriptor.h"

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The translation: pairs (wrong id, right id) in two sections, searched in order. The first
// applies to records whose id is at most the first bound, the second to those above it up to
// the second bound; records above that are never changed.
struct CustomerIdPairs {
    std::vector<std::pair<std::int64_t, std::int64_t>> first;
    std::vector<std::pair<std::int64_t, std::int64_t>> second;
    bool empty() const { return first.empty() && second.empty(); }
};

// The customer id `customerId` of the record `recordId` after the translation.
std::int64_t RemapCustomerID(const CustomerIdPairs& pairs, std::int64_t recordId, std::int64_t firstBound,
                             std::int64_t secondBound, std::int64_t customerId);

// The pairs of the company's "CustomerIdMerge.ini": sections "[First]" and "[Second]", one
// "wrong=right" line per pair.
CustomerIdPairs readCustomerIdPairs(const std::filesystem::path& file);

// The company's settings file of the translation, in its data folder.
std::filesystem::path customerIdMergeFile(data::Session& session);

// Without pairs the repair says so and changes nothing. A descriptor per run.
RepairDescriptor customerMergeRepair();

} // namespace corlane::cormisc
