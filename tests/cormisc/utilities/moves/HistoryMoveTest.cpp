// The history moves (AccountMove, JobCostMove, EquipmentMove) on a small company: the rows they
// move and where to, the figures they carry, the "M" rows they log, the totals they rebuild
// (equal to a fresh rebuild's), the checks that refuse a move before anything is written, and a
// failed write anywhere leaving every table as it was.

#include "cormisc/utilities/moves/MoveCompany.h"

#include "cordata/FaultInjector.h"
#include "cormisc/utilities/moves/AccountMove.h"
#include "cormisc/utilities/moves/EquipmentMove.h"
#include "cormisc/utilities/moves/JobCostMove.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace history_move_test {

using Outcome = HistoryMove::Outcome;

// The texts are copied into strings of their own, so they outlive the records. Tests compare the
// whole vector, which checks the number of log rows and their order along with the wording.
std::vector<std::string> logTexts(MoveCompany& company)
{
    std::vector<std::string> texts;
    for (const data::POSTLOG::Record& row : company.logRows())
        texts.push_back(std::string(row.Error.clip()));
    return texts;
}

// The totals after the move are those a fresh rebuild of every account, job and unit gives.
void expectFreshTotals(MoveCompany& company)
{
    // The totals are kept before the rebuild, which replaces them in the same tables. Since the
    // company is changed by this check, it belongs at the end of a test.
    const MoveRows moved = company.totals();
    company.rebuildEverything();
    EXPECT_TRUE(company.totals() == moved) << "the move's totals differ from a fresh rebuild's";
}

TEST(HistoryMoveTest, AnAccountMoveCarriesTheBeginningBalanceMovesEveryLineAndLogsIt)
{
    MoveCompany company;
    company.moves.AccountFrom = "6120";
    company.moves.AccountTo = "6100";
    AccountMove move(company.session(), company.moves);
    ASSERT_EQ(move.run(), Outcome::Moved);
    // The beginning balance leaves the From account entirely: 6120 ends at 0.00 and 6100 holds
    // 150.00. Carrying it without clearing the From side would count it twice.
    EXPECT_EQ(Decimal(company.account("6120").OpeningBalance), money("0.00"));
    EXPECT_EQ(Decimal(company.account("6100").OpeningBalance), money("150.00"));
    for (std::int32_t id : {1, 2, 3})
        EXPECT_EQ(company.line(id).AccountNumber.clip(), "6100") << id;
    ASSERT_EQ(company.moves.MovedTransQ.size(), 3u);
    // An account move lists its lines without a job on the From side; only the moves by pair fill
    // that field.
    EXPECT_TRUE(company.moves.MovedTransQ[0].TQJobFrom.empty());
    EXPECT_EQ(company.moves.MoveType, 'G');
    const std::vector<data::POSTLOG::Record> rows = company.logRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Error.clip(), "Moved 3 transactions from Account 6120 to Account 6100.");
    EXPECT_EQ(rows[0].Type.clip(), "M");
    EXPECT_EQ(rows[0].PostType, 99);
    EXPECT_EQ(rows[0].JournalID, 0);
    EXPECT_EQ(rows[0].UserID.clip(), "DEM");
    // The log keeps the number without its first character. A move numbered E22723E05Y is logged
    // as 22723E05Y, so the two can't be compared directly.
    EXPECT_EQ(rows[0].ConfirmationNo.clip(), move.confirmationNo().substr(1));
    EXPECT_EQ(move.lastLogRow(), rows[0].RecordID);
    expectFreshTotals(company);
}

