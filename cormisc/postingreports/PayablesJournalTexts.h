#pragma once
// The texts the payables posting journals build for a vendor heading, a remit-to line, the day
// counts of a due or discount date and the batch line of an invoice.

#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARSHIPTO.h"
#include "runtime/Dates.h"

#include <string>

namespace corlane::cormisc {

// "12 Main St; Suite 4; Dayton, OH  45402": the address lines, the city, the state and two
// blanks before the zip, with a leading "; " of a missing first line taken away.
std::string vendorAddressText(const data::APVENDOR::Record& vendor);

// " Acme Remit; PO Box 7; Dayton, OH  45402" without its leading blanks: the name and what the
// address has of lines, city, state and zip.
std::string remitToText(const data::ARSHIPTO::Record& shipTo);

// How far `date` lies from `today`: "12 DAYS", "5 MOS" or "3 YRS" (days under 60, months under
// 24, years beyond), with a leading "-" when the date has passed; a date of today is "0 DAYS".
std::string dayCountText(Date date, Date today);

// "Batch (", the batch number, ") " and the batch's description, cut to 50 characters.
std::string batchLineText(const std::string& batchNo, const std::string& description);

} // namespace corlane::cormisc
