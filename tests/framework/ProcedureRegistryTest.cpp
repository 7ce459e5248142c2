// The registry of exported procedures: families by the beginning of the name, lookup and calls
// without regard to case, procedures with parameters called with their arguments, wiring faults
// refused at registration or at the call.

#include "framework/core/ProcedureRegistry.h"

#include "TestProgram.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace corlane::fw {
namespace {

// One name with the family expected for it; the parameterized test below runs once per pair.
struct FamilyCase {
    const char* name;
    ProcedureFamily family;
};

class ProcedureFamilyTest : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(ProcedureFamilyTest, TheBeginningOfTheNameTellsTheFamily)
{
    EXPECT_EQ(procedureFamily(GetParam().name), GetParam().family) << GetParam().name;
}

// Upper and mixed case spellings are both listed because the match disregards case. The prefix has
// to be complete and at the very beginning: PRINTE still starts with PRINT, PRIN is one letter
// short, PostLogBrowse starts with Post but not Posting, and its Browse comes too late to count.
// An empty name falls into Other.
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
    // Fourteen families recognized by a prefix, plus Other. Adding a family means changing this
    // count, and the loop above then requires a title for it.
    EXPECT_EQ(procedureFamilies().size(), 15U);
}

// The lookup returns a null pointer for an unknown name. A match keeps the spelling used at
// registration, whatever case the caller wrote, and it needs the whole name: a longer name
// starting with a registered one is not found.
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

// A second name differing only in case, a name made of blanks and an empty procedure each throw.
// The size stays 1, so a refused registration leaves nothing behind and does not replace the
// earlier entry.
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
    // Registered out of order and in mixed case on purpose. A plain byte comparison would put
    // printACH last, after PrintLabel; without regard to case it comes first among the Print
    // names, as A, E, L.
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

// The session and environment are compared by address, which proves that the procedure works on
// the caller's own objects and not on copies. The outer procedure notes its name before the nested
// call, hence the order expected in ran.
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
    // An unknown name makes call return false instead of throwing, so a caller has to look at the
    // result.
    EXPECT_FALSE(registry.call("UpdateNote", *program.session, program.environment));
    EXPECT_EQ(ran, (std::vector<std::string>{"UpdateNotes", "BROWSEGLFISCAL"}));
}

// An exception from a running procedure passes through call unchanged; it is not turned into the
// false that stands for an unknown name.
TEST(ProcedureRegistry, WhatAProcedureThrowsComesOutOfTheCall)
{
    testing::TestProgram program;
    ProcedureRegistry registry;
    registry.add("PostingControl", "Post", [](data::Session&, WindowEnvironment&) { throw std::runtime_error("no answer left"); });

    EXPECT_THROW(registry.call("PostingControl", *program.session, program.environment), std::runtime_error);
}

// A procedure that takes a text and a whole number by reference, and returns a decimal.
ProcedureSignature splitSignature()
{
    // The parameters come first, then the type of the result. Their order is what the tests below
    // rely on when they fill the argument vector.
    return {{textParameter("amount"), byReference(wholeParameter<std::int32_t>("cents"))}, ValueType::Decimal};
}

// Traces "-12.34" through a call: the absolute amount times 100 is 1234, and the remainder by 100
// leaves 34 cents, positive because the sign was dropped first. The result is the amount truncated
// to no decimals, -12.
TEST(ProcedureRegistry, HandsAProcedureItsArgumentsAndAnswersItsResult)
{
    testing::TestProgram program;
    ProcedureRegistry registry;
    registry.add("SPLITAMOUNT", "Split", splitSignature(),
                 [&](data::Session& session, WindowEnvironment& environment, std::vector<ProcedureValue>& arguments) {
                     EXPECT_EQ(&session, program.session.get());
                     EXPECT_EQ(&environment, &program.environment);
                     // The argument is a text of width 10, so it is clipped before it is parsed as
                     // a number.
                     const Decimal amount = Decimal::parse(arguments[0].text().clip()).value();
                     arguments[1].wholeNumber() = static_cast<std::int64_t>((amount.abs() * 100).toInt() % 100);
                     return ProcedureValue::ofDecimal(amount.truncatedTo(0));
                 });
    const ProcedureEntry* entry = registry.find("splitamount");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->takesArguments());

    // The vector belongs to the caller and has to outlive the call, since the cents are read from
    // its second element afterwards.
    std::vector<ProcedureValue> arguments{ProcedureValue::ofText(String<10>("-12.34")), ProcedureValue::ofWholeNumber(0)};
    const ProcedureValue result = entry->call(*program.session, program.environment, arguments);

    EXPECT_EQ(result.decimal(), Decimal(-12));
    EXPECT_EQ(arguments[1].wholeNumber(), 34); // written back
    EXPECT_EQ(arguments[0].text(), "-12.34");
}

