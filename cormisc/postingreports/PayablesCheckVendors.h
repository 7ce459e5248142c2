#pragma once
// The vendors a payables check register names: the name beside each check (with a co-payee's)
// and the payee of each check offered to the account reconciliation. A check run names its
// vendors again and again, a check for each group of invoices: each vendor is read once and the
// texts of a vendor met before come from what its read gave. The APVENDOR buffer is left as
// reading each vendor in turn would leave it: finish() reads the vendor asked last again when
// the buffer holds another.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PayablesCheckVendors {
public:
    explicit PayablesCheckVendors(data::Session& session) : session_(session) {}

    // The vendor's name without trailing blanks; "" for a vendor not on file, whose read leaves
    // the buffer blank.
    std::string name(std::int32_t vendorId);
    // The payee as payablesCheckPayee() answers it without dba naming.
    std::string payee(std::int32_t vendorId, std::uint32_t remitTo);
    void finish();

private:
    struct Kept {
        bool found = false;
        std::string name; // VendorName as stored
    };
    enum class Asked { Nothing, Name, Payee };

    const Kept& read(std::int32_t vendorId);

    // The vendors kept at most, however many a register names.
    static constexpr std::size_t MostVendors = 4096;

    data::Session& session_;
    std::unordered_map<std::int32_t, Kept> kept_;
    // The last question and whether the buffer holds another read than the one it would make.
    Asked asked_ = Asked::Nothing;
    std::int32_t askedVendor_ = 0;
    std::uint32_t askedRemitTo_ = 0;
    bool stale_ = false;
};

} // namespace corlane::cormisc
