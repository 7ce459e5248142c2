// The BusyBusy CSV files: exact headers and lines, CR LF between records and none at the end,
// RFC 4180 quoting, jobs without labour lines left out, and the files written whole.

#include "cormisc/transfer/outsidefiles/BusyBusyExport.h"
#include "cormisc/transfer/outsidefiles/BusyBusyFiles.h"
#include "cormisc/transfer/outsidefiles/BusyBusyWorkbook.h"

#include "cordata/TestCompany.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PREMP.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/XlsxCells.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace corlane::cormisc::testing {
namespace {

// The tests fill a fresh company through the helpers below and compare the complete output, so a
// change to a helper's fixed values changes the expected text of several tests.
class BusyBusyFilesTest : public ::testing::Test {
protected:
    // Builds the files from the data as it stands at the moment of the call, so it can be called
    // again after a row is added. The order is checked on each call, before the map loses it. A
    // test that asks for a missing name gets an empty string, which fails its comparison.
    std::map<std::string, std::string> files()
    {
        std::map<std::string, std::string> byName;
        std::vector<std::string> order;
        for (BusyBusyFile& file : busyBusyCsvFiles(company.session())) {
            order.push_back(file.name);
            // The loop takes the files by non-const reference so that the bytes can be moved out;
            // the name is copied before that.
            byName[file.name] = std::move(file.bytes);
        }
        EXPECT_EQ(order, (std::vector<std::string>{"Accounts.csv", "Employees.csv", "Jobs.csv", "CostCodes.csv"}));
        return byName;
    }

    // The record stays in the table's buffer after the insert, and the formula test relies on this
    // to change the same employee.
    void addEmployee()
    {
        auto& employees = company.session().access<data::PREMP>();
        ASSERT_EQ(employees.tryOpen(), 0);
        employees.clear();
        employees.rec().EmployeeID = 17;
        employees.rec().ExternalID = "BB-17";
        employees.rec().FirstName = "Hank";
        employees.rec().LastName = "Hale";
        employees.rec().Middle = "J";
        employees.rec().Status = 1;
        ASSERT_EQ(employees.tryInsert(), 0);
    }

    void addJob(const char* job, const char* name, std::uint8_t active)
    {
        auto& jobs = company.session().access<data::JCHEADER>();
        ASSERT_EQ(jobs.tryOpen(), 0);
        jobs.clear();
        jobs.rec().JobID = job;
        jobs.rec().JobName = name;
        jobs.rec().Address = "100 Main St";
        // The quotes in the address are there on purpose: the CSV has to double them, while the
        // workbook shows them as they are.
        jobs.rec().Address2 = "Suite \"B\"";
        jobs.rec().City = "Springfield";
        jobs.rec().State = "IL";
        jobs.rec().Zip = "62701";
        jobs.rec().Active = active;
        // Jobs and cost lines draw on one counter, which starts at 1, so no two rows in a test
        // share a number.
        jobs.rec().RecordID = static_cast<std::int32_t>(++lastRow_);
        ASSERT_EQ(jobs.tryInsert(), 0);
    }

    // Code "300" gets the entry mask "03-300", which the CSV sends as the full cost code. The
    // comma in the description checks that a quoted value stays one field.
    void addCost(const char* job, const char* code, const char* type, std::uint8_t inactive = 0)
    {
        auto& costs = company.session().access<data::JCCOST>();
        ASSERT_EQ(costs.tryOpen(), 0);
        costs.clear();
        costs.rec().JobID = job;
        costs.rec().CostCode = code;
        costs.rec().CostType = type;
        costs.rec().GroupCode = "03";
        costs.rec().EntryMask = std::string("03-") + code;
        costs.rec().Description = "Concrete, formwork";
        costs.rec().Inactive = inactive;
        costs.rec().PrimaryRecordID = static_cast<std::int32_t>(++lastRow_);
        // The id is text here, such as "2701/300". The job is part of it because several jobs use
        // the same code, so a test may add a code only once for each job.
        costs.rec().RecordID = std::string(job) + "/" + code;
        ASSERT_EQ(costs.tryInsert(), 0);
    }

