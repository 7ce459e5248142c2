// The arguments of `corlane call`: each text taken as a value of its parameter's type, or refused
// with a text that names the argument; by-reference arguments printed after the call.

#include "host/CallArguments.h"

#include "cordata/Session.h"
#include "cordata/tables/GLMASTER.h"
#include "framework/core/ProcedureRegistry.h"
#include "HostTestProgram.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace corlane::host {
namespace {

using fw::ProcedureParameter;
using fw::ProcedureValue;
using testing::HostTestProgram;

// Works the argument handling of a call in the order a real call uses it: checkArguments() judges
// count and form from the signature alone, takeArguments() turns the texts into values with a
// session at hand, and printCallResults() writes out what is passed by reference. A table of cases
// drives the whole path, pairing a parameter and a text with the printed line or the refusal. The
// further tests look at what the table cannot show: the width of a text, the buffer behind a
// record, the wording for a wrong count and the numbering of printed arguments.
struct ArgumentCase {
    ProcedureParameter parameter;
    std::string text;
    std::string expected; // the printed argument, or the whole refusal
};

// A procedure with the one parameter, passed by reference so that its value is printed.
fw::ProcedureEntry probeOf(const ProcedureParameter& parameter)
{
    fw::ProcedureEntry entry{"PROBE", "Probe"};
    // The type and limits stay those of the given parameter; by value, printCallResults() would
    // leave the argument out and a case would have no line to compare.
    entry.signature.parameters.push_back(fw::byReference(parameter));
    return entry;
}

// The order of the cases is free, as each carries its own parameter. A refusal is compared as a
// whole, so a change of wording in the checks has to be made here too.
const std::vector<ArgumentCase>& argumentCases()
{
    // No width is given here, so a text of any length is taken; the next parameter stops at 4
    // characters.
    const auto text = fw::textParameter("name");
    const auto code = fw::textParameter("code", 4);
    // The range in the refusals comes from the integer type: std::uint8_t gives 0 to 255, so 255
    // passes and 256 does not.
    const auto column = fw::wholeParameter<std::uint8_t>("column");
    const auto id = fw::wholeParameter<std::int32_t>("id");
    // 11 digits in all with 2 of them after the point leave 9 before it: -123456789.12 just fits,
    // 1234567890 has a digit too many, and 1.005 has a place too many.
    const auto amount = fw::decimalParameter("amount", 11, 2);
    const auto rate = fw::realParameter("rate");
    // A plain number counts days, with 4 standing for 1801-01-01. 1800-12-31 would be day 3 and is
    // refused as a calendar date, while the day number 0 is taken and printed as 0.
    const auto date = fw::dateParameter("date");
    // The text after the colon is matched with a field that depends on the table: AccountNumber, a
    // text, for GLMASTER and RecordID, a whole number, for GLTRANS. That is why "third" is refused
    // for one and a 13-character text for the other.
    const auto account = fw::recordParameter("account", "GLMASTER");
    const auto line = fw::recordParameter("line", "GLTRANS");
    // Built once, at the first call, and kept until the program ends, so the reference returned
    // below stays valid.
    static const std::vector<ArgumentCase> cases{
        // Texts: as given, printed in quotes.
        {text, "", "argument 1 (name) = \"\""},
        {text, "say \"so\"", "argument 1 (name) = \"say \\\"so\\\"\""},
        {code, "ABCD", "argument 1 (code) = \"ABCD\""},
        {code, "ABCDE", "PROBE argument 1 (code) takes a text of at most 4 characters, not ABCDE"},
        // Whole numbers within the procedure's integer type.
        {column, " 255 ", "argument 1 (column) = 255"},
        {column, "0", "argument 1 (column) = 0"},
        {column, "256", "PROBE argument 1 (column) takes a whole number from 0 to 255, not 256"},
        {column, "-1", "PROBE argument 1 (column) takes a whole number from 0 to 255, not -1"},
        {column, "7x", "PROBE argument 1 (column) takes a whole number from 0 to 255, not 7x"},
        {column, "", "PROBE argument 1 (column) takes a whole number from 0 to 255, not "},
        {id, "-2147483648", "argument 1 (id) = -2147483648"},
        {id, "2147483648",
         "PROBE argument 1 (id) takes a whole number from -2147483648 to 2147483647, not 2147483648"},
        // Decimals within their digits and places, never rounded.
        {amount, "-123456789.12", "argument 1 (amount) = -123456789.12"},
        {amount, "1.005", "PROBE argument 1 (amount) takes a number of at most 9 digits before the point and 2 after it, not 1.005"},
        {amount, "1234567890", "PROBE argument 1 (amount) takes a number of at most 9 digits before the point and 2 after it, not 1234567890"},
        {amount, "twelve", "PROBE argument 1 (amount) takes a number of at most 9 digits before the point and 2 after it, not twelve"},
        // Floating-point numbers.
        {rate, "-1234.5", "argument 1 (rate) = -1234.5"},
        {rate, "1e3", "argument 1 (rate) = 1000"},
        {rate, "inf", "PROBE argument 1 (rate) takes a number, not inf"},
        {rate, "1,5", "PROBE argument 1 (rate) takes a number, not 1,5"},
        // Dates, as a calendar date or a day number.
        {date, "2024-02-29", "argument 1 (date) = 2024-02-29"},
        {date, "4", "argument 1 (date) = 1801-01-01"},
        {date, "0", "argument 1 (date) = 0"},
        {date, "2027-02-29", "PROBE argument 1 (date) takes a date as YYYY-MM-DD or a day number, not 2027-02-29"},
        {date, "2027-13-01", "PROBE argument 1 (date) takes a date as YYYY-MM-DD or a day number, not 2027-13-01"},
        {date, "2027-1-31", "PROBE argument 1 (date) takes a date as YYYY-MM-DD or a day number, not 2027-1-31"},
        {date, "1800-12-31", "PROBE argument 1 (date) takes a date as YYYY-MM-DD or a day number, not 1800-12-31"},
        {date, "-5", "PROBE argument 1 (date) takes a date as YYYY-MM-DD or a day number, not -5"},
        // Records by their table and id.
        {account, "glmaster:1000", "argument 1 (account) = GLMASTER record"},
        {line, "GLTRANS:3", "argument 1 (line) = GLTRANS record"},
        {account, "GLMASTER", "PROBE argument 1 (account) takes a record of GLMASTER as GLMASTER:ID, not GLMASTER"},
        {account, "GLTRANS:3", "PROBE argument 1 (account) takes a record of GLMASTER as GLMASTER:ID, not GLTRANS:3"},
        {account, "GLMASTER:",
         "PROBE argument 1 (account) takes a record of GLMASTER whose AccountNumber is a text of at most 12 "
         "characters, not GLMASTER:"},
        {account, "GLMASTER:1234567890123",
         "PROBE argument 1 (account) takes a record of GLMASTER whose AccountNumber is a text of at most 12 "
         "characters, not GLMASTER:1234567890123"},
        {line, "GLTRANS:third",
         "PROBE argument 1 (line) takes a record of GLTRANS whose RecordID is a whole number from -2147483648 to "
         "2147483647, not GLTRANS:third"},
        // A row that is not there is found out once the company is open.
        {account, "GLMASTER:4242", "PROBE argument 1 (account): there is no GLMASTER row whose AccountNumber is 4242"},
        {line, "GLTRANS:999", "PROBE argument 1 (line): there is no GLTRANS row whose RecordID is 999"},
    };
    return cases;
}

// The first line printed of the argument, or the refusal.
std::string takenOrRefused(HostTestProgram& test, const ArgumentCase& argument)
{
    const fw::ProcedureEntry probe = probeOf(argument.parameter);
    const std::vector<std::string> texts{argument.text};
    // Stays empty when the check refuses the text, since takeArguments() is then not reached.
    std::vector<ProcedureValue> values;
    std::string errorText;
    // The check has no session, so it cannot know whether a row exists. GLMASTER:4242 passes here
    // and is refused by takeArguments(), whereas GLMASTER: already fails here.
    const bool checked = checkArguments(probe, texts, errorText);
    // The short circuit keeps the refusal of the first step that fails; both steps write to the
    // same errorText.
    if (!checked || !takeArguments(test.program.session(), probe, texts, values, errorText))
        return errorText;
    std::ostringstream printed;
    // An empty ProcedureValue stands for no result, so no "returned" line comes before the
    // argument.
    printCallResults(printed, probe, ProcedureValue(), values);
    // A record prints its fields on further lines; cutting at the first line break leaves
    // "argument 1 (account) = GLMASTER record" for the comparison.
    return printed.str().substr(0, printed.str().find('\n'));
}

TEST(CallArguments, TakesEachTextAsAValueOfItsParameterOrRefusesItNamingTheArgument)
{
    // One program serves all the cases, so a record case leaves its row in the table's buffer for
    // the next; the cases must not count on an empty buffer.
    HostTestProgram test;
    for (const ArgumentCase& argument : argumentCases())
        EXPECT_EQ(takenOrRefused(test, argument), argument.expected) << argument.text;
}

TEST(CallArguments, ATextTakesTheWidthItIsGivenOrItsParametersWidth)
{
    HostTestProgram test;
    const fw::ProcedureEntry probe = probeOf(fw::textParameter("phone"));
    std::vector<ProcedureValue> values;
    std::string errorText;

    // Ten digits and four blanks: the parameter has no width of its own, so the value is 14 wide.
    ASSERT_TRUE(takeArguments(test.program.session(), probe, {"8005551234    "}, values, errorText)) << errorText;
    EXPECT_EQ(values.at(0).text().width(), 14);
    // Equal although the value carries four trailing blanks: the comparison does not count them,
    // which is why the width is tested separately.
    EXPECT_EQ(values.at(0).text(), "8005551234");

    // The same vector is used again, and the value at index 0 must now be the new one, "12" in a
    // field of 6.
    ASSERT_TRUE(takeArguments(test.program.session(), probeOf(fw::textParameter("code", 6)), {"12"}, values,
                              errorText))
        << errorText;
    EXPECT_EQ(values.at(0).text().width(), 6);
}

TEST(CallArguments, ARecordArgumentStandsInItsTablesBufferAndPrintsItsFields)
{
    HostTestProgram test;
    const fw::ProcedureEntry probe = probeOf(fw::recordParameter("account", "GLMASTER"));
    std::vector<ProcedureValue> values;
    std::string errorText;

    ASSERT_TRUE(takeArguments(test.program.session(), probe, {"GLMASTER:1000"}, values, errorText)) << errorText;
    // The addresses are compared, not the contents: the argument is the session's own table
    // manager, so a procedure that changes the record changes the buffer that other code reads.
    EXPECT_EQ(&values.at(0).record(), &test.program.session().manager(data::GLMASTER::def()));
    EXPECT_EQ(test.program.session().rec<data::GLMASTER>().Description, "Operating cash - First Builders Bank");

    std::ostringstream printed;
    printCallResults(printed, probe, ProcedureValue(), values);
    // A part of the output is searched for, as more fields may follow these three. RecordID is 0
    // in this row, so the 1000 of the argument was matched with AccountNumber.
    EXPECT_NE(printed.str().find("argument 1 (account) = GLMASTER record\n"
                                 "  GLM:RecordID = 0\n"
                                 "  GLM:AccountNumber = \"1000\"\n"
                                 "  GLM:Description = \"Operating cash - First Builders Bank\"\n"),
              std::string::npos)
        << printed.str();
}

TEST(CallArguments, AWrongCountIsRefusedNamingTheArgumentsTaken)
{
    // These entries are filled in by hand and never registered; the check reads their name and
    // signature and runs nothing.
    fw::ProcedureEntry editDate{"EDITDATE", "Edit Date"};
    editDate.signature.parameters = {fw::dateParameter("date"), fw::textParameter("keyCode")};
    fw::ProcedureEntry editZip{"EDITZIPCODE", "Edit Zip Code"};
    editZip.signature.parameters = {fw::textParameter("zip")};
    const fw::ProcedureEntry about{"AboutCorlane", "About"};
    std::string errorText;

    // The count is tested with a first argument that is valid by itself, so the refusal can come
    // from the missing second one alone.
    EXPECT_FALSE(checkArguments(editDate, {"2027-01-31"}, errorText));
    EXPECT_EQ(errorText, "EDITDATE takes 2 arguments: date (a date), keyCode (a text); 1 given");
    EXPECT_FALSE(checkArguments(editZip, {"12345", "6789"}, errorText));
    EXPECT_EQ(errorText, "EDITZIPCODE takes 1 argument: zip (a text); 2 given");
    EXPECT_FALSE(checkArguments(about, {"now"}, errorText));
    EXPECT_EQ(errorText, "AboutCorlane takes no arguments; 1 given");
    // An empty signature with an empty list is a complete call.
    EXPECT_TRUE(checkArguments(about, {}, errorText));
}

TEST(CallArguments, PrintsTheResultAndOnlyTheArgumentsPassedByReference)
{
    fw::ProcedureEntry entry{"SPLIT", "Split"};
    // The first parameter is by value and is left out of the output, but the others keep their
    // places in the signature: cents prints as argument 2, not 1.
    entry.signature.parameters = {fw::textParameter("amount"), fw::byReference(fw::decimalParameter("cents", 5, 2)),
                                  fw::byReference(fw::dateParameter("paid"))};
    // The values stand in the order of the parameters, including the one that is not printed,
    // since the two lists are matched by position.
    const std::vector<ProcedureValue> arguments{ProcedureValue::ofText(String<5>("12.34")),
                                                ProcedureValue::ofDecimal(Decimal::parse("0.34").value()),
                                                ProcedureValue::ofDate(makeDate(1, 31, 2027))};
    std::ostringstream printed;

    // The signature names no result type, so the "returned 12" line follows from the value handed
    // in here.
    printCallResults(printed, entry, ProcedureValue::ofWholeNumber(12), arguments);

    EXPECT_EQ(printed.str(), "SPLIT returned 12\n"
                             "argument 2 (cents) = 0.34\n"
                             "argument 3 (paid) = 2027-01-31\n");
}

} // namespace
} // namespace corlane::host
