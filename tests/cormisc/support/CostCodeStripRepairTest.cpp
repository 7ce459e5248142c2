// Button 44: characters added before or after the cost codes removed in every table that stores
// one, the ledger's and job-cost lines' combined and full codes rebuilt, report limits counted per
// field, the company's default cost codes stripped without being counted, failed writes shown and
// left out of the count.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APLIMITS.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/EQLOGB.h"
#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/GLTARC.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/INTICKB.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/INTKDETB.h"
#include "cordata/tables/JCACTLNK.h"
#include "cordata/tables/JCBILLCODE.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/LIMLIST.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POLIMITS.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRIMPORT.h"
#include "cordata/tables/PRLIMITS.h"
#include "cordata/tables/PRTIMDET.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/support/CostCodeStripRepair.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace cost_code_strip_repair_test {

// Six-character cost codes with "XX" added after them.
const CostCodeStrip StripAtEnd{"XX", 1, 6};

// Reads the whole table through its stored order, which gives the rows as the tests added them, so
// expected lists can be written in that same order. The values are clipped: trailing blanks
// disappear, but blanks inside a combined code remain and are compared.
template <class T, class Field>
std::vector<std::string> fieldInStoredOrder(RecalculationCompany& company, Field T::Record::*field)
{
    std::vector<std::string> values;
    data::Table<T>& table = company.session().access<T>();
    table.clear();
    // EXPECT and not ASSERT, because googletest's ASSERT macros return without a value and cannot
    // be used in a function that returns one.
    EXPECT_EQ(table.setStored(), 0);
    // Any status other than 0 ends the loop, so a read that breaks off early shows up as a list
    // shorter than the expected one.
    while (table.next() == 0)
        values.emplace_back((table.rec().*field).clip());
    return values;
}

// One table's cost-code field: the row is added with `before`, read back after the repair.
struct PlainFieldCase {
    // Used only to name the table in the trace of a failing check.
    const char* table;
    // Takes the company, the code to store and the row's number, which counts from 1 within a
    // company.
    std::function<void(RecalculationCompany&, const char*, int)> add;
    std::function<std::vector<std::string>(RecalculationCompany&)> read;
};

// `id` numbers the rows of a table whose key is not numbered by the table itself.
template <class T, class Field>
PlainFieldCase plainField(const char* name, Field T::Record::*field,
                          std::function<void(typename T::Record&, int)> id = {})
{
    // The two functions hide the record type, so tables with unrelated records fit into one
    // vector. They capture the field pointer and id by value because they are called long after
    // this function has returned.
    return {name,
            [field, id](RecalculationCompany& company, const char* before, int row) {
                company.add<T>([&](typename T::Record& added) {
                    added.*field = before;
                    // An empty std::function tests false. Calling it would throw, so tables that
                    // pass no numbering function skip this step.
                    if (id)
                        id(added, row);
                });
            },
            [field](RecalculationCompany& company) { return fieldInStoredOrder<T>(company, field); }};
}

