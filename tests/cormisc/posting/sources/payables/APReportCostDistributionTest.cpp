// The cost distribution of a payables posting: the job cost rows the caller's filter selects, in
// job order under a heading per job, with the calculated percentage complete; the filter read
// into bound values (a quote or SQL in it selects nothing it should not, an unreadable filter is
// named and prints nothing); always previewed and never written to a PDF.

#include "APReportCompany.h"

#include "cormisc/postingreports/PrintJCPost.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corlane::cormisc::testing {
namespace {

// Stores three job cost rows, runs PrintJCPost against them and reads the delivered pages back by
// band and control name. SetUp fills the company before each test; a test then sets REPORTFILTER,
// scripts the messages it expects and calls the report, in that order. An empty delivered list in
// the recording output means that nothing was printed. TearDown fails a test whose scripted
// messages were not all shown.
class APReportCostDistributionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Job 200 goes in before job 100, so a listing in job order cannot pass by following the
        // order of entry.
        addCost("200", "05-500", "S", "Roofing", "800.00", "200.00");
        addCost("100", "01-100", "L", "Site labor", "2000.00", "500.00");
        addCost("100", "02-200", "M", "Concrete", "0", "250.00");
    }

    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    // addCostLine creates the row, and this then reads it back by its key to set the amounts. An
    // ASSERT that fails here ends just this helper, so SetUp goes on and the test runs with a
    // half-filled row.
    void addCost(const char* job, const char* code, const char* type, const char* description, const char* budget,
                 const char* toDate)
    {
        company.addCostLine(job, code, type, "");
        data::Table<data::JCCOST>& costs = company.table<data::JCCOST>();
        costs.clear();
        costs.rec().JobID = job;
        costs.rec().CostCode = code;
        costs.rec().CostType = type;
        // The three key fields have to be set after clear and before this call, since they
        // position the read; tryNext then brings in the row to update.
        ASSERT_EQ(costs.setPrefix(data::JCCOST::KeyJobCodeType, 3), 0);
        ASSERT_EQ(costs.tryNext(), 0);
        data::JCCOST::Record& cost = costs.rec();
        cost.Description = description;
        cost.CurrentBudget = dec(budget);
        cost.OriginalBudget = dec(budget);
        cost.CostToDate = dec(toDate);
        cost.CostThisPosting = dec("40.00");
        cost.UnitsThisPosting = dec("2.5");
        cost.PercentComplete = dec("30");
        ASSERT_EQ(costs.tryUpdate(), 0);
    }

    const report::PageModel& printed()
    {
        EXPECT_EQ(output.delivered.size(), 1u);
        return output.delivered.at(0).pages;
    }

    StringList codes() { return columnText(printed(), "DETAIL1", "JCC:CostCode"); }

    APReportCompany company;
    RecordingReportOutput output;
};

TEST_F(APReportCostDistributionTest, AnEmptyFilterListsEveryRowByJob)
{
    company.globals().REPORTFILTER = "";
    company.globals().PREVIEWPOSTINGREPORTS = 0;
    // A name left from an earlier report, with preview switched off above: a report that followed
    // either setting would fail the checks on the delivery or on this file.
    company.globals().PDFFILENAME = (company.pdfFolder() / "earlier.pdf").string();

    ASSERT_TRUE(static_cast<bool>(PrintJCPost(company.session(), &output)));

    EXPECT_EQ(columnText(printed(), "JOBHEADER", "JCC:JobID"), (StringList{"100", "200"}));
    EXPECT_EQ(columnText(printed(), "JOBHEADER", "JOBDESCRIPTION").at(0), "Site labor")
        << "the job's first row in key order names it";
    EXPECT_EQ(codes(), (StringList{"01-100", "02-200", "05-500"}));
    // 500 of 2,000 is 25%; no budget is 0; 200 of 800 is 25%.
    EXPECT_EQ(columnText(printed(), "DETAIL1", "CALCCOMP"), (StringList{"25", "0", "25"}));
    EXPECT_EQ(columnText(printed(), "DETAIL1", "JCC:PercentComplete").at(0), "30.00");
    EXPECT_TRUE(output.delivered.at(0).delivery.preview) << "always previewed";
    EXPECT_FALSE(std::filesystem::exists(company.pdfFolder() / "earlier.pdf")) << "no PDF, not even the last name";
    EXPECT_EQ(company.globals().REPORTFILTER.str(), "");
}

