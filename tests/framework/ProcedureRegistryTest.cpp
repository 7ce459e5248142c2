// The registry of exported procedures: families by the beginning of the name, lookup and calls
// without regard to case, wiring faults refused at registration.

#include "framework/ProcedureRegistry.h"

#include "framework/TestProgram.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace corlane::fw {
namespace {

struct FamilyCase {
    const char* name;
    ProcedureFamily family;
};

class ProcedureFamilyTest : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(ProcedureFamilyTest, TheBeginningOfTheNameTellsTheFamily)
{
    EXPECT_EQ(procedureFamily(GetParam().name), GetParam().family) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProcedureFamilyTest,
    ::testing::Values(FamilyCase{"PRINTACH", ProcedureFamily::Print}, FamilyCase{"PrintUndoReport", ProcedureFamily::Print},
                      FamilyCase{"OVViewAPInv", ProcedureFamily::Overview}, FamilyCase{"Overview", ProcedureFamily::Overview},
                      FamilyCase{"UpdateNotes", ProcedureFamily::Update}, FamilyCase{"BROWSEGLFISCAL", ProcedureFamily::Browse},
                      FamilyCase{"CapitalizeProcess", ProcedureFamily::Capitalize},
                      FamilyCase{"EDITDATE", ProcedureFamily::Edit}, FamilyCase{"InsertGLMaster", ProcedureFamily::Insert},
                      FamilyCase{"RecalcGLBal", ProcedureFamily::Recalc},
                      FamilyCase{"VIEWPOSTINGREPORTS", ProcedureFamily::View},
                      FamilyCase{"BackupSelect", ProcedureFamily::Backup},
                      FamilyCase{"ExportAccountReconciliation", ProcedureFamily::Export},
                      FamilyCase{"ImportIIF", ProcedureFamily::Import}, FamilyCase{"FIXJOBCOST", ProcedureFamily::Fix},
                      FamilyCase{"PostingControl", ProcedureFamily::Posting},
                      // Close to a prefix is not the prefix.
                      FamilyCase{"PostLogBrowse", ProcedureFamily::Other}, FamilyCase{"PRINTE", ProcedureFamily::Print},
                      FamilyCase{"PRIN", ProcedureFamily::Other}, FamilyCase{"StartupWizard", ProcedureFamily::Other},
                      FamilyCase{"SeekOverridePermission", ProcedureFamily::Other},
                      FamilyCase{"", ProcedureFamily::Other}));

TEST(ProcedureFamilies, EveryFamilyHasAMenuTitle)
{
    for (ProcedureFamily family : procedureFamilies())
        EXPECT_FALSE(familyTitle(family).empty());
    EXPECT_EQ(procedureFamilies().size(), 15U);
}

TEST(ProcedureRegistry, FindsAProcedureByNameWithoutRegardToCase)
{
    ProcedureRegistry registry;
    registry.add("OVViewAPInv", "AP Invoice", [](data::Session&, WindowEnvironment&) {});

    const ProcedureEntry* entry = registry.find("ovviewapinv");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, "OVViewAPInv");
    EXPECT_EQ(entry->title, "AP Invoice");
    EXPECT_EQ(entry->family, ProcedureFamily::Overview);
    EXPECT_EQ(registry.find("OVViewAPInvoice"), nullptr);
}

TEST(ProcedureRegistry, RefusesWiringFaultsWhenTheyAreRegistered)
{
    ProcedureRegistry registry;
    registry.add("UpdateNotes", "Notes", [](data::Session&, WindowEnvironment&) {});

    EXPECT_THROW(registry.add("UPDATENOTES", "Notes again", [](data::Session&, WindowEnvironment&) {}), std::logic_error);
    EXPECT_THROW(registry.add("  ", "Blank", [](data::Session&, WindowEnvironment&) {}), std::logic_error);
    EXPECT_THROW(registry.add("BrowseNote", "Nothing to run", Procedure()), std::logic_error);
    EXPECT_EQ(registry.size(), 1U);
}

TEST(ProcedureRegistry, ListsProceduresInNameOrderWholeOrByFamily)
{
    ProcedureRegistry registry;
    for (const char* name : {"PrintLabel", "BrowseNote", "printACH", "OVPayroll", "PRINTENVELOPE"})
        registry.add(name, name, [](data::Session&, WindowEnvironment&) {});

    std::vector<std::string> all;
    for (const ProcedureEntry* entry : registry.entries())
        all.push_back(entry->name);
    std::vector<std::string> reports;
    for (const ProcedureEntry* entry : registry.entries(ProcedureFamily::Print))
        reports.push_back(entry->name);

    EXPECT_EQ(all, (std::vector<std::string>{"BrowseNote", "OVPayroll", "printACH", "PRINTENVELOPE", "PrintLabel"}));
    EXPECT_EQ(reports, (std::vector<std::string>{"printACH", "PRINTENVELOPE", "PrintLabel"}));
    EXPECT_TRUE(registry.entries(ProcedureFamily::Fix).empty());
}

TEST(ProcedureRegistry, CallsAProcedureWithTheCallersSessionAndLetsItCallAnother)
{
    testing::TestProgram program;
    ProcedureRegistry registry;
    std::vector<std::string> ran;
    registry.add("BROWSEGLFISCAL", "Fiscal periods", [&](data::Session& session, WindowEnvironment& environment) {
        EXPECT_EQ(&session, program.session.get());
        EXPECT_EQ(&environment, &program.environment);
        ran.push_back("BROWSEGLFISCAL");
    });
    // An area's procedure calls back into the library through the registry it was registered in.
    registry.add("UpdateNotes", "Notes", [&](data::Session& session, WindowEnvironment& environment) {
        ran.push_back("UpdateNotes");
        EXPECT_TRUE(registry.call("browseglfiscal", session, environment));
    });

    EXPECT_TRUE(registry.call("UPDATENOTES", *program.session, program.environment));
    EXPECT_FALSE(registry.call("UpdateNote", *program.session, program.environment));
    EXPECT_EQ(ran, (std::vector<std::string>{"UpdateNotes", "BROWSEGLFISCAL"}));
}

TEST(ProcedureRegistry, WhatAProcedureThrowsComesOutOfTheCall)
{
    testing::TestProgram program;
    ProcedureRegistry registry;
    registry.add("PostingControl", "Post", [](data::Session&, WindowEnvironment&) { throw std::runtime_error("no answer left"); });

    EXPECT_THROW(registry.call("PostingControl", *program.session, program.environment), std::runtime_error);
}

} // namespace
} // namespace corlane::fw