// A refusal has two parts: a message, which may be left out, and the field that gets the focus.
// The cases cover equal accounts, an unknown account on either side, and two existing accounts of
// which the From one has no lines.
TEST(HistoryMoveTest, AnAccountMoveThatCannotBeMadeWritesNothing)
{
    struct Case {
        const char* from;
        const char* to;
        const char* told;  // blank: nothing told
        const char* focus;
    };
    for (const Case& c : {Case{"6120", "6120", "The From and To are the same.", "?ACCOUNTTO"},
                          Case{"9999", "6100", "", "?ACCOUNTFROM"}, Case{"6120", "9999", "", "?ACCOUNTTO"},
                          Case{"6100", "6120", "No transactions to account number 6100 were found.", ""}}) {
        // Built anew for each case, so that no message, queue or row of one refusal can colour the
        // next.
        MoveCompany company;
        const MoveRows before = company.everyRow();
        if (*c.told != '\0')
            company.messages().expect(c.told, 1);
        company.moves.AccountFrom = c.from;
        company.moves.AccountTo = c.to;
        AccountMove move(company.session(), company.moves);
        EXPECT_EQ(move.run(), Outcome::Refused) << c.from << c.to;
        // Asserted before it is dereferenced below; a refused move must say why, if only by its
        // focus.
        ASSERT_TRUE(move.refusal());
        EXPECT_EQ(move.refusal()->focus, c.focus) << c.from << c.to;
        EXPECT_EQ(company.messages().remaining(), 0u) << c.from << c.to;
        EXPECT_TRUE(company.everyRow() == before) << c.from << c.to << ": the balance is not carried";
    }
}

// A whole-job move works through pairs of equal codes, one per code of the From job. Here 4 + 5 +
// 7 = 16 lines move and leave three log rows, all under one confirmation number.
TEST(HistoryMoveTest, AnEntireJobMoveLogsEachPairThatMovedLinesUnderOneNumber)
{
    MoveCompany company;
    company.moves.MultipleCodes = MoveScope::Whole;
    company.moves.JobFrom = "100";
    company.moves.JobTo = "200";
    JobCostMove move(company.session(), company.moves);
    ASSERT_EQ(move.run(), Outcome::Moved);
    EXPECT_EQ(logTexts(company), (std::vector<std::string>{
                                     "Moved 4 job transactions from 100 0000000000 to 200 0000000000.",
                                     "Moved 5 job transactions from 100 CONCL2 to 200 CONCL2.",
                                     "Moved 7 job transactions from 100 FORMM1 to 200 FORMM1."}));
    const std::vector<data::POSTLOG::Record> rows = company.logRows();
    // The first row is read only inside the loop, so an empty log does not touch front(); the
    // comparison of the texts above has already failed in that case.
    for (const data::POSTLOG::Record& row : rows)
        EXPECT_EQ(row.ConfirmationNo, rows.front().ConfirmationNo);
    // The billings stood on job 100's income account and take job 200's; the receipt keeps its.
    for (std::int32_t id : {31, 32, 33}) {
        EXPECT_EQ(company.line(id).AccountNumber.clip(), "4010") << id;
        // The subsidiary code is built from padded parts: the job filled to ten characters, then
        // the code. "200" is followed by seven spaces before 0000000000.
        EXPECT_EQ(company.line(id).SubsidiaryCode.clip(), "200       0000000000") << id;
    }
    EXPECT_EQ(company.line(34).AccountNumber.clip(), "1000");
    EXPECT_EQ(company.line(21).AccountNumber.clip(), "5300");
    // For a split code the cost code is padded to ten characters as well, and type and group
    // follow together: "200" + 7 spaces, "FORM" + 6 spaces, "M1".
    EXPECT_EQ(company.line(21).SubsidiaryCode.clip(), "200       FORM      M1");
    EXPECT_EQ(company.line(11).JobID.clip(), "200");
    // Four pairs are listed but only three are logged: a pair under which no line moved gets no
    // row.
    ASSERT_EQ(company.moves.CodePairQ.entries().size(), 4u);
    // The queue keeps the order in which the pairs were worked through, so its last line belongs
    // to FORMM1, the last pair in the log.
    EXPECT_EQ(company.moves.MovedTransQ.front().TQJobFrom.clip(), "100");
    EXPECT_EQ(company.moves.MovedTransQ.back().TQCodeFrom.clip(), "FORMM1");
    expectFreshTotals(company);
}

