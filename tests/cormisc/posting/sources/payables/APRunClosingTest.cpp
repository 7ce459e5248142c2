// The control lines that close an AP invoice run: which totals write a line (the thresholds
// around half a cent), on which side and account, and a missing payables account posting to
// the Missing Accounts account; the journal number given back by a run that wrote no line.

#include "APRunCompany.h"

#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/sources/payables/APpost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// One line as the case expects it: account, side, amount, description.
struct ExpectedLine {
    const char* account;
    const char* side;
    const char* amount;
    const char* description;
};

// The totals callable fills a PayablesWork that holds only the control accounts set by the
// fixture, and the lines are listed in the order they must be written. An empty list means that no
// line may appear. A case that leaves out logged gets a null pointer and skips the log check.
struct ClosingCase {
    const char* name;
    std::function<void(PayablesWork&)> totals;
    std::vector<ExpectedLine> lines;
    const char* logged = nullptr; // a run-log text the case must leave
};

// googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ClosingCase. With it a failing case shows its name instead of the object's bytes.
void PrintTo(const ClosingCase& closing, std::ostream* out) { *out << closing.name; }

class APRunClosingTest : public ::testing::TestWithParam<ClosingCase> {
protected:
    APRunClosingTest()
    {
        run = company.newRun();
        EXPECT_EQ(company.session().access<data::SYSTEMS>().setStored(), 0);
        EXPECT_EQ(company.session().access<data::SYSTEMS>().tryNext(), 0);
        const data::SYSTEMS::Record& setup = company.session().rec<data::SYSTEMS>();
        // The setup row must be in the buffer before its accounts are copied. The braces fill by
        // position, so their order must match the APControl indexes: the cases below expect
        // Retention on 2200 and Accounts on 2000.
        work.apControlAccounts = {setup.SubcontractsPayable, setup.RetentionPayable, setup.AccountsPayable};
        // Counting starts from zero so that the first line gets record id 1 and line number 1,
        // which the test checks as index + 1. Journal number 11 is repeated as a literal in the
        // test, so both change together.
        run->GLTransRecordID = 0;
        run->JournalLineNo = Decimal(0);
        run->JournalNo = Decimal(11);
        PrimeGLTrans(*run);
    }

    // Members are destroyed in reverse order, so the run goes before the company that made it.
    // Keep the company declared first.
    APRunCompany company;
    std::unique_ptr<PostingRun> run;
    PayablesWork work;
};

TEST_P(APRunClosingTest, WritesTheLinesOfItsTotals)
{
    const ClosingCase& closing = GetParam();
    closing.totals(work);
    APpostControlLines(*run, work);

    const std::vector<data::GLTRANS::Record> lines = company.journalLines();
    // A different count has to stop the test here, since the loop indexes closing.lines by the
    // position of the written line and could read past its end.
    ASSERT_EQ(lines.size(), closing.lines.size());
    Decimal balance;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const ExpectedLine& expected = closing.lines[index];
        const data::GLTRANS::Record& line = lines[index];
        EXPECT_EQ(line.AccountNumber.clip(), expected.account) << index;
        EXPECT_EQ(line.CreditDebit.clip(), expected.side) << index;
        EXPECT_EQ(Decimal(line.Amount), dec(expected.amount)) << index;
        EXPECT_EQ(line.Description.clip(), expected.description) << index;
        EXPECT_EQ(line.JournalID.clip(), "A/P");
        EXPECT_EQ(Decimal(line.JournalNo), Decimal(11));
        EXPECT_EQ(Decimal(line.LineNo), Decimal(static_cast<std::int64_t>(index + 1)));
        EXPECT_EQ(line.RecordID, static_cast<std::int32_t>(index + 1));
        EXPECT_EQ(Decimal(line.FiscalPeriod), Decimal(3));
        EXPECT_EQ(line.FiscalPeriodLabel.clip(), "P03");
        // Debits add and credits subtract, as the amount is positive on both sides.
        // ControlTotalsInTheirOrder gives 0.01 - 250.00 = -249.99, and a case without lines gives
        // 0.
        balance += line.CreditDebit.clip() == "D" ? Decimal(line.Amount) : -Decimal(line.Amount);
    }
    // Every written line counts in the running balance.
    EXPECT_EQ(Decimal(run->OutOfBalance), balance);
    if (closing.logged != nullptr) {
        const std::vector<std::string> log = company.runLog();
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& text) {
            return text.find(closing.logged) != std::string::npos;
        })) << ::testing::PrintToString(log);
    }
}

