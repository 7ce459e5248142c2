// The context globals a company's setup record gives, and the suite's defaults where the record
// holds no value.

#include "host/ContextGlobals.h"

#include "cordata/Globals.h"

#include <gtest/gtest.h>

namespace corlane::host {
namespace {

// Both loading tests share this context, and being const it carries nothing from one to the other.
// The data folder ends in a slash and the control folder does not, so the expected paths cover
// both forms.
const CompanyContext context{"/srv/corlane/tarn-valley/", "/srv/corlane/control", "JSM", "/home/jsmith/.local/share"};

TEST(ContextGlobals, TakeTheCompanysValuesFromItsSetupRecord)
{
    data::SYSTEMS::Record setup;
    setup.CompanyName = "Tarn Valley Paving";
    setup.CurrentFiscalPeriod = 14;
    setup.CurrentFPLabel = "02/28";
    setup.COSTCODEDIGITS = 6;
    setup.JOBNUMBERDIGITS = 8;
    setup.AccountSegment1Length = 4;
    setup.AccountSegment2Length = 2;
    setup.AccountSegment3Length = 2;
    setup.Currency = 2;
    setup.PreviewPostingReports = 1;
    data::Globals globals;

    loadContextGlobals(globals, context, setup);

    EXPECT_EQ(globals.COMPANYNAME, "Tarn Valley Paving");
    // The id comes from the data folder's last name, not from CompanyName: "tarn-valley" cut to
    // five characters and put in capitals is "TARN-", while the name would give a blank in fifth
    // place.
    EXPECT_EQ(globals.COMPANYID, "TARN-");
    EXPECT_EQ(globals.USERID, "JSM");
    EXPECT_EQ(globals.DATAPATH, "/srv/corlane/tarn-valley/");
    EXPECT_EQ(globals.CONTROLPATH, "/srv/corlane/control");
    EXPECT_EQ(globals.INIPATH, "/srv/corlane/control");
    // The slash that ends the data folder is not doubled when "PDF" is joined to it.
    EXPECT_EQ(globals.PDFPATH, "/srv/corlane/tarn-valley/PDF");
    EXPECT_EQ(globals.APPDATAFOLDER, "/home/jsmith/.local/share");
    EXPECT_EQ(globals.CURRENTFISCALPERIOD, 14);
    // The selected period and its label start out equal to the current ones.
    EXPECT_EQ(globals.SELECTEDFISCALPERIOD, 14);
    EXPECT_EQ(globals.CURRENTFPLABEL, "02/28");
    EXPECT_EQ(globals.SELECTEDFPLABEL, "02/28");
    EXPECT_EQ(globals.COSTCODELEN, 6);
    EXPECT_EQ(globals.JOBIDLEN, 8);
    EXPECT_EQ(globals.ACCNUMLEN, (std::array<std::uint8_t, 3>{4, 2, 2}));
    EXPECT_EQ(globals.GLO_CURRENCY, 2);
    EXPECT_EQ(globals.PREVIEWPOSTINGREPORTS, 1);
}

TEST(ContextGlobals, FallBackToTheSuitesDefaultsWhereTheRecordHoldsNothing)
{
    const data::SYSTEMS::Record blank;
    data::Globals globals;

    loadContextGlobals(globals, context, blank);

    EXPECT_EQ(globals.GNAME, "Corlane");
    EXPECT_EQ(globals.COSTCODELEN, 10);
    EXPECT_EQ(globals.JOBIDLEN, 10);
    // Only the first segment has a default length; the second and third stay 0.
    EXPECT_EQ(globals.ACCNUMLEN, (std::array<std::uint8_t, 3>{4, 0, 0}));
    const std::array<std::string_view, 6> costTypes{globals.UDCOSTTYPEL.clip(), globals.UDCOSTTYPEM.clip(),
                                                    globals.UDCOSTTYPES.clip(), globals.UDCOSTTYPEE.clip(),
                                                    globals.UDCOSTTYPEG.clip(), globals.UDCOSTTYPE.clip()};
    EXPECT_EQ(costTypes, (std::array<std::string_view, 6>{"Labor", "Material", "Subcontract", "Equipment", "General",
                                                           "Burden"}));
    // No shading box over the reports' titles.
    EXPECT_EQ(globals.REPORTSHADINGCOLOR, -1);
}

TEST(ContextGlobals, TheUserIdIsThreeCapitalLetters)
{
    const std::string id = loginUserId();
    // The length is asserted first because the loop below would pass on an empty id. The id
    // depends on the login, so only its form is checked.
    ASSERT_EQ(id.size(), 3U);
    for (char c : id)
        EXPECT_TRUE(c >= 'A' && c <= 'Z') << id;
}

} // namespace
} // namespace corlane::host
