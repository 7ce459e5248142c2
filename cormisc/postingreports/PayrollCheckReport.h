#pragma once
// What the payroll check register and the combined payroll check posting report share on the
// report frame: the journal and the reconciliation files they are handed, the company's row as
// their driver (each prints once, whatever limits were saved), PDF digit 7, the previewer file
// "~CORPR.TXT", the register's caption colours and its note when a preview finds no check.

#include "cormisc/postingreports/PostingReport.h"

#include <cstdint>
#include <optional>
#include <string>

namespace corlane::cormisc {

class ReconciliationRun;
struct PayrollCheckRunRows;

class PayrollCheckReport : public PostingReport {
public:
    PayrollCheckReport(std::int64_t journal, ReconciliationRun* files, const PayrollCheckRunRows* handed = nullptr)
        : journal_(journal), files_(files), handed_(handed)
    {
    }

    data::TableManager& driver(data::Session& session) override;
    std::optional<int> pdfDigit(const data::Globals& globals) const override;
    std::string previewFile() const override { return "~CORPR.TXT"; }
    void windowOpened(PostingReportFrame& frame) override;
    void setReportColors(PostingReportFrame& frame) override;
    Message emptyReportMessage(PostingReportFrame& frame) override;

protected:
    const std::int64_t journal_;
    ReconciliationRun* files_;
    const PayrollCheckRunRows* handed_; // what the check run has read already, or none
};

} // namespace corlane::cormisc
