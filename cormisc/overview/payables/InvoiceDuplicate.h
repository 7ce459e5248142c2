#pragma once
// "Duplicate This Invoice": a copy of a posted AP invoice (and of a trade invoice's lines) in an
// unposted AP batch, dated today and due by the vendor's terms. The copy and its lines are
// inserted in one transaction, and a copy the user cancels in the invoice form is removed with
// its lines in one.

#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "runtime/Dates.h"

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The due date of an invoice dated `invoiceDate` on the vendor's terms: net days (due type "N"),
// or a day of the next month (a day past 28 the month's last day, or that day when it is below
// both 31 and the last day), a month later when the invoice's day is after a cutoff day.
Date duplicateDueDate(Date invoiceDate, const data::APVENDOR::Record& vendor);

// Inserts the copy of `invoice` into batch `batchNo`; its id in `batchInvoiceId`. Answers 0 or
// the error code (the table manager has reported it); nothing stays after a failure.
int duplicateInvoiceIntoBatch(data::Session& session, const data::APINV::Record& invoice, std::uint32_t batchNo,
                              std::uint32_t& batchInvoiceId);

// Removes the copy and its lines. Answers 0 or the error code; nothing is removed after a failure.
int removeDuplicatedInvoice(data::Session& session, std::uint32_t batchInvoiceId);

// The invoice form of a type: "UPDATEAPINV", "UPDATEAPSUBINVOICE", "UPDATEAPRETINVOICE"; blank
// for any other type.
std::string duplicateInvoiceForm(const std::string& type);

} // namespace corlane::cormisc
