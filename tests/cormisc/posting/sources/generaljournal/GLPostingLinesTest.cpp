// The work on each line of the general journal posting that the posting cases under
// tests/fixtures/postings/generaljournal/ do not show: the yearly vendor history that a reversal
// lowers, depreciation and reconciliation rows, a line without journal id, and a line that cannot
// be written, which settles nothing. The runs finish at once (MULTIPLEPOSTINGS), so that the
// tables can be read afterwards.

#include "GeneralJournalCompany.h"

#include "cormisc/posting/sources/course/ApendAPHist.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// A row with the next id of its auto-increment key, unless `set` gives one.
template <class T>
typename T::Record insertRow(GeneralJournalCompany& company, const std::function<void(typename T::Record&)>& set)
{
    data::Table<T>& table = company.session().access<T>();
    EXPECT_EQ(table.tryOpen(), 0);
    table.clear();
    // Only a table with an auto-increment key is primed. This comes before `set` runs, so an id
    // the test gives, such as GLRECDET's 5, replaces the primed one. With the order reversed,
    // priming would overwrite it.
    if (table.def().autoIncKey >= 0) {
        EXPECT_EQ(table.tryPrimeAutoInc(), 0);
    }
    set(table.rec());
    // EXPECT rather than ASSERT, because ASSERT cannot leave a function that returns a value.
    // After a failure the test therefore goes on with whatever the record holds.
    EXPECT_EQ(table.tryInsert(), 0);
    return table.rec();
}

// gtest builds a new fixture, and with it a new company, for each test. The two tests that loop
// over cases build a further company per case, and the check in TearDown covers only the fixture's
// own.
class GLPostingLinesTest : public ::testing::Test {
protected:
    GLPostingLinesTest() { posting.globals().MULTIPLEPOSTINGS = 1; }

    void TearDown() override { EXPECT_EQ(posting.port().remaining(), 0u); }

    // A tagged batch with one entry; the lines are the test's.
    std::int16_t entryOfNewBatch(data::GLTRANSGROUP::Record entry = GeneralJournalCompany::entry(1))
    {
        // The batch number must agree with the entry's, which the default argument sets to 1. A
        // caller that passes its own entry has to build it for batch 1 as well.
        posting.addBatch(1);
        return posting.addEntry(entry);
    }

