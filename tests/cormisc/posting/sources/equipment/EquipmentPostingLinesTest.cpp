// The lines of EQPost that need more than rows in and rows out: a row whose copy cannot be
// written into the usage log, and the progress each posted row shows. Its lines from rows (job
// rows and their burden, unit rows, income lines, amounts of 0 and below, the failures that are
// logged and posted all the same, the out-of-balance adjustment) are kept as posting cases under
// tests/fixtures/postings/equipment/.

#include "EquipmentPostingCompany.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

constexpr const char* EQLinesCompleted = "Equipment posting process is completed.";
constexpr const char* EQLinesWithErrors = "Equipment posting process is completed with ERROR(S).";

int eqLinesLogCount(const std::vector<std::string>& log, const std::string& part)
{
    return static_cast<int>(
        std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

UsageRow eqUnitRow(const char* detailType, const char* unit, const char* category, const char* amount,
                 const char* units, const char* chargedUnit = "")
{
    UsageRow row;
    row.detailType = detailType;
    row.unit = unit;
    row.category = category;
    row.account = "6200";
    row.grossAmount = amount;
    row.adjustedAmount = amount;
    row.units = units;
    row.chargedUnit = chargedUnit;
    return row;
}

class EquipmentPostingLinesTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(posting.port().remaining(), 0u) << "questions the run did not ask"; }

    // Posts the rows of one batch and finishes the run (with errors, when `withErrors`).
    void postRows(const std::vector<UsageRow>& rows, bool withErrors = false)
    {
        posting.addBatch(1);
        for (const UsageRow& row : rows)
            posting.addUsage(1, row);
        if (withErrors) {
            posting.setFinishRight(MayFinishWithErrors);
            posting.port().expect(EQLinesWithErrors, "Finish").expect("Did you backup prior to this posting?", "Yes");
        } else {
            posting.port().expect(EQLinesCompleted, "Finish");
        }
        posting.post();
        lines = posting.journalLines();
    }

    EquipmentPostingCompany posting;
    std::vector<data::GLTRANS::Record> lines;
};

TEST_F(EquipmentPostingLinesTest, ARowWhoseCopyCannotBeWrittenStaysInItsBatch)
{
    std::string errorText;
    ASSERT_EQ(posting.company.company().store(data::Store::Company)
                  .execute("CREATE TRIGGER refuse_truck BEFORE INSERT ON \"EQLOG\" WHEN NEW.\"EquipmentID\" = 'TR2' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           errorText),
              0)
        << errorText;
    postRows({UsageRow{}, eqUnitRow("Maintenance", "TR2", "REPAIRS", "80.00", "2")}, true);

    EXPECT_EQ(eqLinesLogCount(posting.runLog(), "Error Inserting EQLog record, EQposting14"), 1);
    const std::vector<std::string> batchRows = posting.rows(data::EQLOGB::def());
    ASSERT_EQ(batchRows.size(), 1u);
    EXPECT_NE(batchRows.front().find("TR2"), std::string::npos);
    ASSERT_EQ(posting.usageLog().size(), 1u);
    EXPECT_EQ(posting.usageLog().front().EquipmentID.str(), "EX1");
}

TEST_F(EquipmentPostingLinesTest, EachPostedRowShowsItsLineAndAmountInNinePositions)
{
    std::vector<std::string> shown;
    posting.module.redisplay = [&] {
        shown.push_back(posting.module.POSTINGMESSAGE1.str() + "|" + posting.module.POSTINGMESSAGE2.str() + "|" +
                        posting.module.POSTINGMESSAGE3.str());
    };
    postRows({UsageRow{}});

    EXPECT_NE(std::find(shown.begin(), shown.end(), "GLTrans: 1 Account#1000|Amount=   100.00  Date: 11/02/24|Use Log (EX1)"),
              shown.end());
}

} // namespace
} // namespace corlane::cormisc::testing