    data::testing::TestCompany company;
    std::uint32_t lastRow_ = 0;
};

// The exact strings also fix the line ends: CR LF stands between the header and the employee, and
// nothing follows the last line. Names are quoted, while the id, the external id and the status
// are not.
TEST_F(BusyBusyFilesTest, EmployeesAreTheHeaderAloneUntilThereIsOne)
{
    EXPECT_EQ(files()["Employees.csv"], "EmpID,ExternalID,FirstName,LastName,MiddleName,Status");
    addEmployee();
    EXPECT_EQ(files()["Employees.csv"],
              "EmpID,ExternalID,FirstName,LastName,MiddleName,Status\r\n17,BB-17,\"Hank\",\"Hale\",\"J\",1");
}

// Each job is there for one rule: 2701 has labour lines and goes, 2702 has only a material line,
// and 2703 has labour but is not active. Of the lines of 2701 the material one, 310, is dropped.
TEST_F(BusyBusyFilesTest, OnlyActiveJobsWithLabourLinesAreSent)
{
    addJob("2701", "Maple Street Medical", 1);
    addCost("2701", "300", "L");
    addCost("2701", "310", "M");
    addCost("2701", "320", "L", 1); // an inactive labour line still goes
    addJob("2702", "No Labour", 1);
    addCost("2702", "300", "M");
    addJob("2703", "Closed Down", 0);
    addCost("2703", "300", "L");

    // One call supplies both files, so they are compared from the same run.
    std::map<std::string, std::string> sent = files();

    EXPECT_EQ(sent["Jobs.csv"], "JobID,JobName,Address1,Address2,City,State,Zip,Active,Closed\r\n"
                                "\"2701\",\"Maple Street Medical\",\"100 Main St\",\"Suite \"\"B\"\"\",\"Springfield\","
                                "\"IL\",\"62701\",1,0");
    EXPECT_EQ(sent["CostCodes.csv"], "JobID,CostCode,CostType,GroupCode,FullCostCode,Description\r\n"
                                     "\"2701\",\"300\",\"L\",\"03\",\"03-300\",\"Concrete, formwork\"\r\n"
                                     "\"2701\",\"320\",\"L\",\"03\",\"03-320\",\"Concrete, formwork\"");
}

// The flag asks for quotes even where the text does not need them. Without it, a comma or a line
// break still brings them on, as in "Cash, Operating". Trailing blanks are cut, so "1000  "
// becomes 1000, and an empty text with the flag set gives a pair of quotes.
TEST_F(BusyBusyFilesTest, ValuesAreQuotedByRfc4180)
{
    struct Case {
        const char* text;
        bool quoted;
        const char* value;
    };
    const Case cases[] = {
        {"1000  ", false, "1000"},          {"Cash, Operating", false, "\"Cash, Operating\""},
        {"Say \"hi\"", true, "\"Say \"\"hi\"\"\""}, {"two\r\nlines", false, "\"two\r\nlines\""},
        {"", true, "\"\""},                 {"plain", true, "\"plain\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(busyBusyCsvValue(c.text, c.quoted), c.value) << c.text;
}

// A value that begins with = or @ gets an apostrophe in front, so a spreadsheet takes it as text.
// The apostrophe goes inside the quotes when the field has them, and an unquoted field such as the
// external id stays unquoted: @A1 becomes '@A1.
TEST_F(BusyBusyFilesTest, ANameThatLooksLikeAFormulaIsSentAsText)
{
    addJob("2701", "=HYPERLINK(\"http://evil.example/\",\"x\")", 1);
    addCost("2701", "300", "L");
    addEmployee();
    auto& employees = company.session().access<data::PREMP>();
    // Changes the record that addEmployee left in the buffer, so this has to follow that call with
    // no other read in between.
    employees.rec().LastName = "=cmd|' /C calc'!A0";
    employees.rec().ExternalID = "@A1";
    ASSERT_EQ(employees.tryUpdate(), 0);

    std::map<std::string, std::string> sent = files();
    EXPECT_EQ(sent["Jobs.csv"], "JobID,JobName,Address1,Address2,City,State,Zip,Active,Closed\r\n"
                                "\"2701\",\"'=HYPERLINK(\"\"http://evil.example/\"\",\"\"x\"\")\",\"100 Main St\","
                                "\"Suite \"\"B\"\"\",\"Springfield\",\"IL\",\"62701\",1,0");
    EXPECT_EQ(sent["Employees.csv"], "EmpID,ExternalID,FirstName,LastName,MiddleName,Status\r\n"
                                     "17,'@A1,\"Hank\",\"'=cmd|' /C calc'!A0\",\"J\",1");
}

// The folder is listed after writing, so a leftover working file would show up as an extra entry.
// Accounts.csv is the header alone because no account was added.
TEST_F(BusyBusyFilesTest, TheFilesAreWrittenWholeIntoTheirFolder)
{
    testsupport::TempFolder folder;
    std::string failure;
    ASSERT_TRUE(writeBusyBusyFiles(busyBusyCsvFiles(company.session()), folder.path(), failure)) << failure;
    EXPECT_EQ(testsupport::entriesOf(folder.path()),
              (std::vector<std::string>{"Accounts.csv", "CostCodes.csv", "Employees.csv", "Jobs.csv"}));
    EXPECT_EQ(testsupport::readBytes(folder.path() / "Accounts.csv"), "Account,Description");

    // The folder is not created when it does not exist. The message names Accounts.csv because
    // that is the first file in the list.
    EXPECT_FALSE(writeBusyBusyFiles(busyBusyCsvFiles(company.session()), folder.path() / "missing", failure));
    EXPECT_NE(failure.find("Accounts.csv"), std::string::npos) << failure;
}

// The sheets follow the same choice of rows as the CSV files, but hold plain values without CSV
// quoting. Row 1 is the header and row 2 the only record, so a missing A3 shows that nothing else
// was written.
TEST_F(BusyBusyFilesTest, TheWorkbookHoldsFourSheetsWithNumbersAsFigures)
{
    addEmployee();
    addJob("2701", "Maple Street Medical", 1);
    addCost("2701", "300", "L", 1);
    addCost("2701", "310", "M");
    testsupport::TempFolder folder;
    const std::filesystem::path file = folder.path() / BusyBusyWorkbookName;
    std::string failure;
    ASSERT_TRUE(writeBusyBusyWorkbook(company.session(), file, failure)) << failure;

    EXPECT_EQ(testsupport::xlsxSheetNames(file),
              (std::vector<std::string>{"Employees", "Jobs", "Budgets", "Accounts"}));
    const auto employees = testsupport::xlsxSheetCells(file, "xl/worksheets/sheet1.xml");
    EXPECT_EQ(employees.at("A1").text, "PRE:EmployeeID");
    EXPECT_EQ(employees.at("F1").text, "PRE:Status (1=active)");
    EXPECT_EQ(employees.at("A2").text, "17");
    EXPECT_EQ(employees.at("B2").text, "BB-17");
    EXPECT_EQ(employees.at("F2").text, "1");
    const auto jobs = testsupport::xlsxSheetCells(file, "xl/worksheets/sheet2.xml");
    EXPECT_EQ(jobs.at("A2").text, "2701");
    EXPECT_EQ(jobs.at("D2").text, "Suite \"B\"");
    EXPECT_EQ(jobs.at("H2").text, "1");
    EXPECT_EQ(jobs.count("A3"), 0U);
    const auto budgets = testsupport::xlsxSheetCells(file, "xl/worksheets/sheet3.xml");
    EXPECT_EQ(budgets.at("B2").text, "300");
    EXPECT_EQ(budgets.at("G2").text, "1"); // the inactive flag, which the CSV file leaves out
    EXPECT_EQ(budgets.count("A3"), 0U);   // the material line stays out
    const auto accounts = testsupport::xlsxSheetCells(file, "xl/worksheets/sheet4.xml");
    EXPECT_EQ(accounts.at("A1").text, "GLM:AccountNumber");
}

// Reads the stored text by position: in "1S825631" the 1 is the daily flag, S the type, 82563 the
// last export and the final 1 the upload flag.
TEST(BusyBusySettingsTest, TheStoredCharactersReadAndWriteBack)
{
    struct Case {
        const char* stored;
        bool daily;
        char type;
        Date last;
        bool upload;
    };
    // A letter among the five digits of the date gives 0 for the date but leaves the type
    // readable, and an empty text gives the blank type with everything else off. Characters after
    // the eighth do not affect reading.
    const Case cases[] = {
        {"1S825631            ", true, 'S', 82563, true},
        {"0C825630xyz", false, 'C', 82563, false},
        {"0C8A5630", false, 'C', 0, false},
        {"", false, ' ', 0, false},
    };
    for (const Case& c : cases) {
        const BusyBusySettings settings = parseBusyBusySettings(c.stored);
        EXPECT_EQ(settings.dailyExport, c.daily) << c.stored;
        EXPECT_EQ(settings.exportType, c.type) << c.stored;
        EXPECT_EQ(settings.lastExport, c.last) << c.stored;
        EXPECT_EQ(settings.upload, c.upload) << c.stored;
    }
    // Writing back replaces only the first eight characters: the date 82600 and the upload flag
    // give "0C826001". The "xyz" after them is taken over from the old text, and blanks fill the
    // rest.
    BusyBusySettings exported = parseBusyBusySettings("0C825630xyz");
    exported.lastExport = 82600;
    exported.upload = true;
    EXPECT_EQ(storedBusyBusySettings(exported, "0C825630xyz"), "0C826001xyz         ");
}

} // namespace
} // namespace corlane::cormisc::testing
