// The printed financial overview: both figure bands with the module's figures, the six graphs
// only when asked for, the company's name of the burden cost type on the burden rows alone, and
// nothing for another REPORTFILTER. Every PDF is checked whole.

#include "cormisc/overview/statements/PrintOverview2.h"

#include "FinancialOverviewCompany.h"
#include "cormisc/overview/company/OverviewReports.h"
#include "cormisc/overview/statements/FinancialOverviewFigures.h"
#include "support/CommandOutput.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

namespace corlane::cormisc {
namespace {

using statementtest::FinancialOverviewCompany;
using statementtest::money;

// Computes the company's overview once in the constructor and keeps the module, so a test can
// alter globals or figures before it prints. print returns the PDF's text, on which the tests
// search for labels and amounts.
class PrintOverview2Test : public ::testing::Test {
protected:
    // The check on compute is an EXPECT because fatal assertions cannot be used in a constructor.
    PrintOverview2Test()
    {
        company.company.globals.PDFPATH = pdfFolder.path().string();
        company.company.globals.GLO_PRINTPREVIEW = 0;
        company.company.globals.UDCOSTTYPE = "Burden";
        EXPECT_EQ(company.compute(module).code, 0);
        // Set after compute, which resets the job totals and would wipe it out.
        module.figures.TOTALRETAINED = money("123456789012.34"); // wider than eleven digits
    }

    // Prints the overview, has qpdf check the file's structure and returns the text that pdftotext
    // extracts. Both programs must be installed where the tests run.
    std::string print(std::uint8_t graphs)
    {
        // Set on each call, because the report prints nothing under another filter.
        company.company.globals.REPORTFILTER = FinancialOverviewLayout;
        module.includeGraphs = graphs;
        const PostingStepResult written = PrintOverview2(company.session(), module, nullptr);
        EXPECT_FALSE(written.failed()) << written.text;
        const std::filesystem::path pdf = pdfFolder.path() / OverviewReportPdf;
        // Starts at a failing value, so the check below passes only once a real status of 0 has
        // been stored.
        int status = -1;
        testsupport::commandOutput("qpdf --check '" + pdf.string() + "' >/dev/null 2>&1", status);
        EXPECT_EQ(status, 0) << "qpdf --check " << pdf;
        // -layout keeps a label and its amount side by side, which the searches for a label
        // followed by its value rely on.
        const std::string text = testsupport::commandOutput("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null", status);
        // Removed so that a later print in the same test cannot pass on an old file.
        std::filesystem::remove(pdf);
        return text;
    }

    static bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    // Declared before the company, so the folder is built first and deleted last.
    testsupport::TempFolder pdfFolder;
    FinancialOverviewCompany company;
    FinancialOverviewModule module;
};

// Shared by the tests with and without graphs, so the titles required by one are the same ones
// ruled out by the other.
const char* const GraphTitles[] = {"Distribution of Assets", "Distribution of Liabilities & Equity",
                                   "Totals As A Percentage Of Revenue", "Income Statement Distribution",
                                   "Anticipated Costs & Profit", "Total Job Cost Distribution by Cost Type"};

// Amounts are searched for as printed, with thousands separators and two decimals. The retained
// total set in the constructor must come out in full as 123,456,789,012.34.
TEST_F(PrintOverview2Test, BothFigureBandsPrintTheModulesFigures)
{
    const std::string text = print(0);
    for (const char* expected :
         {"Financial Overview", "Balance Sheet", "Income Statement", "Liquidity Ratios", "Debt - Equity Ratios",
          "Current Assets", "1,200.00", "Other Assets", "Other Liabilities", "Total Liabilities & Equity",
          "2,000.00", "100.00%", "Pre-Tax Profit", "470.00", "23.50%", "3.00", ": 1", "2.25",
          "Burden as a Percentage Of Costs", "Active Job Profit Totals", "Active Job Cost & Billing Totals",
          "Retained to Date", "123,456,789,012.34", "Total Job Costs to Date", "Burden Costs", "Labor Costs"})
        EXPECT_TRUE(holds(text, expected)) << expected << "\n" << text;
    for (const char* title : GraphTitles)
        EXPECT_FALSE(holds(text, title)) << "no graphs were asked for: " << title;
}

TEST_F(PrintOverview2Test, OtherAssetsAndOtherLiabilitiesPrintZero)
{
    const std::string text = print(0);
    // The pattern ties the amount to its label; a plain search for 0.00 could match another row.
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(Other Assets\s+0\.00\s)"))) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(Other Liabilities\s+0\.00\s)"))) << text;
}

TEST_F(PrintOverview2Test, TheSixGraphsPrintWhenAskedFor)
{
    const std::string text = print(1);
    for (const char* title : GraphTitles)
        EXPECT_TRUE(holds(text, title)) << title << "\n" << text;
    EXPECT_TRUE(holds(text, "Current Assets")) << "the figures print as well";
}

// The name is changed after compute and before printing, so the label must follow the global as it
// stands at print time. The other five cost types keep their names.
TEST_F(PrintOverview2Test, TheCompanysBurdenNameRelabelsOnlyTheBurdenRows)
{
    company.company.globals.UDCOSTTYPE = "Overhead";
    const std::string text = print(0);
    EXPECT_TRUE(holds(text, "Overhead Costs")) << text;
    EXPECT_FALSE(holds(text, "Burden Costs")) << text;
    for (const char* kept : {"Labor Costs", "Material Costs", "Subcontract Costs", "Equipment Costs", "General Costs",
                             "Labor", "Material", "Subcontract"})
        EXPECT_TRUE(holds(text, kept)) << kept;
}

// The comparison with the standard name minds case: "burden" is not taken for "Burden" and is
// printed as the company wrote it.
TEST_F(PrintOverview2Test, TheBurdenNameInSmallLettersCountsAsAnotherName)
{
    company.company.globals.UDCOSTTYPE = "burden";
    const std::string text = print(0);
    EXPECT_TRUE(holds(text, "burden Costs")) << text;
}

TEST_F(PrintOverview2Test, AnotherReportFilterPrintsNothing)
{
    // PrintOverview2 is called directly here, because print would set the filter back to the
    // overview's own layout.
    company.company.globals.REPORTFILTER = "Company Overview";
    company.company.port.answer(1); // the empty report's note, when the frame shows one
    EXPECT_FALSE(PrintOverview2(company.session(), module, nullptr).failed());
    // Printing nothing is not a failure: the call succeeds, yet leaves neither a file in the
    // folder nor a name in PDFFILENAME.
    EXPECT_FALSE(std::filesystem::exists(pdfFolder.path() / OverviewReportPdf));
    EXPECT_EQ(company.company.globals.PDFFILENAME.str(), "") << "no file is handed back";
}

} // namespace
} // namespace corlane::cormisc
