// The detail and ledger lines a payroll posting run keeps as it adds them, taken by its reports:
// the reports get exactly the lines a walk of the tables gives (every field, in key order), and
// the kept lines are refused whenever they may not be what the store holds: a line changed,
// removed or added behind the run, a line noted twice or written again, an undone transaction,
// a failed insert, a real the store gives back otherwise, a journal with lines from before the
// run; a line of an earlier journal that the run writes and tells of keeps them.

#include "PayrollPostingReportCompany.h"

#include "cordata/SqliteStore.h"
#include "cormisc/postingreports/PayrollJournalRows.h"
#include "cormisc/postingreports/PayrollWrittenRows.h"

#include <gtest/gtest.h>

#include <bit>
#include <deque>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

constexpr int RunJournal = 31;

// What a line keeps, reals by their bits (a negative zero is no zero here).
auto detailLineFields(const PayrollDetailLine& line)
{
    const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    return std::make_tuple(
        line.DetailID, line.TransID, line.EmployeeID, line.RecordType, line.Date, line.DetailType.str(),
        line.AccountNumber.str(), line.JobID.str(), line.CodeTypeGroup.str(), line.COID.str(), line.EquipmentID.str(),
        line.CostCategory.str(), line.REGHOURS.toString(), bits(line.REGRATE), line.OVTHOURS.toString(),
        bits(line.OVTRATE), line.PREMIUMHOURS.toString(), bits(line.PREMIUMRATE), line.CERTID.str(), line.WCID.str(),
        line.LBID.str(), line.WCState.str(), bits(line.WCEmplrRate), bits(line.WCEmpleRate),
        line.AddWCEmplr.toString(), line.AddWCEmple.toString(), line.LBState.str(), bits(line.LBEmplrRate),
        bits(line.LBEmpleRate), line.State.str(), line.Locality.str(), line.Locality2.str(), line.FRTABLE,
        bits(line.StateWith), bits(line.LocWith), bits(line.LocWith2), bits(line.SocialSecurity),
        line.FEDUNEMPACCR.toString(), line.UnempState.str(), line.STATEUNEMPACCR.toString(),
        line.StateUnempWith.toString(), bits(line.EmployerMedicare), line.WorkComp.toString(), line.WCEmple.toString(),
        line.LBEMPLR.toString(), line.LBEmple.toString(), line.FRTOTAL.toString(), line.SDIWith.toString(),
        line.DESCRIPTION.str(), line.AMOUNT.toString(), line.WCGross.toString(), line.LBGross.toString(),
        line.Match.toString(), line.TierII.toString());
}

auto journalLineFields(const PayrollJournalLine& line)
{
    return std::make_tuple(line.RecordID, line.EmployeeID, line.AccountNumber.str(), line.FiscalPeriodLabel.str(),
                           line.TransDate, line.Description.str(), line.CheckNo.str(), line.CreditDebit.str(),
                           line.Amount.toString(), line.SubsidiaryQuantity.toString(), line.jobLine, line.journalText,
                           line.costDisbursement);
}

// The rows of the run's journal taken with its kept lines are the rows a walk gives.
void expectTheWalksLines(data::Session& session, PayrollWrittenRows& written)
{
    PayrollJournalRows taken(session, RunJournal, &written);
    PayrollJournalRows walked(session, RunJournal);
    ASSERT_EQ(taken.checks().size(), walked.checks().size());
    for (const data::PRTRANS::Record& check : walked.checks()) {
        const auto takenLines = taken.details(check.TransID);
        const auto walkedLines = walked.details(check.TransID);
        ASSERT_EQ(takenLines.size(), walkedLines.size()) << "check " << check.TransID;
        for (std::size_t index = 0; index < walkedLines.size(); ++index)
            EXPECT_EQ(detailLineFields(takenLines[index]), detailLineFields(walkedLines[index]))
                << "check " << check.TransID << " line " << index;
    }
    const std::deque<PayrollJournalLine>& takenLedger = taken.journalLines();
    const std::deque<PayrollJournalLine>& walkedLedger = walked.journalLines();
    ASSERT_EQ(takenLedger.size(), walkedLedger.size());
    for (std::size_t index = 0; index < walkedLedger.size(); ++index)
        EXPECT_EQ(journalLineFields(takenLedger[index]), journalLineFields(walkedLedger[index])) << "line " << index;
}

