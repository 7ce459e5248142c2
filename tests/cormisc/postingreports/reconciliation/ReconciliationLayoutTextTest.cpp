// The layout text made from field lists: read back by the parser as the same lists, the
// entries placed at their positions, and the texts that cannot be stored refused.

#include "cormisc/postingreports/reconciliation/ReconciliationLayout.h"
#include "cormisc/postingreports/reconciliation/ReconciliationLayoutText.h"

#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::testing {
namespace {

// All four include flags are set, so no section is lost on the way in. The payroll parse gives one
// layout without accounts.
ReconciliationFieldLists parsedLayout(const std::string& text)
{
    data::JCLIMITS::Record row{};
    row.LAYOUT = text;
    row.TYPEL = 1;
    row.TYPEM = 1;
    row.TYPEG = 1;
    row.TYPEE = 1;
    ReconciliationFieldLists lists;
    ParseReconciliationLayout(row, lists, ReconciliationParse::Payroll);
    return lists;
}

// The comparison is exact because the layouts are already in the form the writer uses: lengths of
// three digits and sections in rising marker order. The set covers a marker that skips others (#R3
// without #R2), a text with a blank inside it, and a blank layout, which is written as a blank
// text and not refused.
TEST(ReconciliationLayoutTextTest, ATextReadAndWrittenAgainIsTheSameText)
{
    const char* const layouts[] = {
        ">AMT010RZN#R2>USD002LSNAT",
        ">CKN010LSN>CKD008LZN>AMT012RZN>PA1030LSN#R3>CNT005RZN>F_T012RZN",
        ">BNK009RZN>ACT012LSN>USD005LSNHELLO>UNU003LSN#R2>A_T012RZY#R4>USD010LSNHEADER ONE#R5>FLD008LZN",
        ">PA1040LSN>PA2040LSN>VOD001LSN",
        "",
    };
    for (const char* layout : layouts) {
        const ReconciliationLayoutText written = writeReconciliationLayout(parsedLayout(layout));
        EXPECT_EQ(written.text, layout);
        EXPECT_EQ(written.refusal, "");
    }
}

TEST(ReconciliationLayoutTextTest, EntriesStandAtTheirPositions)
{
    const ReconciliationFieldLists lists = parsedLayout(">AMT010RZN#R2>USD002LSNAT");
    const std::string text = writeReconciliationLayout(lists).text;
    // The ruler of the text: the detail entry from 1, the marker at 11, its entry from 14.
    EXPECT_EQ(text.find(">AMT"), 0U);
    // find counts from 0, one less than the positions above. An entry without text is 10
    // characters: ">", three for the code, three for the length and three letters. The marker adds
    // 3, so the second entry begins at 13 and its text at 23.
    EXPECT_EQ(text.find("#R2"), 10U);
    EXPECT_EQ(text.find(">USD"), 13U);
    EXPECT_EQ(text.substr(23), "AT");
    ASSERT_EQ(lists[ReconciliationRecordKind::AccountTotal].size(), 1U);
    EXPECT_EQ(clip(lists[ReconciliationRecordKind::AccountTotal][0].text), "AT");
    EXPECT_EQ(lists[ReconciliationRecordKind::AccountTotal][0].length, 2);
}

// A text is stored with no quoting, so a ">" or "#R" within it would be taken for the next entry
// or marker when the layout is parsed.
TEST(ReconciliationLayoutTextTest, TextsThatCannotBeReadBackAreRefused)
{
    ReconciliationField user;
    user.code = "USD";
    user.length = 10;
    struct Case {
        const char* text;
        bool refused;
    };
    // "#R" is refused even without a digit after it, while "R#" passes: the order of the two
    // characters decides.
    const Case cases[] = {{"A>B", true}, {"X#R2", true}, {"#R", true}, {"R#", false}, {"PLAIN", false}};
    for (const Case& c : cases) {
        // The lists are made anew for each text, so a refusal can only come from the text under
        // test.
        ReconciliationFieldLists lists;
        user.text = c.text;
        lists[ReconciliationRecordKind::Detail].push_back(user);
        EXPECT_EQ(!writeReconciliationLayout(lists).refusal.empty(), c.refused) << c.text;
    }

    ReconciliationFieldLists tooLong;
    ReconciliationField amount;
    amount.code = "AMT";
    amount.length = 10;
    for (int entry = 0; entry < 50; ++entry)
        tooLong[ReconciliationRecordKind::Detail].push_back(amount); // 50 entries of 10: 500, fits
    EXPECT_EQ(writeReconciliationLayout(tooLong).refusal, "");
    // One more entry in a new section costs 13 characters, 3 for the marker and 10 for the entry,
    // which brings the 500 to 513. The refusal gives the length that was reached.
    tooLong[ReconciliationRecordKind::FileTotal].push_back(amount);
    const ReconciliationLayoutText refused = writeReconciliationLayout(tooLong);
    EXPECT_NE(refused.refusal.find("513 characters"), std::string::npos) << refused.refusal;
}

} // namespace
} // namespace corlane::cormisc::testing