// Beside the budgeted codes, a receipt on a budgeted code and a line without a code: the receipt
// moves but keeps its cash account, the line without a code neither needs a budget nor moves.
TEST(HistoryMoveTest, AnEntireJobMoveKeepsAReceiptsAccountAndLeavesLinesWithoutACode)
{
    MoveCompany company;
    // Job, code and budget are those of the ordinary lines; the "C/R" source on account 1000 is
    // what sets this line apart.
    company.addJobLine(35, "100", "FORMM1", "1000", "C/R");
    company.addJobLine(36, "100", "", "5100", "G/J");
    company.moves.MultipleCodes = MoveScope::Whole;
    company.moves.JobFrom = "100";
    company.moves.JobTo = "200";
    JobCostMove move(company.session(), company.moves);
    // The outcome is itself a check: had the line without a code been asked for a budget, the move
    // would have been refused.
    ASSERT_EQ(move.run(), Outcome::Moved);
    EXPECT_EQ(company.line(35).AccountNumber.clip(), "1000");
    EXPECT_EQ(company.line(35).JobID.clip(), "200");
    // An ordinary line on the same job and code serves as the contrast: it takes the account 5300
    // where the receipt stays on 1000.
    EXPECT_EQ(company.line(21).AccountNumber.clip(), "5300");
    EXPECT_EQ(company.line(36).JobID.clip(), "100");
    EXPECT_EQ(company.line(36).AccountNumber.clip(), "5100");
}

// Many lines on one code, receipts among them: runs of lines that change the same fields, one
// longer than a write of many lines takes at once. Every line moves, a receipt keeps its cash
// account, and each is listed once in the walk's order.
TEST(HistoryMoveTest, AnEntireJobMoveOfManyLinesMovesEachOnceWhateverItChanges)
{
    MoveCompany company;
    // The three receipts cut the 250 added lines into runs: 100 and 101 are receipts, 102 to 329
    // are 228 ordinary lines, 330 is a receipt, and 331 to 349 are 19 ordinary lines. A slip at
    // the edge of a run would give a receipt the new account or leave a neighbour on the old one.
    const auto receipt = [](std::int32_t id) { return id == 100 || id == 101 || id == 330; };
    for (std::int32_t id = 100; id < 350; ++id)
        company.addJobLine(id, "100", "FORMM1", receipt(id) ? "1000" : "5200", receipt(id) ? "C/R" : "G/J");
    company.moves.MultipleCodes = MoveScope::Whole;
    company.moves.JobFrom = "100";
    company.moves.JobTo = "200";
    JobCostMove move(company.session(), company.moves);
    ASSERT_EQ(move.run(), Outcome::Moved);
    // The 250 added lines join the seven that the company already has on this code, ids 21 to 27,
    // which gives 257.
    EXPECT_EQ(logTexts(company).back(), "Moved 257 job transactions from 100 FORMM1 to 200 FORMM1.");
    std::vector<std::int32_t> listed;
    for (const MovedTrans& moved : company.moves.MovedTransQ)
        if (moved.TQCodeFrom.clip() == "FORMM1")
            listed.push_back(moved.TQRecordID);
    std::vector<std::int32_t> expected;
    for (std::int32_t id = 21; id < 28; ++id)
        expected.push_back(id);
    for (std::int32_t id = 100; id < 350; ++id)
        expected.push_back(id);
    // Comparing whole vectors catches a line left out, a line listed twice and a line out of
    // order, none of which the count in the log would pin down.
    EXPECT_EQ(listed, expected);
    // Each line is read back from its table, since the queue shows what was listed and not what
    // was written.
    for (std::int32_t id = 100; id < 350; ++id) {
        const data::GLTRANS::Record line = company.line(id);
        EXPECT_EQ(line.AccountNumber.clip(), receipt(id) ? "1000" : "5300") << id;
        EXPECT_EQ(line.JobID.clip(), "200") << id;
        EXPECT_EQ(line.SubsidiaryCode.clip(), "200       FORM      M1") << id;
    }
    expectFreshTotals(company);
}

