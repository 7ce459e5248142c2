// The cost code overview of one cost line: its unit figures and prompts, the journal lines under
// it described by the line's cost type, their totals (debits less credits), the subcontractor's
// address text and the detail listing's limits row.

#include "cormisc/overview/jobs/CostCodeOverview.h"

#include "JobOverviewCompany.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/USERFILE.h"
#include "runtime/Dates.h"
#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::amount;
using testing::JobOverviewCompany;

// A cost line's inputs followed by the figures and prompts expected from it. Numbers are kept as
// text so that they reach Decimal exactly as written.
struct FiguresCase {
    const char* name;
    const char* percent;
    const char* unitBudget;
    const char* unitsToDate;
    const char* unit;
    const char* library; // the job cost library's projection; "" when it does not answer
    const char* projected;
    const char* budgetPerUnit;
    const char* costPerUnit;
    const char* difference;
    const char* unitsPrompt;
    const char* costPrompt;
    const char* budgetPrompt;
};

class CostCodeFiguresTest : public ::testing::TestWithParam<FiguresCase> {};

// Cost to date 4,500.00 and current budget 12,000.00 in every case.
TEST_P(CostCodeFiguresTest, TheUnitFiguresAndThePromptsFollowTheLine)
{
    const FiguresCase& c = GetParam();
    data::JCCOST::Record line;
    line.CostToDate = amount("4500");
    line.CurrentBudget = amount("12000");
    line.PercentComplete = amount(c.percent);
    line.CurrentUnitBudget = amount(c.unitBudget);
    line.UnitsToDate = amount(c.unitsToDate);
    line.UnitName = c.unit;
    // An empty text becomes no value at all, which differs from a projection of zero: without a
    // value the function works out the projected cost itself.
    const std::optional<Decimal> library =
        std::string(c.library).empty() ? std::nullopt : std::optional<Decimal>(amount(c.library));
    const CostCodeFigures figures = costCodeFigures(line, library);
    EXPECT_EQ(figures.projectedCost, amount(c.projected));
    EXPECT_EQ(figures.budgetCostPerUnit, amount(c.budgetPerUnit));
    EXPECT_EQ(figures.costPerUnitToDate, amount(c.costPerUnit));
    EXPECT_EQ(figures.difference, amount(c.difference));
    EXPECT_EQ(figures.unitsToDatePrompt, c.unitsPrompt);
    EXPECT_EQ(figures.costPerUnitPrompt, c.costPrompt);
    EXPECT_EQ(figures.budgetPerUnitPrompt, c.budgetPrompt);
}

// At 37.5 percent complete, 4,500 / 0.375 projects 12,000. The unit figures are 12,000 / 400 = 30
// budgeted and 4,500 / 150 = 30 spent; with 100 units the cost is 45 and the difference 30 - 45 =
// -15. The library's projection is rounded to cents but leaves the budget per unit at 30, since
// that comes from the current budget. A zero unit budget or zero units to date gives 0 instead of
// a division.
INSTANTIATE_TEST_SUITE_P(
    Cases, CostCodeFiguresTest,
    ::testing::Values(
        FiguresCase{"PercentCompleteGrowsTheCostToTheWhole", "37.5", "400", "150", "CY", "", "12000", "30", "30", "0",
                    "CY to Date", "Per CY Cost to Date", "Bgt. Cost per CY"},
        FiguresCase{"NoPercentCompleteTakesTheCurrentBudget", "0", "400", "100", "CY", "", "12000", "30", "45", "-15",
                    "CY to Date", "Per CY Cost to Date", "Bgt. Cost per CY"},
        FiguresCase{"TheLibrarysProjectionWins", "37.5", "400", "150", "CY", "13250.456", "13250.46", "30", "30", "0",
                    "CY to Date", "Per CY Cost to Date", "Bgt. Cost per CY"},
        FiguresCase{"NoUnitBudgetNoUnitsAndNoUnitName", "0", "0", "0", "", "", "12000", "0", "0", "0", "Units to Date",
                    "Per Unit Cost to Date", "Bgt. Cost per Unit"},
        FiguresCase{"NoUnitsToDateLeavesTheBudgetPerUnit", "0", "300", "0", "", "", "12000", "40", "0", "40",
                    "Units to Date", "Per Unit Cost to Date", "Bgt. Cost per Unit"}),
    testing::CaseName());

// The job padded with blanks to ten characters, then the cost code. Ledger rows belong to the line
// when their SubsidiaryCode equals this text, so the blanks count.
constexpr const char* CostLine = "2701      01-100L";

