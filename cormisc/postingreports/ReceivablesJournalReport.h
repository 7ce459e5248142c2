#pragma once
// The posting report behind PrintARIPost: ARLIMITS as the driver (a row lent, and removed again
// by its id, while the table holds none), the invoices the running posting left unreported
// collected, marked reported and sorted as the first driver row asks ("C" in ARL:PrintOrder: by
// customer name within each type), then the trade section and the progress section. Its PDF has
// the digit 1. PrintARInvoicePostingReports builds on it.

#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/ReceivablesJournalLayout.h"
#include "cormisc/postingreports/ReceivablesJournalSelection.h"

namespace corlane::cormisc {

class ReceivablesJournalPrinter;

class ReceivablesJournalReport : public PostingReport {
public:
    explicit ReceivablesJournalReport(ReceivablesJournalKind kind = ReceivablesJournalKind::Separate) : kind_(kind) {}

    std::string procedureName() const override { return "PrintARIPost"; }
    data::TableManager& driver(data::Session& session) override;
    bool addsDriverRow() const override { return true; }
    report::Report layout() override { return receivablesJournalLayout(); }
    std::optional<int> pdfDigit(const data::Globals& globals) const override;
    void produceContent(PostingReportFrame& frame) override;
    // "Nothing to Print..." over the count of all the receivables invoices.
    Message emptyReportMessage(PostingReportFrame& frame) override;

protected:
    // Collects and sorts the invoices and prints both sections; `betweenSections` runs after
    // the trade section when a progress section follows it. Answers the number of invoices
    // listed.
    std::size_t printJournal(PostingReportFrame& frame, void (*betweenSections)(PostingReportFrame&));

    ReceivablesJournalKind kind_;
};

} // namespace corlane::cormisc