Decimal Amount(const char* text) { return dec(text); }

// The threshold looks at the unrounded total, and the line carries it rounded to the cent: a VAT
// total of 0.006 posts 0.01. A surcharge or discount of exactly 0.005 writes nothing, while a
// discount of 0.0051 does. The sign picks the side: positive VAT is a debit and the other totals
// are credits, and a negative total moves to the opposite side with a positive amount.
INSTANTIATE_TEST_SUITE_P(
    Totals, APRunClosingTest,
    ::testing::Values(
        ClosingCase{"NothingGathered", [](PayablesWork&) {}, {}},
        ClosingCase{"VatBelowHalfACent", [](PayablesWork& w) { w.vatPaidTotal = Amount("0.004"); }, {}},
        ClosingCase{"VatAboveHalfACent",
                    [](PayablesWork& w) { w.vatPaidTotal = Amount("0.006"); },
                    {{"1400", "D", "0.01", "VAT Amount Totals"}}},
        ClosingCase{"NegativeVat",
                    [](PayablesWork& w) { w.vatPaidTotal = Amount("-7.50"); },
                    {{"1400", "C", "7.50", "VAT Amount Totals"}}},
        ClosingCase{"SurchargeOfExactlyHalfACent",
                    [](PayablesWork& w) { w.insuranceSurchargeTotal = Amount("0.005"); }, {}},
        ClosingCase{"NegativeSurcharge",
                    [](PayablesWork& w) { w.insuranceSurchargeTotal = Amount("-12.50"); },
                    {{"4700", "D", "12.50", "Insurance Surcharge"}}},
        ClosingCase{"SurchargeWithheld",
                    [](PayablesWork& w) { w.insuranceSurchargeTotal = Amount("30.00"); },
                    {{"4700", "C", "30.00", "Insurance Surcharge"}}},
        ClosingCase{"DiscountOfHalfACent", [](PayablesWork& w) { w.discountsTotal = Amount("0.005"); }, {}},
        ClosingCase{"DiscountJustAboveHalfACent",
                    [](PayablesWork& w) { w.discountsTotal = Amount("0.0051"); },
                    {{"4600", "C", "0.01", "Discounts Taken"}}},
        ClosingCase{"NegativeDiscount",
                    [](PayablesWork& w) { w.discountsTotal = Amount("-2.00"); },
                    {{"4600", "D", "2.00", "Discounts Taken"}}},
        ClosingCase{"UseTaxAccrued",
                    [](PayablesWork& w) { w.useTaxTotal = Amount("5.00"); },
                    {{"2300", "C", "5.00", "Use Tax Accrued"}}},
        ClosingCase{"UseTaxReversed",
                    [](PayablesWork& w) { w.useTaxTotal = Amount("-5.00"); },
                    {{"2300", "D", "5.00", "Use Tax Accrued"}}},
        ClosingCase{"QueueEntriesAroundTheThreshold",
                    [](PayablesWork& w) {
                        // Here half a cent is enough, unlike for the discount and the surcharge:
                        // 0.005 gives a credit of 0.01, while 0.00 and 0.004 give no line. The
                        // -0.01 becomes a debit of 0.01. The subcontracts queue is written first
                        // although it is filled last, so the expected lines do not follow these
                        // calls.
                        PayablesWork::addPayable(w.accountsPayableQue, "2100", Amount("0.00"));
                        PayablesWork::addPayable(w.accountsPayableQue, "2200", Amount("-0.01"));
                        PayablesWork::addPayable(w.subcontractsPayableQue, "2300", Amount("0.005"));
                        PayablesWork::addPayable(w.subcontractsPayableQue, "2000", Amount("0.004"));
                    },
                    {{"2300", "C", "0.01", "Subcontracts Payable"}, {"2200", "D", "0.01", "Accounts Payable"}}},
        ClosingCase{"TwoInvoicesOnOneAccountGiveOneLine",
                    [](PayablesWork& w) {
                        // Entries of one queue are summed by account: 100.00 + 23.45 = 123.45 in a
                        // single credit.
                        PayablesWork::addPayable(w.accountsPayableQue, "2100", Amount("100.00"));
                        PayablesWork::addPayable(w.accountsPayableQue, "2100", Amount("23.45"));
                    },
                    {{"2100", "C", "123.45", "Accounts Payable"}}},
        ClosingCase{"AMissingQueueAccountPostsToMissingAccounts",
                    [](PayablesWork& w) { PayablesWork::addPayable(w.accountsPayableQue, "2999", Amount("8.00")); },
                    {{"9999", "C", "8.00", "Accounts Payable"}},
                    "GLMaster Read Error35, APpost02.1 Missing: 2999 Used: 9999"},
        ClosingCase{"ControlTotalsInTheirOrder",
                    [](PayablesWork& w) {
                        // The line order comes from the posting, not from these assignments:
                        // Retention is written before Accounts. The zero for Subcontracts gives no
                        // line, while one cent below zero gives a debit.
                        w.apControlTotals[APControl::Accounts] = Amount("250.00");
                        w.apControlTotals[APControl::Retention] = Amount("-0.01");
                        w.apControlTotals[APControl::Subcontracts] = Amount("0.00");
                    },
                    {{"2200", "D", "0.01", "Retention Payable"}, {"2000", "C", "250.00", "Accounts Payable"}}},
        // Totals wider than the narrow fields they were once kept in are carried whole.
        ClosingCase{"APayablesQueueEntryBeyondNineDigits",
                    [](PayablesWork& w) {
                        PayablesWork::addPayable(w.accountsPayableQue, "2100", Amount("12345678.90"));
                    },
                    {{"2100", "C", "12345678.90", "Accounts Payable"}}},
        ClosingCase{"AControlTotalBeyondElevenDigits",
                    [](PayablesWork& w) { w.apControlTotals[APControl::Accounts] = Amount("1234567890123.45"); },
                    {{"2000", "C", "1234567890123.45", "Accounts Payable"}}},
        ClosingCase{"AMissingControlAccountPostsToMissingAccounts",
                    [](PayablesWork& w) {
                        // Replaces the account the fixture copied from the setup with one the
                        // company does not have. The log text says APpost02 here and APpost02.1
                        // for a queue entry, so the two cases tell the two paths apart.
                        w.apControlAccounts[APControl::Subcontracts] = "2888";
                        w.apControlTotals[APControl::Subcontracts] = Amount("40.00");
                    },
                    {{"9999", "C", "40.00", "Subcontracts Payable"}},
                    "GLMaster Read Error35, APpost02 Missing: 2888 Used: 9999"}),
    [](const ::testing::TestParamInfo<ClosingCase>& caseInfo) { return std::string(caseInfo.param.name); });

// This test stands apart from the table because the totals callable of a ClosingCase receives only
// the PayablesWork, while here a setup account goes blank.
TEST(APRunClosing, AMissingCompanyAccountIsValidatedToMissingAccounts)
{
    APRunCompany company;
    std::unique_ptr<PostingRun> run = company.newRun();
    ASSERT_EQ(company.session().access<data::SYSTEMS>().setStored(), 0);
    ASSERT_EQ(company.session().access<data::SYSTEMS>().tryNext(), 0);
    // Only the buffer changes, as no update follows, so the stored setup keeps 4600. The blank has
    // to come after tryNext, which fills the buffer, and before the control lines are posted.
    company.session().rec<data::SYSTEMS>().DiscountsEarned = "";
    PrimeGLTrans(*run);
    PayablesWork work;
    work.discountsTotal = dec("3.00");
    APpostControlLines(*run, work);
    const std::vector<data::GLTRANS::Record> lines = company.journalLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].AccountNumber.clip(), "9999");
    const std::vector<std::string> log = company.runLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& text) {
        return text.find("Missing SYS:DiscountsEarned") != std::string::npos;
    })) << ::testing::PrintToString(log);
}

} // namespace
} // namespace corlane::cormisc::testing
