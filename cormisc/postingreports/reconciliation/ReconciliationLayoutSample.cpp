/*
 * Produces the preview of a record from its field list: column ranges, rulers and a sample line.
 * The sample line takes fixed values by field code and joins them by the file type's rules, with
 * the date, amount and padding functions of the real record writer, so both format these values
 * alike. List order alone decides where a field stands.
 */
#include "cormisc/postingreports/reconciliation/ReconciliationLayoutSample.h"

#include "runtime/Decimal.h"
#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc {

namespace {

constexpr std::size_t SampleRulerWidth = 100;

// The same seven codes that isPaddedRecordCode pads when the real file is written; a change to one
// list belongs in the other as well, or the preview shows a different line.
bool samplePadded(const std::string& code)
{
    return code == "BNK" || code == "ACT" || code == "CKN" || code == "AMT" || code == "CNT" || code == "A_T" ||
           code == "F_T";
}

std::string sampleValue(const ReconciliationField& field, const std::string& dateFormat, Date today,
                        const ReconciliationBank& bank)
{
    const std::string& code = field.code;
    if (code == "BNK")
        return bank.routingNumber;
    if (code == "ACT")
        return bank.accountNumber;
    if (code == "CKN")
        return "41789";
    // An empty format is shown as mm-dd-yyyy, the form reconciliationDate also falls back to for a
    // format it does not know.
    if (code == "CKD" || code == "FLD")
        return reconciliationDate(today, dateFormat.empty() ? "mm-dd-yyyy" : dateFormat);
    // Shown as "5962.15" with a decimal point and as "596215" without one.
    if (code == "AMT")
        return reconciliationAmount(Decimal::parse("5962.15").value(), field.withDecimal);
    if (code == "A_T" || code == "F_T")
        return reconciliationAmount(Decimal::parse("76554.82").value(), field.withDecimal);
    if (code == "VOD")
        return " ";
    if (code == "PA1")
        return "Payee Number 1, Inc.";
    if (code == "PA2")
        return "Payee Address";
    if (code == "CNT")
        return "22";
    if (code == "USD")
        return field.text;
    return "";
}

} // namespace

std::vector<std::string> reconciliationFieldPositions(const ReconciliationFieldList& fields)
{
    std::vector<std::string> positions;
    int column = 0;
    for (const ReconciliationField& field : fields) {
        // Lengths 10, 5 and 0 give "1-10", "11-15" and "16-15"; the field of length 0 leaves the
        // next one to start at 16 as well.
        positions.push_back(std::to_string(column + 1) + "-" + std::to_string(column + field.length));
        column += field.length;
    }
    return positions;
}

ReconciliationRulers reconciliationRulers(std::uint32_t length)
{
    ReconciliationRulers rulers;
    // Both rulers grow together: column 9 adds "9" and "-", column 10 adds "0" and "1", column 20
    // adds "0" and "2".
    for (std::uint32_t column = 1; column <= length && rulers.ones.size() < SampleRulerWidth; ++column) {
        rulers.ones += static_cast<char>('0' + column % 10);
        if (column % 10 == 0)
            rulers.tens += std::to_string(column / 10);
        else
            rulers.tens += '-';
    }
    // Column 100 adds the two characters "10" to the tens, which makes 101, so the ruler is cut
    // back to the width of the ones.
    if (rulers.tens.size() > SampleRulerWidth)
        rulers.tens.resize(SampleRulerWidth);
    return rulers;
}

std::string reconciliationSampleLine(const ReconciliationFieldList& fields, ReconciliationFileType fileType,
                                     const std::string& dateFormat, Date today, const ReconciliationBank& bank)
{
    std::string line;
    std::size_t column = 0;
    for (const ReconciliationField& field : fields) {
        std::string value = sampleValue(field, dateFormat, today, bank);
        switch (fileType) {
        case ReconciliationFileType::FixedLength:
            if (samplePadded(field.code))
                value = PadReconciliationField(value, field);
            // The resize does two jobs: it fills a short line with blanks up to the field's first
            // column and cuts an earlier value that ran past its own length. An unused field adds
            // no text, yet its length still moves `column`.
            line.resize(column, ' ');
            if (field.code != "UNU")
                line += value;
            column += static_cast<std::size_t>(field.length);
            break;
        case ReconciliationFileType::Csv:
            // The comma goes before each value, so an unused field leaves an empty cell and the
            // line begins with one comma too many.
            line = clip(line) + ",";
            if (field.code == "PA1" || field.code == "PA2")
                line += "\"" + value + "\"";
            else if (field.code != "UNU")
                line += value;
            break;
        case ReconciliationFileType::Spreadsheet:
            line += (field.code == "UNU" ? std::string() : clip(value)) + "|";
            break;
        }
    }
    // Removes the surplus separator: the first character of a comma line, the last one of a
    // spreadsheet line.
    if (fileType != ReconciliationFileType::FixedLength && !line.empty())
        line.erase(fileType == ReconciliationFileType::Csv ? 0 : line.size() - 1, 1);
    return line;
}

} // namespace corlane::cormisc
