// The attachments preview of the G/L summary: the symbol of a document kind or the picture's own
// file, the no-photo symbol for a picture that cannot be had, and where a picture stands in the
// preview's frame.

#include "cormisc/overview/accounting/JournalAttachmentPreview.h"

#include "cordata/TestCompany.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

TEST(JournalAttachmentPreviewTest, ShowsADocumentsSymbolOrThePictureItself)
{
    data::testing::TestCompany company;
    const std::filesystem::path photo = company.folders().furniture / "site.jpg";
    std::ofstream(photo) << "picture";
    struct Case {
        const char* kind;
        std::string filename;
        JournalAttachmentPreview shown;
    };
    const std::vector<Case> cases = {
        {"PDF", photo.string(), {"~pdf.png", ""}},
        {"DOC", "", {"~worddoc.png", ""}},
        {"XL", "", {"~xldoc.png", ""}},
        {"PPT", "", {"~ppdoc.png", ""}},
        {"TXT", "", {"~textfile.png", ""}},
        {"WebPage", "", {"~web.png", ""}},
        {"Other", "", {"~OtherFile.png", ""}},
        {"Bitmap", photo.string(), {"", photo.string()}},
        {"Bitmap", (company.folders().furniture / "gone.jpg").string(), {"~nophoto.gif", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.filename);
        data::IMAGES::Record row{};
        row.Type = "GLTGrpP";
        row.ImageType = c.kind;
        row.Filename = c.filename;
        const JournalAttachmentPreview preview = journalAttachmentPreview(company.session(), row);
        EXPECT_EQ(preview.icon, c.shown.icon);
        EXPECT_EQ(preview.pictureFile, c.shown.pictureFile);
    }
}

TEST(JournalAttachmentPreviewTest, FitsThePictureIntoTheFrame)
{
    const PreviewRect frame{10, 20, 200, 100}; // with 200 of height to fill
    struct Case {
        int width;
        int height;
        PreviewRect shown;
    };
    for (const Case& c : std::vector<Case>{
             {100, 50, {60, 95, 100, 50}},   // fits: centred both ways
             {400, 100, {10, 95, 200, 50}},  // too wide: the frame's width
             {100, 400, {85, 20, 50, 200}},  // too tall: the height left
             {800, 800, {10, 20, 200, 200}}, // both: the height first, then it fits the width
         }) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(fitJournalPreview(c.width, c.height, 200, frame), c.shown);
    }
}

} // namespace
} // namespace corlane::cormisc