// The scope is left as MoveCompany sets it, and the move takes the single pair from the four
// fields. Here the code changes along with the job, unlike in a whole-job move.
TEST(HistoryMoveTest, AOneCodeMoveCarriesTheBudgetsFiguresAndRewritesTheLinesCodes)
{
    MoveCompany company;
    company.moves.JobFrom = "100";
    company.moves.CostCodeFrom = "FORMM1";
    company.moves.JobTo = "200";
    company.moves.CostCodeTo = "CONCL2";
    JobCostMove move(company.session(), company.moves);
    ASSERT_EQ(move.run(), Outcome::Moved);
    // The code stands on a line in several forms that must change together: split into CostCode,
    // CostType and GroupCode, joined in CodeTypeGroup, and padded inside SubsidiaryCode. For
    // CONCL2 these are CONC, L, 2, CONCL2 and "CONC" + 6 spaces + "L2". One form left on FORMM1
    // would put the line under two codes at once.
    const data::GLTRANS::Record moved = company.line(22);
    EXPECT_EQ(moved.AccountNumber.clip(), "5100");
    EXPECT_EQ(moved.CostCode.clip(), "CONC");
    EXPECT_EQ(moved.CostType.clip(), "L");
    EXPECT_EQ(moved.GroupCode.clip(), "2");
    EXPECT_EQ(moved.CodeTypeGroup.clip(), "CONCL2");
    EXPECT_EQ(moved.SubsidiaryCode.clip(), "200       CONC      L2");
    EXPECT_EQ(logTexts(company),
              (std::vector<std::string>{"Moved 7 job transactions from 100 FORMM1 to 200 CONCL2."}));
    expectFreshTotals(company);
}

