#pragma once
// The bands of the printed overviews: the figure bands, the graph bands and the transaction
// detail band, declared into a report's layout, and the values that fill them.

#include "cormisc/overview/company/OverviewFigures.h"
#include "framework/report/Report.h"
#include "framework/report/ReportBuilder.h"

#include <cstdint>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The graph bands with the overview graph group each prints, in the order they print.
struct OverviewGraphBand {
    const char* band;
    const char* group;
};
inline constexpr OverviewGraphBand OverviewGraphBands[] = {
    {"ARGRAPHBAND", "AR"}, {"APGRAPHBAND", "AP"}, {"CASHGRAPH", "Cash"}, {"CASHGRAPH", "Credit"},
    {"PROFITGRAPH", "Profit"}, {"PRGRAPH", "PR"}, {"JCGRAPH", "JC"}, {"POGRAPH", "PO"}, {"EQGRAPH", "EQ"}};

void addOverviewFigureBands(report::ReportBuilder& builder);
void addOverviewGraphBands(report::ReportBuilder& builder);
void addTransactionDetailBand(report::ReportBuilder& builder);

// What the figure bands print beside the figures.
struct OverviewPrintExtras {
    std::string profitPrompt;  // "  Profitability (as of 3/31/27)"
    Decimal dueToday;          // the open payables due today
    bool payrollShown = false; // the user may see the year's payroll
};

void fillOverviewFigureBands(report::Report& page, const OverviewFigures& figures, const OverviewPrintExtras& extras);

// Fills the transaction detail band from the GLTRANS row of `recordId`; a missing row, or a
// missing account, job, cost line or unit, prints blank.
void fillTransactionDetailBand(data::Session& session, report::Report& page, std::int32_t recordId);

// The profit caption of the period: "  Profitability (as of " and its end date, "d1".
std::string overviewProfitPrompt(data::Session& session, int fiscalPeriod);

// What the open payables due today still ask (approved amount less payments and retention
// billings applied), as the due-week figures count theirs.
Decimal payablesDueToday(data::Session& session);

} // namespace corlane::cormisc
