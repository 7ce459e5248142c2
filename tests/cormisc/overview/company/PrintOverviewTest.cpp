// The printed company overview read back from its PDF: the figure bands and the nine graph bands
// in their order, the receivables and payables forms under their own titles, the figure bands
// alone without graphs, the payables due today, the payroll figure and graph only for a user
// with the payroll right, and the detail of one transaction: a job's and a unit's captions and
// lookups, blanks for what is missing.

#include "cordata/tables/EQCODE.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/overview/company/OverviewCalc.h"
#include "cormisc/overview/company/OverviewModule.h"
#include "cormisc/overview/company/OverviewReports.h"
#include "support/TempFolder.h"
#include "tests/cormisc/postingreports/RecordingReportOutput.h"
#include "tests/cormisc/overview/company/OverviewCompany.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::overviewtest {

namespace {

// Prints the overview to a PDF in a temporary folder and checks the text that comes out of it. The
// fixture stores a small company and calculates its figures once; print then sets the report mode
// and scope in the globals, runs PrintOverview and hands over to readPdf. That checks the file and
// extracts its text through commandOutput, which runs a shell command and collects its output. The
// progress and cancel tests use a recording output instead of a file. The transaction tests build
// on the same fixture and add ledger lines.
std::string commandOutput(const std::string& command, int& status)
{
    // The deleter closes the pipe if building the text throws. A failed popen leaves the pointer
    // null, which the loop and the status line both test.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string text;
    std::array<char, 4096> buffer{};
    while (pipe && std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
        text += buffer.data();
    // release() gives up ownership first, so the deleter does not close the pipe a second time.
    // The status is that of the finished command, 0 for success, or -1 if it could not be started.
    status = pipe ? ::pclose(pipe.release()) : -1;
    return text;
}

// Where each text first stands in `text`; npos for one that is missing.
std::vector<std::size_t> positionsOf(const std::string& text, const std::vector<std::string>& parts)
{
    // Each search begins at the start of the text, not after the part before, so a caption that
    // also stands further up is found there and would break the order check.
    std::vector<std::size_t> positions;
    for (const std::string& part : parts)
        positions.push_back(text.find(part));
    return positions;
}

} // namespace

// The amounts are chosen to be recognisable in the printed text, and several tests look for them
// literally; changing a row in the constructor means changing those tests as well.
class PrintOverviewTest : public ::testing::Test {
protected:
    PrintOverviewTest()
    {
        test.company.globals.PDFPATH = pdfFolder.path().string();
        test.company.globals.COMPANYNAME = "Overview Test Builders";
        test.addCustomer(1);
        test.addARInvoice({.id = 1, .amount = "640.00", .dueOffset = -40});
        test.addVendor(1);
        // Due today with 25.00 of 375.00 paid, so 350.00 is left to print as due.
        test.addAPInvoice({.id = 1, .approved = "375.00", .dueOffset = 0, .payments = "25.00"});
        test.addAPInvoice({.id = 2, .approved = "90.00", .dueOffset = 9});
        test.addAccount("1000", "C", "1500.00", 12, "Operating cash");
        test.addJob(1, "10000.00", "4000.00", "3000.00", "400.00", "3500.00");
        test.addPayroll(1, 2027, "1000.00", "0");
        // Has to come after the rows, since it calculates from them. It also fills module.figures,
        // which PrintOverview then prints.
        EXPECT_EQ(OverviewCalc(test.session(), module.figures, "3", "0", "Overview"), OverviewCalcResult::Stored);
        module.figuresShown = true; // as the dashboard leaves them
    }

    // Sets the mode and scope afresh on each call, because PrintOverview may leave another title
    // in REPORTFILTER. Without an output object, the report goes to the PDF file that readPdf
    // picks up.
    std::string print(const char* mode, const char* scope, int graphs)
    {
        test.company.globals.REPORTFILTER = mode;
        test.company.globals.ACCOUNTFIELD = scope;
        module.IncludeGraphs = graphs;
        const PostingStepResult written = PrintOverview(test.session(), module, nullptr);
        EXPECT_FALSE(written.failed()) << written.text;
        return readPdf();
    }

