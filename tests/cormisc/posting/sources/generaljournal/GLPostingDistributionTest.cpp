// Distribution accounts in a general journal run that writes several journals: what every journal
// posted to a distribution account moves on to the sub-accounts, each journal's lines carrying on
// its own line numbers under record ids above every line of the run.

#include "GeneralJournalCompany.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

constexpr const char* GLDistributedCompleted = "General Ledger posting process is completed.";

// One journal line as the test compares it.
struct GLDistributedLine {
    std::int32_t recordId;
    int journalNo;
    int lineNo;
    std::string account;
    std::string creditDebit;
    std::string amount;
    std::string description;
    bool operator==(const GLDistributedLine&) const = default;
};

void PrintTo(const GLDistributedLine& line, std::ostream* out)
{
    *out << line.recordId << " " << line.journalNo << "-" << line.lineNo << " " << line.account << " "
         << line.creditDebit << " " << line.amount << " \"" << line.description << "\"";
}

class GLPostingDistributionTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(posting.port().remaining(), 0u) << "questions the run did not ask"; }

    // An entry of batch 1 (taking the next journal number): `amount` on the distribution
    // account 5000 against cash.
    void addDistributedEntry(const char* amount)
    {
        const std::int16_t group = posting.addEntry(GeneralJournalCompany::entry(1));
        data::GLTRANSB::Record overhead = GeneralJournalCompany::line(group, "5000", "D", amount, 3, "Overhead");
        overhead.LineNo = Decimal(1);
        posting.addLine(overhead);
        data::GLTRANSB::Record cash = GeneralJournalCompany::line(group, "1000", "C", amount, 3, "Cash");
        cash.LineNo = Decimal(2);
        posting.addLine(cash);
    }

    std::vector<GLDistributedLine> lines()
    {
        std::vector<GLDistributedLine> found;
        for (const data::GLTRANS::Record& line : posting.journalLines())
            found.push_back({line.RecordID, static_cast<int>(line.JournalNo.toInt()), static_cast<int>(line.LineNo.toInt()),
                             line.AccountNumber.str(), line.CreditDebit.str(), line.Amount.toString(2),
                             line.Description.str()});
        return found;
    }

    GeneralJournalCompany posting;
};

TEST_F(GLPostingDistributionTest, EveryJournalOfTheRunIsDistributed)
{
    posting.addSubAccount("5000", "5100", "60");
    posting.addSubAccount("5000", "5200", "40");
    posting.addBatch(1);
    addDistributedEntry("100.00"); // journal 11
    addDistributedEntry("50.00");  // journal 12
    // A run that logged a failed distribution line would ask about its errors instead.
    posting.port().expect(GLDistributedCompleted, "Finish");

    posting.post();

    const std::string share60 = "60% from Acc# 5000";
    const std::string share40 = "40% from Acc# 5000";
    EXPECT_EQ(lines(), (std::vector<GLDistributedLine>{
                           {1, 11, 1, "5000", "D", "100.00", "Overhead"},
                           {2, 11, 2, "1000", "C", "100.00", "Cash"},
                           {3, 12, 1, "5000", "D", "50.00", "Overhead"},
                           {4, 12, 2, "1000", "C", "50.00", "Cash"},
                           // the journal of the last line, as DistributeAccount spreads it
                           {5, 12, 3, "5000", "C", "50.00", "Distribution Reversal"},
                           {6, 12, 4, "5100", "D", "30.00", share60},
                           {7, 12, 5, "5200", "D", "20.00", share40},
                           // the earlier journal, after it
                           {8, 11, 3, "5000", "C", "100.00", "Distribution Reversal"},
                           {9, 11, 4, "5100", "D", "60.00", share60},
                           {10, 11, 5, "5200", "D", "40.00", share40},
                       }));
    EXPECT_EQ(posting.balance("5000", 3).Balance, Decimal(0));
    EXPECT_EQ(posting.balance("5100", 3).Balance, dec("90.00"));
    EXPECT_EQ(posting.balance("5200", 3).Balance, dec("60.00"));
    // The report listed them all.
    for (const data::GLTRANS::Record& line : posting.journalLines())
        EXPECT_EQ(line.Posted, 1) << line.RecordID;
}

