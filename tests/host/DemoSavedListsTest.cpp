// The demonstration user's saved limit lists and capitalisation mode, in a fresh demonstration
// company: each saved list holds records the company has, of the list's own kind.

#include "cordata/TestCompany.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/CRHEADER.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/LIMLIST.h"
#include "cormisc/frame/editors/GetCase.h"
#include "cormisc/limits/SavedLists.h"
#include "host/demo/DemoCompany.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::host {
namespace {

using namespace corlane::data;

// Reads the saved-list headers of user DEM one by one, collects the items of each list as text
// through valuesOf, and looks every item up by key in the vendor or job table. A second test asks
// for the user's capitalisation of one contact field. googletest builds the fixture anew for each
// test, so each one works on its own company, filled before its body runs.
class DemoSavedLists : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(createDemoCompany(session()), 0) << session().errorText(); }

    Session& session() { return company.session(); }

    // The values of a saved list, each checked against the table of its kind.
    std::vector<std::string> valuesOf(std::int32_t reportId, const std::string& kind)
    {
        std::vector<std::string> values;
        auto& list = session().access<LIMLIST>();
        // The checks in this helper are EXPECTs because googletest's fatal assertions need a
        // function that returns void.
        EXPECT_EQ(list.open(), 0);
        list.clear();
        list.rec().LimitFile = "CRHeader";
        list.rec().LimitID = static_cast<std::uint32_t>(reportId);
        // The prefix length 2 matches the two key fields set above, so the loop sees just the rows
        // of this file and this list.
        EXPECT_EQ(list.setPrefix(LIMLIST::KEYLIMIT, 2), 0);
        while (list.tryNext() == 0) {
            EXPECT_EQ(list.rec().LimitType.str(), kind);
            // A vendor number is turned into text so that both kinds fit one vector; the test
            // turns it back with stoi, so 7 travels as "7".
            values.push_back(kind == "VendorID" ? std::to_string(list.rec().NUMERICVALUE) : list.rec().StringValue.str());
        }
        return values;
    }

    data::testing::TestCompany company;
};

TEST_F(DemoSavedLists, DemHasAVendorListAndAJobListOfTheCompanysRecords)
{
    auto& headers = session().access<CRHEADER>();
    ASSERT_EQ(headers.open(), 0);
    headers.clear();
    headers.rec().USERID = "DEM";
    ASSERT_EQ(headers.setPrefix(CRHEADER::KEYUSERID, 1), 0);
    std::vector<std::string> kinds;
    while (headers.tryNext() == 0) {
        // Copied, so that the header's values stay put whatever the calls below do with the
        // session.
        const CRHEADER::Record header = headers.rec();
        EXPECT_EQ(header.ReportType.str(), cormisc::SavedListType);
        kinds.push_back(header.FromString.str());
        const std::vector<std::string> values = valuesOf(header.REPORTID, header.FromString.str());
        EXPECT_EQ(cormisc::savedListItemCount(session(), header.REPORTID), static_cast<std::int64_t>(values.size()));
        // An empty list would let the loop below pass without looking anything up.
        ASSERT_FALSE(values.empty()) << header.ReportTitle.str();
        for (const std::string& value : values) {
            // Any kind but VendorID is looked up as a job; the comparison of kinds after the loop
            // fails if a third kind took this path.
            if (header.FromString == "VendorID") {
                auto& vendors = session().access<APVENDOR>();
                ASSERT_EQ(vendors.open(), 0);
                vendors.rec().VendorID = std::stoi(value);
                EXPECT_EQ(vendors.tryFetch(APVENDOR::KeyVendorID), 0) << value;
            } else {
                auto& jobs = session().access<JCHEADER>();
                ASSERT_EQ(jobs.open(), 0);
                jobs.rec().JobID = value;
                EXPECT_EQ(jobs.tryFetch(JCHEADER::KeyJobID), 0) << value;
            }
        }
    }
    // Order and number count here: a missing, extra or swapped list fails.
    EXPECT_EQ(kinds, (std::vector<std::string>{"VendorID", "JobID"}));
}

TEST_F(DemoSavedLists, DemCapitalisesTheContactsLastNames)
{
    // GETCASE is handed no user, so the user is set in the globals before the call.
    company.globals.USERID = "DEM";
    // The key fills its 15 characters exactly, and the answer is compared with its trailing
    // blanks.
    EXPECT_EQ(cormisc::GETCASE(session(), String<15>("000CON:LastName")).padded(), "CAP            ");
}

} // namespace
} // namespace corlane::host
