// What the attachments store refuses, and says so: a change by a user who lacks the right, a
// document asked of an archive that is damaged (rather than the file that lies on the disk now),
// and a working copy whose path is longer than the field that hands it on.

#include "AttachmentsCompany.h"

#include "cormisc/frame/attachments/ImageStore.h"

#include "cordata/ErrorCodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

class ImageStoreRefusalsTest : public ::testing::Test, protected AttachmentsCompany {
protected:
    // A row whose document is stored in Doc000000.tps, in the buffer; its source file changed
    // since, so that a store that went through would be seen in the archive.
    std::int32_t storedRow()
    {
        const fs::path source = writeSource("ticket.pdf", "as stored");
        const std::int32_t row = addRow(source);
        EXPECT_EQ(storeImageFile(session()), 0);
        testsupport::writeBytes(source, "changed since");
        return row;
    }

    // The one message shown; a blank one when none was.
    Message onlyMessage()
    {
        EXPECT_EQ(company.port.shown().size(), 1u);
        return company.port.shown().empty() ? Message{} : company.port.shown().back();
    }
};

struct RefusedChange {
    const char* name;
    std::function<int(data::Session&)> change;
    const char* text;
};

void PrintTo(const RefusedChange& c, std::ostream* out) { *out << c.name; }

class UserWithoutTheRightTest : public ImageStoreRefusalsTest, public ::testing::WithParamInterface<RefusedChange> {};

TEST_P(UserWithoutTheRightTest, ChangesNoDocumentAndIsToldWhy)
{
    storedRow();
    setEditAttachments(0);
    company.port.answer(1);

    EXPECT_EQ(GetParam().change(session()), data::ErrorCode::AccessDenied);

    EXPECT_EQ(onlyMessage().text, GetParam().text);
    EXPECT_EQ(onlyMessage().caption, "Insufficient Access");
    EXPECT_EQ(members("Doc000000.tps"), std::vector<std::string>{"00000001.pdf"});
    EXPECT_EQ(memberBytes("Doc000000.tps", "00000001.pdf"), "as stored");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UserWithoutTheRightTest,
    ::testing::Values(
        RefusedChange{"Store", [](data::Session& s) { return storeImageFile(s); },
                      "User PAT is not allowed to store attachments."},
        RefusedChange{"Replace", [](data::Session& s) { return replaceImageFile(s, "quote.pdf"); },
                      "User PAT is not allowed to store attachments."},
        RefusedChange{"Remove", [](data::Session& s) { return removeImageFile(s); },
                      "User PAT is not allowed to remove attachments."}),
    [](const ::testing::TestParamInfo<RefusedChange>& param) { return std::string(param.param.name); });

TEST_F(ImageStoreRefusalsTest, AUserWithoutARowOfHisOwnChangesNothing)
{
    storedRow();
    globals().USERID = "NOB";
    company.port.answer(1);

    EXPECT_EQ(storeImageFile(session()), data::ErrorCode::AccessDenied);
    EXPECT_EQ(onlyMessage().text, "User NOB is not allowed to store attachments.");
    EXPECT_EQ(memberBytes("Doc000000.tps", "00000001.pdf"), "as stored");
}

struct Damage {
    const char* name;
    std::function<void(const fs::path& archive)> damage;
};

void PrintTo(const Damage& c, std::ostream* out) { *out << c.name; }

class DamagedArchiveTest : public ImageStoreRefusalsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedArchiveTest, IsReportedAndTheFileOnTheDiskIsNotHandedOutInstead)
{
    const std::int32_t row = storedRow();
    GetParam().damage(dataFolder() / "Doc000000.tps");
    readRow(row);
    globals().PDFFILENAME = "before";
    company.port.answer(1);

    EXPECT_NE(extractImageFile(session()), 0);

    EXPECT_EQ(globals().PDFFILENAME, "") << "not the source file, which is no longer the stored document";
    const std::string text = onlyMessage().text;
    EXPECT_EQ(text.rfind("The attachments archive " + (dataFolder() / "Doc000000.tps").string() +
                             " is damaged or cannot be read (",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("the stored document of attachment 1 cannot be retrieved."), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(workFolder() / "00000001.pdf"));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedArchiveTest,
    ::testing::Values(
        Damage{"NotAnArchive", [](const fs::path& archive) { testsupport::writeBytes(archive, "not a zip at all"); }},
        Damage{"CutShort",
               [](const fs::path& archive) {
                   const std::string bytes = testsupport::readBytes(archive);
                   testsupport::writeBytes(archive, bytes.substr(0, bytes.size() / 2));
               }},
        Damage{"MemberBytesChanged",
               [](const fs::path& archive) {
                   // The stored member's bytes follow its 30-byte local header and name; one of
                   // them changed fails the member's check.
                   std::string bytes = testsupport::readBytes(archive);
                   const std::size_t data = 30 + std::string("00000001.pdf").size();
                   bytes[data] = static_cast<char>(bytes[data] ^ 0x5A);
                   testsupport::writeBytes(archive, bytes);
               }}),
    [](const ::testing::TestParamInfo<Damage>& param) { return std::string(param.param.name); });

TEST_F(ImageStoreRefusalsTest, AMissingArchiveStillFallsBackToTheSourceFile)
{
    const fs::path source = writeSource("ticket.pdf", "on the disk");
    addRow(source);

    EXPECT_EQ(extractImageFile(session()), 0);
    EXPECT_EQ(globals().PDFFILENAME, source.string());
    EXPECT_TRUE(company.port.shown().empty());
}

TEST_F(ImageStoreRefusalsTest, AWorkingCopyPathLongerThanTheFieldIsRefusedNotCut)
{
    const std::int32_t row = storedRow();
    // An application-data folder whose working copy's path runs past PDFFILENAME's 250
    // characters.
    fs::path deep = appData();
    while (deep.string().size() < 240)
        deep /= std::string(40, 'd');
    deep = deep.string().substr(0, 240);
    fs::create_directories(deep);
    globals().APPDATAFOLDER = deep.string();
    readRow(row);
    company.port.answer(1);

    EXPECT_EQ(extractImageFile(session()), data::ErrorCode::ValueDoesNotFit);

    EXPECT_EQ(globals().PDFFILENAME, "");
    const std::string copy = (deep / "Darnmoor" / "00000001.pdf").string();
    EXPECT_EQ(onlyMessage().text, "The path " + copy +
                                      "|is longer than the 250 characters a file name may have here.|Nothing was "
                                      "changed: use a folder with a shorter path.");
    EXPECT_EQ(onlyMessage().caption, "Path Too Long");
}

} // namespace
} // namespace corlane::cormisc::testing
