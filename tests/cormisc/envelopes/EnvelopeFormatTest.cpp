// The envelope and label format row: what a new format holds and where each kind keeps a value.

#include "cormisc/envelopes/EnvelopeFormat.h"
#include "cormisc/envelopes/LabelLayout.h"

#include <gtest/gtest.h>

namespace corlane::cormisc {
namespace {

// Checks EnvelopeFormat as a view over an APLIMITS row: its setters write into the row's columns
// and its getters read them back. The prime functions bring a row to the starting state of one
// kind, and the kind then decides which column holds the capitals flag. The other tests cover
// which rows count as formats, the conversion of inches to thousandths, the limits of the logo
// size and the position marks.
TEST(EnvelopeFormat, ANewEnvelopeStartsAtTheTenWithTheReturnAddressAndNoLogo)
{
    data::APLIMITS::Record row{};
    // An old title is put in first to show that priming clears it.
    row.ReportTitle = "left over";
    primeEnvelopeFormat(row, "ANN", 80000);
    const EnvelopeFormat format(row);
    EXPECT_EQ(format.kind(), FormatKind::Envelope);
    EXPECT_EQ(row.Report.str(), "Envelope");
    EXPECT_EQ(row.UserID.str(), "ANN");
    EXPECT_EQ(row.ModifyDate, 80000);
    EXPECT_EQ(format.title(), "");
    EXPECT_TRUE(format.includeReturn());
    EXPECT_FALSE(format.includeLogo());
    EXPECT_FALSE(format.includeContact());
    EXPECT_EQ(format.logoSize(), 100);
    EXPECT_EQ(format.orientation(), "1");
    EXPECT_EQ(format.envelopeSize(), "#10");
    EXPECT_EQ(format.returnFont(), defaultFormatFont());
    EXPECT_EQ(format.addressFont(), (FormatFont{"Arial", Decimal(10), 0, 1}));
    EXPECT_EQ(format.measureX(), 0);
}

TEST(EnvelopeFormat, ANewLabelIsACustomLabelOfTwoPointEightByOnePointFive)
{
    data::APLIMITS::Record row{};
    primeLabelFormat(row, "ANN", 80000);
    const EnvelopeFormat format(row);
    EXPECT_EQ(format.kind(), FormatKind::Label);
    EXPECT_EQ(format.stockName(), "Custom");
    // For a label the measures are its width and height in thousandths of an inch; for an envelope
    // the same pair holds the nudge, which starts at 0.
    EXPECT_EQ(format.measureX(), 2800);
    EXPECT_EQ(format.measureY(), 1500);
    EXPECT_EQ(format.orientation(), "L");
    EXPECT_TRUE(format.includeContact());
    EXPECT_EQ(format.leftMargin(), 0);
    EXPECT_EQ(format.firstPosition(), 0);
}

TEST(EnvelopeFormat, TheCapitalsFlagSitsInADifferentPlaceForEachKind)
{
    data::APLIMITS::Record envelope{};
    primeEnvelopeFormat(envelope, "ANN", 1);
    // A temporary is enough here, because the change goes straight into the row.
    EnvelopeFormat(envelope).setCapitals(true);
    EXPECT_EQ(envelope.DuplicateNumber, 1);
    EXPECT_EQ(envelope.Overpayments, 0); // the envelope's paper flag stays off
    EXPECT_FALSE(EnvelopeFormat(envelope).forcePaperSize());

    data::APLIMITS::Record label{};
    primeLabelFormat(label, "ANN", 1);
    // DuplicateNumber holds an envelope's capitals and Overpayments a label's. On an envelope
    // Overpayments forces the paper size, so mixing them up would change the paper.
    EnvelopeFormat(label).setCapitals(true);
    EXPECT_EQ(label.Overpayments, 1);
    EXPECT_EQ(label.DuplicateNumber, 0);
}

TEST(EnvelopeFormat, OnlyEnvelopeAndLabelRowsAreFormats)
{
    data::APLIMITS::Record row{};
    for (const char* report : {"Envelope", "Label"}) {
        row.Report = report;
        EXPECT_TRUE(isFormatRow(row)) << report;
    }
    // The match is exact, capitals included.
    for (const char* report : {"Open As Of", "", "envelope"}) {
        row.Report = report;
        EXPECT_FALSE(isFormatRow(row)) << report;
    }
    // formatKind answers Label even for a row that is no format, so isFormatRow has to be asked
    // first.
    row.Report = "Open As Of";
    EXPECT_EQ(formatKind(row), FormatKind::Label);
}

TEST(EnvelopeFormat, NudgesInInchesAreStoredInThousandthsAndAreRefusedPastTheField)
{
    EXPECT_EQ(inchesToThousandths(Decimal::parse("0.25").value()), 250);
    EXPECT_EQ(inchesToThousandths(Decimal::parse("-0.5").value()), -500);
    // The limit is checked in inches and is the same on both sides of zero.
    EXPECT_TRUE(measureFits(Decimal::parse("99.999").value()));
    EXPECT_TRUE(measureFits(Decimal::parse("-99.999").value()));
    EXPECT_FALSE(measureFits(Decimal::parse("100").value()));
    EXPECT_FALSE(measureFits(Decimal::parse("-999.99").value()));
}

TEST(EnvelopeFormat, TheLogoSizeOutsideFiftyToTwoHundredFiftyCountsAsAHundred)
{
    data::APLIMITS::Record row{};
    EnvelopeFormat format(row);
    // Both limits, 50 and 250, are still used as stored; one step outside either falls back to
    // 100.
    for (auto [stored, used] : {std::pair{30, 100}, {49, 100}, {50, 50}, {250, 250}, {251, 100}, {0, 100}}) {
        format.setLogoSize(stored);
        EXPECT_EQ(format.logoSizeInUse(), used) << stored;
    }
}

TEST(EnvelopeFormat, PositionMarksAreThirtyCharactersAtTheStartOfTheLogoField)
{
    data::APLIMITS::Record row{};
    row.AccountFrom = "/old/logo/path.bmp";
    EnvelopeFormat format(row);
    // Marks count from zero, so these are positions 3 and 30, the third and the last character.
    // The column may hold a logo path, which the marks replace.
    PositionMarks marks{};
    marks[2] = marks[29] = true;
    format.setPositionMarks(marks);
    EXPECT_EQ(row.AccountFrom.str(), "001000000000000000000000000001");
    EXPECT_EQ(format.positionMarks(), marks);
}

} // namespace
} // namespace corlane::cormisc
