/*
 * Plans how labels fall on the page from the format's settings and the report filter. The filter
 * and the number of marked positions choose between a queue of labels, one placed label and a
 * sheet with positions. That mode decides whether the margins go into the outline or into the
 * body's offset, and whether positions are listed.
 */
#include "cormisc/envelopes/LabelGeometry.h"

#include "runtime/Strings.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <cmath>

namespace corlane::cormisc {

namespace {

bool isQueueFilter(std::string_view reportFilter)
{
    const std::string word = clip(reportFilter);
    return word == "CMGroup" || word == "APCheckPrinting";
}

int sheetColumns(const EnvelopeFormat& format)
{
    return format.stockName().starts_with("30 p") ? 3 : 2;
}

ReportBox bandOutline(const EnvelopeFormat& format)
{
    return {0, 0, format.measureX(), format.measureY()};
}

// The margins are part of this box itself, unlike the band outline, which starts at 0,0 and relies
// on the body offset. A column other than "L", "C" or "R" leaves x at 0.
ReportBox singleLabelOutline(const EnvelopeFormat& format)
{
    ReportBox label{0, format.topMargin(), format.measureX(), format.measureY()};
    const std::string column = format.orientation();
    if (column == "L")
        label.x = format.leftMargin();
    else if (column == "C")
        label.x = (LabelBodyWidth - label.width) / 2;
    else if (column == "R")
        label.x = LabelBodyWidth - label.width - format.rightMargin();
    return label;
}

} // namespace

// Reads the count from two leading digits: "30 p" gives 30, while "Custom" or a single digit and a
// blank gives 0. Checking the digits first keeps stoi from throwing.
int labelsPerSheet(std::string_view stockName)
{
    const std::string start(stockName.substr(0, 2));
    if (start.size() < 2 || !std::isdigit(static_cast<unsigned char>(start[0])) ||
        !std::isdigit(static_cast<unsigned char>(start[1])))
        return 0;
    return std::stoi(start);
}

int markedPositionCount(const EnvelopeFormat& format)
{
    const int labels = labelsPerSheet(format.stockName());
    // Stock without a count is treated as having one marked label, which makes labelMode choose
    // SingleLabel.
    if (labels == 0)
        return 1;
    const PositionMarks marks = format.positionMarks();
    const int counted = std::min(labels, LabelPositions);
    return static_cast<int>(std::count(marks.begin(), marks.begin() + counted, true));
}

LabelMode labelMode(const EnvelopeFormat& format, std::string_view reportFilter)
{
    // The queue test comes first, so marked positions don't matter for a queue. Otherwise exactly
    // one mark gives a single label; none or several give a sheet.
    if (isQueueFilter(reportFilter))
        return LabelMode::Queue;
    return markedPositionCount(format) == 1 ? LabelMode::SingleLabel : LabelMode::Sheet;
}

// Box size follows the font size. At 10 points with contact on, a 2800 x 1500 label gets allowance
// 1500, inset 650 and height 900, so the text starts 650 in and 300 down and the box runs to the
// label's right edge.
ReportBox labelAddressBox(const EnvelopeFormat& format, const ReportBox& label)
{
    const double fontSize = format.addressFont().size.toDouble();
    const int allowance = static_cast<int>(std::lround(fontSize * 150));
    const int height = static_cast<int>(std::lround(fontSize * (format.includeContact() ? 90 : 75)));
    const int inset = (label.width - allowance) / 2;
    return {label.x + inset, label.y + (label.height - height) / 2, label.width - inset, height};
}

// Steps back to the first column of the row: with three columns 5 and 6 become 4, with two columns
// 4 becomes 3. The lower limit turns an unset 0 into 1.
int firstPrintedPosition(int firstPosition, int columns)
{
    int first = firstPosition;
    if (columns == 3)
        first = firstPosition - (firstPosition % 3 == 1 ? 0 : firstPosition % 3 == 2 ? 1 : 2);
    else if (firstPosition % 2 == 0)
        first = firstPosition - 1;
    return std::max(first, 1);
}

LabelSheetPlan planLabelSheet(const EnvelopeFormat& format, std::string_view reportFilter)
{
    LabelSheetPlan plan;
    plan.mode = labelMode(format, reportFilter);
    if (plan.mode == LabelMode::SingleLabel) {
        plan.outline = singleLabelOutline(format);
        plan.addressBox = labelAddressBox(format, plan.outline);
        return plan;
    }
    plan.bodyX = format.leftMargin();
    plan.bodyY = format.topMargin();
    plan.outline = bandOutline(format);
    plan.addressBox = labelAddressBox(format, plan.outline);
    if (plan.mode == LabelMode::Sheet) {
        const PositionMarks marks = format.positionMarks();
        const int last = std::min(labelsPerSheet(format.stockName()), LabelPositions);
        // Unmarked positions are listed too, with their flag false. Positions count from 1 and
        // marks from 0; the limits on both ends keep the index inside the array. First position 5
        // on "30 p" stock lists 4 to 30.
        for (int position = firstPrintedPosition(format.firstPosition(), sheetColumns(format)); position <= last;
             ++position)
            plan.positions.push_back({position, marks[static_cast<std::size_t>(position - 1)]});
    }
    return plan;
}

// Also true when the list is empty, as when the first position lies beyond the sheet's last label.
bool printsEmptySheet(const LabelSheetPlan& plan)
{
    return plan.mode == LabelMode::Sheet &&
           std::none_of(plan.positions.begin(), plan.positions.end(),
                        [](const LabelSheetPlan::Position& position) { return position.marked; });
}

} // namespace corlane::cormisc
