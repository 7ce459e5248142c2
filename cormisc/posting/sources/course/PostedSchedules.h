#pragma once
// The posted amortisation schedules of a voided invoice. An AP or AR void unposts them: they
// follow the invoice back into its batch, or are released from it. Their ids are gathered first,
// because the rewrite moves each schedule out of the stretch of the key being read.

#include "cordata/tables/GLAMORT.h"

#include <cstdint>
#include <functional>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

enum class ScheduleInvoice { Payables, Receivables };

// Unposts every posted schedule of the invoice `invoiceId` of the ledger `ledger`: `change` sets
// what else the schedule takes (the invoice it now belongs to, its status) before it is written,
// and `written` hears each schedule's answer (0, or the error code of its fetch or update) with
// the row as it stands.
void unpostInvoiceSchedules(data::Session& session, ScheduleInvoice ledger, std::int32_t invoiceId,
                            const std::function<void(data::GLAMORT::Record&)>& change,
                            const std::function<void(int code, const data::GLAMORT::Record&)>& written);

} // namespace corlane::cormisc
