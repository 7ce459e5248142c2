#include "cormisc/overview/company/OverviewAgingFlags.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

namespace overview_aging_flags_detail {

template <std::size_t N>
bool setFlags(const std::array<std::uint8_t*, N>& fields, const std::array<bool, N>& wanted)
{
    bool changed = false;
    for (std::size_t i = 0; i < N; ++i) {
        const std::uint8_t value = wanted[i] ? 1 : 0;
        if (*fields[i] != value) {
            *fields[i] = value;
            changed = true;
        }
    }
    return changed;
}

void reportFailedWrite(data::Session& session, std::string_view view)
{
    Message message;
    message.text = clip(session.errorText()) + " Writing View:" + std::string(view);
    message.icon = MessageIcon::Exclamation;
    session.context().messages().ask(message);
}

// The rows whose flags change, by the flags they take: each set of flags is written to all its
// rows at once. The sets keep the order in which their first row was met.
template <std::size_t N>
class FlagChanges {
public:
    void add(const std::array<bool, N>& flags, std::int64_t rowId)
    {
        unsigned mask = 0;
        for (std::size_t i = 0; i < N; ++i)
            mask |= flags[i] ? 1u << i : 0u;
        if (groupOf_[mask] < 0) {
            groupOf_[mask] = static_cast<int>(groups_.size());
            groups_.push_back({flags, {}});
        }
        groups_[static_cast<std::size_t>(groupOf_[mask])].rows.push_back(rowId);
    }

    // Each set of flags into the buffer's flag fields, then written to its rows; a set that cannot
    // be written is shown and the others are still written.
    template <class T, std::size_t F>
    void write(data::Session& session, data::Table<T>& table, const std::array<std::uint8_t*, N>& fields,
               const std::array<int, F>& flagFields, std::string_view view)
    {
        for (const Group& group : groups_) {
            for (std::size_t i = 0; i < N; ++i)
                *fields[i] = group.flags[i] ? 1 : 0;
            if (table.tryUpdateFieldsOfRows(flagFields, group.rows) != 0)
                reportFailedWrite(session, view);
        }
    }

private:
    struct Group {
        std::array<bool, N> flags;
        std::vector<std::int64_t> rows;
    };
    std::array<int, 1u << N> groupOf_ = filledWithNone();
    std::vector<Group> groups_;

    static std::array<int, 1u << N> filledWithNone()
    {
        std::array<int, 1u << N> none{};
        none.fill(-1);
        return none;
    }
};

} // namespace overview_aging_flags_detail

using namespace overview_aging_flags_detail;

// Each customer's flags are read in a walk of their own columns and written, those columns
// alone, only where they change: a customer's other fields are neither read nor written. The
// rows that change are written after the walk, all rows taking the same flags at once.
int writeCustomerFlags(data::Session& session, const CustomerAgingList& customers)
{
    using F = data::ARCUST::F;
    static constexpr std::array<int, 8> Flags = {F::Aging0, F::Aging1, F::Aging2, F::Aging3,
                                                 F::Aging4, F::Aging5, F::Mtd,    F::YtdFlag};
    data::Table<data::ARCUST>& table = readyTable<data::ARCUST>(session);
    data::ARCUST::Record& customer = table.rec();
    const std::array<std::uint8_t*, 8> fields = {&customer.Aging0, &customer.Aging1, &customer.Aging2,
                                                 &customer.Aging3, &customer.Aging4, &customer.Aging5,
                                                 &customer.Mtd,    &customer.YtdFlag};
    FlagChanges<8> changes;
    int code = table.setFirst(data::ARCUST::KeyCustomerID);
    if (code == 0)
        code = table.narrowWalk(Flags);
    while (code == 0 && (code = table.tryNext()) == 0) {
        std::array<bool, 8> wanted{};
        const auto found = customers.find(customer.CUSTOMERID);
        if (found != customers.end()) {
            const CustomerAging& aging = found->second;
            wanted[0] = aging.current != 0;
            for (std::size_t i = 0; i < 5; ++i)
                wanted[i + 1] = aging.pastDue[i] != 0;
            wanted[6] = aging.monthToDate;
            wanted[7] = aging.yearToDate;
        }
        if (setFlags<8>(fields, wanted))
            changes.add(wanted, table.rowId());
    }
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    changes.write(session, table, fields, Flags, "ARCust");
    return 0;
}

int writeVendorFlags(data::Session& session, const VendorAgingList& vendors)
{
    using F = data::APVENDOR::F;
    static constexpr std::array<int, 6> Flags = {F::AgingCurrent, F::Aging0,  F::Aging30,
                                                 F::Aging60,      F::Aging90, F::Aging120};
    data::Table<data::APVENDOR>& table = readyTable<data::APVENDOR>(session);
    data::APVENDOR::Record& vendor = table.rec();
    const std::array<std::uint8_t*, 6> fields = {&vendor.AgingCurrent, &vendor.Aging0,  &vendor.Aging30,
                                                 &vendor.Aging60,      &vendor.Aging90, &vendor.Aging120};
    FlagChanges<6> changes;
    int code = table.setFirst(data::APVENDOR::KeyVendorID);
    if (code == 0)
        code = table.narrowWalk(Flags);
    while (code == 0 && (code = table.tryNext()) == 0) {
        std::array<bool, 6> wanted{};
        const auto found = vendors.find(static_cast<std::uint32_t>(vendor.VendorID));
        if (found != vendors.end()) {
            wanted[0] = found->second.current != 0;
            for (std::size_t i = 0; i < 5; ++i)
                wanted[i + 1] = found->second.pastDue[i] != 0;
        }
        if (setFlags<6>(fields, wanted))
            changes.add(wanted, table.rowId());
    }
    if (code != data::ErrorCode::RecordNotAvailable)
        return code;
    changes.write(session, table, fields, Flags, "APVendor");
    return 0;
}

} // namespace corlane::cormisc
