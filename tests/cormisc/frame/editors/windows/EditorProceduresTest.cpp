// The field editors reached through the registry, as `corlane call` and the area libraries reach
// them: each with the parameters it declares, its arguments handed to the editor in order, its
// context read from the caller's session.

#include "cormisc/frame/editors/EditorProcedures.h"

#include "framework/core/ProcedureRegistry.h"
#include "framework/TestProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using fw::ProcedureValue;
using fw::ValueType;

// Looks the field editors up by procedure name in a registry and calls them with typed values. The
// fixture registers them and sets the globals and the session's date that some of them read. One
// test walks a table, checking the declared signature of each row before making the call, so a
// wrong declaration shows apart from a wrong result. The other checks a parameter's limits and the
// global that an editor leaves behind.
struct EditorCase {
    const char* procedure;
    std::vector<ValueType> parameters;
    ValueType result;
    std::vector<ProcedureValue> arguments;
    ProcedureValue expected;
};

// Built anew for each test, so the ACCOUNTFIELD written in one test cannot reach the other.
class EditorProceduresTest : public ::testing::Test {
protected:
    EditorProceduresTest()
    {
        registerEditorProcedures(registry);
        program.globals.ACCNUMLEN = {4, 2, 2};
        program.globals.COSTCODELEN = 6;
        program.globals.GLO_CURRENCY = 7;
        program.context.setToday(makeDate(8, 9, 2021));
    }

    fw::testing::TestProgram program;
    fw::ProcedureRegistry registry;
};

// The field is exactly as wide as the literal, so trailing blanks are room for the result: "1000
// " is eight wide and can hold 10000000, while "1000" could not.
ProcedureValue text(const std::string& value)
{
    FixedText field(static_cast<int>(value.size()));
    field = value;
    return ProcedureValue::ofText(field);
}

TEST_F(EditorProceduresTest, EachEditorTakesItsDeclaredArgumentsAndAnswersItsResult)
{
    // Row one asks for 31 February 2024, which runs two days past the 29th to 2 March. Column 53
    // is 2 * 26 + 1, so B then A.
    const std::vector<EditorCase> cases{
        {"EDITDATE", {ValueType::Date, ValueType::Text}, ValueType::Date,
         {ProcedureValue::ofDate(makeDate(1, 31, 2024)), text("222")}, ProcedureValue::ofDate(makeDate(3, 2, 2024))},
        // T: today, from the session's clock.
        {"EDITDATE", {ValueType::Date, ValueType::Text}, ValueType::Date,
         {ProcedureValue::ofDate(makeDate(1, 31, 2024)), text("84")}, ProcedureValue::ofDate(makeDate(8, 9, 2021))},
        {"GETCOLUMNNAME", {ValueType::WholeNumber}, ValueType::Text, {ProcedureValue::ofWholeNumber(53)}, text("BA")},
        // The company's currency (7: dinars with a decimal comma).
        {"EDITCURRENCY", {ValueType::Real, ValueType::Text, ValueType::Text}, ValueType::Text,
         {ProcedureValue::ofReal(0), text("Token"), text("@n$-14.2b")}, text("n~DZ ~-14`2b")},
        // The account segments 4, 2 and 2.
        {"EDITACCOUNTNUM", {ValueType::Text}, ValueType::Text, {text("1000    ")}, text("10000000")},
        {"EDITPHONENUM", {ValueType::Text}, ValueType::Text, {text("800FLOWERS    ")}, text("(800) 356-9377")},
        {"EDITZIPCODE", {ValueType::Text}, ValueType::Text, {text("123456789 ")}, text("12345-6789")},
        // COSTCODELEN 6.
        {"EDITCOSTCODE", {ValueType::Text}, ValueType::Text, {text("12345678")}, text("123456")},
    };
    for (const EditorCase& editor : cases) {
        SCOPED_TRACE(editor.procedure);
        const fw::ProcedureEntry* entry = registry.find(editor.procedure);
        // Stops the test here, because the entry is dereferenced next.
        ASSERT_NE(entry, nullptr);
        std::vector<ValueType> declared;
        for (const fw::ProcedureParameter& parameter : entry->signature.parameters) {
            declared.push_back(parameter.type);
            EXPECT_FALSE(parameter.byReference) << parameter.name;
        }
        // Comparing whole vectors checks the number, order and types of the parameters at once.
        EXPECT_EQ(declared, editor.parameters);
        EXPECT_EQ(entry->signature.result, editor.result);

        // The row is const, so the call gets its own copy and the table stays as written.
        std::vector<ProcedureValue> arguments = editor.arguments;
        const ProcedureValue result = entry->call(*program.session, program.environment, arguments);

        // The rows answer dates or texts only; another result type would need its own branch.
        if (editor.result == ValueType::Date)
            EXPECT_EQ(result.date(), editor.expected.date());
        else
            EXPECT_EQ(result.text(), editor.expected.text());
    }
}

TEST_F(EditorProceduresTest, TheColumnNumberIsAByteAndTheAccountEditorSetsAccountfield)
{
    const fw::ProcedureParameter& column = registry.find("GETCOLUMNNAME")->signature.parameters.at(0);
    EXPECT_EQ(column.minimum, 0);
    EXPECT_EQ(column.maximum, 255);

    std::vector<ProcedureValue> arguments{text("1000    ")};
    registry.find("EDITACCOUNTNUM")->call(*program.session, program.environment, arguments);

    EXPECT_EQ(program.globals.ACCOUNTFIELD, "10000000");
}

} // namespace
} // namespace corlane::cormisc
