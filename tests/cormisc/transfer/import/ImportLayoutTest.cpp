// Layouts read into the column grid and written back, and the preview columns they give.

#include "cormisc/transfer/import/ImportLayout.h"
#include "cormisc/transfer/import/WriteImportRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// One layout text, the grid rows it must read into, and the text those rows must be saved as; the
// two texts differ wherever reading tidies the input.
struct GridCase {
    const char* layout;
    std::vector<std::string> rows; // "number|column|field|length|position"
    const char* writtenBack;
};

// Flattens each entry to one string, so a failed comparison prints the whole grid.
std::vector<std::string> gridOf(const FieldQueue& queue)
{
    std::vector<std::string> rows;
    for (const FieldQueueEntry& entry : queue)
        rows.push_back(std::to_string(entry.number) + "|" + entry.column + "|" + entry.field + "|" +
                       std::to_string(entry.length) + "|" + std::to_string(entry.position));
    return rows;
}

TEST(ImportLayout, GroupsReadIntoTheGridAndWrittenBack)
{
    // A layout is a run of four-character groups, two for the field code and two for the width. A
    // position is 1 plus the widths before it, so three DE99 groups put the fourth column at 1 + 3
    // * 99 = 298. An incomplete group at the end, such as DE5, gives no row, and the unknown code
    // XY reads as Unused and is saved as US. A blank width counts as 0 when another group follows,
    // so the next column starts at 1 again.
    const std::vector<GridCase> cases = {
        {"", {}, ""},
        {"CC10DE5", {"1|A|Cost Code|10|1"}, "CC10"},
        {"aa12AA30", {"1|A|Inventory Account|12|1", "2|B|Architect Address|30|13"}, "aa12AA30"},
        {"XY10", {"1|A|Unused|10|1"}, "US10"},
        {"AI01", {"1|A|Activity Status (\"A\" or \"I\")|1|1"}, "AI01"},
        {"CC10CC10", {"1|A|Cost Code|10|1", "2|B|Cost Code|10|11"}, "CC10CC10"},
        {"DE99DE99DE99CC10",
         {"1|A|Description|99|1", "2|B|Description|99|100", "3|C|Description|99|199", "4|D|Cost Code|10|298"},
         "DE99DE99DE99CC10"},
        {"CC  DE40", {"1|A|Cost Code|0|1", "2|B|Description|40|1"}, "CC00DE40"},
        {"CC  ", {}, ""},
    };
    for (const GridCase& c : cases) {
        const FieldQueue queue = LoadFieldQueue(c.layout);
        EXPECT_EQ(gridOf(queue), c.rows) << c.layout;
        // Starts with other text to show that a successful build replaces the layout, even with an
        // empty one.
        std::string layout = "old";
        std::string problem;
        EXPECT_TRUE(BuildImportLayout(queue, layout, problem)) << c.layout << ": " << problem;
        EXPECT_EQ(layout, c.writtenBack) << c.layout;
    }
}

TEST(ImportLayout, OneHundredTwentyFiveGroupsEndAtColumnDU)
{
    std::string layout;
    // Columns are lettered as in a spreadsheet: Z is 26, AZ 52, CZ 104, so 125 is DU. With each
    // width 1, the last position equals the group count.
    for (int group = 0; group < 125; ++group)
        layout += "US01";
    const FieldQueue queue = LoadFieldQueue(layout);
    ASSERT_EQ(queue.size(), 125u);
    EXPECT_EQ(queue.back().column, "DU");
    EXPECT_EQ(queue.back().position, 125);
}

TEST(ImportLayout, ARowWithoutACodeIsNeverSavedAsAWidthAlone)
{
    FieldQueue queue = LoadFieldQueue("CC10DE40");
    // The entry goes in by name, and this name has no field code. Writing just its width 20 would
    // shift the four-character groups behind it, so the build must refuse and leave the caller's
    // layout as it was.
    queue.insert(queue.begin() + 1, {2, "B", "User Defined 11", 20, 0});
    std::string layout = "CC10DE40";
    std::string problem;
    EXPECT_FALSE(BuildImportLayout(queue, layout, problem));
    EXPECT_EQ(layout, "CC10DE40");
    EXPECT_EQ(problem, "Field 2 (User Defined 11) has no field code and cannot be saved in the layout.");
}

TEST(ImportLayout, WidthsStayWithinTwoDigits)
{
    FieldQueue queue = LoadFieldQueue("CC10");
    // A group has two digits for the width, so renumbering brings 150 down to 99 before the build
    // writes CC99.
    queue[0].length = 150;
    RenumberFieldQueue(queue);
    EXPECT_EQ(queue[0].length, 99);
    std::string layout;
    std::string problem;
    ASSERT_TRUE(BuildImportLayout(queue, layout, problem));
    EXPECT_EQ(layout, "CC99");
}

