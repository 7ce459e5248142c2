// The general ledger detail: the posted lines of one account and period with their totals beside
// the stored balances, the subsidiary text of job and equipment lines, and the three ways in.

#include "cordata/tables/GLBAL.h"
#include "cormisc/overview/accounting/GLDetail.h"
#include "cormisc/overview/accounting/GLDrillDownModule.h"
#include "tests/cormisc/overview/accounting/DrillDownCompany.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc::drilldowntest {

// The fields may come padded with blanks, as from fixed-width columns, and are trimmed before they
// are joined.
TEST(GLDetailSubsidiaryTest, NamesTheJobOrEquipmentAndNothingElse)
{
    EXPECT_EQ(glDetailSubsidiary("J", "2603      ", "0100      ", "L", "001", "", ""), "J 2603 0100L001");
    // Blank third and fourth parts add nothing, not even a trailing blank.
    EXPECT_EQ(glDetailSubsidiary("J", "2603", "0100", " ", "   ", "", ""), "J 2603 0100");
    EXPECT_EQ(glDetailSubsidiary("E", "", "", "", "", "DOZER-1   ", "FUEL"), "E DOZER-1 FUEL");
    // The kind letter decides, not the filled fields: kind N gives an empty text although a job is
    // present.
    EXPECT_EQ(glDetailSubsidiary("N", "2603", "0100", "L", "001", "", ""), "");
    EXPECT_EQ(glDetailSubsidiary("I", "", "", "", "", "", ""), "");
}

class GLDetailTest : public ::testing::Test {
protected:
    data::testing::TestCompany company;
    // Must stay below company: members are built in order of declaration, and this constructor
    // already inserts through that company's session.
    DrillDownCompany rows{company};
};

TEST_F(GLDetailTest, ListsOnlyPostedLinesOfTheAccountAndPeriodBesideTheStoredBalances)
{
    data::GLBAL::Record balance{};
    balance.AccountNumber = "6100";
    balance.FiscalPeriod = 3;
    balance.Balance = money("70.00");
    balance.RunningBalance = money("1070.00");
    insertRow<data::GLBAL>(company.session(), balance);
    rows.addLine({.id = 1, .account = "6100", .side = "D", .amount = "100.00"});
    rows.addLine({.id = 2, .account = "6100", .side = "C", .amount = "30.00"});
    rows.addLine({.id = 3, .account = "6100", .side = "D", .amount = "9.00", .posted = 0});
    rows.addLine({.id = 4, .period = 4, .account = "6100", .side = "D", .amount = "8.00"});
    rows.addLine({.id = 5, .account = "1000", .side = "D", .amount = "7.00"});
    std::vector<GLDetailRow> list;
    GLDetailFigures figures;
    ASSERT_EQ(loadGLDetail(company.session(), "6100", 3, list, figures), 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(figures.count, 2);
    EXPECT_EQ(figures.totalDebits, money("100.00"));
    EXPECT_EQ(figures.totalCredits, money("30.00"));
    EXPECT_EQ(figures.listedBalance, money("70.00"));
    // The test stores no beginning balance; 1000.00 is the running balance of 1070.00 less the
    // period's 70.00.
    EXPECT_EQ(figures.beginningBalance, money("1000.00"));
    EXPECT_EQ(figures.endingBalance, money("1070.00"));
    // Holds because the listed lines, 100.00 less 30.00, agree with the stored balance of 70.00.
    EXPECT_EQ(figures.beginningBalance + figures.listedBalance, figures.endingBalance);
    EXPECT_EQ(figures.periodDescription, "Period 3 2027");
    EXPECT_EQ(list[1].credits, money("30.00"));
}

// Account 4000 has its master row but neither lines nor a stored balance. That is still a success
// with an empty list, not an error.
TEST_F(GLDetailTest, AnAccountWithoutLinesHasZeroTotals)
{
    std::vector<GLDetailRow> list;
    GLDetailFigures figures;
    ASSERT_EQ(loadGLDetail(company.session(), "4000", 3, list, figures), 0);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(figures.totalDebits.isZero());
    EXPECT_TRUE(figures.listedBalance.isZero());
}

TEST_F(GLDetailTest, TheChartOfAccountsFormHandsAllTwelveCharactersOfTheAccount)
{
    struct Case {
        const char* entry;
        const char* expectedAccount;
        std::uint16_t expectedPeriod;
    };
    // The first entry takes the account from ACCOUNTFIELD, the second from the GLMASTER buffer,
    // both with period 5 from DECIMALVARIABLE. The blank entry keeps the module's own 6100 and
    // period 2.
    for (const Case& c : std::vector<Case>{{"From UpdateGLMaster", "12345678-901", 5},
                                           {"From Gridmark", "1200", 5},
                                           {"", "6100", 2}}) {
        GLDrillDownModule module;
        module.DetailAccount = "6100";
        module.FPTo = 2;
        // Every source is filled in each case, with a different account in each, so reading the
        // wrong one cannot pass unnoticed.
        company.globals.REPORTFILTER = c.entry;
        company.globals.ACCOUNTFIELD = "12345678-901";
        company.globals.DECIMALVARIABLE = Decimal(5);
        company.session().rec<data::GLMASTER>().AccountNumber = "1200";
        enterGLDetail(company.session(), module);
        EXPECT_EQ(module.DetailAccount, c.expectedAccount) << c.entry;
        EXPECT_EQ(module.FPTo, c.expectedPeriod) << c.entry;
        // The entry text is used up, so a later entry does not take it for its own.
        EXPECT_EQ(company.globals.REPORTFILTER.str(), "");
    }
}

} // namespace corlane::cormisc::drilldowntest
