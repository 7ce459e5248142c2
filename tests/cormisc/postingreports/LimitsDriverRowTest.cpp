// The driver row that the posting report frame lends an empty limits table: the row it adds
// (id 1, "ADD", "No Limit Add") through the positions every limits table shares, the report
// printed over it, the row gone again after the content; a table with a row of its own keeps it
// and gets none; a row that cannot be added is reported and leaves nothing to print.

#include "RecordingReportOutput.h"
#include "cormisc/posting/engine/RunEndCompany.h"

#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"

#include "cordata/FieldValue.h"
#include "cordata/StoreConnection.h"
#include "cordata/tables/APLIMITS.h"
#include "cordata/tables/ARLIMITS.h"
#include "cordata/tables/EQLIMITS.h"
#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/POLIMITS.h"
#include "cordata/tables/PRLIMITS.h"
#include "framework/report/ReportBuilder.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>

namespace corlane::cormisc::testing {
namespace {

// What the driver buffer held while the content was produced.
struct DriverRowSeen {
    // The starting zero and blank texts differ from the values of the added row, so a report whose
    // content did not run fails the comparisons.
    std::int64_t limitId = 0;
    std::string userId;
    std::string reportName;
};

// A report that prints one line over whichever limits table it is given.
class LimitsDrivenReport : public PostingReport {
public:
    // Keeps a reference to the table definition, which must therefore outlive the report.
    explicit LimitsDrivenReport(const data::TableDef& limits) : limits_(limits) {}

    std::string procedureName() const override { return "PrintLimitsDriven"; }
    // The table is looked up by its definition at run time, so this one class can stand over seven
    // different limits tables.
    data::TableManager& driver(data::Session& session) override { return session.manager(limits_); }
    bool addsDriverRow() const override { return addsRow; }

    report::Report layout() override
    {
        report::ReportBuilder builder;
        builder.font({"Arial Narrow", 8}).body({500, 1500, 7500, 8700});
        builder.pageHeader({500, 500, 7500, 1000});
        addTitleBlock(builder, {"Limits Driven Report"});
        // The band and control names here must be the ones produceContent uses when it fills and
        // prints the line.
        builder.detail("DETAIL", 170).string("LINE", {0, 0, 7500, 170});
        addPageFooter(builder, {500, 10250, 7500, 400});
        return builder.build();
    }

    std::optional<int> pdfDigit(const data::Globals& globals) const override
    {
        (void)globals;
        // Giving a digit makes the frame write a PDF, which lets the tests tell a printed report
        // from one with nothing to print by pdfWritten.
        return 3;
    }

    // Copies the driver's fields while the content is being produced. The added row is gone once
    // the run ends, so the tests could not read it afterwards.
    void produceContent(PostingReportFrame& frame) override
    {
        data::TableManager& driver = frame.session().manager(limits_);
        // Fields are found by name through the table definition, since the limits tables have
        // different record types and the code knows just the definition.
        const auto field = [&](const char* name) {
            return data::readField(limits_.fields[static_cast<std::size_t>(limits_.fieldIndex(name))], driver.record());
        };
        seen.limitId = data::toWhole(field("LimitID"));
        seen.userId = data::toText(field("UserID"));
        seen.reportName = data::toText(field("Report"));
        // The text goes in before the print, which places the band with the control's text of that
        // moment.
        frame.page().control("LINE").setText("The content");
        frame.page().print("DETAIL");
    }

    // Switches the driver row step; a test changes it before the frame runs.
    bool addsRow = true;
    DriverRowSeen seen;

private:
    const data::TableDef& limits_;
};

// The parameter is a table definition: the four tests below run once for each of the seven tables
// listed at the end, 28 runs in all.
class LimitsDriverRowTest : public ::testing::TestWithParam<const data::TableDef*> {
protected:
    // Makes the expected messages binding: one that was announced with expect but not shown fails
    // the test.
    void TearDown() override { EXPECT_EQ(posting.company.port.remaining(), 0u); }

    const data::TableDef& limits() const { return *GetParam(); }

    std::int64_t limitsRows()
    {
        data::TableManager& table = posting.session().manager(limits());
        EXPECT_EQ(table.tryOpen(), 0);
        return table.records();
    }

    // A saved limit of the user's own.
    void addSavedLimit()
    {
        data::TableManager& table = posting.session().manager(limits());
        ASSERT_EQ(table.tryOpen(), 0);
        table.clear();
        const data::FieldDef& reportName = limits().fields[static_cast<std::size_t>(limits().fieldIndex("Report"))];
        // The name is written before the id is primed and survives that step: the report later
        // finds "Saved Limit" in the driver's record.
        data::writeField(reportName, table.record(), 0, std::string("Saved Limit"));
        ASSERT_EQ(table.tryPrimeAutoInc(), 0);
        ASSERT_EQ(table.tryInsert(), 0);
    }

