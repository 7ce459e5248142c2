// Rows of a table as text: every value read in its plain form and written back in one canonical
// form, every value that its field cannot hold whole refused with the file, line and field named,
// and the text written for rows showing only the columns that hold a value.

#include "TestTables.h"

#include "cordata/RowText.h"
#include "cordata/tables/CONTROL.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/SYSTEMS.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace corlane::data::testing {
namespace {

// A record of the table that frees itself.
std::shared_ptr<void> newRecord(const TableDef& table)
{
    // A void pointer does not know how to destroy its record, so the table's own deleteRecord goes
    // along as the deleter.
    return std::shared_ptr<void>(table.newRecord(), table.deleteRecord);
}

// The one value of a one-column text, as the field holds it and written back.
std::string readBack(const TableDef& table, const std::string& column, const std::string& value, std::string& errorText)
{
    TableText rows;
    // The text is a comment line, a header and one value. No case expects "(refused)", so a
    // refusal fails the comparison and errorText tells why.
    if (!readTableText(table, "# a case\n" + column + "\n" + value + "\n", "case.rows", rows, errorText))
        return "(refused)";
    const std::shared_ptr<void> record = newRecord(table);
    // The value passes through a real field of a new record, so what comes back is what the field
    // holds and not an echo of the text. `field` is an index into the table's fields, and
    // `element` picks the place in an array field such as BurdenTargets_4.
    writeField(table.fields[static_cast<std::size_t>(rows.columns[0].field)], record.get(), rows.columns[0].element,
               rows.rows.at(0).values[0]);
    return columnText(table, rows.columns[0], record.get());
}

// The table is kept as a pointer to its def function, which is called when the case runs and not
// while the cases are being registered.
struct ValueCase {
    const char* name;
    const TableDef& (*table)();
    const char* column;
    const char* text;
    const char* written; // as the text form writes the stored value
};

// GoogleTest finds this by the parameter's type and prints the case's name; without it a failure
// would show the bytes of the struct. It must stay in the namespace of ValueCase.
void PrintTo(const ValueCase& value, std::ostream* out) { *out << value.name; }

class RowTextValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(RowTextValues, AreReadInTheirPlainFormsAndWrittenBackInOne)
{
    const ValueCase& c = GetParam();
    std::string errorText;
    EXPECT_EQ(readBack(c.table(), c.column, c.text, errorText), c.written) << errorText;
}

// Several cases sit on a limit: 9999999999999.99 fills all 13 digits before the point and 2 after
// it, and 4294967295 is the largest 32-bit unsigned number. Day number 4 is 1801-01-01, which
// makes day 1 1800-12-29, and clock value 1 is midnight, so clock values count from one. The real
// needs 17 significant digits to read back as the same double. The Escapes case comes back
// unescaped because columnText gives the plain value; escapes are added when writeTableText builds
// lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowTextValues,
    ::testing::Values(
        ValueCase{"DecimalGetsItsPlaces", &GLTRANSB::def, "Amount", "1234.5", "1234.50"},
        ValueCase{"NegativeCent", &GLTRANSB::def, "Amount", "-0.01", "-0.01"},
        ValueCase{"WidestDecimal", &GLTRANSB::def, "Amount", "9999999999999.99", "9999999999999.99"},
        ValueCase{"ColumnNamesIgnoreCase", &GLTRANSB::def, "amount", "5", "5.00"},
        ValueCase{"ByteAtItsTop", &GLTRANSB::def, "Posted", "255", "255"},
        ValueCase{"ShortAtItsBottom", &GLTRANSB::def, "GroupID", "-32768", "-32768"},
        ValueCase{"ULongAtItsTop", &SYSTEMS::def, "LastJournalNo", "4294967295", "4294967295"},
        ValueCase{"Date", &GLTRANSB::def, "TransDate", "2027-01-31", "2027-01-31"},
        ValueCase{"LeapDay", &GLTRANSB::def, "TransDate", "2024-02-29", "2024-02-29"},
        ValueCase{"DayNumber", &GLTRANSB::def, "TransDate", "4", "1801-01-01"},
        ValueCase{"Time", &GLTRANSB::def, "PostingTime", "14:07:33", "14:07:33"},
        ValueCase{"TimeWithHundredths", &GLTRANSB::def, "PostingTime", "00:00:00.25", "00:00:00.25"},
        ValueCase{"ClockValue", &GLTRANSB::def, "PostingTime", "1", "00:00:00"},
        ValueCase{"LeadingBlanksStay", &GLTRANSB::def, "FiscalPeriodLabel", "    3", "    3"},
        ValueCase{"TrailingBlanksGo", &GLTRANSB::def, "FiscalPeriodLabel", "P03  ", "P03"},
        ValueCase{"FullWidthText", &GLTRANSB::def, "AccountNumber", "123456789012", "123456789012"},
        ValueCase{"Escapes", &GLTRANSB::def, "Description", "a\\|b\\\\c\\nd\\te", "a|b\\c\nd\te"},
        ValueCase{"ArrayElement", &SYSTEMS::def, "BurdenTargets_4", "Distribute", "Distribute"},
        ValueCase{"Real", &PEOPLE::def, "Score", "0.30000000000000004", "0.30000000000000004"},
        ValueCase{"LongDecimal", &PEOPLE::def, "Wide", "-123456789012345678901.2345",
                  "-123456789012345678901.2345"}));

