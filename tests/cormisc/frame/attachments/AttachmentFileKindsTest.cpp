// What the attachments form reads off a file's name: the dialog's letter and filter, the
// document kind, the caption, and the files a file dialog answered.

#include "cormisc/frame/attachments/AttachmentFileKinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// Checks the rules that turn a file's name into a letter, a dialog filter, a document kind and a
// caption, and that split a file dialog's answer into paths. The letter looks at two characters
// after the first dot of the name, while the kind goes by the extension, so both can judge one
// file differently. The letter in turn decides which group leads the dialog's filter. Most tests
// are tables of cases, so a new rule usually needs just another row.
TEST(AttachmentFileKinds, TheLetterComesFromTheTwoCharactersAfterTheNamesFirstDot)
{
    const struct {
        const char* path;
        char letter;
    } cases[] = {
        {"C:\\Scans\\quote.doc", 'D'},      {"/scans/quote.DOCX", 'D'},  {"/scans/costs.xlsx", 'S'},
        {"/scans/inv.pdf", 'P'},            {"/scans/page.htm", 'W'},    {"/scans/form.php", 'W'},
        {"/scans/deck.pptx", 'A'},          {"/scans/notes.txt", 'A'},   {"/scans/plan.jpg", 'I'},
        {"/scans/README", 'I'},             {"/scans/inv.2024.pdf", 'I'}, // "20" after the first dot
        {"/home/j.smith/inv.pdf", 'P'},     // a dot in a folder's name does not decide
        {"C:\\Users\\j.smith\\deck.ppt", 'A'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(attachmentTypeLetter(c.path), c.letter) << c.path;
}

// The usual order is images, PDF, documents, spreadsheets, web, all, and a letter moves its own
// group to the front. W differs: it also brings "All Files" forward to second place. A letter
// without a group gives an empty filter.
TEST(AttachmentFileKinds, EachLetterPutsItsGroupFirst)
{
    const std::string images = "Images|*.tif;*.bmp;*.jpg;*.gif";
    const std::string pdf = "PDF Files|*.pdf";
    const std::string documents = "Document Files|*.doc";
    const std::string sheets = "Spreadsheets|*.xl*";
    const std::string web = "Web Pages|*.htm*;*.php";
    const std::string all = "All Files|*.*";
    const auto join = [](const std::vector<std::string>& groups) {
        std::string text;
        for (const std::string& group : groups)
            text += (text.empty() ? "" : "|") + group;
        return text;
    };
    EXPECT_EQ(attachmentDialogFilter('I'), join({images, pdf, documents, sheets, web, all}));
    EXPECT_EQ(attachmentDialogFilter('P'), join({pdf, images, documents, sheets, web, all}));
    EXPECT_EQ(attachmentDialogFilter('D'), join({documents, images, pdf, sheets, web, all}));
    EXPECT_EQ(attachmentDialogFilter('S'), join({sheets, images, pdf, documents, web, all}));
    EXPECT_EQ(attachmentDialogFilter('A'), join({all, images, pdf, documents, sheets, web}));
    EXPECT_EQ(attachmentDialogFilter('W'), join({web, all, images, pdf, documents, sheets}));
    EXPECT_EQ(attachmentDialogFilter('X'), "");
    EXPECT_EQ(attachmentDialogFilter(' '), "");
}

// Case and trailing blanks do not matter. The two columns differ for .htm and .html, which are
// "WebPage" when retrieved and "Other" when refreshed. A .php file is "Other" in both, although
// its letter is W.
TEST(AttachmentFileKinds, TheDocumentKindComesFromTheExtension)
{
    const struct {
        const char* file;
        const char* retrieved; // retrieved or dropped
        const char* refreshed;
    } cases[] = {
        {"/s/inv.pdf", "PDF", "PDF"},      {"/s/inv.PDF", "PDF", "PDF"},       {"/s/a.tif", "Bitmap", "Bitmap"},
        {"/s/a.tiff", "Bitmap", "Bitmap"}, {"/s/a.bmp", "Bitmap", "Bitmap"},   {"/s/a.JPG", "Bitmap", "Bitmap"},
        {"/s/a.gif", "Bitmap", "Bitmap"},  {"/s/a.png", "Other", "Other"},     {"/s/a.doc", "DOC", "DOC"},
        {"/s/a.docx", "DOC", "DOC"},       {"/s/a.ppt", "PPT", "PPT"},         {"/s/a.pptx", "PPT", "PPT"},
        {"/s/a.txt", "TXT", "TXT"},        {"/s/a.xls", "XL", "XL"},           {"/s/a.xlsx", "XL", "XL"},
        {"/s/a.htm", "WebPage", "Other"},  {"/s/a.html", "WebPage", "Other"},  {"/s/a.php", "Other", "Other"},
        {"/s/README", "Other", "Other"},   {"/s/a.pdf   ", "PDF", "PDF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(attachmentDocumentKind(c.file, true), c.retrieved) << c.file;
        EXPECT_EQ(attachmentDocumentKind(c.file, false), c.refreshed) << c.file;
    }
}

// Both kinds of slash end the folder part. Trailing blanks are dropped, but those inside the name
// stay.
TEST(AttachmentFileKinds, TheCaptionIsTheNameWithoutItsFolder)
{
    EXPECT_EQ(attachmentFileCaption("C:\\Scans\\Invoice 20417.pdf"), "Invoice 20417.pdf");
    EXPECT_EQ(attachmentFileCaption("/home/pat/scans/plan.jpg  "), "plan.jpg");
    EXPECT_EQ(attachmentFileCaption("plan.jpg"), "plan.jpg");
}

// An answer without a bar is one full path. With bars, the first part is the folder and the rest
// are names in it, so "/scans|a.pdf" stands for "/scans/a.pdf". When the flag is true, the first
// file alone is taken, and an empty answer gives no files.
TEST(AttachmentFileKinds, ADialogsAnswerGivesOneOrSeveralFiles)
{
    using Files = std::vector<std::string>;
    EXPECT_EQ(attachmentDialogFiles("/scans/a.pdf", false), Files{"/scans/a.pdf"});
    EXPECT_EQ(attachmentDialogFiles("/scans|a.pdf|b c.txt|d.jpg", false),
              (Files{"/scans/a.pdf", "/scans/b c.txt", "/scans/d.jpg"}));
    EXPECT_EQ(attachmentDialogFiles("/scans|a.pdf|b c.txt|d.jpg", true), Files{"/scans/a.pdf"});
    EXPECT_EQ(attachmentDialogFiles("", false), Files{});
}

} // namespace
} // namespace corlane::cormisc
