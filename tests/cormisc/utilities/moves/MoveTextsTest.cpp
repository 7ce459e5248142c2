// The texts and keys of the history moves, case by case: the move's confirmation number, the
// Distribution column of its transaction list, the report's lines and titles,
// the keys of compact cost codes and the From side of a cost-code pair.

#include "cormisc/posting/engine/ConfirmationNumber.h"
#include "cormisc/utilities/moves/CodePairs.h"
#include "cormisc/utilities/moves/HistoryMoveData.h"
#include "cormisc/utilities/moves/MoveKeys.h"
#include "cormisc/utilities/moves/MoveListTexts.h"
#include "cormisc/utilities/moves/PrintMovedTransactions.h"
#include "runtime/Dates.h"
#include "runtime/FixedRuntimeContext.h"
#include "runtime/ScriptedMessagePort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace move_texts_test {

TEST(MoveTextsTest, TheMovesNumberAtFivePastTwoOnTheThirdOfFebruary2025)
{
    struct Case {
        std::vector<int> random;
        const char* number;
    };
    // Two random draws are scripted, the first for the second character and the second for the
    // last. Values from 10 up become letters: 10 is A and 35 is Z. Between them stand 25 for the
    // year, 2 for the month, 3 for the day, E for hour 14 and 05 for the minute, so draws of 1 and
    // 35 give "E12523E05Z".
    for (const Case& c : {Case{{1, 35}, "E12523E05Z"}, Case{{35, 1}, "EZ2523E051"}, Case{{10, 9}, "EA2523E059"}}) {
        ScriptedMessagePort port;
        // A new context for each case, so that no scripted draw is left over from the one before.
        FixedRuntimeContext context(port);
        context.setToday(makeDate(2, 3, 2025));
        context.setClock(14 * 360000 + 5 * 6000 + 1);
        context.scriptRandom(c.random);
        EXPECT_EQ(drawConfirmationNo(context, false, 1), c.number);
    }
    // Unscripted, the random digits of a move's number are never "0".
    ScriptedMessagePort port;
    FixedRuntimeContext context(port, 7);
    context.setToday(makeDate(2, 3, 2025));
    // The draws are not scripted here, so many numbers are tried to give a zero the chance to turn
    // up.
    for (int draw = 0; draw < 500; ++draw) {
        const std::string number = drawConfirmationNo(context, false, 1);
        // The length is asserted first because the next lines index the second and the tenth
        // character.
        ASSERT_EQ(number.size(), 10u);
        EXPECT_NE(number[1], '0') << number;
        EXPECT_NE(number[9], '0') << number;
    }
}

TEST(MoveTextsTest, TheDistributionColumnNamesWhatTheLineIsPostedTo)
{
    struct Case {
        const char* kind;
        const char* journal;
        const char* text;
    };
    // For a job line the journal decides the text: S/J is a billing, C/R a receipt, and G/J names
    // the code. A line without a subsidiary and one marked "N" both fall back to the account.
    for (const Case& c : {Case{"I", "G/J", "Inventory"}, Case{"J", "S/J", "Job 100 Billing"},
                          Case{"J", "C/R", "Job 100 Receipt"}, Case{"J", "G/J", "Job 100  Code CONCL2"},
                          Case{"E", "E/J", "Equip. EQ1  Cat. FUEL"}, Case{"", "G/J", "Account 6120"},
                          Case{"N", "G/J", "Account 6120"}}) {
        // Each record carries a job, a unit and an account at once, so the text can be right only
        // if it is chosen by subsidiary and journal and not by which fields are filled.
        data::GLTRANS::Record line;
        line.SubsidiaryID = c.kind;
        line.JournalID = c.journal;
        line.JobID = "100";
        line.CodeTypeGroup = "CONCL2";
        line.EquipmentID = "EQ1";
        line.CostCategory = "FUEL";
        line.AccountNumber = "6120";
        EXPECT_EQ(transDescription(line), c.text) << c.kind << c.journal;
    }
}

TEST(MoveTextsTest, TheReportLineShowsTheSignedFiguresAndTheDistribution)
{
    struct Case {
        const char* kind;
        bool debit;
        const char* amount;
        const char* quantity;
        const char* subsidiary;
        const char* amountText;
        const char* quantityText;
    };
    // A credit turns both figures negative. The quantity is rounded to two places with halves away
    // from zero, so 1.125 on a credit shows as -1.13, and a zero quantity is left blank. Thousands
    // get a comma.
    for (const Case& c : {Case{"J", true, "100.00", "2.5", "J 100 CONCL2", "100.00", "2.50"},
                          Case{"E", false, "40.00", "1.125", "E EQ1 FUEL", "-40.00", "-1.13"},
                          Case{"N", true, "1234.50", "0", "None", "1,234.50", ""},
                          Case{"", false, "0.10", "0", "None", "-0.10", ""}}) {
        MovedLine line;
        line.journalId = "G/J";
        line.journalNo = 12;
        line.lineNo = 3;
        line.subsidiaryId = c.kind;
        line.jobId = "100";
        line.costCode = "CONC";
        line.costType = "L";
        line.groupCode = "2";
        line.equipmentId = "EQ1";
        line.costCategory = "FUEL";
        line.debit = c.debit;
        // The parsed result is dereferenced without a check, so the amounts and quantities in the
        // cases must be valid numbers.
        line.amount = *Decimal::parse(c.amount);
        line.quantity = *Decimal::parse(c.quantity);
        const MovedLineTexts texts = movedLineTexts(line);
        EXPECT_EQ(texts.journal, "G/J 12-3");
        EXPECT_EQ(texts.subsidiary, c.subsidiary);
        EXPECT_EQ(texts.amount, c.amountText);
        EXPECT_EQ(texts.quantity, c.quantityText);
    }
}

