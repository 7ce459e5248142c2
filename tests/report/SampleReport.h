#pragma once
// A small ledger listing used by the report tests: a page header with the company, the title
// and column captions, one detail band per row, and a page footer with the page number. With
// 32 detail rows to a page, 80 rows make three pages (32, 32, 16).

#include "framework/report/ReportBuilder.h"

#include <string>

namespace sample {

inline constexpr int RowsPerPage = 32;

inline std::string rowName(int row) { return "Ledger line " + std::to_string(row); }

// The report's rows are the numbers 1 to n; `row` holds the one being printed.
inline corlane::report::Report ledgerReport(const int& row) {
    using namespace corlane::report;
    ReportBuilder builder;
    builder.jobName("SampleLedger").font({"Arial", 10}).body({500, 1500, 7500, RowsPerPage * 250});
    builder.pageHeader({500, 500, 7500, 900})
        .caption("Darnmoor Construction Ltd", {0, 0, 5000, 300}).fontSize(16).bold()
        .string("TITLE", {0, 350, 5000, 250}).value("Sample Ledger Listing").fontSize(12)
        .caption("Line", {0, 700, 2000, 200}).bold()
        .caption("Amount", {5500, 700, 2000, 200}).bold().right()
        .line("RULE", {0, 890, 7500, 0});
    builder.detail("DETAIL", 250)
        .string("NAME", {0, 0, 4000, 250}).bind([&row] { return rowName(row); })
        .string("AMOUNT", {5500, 0, 2000, 250}).picture("n-14.2").right()
            .bind([&row] { return corlane::Decimal(row) * corlane::Decimal::fromScaled(125050, 2); });
    builder.pageFooter({500, 9700, 7500, 300})
        .pageNumber("PAGENO", {5500, 0, 2000, 250}, "pPage: <<<#p").right();
    return builder.build();
}

// Prints rows 1 to `rows` and ends the report.
inline corlane::report::PageModel printLedger(int rows) {
    int row = 0;
    corlane::report::Report report = ledgerReport(row);
    for (row = 1; row <= rows; ++row) {
        report.print("DETAIL");
    }
    return report.takePages();
}

} // namespace sample
