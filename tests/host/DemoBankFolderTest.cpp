// The demonstration's bank folder: the operating account's EFT file and its reconciliation file go
// to "Bank" in the company's own folder, which the company is made with, so that a check run on a
// fresh machine finds its folder and leaves its files beside the company. The rows name the folder
// relative to the company's, so that a copy of the company writes into its own.

#include "cordata/CompanyPaths.h"
#include "cordata/TestCompany.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/JCLIMITS.h"
#include "host/demo/DemoCompany.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace corlane::host {
namespace {

using namespace corlane::data;
namespace fs = std::filesystem;

TEST(DemoBankFolder, TheBankFilesGoToTheCompanysOwnBankFolder)
{
    data::testing::TestCompany company;
    ASSERT_EQ(createDemoCompany(company.session()), 0) << company.session().errorText();
    const fs::path bank = company.folders().data / "Bank";
    EXPECT_TRUE(fs::is_directory(bank));
    company.globals.DATAPATH = company.folders().data.string();

    Table<GLBANK>& banks = company.session().access<GLBANK>();
    ASSERT_EQ(banks.tryOpen(), 0);
    banks.clear();
    banks.rec().Account = "1000";
    ASSERT_EQ(banks.tryFetch(GLBANK::KeyAccount), 0);
    EXPECT_EQ(banks.rec().EFTFolder.clip(), "Bank");
    EXPECT_EQ(companyPathOf(company.session(), banks.rec().EFTFolder.clip()), bank);

    Table<JCLIMITS>& layouts = company.session().access<JCLIMITS>();
    ASSERT_EQ(layouts.tryOpen(), 0);
    layouts.clear();
    layouts.rec().LimitID = 1;
    ASSERT_EQ(layouts.tryFetch(JCLIMITS::KeyLimitID), 0);
    EXPECT_EQ(layouts.rec().NameFrom.clip(), "Bank/Checks1000.txt");
    EXPECT_EQ(companyPathOf(company.session(), layouts.rec().NameFrom.clip()), bank / "Checks1000.txt");
}

} // namespace
} // namespace corlane::host
