#pragma once
// The receipts of one job: one row per receipt applied to an invoice of the job, its amount the
// total it applied to the job's invoices; and the list's header sort, which marks the sorted
// column's header with "[+]" or "[-]".

#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct ReceiptByJobRow {
    std::int32_t number = 0;
    bool voided = false;
    bool attachments = false;
    Date date = 0;
    Decimal amount;
    std::string check;
};

// The job's applications in the order of ARINVREC's job key, a receipt listed at its first;
// a failed read ends the list with the rows read so far and answers its code.
int listJobReceipts(data::Session& session, const std::string& jobId, std::vector<ReceiptByJobRow>& rows);

// Columns 3 to 6: "Receipt #", "Date", "Amount", "Check Number".
class JobReceiptSort {
public:
    JobReceiptSort();
    // A click on a column's header (0 to 3 for columns 3 to 6): ascending unless that header
    // reads "[+]", then descending; the other headers go back to their plain texts.
    void click(int column);
    // Shift and click: plain headers, receipt-number order.
    void reset();
    const std::array<std::string, 4>& headers() const { return headers_; }
    void sort(std::vector<ReceiptByJobRow>& rows) const;

private:
    std::array<std::string, 4> headers_;
    int column_ = 0;
    bool descending_ = false;
};

} // namespace corlane::cormisc
