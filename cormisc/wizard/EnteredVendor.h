#pragma once
// What a user types into an invoice form's vendor entry: a vendor number (digits, blanks
// between them ignored: "1 2" is vendor 12) or the beginning of a vendor's name ("12A").

#include <cstdint>
#include <optional>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct EnteredVendor {
    bool byNumber = false;
    std::uint32_t number = 0; // by number: the vendor number typed (0 for an empty entry)
    std::string name;         // by name: the text typed
};

EnteredVendor readEnteredVendor(const std::string& typed);

// The first vendor in name order whose name begins with `text` (compared in upper case, so
// "aard" finds "Aardvark Tools"); none when no name does, which the form answers by opening the
// vendor lookup.
std::optional<std::int32_t> VendorByNameStart(data::Session& session, const std::string& text);

// The same for the customers, in customer name order.
std::optional<std::uint32_t> CustomerByNameStart(data::Session& session, const std::string& text);

} // namespace corlane::cormisc
