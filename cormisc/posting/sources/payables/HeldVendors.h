#pragma once
// Vendor rows whose balance and paid-this-year figures a run raises in memory, invoice after
// invoice or check after check, and writes once per vendor after the last of them. A vendor is
// held from the read at its first invoice or check; later ones add to what earlier ones left.
// Each invoice or check that added to a vendor leaves the tag that a failed write names for it,
// so a failure is still reported once for each of them.

#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace corlane::cormisc {

class HeldVendors {
public:
    struct Held {
        data::APVENDOR::Record row;
        std::vector<std::string> writeTags; // one for each invoice or check that raised the row
    };

    // The held vendor; nullptr when it is not held.
    Held* find(std::uint32_t vendorId)
    {
        const auto held = held_.find(vendorId);
        return held == held_.end() ? nullptr : &held->second;
    }

    // Holds the vendor as `row` gives it, in the order of first holding.
    Held& hold(std::uint32_t vendorId, const data::APVENDOR::Record& row)
    {
        const auto [held, added] = held_.try_emplace(vendorId);
        if (added)
            order_.push_back(vendorId);
        held->second.row = row;
        return held->second;
    }

    // Every held vendor that something raised, in the order first held: its current balance and
    // paid this year written over its stored row. A vendor that cannot be read again or written
    // is handed to `failed(code, vendorId, tag)` once for each of its write tags. Then lets go.
    template <class Failed>
    void writeAll(data::Session& session, Failed failed)
    {
        data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
        for (const std::uint32_t vendorId : order_) {
            const Held& held = held_.at(vendorId);
            if (held.writeTags.empty())
                continue;
            vendors.clear();
            vendors.rec().VendorID = vendorId;
            int code = vendors.tryFetch(data::APVENDOR::KeyVendorID);
            if (code == 0) {
                vendors.rec().CurrentBalance = held.row.CurrentBalance;
                vendors.rec().PaidThisYear = held.row.PaidThisYear;
                code = vendors.tryUpdate();
            }
            if (code != 0)
                for (const std::string& tag : held.writeTags)
                    failed(code, vendorId, tag);
        }
        held_.clear();
        order_.clear();
    }

private:
    std::unordered_map<std::uint32_t, Held> held_;
    std::vector<std::uint32_t> order_; // in the order first held
};

} // namespace corlane::cormisc