// One text that must be refused, with the full message expected, so a change of wording in the
// reader has to be made here too.
struct RefusalCase {
    const char* name;
    const char* text; // the whole text of "case.rows"
    const char* errorText;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) { *out << refusal.name; }

class RowTextRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RowTextRefusals, NameTheFileTheLineAndTheField)
{
    TableText rows;
    std::string errorText;
    // The path is only repeated in the message; the table comes from the first argument, not from
    // the file name.
    EXPECT_FALSE(readTableText(GLTRANSB::def(), GetParam().text, "in/GLTRANSB.rows", rows, errorText));
    EXPECT_EQ(errorText, GetParam().errorText);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowTextRefusals,
    ::testing::Values(
        RefusalCase{"ThirdPlace", "AccountNumber|Amount\n1000|12.34\n1000|12.345\n",
                    "in/GLTRANSB.rows, line 3, field Amount: takes a number of at most 13 digits before the point "
                    "and 2 after it, not \"12.345\""},
        RefusalCase{"FourteenDigits", "Amount\n12345678901234\n",
                    "in/GLTRANSB.rows, line 2, field Amount: takes a number of at most 13 digits before the point "
                    "and 2 after it, not \"12345678901234\""},
        RefusalCase{"NotANumber", "Amount\n12,00\n",
                    "in/GLTRANSB.rows, line 2, field Amount: takes a number of at most 13 digits before the point "
                    "and 2 after it, not \"12,00\""},
        RefusalCase{"ByteTooLarge", "Posted\n256\n",
                    "in/GLTRANSB.rows, line 2, field Posted: takes a whole number from 0 to 255, not \"256\""},
        RefusalCase{"FractionInAShort", "GroupID\n1.5\n",
                    "in/GLTRANSB.rows, line 2, field GroupID: takes a whole number from -32768 to 32767, not "
                    "\"1.5\""},
        RefusalCase{"NoSuchDay", "TransDate\n2027-02-30\n",
                    "in/GLTRANSB.rows, line 2, field TransDate: takes a date as 2027-01-31 or a day number, not "
                    "\"2027-02-30\""},
        RefusalCase{"AmericanDate", "TransDate\n01/31/2027\n",
                    "in/GLTRANSB.rows, line 2, field TransDate: takes a date as 2027-01-31 or a day number, not "
                    "\"01/31/2027\""},
        RefusalCase{"NoSuchHour", "PostingTime\n24:00:00\n",
                    "in/GLTRANSB.rows, line 2, field PostingTime: takes a time as 14:07:33 or 14:07:33.25 or a "
                    "clock value, not \"24:00:00\""},
        RefusalCase{"TextTooLong", "AccountNumber\n1234567890123\n",
                    "in/GLTRANSB.rows, line 2, field AccountNumber: holds at most 12 characters, not "
                    "\"1234567890123\""},
        RefusalCase{"UnknownEscape", "# lines\n\nDescription\nC:\\data\n",
                    "in/GLTRANSB.rows, line 4: a backslash must be followed by |, \\, #, n, r or t"},
        RefusalCase{"UnknownField", "AccountNumber|Amout\n",
                    "in/GLTRANSB.rows, line 1: GLTRANSB has no field \"Amout\""},
        RefusalCase{"FieldTwice", "Amount|AMOUNT\n",
                    "in/GLTRANSB.rows, line 1: field AMOUNT is named twice"},
        RefusalCase{"ValueMissing", "AccountNumber|Amount\n1000|5.00\n1000\n",
                    "in/GLTRANSB.rows, line 3: 1 values for 2 fields"}));