// The scope decides which input counts: One reads both jobs and codes, Whole reads the two jobs,
// and Multiple reads the list of pairs. Each is tried with the From and To alike and with a From
// side that has no lines; a missing budget is tried for Whole and Multiple.
TEST(HistoryMoveTest, AJobMoveThatCannotBeMadeWritesNothing)
{
    struct Case {
        std::uint8_t scope;
        const char* jobFrom;
        const char* codeFrom;
        const char* jobTo;
        const char* codeTo;
        std::vector<CodePair> pairs;
        const char* told;
    };
    // A valid pair from which the bad ones are copied, each then altered on one side only, so that
    // a refusal can have just one cause. The From side is given both in parts and joined (CONC, L,
    // 2 and CONCL2), and the parts must agree; the To side has the joined code alone.
    CodePair good;
    good.CQJobFrom = "100";
    good.CQCodeFrom = "CONC";
    good.CQTypeFrom = "L";
    good.CQGroupFrom = "2";
    good.CQMaskFrom = "CONCL2";
    good.CQJobTo = "200";
    good.CQCodeTo = "CONCL2";
    // Job 300 has no budget for CONCL2, which the whole-job case from 100 to 300 shows too.
    CodePair noBudget = good;
    noBudget.CQJobTo = "300";
    CodePair noLines = good;
    // The parts and the joined mask are replaced together, so that the pair still describes one
    // code, PAVES3.
    noLines.CQCodeFrom = "PAVE";
    noLines.CQTypeFrom = "S";
    noLines.CQGroupFrom = "3";
    noLines.CQMaskFrom = "PAVES3";
    // Only the To job is altered. Both codes already read CONCL2, so moving within job 100 makes
    // the two sides equal.
    CodePair same = good;
    same.CQJobTo = "100";
    // A list with one bad pair is refused as a whole. The good pair comes first in one case and
    // last in the other, so a move that wrote pairs before checking them all would be caught.
    const std::vector<Case> cases = {
        {MoveScope::One, "100", "CONCL2", "100", "CONCL2", {}, "The From and To are the same."},
        {MoveScope::Whole, "100", "", "100", "", {}, "The From and To are the same."},
        {MoveScope::One, "100", "PAVES3", "200", "PAVES3", {}, "No transactions to this job and cost code were found."},
        {MoveScope::Whole, "300", "", "200", "", {}, "No transactions to this job and cost code were found."},
        {MoveScope::Whole, "100", "", "300", "", {},
         "listed below:||CONCL2|FORMM1||These budgets must be added to job 300 before this procedure|can take place."},
        {MoveScope::Multiple, "", "", "", "", {good, noBudget},
         "These cost code pairs cannot be moved:|100 CONCL2 to 300 CONCL2: the To job has no budget of the To code."},
        {MoveScope::Multiple, "", "", "", "", {noLines, good},
         "|100 PAVES3 to 200 CONCL2: no transactions have been posted to the From code."},
        {MoveScope::Multiple, "", "", "", "", {same}, "|100 CONCL2 to 100 CONCL2: the From and To are the same."},
    };
    for (const Case& c : cases) {
        MoveCompany company;
        const MoveRows before = company.everyRow();
        // One message is expected per case, so a refusal of several pairs has to be told in one
        // box.
        company.messages().expect(c.told, 1);
        company.moves.MultipleCodes = c.scope;
        company.moves.JobFrom = c.jobFrom;
        company.moves.CostCodeFrom = c.codeFrom;
        company.moves.JobTo = c.jobTo;
        company.moves.CostCodeTo = c.codeTo;
        company.moves.CodePairQ.entries() = c.pairs;
        JobCostMove move(company.session(), company.moves);
        EXPECT_EQ(move.run(), Outcome::Refused) << c.told;
        EXPECT_EQ(company.messages().remaining(), 0u) << c.told;
        // This covers every row and not just the lines, so a budget, a total or a log row written
        // ahead of a refusal would show as well.
        EXPECT_TRUE(company.everyRow() == before) << c.told;
    }
}

// An empty list is refused like a bad one, yet without a message. Code that gets Refused back
// therefore can't take it that the user has been told something.
TEST(HistoryMoveTest, AnEmptyPairListDoesNothingAndSaysNothing)
{
    MoveCompany company;
    const MoveRows before = company.everyRow();
    // Job and equipment moves have a scope and a list each, and both are set to Multiple here
    // while the lists stay empty.
    company.moves.MultipleCodes = MoveScope::Multiple;
    company.moves.MultipleCategories = MoveScope::Multiple;
    JobCostMove jobs(company.session(), company.moves);
    EXPECT_EQ(jobs.run(), Outcome::Refused);
    EquipmentMove units(company.session(), company.moves);
    EXPECT_EQ(units.run(), Outcome::Refused);
    EXPECT_TRUE(company.messages().shown().empty());
    EXPECT_TRUE(company.everyRow() == before);
}

// The list holds eleven codes at most. With fifteen, C1 to C11 are printed, "More..." stands for
// the remaining four, and C12 must not appear.
TEST(HistoryMoveTest, TheMissingBudgetListStopsAfterElevenCodes)
{
    std::vector<std::string> codes;
    for (int at = 1; at <= 15; ++at)
        codes.push_back("C" + std::to_string(at));
    const std::string text = missingBudgetsText(codes, "300");
    EXPECT_NE(text.find("|C1|C2|C3|C4|C5|C6|C7|C8|C9|C10|C11|More...||"), std::string::npos) << text;
    EXPECT_EQ(text.find("C12"), std::string::npos);
    // The boundary itself: exactly eleven codes fit, so nothing is left over and "More..." must be
    // missing.
    const std::string eleven = missingBudgetsText(std::vector<std::string>(codes.begin(), codes.begin() + 11), "300");
    EXPECT_EQ(eleven.find("More..."), std::string::npos);
    // The text for equipment categories keeps the same limit with its own closing sentence.
    EXPECT_NE(missingCategoriesText(codes, "EQ2").find("|C11|More...||These categories must be added to Equipment EQ2"),
              std::string::npos);
}

