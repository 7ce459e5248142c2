// The printed payroll and employee overview: the figures it is handed print in their groups, the
// employee's wages, sections and cost print from the rows and the figures handed over, and the PDF
// is whole.

#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/overview/company/OverviewReports.h"
#include "cormisc/overview/payroll/PayrollOverviewFigures.h"
#include "cormisc/overview/payroll/PrintOverview3.h"
#include "support/CommandOutput.h"
#include "support/TempFolder.h"
#include "tests/cormisc/overview/payroll/PayrollCompany.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corlane::cormisc::payrolltest {

// Prints real PDFs into a temporary folder and reads them back with qpdf and pdftotext, so both
// tools must be on the path of the machine running the tests.
class PrintOverview3Test : public ::testing::Test {
protected:
    PrintOverview3Test()
    {
        company.rows.company.globals.PDFPATH = pdfFolder.path().string();
        company.rows.company.globals.GLO_PRINTPREVIEW = 0;
        company.addEmployee(1, "John", "Smith", 1, 0, "Q", "John Q. Smith");
        company.addYearRow(1, 2027, {.regularHours = "300.00", .federalGross = "10000.00", .quarters = 1});
        data::Table<data::PREMP>& employees = company.session().access<data::PREMP>();
        // The key field has to be set before the fetch, and the fetch has to succeed before the
        // update, since the update writes the address into the row just read.
        employees.rec().EmployeeID = 1;
        EXPECT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
        employees.rec().Address1 = "88 Walnut Street";
        employees.rec().City = "Springfield";
        employees.rec().State = "IL";
        employees.rec().Zip = "62702";
        EXPECT_EQ(employees.update(), 0);
    }

    std::string print(const char* layout, const PrintOverview3Request& request)
    {
        // The layout is picked by this global, not by the request, so it must be set before the
        // print call.
        company.rows.company.globals.REPORTFILTER = layout;
        const PostingStepResult written = PrintOverview3(company.session(), request, nullptr);
        EXPECT_FALSE(written.failed()) << written.text;
        const std::filesystem::path pdf = pdfFolder.path() / OverviewReportPdf;
        // Starts as a failure value, so the check passes only if the command really reported an
        // exit status of zero.
        int status = -1;
        testsupport::commandOutput("qpdf --check '" + pdf.string() + "' >/dev/null 2>&1", status);
        EXPECT_EQ(status, 0) << "qpdf --check " << pdf;
        // The -layout option keeps text that stands side by side on one line, which lets a search
        // find "Springfield, IL" as one string. The dash sends the text to standard output.
        const std::string text =
            testsupport::commandOutput("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null", status);
        // The file goes once its text is held in memory, so a later print in the same test cannot
        // be judged by an old PDF.
        std::filesystem::remove(pdf);
        return text;
    }

    // Declared before the company, so it is destroyed after it and the folder is still there while
    // the company shuts down.
    testsupport::TempFolder pdfFolder;
    PayrollCompany company;
};

TEST_F(PrintOverview3Test, ThePayrollLayoutPrintsTheFiguresItIsHanded)
{
    // These figures are set by hand and differ from the stored rows: the employee's year row has
    // 10,000.00 of gross, so a printed 10,500.00 can only come from the request. That shows the
    // print does not compute the figures again.
    PrintOverview3Request request;
    request.figures.at(PayrollMeasure::PAYROLL, 0) = money("10500.00");
    request.figures.at(PayrollMeasure::FUTAWAGE, YearColumn) = money("7000.00");
    request.figures.at(PayrollMeasure::FUTATAX, YearColumn) = money("42.00");
    const std::string text = print(PayrollOverviewLayout, request);
    for (const char* expected : {"Payroll Overview", "Total Payroll", "Federal Taxes & Accruals", "Hours & Rates",
                                 "Total Gross Pay", "10,500.00", "FUTA Wages", "7,000.00", "42.00"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(text.find("Wages, Taxes & Accruals"), std::string::npos);
}

TEST_F(PrintOverview3Test, TheEmployeeLayoutPrintsTheRowsAndTheCostItIsHanded)
{
    // The amounts are zero on purpose: the state section is expected because the row exists, not
    // because of its wages or tax.
    company.addState(1, "IL", 2027, "0", "0");
    PrintOverview3Request request;
    request.employee = 1;
    // The cost comes from the request, while the 10,000.00 and the address looked for below come
    // from the stored rows. One print thus covers both sources.
    request.employeeCost.total[1] = money("11500.00");
    const std::string text = print(EmployeeOverviewLayout, request);
    for (const char* expected : {"John Q. Smith", "88 Walnut Street", "Springfield, IL", "10,000.00",
                                 "State", "Total Employee Cost", "11,500.00"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(text.find("Deductions"), std::string::npos); // no deduction row, no heading
    // This label belongs to the payroll layout, as the first test shows, so finding it here would
    // mean the two layouts had mixed.
    EXPECT_EQ(text.find("Total Gross Pay"), std::string::npos);
}

TEST_F(PrintOverview3Test, AnyOtherLayoutPrintsNothing)
{
    company.rows.company.globals.REPORTFILTER = "Something Else";
    company.rows.company.port.answer(1); // the empty report's note, when the frame shows one
    // An unknown layout name is not an error: the call succeeds and leaves neither a PDF nor a
    // file name.
    EXPECT_FALSE(PrintOverview3(company.session(), {}, nullptr).failed());
    EXPECT_FALSE(std::filesystem::exists(pdfFolder.path() / OverviewReportPdf));
    EXPECT_EQ(company.rows.company.globals.PDFFILENAME.str(), "") << "no file is handed back";
    // The request is left at its defaults, so this also shows that the labels print when no figure
    // has been set.
    const std::string text = print(PayrollOverviewLayout, {}); // the next print is whole again
    EXPECT_NE(text.find("Total Gross Pay"), std::string::npos);
}

} // namespace corlane::cormisc::payrolltest