TEST(ImportLayout, PreviewColumnsFollowTheLayout)
{
    struct Case {
        const char* layout;
        const char* format;
        std::vector<ImportField> fields;
    };
    // The number that opens a column's format is not the group's width: CC10 gives 40. The codes
    // A* and I* both land on IQACTIVE, so one field may fill several columns.
    const std::vector<Case> cases = {
        {"", "", {}},
        {"CC10", "40L(2)M|*~Cost Code~L(2)@s10@", {ImportField::IQCOSTCODE}},
        {"RL09", "55R(1)M|*~Reorder Level~L(2)@n9.2@", {ImportField::IQREORDERLEVEL}},
        {"AI01", "10R(2)M|*~Active~L(2)@n1@", {ImportField::IQACTIVE}},
        {"XY10", "40L(2)M|*~Unused~L(2)@s20@", {ImportField::IQUNUSED}},
        {"A*01I*01", "10R(2)M|*~Active~L(2)@n1@10R(2)M|*~Active~L(2)@n1@", {ImportField::IQACTIVE, ImportField::IQACTIVE}},
    };
    for (const Case& c : cases) {
        FieldQueue queue;
        const PreviewColumns columns = LoadImportColumns(c.layout, queue);
        EXPECT_EQ(columns.format, c.format) << c.layout;
        EXPECT_EQ(columns.fields, c.fields) << c.layout;
        EXPECT_FALSE(columns.cut);
    }
}

TEST(ImportLayout, APreviewPastTheFormatsWidthLeavesWholeColumnsOut)
{
    std::string layout;
    for (int group = 0; group < 80; ++group)
        layout += "DE10";
    FieldQueue queue;
    const PreviewColumns columns = LoadImportColumns(layout, queue);
    EXPECT_TRUE(columns.cut);
    EXPECT_LE(columns.format.size(), PreviewFormatWidth);
    // One column's format is 33 characters, and 80 of them would need 2640. A remainder of 0 shows
    // that the text ends on a column boundary. The queue still holds all 80 groups, since the
    // shortening concerns the preview alone.
    EXPECT_EQ(columns.format.size() % std::string("100L(2)M|*~Description~L(2)@s100@").size(), 0u);
    EXPECT_EQ(queue.size(), 80u);
}

TEST(ImportLayout, RecordCountTexts)
{
    EXPECT_EQ(importRecordCountText(0), "0 Records");
    EXPECT_EQ(importRecordCountText(1), "1 Record");
    EXPECT_EQ(importRecordCountText(12), "12 Records");
    EXPECT_EQ(importRecordCountText(1250), "1,250 Records");
}

} // namespace
} // namespace corlane::cormisc

#include "cormisc/transfer/import/ImportAvailableFields.h"

namespace corlane::cormisc {
namespace {

TEST(ImportAvailableFields, EachKindItsListAndNoFieldWithoutACode)
{
    struct Case {
        const char* kind;
        std::size_t count; // without "User Defined 11" to "User Defined 15"
        const char* first;
    };
    // An empty kind and JOBS get the same list of 24 fields, so a kind is matched by exact case.
    for (const Case c : {Case{"Vendors", 35, "Internal ID"}, Case{"Customers", 32, "Internal ID"},
                         Case{"Employees", 66, "Internal ID"}, Case{"Inv. Items", 65, "Item ID"},
                         Case{"GLAccounts", 7, "Account Number"}, Case{"Fxd Assets", 16, "Asset ID"},
                         Case{"Cost Codes", 6, "Cost Code"}, Case{"Jobs", 47, "Job Number"}, Case{"", 24, "Internal ID"},
                         Case{"JOBS", 24, "Internal ID"}}) {
        const AvailableFieldQueue fields = FillAvailableFields(c.kind);
        EXPECT_EQ(fields.size(), c.count) << c.kind;
        ASSERT_FALSE(fields.empty());
        EXPECT_EQ(fields.front().name, c.first) << c.kind;
        EXPECT_EQ(fields.back().name, "Unused") << c.kind;
        for (const AvailableField& field : fields) {
            // Building a one-row layout from each offered field proves that its name has a field
            // code; without one the build would refuse it.
            FieldQueue queue{{1, "A", field.name, defaultFieldWidth(field.picture), 1}};
            std::string layout;
            std::string problem;
            EXPECT_TRUE(BuildImportLayout(queue, layout, problem)) << c.kind << ": " << problem;
        }
    }
    EXPECT_EQ(FillAvailableFields("Cost Codes")[0].picture, "@s10");
    EXPECT_EQ(FillAvailableFields("Inv. Items")[8].picture, "@s14");
}

TEST(ImportAvailableFields, DefaultWidthsFromThePicture)
{
    // A date picture gives 8 whatever follows it. The others give the digits before the decimal
    // point, with a leading minus sign or underscore skipped, as 19 from @n-19.2b.
    for (const auto& [picture, width] : {std::pair{"@s40", 40}, std::pair{"@s2", 2}, std::pair{"@d1", 8},
                                         std::pair{"@D1b", 8}, std::pair{"@n_10", 10}, std::pair{"@n-19.2b", 19},
                                         std::pair{"@n13.4", 13}, std::pair{"@n1", 1}})
        EXPECT_EQ(defaultFieldWidth(picture), width) << picture;
}

} // namespace
} // namespace corlane::cormisc