TEST(HistoryMoveTest, AnEquipmentMoveOfOneCategoryMovesItsLinesAndFigures)
{
    MoveCompany company;
    company.moves.EquipmentFrom = "EQ1";
    company.moves.CategoryFrom = "FUEL";
    company.moves.EquipmentTo = "EQ2";
    company.moves.CategoryTo = "REPR";
    EquipmentMove move(company.session(), company.moves);
    ASSERT_EQ(move.run(), Outcome::Moved);
    for (std::int32_t id : {41, 42}) {
        EXPECT_EQ(company.line(id).EquipmentID.clip(), "EQ2");
        EXPECT_EQ(company.line(id).CostCategory.clip(), "REPR");
        // Equipment uses the same padding with one part fewer: "EQ2" + 7 spaces, then the category
        // REPR.
        EXPECT_EQ(company.line(id).SubsidiaryCode.clip(), "EQ2       REPR");
        EXPECT_EQ(company.line(id).AccountNumber.clip(), "6510");
    }
    ASSERT_EQ(company.moves.MovedTransQ.size(), 2u);
    // For a single category the queue leaves the From side of each line empty. A move of a whole
    // unit fills it, as the next test shows, so a reader of the queue has to cope with both.
    for (const MovedTrans& moved : company.moves.MovedTransQ)
        EXPECT_TRUE(moved.TQJobFrom.empty() && moved.TQCodeFrom.empty());
    EXPECT_EQ(logTexts(company),
              (std::vector<std::string>{"Moved 2 equipment transactions from EQ1 FUEL to EQ2 REPR."}));
    expectFreshTotals(company);
}

// Each category of the unit moves to the same category of the other one and gets a log row of its
// own. The two rows count 2 + 1 = 3 lines, the size of the queue.
TEST(HistoryMoveTest, AMoveOfAWholeUnitLogsEachCategoryAndNamesItsFromSide)
{
    MoveCompany company;
    company.moves.MultipleCategories = MoveScope::Whole;
    company.moves.EquipmentFrom = "EQ1";
    company.moves.EquipmentTo = "EQ2";
    EquipmentMove move(company.session(), company.moves);
    ASSERT_EQ(move.run(), Outcome::Moved);
    // The wording does not bend to the count: a single line is logged as "Moved 1 equipment
    // transactions".
    EXPECT_EQ(logTexts(company), (std::vector<std::string>{
                                     "Moved 2 equipment transactions from EQ1 FUEL to EQ2 FUEL.",
                                     "Moved 1 equipment transactions from EQ1 REPR to EQ2 REPR."}));
    ASSERT_EQ(company.moves.MovedTransQ.size(), 3u);
    // TQJobFrom and TQCodeFrom serve for equipment as well, holding the unit and the category
    // here.
    EXPECT_EQ(company.moves.MovedTransQ.back().TQJobFrom.clip(), "EQ1");
    EXPECT_EQ(company.moves.MovedTransQ.back().TQCodeFrom.clip(), "REPR");
    EXPECT_EQ(company.line(43).EquipmentID.clip(), "EQ2");
    expectFreshTotals(company);
}