struct APFilterCase {
    const char* name;
    const char* filter;
    StringList codes;
};

class APReportCostFilterTest : public APReportCostDistributionTest,
                               public ::testing::WithParamInterface<APFilterCase> {};

TEST_P(APReportCostFilterTest, TheFilterSelectsTheRows)
{
    company.globals().REPORTFILTER = GetParam().filter;

    ASSERT_TRUE(static_cast<bool>(PrintJCPost(company.session(), &output)));

    EXPECT_EQ(codes(), GetParam().codes);
    EXPECT_EQ(company.globals().REPORTFILTER.str(), GetParam().filter) << "the caller's filter is left as it was";
}

// In the second case the amounts to date are 500, 250 and 200, so 01-100 alone passes the limit of
// 300. In the third, a doubled quote stands for a single one, so the first comparison is with the
// text 100' OR '1'='1, which no job has, and the last comparison selects job 200. Had the quote
// ended the value, all three rows would print.
INSTANTIATE_TEST_SUITE_P(
    Filters, APReportCostFilterTest,
    ::testing::Values(APFilterCase{"OneJob", "JCC:JobID = '100'", {"01-100", "02-200"}},
                      APFilterCase{"CostThisPosting", "JCC:CostToDate > 300 AND UPPER(JCC:CostType) <> 'M'", {"01-100"}},
                      APFilterCase{"QuotedValueStaysAValue", "JCC:JobID = '100'' OR ''1''=''1' OR JCC:JobID = '200'", {"05-500"}}),
    [](const ::testing::TestParamInfo<APFilterCase>& param) { return std::string(param.param.name); });

TEST_F(APReportCostDistributionTest, AFilterThatCannotBeReadIsNamedAndNothingPrints)
{
    company.globals().REPORTFILTER = "JCC:JobID = '100'; DROP TABLE JCCOST";
    // Two messages in this order, the refused filter and then the empty preview, and the call
    // still reports success.
    company.company.port.expect("Invalid Filter Expression", "OK").expect("Nothing to Preview.", "Ok");

    ASSERT_TRUE(static_cast<bool>(PrintJCPost(company.session(), &output)));

    EXPECT_TRUE(output.delivered.empty());
    EXPECT_EQ(company.table<data::JCCOST>().records(), 3);
}

TEST_F(APReportCostDistributionTest, NoRowSelectedShowsTheNothingToPreviewNote)
{
    company.globals().REPORTFILTER = "JCC:JobID = '999'";
    // A readable filter that matches no row brings this note alone, without the invalid filter
    // message.
    company.company.port.expect("Nothing to Preview.", "Ok");

    ASSERT_TRUE(static_cast<bool>(PrintJCPost(company.session(), &output)));

    EXPECT_TRUE(output.delivered.empty());
}

TEST(APReportCalculatedPercentTest, RoundsToAWholePercentAndNeverOverflows)
{
    EXPECT_EQ(calculatedPercentComplete(dec("500.00"), dec("2000.00")), Decimal(25));
    // A third is 33.33 percent and two thirds are 66.67, giving 33 and 67, so the result is
    // rounded to the nearest percent and not cut.
    EXPECT_EQ(calculatedPercentComplete(dec("1.00"), dec("3.00")), Decimal(33));
    EXPECT_EQ(calculatedPercentComplete(dec("2.00"), dec("3.00")), Decimal(67));
    EXPECT_EQ(calculatedPercentComplete(dec("10.00"), dec("0")), Decimal(0));
    EXPECT_EQ(calculatedPercentComplete(dec("5000000.00"), dec("1.00")), Decimal(500000000));
}

} // namespace
} // namespace corlane::cormisc::testing
