// The figures a merge adds are those the dictionary marks additive: each table's count of them
// (every element of an array counted), so that a field added to a table without the mark, or
// marked by mistake, shows here before a merge adds or drops it.

#include "cordata/Dictionary.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPF.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

int additiveFigures(const data::TableDef& table)
{
    int count = 0;
    for (const data::FieldDef& field : table.fields)
        if (field.additive)
            count += field.dim;
    return count;
}

TEST(MergeAdditiveFields, EachTableMarksTheFiguresAMergeAdds)
{
    struct Case {
        const data::TableDef& table;
        int figures;
    };
    for (const Case& c : {Case{data::PREMP::def(), 48}, Case{data::PRPRIOR::def(), 199}, Case{data::PREMPS::def(), 65},
                          Case{data::PREMPL::def(), 24}, Case{data::PREMPD::def(), 18}, Case{data::PREMPF::def(), 8},
                          Case{data::PRPRIORD::def(), 22}, Case{data::PRPRIORL::def(), 20},
                          Case{data::PRPRIORS::def(), 72}, Case{data::EQCOST::def(), 6}})
        EXPECT_EQ(additiveFigures(c.table), c.figures) << c.table.name;
}

// Last year's deduction, local and state rows keep the survivor's hand corrections.
TEST(MergeAdditiveFields, NoKeyFieldNorOverrideOfLastYearsRowsIsAdded)
{
    for (const data::TableDef* table : {&data::PRPRIORD::def(), &data::PRPRIORL::def(), &data::PRPRIORS::def()})
        for (const data::FieldDef& field : table->fields) {
            const std::string name(field.name);
            if (name.ends_with("USER") || name == "EmployeeID" || name == "EarningsYear" || name == "RecordID") {
                EXPECT_FALSE(field.additive) << table->name << "." << name;
            }
        }
}

} // namespace
} // namespace corlane::cormisc