// The focus depends on the scope: with equal sides a one-category move points at the To category,
// while a whole-unit move points at the To unit. An unknown category or unit on the From side
// points at its own field.
TEST(HistoryMoveTest, AnEquipmentMoveThatCannotBeMadeWritesNothing)
{
    struct Case {
        std::uint8_t scope;
        const char* from;
        const char* categoryFrom;
        const char* to;
        const char* categoryTo;
        const char* told;
        const char* focus;
    };
    for (const Case& c : {Case{MoveScope::One, "EQ1", "FUEL", "EQ1", "FUEL", "The From and To are the same.", "?CATEGORYTO"},
                          Case{MoveScope::One, "EQ2", "FUEL", "EQ1", "FUEL", "No transactions to this cost category were found.", ""},
                          Case{MoveScope::One, "EQ1", "OILS", "EQ2", "FUEL", "", "?CATEGORYFROM"},
                          Case{MoveScope::One, "EQ9", "FUEL", "EQ2", "FUEL", "", "?LOC:EQUIPMENTFROM"},
                          Case{MoveScope::Whole, "EQ2", "", "EQ1", "", "No transactions to this equipment cost category were found.", ""},
                          Case{MoveScope::Whole, "EQ1", "", "EQ1", "", "The From and To are the same.", "?LOC:EQUIPMENTTO"}}) {
        MoveCompany company;
        const MoveRows before = company.everyRow();
        // The expectation is set only where the case has a text, since a refusal may consist of
        // the focus alone.
        if (*c.told != '\0')
            company.messages().expect(c.told, 1);
        company.moves.MultipleCategories = c.scope;
        company.moves.EquipmentFrom = c.from;
        company.moves.CategoryFrom = c.categoryFrom;
        company.moves.EquipmentTo = c.to;
        company.moves.CategoryTo = c.categoryTo;
        EquipmentMove move(company.session(), company.moves);
        EXPECT_EQ(move.run(), Outcome::Refused) << c.from << c.categoryFrom;
        ASSERT_TRUE(move.refusal());
        EXPECT_EQ(move.refusal()->focus, c.focus) << c.from << c.categoryFrom;
        EXPECT_EQ(company.messages().remaining(), 0u) << c.from << c.categoryFrom;
        EXPECT_TRUE(company.everyRow() == before) << c.from << c.categoryFrom;
    }
}

