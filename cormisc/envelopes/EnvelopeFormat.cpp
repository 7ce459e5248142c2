/*
 * Translates between named format settings and the limits row that stores them, and primes new
 * rows of either kind. The view holds a reference to the caller's record, so setters change that
 * buffer at once and the record must outlive the view. Report has to be set before any setting
 * whose place depends on the kind.
 */
#include "cormisc/envelopes/EnvelopeFormat.h"

#include "runtime/Strings.h"

#include <cstdlib>

namespace corlane::cormisc {

bool isFormatRow(const data::APLIMITS::Record& row)
{
    return row.Report == EnvelopeFormatReport || row.Report == LabelFormatReport;
}

FormatKind formatKind(const data::APLIMITS::Record& row)
{
    return row.Report == EnvelopeFormatReport ? FormatKind::Envelope : FormatKind::Label;
}

FormatFont EnvelopeFormat::addressFont() const
{
    return {row_.CheckTo.str(), row_.RefTo, row_.VendorTo, row_.DateTo};
}

void EnvelopeFormat::setAddressFont(const FormatFont& font)
{
    row_.CheckTo = font.name;
    row_.RefTo = font.size;
    row_.VendorTo = font.color;
    row_.DateTo = font.style;
}

FormatFont EnvelopeFormat::returnFont() const
{
    return {row_.CheckFrom.str(), row_.RefFrom, row_.VendorFrom, row_.DateFrom};
}

// CheckFrom also holds a label's stock name, so calling this on a label row would overwrite the
// stock.
void EnvelopeFormat::setReturnFont(const FormatFont& font)
{
    row_.CheckFrom = font.name;
    row_.RefFrom = font.size;
    row_.VendorFrom = font.color;
    row_.DateFrom = font.style;
}

// The kind picks the field because Overpayments already holds the forced paper size on an
// envelope. Only the value 1 reads as on.
bool EnvelopeFormat::capitals() const
{
    return (kind() == FormatKind::Envelope ? row_.DuplicateNumber : row_.Overpayments) == 1;
}

void EnvelopeFormat::setCapitals(bool on)
{
    (kind() == FormatKind::Envelope ? row_.DuplicateNumber : row_.Overpayments) = on ? 1 : 0;
}

// The bounds themselves are kept: 50 and 250 pass, while 49 or 0 gives 100.
int EnvelopeFormat::logoSizeInUse() const
{
    const int size = row_.LogoSize;
    return size < 50 || size > 250 ? 100 : size;
}

// Positions past the end of the stored text stay unmarked, and any character other than '1' is
// unmarked too; "01" marks position 2 alone.
PositionMarks EnvelopeFormat::positionMarks() const
{
    PositionMarks marks{};
    const std::string text = row_.AccountFrom.str();
    for (int position = 0; position < LabelPositions && position < static_cast<int>(text.size()); ++position)
        marks[static_cast<std::size_t>(position)] = text[static_cast<std::size_t>(position)] == '1';
    return marks;
}

void EnvelopeFormat::setPositionMarks(const PositionMarks& marks)
{
    std::string text;
    for (bool marked : marks)
        text += marked ? '1' : '0';
    row_.AccountFrom = text;
}

FormatFont defaultFormatFont()
{
    return {"Arial", Decimal(10), 0, 1};
}

namespace {

void primeFormatRow(data::APLIMITS::Record& row, std::string_view report, std::string_view userId, Date today)
{
    // Clearing comes first, since it would wipe the report name and every setting made before it.
    row = data::APLIMITS::Record{};
    row.Report = report;
    row.UserID = userId;
    row.ModifyDate = today;
}

} // namespace

void primeEnvelopeFormat(data::APLIMITS::Record& row, std::string_view userId, Date today)
{
    primeFormatRow(row, EnvelopeFormatReport, userId, today);
    EnvelopeFormat format(row);
    format.setIncludeReturn(true);
    format.setLogoSize(100);
    format.setEnvelopeSize("#10");
    format.setOrientation("1");
    format.setReturnFont(defaultFormatFont());
    format.setAddressFont(defaultFormatFont());
}

void primeLabelFormat(data::APLIMITS::Record& row, std::string_view userId, Date today)
{
    primeFormatRow(row, LabelFormatReport, userId, today);
    EnvelopeFormat format(row);
    format.setIncludeContact(true);
    format.setMeasureX(2800);
    format.setMeasureY(1500);
    format.setStockName("Custom");
    format.setOrientation("L");
    format.setAddressFont(defaultFormatFont());
    row.DateFrom = 1; // the return font's style, kept as a new row has it
}

// Rounds to a whole number after scaling, so 2.8 inches becomes 2800.
std::int32_t inchesToThousandths(const Decimal& inches)
{
    return static_cast<std::int32_t>((inches * Decimal(1000)).round(Decimal(1)).toInt());
}

// The limit applies in both directions: 99.999 and -99.999 fit, 100 does not.
bool measureFits(const Decimal& inches)
{
    return std::llabs(static_cast<long long>(inchesToThousandths(inches))) <= MaxFormatMeasure;
}

} // namespace corlane::cormisc