// Tables whose code sits in one field and has no other field built from it. Ledger lines, job-cost
// lines, payroll's combined codes, report limits and company defaults follow rules of their own
// and have separate tests. APINV supplies a numbering function, which gives its five rows the ids
// 101 to 105.
std::vector<PlainFieldCase> plainFieldCases()
{
    return {
        plainField<data::APDETAIL>("APDETAIL", &data::APDETAIL::Record::CostCode),
        plainField<data::APDETB>("APDETB", &data::APDETB::Record::CostCode),
        plainField<data::APINV>("APINV", &data::APINV::Record::CostCode,
                                [](data::APINV::Record& invoice, int row) { invoice.InvoiceID = 100 + row; }),
        plainField<data::ARDETAIL>("ARDETAIL", &data::ARDETAIL::Record::CodeTypeGroup),
        plainField<data::EQLOG>("EQLOG", &data::EQLOG::Record::CostCode),
        plainField<data::EQLOGB>("EQLOGB", &data::EQLOGB::Record::CostCode),
        plainField<data::INTICKET>("INTICKET", &data::INTICKET::Record::CostCode),
        plainField<data::INTKDET>("INTKDET", &data::INTKDET::Record::CostCode),
        plainField<data::INTICKB>("INTICKB", &data::INTICKB::Record::CostCode),
        plainField<data::INTKDETB>("INTKDETB", &data::INTKDETB::Record::CostCode),
        plainField<data::JCBILLCODE>("JCBILLCODE", &data::JCBILLCODE::Record::Code),
        plainField<data::JCCOD>("JCCOD", &data::JCCOD::Record::CostCode),
        plainField<data::JCCODE>("JCCODE", &data::JCCODE::Record::CostCode),
        plainField<data::JCACTLNK>("JCACTLNK", &data::JCACTLNK::Record::CostCode),
        plainField<data::PODETAIL>("PODETAIL", &data::PODETAIL::Record::CostCode),
        plainField<data::PRIMPORT>("PRIMPORT", &data::PRIMPORT::Record::CostCode),
        plainField<data::PRTIMDET>("PRTIMDET", &data::PRTIMDET::Record::CostCode),
    };
}

