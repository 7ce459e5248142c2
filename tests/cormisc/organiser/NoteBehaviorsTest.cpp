/*
 * Checks how the tick boxes of a note become the letters stored with it, and back again.
 * NoteBehaviorsOf gives the rows for a kind of note, BehaviorLetters joins the letters of the
 * tagged ones, SetNoteBehaviors stores them, and TaggedBehaviors restores the ticks.
 */
#include "cormisc/organiser/NoteBehaviors.h"
#include "cormisc/organiser/NoteRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// One set of ticks and what it must store. tagged needs one entry per row of the kind's list, in
// list order.
struct LetterCase {
    const char* kind;
    std::vector<bool> tagged;
    const char* letters;
    int hasBehaviors;
};

TEST(NoteBehaviors, TaggedRowsGiveTheirLettersInListOrder)
{
    const LetterCase cases[] = {
        // Job rows A, G, B, H, C ...: tagging A, G and C.
        {"JCHeader", {true, true, false, false, true, false, false, false, false}, "AGC", 1},
        {"JCHeader", {false, false, false, false, false, false, false, false, false}, "", 0},
        {"ARCust", {true, false, true, false}, "AC", 1},
        // The invoice's empty first row tags nothing.
        {"ARInv", {true, false}, "", 0},
        {"ARInv", {true, true}, "A", 1},
        {"POMaster", {false, true}, "A", 1},
        {"GLTrans", {}, "", 0},
    };
    for (const LetterCase& c : cases) {
        const std::vector<NoteBehavior> rows = NoteBehaviorsOf(c.kind, "");
        // The sizes must agree before the loop goes on, because the ticks are matched to the rows
        // by index.
        ASSERT_EQ(rows.size(), c.tagged.size()) << c.kind;
        data::NOTES::Record note;
        // Old letters are put in first to show that they are replaced and not added to, even when
        // nothing is tagged.
        note.Behaviors = "XYZ";
        SetNoteBehaviors(note, BehaviorLetters(rows, c.tagged));
        EXPECT_EQ(note.Behaviors.str(), c.letters) << c.kind;
        EXPECT_EQ(note.HasBehaviors, c.hasBehaviors) << c.kind;
        // A tick on a row without a letter is not stored and so cannot come back. For the invoice,
        // ticks of true, false store no letter and are expected back as false, false.
        EXPECT_EQ(TaggedBehaviors(rows, c.letters), c.tagged.empty() ? c.tagged : [&] {
            std::vector<bool> expected = c.tagged;
            for (std::size_t i = 0; i < rows.size(); ++i)
                expected[i] = expected[i] && rows[i].letter != 0;
            return expected;
        }()) << c.kind;
    }
}

TEST(NoteBehaviors, TheItemNotesLastRowNamesTheCompanysSalesOrderWord)
{
    struct Case {
        const char* word;
        const char* text;
    };
    // The word arrives padded with blanks, which are cut before the plural s is added. A blank
    // word falls back to Sales Order.
    const Case cases[] = {{"Work Order          ", "Display this message when entering Work Orders"},
                          {"", "Display this message when entering Sales Orders"},
                          {"   ", "Display this message when entering Sales Orders"}};
    for (const Case& c : cases) {
        const std::vector<NoteBehavior> rows = NoteBehaviorsOf("INMaster", c.word);
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_EQ(rows[5].letter, 'F');
        EXPECT_EQ(rows[5].text, c.text);
    }
}

// The empty row has letter 0, and the real choice is at index 1, so code must not take the first
// row for a behavior.
TEST(NoteBehaviors, TheInvoiceListStartsWithAnEmptyRow)
{
    const std::vector<NoteBehavior> rows = NoteBehaviorsOf("ARInv", "");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].letter, 0);
    EXPECT_EQ(rows[0].text, "");
    EXPECT_EQ(rows[1].text, "Print this note on reprinted invoice");
}

} // namespace
} // namespace corlane::cormisc
