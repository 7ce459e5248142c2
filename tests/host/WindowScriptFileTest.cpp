// Reading a window script: its blocks and actions with their line numbers, and each line that
// cannot be read refused with the file and line.

#include "host/WindowScriptFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

// The script, one line a block or action: "block LINE WINDOW", "  LINE VERB [TARGET] [VALUE]".
std::vector<std::string> shown(const WindowScriptFile& script)
{
    // A block or action that is missing, extra, out of order or given the wrong line number makes
    // this list differ from the expected one, so one vector comparison checks the whole script.
    std::vector<std::string> lines;
    for (const ScriptBlock& block : script.blocks) {
        // The line is that of the window line. For actions standing before any window line it is
        // that of the first action: a comment and a blank line followed by "select PQLIST 1" give
        // "block 3 UpdateLimList".
        lines.push_back("block " + std::to_string(block.line) + " " + block.window);
        for (const ScriptAction& action : block.actions) {
            // The verb is shown in the spelling a script uses, "double-click" or "expect-rows" for
            // instance, so the expected texts check verbName along with the reader.
            std::string line = "  " + std::to_string(action.line) + " " + std::string(verbName(action.verb));
            const ScriptVerb verb = action.verb;
            // These three verbs name no control. Clipboard carries its text in the value, printed
            // by the next condition; printing an empty target here would put a stray "[]" into
            // "close" and "wait".
            if (verb != ScriptVerb::Close && verb != ScriptVerb::Wait && verb != ScriptVerb::Clipboard)
                line += " [" + action.target + "]";
            // The brackets make blanks visible: a value quoted as "  Concrete  " must come out as
            // "[  Concrete  ]", and an empty one as "[]". The verbs that also have a column print
            // their value further down, after it.
            if (verb == ScriptVerb::Set || verb == ScriptVerb::Expect || verb == ScriptVerb::Clipboard)
                line += " [" + action.value + "]";
            // The number in row means something different from verb to verb: a list row here, but
            // a chart point, a count of rows or a number of seconds in the conditions below. The
            // word printed before or after it tells them apart.
            if (verb == ScriptVerb::Select || verb == ScriptVerb::Edit || verb == ScriptVerb::ExpectCell ||
                verb == ScriptVerb::ExpectIcon || verb == ScriptVerb::DoubleClick)
                line += " row " + std::to_string(action.row);
            // The point number of a chart travels in the row field: "click ?GRAPHCOSTBYCODEAMOUNT
            // 3" gives "[?GRAPHCOSTBYCODEAMOUNT] point 3".
            if (verb == ScriptVerb::Click)
                line += " point " + std::to_string(action.row);
            // Zero is a proper count, unlike a row or point number, which starts at 1, so it is
            // printed too: "expect-rows ?Browse:1 0" gives "count 0".
            if (verb == ScriptVerb::ExpectRows)
                line += " count " + std::to_string(action.row);
            // A row of 0 stands for a bare "wait", the one that waits for a reply. It cannot be
            // mistaken for a time, since "wait 0" is refused and times run from 1 to 600. So
            // "wait" stays "wait", while "wait 2" becomes "wait 2 seconds".
            if (verb == ScriptVerb::Wait && action.row > 0)
                line += " " + std::to_string(action.row) + " seconds";
            // A header belongs to the list as a whole, so the column follows the target with no
            // row between them.
            if (verb == ScriptVerb::ClickHeader)
                line += " [" + action.column + "]";
            // Column and value come after the row, in the order the script line has them:
            // expect-cell on row 2 gives "row 2 [Open Amount] [ 1,250.00 ]". With expect-icon the
            // value is the icon's name, and "[]" means no icon name.
            if (verb == ScriptVerb::Edit || verb == ScriptVerb::ExpectCell || verb == ScriptVerb::ExpectIcon)
                line += " [" + action.column + "] [" + action.value + "]";
            // Press, tab, shot and file meet none of the conditions after the target, so they show
            // that alone; the path of a shot or file is kept as the target. A field of a new verb
            // goes unchecked until a condition above prints it.
            lines.push_back(line);
        }
    }
    return lines;
}

// A script text paired with what shown must make of it.
struct ReadCase {
    const char* text;
    // Comments and blank lines have no entry here, yet they count in the line numbers of the
    // entries that follow.
    std::vector<std::string> expected;
};

class ReadWindowScriptTest : public ::testing::TestWithParam<ReadCase> {};

