// The composer's rules as tables of cases: the modes and the recipient a caller names, the From
// check, the header check, the merge fields, the quotes and the attachment lists and kinds.

#include "cormisc/frame/attachments/AttachmentFileKinds.h"
#include "cormisc/organiser/EmailComposer.h"

#include <gtest/gtest.h>

namespace corlane::cormisc {
namespace {

TEST(EmailComposer, TheModeAndRecipientComeFromTheCallersText)
{
    struct Case {
        const char* filter;
        char mode;
        bool fileCabinet;
        const char* to;
    };
    // Blanks before "Email FileCabinet" don't matter. The comma in "Lee, Ann" is dropped from the
    // recipient, and a text that matches no mode gives a blank.
    const Case cases[] = {
        {"Email to Lee, Ann <ann@x.com>", 'X', false, "Lee Ann <ann@x.com>"},
        {"Email to Ann Lee <ann@x.com>", 'X', false, "Ann Lee <ann@x.com>"},
        {"Email to ann@x.com", 'X', false, "ann@x.com"},
        {"  Email FileCabinet", 'X', true, ""},
        {"Email FileCabinet", 'X', true, ""},
        {"Resend", 'R', false, ""},
        {"Forward", 'F', false, ""},
        {"Print", ' ', false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(emailModeOf(c.filter), c.mode) << c.filter;
        EXPECT_EQ(isFileCabinetMode(c.filter), c.fileCabinet) << c.filter;
        // Only a mode X text that isn't the file cabinet's names a recipient; in the other rows
        // the last column is a filler and is not compared.
        if (c.mode == 'X' && !c.fileCabinet) {
            EXPECT_EQ(recipientOfFilter(c.filter), c.to) << c.filter;
        }
    }
    // "Email to " takes nine characters, so the recipient starts at the tenth. At most 200 are
    // taken, and the last 50 of the 250 letters are cut off.
    EXPECT_EQ(recipientOfFilter("Email to " + std::string(250, 'a')).size(), 200u) << "characters 10 to 209";
}

TEST(EmailComposer, AForwardGetsFwOnceOnly)
{
    // The prefix is recognised by "FW:" in capitals, with or without a blank after it. "Fw:"
    // doesn't count and gets a second prefix.
    EXPECT_EQ(forwardSubject("Statement for May"), "FW: Statement for May");
    EXPECT_EQ(forwardSubject("FW: Statement for May"), "FW: Statement for May");
    EXPECT_EQ(forwardSubject("FW:Statement"), "FW:Statement");
    EXPECT_EQ(forwardSubject("Fw: lower"), "FW: Fw: lower");
}

TEST(EmailComposer, TheSenderNameAndFromText)
{
    // An empty middle initial leaves a single blank between the names, and a given one gets a full
    // stop. Without an address, fromText adds no angle brackets.
    EXPECT_EQ(senderName("Ann", "", "Lee"), "Ann Lee");
    EXPECT_EQ(senderName("Ann", "M", "Lee"), "Ann M. Lee");
    EXPECT_EQ(fromText("Ann Lee", "ann@x.com"), "Ann Lee <ann@x.com>");
    EXPECT_EQ(fromText("Ann Lee", ""), "Ann Lee");
}

TEST(EmailComposer, TheFromCheck)
{
    struct Case {
        const char* from;
        bool valid;
    };
    const Case cases[] = {
        {"Ann Lee <ann@x.com>", true},
        {"ann@x.com", true},
        {"ann.lee@mail.x-y.co.uk", true},
        {"Ann Lee", false},         // a name alone holds a blank
        {"a@bcde", true},           // the group's dot matches any character
        {"a@bcd", false},          // a group and its character leave one letter
        {"a@bc", false},
        {"Ann Lee <ann@x>", false},
        {"Ann Lee <ann x@x.com>", false},
        {"Lee, Ann <ann@x.com>", true}, // passes the pattern; the comma check refuses it
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fromAddressValid(c.from), c.valid) << c.from;
}

TEST(EmailComposer, HeaderFieldsWithLineBreaksAreNamed)
{
    // An empty result means that all four fields can be used. A line break in a field would end
    // its header line and turn the rest into a header of its own, such as the Bcc here. A lone CR
    // or LF counts as much as the pair.
    EXPECT_EQ(headerFieldWithLineBreak("a@x.com", "b@y.com", "", "Hello"), "");
    EXPECT_EQ(headerFieldWithLineBreak("a@x.com\r\nBcc: e@v.il", "b@y.com", "", "Hello"), "From");
    EXPECT_EQ(headerFieldWithLineBreak("a@x.com", "b@y.com\n", "", "Hello"), "To");
    EXPECT_EQ(headerFieldWithLineBreak("a@x.com", "b@y.com", "c@z.com\r", "Hello"), "CC");
    EXPECT_EQ(headerFieldWithLineBreak("a@x.com", "b@y.com", "", "Hello\r\nBcc: e@v.il"), "Subject");
}

TEST(EmailComposer, MergeFields)
{
    const Date may5 = makeDate(5, 5, 2027);
    struct Case {
        const char* text;
        const char* merged;
    };
    // Names must match in case, so {date} stays, as does the unknown {Total}. A brace that is
    // never closed is kept as text, and an empty pair doesn't stop the search for later fields.
    // The blanks trailing the user name passed below are dropped before it is put in.
    const Case cases[] = {
        {"{User Name} {Date} {Total} {date}", "Ann Lee 05/05/27 {Total} {date}"},
        {"Dear Bob, {User Name} writes", "Dear Bob, Ann Lee writes"},
        {"Open { brace and no close", "Open { brace and no close"},
        {"{Date} then { left open", "05/05/27 then { left open"},
        {"{}{Date}", "{}05/05/27"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mergeFields(c.text, "Ann Lee   ", may5), c.merged) << c.text;
    EXPECT_EQ(mergeFields("{User Name}", "", may5), "{User Name}") << "a blank value leaves the name";
}

TEST(EmailComposer, TypographicQuotesBecomeStraight)
{
    // The last character is not a quote and must come through unchanged. When editing these
    // literals, note that a hex escape takes in every hex digit after it, so the letter that
    // follows one must not be a to f.
    EXPECT_EQ(straightenQuotes("\xE2\x80\x9CIt\xE2\x80\x99s\xE2\x80\x9D \xE2\x80\x98ok\xE2\x80\x99 \xE2\x80\x93"),
              "\"It's\" 'ok' \xE2\x80\x93");
}

TEST(EmailComposer, AttachmentListsAndKinds)
{
    // The blank after the comma belongs to the separator and not to the second path.
    EXPECT_EQ(attachmentFiles("/a/x.pdf, /b/y.jpeg"),
              (std::vector<std::filesystem::path>{"/a/x.pdf", "/b/y.jpeg"}));
    EXPECT_EQ(appendAttachments("", {"/a/x.pdf", "/b/y.jpeg"}), "/a/x.pdf, /b/y.jpeg");
    EXPECT_EQ(appendAttachments("/a/x.pdf", {"/b/y.jpeg"}), "/a/x.pdf, /b/y.jpeg");
    // A single name is logged bare, and quotes appear only from two names on.
    // loggedAttachmentNames therefore has to read both forms.
    EXPECT_EQ(loggedAttachmentList({"/a/x.pdf"}), "/a/x.pdf");
    EXPECT_EQ(loggedAttachmentList({"/a/x.pdf", "/b/y.jpeg"}), "\"/a/x.pdf\", \"/b/y.jpeg\"");
    // The names are split whole, however long.
    const std::string longName = "/" + std::string(200, 'n') + ".pdf";
    EXPECT_EQ(loggedAttachmentNames("\"" + longName + "\", \"/b/y.jpeg\""),
              (std::vector<std::string>{longName, "/b/y.jpeg"}));
    EXPECT_EQ(loggedAttachmentNames(longName), std::vector<std::string>{longName});
    // An empty list gives no names at all, not one empty name.
    EXPECT_TRUE(loggedAttachmentNames("").empty());

    struct Case {
        const char* file;
        const char* kind;
    };
    // The kind follows the last extension, whatever its case: "scan.TIFF" is a Bitmap, and
    // "archive.tar.gz" is judged by "gz" and is Other. In "/a.b/file" the dot belongs to the
    // folder, so the file has no extension.
    const Case kinds[] = {
        {"/a/Statement.pdf", "PDF"}, {"/a/site.jpeg", "Bitmap"}, {"/a/book.xlsx", "XL"}, {"/a/README", "Other"},
        {"/a/scan.TIFF", "Bitmap"},  {"/a/x.gif", "Bitmap"},     {"/a/x.bmp", "Bitmap"}, {"/a/letter.docx", "DOC"},
        {"/a/deck.pptx", "PPT"},     {"/a/notes.txt", "TXT"},    {"/a/page.html", "WebPage"},
        {"/a.b/file", "Other"},      {"/a/archive.tar.gz", "Other"},
    };
    for (const Case& c : kinds)
        EXPECT_EQ(emailAttachmentKind(c.file), c.kind) << c.file;
}

} // namespace
} // namespace corlane::cormisc
