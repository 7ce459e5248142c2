#include "cormisc/transfer/import/ClipboardRows.h"
#include "cormisc/transfer/import/RemoveIIFRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

IIFRecords tenIIFRecords(std::initializer_list<std::size_t> marked)
{
    IIFRecords records(10);
    for (std::size_t at = 0; at < records.size(); ++at)
        records[at].displayName = std::string(1, static_cast<char>('A' + at));
    for (const std::size_t at : marked)
        records[at].marked = true;
    return records;
}

std::string iifNames(const IIFRecords& records)
{
    std::string names;
    for (const IIFRecord& record : records)
        names += record.displayName;
    return names;
}

struct RemovalCase {
    std::vector<std::size_t> marked;
    std::size_t highlighted;
    const char* question;
    const char* left;
    std::size_t highlightAfter;
};

TEST(IIFListsTest, RemoveTakesTheHighlightedEntryOrEveryMarkedOne)
{
    const std::vector<RemovalCase> cases = {
        {{}, 3, "Are you sure you wish to remove this record?", "ABCEFGHIJ", 3},
        {{7}, 3, "Are you sure you wish to remove this record?", "ABCEFGHIJ", 3},
        {{}, 9, "Are you sure you wish to remove this record?", "ABCDEFGHI", 8},
        {{2, 5, 8}, 0, "Are you sure you wish to remove|all the marked records?", "ABDEGHJ", 1},
        {{0, 5}, 4, "Are you sure you wish to remove|all the marked records?", "BCDEGHIJ", 0},
    };
    for (const RemovalCase& c : cases) {
        IIFRecords records = tenIIFRecords({});
        for (const std::size_t at : c.marked)
            records[at].marked = true;
        const IIFRemoval removal = planIIFRemoval(records, c.highlighted);
        EXPECT_EQ(removal.question, c.question);
        applyIIFRemoval(records, removal);
        EXPECT_EQ(iifNames(records), c.left);
        EXPECT_EQ(removal.highlightAfter, c.highlightAfter);
    }
}

TEST(IIFListsTest, ClipboardTextIsCutIntoRowsAndCells)
{
    const std::vector<ClipboardRow> rows = splitClipboardRows("A1\tB1\tC1\r\nA2\t\"two\r\nlines\"\tC2\r\nA3\r\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][2], "C1");
    EXPECT_EQ(rows[1][1], "two\r\nlines") << "a quoted line break stays in its cell";
    EXPECT_EQ(rows[1][2], "C2");
    EXPECT_EQ(rows[2][0], "A3");
    EXPECT_EQ(rows[2][1], "");
    std::string wide;
    for (int cell = 0; cell < 25; ++cell)
        wide += (cell == 0 ? std::string(120, 'x') : "c" + std::to_string(cell + 1)) + "\t";
    const std::vector<ClipboardRow> cut = splitClipboardRows(wide);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0][0].size(), 100u);
    EXPECT_EQ(cut[0][19], "c20");
    EXPECT_TRUE(splitClipboardRows("").empty());
}

} // namespace
} // namespace corlane::cormisc