// A company with journals 29 and 30 posted before, and a run of journal 31 that adds checks 7 and
// 8 with their detail lines, a line of check 3 (on file before the run, under journal 31), and
// ledger lines of journal 31 and one of 32, each reported to the kept rows as the run's writers
// report them.
class PayrollWrittenRowsTest : public ::testing::Test {
public:
    void SetUp() override
    {
        company.addEmployee(57, "John", "Smith");
        company.addCheck(2, 57, "100.00", "80.00", 29);
        company.addCheck(3, 57, "100.00", "80.00", RunJournal);
        company.detailLine(2, 57, 1, "20.00");
        company.insertDetailLine();
        company.detailLine(3, 57, 1, "30.00");
        company.insertDetailLine();
        company.detailLine(3, 57, 1, "31.00");
        company.insertDetailLine();
        company.addGLLine(1, 29, "D", "20.00");
        company.addGLLine(2, 30, "D", "30.00");
    }

    void TearDown() override
    {
        if (session().transactionActive()) {
            EXPECT_EQ(session().rollback(), 0);
        }
    }

    data::Session& session() { return company.session(); }

    void takeTransaction()
    {
        ASSERT_EQ(session().logout(1, {&data::PRDETAIL::def(), &data::GLTRANS::def(), &data::PRTRANS::def()}), 0);
    }

    void startRun()
    {
        takeTransaction();
        written.start(session());
    }

    // A detail line of the run in the buffer, to change before addRunDetailLine.
    data::PRDETAIL::Record& runDetailLine(std::uint32_t transId, const char* amount)
    {
        return company.detailLine(transId, 57, 1, amount);
    }

    int addRunDetailLine()
    {
        const int code = company.table<data::PRDETAIL>().tryInsert();
        written.detailWritten(session(), code);
        return code;
    }

    int addRunLedgerLine(std::int32_t recordId, int journal, const char* side, const char* amount)
    {
        company.glLine(recordId, journal, side, amount);
        const int code = company.table<data::GLTRANS>().tryInsert();
        written.lineWritten(session(), code);
        return code;
    }

    // The run's rows: lines of checks 7 and 8 written in turns with falling detail ids (the walk
    // gives a check's lines in the order they were added), a decimal and a text that the insert
    // rounds and cuts, a real of many digits.
    void writeRun()
    {
        company.addCheck(7, 57, "100.00", "80.00", RunJournal);
        company.addCheck(8, 57, "100.00", "80.00", RunJournal);
        std::uint32_t detailId = 90;
        const auto add = [&](std::uint32_t transId, const char* amount) {
            data::PRDETAIL::Record& line = runDetailLine(transId, amount);
            line.DetailID = detailId--;
            line.REGRATE = 12.345678901234567;
            line.DESCRIPTION = "Regular   ";
            line.REGHOURS = dec("8.12345");
            ASSERT_EQ(addRunDetailLine(), 0);
        };
        add(7, "70.005");
        add(8, "80.00");
        add(7, "71.00");
        add(3, "32.00");
        add(8, "81.00");
        ASSERT_EQ(addRunLedgerLine(10, RunJournal, "D", "70.005"), 0);
        ASSERT_EQ(addRunLedgerLine(11, RunJournal, "C", "70.00"), 0);
        ASSERT_EQ(addRunLedgerLine(12, RunJournal + 1, "D", "5.00"), 0);
        ASSERT_EQ(addRunLedgerLine(13, RunJournal, "D", "81.00"), 0);
    }