TEST(RowText, RowsAreWrittenWithTheColumnsThatHoldAValueAndReadBackAsTheyWere)
{
    const TableDef& table = PEOPLE::def();
    const std::shared_ptr<void> first = newRecord(table);
    const std::shared_ptr<void> second = newRecord(table);
    auto& ann = *static_cast<PEOPLE::Record*>(first.get());
    ann.RecordID = 1;
    // The hash needs no escape here because the record id comes before it on the line, but the bar
    // would be taken for a separator and does.
    ann.Name = "#1 | Ann";
    ann.Amount = *Decimal::parse("-12.5");
    ann.Born = makeDate(2, 29, 2024);
    // Only the second element holds a value, so the header gets Figures_2 and neither of its
    // neighbours; element names count from one.
    ann.Figures = {Decimal(0), *Decimal::parse("7"), Decimal(0)};
    ann.Photo = "line one\nline\\two";
    static_cast<PEOPLE::Record*>(second.get())->Name = "#2";

    const std::string text = writeTableText(table, {rowTexts(table, first.get()), rowTexts(table, second.get())});

    // A column is written when at least one row fills it. The second row has only a name, so its
    // other five columns are blank and its line still carries all five separators.
    EXPECT_EQ(text, "RecordID|Name|Amount|Born|Figures_2|Photo\n"
                    "1|#1 \\| Ann|-12.50|2024-02-29|7.00|line one\\nline\\\\two\n"
                    "|#2||||\n");
    TableText rows;
    std::string errorText;
    ASSERT_TRUE(readTableText(table, text, "PEOPLE.rows", rows, errorText)) << errorText;
    ASSERT_EQ(rows.rows.size(), 2u);
    // Columns left out of the text are not written to this new record, so they must already be
    // blank for the comparison of all columns below to hold.
    const std::shared_ptr<void> again = newRecord(table);
    for (std::size_t i = 0; i < rows.columns.size(); ++i)
        writeField(table.fields[static_cast<std::size_t>(rows.columns[i].field)], again.get(), rows.columns[i].element,
                   rows.rows[0].values[i]);
    EXPECT_EQ(rowTexts(table, again.get()), rowTexts(table, first.get()));
}

// Texts of GLTRANSB rows whose only values are the descriptions given.
std::string describedRows(const std::vector<const char*>& descriptions)
{
    const TableDef& table = GLTRANSB::def();
    std::vector<std::vector<std::string>> rows;
    for (const char* description : descriptions) {
        const std::shared_ptr<void> line = newRecord(table);
        static_cast<GLTRANSB::Record*>(line.get())->Description = description;
        // rowTexts gives strings for the whole row, so the record can be freed at the end of each
        // turn.
        rows.push_back(rowTexts(table, line.get()));
    }
    return writeTableText(table, rows);
}

TEST(RowText, AValueThatBeginsALineWithAHashIsNotTakenForAComment)
{
    // With Description as the only column written, the value stands at the start of its line,
    // where a bare hash would make the reader skip the row.
    const std::string text = describedRows({"#5", "x"});

    EXPECT_EQ(text, "Description\n\\#5\nx\n");
    TableText rows;
    std::string errorText;
    ASSERT_TRUE(readTableText(GLTRANSB::def(), text, "GLTRANSB.rows", rows, errorText)) << errorText;
    ASSERT_EQ(rows.rows.size(), 2u);
    // The backslash belongs to the text form only; the value read is the plain "#5".
    EXPECT_EQ(std::get<std::string>(rows.rows[0].values[0]), "#5");
}

