// Button 14: cost codes upper-cased in the tables that store them; job lines of the ledger and
// job-cost lines get their combined and full codes rebuilt; an upper-case job-cost code that is
// taken already is shown and kept.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/JCBILLCODE.h"
#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/PRDETAIL.h"
#include "cormisc/support/CostCodeUpperCaseRepair.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace cost_code_upper_case_repair_test {

// Looks at the first stored row only, so it suits tables to which the test has added a single row.
// The ledger, with three rows, is read by key instead.
template <class T, class Field>
std::string firstRowField(RecalculationCompany& company, Field T::Record::*field)
{
    data::Table<T>& table = company.session().access<T>();
    table.clear();
    EXPECT_EQ(table.setStored(), 0);
    EXPECT_EQ(table.next(), 0);
    return std::string((table.rec().*field).clip());
}

// The combined code is passed in and not built from the parts, so a line can start with one that
// does not agree with them. SubsidiaryCode starts as a marker that shows whether the full code was
// rebuilt.
void addLedgerJobLine(RecalculationCompany& company, std::int32_t id, const char* subsidiary, const char* cost,
                      const char* group, const char* combined)
{
    company.add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
        line.RecordID = id;
        line.SubsidiaryID = subsidiary;
        line.JobID = "J-100";
        line.CostCode = cost;
        line.CostType = "L";
        line.GroupCode = group;
        line.CodeTypeGroup = combined;
        line.SubsidiaryCode = "stale";
    });
}