// The entry's own call takes an argument vector for both kinds of procedure, so one without
// parameters gets an empty vector and answers an empty value. A surplus argument throws before the
// procedure starts, which is why runs stays at 1.
TEST(ProcedureRegistry, AProcedureWithoutParametersIsCalledWithNoArgumentsAndReturnsNothing)
{
    testing::TestProgram program;
    ProcedureRegistry registry;
    int runs = 0;
    registry.add("PrintLabel", "Labels", [&](data::Session&, WindowEnvironment&) { ++runs; });
    std::vector<ProcedureValue> none;

    EXPECT_TRUE(registry.find("PrintLabel")->call(*program.session, program.environment, none).empty());
    EXPECT_EQ(runs, 1);
    std::vector<ProcedureValue> one{ProcedureValue::ofWholeNumber(1)};
    EXPECT_THROW(registry.find("PrintLabel")->call(*program.session, program.environment, one), std::logic_error);
    EXPECT_EQ(runs, 1);
}

TEST(ProcedureRegistry, RefusesSignaturesThatCannotBeCalled)
{
    ProcedureRegistry registry;
    // A valid procedure, so that in the cases using it the refusal must come from the signature or
    // the name.
    const auto nothing = [](data::Session&, WindowEnvironment&, std::vector<ProcedureValue>&) { return ProcedureValue(); };

    // Refused in turn: a parameter with a blank name, a record parameter whose second text is
    // empty, a record as the result, an empty procedure, and a blank procedure name. None of them
    // is left in the registry.
    EXPECT_THROW(registry.add("EDITBLANK", "Blank", {{textParameter(" ")}, {}}, nothing), std::logic_error);
    EXPECT_THROW(registry.add("EDITROW", "Row", {{recordParameter("row", "")}, {}}, nothing), std::logic_error);
    EXPECT_THROW(registry.add("GETROW", "Row", {{}, ValueType::Record}, nothing), std::logic_error);
    EXPECT_THROW(registry.add("EDITNONE", "None", splitSignature(), ProcedureWithArguments()), std::logic_error);
    EXPECT_THROW(registry.add("  ", "Blank", splitSignature(), nothing), std::logic_error);
    EXPECT_EQ(registry.size(), 0U);
}

// Arguments are checked against the signature before the procedure runs, by number and by type at
// each position, so runs stays 0 for the first two calls. The result can be checked only
// afterwards: the last direct call throws too, but the procedure has already run and its effects
// remain.
TEST(ProcedureRegistry, ArgumentsOrAResultOfTheWrongTypeAreWiringFaults)
{
    testing::TestProgram program;
    ProcedureRegistry registry;
    int runs = 0;
    registry.add("SPLITAMOUNT", "Split", splitSignature(),
                 [&](data::Session&, WindowEnvironment&, std::vector<ProcedureValue>&) {
                     ++runs;
                     return ProcedureValue::ofReal(1.5); // declared: a decimal
                 });
    const ProcedureEntry& entry = *registry.find("SPLITAMOUNT");

    std::vector<ProcedureValue> tooFew{ProcedureValue::ofText(String<4>("1"))};
    EXPECT_THROW(entry.call(*program.session, program.environment, tooFew), std::logic_error);
    std::vector<ProcedureValue> swapped{ProcedureValue::ofWholeNumber(1), ProcedureValue::ofText(String<4>("1"))};
    EXPECT_THROW(entry.call(*program.session, program.environment, swapped), std::logic_error);
    EXPECT_EQ(runs, 0);

    std::vector<ProcedureValue> fitting{ProcedureValue::ofText(String<4>("1")), ProcedureValue::ofWholeNumber(0)};
    EXPECT_THROW(entry.call(*program.session, program.environment, fitting), std::logic_error);
    EXPECT_EQ(runs, 1);
    // A menu cannot call it: it has no arguments to give.
    EXPECT_THROW(registry.call("SPLITAMOUNT", *program.session, program.environment), std::logic_error);
    EXPECT_EQ(runs, 1);
}

// Reads are strict: a date is not handed out as a whole number, although both are made from an
// integer here. A default-constructed value holds nothing, so even asking for its type throws.
TEST(ProcedureValue, ReadingAnotherTypeThanItHoldsIsAWiringFault)
{
    ProcedureValue date = ProcedureValue::ofDate(82000);

    EXPECT_EQ(date.type(), ValueType::Date);
    EXPECT_EQ(date.date(), 82000);
    // The cast to void discards the result, since just the exception matters here.
    EXPECT_THROW((void)date.wholeNumber(), std::logic_error);
    EXPECT_THROW((void)ProcedureValue().text(), std::logic_error);
    EXPECT_THROW((void)ProcedureValue().type(), std::logic_error);
}

TEST(ProcedureValue, AnAssignedTextKeepsItsOwnWidth)
{
    // A narrow argument replaced by a wide result must not cut the result to the old width.
    ProcedureValue value = ProcedureValue::ofText(String<2>("10"));
    // Assigns from a temporary, while the second half of the test assigns from a const value, so
    // moving and copying are both covered.
    value = ProcedureValue::ofText(String<8>("10000000"));
    EXPECT_EQ(value.text().width(), 8);
    EXPECT_EQ(value.text(), "10000000");

    ProcedureValue copy = ProcedureValue::ofText(String<1>("x"));
    const ProcedureValue wide = ProcedureValue::ofText(String<6>("(800) "));
    copy = wide;
    // The text was built with a trailing space, which the comparison disregards; the width of 6
    // shows that the space is still counted.
    EXPECT_EQ(copy.text(), "(800)");
    EXPECT_EQ(copy.text().width(), 6);
}

} // namespace
} // namespace corlane::fw
