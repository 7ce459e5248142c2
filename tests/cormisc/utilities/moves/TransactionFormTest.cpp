// What the journal line form decides: its title by the request, the job id a short entry
// stands for, a job line's cost code fields, and the recalculations a saved change calls for.

#include "cormisc/utilities/moves/MoveCompany.h"

#include "cormisc/utilities/moves/TransactionForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace transaction_form_test {

TEST(TransactionFormTest, TheTitleFollowsTheRequest)
{
    // Requests other than view, add and change, shown here by 3 and 0, give a blank title.
    for (const auto& [request, title] : std::vector<std::pair<std::uint8_t, const char*>>{
             {6, "View Record"}, {1, "Adding a GLTrans Record"}, {2, "Changing a GLTrans Record"}, {3, ""}, {0, ""}})
        EXPECT_EQ(transactionFormTitle(request), title) << int(request);
}

// The zeros go after the typed text, not before it: "12" at length 6 becomes "120000", not
// "000012". Text already at full length is unchanged, and an empty entry stays empty, so a line
// without a job does not turn into job 000000.
TEST(TransactionFormTest, AShortJobIdIsFilledWithZeros)
{
    struct Case {
        const char* typed;
        int length;
        const char* job;
    };
    for (const Case& c : {Case{"12", 6, "120000"}, Case{"123456", 6, "123456"}, Case{"", 6, ""},
                          Case{"2701", 4, "2701"}, Case{"7", 3, "700"}})
        EXPECT_EQ(filledJobId(c.typed, c.length), c.job) << c.typed;
}

TEST(TransactionFormTest, AJobLinesCodeIsSplitByTheCostCodeLength)
{
    struct Case {
        const char* kind;
        const char* entry;
        int length;
        const char* code;
        const char* subsidiary;
    };
    // The first characters up to the given length are the code and the rest follows it in the
    // subsidiary code, after the job and the code are each padded to ten. "03300M1" at 5 gives
    // 03300 and M1. Leading blanks are dropped before the cut; otherwise "  CONCL2" at 4 would
    // give "  CO". An entry with nothing after the code adds no tail, and a line of kind E is left
    // alone.
    for (const Case& c : {Case{"J", "03300M1", 5, "03300", "2701      03300     M1"},
                          Case{"J", "  CONCL2", 4, "CONC", "2701      CONC      L2"},
                          Case{"J", "CONC", 4, "CONC", "2701      CONC"},
                          Case{"E", "CONCL2", 4, "OLD", "KEEP"}}) {
        data::GLTRANS::Record line;
        line.SubsidiaryID = c.kind;
        line.JobID = "2701";
        line.CodeTypeGroup = c.entry;
        // OLD and KEEP are values no split could produce, so the equipment case can show that
        // neither field was written.
        line.CostCode = "OLD";
        line.SubsidiaryCode = "KEEP";
        settleTransactionLine(line, c.length);
        EXPECT_EQ(line.CostCode.clip(), c.code) << c.entry;
        EXPECT_EQ(line.SubsidiaryCode.clip(), c.subsidiary) << c.entry;
    }
}

TEST(TransactionFormTest, ASavedChangeRequestsTheRecalculationsOfWhatItChanged)
{
    struct Case {
        const char* what;
        std::function<void(data::GLTRANS::Record&)> change;
        bool gl;
        bool job;
        bool equipment;
        // Each queued job is written as "id|name", in queue order. For a line moved between jobs
        // the old job comes first.
        std::vector<std::string> queued;
        std::int32_t id = 11; // a job line of job 100
    };
    // Amount and side touch the ledger and also the job or equipment the line belongs to, while
    // account and period touch the ledger alone. Quantity, cost type, group and cost code leave
    // the ledger out. A line that changes from job to equipment still queues job 100, because the
    // cost it leaves behind must come out of that job's totals. The last column picks another
    // line: 1 is a plain line and 41 an equipment line.
    const std::vector<Case> cases = {
        {"cleared status only", [](data::GLTRANS::Record& line) { line.ClearedStatus = "C"; }, false, false, false, {}},
        {"a job line's amount", [](data::GLTRANS::Record& line) { line.Amount = money("5.00"); }, true, true, false,
         {"100|Job 100"}},
        {"a job line's side", [](data::GLTRANS::Record& line) { line.CreditDebit = "C"; }, true, true, false,
         {"100|Job 100"}},
        {"a job line's quantity", [](data::GLTRANS::Record& line) { line.SubsidiaryQuantity = money("3"); }, false,
         true, false, {"100|Job 100"}},
        {"cost type", [](data::GLTRANS::Record& line) { line.CostType = "M"; }, false, true, false, {"100|Job 100"}},
        {"group", [](data::GLTRANS::Record& line) { line.GroupCode = "1"; }, false, true, false, {"100|Job 100"}},
        {"job to equipment", [](data::GLTRANS::Record& line) { line.SubsidiaryID = "E"; }, false, true, true,
         {"100|Job 100"}},
        {"description only", [](data::GLTRANS::Record& line) { line.Description = "Changed"; }, false, false, false,
         {}},
        {"a plain line's amount", [](data::GLTRANS::Record& line) { line.Amount = money("5.00"); }, true, false, false,
         {}, 1},
        {"an equipment line's amount", [](data::GLTRANS::Record& line) { line.Amount = money("5.00"); }, true, false,
         true, {}, 41},
        {"an equipment line's quantity", [](data::GLTRANS::Record& line) { line.SubsidiaryQuantity = money("4"); },
         false, false, true, {}, 41},
        {"account", [](data::GLTRANS::Record& line) { line.AccountNumber = "6100"; }, true, false, false, {}},
        {"period", [](data::GLTRANS::Record& line) { line.FiscalPeriod = 3; }, true, false, false, {}},
        {"job A to B", [](data::GLTRANS::Record& line) { line.JobID = "200"; }, false, true, false,
         {"100|Job 100", "200|Job 200"}},
        {"cost code", [](data::GLTRANS::Record& line) { line.CostCode = "FORM"; }, false, true, false, {"100|Job 100"}},
        {"equipment", [](data::GLTRANS::Record& line) { line.EquipmentID = "EQ2"; }, false, false, true, {}},
        {"category", [](data::GLTRANS::Record& line) { line.CostCategory = "REPR"; }, false, false, true, {}},
    };
    for (const Case& c : cases) {
        // A fresh company for each case keeps one change from being the starting point of the
        // next.
        MoveCompany company;
        data::GLTRANS::Record line = company.line(c.id);
        // The opening must be taken before the change is applied, since the requests come from
        // comparing the two; taken afterwards, nothing would differ.
        const TransactionOpening opening = transactionOpening(line);
        c.change(line);
        RecalculationRequests requests;
        noteTransactionChange(company.session(), opening, line, requests);
        noteTransactionChange(company.session(), opening, line, requests); // a second save queues no job twice
        EXPECT_EQ(requests.RecalcGLNeeded, c.gl) << c.what;
        EXPECT_EQ(requests.RecalcJobCostNeeded, c.job) << c.what;
        EXPECT_EQ(requests.RecalcEquipmentNeeded, c.equipment) << c.what;
        std::vector<std::string> queued;
        // The cases set only the job id on the line, so the name in "200|Job 200" has to be
        // supplied by noteTransactionChange.
        for (const RecalcJobEntry& entry : requests.RecalcJobQueue)
            queued.push_back(std::string(entry.CQJOBID.clip()) + "|" + std::string(entry.CQJOBNAME.clip()));
        EXPECT_EQ(queued, c.queued) << c.what;
    }
}

} // namespace transaction_form_test
} // namespace corlane::cormisc::testing
