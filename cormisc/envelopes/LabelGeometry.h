#pragma once
// How the label report prints a label format on a portrait letter sheet (body 8500 x 10500
// thousandths of an inch): one label where the format puts it, the same address on every
// marked position of a partly used sheet (the unmarked ones left empty), or one label per
// address of a contact group or a check run, across and then down from the body's origin.

#include "cormisc/envelopes/EnvelopeFormat.h"
#include "cormisc/envelopes/EnvelopeGeometry.h"

#include <string_view>
#include <vector>

namespace corlane::cormisc {

inline constexpr int LabelBodyWidth = 8500;
inline constexpr int LabelBodyHeight = 10500;
inline constexpr std::string_view NoLabelPositionMessage =
    "No label position is marked in this label format.|Mark the positions still free on the sheet.";

enum class LabelMode { SingleLabel, Sheet, Queue };

// "CMGroup" and "APCheckPrinting" print a queue; otherwise a stock whose name starts with a
// number counts its marked positions (a custom stock one), and exactly one gives a single label.
LabelMode labelMode(const EnvelopeFormat& format, std::string_view reportFilter);
// The labels per sheet a stock's name starts with, 0 when it starts with no number.
int labelsPerSheet(std::string_view stockName);
int markedPositionCount(const EnvelopeFormat& format);

// The address box on a label whose outline is `label`: the font's width allowance centred, the
// box reaching the label's right edge, its height by the contact line.
ReportBox labelAddressBox(const EnvelopeFormat& format, const ReportBox& label);

struct LabelSheetPlan {
    LabelMode mode = LabelMode::SingleLabel;
    int bodyX = 0; // where the body starts (sheet and queue modes)
    int bodyY = 0;
    ReportBox outline; // single label: on the page; else within its band
    ReportBox addressBox;
    // Sheet mode: the positions printed, from the first of the first marked position's row to
    // the last of the sheet; an unmarked one holds its place and stays empty. Marked positions
    // print in the font's own colour.
    struct Position {
        int number = 0;
        bool marked = false;
    };
    std::vector<Position> positions;
};

LabelSheetPlan planLabelSheet(const EnvelopeFormat& format, std::string_view reportFilter);
// A sheet of a standard stock with no position marked would print no address at all: the
// report refuses it with NoLabelPositionMessage.
bool printsEmptySheet(const LabelSheetPlan& plan);

// The first position printed in sheet mode: the first of the row that holds `firstPosition`.
int firstPrintedPosition(int firstPosition, int columns);


} // namespace corlane::cormisc
