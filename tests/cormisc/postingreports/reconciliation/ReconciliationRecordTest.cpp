// The lines of an account reconciliation file: the eight date formats, amounts with and without
// their decimal point, the four paddings (a negative amount keeping its sign in front), fixed,
// CSV and spreadsheet lines, fields placed over the positions of the ones before, and the lines
// refused because a number does not fit its field or the account has no bank data.

#include "cormisc/postingreports/reconciliation/ReconciliationRecord.h"

#include "runtime/Dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Amounts are given as text so that values such as 1250.75 never pass through binary floating
// point, where cents may not be exact.
Decimal reconAmountOf(const char* text) { return Decimal::parse(text).value(); }

// A field from its layout form: "CKN010RZN" and, for "USD", its text.
ReconciliationField reconField(const std::string& entry, const std::string& text = "", const std::string& account = "")
{
    // The entry is read by fixed places: code at 0 to 2, length at 3 to 5, then one letter each
    // for justification, fill and decimal point. It must be the full nine characters, without the
    // leading ">".
    ReconciliationField f;
    f.code = entry.substr(0, 3);
    // stoi reads in base ten, so the leading zero in "010" does not make it octal: the length is
    // 10.
    f.length = std::stoi(entry.substr(3, 3));
    f.rightJustified = entry[6] == 'R';
    f.zeroFilled = entry[7] == 'Z';
    f.withDecimal = entry[8] == 'Y';
    f.text = text;
    f.account = account;
    // The parser sets this label as well, so "BNK" carries "Bank Routing Number" here as it does
    // in a parsed layout.
    f.contents = std::string(reconciliationFieldLabel(f.code));
    return f;
}

// The check date and the file date are a day apart, so a field that takes the wrong one shows up.
// Count, total and second payee keep their defaults until a test sets them.
ReconciliationValues reconCheckValues()
{
    ReconciliationValues values;
    values.checkNo = "1234";
    values.checkDate = makeDate(11, 5, 2024);
    values.amount = reconAmountOf("1250.75");
    values.payee = "Acme Supply";
    // By position: bank data found, routing number, account number. The first value has to be true
    // for the bank fields to be written.
    values.bank = {true, "091000019", "55512345"};
    values.fileDate = makeDate(11, 6, 2024);
    return values;
}

// The refusal is checked here, so each test that calls this also checks that its line was
// accepted. Without an account given, all the fields passed are used, whatever account they carry.
std::string reconLineOf(const ReconciliationFieldList& fields, ReconciliationFileType type,
                   const ReconciliationValues& values = reconCheckValues(), const std::string& dateFormat = "mmddyyyy")
{
    const ReconciliationLine line = WriteReconciliationRecord(fields, std::nullopt, {type, dateFormat}, values, "check 1234");
    EXPECT_EQ(line.refusal, "");
    return line.text;
}

// March 7 has a one-digit month and day that differ, so a missing zero or a swapped pair shows. A
// blank or unknown format falls back to mm-dd-yyyy, as "dd.mm.yyyy" does.
TEST(ReconciliationDate, WritesEachOfTheEightFormats)
{
    const Date date = makeDate(3, 7, 2025);
    const std::vector<std::pair<const char*, const char*>> cases{
        {"mmddyy", "030725"},       {"mm-dd-yy", "03-07-25"},   {"mm/dd/yy", "03/07/25"},
        {"mmddyyyy", "03072025"},   {"mm-dd-yyyy", "03-07-2025"}, {"mm/dd/yyyy", "03/07/2025"},
        {"yyyymmdd", "20250307"},   {"yymmdd", "250307"},       {"", "03-07-2025"},
        {"dd.mm.yyyy", "03-07-2025"}};
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(reconciliationDate(date, format), expected) << format;
    // A date of 0 stands for no date and gives a blank, whatever the format.
    EXPECT_EQ(reconciliationDate(0, "mmddyy"), "");
}

// Two decimals are written in either form, so 1234567.8 becomes 123456780 in cents. Dropping the
// point removes nothing else: -0.50 turns into "-050" and keeps the zero before the point.
TEST(ReconciliationAmount, WithItsPointOrInCentsAndALeadingMinus)
{
    struct Case {
        const char* amount;
        bool withDecimal;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{"1250.75", true, "1250.75"},
                                           {"1250.75", false, "125075"},
                                           {"-0.5", true, "-0.50"},
                                           {"-0.5", false, "-050"},
                                           {"0", true, "0.00"},
                                           {"1234567.8", false, "123456780"}})
        EXPECT_EQ(reconciliationAmount(reconAmountOf(c.amount), c.withDecimal), c.text) << c.amount << c.withDecimal;
}