// Adds the completion message after whatever the caller has already expected, so a test that
// foresees error messages must register them before calling this. It also checks that no expected
// message was left unshown.
int runStrip(RecalculationCompany& company, const CostCodeStrip& strip, const std::string& completion)
{
    company.messages().expect(completion, "OK");
    EXPECT_EQ(runRepair(company.session(), costCodeStripRepair(strip), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(company.messages().remaining(), 0u);
    return 0;
}

// Each table: "123456XX" loses the XX, "12345XX" (not after the sixth character) and "123456YY"
// stay; a blank field stays blank.
TEST(CostCodeStripRepairTest, EveryTablesCostCodeLosesTheCharactersOnlyWhereTheyStand)
{
    for (const PlainFieldCase& item : plainFieldCases()) {
        SCOPED_TRACE(item.table);
        // A new company for each table, so the count in the completion message covers this table's
        // rows alone.
        RecalculationCompany company;
        int row = 0;
        // With a code length of 6, the XX must stand in characters 7 and 8. "123456XX99" loses
        // them and the rest closes up to "12345699"; in "12345XX" they stand in characters 6 and
        // 7, so it stays. That makes two changed rows out of five.
        for (const char* before : {"123456XX", "123456XX99", "12345XX", "123456YY", ""})
            item.add(company, before, ++row);
        runStrip(company, StripAtEnd, "The program repaired Cost Code fields in 2 records.");
        EXPECT_EQ(item.read(company), (std::vector<std::string>{"123456", "12345699", "12345XX", "123456YY", ""}));
    }
}

struct CombinedCase {
    const char* before;
    const char* after;
};

// Payroll's combined codes keep the cost type and group code in characters 11 to 14.
const std::vector<CombinedCase> CombinedCases{
    {"123456XX  L001", "123456    L001"},
    {"123456XX9 L001", "123456XX9 L001"},
    {"0000000000", "0000000000"},
    {"123456    L001", "123456    L001"},
};

// Here the cost code fills the first ten characters. Removing the XX must be made up with blanks,
// or the L would slide from character 11 to 9: "123456XX  L001" becomes "123456    L001". A
// further character behind the XX, as in "123456XX9 L001", leaves the code alone, unlike in the
// plain fields.
TEST(CostCodeStripRepairTest, PayrollCombinedCodesKeepTheirTypeAndGroupInPlace)
{
    RecalculationCompany company;
    std::vector<std::string> after;
    for (const CombinedCase& item : CombinedCases) {
        company.add<data::PRDETAIL>([&](data::PRDETAIL::Record& line) { line.CodeTypeGroup = item.before; });
        // The employee's CostCode holds the same combined form as the detail line's CodeTypeGroup,
        // despite its name, so both tables take the same cases.
        company.add<data::PREMP>([&](data::PREMP::Record& employee) { employee.CostCode = item.before; });
        // Collected in the order the rows are added, which is the order in which they are read
        // back.
        after.emplace_back(item.after);
    }
    // One of the four codes changes in each of the two tables, which makes 2.
    runStrip(company, StripAtEnd, "The program repaired Cost Code fields in 2 records.");
    EXPECT_EQ(fieldInStoredOrder<data::PRDETAIL>(company, &data::PRDETAIL::Record::CodeTypeGroup), after);
    EXPECT_EQ(fieldInStoredOrder<data::PREMP>(company, &data::PREMP::Record::CostCode), after);
}

// One template serves the posted, batch and archived ledger because their records share these
// field names. The subsidiary decides whether the line is a job line: "J" is one, the other
// letters used here are not.
template <class T>
void addLedgerLine(RecalculationCompany& company, std::int32_t id, const char* subsidiary, const char* cost)
{
    company.add<T>([&](typename T::Record& line) {
        line.RecordID = id;
        line.SubsidiaryID = subsidiary;
        line.JobID = "J-100";
        line.CostCode = cost;
        line.CostType = "L";
        line.GroupCode = "G01";
        // The combined code joins the parts without padding, so "123456XX" with L and G01 starts
        // as "123456XXLG01".
        line.CodeTypeGroup = std::string(cost) + "LG01";
        // A marker that no rebuild could produce. Finding it afterwards proves that the line's
        // full code was not written.
        line.SubsidiaryCode = "stale";
    });
}

// Relies on the order of the three lines added: first the job line to be changed, then the one
// with the zero code, last the line of another kind.
template <class T>
void expectLedgerLines(RecalculationCompany& company)
{
    EXPECT_EQ(fieldInStoredOrder<T>(company, &T::Record::CostCode),
              (std::vector<std::string>{"123456", "0000000000", "123456XX"}));
    const std::vector<std::string> combined = fieldInStoredOrder<T>(company, &T::Record::CodeTypeGroup);
    // The combined code closes up around the shorter cost code: 123456, L and G01 give
    // "123456LG01".
    EXPECT_EQ(combined.front(), "123456LG01");
    EXPECT_EQ(combined.back(), "123456XXLG01");
    const std::vector<std::string> full = fieldInStoredOrder<T>(company, &T::Record::SubsidiaryCode);
    // The full code is padded where the combined one is not: the job takes ten characters, the
    // cost code ten, then type and group follow directly. "J-100" gets five blanks and "123456"
    // four.
    EXPECT_EQ(full.front(), "J-100     123456    LG01");
    EXPECT_EQ(full.back(), "stale");
}

// Job lines of the posted, batch and archived ledger; the job's own line and a line of another
// kind stay whatever their code holds.
TEST(CostCodeStripRepairTest, LedgerJobLinesGetTheirCombinedAndFullCodesRebuilt)
{
    RecalculationCompany company;
    addLedgerLine<data::GLTRANS>(company, 1, "J", "123456XX");
    addLedgerLine<data::GLTRANS>(company, 2, "J", "0000000000");
    addLedgerLine<data::GLTRANS>(company, 3, "E", "123456XX");
    addLedgerLine<data::GLTRANSB>(company, 1, "J", "123456XX");
    addLedgerLine<data::GLTRANSB>(company, 2, "J", "0000000000");
    addLedgerLine<data::GLTRANSB>(company, 3, "N", "123456XX");
    addLedgerLine<data::GLTARC>(company, 1, "J", "123456XX");
    addLedgerLine<data::GLTARC>(company, 2, "J", "0000000000");
    addLedgerLine<data::GLTARC>(company, 3, "I", "123456XX");
    // One line changes in each ledger table, so the count is 3.
    runStrip(company, StripAtEnd, "The program repaired Cost Code fields in 3 records.");
    expectLedgerLines<data::GLTRANS>(company);
    expectLedgerLines<data::GLTRANSB>(company);
    expectLedgerLines<data::GLTARC>(company);
}

// The job-cost line stores its code three times: alone, closed up in EntryMask, and padded to ten
// characters in RecordID. All three have to agree after the repair, and the row counts once
// although three fields change.
TEST(CostCodeStripRepairTest, AJobCostLineGetsItsRecordIdAndEntryMaskInTheSameWrite)
{
    RecalculationCompany company;
    company.add<data::JCCOST>([](data::JCCOST::Record& line) {
        line.PrimaryRecordID = 1;
        line.JobID = "J-100";
        line.CostCode = "XX123456";
        line.CostType = "M";
        line.GroupCode = "ABC";
        line.EntryMask = "XX123456MABC";
        line.RecordID = "J-100     XX123456  MABC";
    });
    // The 0 in place of StripAtEnd's 1 looks for the characters before the code, so "XX123456"
    // becomes "123456".
    runStrip(company, {"XX", 0, 6}, "The program repaired Cost Code fields in 1 records.");
    EXPECT_EQ(fieldInStoredOrder<data::JCCOST>(company, &data::JCCOST::Record::CostCode),
              std::vector<std::string>{"123456"});
    EXPECT_EQ(fieldInStoredOrder<data::JCCOST>(company, &data::JCCOST::Record::EntryMask),
              std::vector<std::string>{"123456MABC"});
    // The two characters removed come back as blanks behind the code, which keeps the M at the
    // same place in RecordID as before.
    EXPECT_EQ(fieldInStoredOrder<data::JCCOST>(company, &data::JCCOST::Record::RecordID),
              std::vector<std::string>{"J-100     123456    MABC"});
}

// Each report-limits table has the same pair of fields, so one template fills them; an empty text
// stands for a limit that is not set.
template <class T>
void addLimitsRow(RecalculationCompany& company, const char* from, const char* to)
{
    company.add<T>([&](typename T::Record& limits) {
        limits.CostCodeFrom = from;
        limits.CostCodeTo = to;
    });
}

// A limits row whose two codes both change counts twice; limit-list rows count only when they
// are cost codes.
TEST(CostCodeStripRepairTest, ReportLimitsCountEachChangedCodeAndLimitListsOnlyCostCodeRows)
{
    RecalculationCompany company;
    addLimitsRow<data::APLIMITS>(company, "123456XX", "654321XX");
    addLimitsRow<data::GLLIMITS>(company, "123456XX", "");
    addLimitsRow<data::JCLIMITS>(company, "", "654321XX");
    addLimitsRow<data::POLIMITS>(company, "123456", "654321");
    addLimitsRow<data::PRLIMITS>(company, "123456XX", "654321XX");
    company.add<data::LIMLIST>([](data::LIMLIST::Record& row) {
        row.LimitType = "CostCode";
        row.StringValue = "123456XX";
    });
    // The same text as in the row above under another limit type, so only the type can explain why
    // this one stays.
    company.add<data::LIMLIST>([](data::LIMLIST::Record& row) {
        row.LimitType = "VendorID";
        row.StringValue = "123456XX";
    });
    // The 7 is made up of two codes in APLIMITS, one in GLLIMITS, one in JCLIMITS, none in
    // POLIMITS, two in PRLIMITS and one limit-list row.
    runStrip(company, StripAtEnd, "The program repaired Cost Code fields in 7 records.");
    EXPECT_EQ(fieldInStoredOrder<data::APLIMITS>(company, &data::APLIMITS::Record::CostCodeTo),
              std::vector<std::string>{"654321"});
    EXPECT_EQ(fieldInStoredOrder<data::JCLIMITS>(company, &data::JCLIMITS::Record::CostCodeTo),
              std::vector<std::string>{"654321"});
    EXPECT_EQ(fieldInStoredOrder<data::PRLIMITS>(company, &data::PRLIMITS::Record::CostCodeFrom),
              std::vector<std::string>{"123456"});
    EXPECT_EQ(fieldInStoredOrder<data::LIMLIST>(company, &data::LIMLIST::Record::StringValue),
              (std::vector<std::string>{"123456", "123456XX"}));
}

// Some defaults carry a cost type directly behind the code. Removing the XX lets it move up, so
// "123456XXL" becomes "123456L".
TEST(CostCodeStripRepairTest, TheCompanyDefaultCostCodesAreStrippedWithoutBeingCounted)
{
    RecalculationCompany company;
    company.add<data::SYSTEMS>([](data::SYSTEMS::Record& setup) {
        setup.VacationCostCode = "123456XXL";
        setup.BurdenDistribution5 = "654321XXS";
        setup.FieldAccrualsMatch = "111111XX";
        // A word and not a code. Its characters 7 and 8 are "bu", so the position test leaves it
        // whole.
        setup.PremiumEarnings = "Distribute";
    });
    // Three fields of the company's row change, yet the message must say 0.
    runStrip(company, StripAtEnd, "The program repaired Cost Code fields in 0 records.");
    using Setup = data::SYSTEMS::Record;
    EXPECT_EQ(fieldInStoredOrder<data::SYSTEMS>(company, &Setup::VacationCostCode), std::vector<std::string>{"123456L"});
    EXPECT_EQ(fieldInStoredOrder<data::SYSTEMS>(company, &Setup::BurdenDistribution5),
              std::vector<std::string>{"654321S"});
    EXPECT_EQ(fieldInStoredOrder<data::SYSTEMS>(company, &Setup::FieldAccrualsMatch), std::vector<std::string>{"111111"});
    EXPECT_EQ(fieldInStoredOrder<data::SYSTEMS>(company, &Setup::PremiumEarnings),
              std::vector<std::string>{"Distribute"});
}

// Blank strip characters change nothing; the count says 0 (never the count plus one).
TEST(CostCodeStripRepairTest, NothingToChangeCountsNoRecords)
{
    RecalculationCompany company;
    // This code would be shortened with StripAtEnd, so its survival is due to the blank strip
    // characters alone.
    company.add<data::APDETAIL>([](data::APDETAIL::Record& line) { line.CostCode = "123456XX"; });
    runStrip(company, {"", 1, 6}, "The program repaired Cost Code fields in 0 records.");
    EXPECT_EQ(fieldInStoredOrder<data::APDETAIL>(company, &data::APDETAIL::Record::CostCode),
              std::vector<std::string>{"123456XX"});
}

// Three equal rows, of which the second cannot be written. The first and third must still be
// repaired, which shows that the run carries on after a failure, and the count is 2.
TEST(CostCodeStripRepairTest, AFailedWriteIsShownKeepsItsCodeAndIsLeftOutOfTheCount)
{
    RecalculationCompany company;
    for (int line = 0; line < 3; ++line)
        company.add<data::APDETAIL>([](data::APDETAIL::Record& row) { row.CostCode = "123456XX"; });
    // Registered before runStrip is called, because the completion message it adds is the last one
    // shown.
    company.messages()
        .expect(" Saving APDetail", "OK")
        .expect("1 record could not be saved", "OK");
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, "APDETAIL", {}, 2});
    runStrip(company, StripAtEnd, "The program repaired Cost Code fields in 2 records.");
    // Released before the rows are read back, so the fault does not outlive this test's repair.
    data::disarmFault();
    EXPECT_EQ(fieldInStoredOrder<data::APDETAIL>(company, &data::APDETAIL::Record::CostCode),
              (std::vector<std::string>{"123456", "123456XX", "123456"}));
}

} // namespace cost_code_strip_repair_test
} // namespace corlane::cormisc::testing