TEST(MoveTextsTest, TheReportTitleNamesTheMove)
{
    struct Case {
        char type;
        std::uint8_t codes;
        std::uint8_t categories;
        const char* title;
    };
    // Only a move without multiple codes or categories names both sides. A count of 1 or 2 codes
    // gives the same general title, so any difference between those two is not visible in it.
    for (const Case& c : {Case{'G', 0, 0, "Transactions Moved From Account 6120 To Account 6100"},
                          Case{'J', 0, 0, "Transactions Moved From Job 100 To Job 200"},
                          Case{'J', 1, 0, "Transactions Moved to a new Job and Cost Code"},
                          Case{'J', 2, 0, "Transactions Moved to a new Job and Cost Code"},
                          Case{'E', 0, 0, "Transactions Moved From Equipment EQ1 To Equipment EQ2"},
                          Case{'E', 0, 1, "Transactions Moved to a new Equipment Unit and Cost Category"}}) {
        // Both sides of all three kinds of move are filled in, so the move type alone has to pick
        // the right pair.
        HistoryMoveData data;
        data.MoveType = c.type;
        data.MultipleCodes = c.codes;
        data.MultipleCategories = c.categories;
        data.AccountFrom = "6120";
        data.AccountTo = "6100";
        data.JobFrom = "100";
        data.JobTo = "200";
        data.EquipmentFrom = "EQ1";
        data.EquipmentTo = "EQ2";
        EXPECT_EQ(movedTransactionsTitle(data), c.title);
    }
    MovedTrans entry;
    entry.TQJobFrom = "100";
    entry.TQCodeFrom = "CONCL2";
    // The From side comes from the queue entry, while the To side is passed in separately.
    EXPECT_EQ(movedTransactionsHeading(entry, "200", "FORMM1", 'J'),
              "Transactions moved from Job 100, Code CONCL2 to Job 200, Code FORMM1");
    // The file name drops the first character of the confirmation number and adds a 1:
    // "E12523E05Z" becomes "12523E05Z1.pdf".
    EXPECT_EQ(movedTransactionsPdf("/pdf", "E12523E05Z").string(), "/pdf/12523E05Z1.pdf");
}

TEST(MoveTextsTest, ACompactCodeKeysItsBudgetAndItsLines)
{
    struct Case {
        const char* job;
        const char* compact;
        int length;
        const char* key;
    };
    // The length tells where the cost code ends: with 6, "03-300M" splits into "03-300" and "M".
    // The code is padded to ten characters and the rest follows, however long, as "L123" shows.
    // Ten zeros are kept whole even though the length is 4.
    for (const Case& c : {Case{"200", "CONCL", 4, "200       CONC      L"}, Case{"200", "CONCL2", 4, "200       CONC      L2"},
                          Case{"200", "03-300M", 6, "200       03-300    M"}, Case{"100", "0000000000", 4, "100       0000000000"},
                          Case{"100", "CONCL123", 4, "100       CONC      L123"}})
        EXPECT_EQ(jobCodeKey(c.job, c.compact, c.length), c.key) << c.compact;
    data::GLTRANS::Record line;
    putLineOnJobCode(line, "200", "0000000000", 4);
    EXPECT_EQ(line.CostCode.clip(), "0000000000");
    // A line put on the job itself has no cost type and no group.
    EXPECT_TRUE(line.CostType.empty() && line.GroupCode.empty());
    EXPECT_EQ(line.SubsidiaryCode.clip(), "200       0000000000");
    // The category has eleven characters and is cut to ten, in the field and in the key alike, so
    // the two still agree. The record was on a job before, and its subsidiary code is replaced.
    putLineOnEquipment(line, "EQ1", "FUELANDOILS");
    EXPECT_EQ(line.CostCategory.clip(), "FUELANDOIL");
    EXPECT_EQ(line.SubsidiaryCode.clip(), "EQ1       FUELANDOIL");
}

TEST(MoveTextsTest, ThePairsFromSideJoinsCodeTypeAndGroup)
{
    struct Case {
        const char* code;
        const char* type;
        const char* group;
        const char* mask;
        const char* key;
    };
    // The mask joins the parts as they are, while the key pads the job and the code to ten
    // characters. An empty group adds nothing to either, and ten zeros with no type or group give
    // the job-level key.
    for (const Case& c : {Case{"CONC", "L", "2", "CONCL2", "100       CONC      L2"},
                          Case{"CONC", "L", "", "CONCL", "100       CONC      L"},
                          Case{"0000000000", "", "", "0000000000", "100       0000000000"}}) {
        CodePair pair;
        pair.CQJobFrom = "100";
        pair.CQCodeFrom = c.code;
        pair.CQTypeFrom = c.type;
        pair.CQGroupFrom = c.group;
        EXPECT_EQ(codePairMask(pair), c.mask);
        EXPECT_EQ(codePairFromKey(pair), c.key);
    }
}

} // namespace move_texts_test
} // namespace corlane::cormisc::testing