// Zeros go between the sign and the digits, and the sign counts toward the length: "-1250" in 8
// gives the minus, three zeros and 1250. Left-justified with blanks adds nothing at all, as the
// blanks come later from the position of the next field. A value longer than its field comes back
// uncut, and refusing it is left to the code that writes the record.
TEST(PadReconciliationField, FillsByJustificationAndFill)
{
    struct Case {
        const char* entry;
        const char* value;
        const char* padded;
    };
    for (const Case& c : std::vector<Case>{{"AMT008RZN", "123456", "00123456"},
                                           {"AMT008RSN", "123456", "  123456"},
                                           {"AMT008LZN", "123456", "12345600"},
                                           {"AMT008LSN", "123456", "123456"},
                                           {"AMT008RZN", "-1250", "-0001250"},
                                           {"AMT008RSN", "-1250", "   -1250"},
                                           {"AMT004RZN", "123456", "123456"}})
        EXPECT_EQ(PadReconciliationField(c.value, reconField(c.entry)), c.padded) << c.entry << " " << c.value;
}

// The same fields serve the fixed, CSV and spreadsheet tests, so the differences in the lines come
// from the file type alone.
const ReconciliationFieldList ReconCheckDateAmount{reconField("CKN010RZN"), reconField("CKD008LSN"), reconField("AMT012RZN")};

TEST(ReconciliationRecord, FixedLengthLinePadsNumbersToTheirFields)
{
    // The widths 10, 8 and 12 add up to 30 characters. The amount has "N" for its decimal point,
    // so 1250.75 goes in as 125075 behind six zeros.
    EXPECT_EQ(reconLineOf(ReconCheckDateAmount, ReconciliationFileType::FixedLength),
              "0000001234" "11052024" "000000125075");
}

// Length and fill are ignored here, but the decimal flag still counts, so the amount stays in
// cents. CSV puts commas between values only, while a spreadsheet line ends each value with a tab,
// the last one included.
TEST(ReconciliationRecord, CsvAndSpreadsheetLinesCarryTheValuesWithoutFill)
{
    EXPECT_EQ(reconLineOf(ReconCheckDateAmount, ReconciliationFileType::Csv), "1234,11052024,125075");
    EXPECT_EQ(reconLineOf(ReconCheckDateAmount, ReconciliationFileType::Spreadsheet), "1234\t11052024\t125075\t");
}

// "-1250.75" is 8 characters in a field of 10, so two zeros go in after the minus. Filling in
// front of the sign would give "00-1250.75", which is not a number.
TEST(ReconciliationRecord, ANegativeAmountKeepsItsSignBeforeTheZeros)
{
    ReconciliationValues values = reconCheckValues();
    values.amount = reconAmountOf("-1250.75");
    EXPECT_EQ(reconLineOf({reconField("AMT010RZY")}, ReconciliationFileType::FixedLength, values), "-001250.75");
}

TEST(ReconciliationRecord, CsvQuotesPayeesAndFieldsThatNeedIt)
{
    ReconciliationValues values = reconCheckValues();
    values.payee = "Smith \"Bob\" & Co";
    values.secondPayee = "Jones, Ltd";
    const ReconciliationFieldList fields{reconField("CKN000LSN"), reconField("PA1000LSN"), reconField("PA2000LSN"),
                                         reconField("USD000LSN", "A,B"), reconField("VOD000LSN"), reconField("UNU000LSN")};
    // Quotes inside a value are doubled, as CSV requires, and the commas inside "Jones, Ltd" and
    // "A,B" are kept by the quotes around them. The void and unused fields are empty but keep
    // their columns, which gives the two commas at the end.
    EXPECT_EQ(reconLineOf(fields, ReconciliationFileType::Csv, values),
              "1234,\"Smith \"\"Bob\"\" & Co\",\"Jones, Ltd\",\"A,B\",,");
}

