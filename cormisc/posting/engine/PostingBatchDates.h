#pragma once
// The dates that the rows of the tagged batches carry into a posting's journal, checked against
// the company's fiscal calendar before the posting starts: the batch rows are entered on forms
// of the area libraries, which bound no date, and a row dated in a year no period holds must not
// reach the ledger. By posting type:
//
//   1  payroll timesheets    PRTIMHD of the batch: period end date and check date; its
//                            PRTIMDET lines: the line's date
//   2  AR invoices           ARINVB of the batch: invoice date
//   3  AR receipts           ARRCPTB of the batch: receipt date
//   4  general ledger        GLTRANSB of the batch's entries (GLTRANSGROUP): transaction date,
//                            which a line must carry (0 is refused)
//   5  equipment             EQLOGB of the batch: date
//   9  AP invoices           APINVB of the batch: invoice date, and paid date
//  11, 13  inventory         INTICKET of the batch: ticket date
//  17  cash sales            CSHEADB of the batch: sale date
//
// The other types post rows that are posted already (voids), jobs (job close and re-open) or
// checks dated by the caller (GLOBALDATE, OFFSETDATE), which the posting engine checks itself.

#include "cormisc/posting/engine/FiscalCalendar.h"

#include <cstdint>
#include <optional>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct OutsideDate {
    std::string what; // "the invoice date of AR batch invoice 12 of batch 1"
    Date date = 0;
};

// The first date of a row of the batches in TAGQUE that lies outside `calendar`, for a posting
// of `postType` (a code of 1 to 17); none when every date fits, or the type carries no batch
// rows' dates. The record buffers of the batch tables it reads hold the last row it read; the
// source routines read their rows afresh.
std::optional<OutsideDate> batchDateOutsideCalendar(data::Session& session, std::uint8_t postType,
                                                    const FiscalCalendar& calendar);

} // namespace corlane::cormisc