TEST(RowText, ARowWhoseValuesAreAllBlankStillHasALine)
{
    const std::string text = describedRows({"x", ""});

    // Description alone would leave the blank row as an empty line, so RecordID is written too,
    // though no row fills it, and the row becomes a lone separator.
    EXPECT_EQ(text, "RecordID|Description\n|x\n|\n");
    TableText rows;
    std::string errorText;
    ASSERT_TRUE(readTableText(GLTRANSB::def(), text, "GLTRANSB.rows", rows, errorText)) << errorText;
    EXPECT_EQ(rows.rows.size(), 2u);
}

TEST(RowText, InATextOfOneColumnABlankRowIsAnEmptyLine)
{
    const TableDef& table = CONTROL::def();
    const std::shared_ptr<void> password = newRecord(table);
    const std::shared_ptr<void> blank = newRecord(table);
    static_cast<CONTROL::Record*>(password.get())->SYSTEMPASSWORD = "x";

    // The blank row goes first, so its empty line comes right after the header, where it must be
    // read as a row and not skipped.
    const std::string text = writeTableText(table, {rowTexts(table, blank.get()), rowTexts(table, password.get())});

    EXPECT_EQ(text, "SYSTEMPASSWORD\n\nx\n");
    TableText rows;
    std::string errorText;
    ASSERT_TRUE(readTableText(table, "\n# before the header\n" + text, "CONTROL.rows", rows, errorText)) << errorText;
    ASSERT_EQ(rows.rows.size(), 2u);
    EXPECT_EQ(std::get<std::string>(rows.rows[0].values[0]), "");
    // Blank and comment lines before the header are skipped but counted: the empty line is 1, the
    // comment 2, the header 3 and the blank row 4.
    EXPECT_EQ(rows.rows[0].line, 4);
}

// Two tables whose rows leave different columns empty: kept, every column is there in both, so
// that their lines compare one by one.
TEST(RowText, EmptyColumnsKeptGiveTheSameHeaderWhateverTheRowsHold)
{
    const TableDef& table = PEOPLE::def();
    const std::shared_ptr<void> named = newRecord(table);
    const std::shared_ptr<void> paid = newRecord(table);
    static_cast<PEOPLE::Record*>(named.get())->Name = "Ann";
    static_cast<PEOPLE::Record*>(paid.get())->Amount = *Decimal::parse("5");
    const auto header = [](const std::string& text) { return text.substr(0, text.find('\n')); };

    const std::string namedText = writeTableText(table, {rowTexts(table, named.get())}, EmptyColumns::Kept);
    const std::string paidText = writeTableText(table, {rowTexts(table, paid.get())}, EmptyColumns::Kept);

    EXPECT_EQ(header(namedText), header(paidText));
    // The text is a header and one row, each with one separator fewer than there are columns, and
    // "Ann" holds no bar that would add to the count.
    EXPECT_EQ(static_cast<std::size_t>(std::count(namedText.begin(), namedText.end(), '|')),
              2 * (columnsOf(table).size() - 1));
    // By default empty columns are dropped, so one header names only Name and the other only
    // Amount.
    EXPECT_NE(header(writeTableText(table, {rowTexts(table, named.get())})),
              header(writeTableText(table, {rowTexts(table, paid.get())})));
    TableText rows;
    std::string errorText;
    // The blanks written for kept columns must be accepted by fields of every type in the table,
    // numbers and dates included.
    ASSERT_TRUE(readTableText(table, paidText, "PEOPLE.rows", rows, errorText)) << errorText;
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.columns.size(), columnsOf(table).size());
}

TEST(RowText, NoRowsAreNoText)
{
    // Not even a header is written, so a table without rows compares equal to an empty string.
    EXPECT_EQ(writeTableText(GLTRANSB::def(), {}), "");
}

} // namespace
} // namespace corlane::data::testing