// A spreadsheet program may take a cell that begins with "=", "+" or "@" for a formula. Payees and
// user texts that begin so get an apostrophe in front, inside the quotes where there are any.
// Amounts are left out of this: -1250.75 also begins with a sign, but has to stay a number that
// can be added up.
TEST(ReconciliationRecord, CsvWritesAFormulaLookingPayeeAsTextAndANegativeAmountAsANumber)
{
    ReconciliationValues values = reconCheckValues();
    values.payee = "=HYPERLINK(\"http://evil.example/\",\"x\")";
    values.secondPayee = "+1+1";
    values.amount = reconAmountOf("-1250.75");
    const ReconciliationFieldList fields{reconField("PA1000LSN"), reconField("PA2000LSN"), reconField("AMT000LSY"),
                                         reconField("USD000LSN", "@SUM(A1)")};
    EXPECT_EQ(reconLineOf(fields, ReconciliationFileType::Csv, values),
              "\"'=HYPERLINK(\"\"http://evil.example/\"\",\"\"x\"\")\",\"'+1+1\",-1250.75,'@SUM(A1)");
}

// The commas follow the number of fields, not their content: three empty fields need two. An empty
// field list gives a blank line without a refusal, and so does a fixed line whose one code is
// unknown.
TEST(ReconciliationRecord, ACsvLineOfEmptyFieldsIsCommasAndNoFieldsIsBlank)
{
    const ReconciliationFieldList empty{reconField("VOD001LSN"), reconField("UNU001LSN"), reconField("VOD001LSN")};
    EXPECT_EQ(reconLineOf(empty, ReconciliationFileType::Csv), ",,");
    EXPECT_EQ(reconLineOf({}, ReconciliationFileType::Csv), "");
    EXPECT_EQ(reconLineOf({reconField("XYZ004LSN")}, ReconciliationFileType::FixedLength), "");
}

TEST(ReconciliationRecord, FixedFieldsArePlacedAtTheirPositions)
{
    ReconciliationValues values = reconCheckValues();
    values.payee = "Acme Supply";
    // The payee runs over its five positions into the unused field; the unknown code takes no
    // room; the check number starts after the unused field.
    const ReconciliationFieldList fields{reconField("PA1005LSN"), reconField("UNU003LSN"), reconField("XYZ004LSN"),
                                         reconField("CKN006RZN"), reconField("USD004LSN", "AB")};
    // The payee starts at 1, the unused field covers 6 to 8, the check number takes 9 to 14 and
    // the text starts at 15. "Acme Supply" is therefore cut after 8 characters, not after its own
    // 5. The last text is not filled out to its length of 4.
    EXPECT_EQ(reconLineOf(fields, ReconciliationFileType::FixedLength, values), "Acme Sup" "001234" "AB");

    // A text longer than its field is cut by the next field; the last one is not cut.
    const ReconciliationFieldList cut{reconField("PA1004LSN"), reconField("CKN004RZN"), reconField("PA1003LSN")};
    // The first payee is cut to "Acme" because the check number starts at position 5. The last
    // field has a length of 3, yet nothing follows to cut it, so all 11 characters stay.
    EXPECT_EQ(reconLineOf(cut, ReconciliationFileType::FixedLength, values), "Acme" "1234" "Acme Supply");
}

// A field of another account is left out before positions are counted. The amount of account 1010
// thus leaves no gap of 8, and the "X" comes right after the six digits of the check number.
TEST(ReconciliationRecord, OnlyTheEntriesOfTheAccountAreUsed)
{
    const ReconciliationFieldList fields{reconField("CKN006RZN", "", "1000"), reconField("AMT008RZN", "", "1010"),
                                         reconField("USD002LSN", "X", "1000")};
    const ReconciliationLine line = WriteReconciliationRecord(
        fields, "1000", {ReconciliationFileType::FixedLength, "mmddyy"}, reconCheckValues(), "check 1234");
    EXPECT_EQ(line.text, "001234X");
}

TEST(ReconciliationRecord, BankCountTotalAndDatesTakeTheirValues)
{
    ReconciliationValues values = reconCheckValues();
    values.count = 3;
    values.total = reconAmountOf("300.10");
    const ReconciliationFieldList fields{reconField("BNK009RZN"), reconField("ACT010RZN"), reconField("CNT004RZN"),
                                         reconField("A_T010RZY"), reconField("F_T008RZN"), reconField("FLD006LSN"),
                                         reconField("VOD001LSN")};
    EXPECT_EQ(reconLineOf(fields, ReconciliationFileType::FixedLength, values, "yymmdd"),
              "091000019" "0055512345" "0003" "0000300.10" "00030010" "241106");
}

