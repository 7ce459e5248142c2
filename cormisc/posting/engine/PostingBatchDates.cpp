/*
 * Looks through the tagged batches of a posting for the first date that the fiscal calendar does
 * not hold, and answers it with words that name its row. The post type selects one scan function,
 * which is called for the tagged ids in turn and passes the dates of its rows to a shared
 * DateScan. DateScan keeps the first date found, and from then on its walks read no further rows.
 * The scans move the buffers and positions of the batch tables and of the tag queue, so a caller
 * cannot rely on where those stood before.
 */
#include "cormisc/posting/engine/PostingBatchDates.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/CSHEADB.h"
#include "cordata/tables/EQLOGB.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/PRTIMHD.h"
#include "cormisc/posting/engine/PostingRun.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace corlane::cormisc {

namespace {

// The batch tables keep the low 16 bits of a tagged id, as the source routines read them.
std::int16_t batchIdOf(std::int32_t tag) { return static_cast<std::int16_t>(tag); }

// A batch number held as text ("12"), read as the AR invoice posting reads it; -1 when it holds
// none.
long batchNumberOf(std::string_view text)
{
    // Only leading blanks are skipped, so the caller has to clip trailing ones. " 12" and "012"
    // both read as 12; "12A" gives -1, because the number must reach the end of the text.
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return -1;
    long number = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : -1;
}

// The first date found outside the calendar, with the words that say whose it is.
class DateScan {
public:
    // Both references are kept, so the session and the calendar must outlive the scan.
    DateScan(data::Session& session, const FiscalCalendar& calendar) : session_(session), calendar_(calendar) {}

    bool done() const { return found_.has_value(); }
    const std::optional<OutsideDate>& found() const { return found_; }

    void check(Date date, const std::string& what)
    {
        // Later dates never replace the first one, so a row callback may check several dates in a
        // row without asking done() in between.
        if (!found_ && !calendar_.holds(date))
            found_ = OutsideDate{what, date};
    }

    // The same for a date the row must carry: no date (0) is outside every calendar too.
    void checkGiven(Date date, const std::string& what)
    {
        // Zero is caught here whatever the calendar answers for it. The call of check below then
        // does nothing, as a date has already been found.
        if (date == 0 && !found_)
            found_ = OutsideDate{what, date};
        check(date, what);
    }

    // Calls `each` for every row of `table` whose first component of `key` equals the buffer's
    // value, as `prime` sets it, until a date is found.
    template <class T, class Prime, class Each>
    void walk(int key, Prime&& prime, Each&& each)
    {
        data::Table<T>& table = session_.access<T>();
        if (table.tryOpen() != 0)
            return;
        // Clearing before prime leaves no old values in the other key components. A table that
        // cannot be opened or positioned contributes no rows.
        table.clear();
        prime(table.rec());
        if (table.setPrefix(key, 1) == 0)
            readOn(table, each);
    }

    // Calls `each` for every row of `table` in the order of `key`, until a date is found.
    template <class T, class Each>
    void walkAll(int key, Each&& each)
    {
        data::Table<T>& table = session_.access<T>();
        if (table.tryOpen() == 0 && table.setFirst(key) == 0)
            readOn(table, each);
    }

private:
    template <class T, class Each>
    void readOn(data::Table<T>& table, Each& each)
    {
        // done() is asked before the read, so no row is fetched once a date has been found.
        while (!done() && table.tryNext() == 0)
            each(table.rec());
    }