    // Matches any part of a log line, so the caller need not repeat the sequence number and time
    // that stand before the message.
    bool logged(const std::string& part)
    {
        const std::vector<std::string> log = posting.runLog();
        return std::any_of(log.begin(), log.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    template <class T>
    typename T::Record fetch(int key, const std::function<void(typename T::Record&)>& set)
    {
        data::Table<T>& table = posting.session().access<T>();
        table.clear();
        set(table.rec());
        EXPECT_EQ(table.tryFetch(key), 0) << T::Name;
        return table.rec();
    }

    // Shorthand for the fixture's own company. Cases that build their own company call insertRow
    // directly.
    template <class T>
    typename T::Record insert(const std::function<void(typename T::Record&)>& set)
    {
        return insertRow<T>(posting, set);
    }

    GeneralJournalCompany posting;
};

TEST_F(GLPostingLinesTest, AReversalLowersTheVendorsYear)
{
    // No id is given, so the row keeps the primed one, which is the leading 1 in the rows compared
    // below.
    insert<data::APHIST>([](data::APHIST::Record& r) {
        r.VendorID = 300;
        r.Year = 2024;
        r.Amount = dec("450.00");
    });
    posting.startRunLog();

    // The function is called directly, without a posting around it. The first call meets the
    // stored row for 2024, the second a year the vendor has no row for.
    ApendAPHist(*posting.run, {300, 2024, dec("-200.00")});
    ApendAPHist(*posting.run, {300, 2025, dec("75.00")});

    // 2024 goes from 450.00 to 250.00 in its own row, because the negative amount is added to it.
    // 2025 gets a new row with id 2 that starts at 75.00.
    EXPECT_EQ(posting.rows(data::APHIST::def()), (std::vector<std::string>{"1|300|2024|250.00|", "2|300|2025|75.00|"}));
    // The single line is the one that opens the log, so neither call reported an error.
    EXPECT_EQ(posting.runLog().size(), 1u);
}

// The entry has two lines that each concern a GLDEPR row: the debit books the row linked to its
// batch line, the credit releases the row its description refers to. Only the row stored first
// changes, so both storage orders are run.
TEST_F(GLPostingLinesTest, ADepreciationEntryChangesOnlyTheFirstRowItBooksOrReleases)
{
    struct Case {
        const char* name;
        bool bookedRowFirst;
    };
    for (const Case& c : {Case{"BookedRowFirst", true}, Case{"ReleasedRowFirst", false}}) {
        SCOPED_TRACE(c.name);
        // A new company for each order, so that rows and record ids of the first case do not reach
        // the second.
        GeneralJournalCompany company;
        company.globals().MULTIPLEPOSTINGS = 1;
        company.addBatch(1);
        data::GLTRANSGROUP::Record depreciation = GeneralJournalCompany::entry(1, "Depreciation");
        depreciation.Depreciation = 1;
        const std::int16_t group = company.addEntry(depreciation);
        // The number after "Ref" is the GLTRecordID of the row to release, so it has to stay equal
        // to the 1234 given to addRow below.
        company.addLine(GeneralJournalCompany::line(group, "5100", "C", "250.00", 3, "Reversal Ref 1234 truck"));
        // The batch line's id is kept because the unbooked row is linked by it until the posting
        // replaces the link.
        const std::int32_t debitId = company.addLine(GeneralJournalCompany::line(group, "5200", "D", "250.00"));
        data::Table<data::GLDEPR>& rows = company.session().access<data::GLDEPR>();
        ASSERT_EQ(rows.tryOpen(), 0);
        // The ASSERT inside leaves only this lambda, not the test, so after a failed insert the
        // case still runs on to its comparison.
        const auto addRow = [&](std::int32_t linkedTo, const char* amount, std::uint8_t posted) {
            rows.clear();
            rows.rec().GLTRecordID = linkedTo;
            rows.rec().Amount = dec(amount);
            rows.rec().Posted = posted;
            // The posted row carries period 2 while the entry posts in period 3, so a row that was
            // wrongly booked again would show a different period.
            rows.rec().FiscalPeriod = posted != 0 ? 2 : 0;
            ASSERT_EQ(rows.tryInsert(), 0);
        };
        if (c.bookedRowFirst) {
            addRow(debitId, "0", 0);
            addRow(1234, "500.00", 1);
        } else {
            addRow(1234, "500.00", 1);
            addRow(debitId, "0", 0);
        }

        company.post();

        // The debit was added second, so its journal line is at index 1. The booked row must end
        // up with this id in place of the batch line's.
        const std::int32_t debitLine = company.journalLines()[1].RecordID;
        // The rows' own ids stay 0: the posting does not number them; the unit after them is blank.
        const std::string booked = "1|3|P03|250.00|0||";
        const std::string released = "0|0||250.00|0||";
        const std::vector<std::string> after = company.rows(data::GLDEPR::def());
        // With the booked row first, it takes the journal line's id, period 3 and 250.00, while
        // row 1234 keeps its 500.00 and period 2. With the released row first, that one loses its
        // link, its posted mark and its period, and the debit's row stays unbooked.
        if (c.bookedRowFirst) {
            EXPECT_EQ(after, (std::vector<std::string>{std::to_string(debitLine) + "|" + booked, "1234|1|2||500.00|0||"}));
        } else {
            EXPECT_EQ(after, (std::vector<std::string>{"0|" + released, std::to_string(debitId) + "|0|0||0.00|0||"}));
        }
    }
}

TEST_F(GLPostingLinesTest, ADepreciationDebitWithoutItsRowIsLogged)
{
    data::GLTRANSGROUP::Record depreciation = GeneralJournalCompany::entry(1, "Depreciation");
    depreciation.Depreciation = 1;
    const std::int16_t group = entryOfNewBatch(depreciation);
    // The description holds no "Ref" number and no GLDEPR row is stored, so neither line of the
    // entry has a row to work on.
    posting.addLine(GeneralJournalCompany::line(group, "5100", "C", "250.00", 3, "No reference"));
    const std::int32_t debitId = posting.addLine(GeneralJournalCompany::line(group, "5200", "D", "250.00"));

    posting.post();

    // The message names the id of the batch line (GLTB), not that of the journal line written from
    // it.
    EXPECT_TRUE(logged("GLDepr Read Error33 on GLTB:RecordID=" + std::to_string(debitId) + ", GLposting28"));
}

TEST_F(GLPostingLinesTest, AReconciledLineMovesItsReconciliationRowToThePostedLine)
{
    const std::int16_t group = entryOfNewBatch();
    data::GLTRANSB::Record cleared = GeneralJournalCompany::line(group, "1000", "D", "75.00");
    // Line and reconciliation row point at each other. The row's id is fixed at 5 so that the line
    // can name it beforehand, while the line must be stored first because the row needs its
    // generated id.
    cleared.ReconcileDetailID = 5;
    const std::int32_t lineId = posting.addLine(cleared);
    posting.addLine(GeneralJournalCompany::line(group, "4000", "C", "75.00"));
    insert<data::GLRECDET>([&](data::GLRECDET::Record& r) {
        r.RecordID = 5;
        r.BatchLineID = lineId;
    });

    posting.post();

    EXPECT_EQ(posting.rows(data::GLRECDET::def()), std::vector<std::string>{"5|0|1|"});
}

TEST_F(GLPostingLinesTest, ALineWithoutJournalIdIsPostedAndLogged)
{
    const std::int16_t group = entryOfNewBatch();
    data::GLTRANSB::Record noJournal = GeneralJournalCompany::line(group, "1000", "D", "5.00");
    noJournal.JournalID = "";
    posting.addLine(noJournal);
    posting.addLine(GeneralJournalCompany::line(group, "4000", "C", "5.00"));

    posting.post();

    EXPECT_TRUE(logged("Journal ID must have a value, GLTrans Record:1"));
    // The error is only logged: the line without a journal id is written all the same, and so is
    // its balancing line.
    EXPECT_EQ(posting.journalLines().size(), 2u);
}


// ---- A line that cannot be written ----------------------------------------------------------

// The store refuses the journal line of a batch line so described.
constexpr const char* UnwritableDescription = "Unwritable";

// One kind of line that settles something besides the balances: `add` adds what it settles and
// the line (on `account`, 100.00, whose journal line the store refuses) to the entry, and
// answers the batch line's id. A balancing line follows it.
struct UnwrittenLineCase {
    const char* name;
    const char* account;
    // Also decides the side of the balancing line, which the test puts on the opposite one.
    const char* creditDebit;
    std::uint8_t instantCheck; // the entry's kind
    std::uint8_t depreciation;
    std::function<std::int32_t(GeneralJournalCompany&, data::GLTRANSB::Record line)> add;
};

// The counterpart of entryOfNewBatch for a test that has its own company instead of the fixture's.
std::int16_t entryOf(GeneralJournalCompany& company, data::GLTRANSGROUP::Record entry = GeneralJournalCompany::entry(1))
{
    company.addBatch(1);
    return company.addEntry(entry);
}

data::GLTRANSB::Record unwritableLine(std::int16_t group, const char* account, const char* creditDebit)
{
    data::GLTRANSB::Record line = GeneralJournalCompany::line(group, account, creditDebit, "100.00");
    // The refusal recognises the line by the start of this text, so a case in `add` must not put
    // anything before it.
    line.Description = UnwritableDescription;
    // A quantity beside the amount, so that a change to units in the compared tables would show as
    // well as a change to money.
    line.SubsidiaryQuantity = dec("4");
    return line;
}

std::vector<UnwrittenLineCase> unwrittenLineCases()
{
    using Company = GeneralJournalCompany;
    using Line = data::GLTRANSB::Record;
    return {
        {"Plain", "4000", "C", 0, 0, [](Company& c, Line line) { return c.addLine(line); }},
        {"JobCost", "7000", "D", 0, 0,
         [](Company& c, Line line) {
             // The cost line and the SubsidiaryCode below are built from the same four parts. If
             // they differed, the line would point at no cost row, and the unchanged table would
             // prove nothing.
             c.addCostLine("100", "200", "L", "");
             line.SubsidiaryID = "J";
             line.JobID = "100";
             line.SubsidiaryCode = jobCostRecordId("100", "200", "L", "");
             line.CostType = "L";
             return c.addLine(line);
         }},
        {"JobBilling", "4000", "C", 0, 0,
         [](Company& c, Line line) {
             line.SubsidiaryID = "J";
             line.JobID = "100";
             line.CostCode = "0000000000";
             line.JournalID = "S/J";
             return c.addLine(line);
         }},
        {"EquipmentIncome", "4000", "C", 0, 0,
         [](Company& c, Line line) {
             insertRow<data::EQHEADER>(c, [](data::EQHEADER::Record& r) { r.EQUIPMENTID = "D9"; });
             line.SubsidiaryID = "E";
             line.EquipmentID = "D9";
             line.CostCategory = ".R";
             return c.addLine(line);
         }},
        {"EquipmentCost", "7000", "D", 0, 0,
         [](Company& c, Line line) {
             insertRow<data::EQHEADER>(c, [](data::EQHEADER::Record& r) { r.EQUIPMENTID = "D9"; });
             // The key is the equipment id filled to ten places and then the category. The line's
             // SubsidiaryCode continues it: the category is filled to ten places as well, followed
             // by 0001.
             insertRow<data::EQCOST>(c, [](data::EQCOST::Record& r) { r.RecordID = "D9        FUEL"; });
             line.SubsidiaryID = "E";
             line.EquipmentID = "D9";
             line.CostCategory = "FUEL";
             line.SubsidiaryCode = "D9        FUEL      0001";
             return c.addLine(line);
         }},
        {"VendorCheck", "2000", "D", 1, 0,
         [](Company& c, Line line) {
             // The vendor starts with a balance of 1000.00, so a check of 100.00 that was settled
             // in spite of the refusal would be visible in the row.
             insertRow<data::APVENDOR>(c, [](data::APVENDOR::Record& r) {
                 r.VendorID = 300;
                 r.CurrentBalance = dec("1000.00");
             });
             line.VendorID = 300;
             return c.addLine(line);
         }},
        {"Reconciled", "4000", "C", 0, 0,
         [](Company& c, Line line) {
             line.ReconcileDetailID = 5;
             // The line is stored before its row, since the row needs the id that storing returns.
             const std::int32_t id = c.addLine(line);
             insertRow<data::GLRECDET>(c, [id](data::GLRECDET::Record& r) {
                 r.RecordID = 5;
                 r.BatchLineID = id;
             });
             return id;
         }},
        {"DepreciationDebit", "5200", "D", 0, 1,
         [](Company& c, Line line) {
             // Here too the line goes first: the GLDEPR row is found through the batch line's id.
             const std::int32_t id = c.addLine(line);
             insertRow<data::GLDEPR>(c, [id](data::GLDEPR::Record& r) { r.GLTRecordID = id; });
             return id;
         }},
    };
}

// Each case lets the store refuse one line and then checks three things: the line's account has no
// balance, the tables it would have settled are as before, and the balancing line is still posted.
TEST_F(GLPostingLinesTest, ALineThatCannotBeWrittenSettlesNothingAndCountsNowhere)
{
    for (const UnwrittenLineCase& c : unwrittenLineCases()) {
        SCOPED_TRACE(c.name);
        GeneralJournalCompany company;
        company.globals().MULTIPLEPOSTINGS = 1;
        // A check's line is stored with its payee after the description.
        company.refuseInserts(data::GLTRANS::def(),
                              "NEW.\"Description\" LIKE '" + std::string(UnwritableDescription) + "%'");
        data::GLTRANSGROUP::Record entry = GeneralJournalCompany::entry(1);
        entry.InstantCheck = c.instantCheck;
        entry.Depreciation = c.depreciation;
        const std::int16_t group = entryOf(company, entry);
        // The refused line is added before the balancing one, so it is the first the run tries to
        // write, and its error is the first in the log.
        c.add(company, unwritableLine(group, c.account, c.creditDebit));
        const bool debit = std::string(c.creditDebit) == "D";
        company.addLine(GeneralJournalCompany::line(group, "1000", debit ? "C" : "D", "100.00"));
        const std::vector<const data::TableDef*> settled{
            &data::JCCOST::def(),   &data::JCHEADER::def(), &data::JCCOD::def(),    &data::EQHEADER::def(),
            &data::EQCOST::def(),   &data::APVENDOR::def(), &data::APHIST::def(),   &data::ARRCPT::def(),
            &data::GLRECDET::def(), &data::GLDEPR::def()};
        // Taken after `add` has stored its rows and before the posting, so that the rows a case
        // sets up belong to the expected state.
        std::vector<std::vector<std::string>> before;
        for (const data::TableDef* table : settled)
            before.push_back(company.rows(*table));

        company.post();

        const std::vector<std::string> log = company.runLog();
        ASSERT_GE(log.size(), 2u);
        // Index 0 is the line that opens the log. The time is compared as well, so this holds only
        // while the run's clock stands at 14:07:33.
        EXPECT_EQ(log[1], "0002 14:07:33  Error90 - Cannot create a GLTrans Record:1");
        const std::vector<data::GLTRANS::Record> lines = company.journalLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines.front().AccountNumber.str(), "1000");
        // All periods are checked, not just the posting's own, because a running balance could
        // also carry the amount into later ones.
        for (int period = 1; period <= LastPeriod; ++period) {
            EXPECT_EQ(company.balance(c.account, period).Balance, Decimal(0)) << period;
            EXPECT_EQ(company.balance(c.account, period).RunningBalance, Decimal(0)) << period;
        }
        // Only the balancing line is in the running balance.
        EXPECT_EQ(company.run->OutOfBalance, debit ? dec("-100.00") : dec("100.00"));
        // `before` was filled in the order of `settled`, so one index serves both.
        for (std::size_t table = 0; table < settled.size(); ++table)
            EXPECT_EQ(company.rows(*settled[table]), before[table]) << settled[table]->name;
    }
}

} // namespace
} // namespace corlane::cormisc::testing
