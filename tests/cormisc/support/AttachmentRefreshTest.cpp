// Button 53: the attachments whose files are still there stored again into their archives, each
// attachment's document type set from its extension, and the message only when all went well.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/IMAGES.h"
#include "cormisc/frame/attachments/AttachmentNames.h"
#include "cormisc/support/AttachmentRefresh.h"
#include "framework/kits/ZipArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace attachment_refresh_test {

namespace fs = std::filesystem;

struct KindCase {
    const char* file;
    const char* kind;
};

TEST(AttachmentRefreshTest, TheDocumentTypeComesFromTheExtensionsFirstTwoLetters)
{
    const std::vector<KindCase> cases{
        {"scan.pdf", "PDF"},      {"photo.jpeg", "Bitmap"}, {"site.JPG", "Bitmap"}, {"plan.tif", "Bitmap"},
        {"plan.tiff", "Bitmap"},  {"logo.bmp", "Bitmap"},   {"map.gif", "Bitmap"},  {"shot.png", "Bitmap"},
        {"bid.docx", "DOC"},      {"deck.pptx", "PPT"},     {"readme.txt", "TXT"},  {"costs.xlsx", "XL"},
        {"page.htm", "WebPage"},  {"page.html", "WebPage"}, {"model.dwg", "Other"}, {"noextension", "Other"},
    };
    for (const KindCase& item : cases)
        EXPECT_EQ(refreshedDocumentKind(documentExtension(item.file)), item.kind) << item.file;
    EXPECT_EQ(attachmentArchiveName(12345), "Doc000123.tps");
    EXPECT_EQ(attachmentMemberName(12345, "/scans/Invoice 4411.pdf"), "00012345.pdf");
}

class RefreshCompany : public RecalculationCompany {
public:
    RefreshCompany()
    {
        session().globals().DATAPATH = data().string();
        fs::create_directories(scans());
    }
    fs::path data() const { return company.folders().data; }
    fs::path scans() const { return data() / "Scans"; }

    std::string writeScan(const std::string& name, const std::string& bytes)
    {
        std::ofstream(scans() / name, std::ios::binary) << bytes;
        return (scans() / name).string();
    }

    void addImage(std::int32_t id, const std::string& file, const char* type, const char* mode)
    {
        add<data::IMAGES>([&](data::IMAGES::Record& image) {
            image.RecordID = id;
            image.Type = "Vendor";
            image.NumericID = 1;
            image.Filename = file;
            image.ImageType = type;
            image.String2 = mode;
        });
    }

    std::string type(std::int32_t id)
    {
        return std::string(row<data::IMAGES>(data::IMAGES::KeyRecordID, &data::IMAGES::Record::RecordID, id)
                               .ImageType.clip());
    }

    // "member=bytes" of every member of the archive, in name order.
    std::vector<std::string> archived(const std::string& archive)
    {
        kits::ZipArchive zip;
        std::vector<std::string> members;
        if (zip.open(data() / archive, kits::ZipOpenMode::Read) != 0)
            return members;
        std::vector<kits::ZipMember> listed;
        EXPECT_EQ(zip.members(listed), 0);
        for (const kits::ZipMember& member : listed) {
            std::string bytes;
            EXPECT_EQ(zip.extractToBytes(member.name, bytes), 0);
            members.push_back(member.name + "=" + bytes);
        }
        std::sort(members.begin(), members.end());
        return members;
    }
};