class CostCodeTransactionsTest : public ::testing::Test {
protected:
    CostCodeTransactionsTest()
    {
        company.add<data::PREMP>([](data::PREMP::Record& e) {
            e.EmployeeID = 12;
            e.FullName = "Dana Ortiz";
        });
        // The executive flag is what sets this employee apart: the name appears only to a user who
        // may see executives as well as wages.
        company.add<data::PREMP>([](data::PREMP::Record& e) {
            e.EmployeeID = 14;
            e.FullName = "Rae Quinn";
            e.Executive = 1;
        });
        // With "(310) " in front, this name comes to 51 characters, one more than the description
        // holds, so its last letter is cut and no room is left for an invoice number.
        company.add<data::APVENDOR>([](data::APVENDOR::Record& v) {
            v.VendorID = 310;
            v.VendorName = "Coastal Concrete Supply and Ready Mix Company";
        });
        company.add<data::APINV>([](data::APINV::Record& i) {
            i.InvoiceID = 41;
            i.VendorID = 310;
            i.InvoiceNo = "CC-1001";
        });
        company.add<data::APINV>([](data::APINV::Record& i) {
            i.InvoiceID = 42;
            i.VendorID = 310;
        });
        company.add<data::EQHEADER>([](data::EQHEADER::Record& u) {
            u.EQUIPMENTID = "EX-200";
            u.DESCRIPTION = "Excavator 200";
        });
        // The cost line is never inserted; the loader receives this record directly. Its unit name
        // is the one the listed rows show.
        line.RecordID = CostLine;
        line.UnitName = "Hours";
    }

    // Adds a ledger line under CostLine. A zero or empty link means no employee, invoice or
    // equipment. The description is "Line" and the ID, so a test can tell when a row fell back on
    // its own text.
    void transaction(std::int32_t id, const char* side, const char* amountText, const char* quantity,
                     std::int32_t employee = 0, std::int32_t invoice = 0, const char* equipment = "")
    {
        company.add<data::GLTRANS>([&](data::GLTRANS::Record& l) {
            l.RecordID = id;
            l.SubsidiaryCode = CostLine;
            l.Description = "Line " + std::to_string(id);
            l.CreditDebit = side;
            l.Amount = amount(amountText);
            l.SubsidiaryQuantity = amount(quantity);
            l.EmployeeID = employee;
            l.APInvoiceID = invoice;
            l.EquipmentID = equipment;
            l.FiscalPeriodLabel = "MAR27";
            l.TransDate = makeDate(3, 14, 2027);
        });
    }

    // Loads the lines as if the cost line had the given type, and leaves that type set in the
    // fixture. Every call reads again, so changes to the user's rights between two calls take
    // effect.
    std::vector<std::string> descriptions(const char* type)
    {
        line.CostType = type;
        std::vector<CostCodeTransactionRow> rows;
        CostCodeTransactionTotals totals;
        EXPECT_EQ(loadCostCodeTransactions(company.session(), line, rows, totals), 0);
        std::vector<std::string> texts;
        for (const CostCodeTransactionRow& row : rows)
            texts.push_back(row.description);
        return texts;
    }

    JobOverviewCompany company;
    data::JCCOST::Record line;
};

// The six ledger lines differ only in their links, and each type looks at one kind of link. A line
// without that link keeps its own description. The type comes from CostType, as the record ID
// stays the same throughout.
TEST_F(CostCodeTransactionsTest, EachLineIsDescribedByTheCostLinesType)
{
    transaction(1, "D", "100", "1", 12);
    transaction(2, "D", "100", "1", 14);
    transaction(3, "D", "100", "1", 0, 41);
    transaction(4, "D", "100", "1", 0, 42);
    transaction(5, "D", "100", "1", 0, 0, "EX-200");
    transaction(6, "D", "100", "1", 0, 77); // its invoice is gone
    // A reference to the session's own user record, so setting a flag below changes the rights at
    // once, without a write to the table.
    data::USERFILE::Record& user = company.session().rec<data::USERFILE>();
    user.ViewWages = 1;
    user.PRExecutive = 0;
    // Wages may be seen but executives may not, so employee 12 is named and employee 14 is not.
    EXPECT_EQ(descriptions("L"), (std::vector<std::string>{"(12) Dana Ortiz - Line 1", "Line 2", "Line 3", "Line 4",
                                                           "Line 5", "Line 6"}));
    user.PRExecutive = 1;
    EXPECT_EQ(descriptions("L")[1], "(14) Rae Quinn - Line 2");
    // Without the right to view wages even an ordinary employee goes unnamed, although PRExecutive
    // is still set.
    user.ViewWages = 0;
    EXPECT_EQ(descriptions("L")[0], "Line 1");
    // The vendor's name as far as 50 characters reach.
    const std::vector<std::string> material = descriptions("M");
    EXPECT_EQ(material[2], "(310) Coastal Concrete Supply and Ready Mix Compan");
    // Invoice 42 has no number, yet it reads the same as invoice 41, whose number was cut off.
    EXPECT_EQ(material[3], "(310) Coastal Concrete Supply and Ready Mix Compan");
    // Carries an employee but no invoice, and a material line does not look at employees.
    EXPECT_EQ(material[0], "Line 1");
    EXPECT_EQ(material[5], "Line 6");
    EXPECT_EQ(descriptions("G")[2], material[2]);
    EXPECT_EQ(descriptions("E")[4], "(EX-200) Excavator 200");
    // Carries an invoice, which the equipment type passes over; type B, below, names no vendor for
    // it either.
    EXPECT_EQ(descriptions("E")[2], "Line 3");
    EXPECT_EQ(descriptions("B")[2], "Line 3");
}

