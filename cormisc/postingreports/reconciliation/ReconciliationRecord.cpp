/*
 * Formats one line of the bank's file from a field list and a set of values. Each field's code
 * picks its value, which is then made plain ASCII where the file type needs it, limited in width,
 * and joined to the line by the rules of the file type. A line comes back with either its text or
 * a refusal, and a refusal means the text must not be used. The file type, date, amount and
 * padding helpers are also called on their own.
 */
#include "cormisc/postingreports/reconciliation/ReconciliationRecord.h"

#include "runtime/CsvField.h"
#include "runtime/Strings.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace corlane::cormisc {

namespace {

// The longest value a field can contribute; it is applied to the raw value and again after
// padding.
constexpr std::size_t RecordValueWidth = 200;

// The text without its trailing blanks, as clip() gives it, without a copy.
std::string_view recordClipped(std::string_view text)
{
    // The result points into the caller's text and is valid only as long as that text is
    // unchanged.
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string recordTwoDigits(int value)
{
    // Keeps the last two digits: 7 gives "07" and 123 gives "23".
    if (value >= 0) // the common case, without a formatted print
        return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value % 100);
    return text;
}

std::string recordFourDigits(int value)
{
    // Fills with leading zeros, 987 giving "0987", so that cutting off the first two characters
    // for a short year leaves two digits.
    if (value >= 0)
        return {static_cast<char>('0' + value / 1000 % 10), static_cast<char>('0' + value / 100 % 10),
                static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
    char text[8];
    std::snprintf(text, sizeof text, "%04d", value % 10000);
    return text;
}

// A field's code of three characters as one number, so that a line's fields are told apart by
// a switch, not by a comparison of texts each; 0 for a code of another length, which no field
// of the file has.
constexpr std::uint32_t recordCode(std::string_view code)
{
    if (code.size() != 3)
        return 0;
    // One byte per character, the first one highest: "BNK" becomes 0x424E4B. Two different codes
    // of three characters cannot share a number, and constexpr lets the same function supply the
    // case labels.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(code[2]));
}

// The codes whose values are padded in a fixed-length file: numbers the bank reads.
bool isPaddedRecordCode(std::uint32_t code)
{
    switch (code) {
    case recordCode("BNK"):
    case recordCode("ACT"):
    case recordCode("CKN"):
    case recordCode("AMT"):
    case recordCode("CNT"):
    case recordCode("A_T"):
    case recordCode("F_T"): return true;
    default: return false;
    }
}

// A spreadsheet line splits at tabs: a tab or line break inside a value would move the cells.
std::string recordWithoutCellBreaks(std::string value)
{
    std::replace_if(value.begin(), value.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return value;
}

// Bank files are plain ASCII: a character outside it becomes "?", one character for one, so
// the positions of a fixed-length line stay where the layout puts them.
std::string recordPlainAscii(std::string_view value)
{
    std::string ascii;
    ascii.reserve(value.size());
    // Steps by whole characters, not bytes: "José" takes five bytes in UTF-8 and comes out as the
    // four characters "Jos?".
    for (std::size_t at = 0; at < value.size(); at = characterEnd(value, at)) {
        const auto byte = static_cast<unsigned char>(value[at]);
        ascii += byte < 0x80 ? value[at] : '?';
    }
    return ascii;
}

// Tells three outcomes apart: an unknown code, whose field is passed over; a refusal, which stops
// the record; and a value, which may well be blank and still takes its place.
struct RecordFieldValue {
    bool known = true;
    std::string text;
    std::string refusal;
};

RecordFieldValue recordFieldValue(const ReconciliationField& field, std::uint32_t code,
                                  const ReconciliationLayoutSettings& layout, const ReconciliationValues& values)
{
    // Bank data is demanded only when a field asks for it, so a layout without "BNK" and "ACT" is
    // written even if the account has no bank numbers.
    const auto bankValue = [&](const std::string& number) {
        if (!values.bank.found)
            return RecordFieldValue{true, "", "the checking account has no bank account number or routing number"};
        return RecordFieldValue{true, number, ""};
    };
    switch (code) {
    case recordCode("BNK"): return bankValue(values.bank.routingNumber);
    case recordCode("ACT"): return bankValue(values.bank.accountNumber);
    case recordCode("CKN"): return {true, values.checkNo, ""};
    case recordCode("CKD"): return {true, reconciliationDate(values.checkDate, layout.dateFormat), ""};
    case recordCode("AMT"): return {true, reconciliationAmount(values.amount, field.withDecimal), ""};
    // Both give a blank value but are placed differently: a void field goes through the normal
    // steps, while an unused one adds no text of its own.
    case recordCode("VOD"):
    case recordCode("UNU"): return {true, "", ""};
    case recordCode("PA1"): return {true, values.payee, ""};
    case recordCode("PA2"): return {true, values.secondPayee, ""};
    case recordCode("CNT"): return {true, std::to_string(values.count), ""};
    case recordCode("FLD"): return {true, reconciliationDate(values.fileDate, layout.dateFormat), ""};
    case recordCode("A_T"):
    case recordCode("F_T"): return {true, reconciliationAmount(values.total, field.withDecimal), ""};
    case recordCode("USD"): return {true, field.text, ""};
    default: return {false, "", ""};
    }
}

// Places a value in a fixed-length line: the line keeps its first `position` characters and the
// value follows; `position` moves on by the field's length. A value longer than its field is
// thus cut by the next one.
void placeRecordField(std::string& line, std::size_t& position, const ReconciliationField& field,
                      std::uint32_t code, const std::string& value)
{
    // With fields of 10 and 5 characters, a value of 12 is first appended whole; the next field
    // then resizes the line to 10 and drops its last two characters. An unused field only moves
    // `position`, and the gap is filled with blanks once a later field is placed.
    if (code != recordCode("UNU")) {
        line.resize(position, ' ');
        line += value;
    }
    position += static_cast<std::size_t>(field.length);
}

} // namespace

ReconciliationFileType reconciliationFileType(std::string_view orientation)
{
    // A blank setting means fixed length, and a value other than "F" or "C" means spreadsheet. The
    // comparison is case-sensitive, so "c" is a spreadsheet.
    const std::string type = clip(orientation);
    if (type.empty() || type == "F")
        return ReconciliationFileType::FixedLength;
    if (type == "C")
        return ReconciliationFileType::Csv;
    return ReconciliationFileType::Spreadsheet;
}

std::string reconciliationDate(Date date, std::string_view format)
{
    // A zero date stands for no date and gives an empty value, not a row of zeros.
    if (date == 0)
        return "";
    const std::string mm = recordTwoDigits(monthOf(date));
    const std::string dd = recordTwoDigits(dayOf(date));
    const std::string yyyy = recordFourDigits(yearOf(date));
    const std::string yy = yyyy.substr(2);
    // For 5 March 2024, "mmddyy" gives "030524", "yymmdd" gives "240305" and "yyyymmdd" gives
    // "20240305". A format that matches none of the comparisons gives "03-05-2024".
    const std::string chosen = clip(format);
    if (chosen == "mmddyy")
        return mm + dd + yy;
    if (chosen == "mm-dd-yy")
        return mm + "-" + dd + "-" + yy;
    if (chosen == "mm/dd/yy")
        return mm + "/" + dd + "/" + yy;
    if (chosen == "mmddyyyy")
        return mm + dd + yyyy;
    if (chosen == "mm/dd/yyyy")
        return mm + "/" + dd + "/" + yyyy;
    if (chosen == "yyyymmdd")
        return yyyy + mm + dd;
    if (chosen == "yymmdd")
        return yy + mm + dd;
    return mm + "-" + dd + "-" + yyyy;
}

std::string reconciliationAmount(const Decimal& amount, bool withDecimal)
{
    // Rounding to two places comes before the point is removed, so the digits always count cents:
    // 12.5 becomes "12.50" and then "1250", not "125".
    std::string text = amount.roundedTo(2).toString(2);
    if (!withDecimal)
        text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    return text;
}

std::string PadReconciliationField(std::string_view value, const ReconciliationField& field)
{
    const std::string clipped = clip(value);
    // Signed on purpose: a value longer than its field gives a negative number, which the first
    // branch below catches before it could be used as a count.
    const long missing = static_cast<long>(field.length) - static_cast<long>(clipped.size());
    std::string padded;
    // In a field of 8, "41789" becomes "00041789" right-justified with zeros and "41789000"
    // left-justified with zeros. For "-12.50" the zeros go behind the sign, giving "-0012.50".
    // Left-justified with blanks, the value stays as it is, because placing the next field fills
    // the gap. A value that already fills its field is returned uncut.
    if (missing <= 0)
        padded = std::string(value);
    else if (field.rightJustified && field.zeroFilled && !clipped.empty() && clipped.front() == '-')
        padded = "-" + std::string(static_cast<std::size_t>(missing), '0') + clipped.substr(1);
    else if (field.rightJustified)
        padded = std::string(static_cast<std::size_t>(missing), field.zeroFilled ? '0' : ' ') + std::string(value);
    else if (field.zeroFilled)
        padded = clipped + std::string(static_cast<std::size_t>(missing), '0');
    else
        padded = std::string(value);
    if (padded.size() > RecordValueWidth)
        padded.resize(RecordValueWidth);
    return padded;
}

ReconciliationLine WriteReconciliationRecord(const ReconciliationFieldList& fields,
                                             std::optional<std::string_view> account,
                                             const ReconciliationLayoutSettings& layout,
                                             const ReconciliationValues& values, std::string_view subject)
{
    ReconciliationLine line;
    std::size_t position = 0;
    for (const ReconciliationField& field : fields) {
        // Payables lists hold the entries of several layouts, so a given account selects its own.
        // The others are skipped before `position` moves and take up no columns. Without an
        // account, as for payroll entries that carry none, the whole list is used.
        if (account && comparePadded(field.account, *account) != 0)
            continue;
        const std::uint32_t code = recordCode(field.code);
        RecordFieldValue value = recordFieldValue(field, code, layout, values);
        // A field with an unknown code takes neither columns nor a cell in the line.
        if (!value.known)
            continue;
        // The first refusal ends the record. The text built so far stays in `line`, so the caller
        // has to look at the refusal first.
        if (!value.refusal.empty()) {
            line.refusal = std::string(subject) + ": " + value.refusal;
            return line;
        }
        // Done before the value is measured, so that in the bank's text files one byte is one
        // character and the width limit, the length check and the columns agree.
        if (layout.fileType != ReconciliationFileType::Spreadsheet)
            value.text = recordPlainAscii(value.text);
        if (value.text.size() > RecordValueWidth)
            value.text.resize(RecordValueWidth);

        switch (layout.fileType) {
        case ReconciliationFileType::FixedLength:
            if (isPaddedRecordCode(code)) {
                // A number too long for its field is refused, because the next field would cut off
                // its last digits: "1234567" does not fit a field of 6. This is checked before
                // padding, which returns such a value unchanged. Codes that are not padded, such
                // as the payees, skip the check.
                if (clip(value.text).size() > static_cast<std::size_t>(field.length)) {
                    line.refusal = std::string(subject) + ": the " + field.contents + " " + clip(value.text) +
                                   " is longer than its field of " + std::to_string(field.length) + " characters";
                    return line;
                }
                value.text = PadReconciliationField(value.text, field);
            }
            placeRecordField(line.text, position, field, code, value.text);
            break;
        case ReconciliationFileType::Csv: {
            // The line so far without its trailing blanks, a comma, the value (built in place).
            const bool payee = code == recordCode("PA1") || code == recordCode("PA2");
            line.text.resize(recordClipped(line.text).size());
            line.text += ',';
            // The comma is already written, so an unused field leaves an empty cell and the later
            // cells keep their columns.
            if (code != recordCode("UNU"))
                line.text += csvField(recordClipped(value.text), payee);
            break;
        }
        case ReconciliationFileType::Spreadsheet:
            // Only blanks are trimmed, not tabs, so the empty cells already at the end of the line
            // survive.
            line.text.resize(recordClipped(line.text).size());
            line.text += recordWithoutCellBreaks(std::string(recordClipped(value.text)));
            line.text += '\t';
            break;
        }
    }
    // Each value was preceded by a comma, so the first one is surplus: ",41789,5962.15" becomes
    // "41789,5962.15".
    if (layout.fileType == ReconciliationFileType::Csv && !line.text.empty())
        line.text.erase(0, 1);
    // Trailing blanks go for each file type, so a fixed-length line can end before the last column
    // of its layout. The tab that closes a spreadsheet line remains.
    line.text = clip(line.text);
    return line;
}

} // namespace corlane::cormisc
