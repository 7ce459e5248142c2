#include "cormisc/overview/company/OverviewAgingFlags.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <array>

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

} // namespace overview_aging_flags_detail

using namespace overview_aging_flags_detail;

// Each customer's flags are read in a walk of their own columns and written, those columns
// alone, only where they change: a customer's other fields are neither read nor written.
int writeCustomerFlags(data::Session& session, const CustomerAgingList& customers)
{
    using F = data::ARCUST::F;
    static constexpr std::array<int, 8> Flags = {F::Aging0, F::Aging1, F::Aging2, F::Aging3,
                                                 F::Aging4, F::Aging5, F::Mtd,    F::YtdFlag};
    data::Table<data::ARCUST>& table = readyTable<data::ARCUST>(session);
    data::ARCUST::Record& customer = table.rec();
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
        const bool changed = setFlags<8>({&customer.Aging0, &customer.Aging1, &customer.Aging2, &customer.Aging3,
                                          &customer.Aging4, &customer.Aging5, &customer.Mtd, &customer.YtdFlag},
                                         wanted);
        if (changed && table.tryUpdateFields(Flags) != 0)
            reportFailedWrite(session, "ARCust");
    }
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

int writeVendorFlags(data::Session& session, const VendorAgingList& vendors)
{
    using F = data::APVENDOR::F;
    static constexpr std::array<int, 6> Flags = {F::AgingCurrent, F::Aging0,  F::Aging30,
                                                 F::Aging60,      F::Aging90, F::Aging120};
    data::Table<data::APVENDOR>& table = readyTable<data::APVENDOR>(session);
    data::APVENDOR::Record& vendor = table.rec();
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
        const bool changed = setFlags<6>({&vendor.AgingCurrent, &vendor.Aging0, &vendor.Aging30, &vendor.Aging60,
                                          &vendor.Aging90, &vendor.Aging120},
                                         wanted);
        if (changed && table.tryUpdateFields(Flags) != 0)
            reportFailedWrite(session, "APVendor");
    }
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

} // namespace corlane::cormisc
