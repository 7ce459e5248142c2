#pragma once
// An envelope or label format: a row of the payables limits table whose Report is "Envelope" or
// "Label". The row carries the format's settings in the positions of the limits, and which
// position means what depends on the kind; this view is the one place that knows it. Measures
// are whole thousandths of an inch; the style numbers and side margins live in positions the
// file declares as dates, which hold a whole number read back unchanged.

#include "cordata/tables/APLIMITS.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::cormisc {

inline constexpr std::string_view EnvelopeFormatReport = "Envelope";
inline constexpr std::string_view LabelFormatReport = "Label";
// The filter of the format list: limits rows of the payables reports never show there.
inline constexpr std::string_view FormatRowFilter = "(APL:Report='Envelope' OR APL:Report='Label')";
inline constexpr int LabelPositions = 30;

enum class FormatKind { Envelope, Label };

// A font as the font dialog edits it.
struct FormatFont {
    std::string name;
    Decimal size;
    std::int32_t color = 0;
    std::int32_t style = 0;
    friend bool operator==(const FormatFont&, const FormatFont&) = default;
};

using PositionMarks = std::array<bool, LabelPositions>; // position 1 first

bool isFormatRow(const data::APLIMITS::Record& row);
// "Envelope" is an envelope format; any other row a label format.
FormatKind formatKind(const data::APLIMITS::Record& row);

class EnvelopeFormat {
public:
    explicit EnvelopeFormat(data::APLIMITS::Record& row) : row_(row) {}

    FormatKind kind() const { return formatKind(row_); }
    std::uint32_t limitId() const { return row_.LimitID; }
    std::string title() const { return row_.ReportTitle.str(); }

    // Both kinds.
    FormatFont addressFont() const;
    void setAddressFont(const FormatFont& font);
    bool includeContact() const { return row_.StatusReady == 1; }
    void setIncludeContact(bool on) { row_.StatusReady = on ? 1 : 0; }
    bool lastNameFirst() const { return row_.ColorBars == 1; }
    void setLastNameFirst(bool on) { row_.ColorBars = on ? 1 : 0; }
    // Envelope: in DuplicateNumber; label: in Overpayments.
    bool capitals() const;
    void setCapitals(bool on);
    // Envelope: the nudges; label: width and height.
    std::int32_t measureX() const { return static_cast<std::int32_t>(Decimal(row_.PeriodFrom).toInt()); }
    std::int32_t measureY() const { return static_cast<std::int32_t>(Decimal(row_.PeriodTo).toInt()); }
    void setMeasureX(std::int32_t thousandths) { row_.PeriodFrom = Decimal(thousandths); }
    void setMeasureY(std::int32_t thousandths) { row_.PeriodTo = Decimal(thousandths); }
    std::string orientation() const { return row_.Orientation.str(); }
    void setOrientation(std::string_view value) { row_.Orientation = value; }

    // Envelope.
    std::string envelopeSize() const { return row_.CostCodeFrom.str(); }
    void setEnvelopeSize(std::string_view name) { row_.CostCodeFrom = name; }
    FormatFont returnFont() const;
    void setReturnFont(const FormatFont& font);
    bool includeReturn() const { return row_.StatusOpen == 1; }
    void setIncludeReturn(bool on) { row_.StatusOpen = on ? 1 : 0; }
    bool includeLogo() const { return row_.StatusPaid == 1; }
    void setIncludeLogo(bool on) { row_.StatusPaid = on ? 1 : 0; }
    int logoSize() const { return row_.LogoSize; }
    void setLogoSize(int percent) { row_.LogoSize = static_cast<std::uint8_t>(percent); }
    // The logo size as printed: outside 50 to 250 it counts as 100.
    int logoSizeInUse() const;
    bool forcePaperSize() const { return row_.Overpayments == 1; }
    void setForcePaperSize(bool on) { row_.Overpayments = on ? 1 : 0; }
    std::string logoFile() const { return row_.AccountFrom.str(); }
    void setLogoFile(std::string_view path) { row_.AccountFrom = path; }

    // Label.
    std::string stockName() const { return row_.CheckFrom.str(); }
    void setStockName(std::string_view name) { row_.CheckFrom = name; }
    PositionMarks positionMarks() const;
    void setPositionMarks(const PositionMarks& marks);
    int firstPosition() const { return row_.NumberMode; }
    void setFirstPosition(int position) { row_.NumberMode = static_cast<std::uint8_t>(position); }
    std::int32_t leftMargin() const { return row_.LabelLeftMargin; }
    std::int32_t rightMargin() const { return row_.LabelRightMargin; }
    std::int32_t topMargin() const { return row_.LabelTopMargin; }
    void setLeftMargin(std::int32_t thousandths) { row_.LabelLeftMargin = thousandths; }
    void setRightMargin(std::int32_t thousandths) { row_.LabelRightMargin = thousandths; }
    void setTopMargin(std::int32_t thousandths) { row_.LabelTopMargin = thousandths; }

    data::APLIMITS::Record& row() { return row_; }
    const data::APLIMITS::Record& row() const { return row_; }

private:
    data::APLIMITS::Record& row_;
};

// The font of a new format: Arial, 10 points, colour 0, style 1.
FormatFont defaultFormatFont();

// A new envelope format: return address on, logo off at 100 %, contact off, size "#10" (the
// seven sizes name no other start), position "1", both fonts the default, nudges 0.
void primeEnvelopeFormat(data::APLIMITS::Record& row, std::string_view userId, Date today);
// A new label format: contact on, 2.8 x 1.5 inches, stock "Custom", column "L", margins 0,
// the default address font, no position marked.
void primeLabelFormat(data::APLIMITS::Record& row, std::string_view userId, Date today);

// Inches as the forms show them, to whole thousandths as stored (0.25 -> 250, -0.5 -> -500).
std::int32_t inchesToThousandths(const Decimal& inches);
// The largest nudge or label measure the row can hold, in thousandths (99.999 inches).
inline constexpr std::int32_t MaxFormatMeasure = 99999;
bool measureFits(const Decimal& inches);

} // namespace corlane::cormisc
