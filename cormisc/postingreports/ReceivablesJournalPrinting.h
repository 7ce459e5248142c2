#pragma once
// The printing of the receivables invoice journal onto its page (ReceivablesJournalLayout.h):
// the trade section (each trade invoice as a block of lines with its particulars, subtotal,
// terms and tax, shipping, other charge, retention and total, its commissions, and the trade
// totals) and the progress section (each progress or retention billing with its job's contract
// as percentages and amounts, its commissions, and the progress totals), the progress section
// on a page of its own after the trade section. PrintARIPost and PrintARInvoicePostingReports
// share it; the combined report adds the profit line and "Total Profit".

#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARINV.h"
#include "cormisc/posting/engine/FollowingRowRead.h"
#include "cormisc/postingreports/FollowingGroupWalk.h"
#include "cormisc/postingreports/ReceivablesJournalLayout.h"
#include "cormisc/postingreports/ReceivablesJournalSelection.h"
#include "cormisc/postingreports/ReportFieldBoard.h"

#include "framework/report/Report.h"
#include "runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corlane::data {
struct Globals;
class Session;
} // namespace corlane::data

namespace corlane::cormisc {

// The posting type without the mark of a posting started by a program (22 is 2).
std::uint8_t receivablesPostType(const data::Globals& globals);
// Whether the invoices are printed by a receipt run: a receipt posting that generated invoices
// from prepaid amounts, or a receipt void that voided them. Its invoice report keeps a PDF of its
// own and leaves the ledger summary to the receipt reports.
bool receiptRunPrintsInvoices(const data::Globals& globals);

// LOC:TAXINFO of a trade invoice: the tax rate over the taxable amount ("n7.2~%~", 0 without a
// taxable amount) when there is tax, after the tax code when there is one, all within
// parentheses; blank when there is neither.
std::string receivablesTaxInfo(const Decimal& taxTotal, const Decimal& taxableAmount, const std::string& taxCode);

class ReceivablesJournalPrinter {
public:
    ReceivablesJournalPrinter(report::Report& page, data::Session& session, ReceivablesJournalKind kind);

    // Each failure in a DETAILERROR band.
    void printFailures(const std::vector<std::string>& failures);
    // The trade section: the entries of types 0 and 1, in their order, then the trade totals.
    void printTradeSection(const std::vector<ReceivablesJournalEntry>& entries);
    // The progress section: the entries above type 1, then the progress totals. After a trade
    // section it starts a page of its own unless `breakBefore` is false (the caller broke it).
    void printProgressSection(const std::vector<ReceivablesJournalEntry>& entries, bool breakBefore);

private:
    void printFailure(const std::string& what);
    bool fetchInvoice(std::uint32_t invoiceId, const char* failure);
    void fetchCustomer(const char* failure);
    void setInvoiceFields();
    void printTradeInvoice();
    void printTradeLines(Decimal& taxableAmount);
    void printTradeLine(const data::ARDETAIL::Record& line, Decimal& taxableAmount);
    void printTradeBand(const char* kind, int row);
    void printCommissions();
    void printProgressBilling(Decimal& contractTotal);

    report::Report& page_;
    data::Session& session_;
    ReceivablesJournalKind kind_;
    ReportFieldBoard board_;
    // The invoices in journal order: those of a section mostly follow one another.
    FollowingRowRead<data::ARINV, std::uint32_t> invoiceReads_{data::ARINV::KeyInvoiceID,
                                                               &data::ARINV::Record::InvoiceID};
    // The trade invoices' lines: the invoices of a section mostly follow one another. Of each
    // line only what its bands print is read.
    static constexpr std::array<int, 13> TradeLineFields = {
        data::ARDETAIL::F::Amount,     data::ARDETAIL::F::TAXABLE,       data::ARDETAIL::F::Description,
        data::ARDETAIL::F::SerialID,   data::ARDETAIL::F::TextFlag,      data::ARDETAIL::F::Text,
        data::ARDETAIL::F::ServiceDate, data::ARDETAIL::F::TicketNo,     data::ARDETAIL::F::JobLocation,
        data::ARDETAIL::F::ItemID,     data::ARDETAIL::F::Quantity,      data::ARDETAIL::F::UnitPrice,
        data::ARDETAIL::F::IncomeAccount};
    FollowingGroupWalk<data::ARDETAIL, std::uint32_t> lineWalk_{data::ARDETAIL::KeyInvoiceID,
                                                                &data::ARDETAIL::Record::InvoiceID, TradeLineFields};
    bool tradePrinted_ = false;
    int lineCounter_ = 1;
    Decimal subtotal_{0};
    // The section totals.
    Decimal grandSub_{0}, grandTax_{0}, grandFreight_{0}, grandOther_{0}, grandProfit_{0};
    Decimal grandRetained_{0}, grandTotal_{0}, grandReconciled_{0}, grandBilled_{0};
};

} // namespace corlane::cormisc
