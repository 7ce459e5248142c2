/*
 * Checks that a payment's check image is found and written out as a file. A check number and
 * vendor lead to a GLTRANS entry, whose RecordID leads to an IMAGES row of type GLTrans, whose
 * stored bytes are extracted to a path. An empty path means there is nothing to show.
 */
#include "cormisc/overview/payables/PaymentCheckImage.h"

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/frame/attachments/ImageStore.h"
#include "tests/cormisc/overview/payables/PayablesCompany.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace corlane::cormisc::payablestest {
namespace {

class PaymentCheckImageTest : public ::testing::Test {
protected:
    PaymentCheckImageTest()
    {
        c.company.globals.DATAPATH = c.company.folders().data.string();
        c.company.globals.APPDATAFOLDER = (c.company.folders().furniture / "appdata").string();
        c.add<data::USERFILE>([](auto& r) {
            r.UserID = "DEM";
            r.EditAttachments = 1;
        });
    }
    void entry(std::int32_t id, const char* check, std::int32_t vendor)
    {
        c.add<data::GLTRANS>([&](data::GLTRANS::Record& r) {
            r.RecordID = id;
            r.CheckNo = check;
            r.VendorID = vendor;
        });
    }
    // Stores an image for a ledger entry. storeImageFile is given just the session, so it must
    // follow the add directly, while the new row is still the current one.
    void image(std::int32_t id, std::int32_t entryId, const char* caption, const char* bytes)
    {
        const std::filesystem::path file = c.company.folders().furniture / ("check" + std::to_string(id) + ".pdf");
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // the file is stored.
        std::ofstream(file) << bytes;
        c.add<data::IMAGES>([&](data::IMAGES::Record& r) {
            r.RecordID = id;
            r.Type = "GLTrans";
            r.NumericID = entryId;
            r.Caption = caption;
            r.Filename = file.string();
        });
        ASSERT_EQ(storeImageFile(c.session()), 0);
        std::filesystem::remove(file); // only the stored copy is left
    }
    PayablesCompany c;
};

TEST_F(PaymentCheckImageTest, TheVendorsFirstEntryOfTheCheckGivesItsImage)
{
    entry(1, "1201", 99); // another vendor's entry of the same number
    image(1, 1, "", "%PDF other vendor");
    entry(2, "1201", 10);
    entry(3, "1202", 10);
    image(2, 3, "", "%PDF check 1202");
    entry(4, "1203", 10);
    image(3, 4, "Scanned stub", "%PDF captioned");

    // Vendor 10's own entry has no image, and the one of vendor 99 under the same number must not
    // be shown in its place.
    EXPECT_EQ(extractPaymentCheckImage(c.session(), "1201", 10), "");
    const std::string path = extractPaymentCheckImage(c.session(), "1202", 10);
    ASSERT_FALSE(path.empty());
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "%PDF check 1202");
    // Viewing the check without an image after the one with it still finds none.
    EXPECT_EQ(extractPaymentCheckImage(c.session(), "1201", 10), "");
    // An image with a caption is not taken for the check's image.
    EXPECT_EQ(extractPaymentCheckImage(c.session(), "1203", 10), "");
    EXPECT_EQ(extractPaymentCheckImage(c.session(), "", 10), "");
}

} // namespace
} // namespace corlane::cormisc::payablestest