// A fault at each write of each kind of move: the first failure is told and every table is as
// it was.
TEST(HistoryMoveTest, AFailedWriteAnywhereInAMoveLeavesEveryTableAsItWas)
{
    // The number nth counts matching operations on the table, and the told text names the record
    // being saved. Together they fix the order of the writes: for GLMASTER the first update is the
    // From account 6120, the second the To account 6100. Changing that order in a move means
    // changing these rows.
    struct Case {
        const char* kind;
        data::FaultOperation operation;
        const char* table;
        int nth;
        const char* told;
    };
    using Op = data::FaultOperation;
    // Late faults ask the most of the rollback. At the third POSTLOG insert of a whole-job move
    // two log rows are already in, and at the commit of the account move all its writes have been
    // made; each of them must be undone.
    const std::vector<Case> cases = {
        {"account", Op::Update, "GLMASTER", 1, " Saving GLMaster (account 6120)"},
        {"account", Op::Update, "GLMASTER", 2, " Saving GLMaster (account 6100)"},
        {"account", Op::Update, "GLTRANS", 2, " Saving GLTrans (record 2)"},
        {"account", Op::Insert, "POSTLOG", 1, " Saving PostLog"},
        {"account", Op::Update, "GLBAL", 1, ""},
        {"account", Op::Commit, "company", 1, "Committing"},
        {"job", Op::Update, "JCCOST", 1, " Saving JCCost 3"},
        {"job", Op::Update, "JCCOST", 2, " Saving JCCost 4"},
        {"job", Op::Update, "GLTRANS", 3, " Saving GLTrans (record 11)"},
        {"job", Op::Insert, "POSTLOG", 3, " Saving PostLog"},
        {"job", Op::Update, "JCHEADER", 1, ""},
        {"onecode", Op::Update, "JCCOST", 1, " Saving JCCost 1"},
        {"onecode", Op::Update, "JCCOST", 2, " Saving JCCost 2"},
        {"equipment", Op::Update, "EQCOST", 1, " Saving EQCost 1"},
        {"equipment", Op::Update, "EQCOST", 2, " Saving EQCost 2"},
        {"equipment", Op::Update, "GLTRANS", 1, " Saving GLTrans (record 41)"},
        {"equipment", Op::Insert, "POSTLOG", 1, " Saving PostLog"},
    };
    for (const Case& c : cases) {
        MoveCompany company;
        // Taken before the fault is armed, and compared with the same company once the move has
        // failed.
        const MoveRows before = company.everyRow();
        // Answers are queued in advance because a failure may show more than one box; only the
        // first is checked below.
        for (int answers = 0; answers < 4; ++answers)
            company.messages().answer(1);
        std::unique_ptr<HistoryMove> move;
        const std::string kind(c.kind);
        if (kind == "account") {
            company.moves.AccountFrom = "6120";
            company.moves.AccountTo = "6100";
            move = std::make_unique<AccountMove>(company.session(), company.moves);
        } else if (kind == "job" || kind == "onecode") {
            // Both kinds use the same jobs and codes and differ in scope alone. CONCL2 on both
            // sides is allowed, because the jobs differ.
            company.moves.MultipleCodes = kind == "job" ? MoveScope::Whole : MoveScope::One;
            company.moves.JobFrom = "100";
            company.moves.JobTo = "200";
            company.moves.CostCodeFrom = "CONCL2";
            company.moves.CostCodeTo = "CONCL2";
            move = std::make_unique<JobCostMove>(company.session(), company.moves);
        } else {
            company.moves.MultipleCategories = MoveScope::Whole;
            company.moves.EquipmentFrom = "EQ1";
            company.moves.EquipmentTo = "EQ2";
            move = std::make_unique<EquipmentMove>(company.session(), company.moves);
        }
        // Armed directly before run(), so that setting up the company and the move does not use up
        // any of the nth operations.
        data::armFault({data::FaultAction::Fail, c.operation, c.table, {}, c.nth});
        const Outcome outcome = move->run();
        // Read before the fault is disarmed. It tells a case whose nth write was never reached
        // from a move that met the failure and carried on.
        const bool struck = data::faultStruck();
        data::disarmFault();
        EXPECT_TRUE(struck) << c.kind << " " << c.table << " " << c.nth << " " << static_cast<int>(c.operation);
        // Stopped, not Refused: the checks had passed and writing had begun when the move failed.
        EXPECT_EQ(outcome, Outcome::Stopped) << c.kind << " " << c.table << " " << c.nth;
        // Asserted because front() on an empty list of messages is undefined.
        ASSERT_FALSE(company.messages().shown().empty()) << c.kind << " " << c.table;
        EXPECT_NE(company.messages().shown().front().text.find(c.told), std::string::npos)
            << company.messages().shown().front().text;
        EXPECT_TRUE(company.everyRow() == before) << c.kind << " " << c.table << " " << c.nth;
    }
}

// The number must be free among all rows of the posting log, a posting's "P" row included, and not
// just among the moves' own. The log holds nine characters, so the comparison has to be made
// without the leading letter.
TEST(HistoryMoveTest, TheMovesNumberIsNotOneThePostingLogHolds)
{
    MoveCompany company;
    // The first drawing repeats a number in the log; the second is taken.
    company.add<data::POSTLOG>([](data::POSTLOG::Record& row) {
        row.Type = "P";
        row.ConfirmationNo = "12723E05Z";
    });
    company.company.context.setToday(makeDate(2, 3, 2027));
    // The script and the date make the number repeatable and are set before the move exists. The
    // first two draws, 1 and 35, give 12723E05Z, which the log already holds; the next two, 2 and
    // 34, give 22723E05Y. With the letter in front that is E22723E05Y.
    company.company.context.scriptRandom({1, 35, 2, 34});
    company.moves.AccountFrom = "6120";
    company.moves.AccountTo = "6100";
    AccountMove move(company.session(), company.moves);
    ASSERT_EQ(move.run(), Outcome::Moved);
    EXPECT_EQ(move.confirmationNo(), "E22723E05Y");
}

} // namespace history_move_test
} // namespace corlane::cormisc::testing