TEST_F(GLPostingDistributionTest, AJournalWithoutDistributionAccountsGetsNoLines)
{
    posting.addSubAccount("5000", "5100", "100");
    posting.addBatch(1);
    addDistributedEntry("80.00"); // journal 11
    const std::int16_t plain = posting.addEntry(GeneralJournalCompany::entry(1));
    posting.addLine(GeneralJournalCompany::line(plain, "1000", "D", "10.00"));
    posting.addLine(GeneralJournalCompany::line(plain, "4000", "C", "10.00")); // journal 12
    posting.port().expect(GLDistributedCompleted, "Finish");

    posting.post();

    const std::vector<GLDistributedLine> written = lines();
    ASSERT_EQ(written.size(), 6u);
    EXPECT_EQ(written[4], (GLDistributedLine{5, 11, 3, "5000", "C", "80.00", "Distribution Reversal"}));
    EXPECT_EQ(written[5], (GLDistributedLine{6, 11, 4, "5100", "D", "80.00", "100% from Acc# 5000"}));
}

// An entry that keeps a stored journal number shares it with the ledger's older lines, which its
// journal's distribution reads as well: they are distributed as before, though the entry's own
// lines touch no distribution account, and the run goes on to a later journal.
TEST_F(GLPostingDistributionTest, AStoredJournalNumberIsDistributedWithTheOlderLinesThatCarryIt)
{
    posting.addSubAccount("5000", "5100", "100");
    posting.addHistoryLine(1, 40, "5000", "D", "70.00");
    posting.addBatch(1);
    data::GLTRANSGROUP::Record stored = GeneralJournalCompany::entry(1, "Stored 40");
    stored.AutoJournalNo = 0;
    stored.JournalNo = Decimal(40);
    const std::int16_t kept = posting.addEntry(stored);
    posting.addLine(GeneralJournalCompany::line(kept, "1000", "D", "10.00"));
    posting.addLine(GeneralJournalCompany::line(kept, "4000", "C", "10.00"));
    const std::int16_t later = posting.addEntry(GeneralJournalCompany::entry(1, "Next number"));
    posting.addLine(GeneralJournalCompany::line(later, "1000", "D", "20.00"));
    posting.addLine(GeneralJournalCompany::line(later, "4000", "C", "20.00"));
    posting.port().expect(GLDistributedCompleted, "Finish");

    posting.post();

    std::vector<GLDistributedLine> distributed;
    for (const GLDistributedLine& line : lines())
        if (line.description == "Distribution Reversal" || line.description == "100% from Acc# 5000")
            distributed.push_back(line);
    ASSERT_EQ(distributed.size(), 2u);
    EXPECT_EQ(distributed[0].journalNo, 40);
    EXPECT_EQ(distributed[0].amount, "70.00");
    EXPECT_EQ(distributed[1].account, "5100");
}

// A line on an account that is not in the chart is reported by its journal's distribution, in a
// journal that is not the run's last as in the last.
TEST_F(GLPostingDistributionTest, ALineOnAnAccountMissingFromTheChartIsReportedInEveryJournal)
{
    posting.addBatch(1);
    for (const char* missing : {"8800", "8900"}) {
        const std::int16_t group = posting.addEntry(GeneralJournalCompany::entry(1));
        posting.addLine(GeneralJournalCompany::line(group, missing, "D", "10.00"));
        posting.addLine(GeneralJournalCompany::line(group, "4000", "C", "10.00"));
    }
    posting.port().expect("General Ledger posting process is completed with ERROR(S).", "Undo");

    posting.post();

    const std::vector<std::string> log = posting.runLog();
    int reported = 0;
    for (const std::string& line : log)
        if (line.find("GLMaster Read Error") != std::string::npos && line.find("DistributeAccount01") != std::string::npos)
            ++reported;
    EXPECT_EQ(reported, 2);
}

} // namespace
} // namespace corlane::cormisc::testing