// A single run covers plain codes, codes with type and group attached, and the lines whose other
// codes are built from the cost code. In the attached form the whole text is raised, so
// "02-200Mmat" becomes "02-200MMAT".
TEST(CostCodeUpperCaseRepairTest, CostCodesBecomeUpperCaseAndTheJobCodesAreRebuilt)
{
    RecalculationCompany company;
    company.add<data::APDETAIL>([](data::APDETAIL::Record& line) { line.CostCode = "01-100lab"; });
    company.add<data::ARDETAIL>([](data::ARDETAIL::Record& line) { line.CodeTypeGroup = "02-200Mmat"; });
    company.add<data::INTICKET>([](data::INTICKET::Record& ticket) { ticket.CostCode = "03-300e"; });
    company.add<data::JCBILLCODE>([](data::JCBILLCODE::Record& code) { code.Code = "04-400l"; });
    company.add<data::PRDETAIL>([](data::PRDETAIL::Record& line) { line.CodeTypeGroup = "05-500l"; });
    addLedgerJobLine(company, 1, "J", "01-100a", "grp", "old");
    // The combined code disagrees with the parts on purpose. It must survive, because the rebuild
    // depends on a lower-case part being found and not on the combined code being right.
    addLedgerJobLine(company, 2, "J", "01-100", "GRP", "out of step"); // already upper case: untouched
    addLedgerJobLine(company, 3, "E", "eq-code", "grp", "old");        // not a job line
    // EntryMask is not set here, so the value checked at the end can only come from the repair.
    company.add<data::JCCOST>([](data::JCCOST::Record& line) {
        line.PrimaryRecordID = 1;
        line.JobID = "J-100";
        line.CostCode = "09-900x";
        line.CostType = "M";
        line.GroupCode = "abc";
        line.RecordID = "J-100     09-900x   Mabc";
    });
    company.messages().expect("Cost Codes |that are not Uppercase", "Yes");
    EXPECT_EQ(runRepair(company.session(), costCodesUpperCaseRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(firstRowField<data::APDETAIL>(company, &data::APDETAIL::Record::CostCode), "01-100LAB");
    EXPECT_EQ(firstRowField<data::ARDETAIL>(company, &data::ARDETAIL::Record::CodeTypeGroup), "02-200MMAT");
    EXPECT_EQ(firstRowField<data::INTICKET>(company, &data::INTICKET::Record::CostCode), "03-300E");
    EXPECT_EQ(firstRowField<data::JCBILLCODE>(company, &data::JCBILLCODE::Record::Code), "04-400L");
    EXPECT_EQ(firstRowField<data::PRDETAIL>(company, &data::PRDETAIL::Record::CodeTypeGroup), "05-500L");
    // Looks the line up again by its key on each call, and the checks copy the fields they need
    // into strings straight away.
    auto line = [&](std::int32_t id) -> const data::GLTRANS::Record& {
        return company.row<data::GLTRANS>(data::GLTRANS::KeyRecordID, &data::GLTRANS::Record::RecordID, id);
    };
    EXPECT_EQ(std::string(line(1).CostCode.clip()), "01-100A");
    // The group code is raised along with the cost code: "01-100A", L and GRP, joined without
    // blanks.
    EXPECT_EQ(std::string(line(1).CodeTypeGroup.clip()), "01-100ALGRP");
    // The first 24 characters are the whole of the rebuilt code: ten for the job, ten for the cost
    // code, one for the type and three for the group.
    EXPECT_EQ(line(1).SubsidiaryCode.str().substr(0, 24), "J-100     01-100A   LGRP");
    EXPECT_EQ(std::string(line(2).CodeTypeGroup.clip()), "out of step");
    EXPECT_EQ(std::string(line(3).CostCode.clip()), "eq-code");
    using PrimaryId = decltype(data::JCCOST::Record::PrimaryRecordID);
    // The key value is given the field's own type, taken from the record by decltype, so it
    // matches the member pointer passed beside it.
    const data::JCCOST::Record& cost = company.row<data::JCCOST>(
        data::JCCOST::KeyPrimaryRecordID, &data::JCCOST::Record::PrimaryRecordID, PrimaryId(1));
    // "09-900X" is padded to ten characters here, while EntryMask joins the same parts without
    // blanks.
    EXPECT_EQ(std::string(cost.RecordID.clip()), "J-100     09-900X   MABC");
    EXPECT_EQ(std::string(cost.EntryMask.clip()), "09-900XMABC");
    EXPECT_EQ(company.messages().remaining(), 0u); // no completion: the recalculation follows
}

// The cost-code list's key is the code itself: "ab12" beside "AB12" stays as it is and is named
// at the end; "cd34" and the first of two codes that raise alike are upper-cased.
TEST(CostCodeUpperCaseRepairTest, ACodeWhoseUpperCaseIsTakenIsSkippedAndListed)
{
    RecalculationCompany company;
    // The rows are handled one after another against the codes stored at that moment. When "ef56"
    // is reached, EF56 is still free and is taken; "Ef56" comes later and finds it in use. "ab12"
    // is blocked from the start by the existing "AB12".
    for (const char* code : {"ab12", "AB12", "cd34", "ef56", "Ef56"})
        company.add<data::JCCODE>([&](data::JCCODE::Record& row) { row.CostCode = code; });
    company.messages().expect("Cost Codes |that are not Uppercase", "Yes");
    // Both skipped codes are gathered into one message, in the order they were met, with the code
    // that stands in the way.
    company.messages().expect("2 records were left as they were:|JCCode ab12: AB12 exists already|"
                              "JCCode Ef56: EF56 exists already",
                              "OK");
    EXPECT_EQ(runRepair(company.session(), costCodesUpperCaseRepair(), nullptr), RepairOutcome::Completed);
    std::vector<std::string> codes;
    data::Table<data::JCCODE>& table = company.session().access<data::JCCODE>();
    table.clear();
    // ASSERT, since without the stored order being set the reading loop below would have nothing
    // to rest on.
    ASSERT_EQ(table.setStored(), 0);
    while (table.tryNext() == 0)
        codes.push_back(std::string(table.rec().CostCode.clip()));
    // Read in stored order, so a row whose key was rewritten is still found at the place where it
    // was added.
    EXPECT_EQ(codes, (std::vector<std::string>{"ab12", "AB12", "CD34", "EF56", "Ef56"}));
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace cost_code_upper_case_repair_test
} // namespace corlane::cormisc::testing
