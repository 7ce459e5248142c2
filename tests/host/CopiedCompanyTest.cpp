// A company copied to another folder writes into its own folder: a check run posted in the copy
// leaves its bank file, its reconciliation file and its reports in the copy, and the company it
// was copied from stays exactly as it was. So for the folders the demonstration company names
// as it is made now, and for the full names that earlier versions stored.

#include "cordata/Company.h"
#include "cordata/ErrorHandler.h"
#include "cordata/Session.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/FixedRuntimeContext.h"
#include "runtime/ScriptedMessagePort.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <QProcess>
#include <QProcessEnvironment>

#include "host/HostTestProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace corlane::host {
namespace copied_company_test {

namespace fs = std::filesystem;

constexpr int StartMilliseconds = 30'000;
constexpr int CallMilliseconds = 90'000;

QString text(const fs::path& path) { return QString::fromStdString(path.string()); }

std::pair<int, std::string> runCorlane(const QStringList& arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QString::fromStdString(std::string(CORLANE_BUILD_DIR) + "/host/corlane"), arguments);
    if (!program.waitForStarted(StartMilliseconds) || !program.waitForFinished(CallMilliseconds))
        return {-1, program.readAll().toStdString()};
    return {program.exitCode(), program.readAll().toStdString()};
}

// Every file under `folder` by its name, with a fingerprint of its bytes.
std::map<std::string, std::string> contentsOf(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        std::string print = "(folder)";
        if (entry.is_regular_file()) {
            const std::string bytes = testsupport::readBytes(entry.path());
            print = std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(bytes));
        }
        files[fs::relative(entry.path(), folder).string()] = print;
    }
    return files;
}

// The names that are new, gone or changed from `before` to `after`.
std::vector<std::string> changedNames(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after)
{
    std::vector<std::string> changed;
    for (const auto& [name, print] : after)
        if (const auto earlier = before.find(name); earlier == before.end() || earlier->second != print)
            changed.push_back(name);
    for (const auto& [name, print] : before)
        if (after.count(name) == 0)
            changed.push_back(name + " (gone)");
    return changed;
}

// The bank folder and the reconciliation file as an earlier version stored them: full names
// inside the company's folder, and a setup record that does not say which folder that was.
void storeFullNames(const fs::path& data)
{
    ScriptedMessagePort messages;
    FixedRuntimeContext context(messages);
    data::MessageErrorHandler errors(messages);
    std::unique_ptr<data::Company> company;
    std::string errorText;
    ASSERT_EQ(data::Company::open({data, data, data / "user"}, data::allTables(), company, errorText), 0) << errorText;
    data::Globals globals;
    data::Session session(*company, globals, context, errors);
    data::Table<data::GLBANK>& banks = session.access<data::GLBANK>();
    ASSERT_EQ(banks.tryOpen(), 0);
    ASSERT_EQ(banks.setStored(), 0);
    while (banks.tryNext() == 0) {
        banks.rec().EFTFolder = (data / "Bank").string();
        ASSERT_EQ(banks.tryUpdate(), 0);
    }
    data::Table<data::JCLIMITS>& layouts = session.access<data::JCLIMITS>();
    ASSERT_EQ(layouts.tryOpen(), 0);
    layouts.clear();
    layouts.rec().LimitID = 1;
    ASSERT_EQ(layouts.tryFetch(data::JCLIMITS::KeyLimitID), 0);
    layouts.rec().NameFrom = (data / "Bank" / "Checks1000.txt").string();
    ASSERT_EQ(layouts.tryUpdate(), 0);
    data::Table<data::SYSTEMS>& setup = session.access<data::SYSTEMS>();
    ASSERT_EQ(setup.tryOpen(), 0);
    ASSERT_EQ(setup.setStored(), 0);
    ASSERT_EQ(setup.tryNext(), 0);
    setup.rec().DataFolder = "";
    ASSERT_EQ(setup.tryUpdate(), 0);
}

struct StoredNames {
    const char* name;
    bool fullNames; // as an earlier version stored them
};

class CopiedCompanyTest : public ::testing::TestWithParam<StoredNames> {};

TEST_P(CopiedCompanyTest, ACheckRunInTheCopyWritesIntoTheCopyAndLeavesTheOriginalAsItWas)
{
    testsupport::TempFolder folder;
    const fs::path original = folder.path() / "A";
    const fs::path copy = folder.path() / "B";
    ASSERT_NO_THROW(testing::makeDemoCompanyOnTestDay(original));
    if (GetParam().fullNames) {
        storeFullNames(original);
        // This version opens the company where it was made before it is copied.
        ASSERT_EQ(runCorlane({"--data", text(original), "--user", "DEM"}).first, 0);
    }
    fs::copy(original, copy, fs::copy_options::recursive);
    const std::map<std::string, std::string> before = contentsOf(original);

    const auto [status, output] =
        runCorlane({"--data", text(copy), "--user", "DEM", "call", "POSTINGCONTROL", "--set", "POSTTYPE=26", "--set",
                    "ACCOUNTFIELD=1000", "--set", "GLOBALDATE=82577", "--set", "OFFSETDATE=82577", "--set",
                    "SEPARATEPOSTINGREPORTS=1", "--answer", "1"});

    ASSERT_EQ(status, 0) << output;
    const std::string eft = testsupport::readBytes(copy / "Bank" / "EFT.TXT");
    EXPECT_EQ(eft.size(), 10u * 96u) << output;
    EXPECT_TRUE(fs::exists(copy / "Bank" / "Checks1000.txt")) << output;
    EXPECT_NE(output.find("Desktop opens: " + (copy / "Bank" / "Checks1000.txt").string()), std::string::npos)
        << output;
    EXPECT_EQ(changedNames(before, contentsOf(original)), std::vector<std::string>{})
        << "nothing under the original company changed";
}

INSTANTIATE_TEST_SUITE_P(Names, CopiedCompanyTest,
                         ::testing::Values(StoredNames{"AsTheCompanyIsMadeNow", false},
                                           StoredNames{"FullNamesOfAnEarlierVersion", true}),
                         [](const ::testing::TestParamInfo<StoredNames>& names) { return names.param.name; });

} // namespace copied_company_test
} // namespace corlane::host
