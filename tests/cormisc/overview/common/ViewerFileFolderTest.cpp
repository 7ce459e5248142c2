// A viewer's private folder: the document opened is copied into a folder of the user's alone,
// one folder per viewer, and the folder leaves the disk with the viewer.

#include "cormisc/overview/common/ViewerFileFolder.h"

#include "cordata/tables/IMAGES.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/overview/common/OwnerAttachments.h"
#include "runtime/Strings.h"
#include "tests/cordata/TestCompany.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace corlane::cormisc {
namespace {

namespace fs = std::filesystem;

class ViewerFileFolderTest : public ::testing::Test {
protected:
    // The order matters: the folders and the user's right come first, since attachOwnerFiles needs
    // both, and the source file is deleted only after it has been stored.
    ViewerFileFolderTest()
    {
        company.globals.DATAPATH = company.folders().data.string();
        company.globals.INIPATH = company.folders().data.string();
        company.globals.APPDATAFOLDER = (company.folders().furniture / "appdata").string();
        company.context.setToday(makeDate(6, 15, 2024));
        company.globals.USERID = "DEM";
        data::Table<data::USERFILE>& users = company.session().access<data::USERFILE>();
        EXPECT_EQ(users.open(), 0);
        users.clear();
        users.rec().UserID = "DEM";
        users.rec().EditAttachments = 1;
        EXPECT_EQ(users.insert(), 0);
        source = company.folders().furniture / "check 1234.pdf";
        std::ofstream(source) << "%PDF check 1234";
        EXPECT_EQ(attachOwnerFiles(company.session(), {"PRTrans", 12, "Check", "to this check?"}, {source.string()}), 1);
        // Once stored, the document is read from the store, not from where it came from.
        fs::remove(source);
    }

    // The stored row into the IMAGES buffer.
    void loadRow()
    {
        // extract is given only the session, so it works on the row left in this buffer. Starting
        // over each time makes the read yield the one stored row again.
        data::Table<data::IMAGES>& images = company.session().access<data::IMAGES>();
        ASSERT_EQ(images.setStored(), 0);
        ASSERT_EQ(images.tryNext(), 0);
    }

    // extract answers with its path in this global, which all viewers share; read it before the
    // next extract replaces it.
    std::string opened() const { return clip(company.globals.PDFFILENAME.str()); }

    static std::string contents(const fs::path& file)
    {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    data::testing::TestCompany company;
    fs::path source;
};

TEST_F(ViewerFileFolderTest, TheCopyIsMadeInAFolderOfTheUsersAloneAndGoesWithTheViewer)
{
    fs::path folder;
    fs::path copy;
    {
        // The viewer's folder lives in an inner block so that its destructor has run before the
        // last two checks. The two paths are declared outside to outlast it.
        ViewerFileFolder copies;
        loadRow();
        ASSERT_EQ(copies.extract(company.session()), 0);
        copy = opened();
        folder = copies.folder();
        ASSERT_FALSE(folder.empty());
        EXPECT_EQ(copy.parent_path(), folder) << "the path answered is the copy in the private folder";
        EXPECT_EQ(folder.parent_path(), company.folders().furniture / "appdata" / "Darnmoor" / "Viewer Files");
        EXPECT_EQ(contents(copy), "%PDF check 1234");
        // The user's folder and the one above it must give the owner full rights and nobody else
        // any. The mask keeps only the read, write and execute bits for the comparison.
        for (const fs::path& made : {folder, folder.parent_path()})
            EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
        // Opened again, the same folder takes the copy.
        loadRow();
        ASSERT_EQ(copies.extract(company.session()), 0);
        // The second opening answers with the same path: no new folder and no second name beside
        // the first copy.
        EXPECT_EQ(fs::path(opened()), copy);
    }
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(ViewerFileFolderTest, TwoViewersHaveTwoFolders)
{
    ViewerFileFolder first;
    ViewerFileFolder second;
    loadRow();
    ASSERT_EQ(first.extract(company.session()), 0);
    // Taken now, because the second viewer's extract overwrites the global that opened() reads.
    const fs::path firstCopy = opened();
    loadRow();
    ASSERT_EQ(second.extract(company.session()), 0);
    EXPECT_NE(first.folder(), second.folder());
    // Removed by an explicit call while both objects are still alive, so only the second folder
    // can be affected.
    second.remove();
    EXPECT_TRUE(fs::exists(firstCopy)) << "one viewer closing leaves the other's copy";
}

TEST_F(ViewerFileFolderTest, AFolderThatCannotBeMadeGivesNoFile)
{
    // A plain file stands at the path where the folders would be made, so creating anything below
    // it fails. The setting is changed only now because the fixture has already stored the
    // document under the usable one.
    const fs::path blocked = company.folders().furniture / "blocked";
    std::ofstream(blocked) << "a file where the folder would go";
    company.globals.APPDATAFOLDER = blocked.string();
    ViewerFileFolder copies;
    loadRow();
    EXPECT_NE(copies.extract(company.session()), 0);
    // A failed extract leaves no path behind, neither in the global nor in the object, so there is
    // nothing for a caller to open by mistake.
    EXPECT_EQ(opened(), "");
    EXPECT_TRUE(copies.folder().empty());
}

} // namespace
} // namespace corlane::cormisc
