/*
 * Checks how files are attached to an owner, which is named by a type and a numeric id. The first
 * tests call plain functions that need no database: the document kind, the caption, the question
 * asked on a drop and the place of the preview. The later ones share a fixture with a small
 * company, a user who may edit attachments and two real files; they attach the files, then read
 * the IMAGES rows back. An insert fault may be armed along the way, and the fixture disarms it at
 * the end.
 */
#include "cormisc/overview/common/OwnerAttachments.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/USERFILE.h"
#include "tests/cordata/TestCompany.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace corlane::cormisc {
namespace {

// Only what follows the last dot of the last path part counts, in either case: "a.pdf.gif" is a
// Bitmap. The dot in the folder "scans.v2" must not be taken for an extension, with slashes or
// backslashes, so README is "Other", as are extensions without a kind of their own, such as png
// and rtf.
TEST(OwnerAttachments, TheDocumentKindComesFromTheBareNamesExtension)
{
    struct Case {
        const char* path;
        const char* kind;
    };
    const std::vector<Case> cases = {
        {"/scans/INVOICE.PDF", "PDF"},  {"/scans/photo.jpeg", "Bitmap"}, {"/scans/photo.JPEG", "Bitmap"},
        {"/scans/photo.png", "Other"},  {"/scans/sheet.xlsx", "XL"},     {"/scans/page.html", "WebPage"},
        {"/scans/letter.doc", "DOC"},   {"/scans/deck.ppt", "PPT"},      {"/scans/notes.txt", "TXT"},
        {"/scans/letter.rtf", "Other"}, {"/scans.v2/README", "Other"},   {"C:\\scans.v2\\README", "Other"},
        {"/scans/scan.tif", "Bitmap"},  {"/scans/a.pdf.gif", "Bitmap"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ownerAttachmentKind(c.path), c.kind) << c.path;
}

// "S" picks the owner's described caption; "F" and an empty setting both give the file's name
// without its folder.
TEST(OwnerAttachments, TheCaptionIsTheFilesNameUnlessTheSettingSaysOtherwise)
{
    AttachmentOwner owner{"APInv", 77, "Invoice #A1 from Vendor (10) Harbor Steel Supply", "to this invoice?"};
    EXPECT_EQ(ownerAttachmentCaption(owner, "/scans/bill, final.pdf", "F"), "bill, final.pdf");
    EXPECT_EQ(ownerAttachmentCaption(owner, "/scans/bill.pdf", ""), "bill.pdf");
    EXPECT_EQ(ownerAttachmentCaption(owner, "/scans/bill.pdf", "S"), "Invoice #A1 from Vendor (10) Harbor Steel Supply");
    // A described caption is cut at 50 characters: 60 go in and the first 50 come out.
    owner.describedCaption = std::string(60, 'x');
    EXPECT_EQ(ownerAttachmentCaption(owner, "/scans/bill.pdf", "S"), std::string(50, 'x'));
}

TEST(OwnerAttachments, TheDropQuestionCountsTheFilesNotTheCommas)
{
    EXPECT_EQ(ownerAttachDropQuestion(1, "to this invoice?"), "Would you like to attach this file|to this invoice?");
    EXPECT_EQ(ownerAttachDropQuestion(2, "to this vendor?"), "Would you like to attach these files|to this vendor?");
}

TEST(OwnerAttachments, ThePreviewIsMadeSmallerAndCentred)
{
    struct Case {
        PictureSize picture;
        int windowHeight;
        PreviewPlacement placed;
    };
    // Left, top, width and height of the box, then the window height it was laid out for. Extra
    // window height goes to the box: at 350 it is 125 + 100 = 225 high.
    const PreviewBox box{220, 118, 174, 125, 250};
    // One scale serves both sides, never above 1, and fractions are dropped. For 400x100 the width
    // decides: 174/400 gives 174x43, placed at 118 + (125 - 43) / 2 = 159. In the taller window
    // 200x250 is also held by the width, 174x217, at 118 + (225 - 217) / 2 = 122.
    const std::vector<Case> cases = {
        {{200, 250}, 250, {257, 118, 100, 125}}, // 37 right of the box's left edge
        {{100, 50}, 250, {257, 155, 100, 50}},   // kept, centred both ways
        {{400, 100}, 250, {220, 159, 174, 43}},  // wide: the box's width, centred vertically
        {{200, 250}, 350, {220, 122, 174, 217}}, // a taller window leaves the picture more height
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitOwnerPreview(c.picture, box, c.windowHeight), c.placed)
            << c.picture.width << "x" << c.picture.height << " in " << c.windowHeight;
}

class OwnerAttachmentRows : public ::testing::Test {
protected:
    OwnerAttachmentRows()
    {
        company.globals.DATAPATH = company.folders().data.string();
        company.globals.INIPATH = company.folders().data.string();
        company.globals.APPDATAFOLDER = (company.folders().furniture / "appdata").string();
        company.context.setToday(makeDate(6, 15, 2024));
        company.globals.USERID = "DEM";
        // The right to attach is read from the row of the current user, so this row must exist
        // before a test attaches anything.
        data::Table<data::USERFILE>& users = company.session().access<data::USERFILE>();
        EXPECT_EQ(users.open(), 0);
        users.clear();
        users.rec().UserID = "DEM";
        users.rec().EditAttachments = 1;
        EXPECT_EQ(users.insert(), 0);
        // The comma in the second name would split it if the list were ever joined and parted on
        // commas. Tests refer to the files by their order here.
        for (const char* name : {"first.pdf", "second, with comma.txt"}) {
            const std::filesystem::path file = company.folders().furniture / name;
            std::ofstream(file) << "document " << name;
            files.push_back(file.string());
        }
    }
    // The fault is armed without naming a session, so one left armed could reach the tests that
    // follow.
    ~OwnerAttachmentRows() override { data::disarmFault(); }

    // Each call starts again from the first stored row. The records are copied out because the
    // table has one buffer, which the next read overwrites.
    std::vector<data::IMAGES::Record> rows()
    {
        std::vector<data::IMAGES::Record> read;
        data::Table<data::IMAGES>& images = company.session().access<data::IMAGES>();
        EXPECT_EQ(images.open(), 0);
        EXPECT_EQ(images.setStored(), 0);
        while (images.tryNext() == 0)
            read.push_back(images.rec());
        return read;
    }

    data::testing::TestCompany company;
    AttachmentOwner owner{"APInv", 77, "Invoice", "to this invoice?"};
    std::vector<std::string> files;
};

TEST_F(OwnerAttachmentRows, EachFileOfTheListBecomesARowInOrder)
{
    EXPECT_FALSE(ownerHasAttachments(company.session(), owner));
    EXPECT_EQ(attachOwnerFiles(company.session(), owner, files), 2);
    const std::vector<data::IMAGES::Record> attached = rows();
    ASSERT_EQ(attached.size(), 2U);
    EXPECT_EQ(attached[0].Type.str(), "APInv");
    EXPECT_EQ(attached[0].NumericID, 77);
    EXPECT_EQ(attached[0].Caption.str(), "first.pdf");
    EXPECT_EQ(attached[0].ImageType.str(), "PDF");
    EXPECT_EQ(attached[1].Filename.str(), files[1]); // the name keeps its comma
    EXPECT_EQ(attached[1].ImageType.str(), "TXT");
    EXPECT_NE(attached[1].FileDate, 0);
    EXPECT_TRUE(ownerHasAttachments(company.session(), owner));
    // The same id under another type has no attachments: both parts of the owner must match.
    EXPECT_FALSE(ownerHasAttachments(company.session(), AttachmentOwner{"APVendor", 77, "", ""}));
}

// The fault meets the first file's insert only. That file is reported and left out, the loop goes
// on, and the count returned is of the rows stored, 1 of 2.
TEST_F(OwnerAttachmentRows, AFileWhoseRowFailedIsNotStoredAndTheOthersAre)
{
    data::Fault fault;
    fault.operation = data::FaultOperation::Insert;
    fault.table = "IMAGES";
    data::armFault(fault);
    company.port.expect("Error Inserting Images", 1);
    EXPECT_EQ(attachOwnerFiles(company.session(), owner, files), 1);
    data::disarmFault();
    const std::vector<data::IMAGES::Record> attached = rows();
    ASSERT_EQ(attached.size(), 1U);
    EXPECT_EQ(attached[0].Filename.str(), files[1]);
}

TEST_F(OwnerAttachmentRows, AUserWithoutTheRightAttachesNothing)
{
    // No USERFILE row exists for this user, which is enough to be refused.
    company.globals.USERID = "ZZZ";
    company.port.expect("is not allowed to insert attachments", 1);
    EXPECT_EQ(attachOwnerFiles(company.session(), owner, files), 0);
    EXPECT_TRUE(rows().empty());
}

TEST_F(OwnerAttachmentRows, NotesAreFoundByOwnerKindAndId)
{
    EXPECT_FALSE(ownerHasNotes(company.session(), owner));
    data::Table<data::NOTES>& notes = company.session().access<data::NOTES>();
    ASSERT_EQ(notes.open(), 0);
    notes.clear();
    notes.rec().RecordID = 1;
    notes.rec().Filename = "APInv";
    // Notes keep the owner's id as text, so the number 77 has to match "77".
    notes.rec().EntityID = "77";
    ASSERT_EQ(notes.insert(), 0);
    EXPECT_TRUE(ownerHasNotes(company.session(), owner));
    // Id 7 must not find the note of "77": the whole id is compared, not its beginning.
    EXPECT_FALSE(ownerHasNotes(company.session(), AttachmentOwner{"APInv", 7, "", ""}));
}

} // namespace
} // namespace corlane::cormisc