    // Whether the kept detail and ledger lines would be handed over now (asked of a copy, so that
    // the rows under test keep theirs).
    std::pair<bool, bool> handed()
    {
        PayrollWrittenRows probe = written;
        const bool details = probe.takeDetailLines(session()).has_value();
        return {details, probe.takeJournalLines(session(), RunJournal).has_value()};
    }

    data::Table<data::PRDETAIL>& fetchedDetail(std::uint32_t detailId)
    {
        data::Table<data::PRDETAIL>& rows = company.table<data::PRDETAIL>();
        rows.clear();
        rows.rec().DetailID = detailId;
        EXPECT_EQ(rows.tryFetch(data::PRDETAIL::KeyDetailID), 0);
        return rows;
    }

    data::Table<data::GLTRANS>& fetchedLedgerLine(std::int32_t recordId)
    {
        data::Table<data::GLTRANS>& rows = company.table<data::GLTRANS>();
        rows.clear();
        rows.rec().RecordID = recordId;
        EXPECT_EQ(rows.tryFetch(data::GLTRANS::KeyRecordID), 0);
        return rows;
    }

    PayrollPostingReportCompany company;
    PayrollWrittenRows written;
};

TEST_F(PayrollWrittenRowsTest, TheRunsLinesAreTakenAsTheWalkGivesThem)
{
    startRun();
    writeRun();

    EXPECT_EQ(handed(), std::make_pair(true, true));
    expectTheWalksLines(session(), written);
    EXPECT_EQ(handed(), std::make_pair(false, false)) << "handed once";
}

// Something happens before the run starts keeping or between its writes and its reports: the
// reports get the walk's lines in every case, and a table's kept lines are refused wherever they
// may not be what the store holds.
struct WrittenRowsRefusal {
    const char* name;
    void (*before)(PayrollWrittenRowsTest&);
    void (*behind)(PayrollWrittenRowsTest&);
    bool detailsHanded;
    bool linesHanded;
};

void nothing(PayrollWrittenRowsTest&) {}

class PayrollWrittenRowsRefusalTest : public PayrollWrittenRowsTest,
                                      public ::testing::WithParamInterface<WrittenRowsRefusal> {
};

TEST_P(PayrollWrittenRowsRefusalTest, TheReportsGetTheWalksLines)
{
    const WrittenRowsRefusal& c = GetParam();
    c.before(*this);
    startRun();
    writeRun();

    c.behind(*this);

    EXPECT_EQ(handed(), std::make_pair(c.detailsHanded, c.linesHanded));
    expectTheWalksLines(session(), written);
}

// The same, with the run adding more lines after it: what happened in between is still seen.
TEST_P(PayrollWrittenRowsRefusalTest, TheReportsGetTheWalksLinesWhenTheRunWritesOn)
{
    const WrittenRowsRefusal& c = GetParam();
    c.before(*this);
    startRun();
    writeRun();
    c.behind(*this);

    runDetailLine(8, "85.00").DetailID = 50;
    ASSERT_EQ(addRunDetailLine(), 0);
    ASSERT_EQ(addRunLedgerLine(30, RunJournal, "C", "85.00"), 0);

    EXPECT_EQ(handed(), std::make_pair(c.detailsHanded, c.linesHanded));
    expectTheWalksLines(session(), written);
}