TEST(AttachmentRefreshTest, FilesStillThereAreStoredAgainAndEveryTypeIsSet)
{
    RefreshCompany company;
    company.addImage(12345, company.writeScan("Invoice 4411.pdf", "pdf bytes"), "Other", "");
    company.addImage(12346, company.writeScan("Site photo.jpeg", "jpeg bytes"), "Bitmap", "");
    company.addImage(12347, company.writeScan("Cost report.xlsx", "xlsx bytes"), "Other", "L");
    company.addImage(7, (company.scans() / "Gone.xlsx").string(), "PDF", "");
    company.addImage(8, company.writeScan("Range.docx", "docx bytes"), "Other", "8:9");
    company.addImage(9, "", "PDF", "");
    company.messages()
        .expect("whether the referenced file is still attached properly.", "&Proceed")
        .expect("Attachments have been refreshed.", "OK");
    const AttachmentRefreshResult result = refreshAttachments(company.session(), nullptr);
    EXPECT_EQ(result.outcome, RepairOutcome::Completed);
    EXPECT_EQ(result.stored, 3);
    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(company.messages().shown().front().caption, "Confirm Refreshing Attachments");
    EXPECT_EQ(company.messages().shown().front().buttons, "&Proceed|&Cancel");
    EXPECT_EQ(company.messages().shown().back().caption, "Process Complete");
    // The three of one hundred ids share one archive; the others are not stored again.
    EXPECT_EQ(company.archived("Doc000123.tps"),
              (std::vector<std::string>{"00012345.pdf=pdf bytes", "00012346.jpeg=jpeg bytes",
                                        "00012347.xlsx=xlsx bytes"}));
    EXPECT_FALSE(fs::exists(company.data() / "Doc000000.tps"));
    EXPECT_EQ(company.type(12345), "PDF");
    EXPECT_EQ(company.type(12347), "XL");
    EXPECT_EQ(company.type(7), "XL") << "a missing file's type is still set";
    EXPECT_EQ(company.type(8), "DOC");
    EXPECT_EQ(company.type(9), "PDF") << "no file, nothing changed";
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(AttachmentRefreshTest, AnAttachmentThatCannotBeStoredIsCountedAndNamed)
{
    RefreshCompany company;
    company.addImage(1, company.writeScan("Letter.pdf", "letter"), "PDF", "");
    company.addImage(2, (company.scans() / "Lost.pdf").string(), "PDF", "A");
    company.addImage(250, company.writeScan("Blocked.pdf", "blocked"), "PDF", "");
    // The archive of ids 200 to 299 cannot be written: a folder has its name.
    fs::create_directories(company.data() / "Doc000002.tps");
    company.messages()
        .expect("Do you wish to proceed?", "&Proceed")
        .expect("2 attachments could not be refreshed:|", "OK");
    const AttachmentRefreshResult result = refreshAttachments(company.session(), nullptr);
    EXPECT_EQ(result.outcome, RepairOutcome::Completed);
    EXPECT_EQ(result.stored, 1);
    ASSERT_EQ(result.failures.size(), 2u);
    EXPECT_NE(result.failures[0].find("Lost.pdf"), std::string::npos);
    EXPECT_NE(result.failures[1].find("Blocked.pdf"), std::string::npos);
    EXPECT_EQ(company.messages().shown().back().text.find("Attachments have been refreshed."), std::string::npos);
    EXPECT_EQ(company.archived("Doc000000.tps"), (std::vector<std::string>{"00000001.pdf=letter"}));
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(AttachmentRefreshTest, NothingToStoreTouchesNoArchiveAndCancelChangesNothing)
{
    RefreshCompany company;
    company.addImage(1, (company.scans() / "Gone.pdf").string(), "Other", "");
    company.messages().expect("Do you wish to proceed?", "&Cancel");
    EXPECT_EQ(refreshAttachments(company.session(), nullptr).outcome, RepairOutcome::Declined);
    EXPECT_EQ(company.type(1), "Other");
    company.messages()
        .expect("Do you wish to proceed?", "&Proceed")
        .expect("Attachments have been refreshed.", "OK");
    EXPECT_EQ(refreshAttachments(company.session(), nullptr).outcome, RepairOutcome::Completed);
    EXPECT_EQ(company.type(1), "PDF");
    EXPECT_TRUE(fs::is_empty(company.data() / "Scans"));
    for (const auto& entry : fs::directory_iterator(company.data()))
        EXPECT_NE(entry.path().filename().string().rfind("Doc", 0), 0u) << entry.path();
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace attachment_refresh_test
} // namespace corlane::cormisc::testing