// Too long a number is refused and never cut, since a cut number would still look valid but mean
// something else. The amount 12345678.90 has ten digits in cents for a field of 8.
TEST(ReconciliationRecord, ANumberTooLongForItsFieldRefusesTheLineNamingCheckAndField)
{
    struct Case {
        ReconciliationField field;
        const char* named;
    };
    ReconciliationValues values = reconCheckValues();
    values.amount = reconAmountOf("12345678.90"); // ten digits in cents
    values.checkNo = "123456789";
    for (const Case& c : std::vector<Case>{{reconField("AMT008RZN"), "the Amount 1234567890 is longer than its field of 8"},
                                           {reconField("CKN006RZN"), "the Serial/Check Number 123456789 is longer"},
                                           {reconField("BNK004RZN"), "the Bank Routing Number 091000019 is longer"}}) {
        // The text field in front shows that the fault is found when the field is not the first
        // one. The last argument is the caller's own name for the record, and the refusal opens
        // with it.
        const ReconciliationLine line = WriteReconciliationRecord(
            {reconField("USD002LSN", "X"), c.field}, std::nullopt, {ReconciliationFileType::FixedLength, ""}, values,
            "check 123456789");
        // rfind from position 0 can match only at the very start, so this checks that the message
        // begins with the name of the check.
        EXPECT_EQ(line.refusal.rfind("check 123456789: ", 0), 0u) << line.refusal;
        EXPECT_NE(line.refusal.find(c.named), std::string::npos) << line.refusal;
    }
    // CSV and spreadsheet fields have no length to exceed.
    const ReconciliationLine csv = WriteReconciliationRecord({reconField("AMT008RZN")}, std::nullopt,
                                                             {ReconciliationFileType::Csv, ""}, values, "check 1");
    EXPECT_EQ(csv.refusal, "");
    EXPECT_EQ(csv.text, "1234567890");
}

// The refusal holds for CSV too, where lengths do not count, so it comes from the missing bank
// data and not from the width. The text is blank, so no part of the line can be written by
// mistake.
TEST(ReconciliationRecord, AnAccountWithoutBankDataRefusesBankFieldsNeverGivingTheLedgerAccount)
{
    ReconciliationValues values = reconCheckValues();
    // Empty braces reset all three members, so the found flag is false as well as both numbers
    // being blank.
    values.bank = {};
    for (const char* entry : {"BNK009RZN", "ACT012RZN"}) {
        const ReconciliationLine line = WriteReconciliationRecord(
            {reconField(entry)}, std::nullopt, {ReconciliationFileType::Csv, ""}, values, "check 1234");
        EXPECT_NE(line.refusal.find("no bank account number"), std::string::npos) << entry;
        EXPECT_EQ(line.text, "") << entry;
    }
    // Bank data is needed only when a field asks for it: the same values still give a line when it
    // holds just the check number.
    EXPECT_EQ(reconLineOf({reconField("CKN004RZN")}, ReconciliationFileType::FixedLength, values), "1234");
}

// Each accented letter is two bytes in UTF-8 but becomes a single "?". "Zo? M?ller" is thus 10
// characters, two blanks fill it to 12, and the check number starts at position 13. One "?" for
// each byte would use up those blanks and shift what is counted after it. A spreadsheet line keeps
// the letters as they are.
TEST(ReconciliationRecord, TextFilesArePlainAsciiOneCharacterForOne)
{
    ReconciliationValues values = reconCheckValues();
    values.payee = "Zoë Müller";
    const ReconciliationFieldList fields{reconField("PA1012LSN"), reconField("CKN006RZN")};
    EXPECT_EQ(reconLineOf(fields, ReconciliationFileType::FixedLength, values), "Zo? M?ller  001234");
    EXPECT_EQ(reconLineOf(fields, ReconciliationFileType::Csv, values), "\"Zo? M?ller\",1234");
    EXPECT_EQ(reconLineOf(fields, ReconciliationFileType::Spreadsheet, values), "Zoë Müller\t1234\t");
}

// A blank letter counts as fixed length, like "F". A letter that is not known, such as "X", gives
// a spreadsheet and no error.
TEST(ReconciliationRecord, FileTypesByTheLayoutsLetter)
{
    EXPECT_EQ(reconciliationFileType("F"), ReconciliationFileType::FixedLength);
    EXPECT_EQ(reconciliationFileType(""), ReconciliationFileType::FixedLength);
    EXPECT_EQ(reconciliationFileType("C"), ReconciliationFileType::Csv);
    EXPECT_EQ(reconciliationFileType("S"), ReconciliationFileType::Spreadsheet);
    EXPECT_EQ(reconciliationFileType("X"), ReconciliationFileType::Spreadsheet);
}

} // namespace
} // namespace corlane::cormisc::testing
