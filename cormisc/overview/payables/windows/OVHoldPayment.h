#pragma once
// "Placing a Payment Hold": asks for the reason of a payment hold. Each call answers for itself
// (whether "Place Hold" was pressed and the reason typed), so two windows on different threads
// never share one answer.

#include "cormisc/overview/payables/PaymentHolds.h"

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

inline constexpr const char* OVHoldPaymentName = "OVHoldPayment";

HoldAnswer askPaymentHold(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