// UpdateLimList is passed as the procedure called, so that name heads the block of a text that
// starts with an action. A text that starts with a window line, such as "window UpdateImages",
// gets no such block.
TEST_P(ReadWindowScriptTest, ReadsBlocksAndActionsWithTheirLines)
{
    WindowScriptFile script;
    std::string errorText;
    // Stops the case here on a refusal and prints the reason, since comparing the blocks of an
    // unread script would tell nothing.
    ASSERT_TRUE(parseWindowScript(GetParam().text, "s.txt", "UpdateLimList", script, errorText)) << errorText;
    // The text is handed over directly and no s.txt is written: the name is a label that the
    // script keeps and that error texts begin with.
    EXPECT_EQ(script.name, "s.txt");
    EXPECT_EQ(shown(script), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadWindowScriptTest,
    ::testing::Values(
        // Actions before the first window line are for the window of the procedure called;
        // comments, blank lines and the carriage returns of a DOS file are skipped.
        ReadCase{"# Add a vendor\r\n\r\nselect PQLIST 1\r\npress Add to List\r\n"
                 "window BrowseSavedLists\n  # indented\n\tselect \"Browse:1\" 2\n  press \"Select\"\n",
                 {"block 3 UpdateLimList", "  3 select [PQLIST] row 1", "  4 press [Add to List]",
                  "block 5 BrowseSavedLists", "  7 select [Browse:1] row 2", "  8 press [Select]"}},
        // A value is the rest of the line; in quotes it keeps its blanks, "" is empty, and quotes
        // within it are its own.
        ReadCase{"window UpdateImages\nset \"List Name\" \"  Concrete  \"\nset ?IMG:Caption   Delivery   ticket  \n"
                 "set IMG:Caption \"\"\nexpect PROMPT10 He said \"hi\"\nexpect X 5\"\nclose",
                 {"block 1 UpdateImages", "  2 set [List Name] [  Concrete  ]",
                  "  3 set [?IMG:Caption] [Delivery   ticket]", "  4 set [IMG:Caption] []",
                  "  5 expect [PROMPT10] [He said \"hi\"]", "  6 expect [X] [5\"]", "  7 close"}},
        ReadCase{"tab \"Pay Rates\"\ntab General\nshot pictures/add vendor.png\nshot \" spaced.png\"\npress OK",
                 {"block 1 UpdateLimList", "  1 tab [Pay Rates]", "  2 tab [General]",
                  "  3 shot [pictures/add vendor.png]", "  4 shot [ spaced.png]", "  5 press [OK]"}},
        // A cell of a list edited in place: the list, the row, the column's header (in quotes
        // when it has blanks) and the value, which keeps its blanks in quotes.
        ReadCase{"edit ?LIST:10 2 \"Target Balance\" 1,250.00\nedit LIST:11 1 Units \" 3 \"\nedit L 3 Costs \"\"\nclose",
                 {"block 1 UpdateLimList", "  1 edit [?LIST:10] row 2 [Target Balance] [1,250.00]",
                  "  2 edit [LIST:11] row 1 [Units] [ 3 ]", "  3 edit [L] row 3 [Costs] []", "  4 close"}},
        // A bar of a chart, by its number from 1.
        ReadCase{"click ?GRAPHCOSTBYCODEAMOUNT 3\nclick \"Cost Graph\" 12\nclose",
                 {"block 1 UpdateLimList", "  1 click [?GRAPHCOSTBYCODEAMOUNT] point 3", "  2 click [Cost Graph] point 12",
                  "  3 close"}},
        // An upload's answer is waited for before the window closes.
        ReadCase{"press Upload\nwait\nclose", {"block 1 UpdateLimList", "  1 press [Upload]", "  2 wait", "  3 close"}},
        // A list's rows counted and its cells and icons read, a row double-clicked, a header
        // clicked; the path of the next file dialog, the clipboard's text, a window held.
        ReadCase{"expect-rows ?Browse:1 0\nexpect-cell ?Browse:1 2 \"Open Amount\" \" 1,250.00 \"\n"
                 "expect-icon Browse:1 1 Tag ~checkon.ico\nexpect-icon Browse:1 2 Tag \"\"\ndouble-click JobTree 3\n"
                 "click-header ?Browse:1 \"Vendor Name\"\nfile /tmp/merged files/Merged.pdf\nclipboard \"a\tb\"\n"
                 "wait 2\nclose",
                 {"block 1 UpdateLimList", "  1 expect-rows [?Browse:1] count 0",
                  "  2 expect-cell [?Browse:1] row 2 [Open Amount] [ 1,250.00 ]",
                  "  3 expect-icon [Browse:1] row 1 [Tag] [~checkon.ico]", "  4 expect-icon [Browse:1] row 2 [Tag] []",
                  "  5 double-click [JobTree] row 3", "  6 click-header [?Browse:1] [Vendor Name]",
                  "  7 file [/tmp/merged files/Merged.pdf]", "  8 clipboard [a\tb]", "  9 wait 2 seconds", "  10 close"}},
        // Blocks of one window follow each other in the order they are written.
        ReadCase{"\xEF\xBB\xBFwindow GetSavedListName\nclose\nwindow UpdateLimList\npress OK\nwindow GetSavedListName\n"
                 "press Cancel",
                 {"block 1 GetSavedListName", "  2 close", "block 3 UpdateLimList", "  4 press [OK]",
                  "block 5 GetSavedListName", "  6 press [Cancel]"}}));

// A script text that must be refused, with the complete message expected for it.
struct WrongCase {
    const char* text;
    // Compared in full, so a change of wording must be made here too. A new verb alters the list
    // in both "unknown action" entries below and in the one in WindowScriptCallTest.cpp. The text
    // starts with file and line, except where a script holds no actions: no line is at fault then,
    // and the file stands alone.
    const char* errorText;
};

class WrongWindowScriptTest : public ::testing::TestWithParam<WrongCase> {};

// Checks the result and the message; what the script holds after a refusal is left open.
TEST_P(WrongWindowScriptTest, IsRefusedWithTheFileAndLineAtFault)
{
    WindowScriptFile script;
    std::string errorText;
    // A failure here does not end the case, so a text wrongly accepted also shows what errorText
    // held.
    EXPECT_FALSE(parseWindowScript(GetParam().text, "s.txt", "UpdateLimList", script, errorText));
    EXPECT_EQ(errorText, GetParam().errorText);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrongWindowScriptTest,
    ::testing::Values(
        WrongCase{"press OK\n\n# then\nprss ADD",
                  "s.txt:4: unknown action \"prss\"; "
                  "a line is window, set, press, select, click, double-click, click-header, edit, tab, expect, expect-rows, expect-cell, expect-icon, file, clipboard, shot, close or wait"},
        WrongCase{"Press OK",
                  "s.txt:1: unknown action \"Press\"; "
                  "a line is window, set, press, select, click, double-click, click-header, edit, tab, expect, expect-rows, expect-cell, expect-icon, file, clipboard, shot, close or wait"},
        WrongCase{"select PQLIST", "s.txt:1: select needs the name of a list and a row number from 1"},
        WrongCase{"select PQLIST 0", "s.txt:1: select needs the name of a list and a row number from 1, not \"0\""},
        WrongCase{"select PQLIST 2 3", "s.txt:1: select needs the name of a list and a row number from 1, not \"2 3\""},
        WrongCase{"select", "s.txt:1: select needs the name of a list and a row number from 1"},
        WrongCase{"click GRAPH", "s.txt:1: click needs the name of a chart and a point number from 1"},
        WrongCase{"click GRAPH 0", "s.txt:1: click needs the name of a chart and a point number from 1, not \"0\""},
        WrongCase{"click GRAPH first", "s.txt:1: click needs the name of a chart and a point number from 1, not \"first\""},
        WrongCase{"edit LIST 0 Costs 5", "s.txt:1: edit needs the name of a list, a row number from 1, a column's "
                                         "header and a value, not the row \"0\""},
        WrongCase{"edit LIST Costs 5", "s.txt:1: edit needs the name of a list, a row number from 1, a column's "
                                       "header and a value, not the row \"Costs\""},
        WrongCase{"edit LIST 2 Costs", "s.txt:1: edit needs the name of a list, a row number from 1, a column's "
                                       "header and a value (\"\" for an empty one)"},
        WrongCase{"edit", "s.txt:1: edit needs the name of a list, a row number from 1, a column's header and a value"},
        WrongCase{"set CRH:REPORTTITLE", "s.txt:1: set needs a value after \"CRH:REPORTTITLE\" (\"\" for an empty one)"},
        WrongCase{"set", "s.txt:1: set needs the name of a control and a value"},
        WrongCase{"expect LOC:COUNT", "s.txt:1: expect needs a text after \"LOC:COUNT\" (\"\" for an empty one)"},
        WrongCase{"set \"List Name Concrete", "s.txt:1: the double quote before List Name Concrete is not closed"},
        WrongCase{"set \"List\"Name Concrete", "s.txt:1: a blank must follow the closing double quote of \"List\""},
        WrongCase{"set \"\" Concrete", "s.txt:1: a control's name cannot be empty"},
        WrongCase{"expect X \"abc", "s.txt:1: the double quote before abc is not closed at the end of the line"},
        WrongCase{"press", "s.txt:1: press needs the name of a button"},
        WrongCase{"press \"\"", "s.txt:1: press needs the name of a button"},
        WrongCase{"tab", "s.txt:1: tab needs the name of a tab"},
        WrongCase{"shot picture.jpg", "s.txt:1: shot needs the name of a file ending in .png"},
        WrongCase{"shot .png", "s.txt:1: shot needs the name of a file ending in .png"},
        WrongCase{"close now", "s.txt:1: close takes nothing after it"},
        WrongCase{"wait 0", "s.txt:1: wait takes nothing after it, or the seconds to hold the window, from 1 to 600, not \"0\""},
        WrongCase{"wait 601", "s.txt:1: wait takes nothing after it, or the seconds to hold the window, from 1 to 600, not \"601\""},
        WrongCase{"wait soon", "s.txt:1: wait takes nothing after it, or the seconds to hold the window, from 1 to 600, not \"soon\""},
        WrongCase{"expect-rows LIST", "s.txt:1: expect-rows needs the name of a list and a count of rows from 0"},
        WrongCase{"expect-rows LIST -1", "s.txt:1: expect-rows needs the name of a list and a count of rows from 0, not \"-1\""},
        WrongCase{"expect-cell LIST 0 Name Alder", "s.txt:1: expect-cell needs the name of a list, a row number from 1, a "
                                                   "column's header and a text, not the row \"0\""},
        WrongCase{"expect-icon LIST 1 Name", "s.txt:1: expect-icon needs the name of a list, a row number from 1, a "
                                             "column's header and an icon's name (\"\" for an empty one)"},
        WrongCase{"double-click TREE", "s.txt:1: double-click needs the name of a list and a row number from 1"},
        WrongCase{"click-header LIST", "s.txt:1: click-header needs the name of a list and a column's header"},
        WrongCase{"file", "s.txt:1: file needs the path that answers the next file dialog"},
        WrongCase{"clipboard", "s.txt:1: clipboard needs a text (\"\" for an empty one)"},
        WrongCase{"window", "s.txt:1: window takes the name of one procedure"},
        WrongCase{"window Update Lim List", "s.txt:1: window takes the name of one procedure"},
        // A block without actions would leave its window open with nobody to work it.
        WrongCase{"window BrowseSavedLists\n# nothing yet\nwindow UpdateLimList\npress OK",
                  "s.txt:1: the window BrowseSavedLists has no actions"},
        WrongCase{"press OK\nwindow BrowseSavedLists\n", "s.txt:2: the window BrowseSavedLists has no actions"},
        WrongCase{"# only a comment\n\n", "s.txt: the window script holds no actions"},
        WrongCase{"", "s.txt: the window script holds no actions"}));

// Covers what reading from disk adds to parsing: the name kept, a path that is absent or not a
// file, and a parse error that carries the path.
TEST(WindowScriptFile, ReadsAFileAndRefusesOneThatCannotBeRead)
{
    const testsupport::TempFolder folder;
    const std::filesystem::path file = folder / "add vendor.txt";
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before it is read.
    std::ofstream(file) << "select PQLIST 1\npress ADD\npress OK\n";
    WindowScriptFile script;
    std::string errorText;
    ASSERT_TRUE(readWindowScript(file, "UpdateLimList", script, errorText)) << errorText;
    // The name is the path as passed in, folder included, which is also what error messages start
    // with.
    EXPECT_EQ(script.name, file.string());
    EXPECT_EQ(shown(script), (std::vector<std::string>{"block 1 UpdateLimList", "  1 select [PQLIST] row 1",
                                                        "  2 press [ADD]", "  3 press [OK]"}));

    // Nothing was written under this name. The message has no line number, as no line was read.
    EXPECT_FALSE(readWindowScript(folder / "none.txt", "UpdateLimList", script, errorText));
    EXPECT_EQ(errorText, "cannot read the window script " + (folder / "none.txt").string() + ": there is no such file");
    // The folder exists but is a directory, so it must be told apart from a path that is absent
    // and gets its own message.
    EXPECT_FALSE(readWindowScript(folder.path(), "UpdateLimList", script, errorText));
    EXPECT_EQ(errorText, "cannot read the window script " + folder.path().string() + ": it is not a file");

    std::ofstream(file) << "select PQLIST 1\npres ADD\n";
    EXPECT_FALSE(readWindowScript(file, "UpdateLimList", script, errorText));
    // The 3 is the length of ":2:", so just the path and the line number are compared; the wording
    // after them is covered by the cases above. Should the message be shorter, substr returns what
    // there is and the comparison fails without throwing.
    EXPECT_EQ(errorText.substr(0, file.string().size() + 3), file.string() + ":2:");
}

} // namespace
} // namespace corlane::host
