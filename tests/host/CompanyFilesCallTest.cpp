// The files the program keeps in a company's folders, as a user runs it from the command line on
// the demonstration company: what writers killed on the way left half-made is gone once the
// company is opened again, while a writer still at work keeps its file; and everything the
// program makes for the company is the owner's and the office group's (files 0660, folders 0770),
// whatever the umask.

#include "runtime/FileReplacement.h"
#include "support/ChildProcess.h"
#include "support/FileModes.h"
#include "support/KillHarness.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

namespace fs = std::filesystem;

class CompanyFilesCallTest : public ::testing::Test {
protected:
    void makeDemo()
    {
        const testsupport::ProgramRun demo = testsupport::makeDemoCompany(data());
        EXPECT_EQ(demo.exitCode, 0) << demo.output;
    }

    fs::path data() const { return temp.path() / "company"; }

    testsupport::ProgramRun call(std::vector<std::string> arguments)
    {
        std::vector<std::string> command{testsupport::builtPrograms().corlane.string(), "--data", data().string(),
                                          "--user", "DEM", "call"};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return testsupport::runProgram(command, testsupport::harmlessEnvironment());
    }

    // The hidden files of the data folder and the folders in it, by their names in the data folder.
    std::vector<std::string> hiddenFiles() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data())) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && name.front() == '.')
                names.push_back(entry.path().lexically_relative(data()).string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::TempFolder temp;
};

// A writer of `target` in a process of its own, stopped with its contents half written.
pid_t stageWrite(const fs::path& target)
{
    testsupport::Pipe staged;
    const pid_t writer = testsupport::spawn([&] {
        FileReplacement file(target);
        if (file.create() || file.stream() == nullptr || std::fputs("half", file.stream()) < 0)
            return 1;
        std::fflush(file.stream());
        staged.signal();
        for (;;)
            ::pause();
    });
    EXPECT_TRUE(staged.wait()) << target;
    return writer;
}

void killWriter(pid_t writer)
{
    ::kill(writer, SIGKILL);
    testsupport::exitStatus(writer);
}

TEST_F(CompanyFilesCallTest, WhatKilledWritersLeftGoesWhenTheCompanyOpensAndALivingWritersFileStays)
{
    makeDemo();
    const std::vector<std::string> before = hiddenFiles();
    for (const fs::path& target : {data() / "CNSetup.ini", data() / "PostPDF.ini", data() / "NetNotify.ini",
                                   data() / "Jobs.csv", data() / "PDF" / "General Journal Posting.pdf",
                                   data() / "PLG000000.tps"})
        killWriter(stageWrite(target));
    const pid_t living = stageWrite(data() / "PDF" / "Payables Posting.pdf");
    ASSERT_EQ(hiddenFiles().size(), before.size() + 7);

    const testsupport::ProgramRun reopened = call({"EDITACCOUNTNUM", "1000"});
    EXPECT_EQ(reopened.exitCode, 0) << reopened.output;

    std::vector<std::string> left = hiddenFiles();
    ASSERT_EQ(left.size(), before.size() + 1) << ::testing::PrintToString(left);
    std::erase_if(left, [&](const std::string& name) { return std::find(before.begin(), before.end(), name) != before.end(); });
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front().rfind("PDF/.Payables Posting.pdf.staged-", 0), 0u) << left.front();
    killWriter(living);
}

class CompanyWriterModesTest : public CompanyFilesCallTest, public ::testing::WithParamInterface<mode_t> {};

TEST_P(CompanyWriterModesTest, WhatEachWriterMakesForTheCompanyIsTheOwnersAndTheGroupsWhateverTheUmask)
{
    const testsupport::ScopedUmask mask(GetParam()); // the programs started inherit it
    makeDemo();
    EXPECT_EQ(testsupport::notTheCompanysModes(data()), std::vector<std::string>{}) << "the fresh demonstration company";

    // Writers of the company's folders: a posting (its run files and reports), the BusyBusy
    // files, a report printed to the PDF folder, and a backup (its generation and the settings
    // that list it).
    const std::vector<std::vector<std::string>> writers = {
        {"POSTINGCONTROL", "--set", "POSTTYPE=24", "--tag", "1", "--answer", "1"},
        {"EXPORTBUSYBUSYCODEWINDOW"},
        {"PRINTENVELOPE", "--set", "DECIMALVARIABLE=740", "--set", "REPORTFILTER=APVendor  1", "--set",
         "GLO:PRINTPREVIEW=0"},
        {"BACKUPENHANCED", "--set", "JOBFIELD=B", "--row", "BACKUPS:1", "--answer", "1"},
    };
    for (const std::vector<std::string>& writer : writers) {
        SCOPED_TRACE(writer.front());
        const testsupport::ProgramRun run = call(writer);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(testsupport::notTheCompanysModes(data()), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Umasks, CompanyWriterModesTest, ::testing::Values(mode_t{022}, mode_t{077}));

} // namespace
} // namespace corlane::host