    // Makes the database itself refuse new rows in the tested table, while opening and counting it
    // still work. The lock ends with the function, before the frame needs the store.
    void refuseLimitsRows()
    {
        data::StoreConnection& store = posting.company.company().store(data::Store::Company);
        std::lock_guard lock(store.mutex());
        std::string errorText;
        const std::string sql = "CREATE TRIGGER refuse_limits BEFORE INSERT ON " + std::string(limits().name) +
                                " BEGIN SELECT RAISE(ABORT, 'limits refused'); END";
        ASSERT_EQ(store.execute(sql.c_str(), errorText), 0) << errorText;
    }

    // Checks that the result carries no text and hands on its truth value, so a caller can stop
    // the test with ASSERT_TRUE.
    bool runReport(PostingReportFrame& frame)
    {
        const PostingStepResult result = frame.run();
        EXPECT_EQ(result.text, "");
        return static_cast<bool>(result);
    }

    RunEndCompany posting;
    // The initializer already needs the test parameter; GoogleTest sets it before it constructs
    // the fixture.
    LimitsDrivenReport report{limits()};
    RecordingReportOutput output;
};

TEST_P(LimitsDriverRowTest, AnEmptyLimitsTableGetsARowForTheReportAndLosesItAfterTheContent)
{
    ASSERT_EQ(limitsRows(), 0);
    PostingReportFrame frame(posting.session(), report, &output);

    ASSERT_TRUE(runReport(frame));

    EXPECT_TRUE(frame.driverRowAdded());
    // These values were copied during the content; the count of zero at the end of the test shows
    // that the row itself has been removed.
    EXPECT_EQ(report.seen.limitId, 1);
    EXPECT_EQ(report.seen.userId, "ADD");
    EXPECT_EQ(report.seen.reportName, "No Limit Add");
    ASSERT_EQ(output.delivered.size(), 1u);
    EXPECT_EQ(output.delivered.front().pages.pages.size(), 1u);
    EXPECT_TRUE(frame.pdfWritten());
    EXPECT_EQ(limitsRows(), 0);
}

TEST_P(LimitsDriverRowTest, ALimitsTableWithARowKeepsItAndGetsNone)
{
    addSavedLimit();
    PostingReportFrame frame(posting.session(), report, &output);

    ASSERT_TRUE(runReport(frame));

    EXPECT_FALSE(frame.driverRowAdded());
    // The driver stood on the user's own row and not on "No Limit Add".
    EXPECT_EQ(report.seen.reportName, "Saved Limit");
    EXPECT_EQ(output.delivered.size(), 1u);
    EXPECT_EQ(limitsRows(), 1);
}

TEST_P(LimitsDriverRowTest, AReportWithoutTheStepPrintsNothingOverAnEmptyTable)
{
    report.addsRow = false;
    // The message must be announced before the run, which asks the port for the answer. TearDown
    // then proves that it was shown.
    posting.company.port.expect("Nothing to Print.", "Ok");
    PostingReportFrame frame(posting.session(), report, &output);

    // An empty table is no failure: the run reports success although nothing was delivered.
    ASSERT_TRUE(runReport(frame));

    EXPECT_FALSE(frame.driverRowAdded());
    EXPECT_TRUE(output.delivered.empty());
    EXPECT_EQ(limitsRows(), 0);
}

TEST_P(LimitsDriverRowTest, ARowThatCannotBeAddedIsReportedAndTheReportGoesOnWithNothingToPrint)
{
    refuseLimitsRows();
    const std::string inserting = " Inserting " + std::string(limits().messageName);
    // Two messages in a row: first the refused insert, then the empty report that follows from it.
    posting.company.port.expect(inserting, "OK").expect("Nothing to Print.", "Ok");
    PostingReportFrame frame(posting.session(), report, &output);

    ASSERT_TRUE(runReport(frame));

    const std::string shown = posting.company.port.shown().front().text;
    // Checked with ASSERT because the next line subtracts the lengths; with a shorter text the
    // unsigned difference would wrap round and substr would throw.
    ASSERT_GT(shown.size(), inserting.size());
    EXPECT_EQ(shown.substr(shown.size() - inserting.size()), inserting) << shown;
    // The expected part begins with a blank, so a message starting with one would have no error
    // text before it.
    EXPECT_NE(shown.front(), ' ') << "the runtime's error text comes first";
    EXPECT_FALSE(frame.driverRowAdded());
    EXPECT_TRUE(output.delivered.empty());
    EXPECT_FALSE(frame.pdfWritten());
}

INSTANTIATE_TEST_SUITE_P(LimitsTables, LimitsDriverRowTest,
                         ::testing::Values(&data::GLLIMITS::def(), &data::EQLIMITS::def(), &data::APLIMITS::def(),
                                           &data::ARLIMITS::def(), &data::JCLIMITS::def(), &data::POLIMITS::def(),
                                           &data::PRLIMITS::def()),
                         [](const ::testing::TestParamInfo<const data::TableDef*>& param) {
                             // GoogleTest needs parameter names that are unique and made of
                             // letters, digits and underscores; the table names serve, and a
                             // failing run shows its table.
                             return std::string(param.param->name);
                         });

} // namespace
} // namespace corlane::cormisc::testing