TEST_F(CostCodeTransactionsTest, TheInvoiceNumberFollowsAShortVendorName)
{
    company.add<data::APVENDOR>([](data::APVENDOR::Record& v) {
        v.VendorID = 311;
        v.VendorName = "Bay Rebar";
    });
    company.add<data::APINV>([](data::APINV::Record& i) {
        i.InvoiceID = 43;
        i.VendorID = 311;
        i.InvoiceNo = "BR-77";
    });
    transaction(1, "D", "100", "1", 0, 43);
    // The vendor part takes 15 characters and the invoice part 13 with its blanks, 28 in all, so
    // nothing is cut.
    EXPECT_EQ(descriptions("S"), (std::vector<std::string>{"(311) Bay Rebar   Inv# BR-77"}));
}

TEST_F(CostCodeTransactionsTest, CreditsShowNegatedAndTheTotalsAreDebitsLessCredits)
{
    transaction(1, "D", "1200.50", "10.125");
    transaction(2, "C", "200.25", "2.5");
    transaction(3, "X", "999", "99"); // neither side: listed, counted in neither total
    // If lines were not matched by cost line, this debit would add a fourth row and raise the
    // amount to 6,000.25.
    company.add<data::GLTRANS>([](data::GLTRANS::Record& l) {
        l.RecordID = 9;
        l.SubsidiaryCode = "2701      03-300M"; // another cost line's
        l.CreditDebit = "D";
        l.Amount = amount("5000");
    });
    line.CostType = "L";
    std::vector<CostCodeTransactionRow> rows;
    CostCodeTransactionTotals totals;
    ASSERT_EQ(loadCostCodeTransactions(company.session(), line, rows, totals), 0);
    ASSERT_EQ(rows.size(), 3u);
    // Quantities are rounded to two places, with the half going up: 10.125 becomes 10.13.
    EXPECT_EQ(rows[0].quantity, amount("10.13"));
    EXPECT_EQ(rows[1].quantity, amount("-2.5"));
    EXPECT_EQ(rows[1].amount, amount("-200.25"));
    EXPECT_EQ(rows[1].unit, "Hours");
    EXPECT_EQ(rows[1].periodLabel, "MAR27");
    // 10.13 - 2.5 = 7.63 units and 1,200.50 - 200.25 = 1,000.25 in money. The count is of the rows
    // listed, so it includes the line on neither side.
    EXPECT_EQ(totals.units, amount("7.63"));
    EXPECT_EQ(totals.amount, amount("1000.25"));
    EXPECT_EQ(totals.count, 3u);
}

// Each "|" ends a line of the text. With no second address line, phone, fax or contact, those
// lines vanish together with the empty lines that would set them apart.
TEST(CostCodeOverviewTexts, TheSubcontractorsAddressLinesLeaveOutWhatIsBlank)
{
    data::APVENDOR::Record vendor;
    vendor.VendorName = "Summit Framing";
    vendor.Address = "88 Mill Rd";
    vendor.City = "Salem";
    vendor.State = "OR";
    vendor.Zip = "97301";
    EXPECT_EQ(subcontractorInfoText(vendor), "Summit Framing|88 Mill Rd|Salem, OR  97301|");
    vendor.Address2 = "Unit 4";
    vendor.Phone = "503-555-0142";
    vendor.Fax = "503-555-0143";
    vendor.Contact = "Lee Park";
    // Now the phone and fax form one group and the contact another, each after an empty line,
    // which is the doubled "|". The blanks after "Fax:" are part of the expected text.
    EXPECT_EQ(subcontractorInfoText(vendor),
              "Summit Framing|88 Mill Rd|Unit 4|Salem, OR  97301||Phone: 503-555-0142|Fax:      503-555-0143||Contact: "
              "Lee Park|");
}

// The code in the question is taken from EntryMask, and the "|" marks fall inside the sentence, so
// any rewording has to keep them in place.
TEST(CostCodeOverviewTexts, TheDetailListingQuestionNamesTheJobAndTheCode)
{
    data::JCCOST::Record line;
    line.JobID = "2701";
    line.EntryMask = "01-100";
    EXPECT_EQ(costCodeDetailQuestion(line), "Please indicate whether you wish to print a Job Cost Detail |Listing for Job "
                                            "2701, Cost Code 01-100 or select from a list of |Job Cost Detail Listing "
                                            "limits.");
}

} // namespace
} // namespace corlane::cormisc