const WrittenRowsRefusal WrittenRowsRefusals[] = {
    {"Nothing", nothing, nothing, true, true},
    {"DetailLineChangedBehindTheRun", nothing,
     [](PayrollWrittenRowsTest& t) {
         data::Table<data::PRDETAIL>& lines = t.fetchedDetail(89);
         lines.rec().AMOUNT = dec("99.00");
         ASSERT_EQ(lines.tryUpdate(), 0);
     },
     false, true},
    {"DetailLineRemovedBehindTheRun", nothing,
     [](PayrollWrittenRowsTest& t) { ASSERT_EQ(t.fetchedDetail(90).tryRemove(), 0); }, false, true},
    {"DetailLineAddedByAWriterThatKeepsNothing", nothing,
     [](PayrollWrittenRowsTest& t) {
         t.runDetailLine(8, "82.00").DetailID = 200;
         ASSERT_EQ(t.company.table<data::PRDETAIL>().tryInsert(), 0);
     },
     false, true},
    {"DetailLineNotedTwice", nothing, [](PayrollWrittenRowsTest& t) { t.written.detailWritten(t.session(), 0); },
     false, true},
    {"DetailLineWrittenAgainAndNoted", nothing,
     [](PayrollWrittenRowsTest& t) {
         data::Table<data::PRDETAIL>& lines = t.fetchedDetail(86);
         lines.rec().AMOUNT = dec("83.00");
         ASSERT_EQ(lines.tryUpdate(), 0);
         t.written.detailWritten(t.session(), 0);
     },
     false, true},
    {"DetailLineRefusedByTheStore", nothing,
     [](PayrollWrittenRowsTest& t) {
         t.runDetailLine(8, "84.00").DetailID = 90; // the run's first line has that id
         ASSERT_NE(t.addRunDetailLine(), 0);
     },
     false, true},
    {"LedgerLineChangedBehindTheRun", nothing,
     [](PayrollWrittenRowsTest& t) {
         data::Table<data::GLTRANS>& lines = t.fetchedLedgerLine(11);
         lines.rec().Description = "Changed";
         ASSERT_EQ(lines.tryUpdate(), 0);
     },
     true, false},
    {"LedgerLineRemovedBehindTheRun", nothing,
     [](PayrollWrittenRowsTest& t) { ASSERT_EQ(t.fetchedLedgerLine(13).tryRemove(), 0); }, true, false},
    {"LedgerLineAddedByAWriterThatKeepsNothing", nothing,
     [](PayrollWrittenRowsTest& t) { t.company.addGLLine(14, RunJournal, "C", "11.00"); }, true, false},
    {"LedgerLineNotedTwice", nothing, [](PayrollWrittenRowsTest& t) { t.written.lineWritten(t.session(), 0); },
     true, false},
    {"EarlierJournalsLineWrittenByTheRunAndTold", nothing,
     [](PayrollWrittenRowsTest& t) {
         data::Table<data::GLTRANS>& lines = t.fetchedLedgerLine(1);
         lines.rec().Voided = 13;
         lines.rec().VoidText = "Voided";
         t.written.earlierLineWritten(t.session(), lines.tryUpdate(), 29);
     },
     true, true},
    {"RunJournalsLineWrittenAndToldAsEarlier", nothing,
     [](PayrollWrittenRowsTest& t) {
         data::Table<data::GLTRANS>& lines = t.fetchedLedgerLine(11);
         lines.rec().VoidText = "Voided";
         t.written.earlierLineWritten(t.session(), lines.tryUpdate(), RunJournal);
     },
     true, false},
    {"EarlierJournalsLineRefusedAndTold", nothing,
     [](PayrollWrittenRowsTest& t) { t.written.earlierLineWritten(t.session(), 90, 29); }, true, false},
    {"EarlierJournalsLineWrittenTwiceAndToldOnce", nothing,
     [](PayrollWrittenRowsTest& t) {
         data::Table<data::GLTRANS>& lines = t.fetchedLedgerLine(2);
         lines.rec().VoidText = "Voided";
         ASSERT_EQ(lines.tryUpdate(), 0);
         lines.rec().VoidText = "Voided again";
         t.written.earlierLineWritten(t.session(), lines.tryUpdate(), 30);
     },
     true, false},
    {"LedgerLineRefusedByTheStore", nothing,
     [](PayrollWrittenRowsTest& t) { ASSERT_NE(t.addRunLedgerLine(10, RunJournal, "C", "1.00"), 0); }, true, false},
    {"TransactionUndone", nothing,
     [](PayrollWrittenRowsTest& t) {
         ASSERT_EQ(t.session().rollback(), 0);
         t.takeTransaction();
     },
     false, false},
    {"TransactionUndoneAndTheRunsLinesWrittenAgain", nothing,
     [](PayrollWrittenRowsTest& t) {
         ASSERT_EQ(t.session().rollback(), 0);
         t.takeTransaction();
         t.runDetailLine(7, "72.00").DetailID = 300;
         (void)t.addRunDetailLine();
         (void)t.addRunLedgerLine(20, RunJournal, "D", "72.00");
     },
     false, false},
    {"JournalWithALineFromBeforeTheRun",
     [](PayrollWrittenRowsTest& t) { t.company.addGLLine(3, RunJournal, "C", "3.00"); }, nothing, true, false},
    {"LaterJournalOnFileBeforeTheRun",
     [](PayrollWrittenRowsTest& t) { t.company.addGLLine(3, RunJournal + 5, "C", "3.00"); }, nothing, true,
     false},
};