    data::Session& session_;
    const FiscalCalendar& calendar_;
    std::optional<OutsideDate> found_;
};

// Tests the period end and check dates of all the batch's timesheets before any line date, so a
// header date is reported ahead of a line date even when the line belongs to an earlier timesheet.
void payrollBatch(DateScan& scan, std::int32_t tag)
{
    // The whole tag is written as digits here, not its low 16 bits as in the general journal and
    // AP invoice scans: tag 65548 looks for "65548", not "12".
    const std::string batch = std::to_string(tag);
    std::vector<std::uint32_t> timesheets;
    scan.walk<data::PRTIMHD>(data::PRTIMHD::KeyBatchID, [&](auto& row) { row.BatchID = batch; },
                             [&](const data::PRTIMHD::Record& row) {
                                 const std::string whose =
                                     " of timesheet " + std::to_string(row.TimesheetID) + " of payroll batch " + batch;
                                 scan.check(row.PeriodEndDate, "the period end date" + whose);
                                 scan.check(row.CheckDate, "the check date" + whose);
                                 timesheets.push_back(row.TimesheetID);
                             });
    // When a header date has already been found, these walks read no lines.
    for (const std::uint32_t timesheet : timesheets)
        scan.walk<data::PRTIMDET>(
            data::PRTIMDET::KeyTimesheetID, [&](auto& row) { row.TimesheetID = static_cast<std::int32_t>(timesheet); },
            [&](const data::PRTIMDET::Record& row) {
                scan.check(row.Date, "the date of line " + std::to_string(row.DetailID) + " of timesheet " +
                                         std::to_string(timesheet) + " of payroll batch " + batch);
            });
}

void receivablesInvoiceBatch(DateScan& scan, std::int32_t tag)
{
    // The AR invoice posting takes every batch invoice whose batch number reads as the batch's.
    const long batch = batchIdOf(tag);
    // The whole table is read because the batch number is text that can be spelled in several
    // ways: " 12" and "012" both belong to batch 12, and a key lookup would find one spelling
    // only. Which invoice is reported first follows KeyInvoiceID.
    scan.walkAll<data::ARINVB>(data::ARINVB::KeyInvoiceID, [&](const data::ARINVB::Record& row) {
        if (batchNumberOf(row.BatchNo.clip()) == batch)
            scan.check(row.INVOICEDATE, "the invoice date of AR invoice " + std::string(row.InvoiceNo.clip()) +
                                            " of batch " + std::to_string(batch));
    });
}

void receiptBatch(DateScan& scan, std::int32_t tag)
{
    // Keeps the low 16 bits of the tag, so 65548 (65536 + 12) becomes 12, and the message names
    // that number too.
    const std::int16_t batch = batchIdOf(tag);
    scan.walk<data::ARRCPTB>(data::ARRCPTB::KeyBatchID, [&](auto& row) { row.BatchID = batch; },
                             [&](const data::ARRCPTB::Record& row) {
                                 scan.check(row.RECEIPTDATE, "the receipt date of batch receipt " +
                                                                 std::to_string(row.ReceiptNumber) + " of batch " +
                                                                 std::to_string(batch));
                             });
}

// Goes through two tables, since the journal lines are found by the group they belong to and not
// by the batch. The groups of the batch are collected first, then the lines of each are read in
// that order.
void generalJournalBatch(DateScan& scan, std::int32_t tag)
{
    // Narrowed first and turned into digits afterwards: tag 65548 gives "12".
    const std::string batch = std::to_string(batchIdOf(tag)); // the entries carry the id as digits
    std::vector<std::int16_t> entries;
    scan.walk<data::GLTRANSGROUP>(data::GLTRANSGROUP::KeyBatchID, [&](auto& row) { row.BatchID = batch; },
                                  [&](const data::GLTRANSGROUP::Record& row) { entries.push_back(row.GroupID); });
    for (const std::int16_t entry : entries)
        scan.walk<data::GLTRANSB>(data::GLTRANSB::KeyGroupID, [&](auto& row) { row.GroupID = entry; },
                                  [&](const data::GLTRANSB::Record& row) {
                                      // A line without a date would post on the day before the
                                      // runtime's first (12/28/1800).
                                      scan.checkGiven(row.TransDate, "the date of journal line " +
                                                                    std::to_string(row.RecordID) + " of batch " + batch);
                                  });
}

void equipmentBatch(DateScan& scan, std::int32_t tag)
{
    // Narrowed like the receipt batch, and compared as a number, not as text.
    const std::int16_t batch = batchIdOf(tag);
    scan.walk<data::EQLOGB>(data::EQLOGB::KeyBatchID, [&](auto& row) { row.BatchID = batch; },
                            [&](const data::EQLOGB::Record& row) {
                                scan.check(row.DATE, "the date of usage row " + std::to_string(row.RecordID) +
                                                         " of equipment batch " + std::to_string(batch));
                            });
}

void payablesInvoiceBatch(DateScan& scan, std::int32_t tag)
{
    // The key holds text, so the narrowed id is turned into digits before the lookup.
    const std::string batch = std::to_string(batchIdOf(tag));
    scan.walk<data::APINVB>(data::APINVB::KeyBatchNo, [&](auto& row) { row.BatchNo = batch; },
                            [&](const data::APINVB::Record& row) {
                                const std::string whose =
                                    " of AP invoice " + std::string(row.InvoiceNo.clip()) + " of batch " + batch;
                                scan.check(row.INVOICEDATE, "the invoice date" + whose);
                                // The paid date is tested for a prepaid invoice only; on any other
                                // invoice it is not looked at, whatever it holds. The invoice date
                                // comes first, so it is the one reported when both lie outside.
                                if (row.Prepaid != 0)
                                    scan.check(row.PaidDate, "the paid date" + whose);
                            });
}

void inventoryBatch(DateScan& scan, std::int32_t tag)
{
    // Serves tickets and adjustments alike, because batchScanOf sends both post types here.
    const std::int16_t batch = batchIdOf(tag);
    scan.walk<data::INTICKET>(data::INTICKET::KeyBatchID, [&](auto& row) { row.BatchID = batch; },
                              [&](const data::INTICKET::Record& row) {
                                  scan.check(row.Date, "the date of ticket " + std::to_string(row.TicketID) +
                                                           " of inventory batch " + std::to_string(batch));
                              });
}

void cashSaleBatch(DateScan& scan, std::int32_t tag)
{
    // The key takes the full 32-bit tag, without the narrowing most of the other scans apply.
    scan.walk<data::CSHEADB>(data::CSHEADB::KeyBatchID, [&](auto& row) { row.BatchID = tag; },
                             [&](const data::CSHEADB::Record& row) {
                                 scan.check(row.Date, "the date of sale " + std::to_string(row.RecordID) +
                                                          " of cash sale batch " + std::to_string(tag));
                             });
}

using BatchScan = void (*)(DateScan& scan, std::int32_t tag);

// A new post type with dated batch rows needs a case here. Without one it falls to nullptr, and
// batchDateOutsideCalendar then answers nothing without reading a row.
BatchScan batchScanOf(std::uint8_t postType)
{
    switch (postType) {
    case PostType::Payroll: return payrollBatch;
    case PostType::ARInvoices: return receivablesInvoiceBatch;
    case PostType::ARReceipts: return receiptBatch;
    case PostType::GeneralLedger: return generalJournalBatch;
    case PostType::Equipment: return equipmentBatch;
    case PostType::APInvoices: return payablesInvoiceBatch;
    case PostType::InventoryTickets:
    case PostType::InventoryAdjustments: return inventoryBatch;
    case PostType::CashSales: return cashSaleBatch;
    default: return nullptr;
    }
}

} // namespace

// An empty answer means that no date outside the calendar was found, or that the post type has no
// scan. Batches are taken in the order of the tag queue, so the date answered belongs to the first
// batch in it that has one.
std::optional<OutsideDate> batchDateOutsideCalendar(data::Session& session, std::uint8_t postType,
                                                    const FiscalCalendar& calendar)
{
    const BatchScan scanBatch = batchScanOf(postType);
    if (scanBatch == nullptr)
        return std::nullopt;
    DateScan scan(session, calendar);
    Queue<data::TagEntry>& tags = session.globals().TAGQUE;
    // Queue positions count from 1, and get brings the entry into tags.buffer. The id is passed on
    // by value, so a scan does not depend on that buffer afterwards.
    for (std::size_t position = 1; position <= tags.records() && !scan.done(); ++position)
        if (tags.get(position) == 0)
            scanBatch(scan, tags.buffer.id);
    return scan.found();
}

} // namespace corlane::cormisc
