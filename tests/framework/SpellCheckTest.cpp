/*
 * Checks spelling at two levels: through a form, where F7 checks the focused entry, and directly
 * on a control through `spellCheckControl`. Answers are scripted ahead; each word in doubt is
 * recorded as a question and takes the next answer, so the tests compare the questions asked and
 * the text left behind. Tests that expect questions need an installed en_US dictionary.
 */
#include "SampleWindows.h"
#include "TestProgram.h"

#include "framework/ControlSpellCheck.h"
#include "framework/SpellChecker.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace corlane::fw::testing {
namespace {

using Action = SpellAnswer::Action;

TEST(SpellCheckTest, F7ChecksTheFocusedEntryAndEndsWithTheCompletionMessage)
{
    TestProgram program;
    program.dialogs.spelling({Action::Replace, "spelling"});
    program.messages.expect("The spelling check is complete.", 1);
    program.script.on("UpdatePhoneNumber", [](WindowBase& window) {
        window.control<QLineEdit>("?PHO:Description")->setText(QStringLiteral("This is a speling test"));
        // Description has to hold the focus before the key is sent, as F7 checks only the entry
        // that has it.
        window.select("?PHO:Description");
        window.pressKey(Qt::Key_F7);
        window.press("?OK");
    });
    PhoneForm form(*program.session, program.environment);
    form.run();

    EXPECT_EQ(form.description->text(), QStringLiteral("This is a spelling test"));
    ASSERT_EQ(program.dialogs.spellQuestions().size(), 1u);
    const SpellQuestion& question = program.dialogs.spellQuestions().front();
    EXPECT_EQ(question.word, "speling");
    // The suggestions come from the dictionary, so the test asks only that "spelling" is among
    // them, not where it stands.
    EXPECT_NE(std::find(question.suggestions.begin(), question.suggestions.end(), "spelling"), question.suggestions.end());
    const Message& done = program.messages.shown().back();
    EXPECT_EQ(done.caption, "Spelling");
    EXPECT_EQ(done.icon, MessageIcon::Information);
    EXPECT_EQ(program.dialogs.remaining(), 0u);
}

TEST(SpellCheckTest, AMissingDictionaryIsSaidInsteadOfFlaggingEveryWord)
{
    TestProgram program;
    // The test's own temporary folder holds no dictionary, which makes the lookup fail whatever
    // the machine has installed.
    program.environment.setSpellFolder(program.folder.path());
    program.messages.expect("The spelling dictionary \"en_US\" is not installed.", 1);
    program.script.on("UpdatePhoneNumber", [](WindowBase& window) {
        window.control<QLineEdit>("?PHO:Description")->setText(QStringLiteral("Site office"));
        window.select("?PHO:Description");
        window.pressKey(Qt::Key_F7);
        window.press("?OK");
    });
    PhoneForm form(*program.session, program.environment);
    form.run();
    EXPECT_TRUE(program.dialogs.spellQuestions().empty());
}

class ControlSpellCheckTest : public ::testing::Test {
protected:
    SpellChecker checker{"/usr/share/hunspell", "en_US"};
    ScriptedDialogPort dialogs;
};

TEST_F(ControlSpellCheckTest, IgnoreAllPassesOverTheWordEverywhereAndCodesAreNoWords)
{
    ASSERT_TRUE(checker.available());
    QLineEdit line(QStringLiteral("Qwzx pays A123 and Qwzx can't 4th Qwzx"));
    // One answer serves all three Qwzx. A123 and 4th contain digits and raise no question, and
    // "can't" is accepted with its apostrophe.
    dialogs.spelling({Action::IgnoreAll, {}});
    EXPECT_EQ(spellCheckControl(line, checker, dialogs), SpellCheckResult::Complete);
    ASSERT_EQ(dialogs.spellQuestions().size(), 1u) << "only the first Qwzx is asked about";
    EXPECT_EQ(dialogs.spellQuestions().front().word, "Qwzx");
}

TEST_F(ControlSpellCheckTest, StopEndsTheCheckAndLeavesTheRestOfTheText)
{
    QPlainTextEdit text(QStringLiteral("Frist line\nsecnd line"));
    // Stop is the only answer scripted: it is used up on "Frist", so "secnd" on the next line is
    // never asked about.
    dialogs.spelling({Action::Stop, {}});
    EXPECT_EQ(spellCheckControl(text, checker, dialogs), SpellCheckResult::Stopped);
    EXPECT_EQ(dialogs.spellQuestions().size(), 1u);
    EXPECT_EQ(text.toPlainText(), QStringLiteral("Frist line\nsecnd line"));
}

TEST_F(ControlSpellCheckTest, ReplacementsInATextBoxKeepTheirPlaceAcrossLines)
{
    QPlainTextEdit text(QStringLiteral("Frist line\nsecnd line"));
    // "second" is one letter longer than "secnd" and lies past the line break, so its position has
    // to count the break as well.
    dialogs.spelling({Action::Replace, "First"}).spelling({Action::Replace, "second"});
    EXPECT_EQ(spellCheckControl(text, checker, dialogs), SpellCheckResult::Complete);
    EXPECT_EQ(text.toPlainText(), QStringLiteral("First line\nsecond line"));
}

TEST_F(ControlSpellCheckTest, AReadOnlyEntryHasNothingToCheck)
{
    QLineEdit line(QStringLiteral("speling"));
    line.setReadOnly(true);
    // Complete, not Stopped: the misspelt word is passed over, and no answer is scripted for it.
    EXPECT_EQ(spellCheckControl(line, checker, dialogs), SpellCheckResult::Complete);
    EXPECT_TRUE(dialogs.spellQuestions().empty());
}

} // namespace
} // namespace corlane::fw::testing