INSTANTIATE_TEST_SUITE_P(Cases, PayrollWrittenRowsRefusalTest, ::testing::ValuesIn(WrittenRowsRefusals),
                         [](const ::testing::TestParamInfo<WrittenRowsRefusal>& param) { return std::string(param.param.name); });

using Real = double data::PRDETAIL::Record::*;

const std::pair<const char*, Real> DetailLineReals[] = {
    {"REGRATE", &data::PRDETAIL::Record::REGRATE},
    {"OVTRATE", &data::PRDETAIL::Record::OVTRATE},
    {"PREMIUMRATE", &data::PRDETAIL::Record::PREMIUMRATE},
    {"WCEmplrRate", &data::PRDETAIL::Record::WCEmplrRate},
    {"WCEmpleRate", &data::PRDETAIL::Record::WCEmpleRate},
    {"LBEmplrRate", &data::PRDETAIL::Record::LBEmplrRate},
    {"LBEmpleRate", &data::PRDETAIL::Record::LBEmpleRate},
    {"StateWith", &data::PRDETAIL::Record::StateWith},
    {"LocWith", &data::PRDETAIL::Record::LocWith},
    {"LocWith2", &data::PRDETAIL::Record::LocWith2},
    {"SocialSecurity", &data::PRDETAIL::Record::SocialSecurity},
    {"EmployerMedicare", &data::PRDETAIL::Record::EmployerMedicare},
};

// A real the store does not give back at all (SQLite keeps no "not a number"; an infinity is left
// to the walk as well) in any of the reals a detail line keeps: the lines are read.
TEST_F(PayrollWrittenRowsTest, ARealTheStoreGivesBackOtherwiseSendsTheDetailLinesToTheWalk)
{
    const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    startRun();
    std::uint32_t transId = 100;
    for (const auto& [name, real] : DetailLineReals)
        for (const double value : values) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(value));
            company.addCheck(++transId, 57, "100.00", "80.00", RunJournal);
            runDetailLine(transId, "1.00");
            company.table<data::PRDETAIL>().rec().*real = value;
            (void)addRunDetailLine();
            EXPECT_FALSE(handed().first);
            expectTheWalksLines(session(), written);
            written.start(session());
        }
}

// A negative zero in any of those reals (a reversed line's zero withholding) is given back by
// SQLite as zero: the lines are handed over holding that zero, as the walk gives it. A store that
// keeps it has the lines read.
TEST_F(PayrollWrittenRowsTest, ANegativeZeroIsHandedOverAsTheZeroTheStoreGivesBack)
{
    const bool sqlite =
        dynamic_cast<data::SqliteStore*>(&session().company().store(data::PRDETAIL::def().store)) != nullptr;
    startRun();
    std::uint32_t transId = 100;
    for (const auto& [name, real] : DetailLineReals) {
        SCOPED_TRACE(name);
        company.addCheck(++transId, 57, "100.00", "80.00", RunJournal);
        runDetailLine(transId, "1.00");
        company.table<data::PRDETAIL>().rec().*real = -0.0;
        ASSERT_EQ(addRunDetailLine(), 0);
        EXPECT_EQ(handed().first, sqlite);
        expectTheWalksLines(session(), written);
        written.start(session());
    }
}

} // namespace
} // namespace corlane::cormisc::testing
