// Button 14: cost codes upper-cased in the tables that store them; job lines of the ledger and
// job-cost lines get their combined and full codes rebuilt; an upper-case job-cost code that is
// taken already is shown and kept.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/JCBILLCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/PRDETAIL.h"
#include "cormisc/support/CostCodeUpperCaseRepair.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace corlane::cormisc::testing {
namespace cost_code_upper_case_repair_test {

template <class T, class Field>
std::string firstRowField(RecalculationCompany& company, Field T::Record::*field)
{
    data::Table<T>& table = company.session().access<T>();
    table.clear();
    EXPECT_EQ(table.setStored(), 0);
    EXPECT_EQ(table.next(), 0);
    return std::string((table.rec().*field).clip());
}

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

TEST(CostCodeUpperCaseRepairTest, CostCodesBecomeUpperCaseAndTheJobCodesAreRebuilt)
{
    RecalculationCompany company;
    company.add<data::APDETAIL>([](data::APDETAIL::Record& line) { line.CostCode = "01-100lab"; });
    company.add<data::ARDETAIL>([](data::ARDETAIL::Record& line) { line.CodeTypeGroup = "02-200Mmat"; });
    company.add<data::INTICKET>([](data::INTICKET::Record& ticket) { ticket.CostCode = "03-300e"; });
    company.add<data::JCBILLCODE>([](data::JCBILLCODE::Record& code) { code.Code = "04-400l"; });
    company.add<data::PRDETAIL>([](data::PRDETAIL::Record& line) { line.CodeTypeGroup = "05-500l"; });
    addLedgerJobLine(company, 1, "J", "01-100a", "grp", "old");
    addLedgerJobLine(company, 2, "J", "01-100", "GRP", "out of step"); // already upper case: untouched
    addLedgerJobLine(company, 3, "E", "eq-code", "grp", "old");        // not a job line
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
    auto line = [&](std::int32_t id) -> const data::GLTRANS::Record& {
        return company.row<data::GLTRANS>(data::GLTRANS::KeyRecordID, &data::GLTRANS::Record::RecordID, id);
    };
    EXPECT_EQ(std::string(line(1).CostCode.clip()), "01-100A");
    EXPECT_EQ(std::string(line(1).CodeTypeGroup.clip()), "01-100ALGRP");
    EXPECT_EQ(line(1).SubsidiaryCode.str().substr(0, 24), "J-100     01-100A   LGRP");
    EXPECT_EQ(std::string(line(2).CodeTypeGroup.clip()), "out of step");
    EXPECT_EQ(std::string(line(3).CostCode.clip()), "eq-code");
    using PrimaryId = decltype(data::JCCOST::Record::PrimaryRecordID);
    const data::JCCOST::Record& cost = company.row<data::JCCOST>(
        data::JCCOST::KeyPrimaryRecordID, &data::JCCOST::Record::PrimaryRecordID, PrimaryId(1));
    EXPECT_EQ(std::string(cost.RecordID.clip()), "J-100     09-900X   MABC");
    EXPECT_EQ(std::string(cost.EntryMask.clip()), "09-900XMABC");
    EXPECT_EQ(company.messages().remaining(), 0u); // no completion: the recalculation follows
}

} // namespace cost_code_upper_case_repair_test
} // namespace corlane::cormisc::testing
