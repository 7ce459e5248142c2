// The documents of the demonstration company: attached to the ready-mix supplier, to job 2701
// and to the library district's billing 1001, the district itself and its check 88107, kept in the
// attachments archive, and given back by EXTRACTIMAGEFILE as they were.

#include "cordata/TestCompany.h"
#include "cordata/tables/IMAGES.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "host/demo/DemoCompany.h"

#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

using namespace corlane::data;
namespace fs = std::filesystem;

const fs::path DemoDocuments = fs::path(CORLANE_TEST_FIXTURES) / ".." / ".." / "host" / "demo" / "documents";

class DemoAttachments : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(createDemoCompany(session()), 0) << session().errorText();
        company.globals.DATAPATH = company.folders().data.string();
        company.globals.APPDATAFOLDER = appData.path().string();
        ASSERT_EQ(images().open(), 0);
    }

    Session& session() { return company.session(); }
    Table<IMAGES>& images() { return session().access<IMAGES>(); }

    // The captions of an owner's attachments, each checked to come back as its document.
    std::vector<std::string> extractedCaptions(int key, const char* type, std::int32_t numericId, const char* stringId)
    {
        std::vector<std::string> captions;
        images().clear();
        images().rec().Type = type;
        images().rec().NumericID = numericId;
        images().rec().StringID = stringId;
        EXPECT_EQ(images().setPrefix(key, 2), 0);
        while (images().tryNext() == 0) {
            const IMAGES::Record row = images().rec();
            captions.push_back(row.Caption.str());
            const fs::path source = row.Filename.str();
            EXPECT_EQ(source.parent_path(), company.folders().data / "Scans");
            fs::remove(source); // only the archive is left to give it back
            cormisc::extractImageFile(session());
            const fs::path copy = company.globals.PDFFILENAME.str();
            EXPECT_EQ(copy.parent_path(), appData.path() / "Darnmoor") << row.Caption.str();
            EXPECT_EQ(testsupport::readBytes(copy), testsupport::readBytes(DemoDocuments / source.filename()))
                << row.Caption.str();
            images().rec() = row;
        }
        return captions;
    }

    data::testing::TestCompany company;
    testsupport::TempFolder appData;
};

TEST_F(DemoAttachments, TheReadyMixSupplierAndJob2701CarryTheirDocuments)
{
    EXPECT_EQ(extractedCaptions(IMAGES::KeyTypeNumericID, "Vendor", 1, ""),
              (std::vector<std::string>{"2027 price letter", "Delivery ticket 48812"}));
    EXPECT_EQ(extractedCaptions(IMAGES::KeyTypeStringID, "Job", 0, "2701"),
              (std::vector<std::string>{"Pour schedule", "Site meeting notes, January 6"}));
}

TEST_F(DemoAttachments, TheLibraryDistrictsBillingCustomerAndCheckCarryTheirDocuments)
{
    EXPECT_EQ(extractedCaptions(IMAGES::KeyTypeNumericID, "ARInv", 1, ""),
              (std::vector<std::string>{"Lien waiver, December billing"}));
    EXPECT_EQ(extractedCaptions(IMAGES::KeyTypeNumericID, "ARCust", 1, ""),
              (std::vector<std::string>{"Tax exemption certificate E-4471"}));
    EXPECT_EQ(extractedCaptions(IMAGES::KeyTypeNumericID, "ARRcpt", 1, ""),
              (std::vector<std::string>{"Check 88107"}));
}

} // namespace
} // namespace corlane::host