    // Expects the file name in the globals to be the file just written. It needs the qpdf and
    // pdftotext programs on the path; if one is missing, the command's status is not 0 and the
    // test fails.
    std::string readPdf()
    {
        const std::filesystem::path pdf = pdfFolder.path() / OverviewReportPdf;
        EXPECT_EQ(test.company.globals.PDFFILENAME.str(), pdf.string());
        int status = -1;
        commandOutput("qpdf --check '" + pdf.string() + "' >/dev/null 2>&1", status);
        EXPECT_EQ(status, 0) << "qpdf --check " << pdf;
        // The -layout option keeps a caption and its amount on the same line, which the tests for
        // a single row depend on.
        const std::string text = commandOutput("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null", status);
        EXPECT_EQ(status, 0);
        // Removed so that a later print which writes nothing cannot be mistaken for this one, and
        // so that the tests for "no file" start clean.
        std::filesystem::remove(pdf);
        return text;
    }

    // The constructor adds no such user, so payroll stays hidden unless a test calls this before
    // printing.
    void grantPayroll()
    {
        data::USERFILE::Record user{};
        user.UserID = "DEM";
        user.ViewPayroll = 1;
        insertRow<data::USERFILE>(test.session(), user);
    }

    // Declared before the company, so it is destroyed after it and the folder outlasts whatever
    // the company still holds.
    testsupport::TempFolder pdfFolder;
    OverviewCompany test;
    OverviewModule module;
};

TEST_F(PrintOverviewTest, WithGraphsTheFigureBandsThenTheNineGraphsInTheirOrder)
{
    grantPayroll();
    const std::string text = print("Company Overview", "O", 1);
    const std::vector<std::size_t> positions =
        positionsOf(text, {"Company Overview", "Cash Balance", "AR+Cash : AP", "Accounts Receivable",
                           "Accounts Payable", "Active Jobs", "Accounts Receivable Distribution",
                           "Accounts Payable Distribution", "Cash Distribution", "Credit Card Distribution",
                           "Income (blue) / Profit (red) By Month", "Year to Date Payroll Distribution",
                           "Totals for All Jobs", "Open Purchase Order Amounts by Issue Month",
                           "Year to Date Equipment Analysis"});
    // A missing part stops the test at once, since npos is the largest position and would give
    // misleading order failures.
    for (std::size_t i = 0; i < positions.size(); ++i) {
        ASSERT_NE(positions[i], std::string::npos) << "part " << i << " is missing:\n" << text;
        if (i > 0) {
            EXPECT_LT(positions[i - 1], positions[i]) << "part " << i << " is out of order:\n" << text;
        }
    }
    EXPECT_NE(text.find("Overview Test Builders"), std::string::npos);
    // The date is the last day of fiscal period 3, the period the figures were calculated for.
    EXPECT_NE(text.find("Profitability (as of 3/31/27)"), std::string::npos) << text;
    EXPECT_NE(text.find("4,000.00"), std::string::npos) << "the year's payroll:\n" << text;
}

TEST_F(PrintOverviewTest, IncludeGraphsZeroPrintsTheFigureBandsOnly)
{
    const std::string text = print("Company Overview", "O", 0);
    EXPECT_NE(text.find("Active Jobs"), std::string::npos) << text;
    EXPECT_NE(text.find("10,000.00"), std::string::npos) << text;
    // The word stands in the titles of several graphs and in no caption of the figure bands, so
    // one search rules those graphs out.
    EXPECT_EQ(text.find("Distribution"), std::string::npos) << text;
    EXPECT_EQ(text.find("Totals for All Jobs"), std::string::npos) << text;
}

// The graph bands printed on the pages, in their order.
std::vector<std::string> graphBandsOn(const report::PageModel& pages)
{
    std::vector<std::string> graphs;
    for (const report::Page& page : pages.pages)
        for (const std::string& name : page.bandNames())
            if (name.find("GRAPH") != std::string::npos)
                graphs.push_back(name);
    return graphs;
}

// A scope and graph setting, with the percentages the progress window must report in turn.
struct ProgressCase {
    const char* scope;
    int graphs;
    std::vector<int> percents; // after each step of the progress window
};

// The percentage is the steps done out of all graph bands, rounded down: with nine graphs, step 1
// is 100 / 9 = 11 and step 8 is 800 / 9 = 88. The first value, 0, comes after the figures. A form
// with one graph goes from 0 to 100, and a print without graphs reports 100 at once. Nine steps
// are counted although no payroll right is granted here.
TEST_F(PrintOverviewTest, TheProgressWindowCountsOneStepPerGraphBand)
{
    const std::vector<ProgressCase> cases = {
        {"O", 1, {0, 11, 22, 33, 44, 55, 66, 77, 88, 100}},
        {"R", 1, {0, 100}},
        {"P", 1, {0, 100}},
        {"O", 0, {100}},
    };
    for (const ProgressCase& c : cases) {
        testing::RecordingReportOutput output;
        test.company.globals.GLO_PRINTPREVIEW = 0;
        test.company.globals.REPORTFILTER = "Company Overview";
        test.company.globals.ACCOUNTFIELD = c.scope;
        module.IncludeGraphs = c.graphs;
        EXPECT_FALSE(PrintOverview(test.session(), module, &output).failed());
        EXPECT_EQ(output.percents, c.percents) << c.scope << " graphs " << c.graphs;
    }
}

TEST_F(PrintOverviewTest, ACancelBetweenTwoGraphStepsKeepsTheGraphsPrintedBeforeIt)
{
    testing::RecordingReportOutput output;
    // Four steps bring the percentages 0, 11, 22 and 33. The cancel is not a failure: what was
    // printed until then is still delivered as one report.
    output.stopAfterRow = 4; // the figures, then three graphs
    test.company.globals.GLO_PRINTPREVIEW = 0;
    test.company.globals.REPORTFILTER = "Company Overview";
    test.company.globals.ACCOUNTFIELD = "O";
    module.IncludeGraphs = 1;
    EXPECT_FALSE(PrintOverview(test.session(), module, &output).failed());
    ASSERT_EQ(output.delivered.size(), 1u);
    EXPECT_EQ(graphBandsOn(output.delivered.front().pages),
              (std::vector<std::string>{"ARGRAPHBAND", "APGRAPHBAND", "CASHGRAPH"}));
    EXPECT_EQ(output.percents, (std::vector<int>{0, 11, 22, 33}));
}

// What one form must show and must leave out. Each caption in notPrinted is the other form's
// printed one, so the two cases check each other.
struct FormCase {
    const char* scope;
    const char* title;
    const char* printed;   // a caption of its band
    const char* notPrinted; // a caption of the other band
    const char* graph;
};

TEST_F(PrintOverviewTest, TheReceivablesAndPayablesFormsPrintTheirBandAloneUnderTheirTitle)
{
    const std::vector<FormCase> cases = {
        {"R", "Accounts Receivable Overview", "MTD Receipts", "Due 1 Week", "Accounts Receivable Distribution"},
        {"P", "Accounts Payable Overview", "Due 1 Week", "MTD Receipts", "Accounts Payable Distribution"},
    };
    for (const FormCase& c : cases) {
        const std::string text = print("Company Overview", c.scope, 1);
        EXPECT_NE(text.find(c.title), std::string::npos) << c.scope << "\n" << text;
        EXPECT_NE(text.find(c.printed), std::string::npos) << c.scope << "\n" << text;
        EXPECT_EQ(text.find(c.notPrinted), std::string::npos) << c.scope << "\n" << text;
        EXPECT_NE(text.find(c.graph), std::string::npos) << c.scope << "\n" << text;
        EXPECT_EQ(text.find("Cash Distribution"), std::string::npos) << c.scope << "\n" << text;
        EXPECT_EQ(text.find("Active Jobs"), std::string::npos) << c.scope << "\n" << text;
        // PrintOverview replaces the mode in REPORTFILTER with the form's own title, so a caller
        // has to set the mode again before the next print.
        EXPECT_EQ(test.company.globals.REPORTFILTER.str(), c.title);
    }
}

TEST_F(PrintOverviewTest, DueTodayIsWhatThePayablesDueTodayStillAsk)
{
    const std::string text = print("Company Overview", "P", 0);
    const std::size_t line = text.find("Due Today");
    ASSERT_NE(line, std::string::npos) << text;
    // Cuts out the one printed row, so that 350.00 elsewhere on the page does not count.
    const std::string rest = text.substr(line, text.find('\n', line) - line);
    EXPECT_NE(rest.find("350.00"), std::string::npos) << rest;
}

// No right is granted here, so the caption remains and the amount next to it must be absent.
TEST_F(PrintOverviewTest, ThePayrollFigureAndGraphShowOnlyToAUserWithThePayrollRight)
{
    const std::string text = print("Company Overview", "O", 0);
    const std::size_t line = text.find("YTD Payroll");
    ASSERT_NE(line, std::string::npos) << text;
    const std::string rest = text.substr(line, text.find('\n', line) - line);
    EXPECT_EQ(rest.find("4,000.00"), std::string::npos) << rest;
}

// Called by name without the dashboard, the company overview has no figures: it prints nothing,
// says so and hands back no file name, in every form.
TEST_F(PrintOverviewTest, WithoutTheDashboardsFiguresItPrintsNothingAndNamesNoFile)
{
    for (const char* scope : {"O", "R", "P"}) {
        // A module of its own, because the fixture's already holds calculated figures.
        OverviewModule alone;
        test.company.globals.REPORTFILTER = "Company Overview";
        test.company.globals.ACCOUNTFIELD = scope;
        // Queues the answer to the message before the call that shows it.
        test.company.port.answer(1);
        EXPECT_FALSE(PrintOverview(test.session(), alone, nullptr).failed()) << scope;
        EXPECT_FALSE(std::filesystem::exists(pdfFolder.path() / OverviewReportPdf)) << scope;
        EXPECT_EQ(test.company.globals.PDFFILENAME.str(), "") << scope;
        // The messages add up over the three scopes, so the last one is examined and not the
        // count.
        ASSERT_FALSE(test.company.port.shown().empty()) << scope;
        EXPECT_EQ(test.company.port.shown().back().text.rfind("Nothing to Print", 0), 0u) << scope;
    }
}

TEST_F(PrintOverviewTest, AnyOtherModePrintsNothing)
{
    test.company.globals.REPORTFILTER = "Something Else";
    test.company.port.answer(1);
    EXPECT_FALSE(PrintOverview(test.session(), module, nullptr).failed());
    EXPECT_FALSE(std::filesystem::exists(pdfFolder.path() / OverviewReportPdf));
    EXPECT_EQ(test.company.globals.PDFFILENAME.str(), "");
    // Exactly one message: the unknown mode is reported once and nothing else is asked.
    ASSERT_EQ(test.company.port.shown().size(), 1u);
    EXPECT_EQ(test.company.port.shown()[0].text.rfind("Nothing to Print", 0), 0u) << test.company.port.shown()[0].text;
}

// Adds ledger lines to the stored company for the detail report of a single transaction.
class PrintOverviewTransactionTest : public PrintOverviewTest {
protected:
    // The lines differ just in record number and subsidiary. Each carries both the job's and the
    // unit's fields, so a caption that is missing from the print was left out because of the
    // subsidiary, not for lack of data.
    void addLine(std::int32_t id, const char* subsidiary)
    {
        data::GLTRANS::Record line{};
        line.RecordID = id;
        line.AccountNumber = "5010";
        line.FiscalPeriod = Decimal(3);
        line.FiscalPeriodLabel = "MAR";
        line.JournalID = "J/C";
        line.JournalNo = Decimal(4711);
        line.Description = "Concrete pour";
        line.CreditDebit = "C";
        line.Amount = money("812.50");
        line.SubsidiaryID = subsidiary;
        line.JobID = "J1";
        line.CostCode = "0300";
        line.CostType = "M";
        line.GroupCode = "CON";
        line.SubsidiaryCode = "J1        0300      M   ";
        line.EquipmentID = "EQ7";
        line.CostCategory = "FUEL";
        line.SubsidiaryUnit = "CY";
        line.ClearedStatus = "C";
        insertRow<data::GLTRANS>(test.session(), line);
    }
};

// The ledger line to print, the texts that must appear and those that must not.
struct TransactionCase {
    std::int32_t record;
    std::vector<std::string> printed;
    std::vector<std::string> notPrinted;
};

TEST_F(PrintOverviewTransactionTest, AJobsAndAUnitsLinesPrintTheirCaptionsAndLookups)
{
    test.addAccount("5010", "E", "0", 12, "Job materials");
    data::JCCOST::Record cost{};
    cost.PrimaryRecordID = 1;
    // The same padded text as SubsidiaryCode in addLine: the job filled to ten characters, the
    // cost code to ten and the type to four. The blanks are part of the key, and "Foundations" is
    // printed from this row.
    cost.RecordID = "J1        0300      M   ";
    cost.Description = "Foundations";
    insertRow<data::JCCOST>(test.session(), cost);
    data::EQHEADER::Record unit{};
    unit.EQUIPMENTID = "EQ7";
    unit.DESCRIPTION = "Mixer truck";
    insertRow<data::EQHEADER>(test.session(), unit);
    addLine(1, "J");
    // No dictionary row is stored for the cost category FUEL, so this line prints "Code Not In
    // Dictionary" in place of a description.
    addLine(2, "E");
    addLine(3, "I");
    // "J" prints the job's captions and "E" the unit's, both with a quantity. "I" has neither and
    // no quantity. For the missing record 99, a blank must not turn into one of the two sides or
    // into "Outstanding".
    const std::vector<TransactionCase> cases = {
        {1,
         {"General Information", "Concrete pour", "5010 Job materials", "812.50 Credit", "Job ID:", "Cost Code:",
          "0300 Foundations", "Type:", "Group:", "Quantity:", "Unit Name:", "Cleared"},
         {"Equipment ID:"}},
        {2, {"Equipment ID:", "EQ7 Mixer truck", "Cost Category:", "Code Not In Dictionary", "Quantity:"}, {"Job ID:"}},
        {3, {"Inventory", "Concrete pour"}, {"Job ID:", "Equipment ID:", "Quantity:"}},
        // No such transaction: the band's captions with blank values.
        {99, {"General Information", "Record Number:"}, {"Concrete pour", "Credit", "Debit", "Outstanding"}},
    };
    for (const TransactionCase& c : cases) {
        // The record number reaches the report through this global, not as an argument, so it must
        // be set before each print.
        test.company.globals.JCLIMITID = c.record;
        const std::string text = print("Overview Transaction Detail", "O", 0);
        for (const std::string& part : c.printed)
            EXPECT_NE(text.find(part), std::string::npos) << c.record << ": " << part << "\n" << text;
        for (const std::string& part : c.notPrinted)
            EXPECT_EQ(text.find(part), std::string::npos) << c.record << ": " << part << "\n" << text;
    }
}

// Unlike the other prints, this one takes REPORTFILTER as the title to print and leaves it as the
// caller set it. The absent "Cash Balance" shows that the company's figure bands are not printed
// along with the detail.
TEST_F(PrintOverviewTransactionTest, TheTransactionReportPrintsTheDetailUnderTheCallersTitle)
{
    addLine(1, "J");
    test.company.globals.JCLIMITID = 1;
    test.company.globals.REPORTFILTER = "Ledger Line 1";
    const PostingStepResult written = PrintOverviewTransaction(test.session(), nullptr);
    ASSERT_FALSE(written.failed()) << written.text;
    const std::string text = readPdf();
    EXPECT_NE(text.find("Ledger Line 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Job ID:"), std::string::npos) << text;
    EXPECT_EQ(text.find("Cash Balance"), std::string::npos) << text;
    EXPECT_EQ(test.company.globals.REPORTFILTER.str(), "Ledger Line 1");
}

} // namespace corlane::cormisc::overviewtest
