#pragma once
// The check image of a payment: the first general-ledger entry of the check number that belongs
// to the invoice's vendor, and that entry's first attachment with a blank caption. The image
// opened is the file the attachment store hands out for it.

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* NoCheckImageText = "No image is available for viewing.";
inline constexpr const char* NoCheckImageCaption = "Image Unavailable";

// The extracted image's path, or blank when the check has none (or it cannot be extracted). The
// search stops at the vendor's first entry of the check either way.
std::string extractPaymentCheckImage(data::Session& session, const std::string& checkNo, std::int32_t vendorId);

} // namespace corlane::cormisc
