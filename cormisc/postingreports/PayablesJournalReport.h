#pragma once
// The posting report behind PrintAPPost and PrintAPPostSaved: APLIMITS as the driver (a row
// lent while it holds none); on the first driver row the invoices of the posting's journal are
// selected and marked reported, ordered by the company's journal order and printed vendor by
// vendor, each invoice with its block, its distribution, retention and backcharge lines and its
// total, each vendor group with its totals, and the grand totals at the end.

#include "cormisc/postingreports/PayablesJournalLayout.h"
#include "cormisc/postingreports/PayablesJournalSelection.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/RisingKeyRows.h"

#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "runtime/Decimal.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {

class PayablesJournalReport : public PostingReport {
public:
    explicit PayablesJournalReport(PayablesJournalKind kind) : kind_(kind) {}

    std::string procedureName() const override;
    data::TableManager& driver(data::Session& session) override;
    bool addsDriverRow() const override { return true; }
    report::Report layout() override;
    std::optional<int> pdfDigit(const data::Globals& globals) const override;
    void windowOpened(PostingReportFrame& frame) override;
    void produceContent(PostingReportFrame& frame) override;
    report::PdfDocumentInfo pdfDocumentInfo(PostingReportFrame& frame) override;

    // After the content: how many invoices were listed, and whether one was paid at entry.
    std::size_t listedInvoices() const { return listed_; }
    bool paidAtEntry() const { return paidAtEntry_; }

protected:
    std::int64_t currentJournal() const { return currentJournal_; }

private:
    struct Totals {
        Decimal gross, discount, retainage, paid, netDue;
    };

    bool detailed() const { return kind_ == PayablesJournalKind::Detailed; }
    void showCanadaColumns(PostingReportFrame& frame);
    void printVendorHeading(PostingReportFrame& frame, std::uint32_t vendorId);
    void printInvoice(PostingReportFrame& frame, const PayablesJournalEntry& entry, bool last);
    void setStatus(PostingReportFrame& frame, const data::APINV::Record& invoice);
    void addInvoiceTotals(const data::APINV::Record& invoice);
    void setDayCounts(PostingReportFrame& frame, const data::APINV::Record& invoice);
    void setColumnHeadings(PostingReportFrame& frame, const data::APINV::Record& invoice);
    void setInvoiceFields(PostingReportFrame& frame, const data::APINV::Record& invoice,
                          const PayablesJournalEntry& entry);
    void printExtraLines(PostingReportFrame& frame, const data::APINV::Record& invoice);
    void printJobLine(PostingReportFrame& frame, const data::APINV::Record& invoice);
    void printDistribution(PostingReportFrame& frame, const data::APINV::Record& invoice);
    void standOnLastLine(PostingReportFrame& frame);
    void printRetentionLine(PostingReportFrame& frame, const data::APINV::Record& invoice);
    void printBackcharge(PostingReportFrame& frame, const data::APINV::Record& invoice);
    void printVendorTotals(PostingReportFrame& frame);
    void printReportTotals(PostingReportFrame& frame);

    // The controls an invoice sets, found by name once a report rather than on every invoice.
    enum class InvoiceSlot : std::size_t;
    report::ReportControl& control(PostingReportFrame& frame, InvoiceSlot slot);

    // The lines of the listed invoices, read by one walk while the invoices come in id order.
    using InvoiceLines = RisingKeyRows<data::APDETAIL, std::int64_t (*)(const data::APDETAIL::Record&),
                                       void (*)(data::APDETAIL::Record&, std::int64_t)>;

    PayablesJournalKind kind_;
    std::optional<InvoiceLines> invoiceLines_;
    std::optional<std::uint32_t> lastLine_; // the line the buffer holds, read in part
    const report::Report* controlsOf_ = nullptr;   // the report the found controls belong to
    std::vector<report::ReportControl*> controls_; // by slot; nullptr: not found yet
    std::int64_t currentJournal_ = 0;
    bool canada_ = false;
    Totals vendor_;
    Totals report_;
    std::size_t listed_ = 0;
    bool paidAtEntry_ = false;
};

} // namespace corlane::cormisc
