/*
 * Turns the label form's entries into the values stored in the format record. Marks and first
 * marked position are saved for any stock, while a standard stock replaces the entered column and
 * side margins with its own.
 */
#include "cormisc/envelopes/LabelLayout.h"

#include "cormisc/envelopes/LabelStocks.h"

namespace corlane::cormisc {

int firstMarkedPosition(const PositionMarks& marks)
{
    for (int position = 1; position <= LabelPositions; ++position)
        if (marks[static_cast<std::size_t>(position - 1)])
            return position;
    return 0;
}

void deriveStoredLabelLayout(const LabelFormValues& form, EnvelopeFormat& format)
{
    format.setPositionMarks(form.marks);
    const int first = firstMarkedPosition(form.marks);
    format.setFirstPosition(first);

    std::int32_t left = inchesToThousandths(form.leftMargin);
    std::int32_t right = inchesToThousandths(form.rightMargin);
    std::int32_t top = inchesToThousandths(form.topMargin);
    std::string column = form.column;
    // On the 30-label stock with first mark 5, positionPlace gives row 2, so the top margin is 500
    // + 1 * 1000 = 1500, the column "C" and both sides 63. With nothing marked, the form's top
    // margin stays.
    if (const auto stock = findStandardStock(form.stockName)) {
        left = stock->sideMarginStored;
        right = stock->sideMarginStored;
        column = positionColumnLetter(first, stock->columns);
        if (first > 0)
            top = stock->topMargin + (positionPlace(first, stock->columns).row - 1) * stock->labelHeight;
    }
    format.setStockName(form.stockName);
    format.setOrientation(column);
    format.setIncludeContact(form.includeContact);
    format.setMeasureX(inchesToThousandths(form.width));
    format.setMeasureY(inchesToThousandths(form.height));
    format.setTopMargin(top);
    format.setLeftMargin(left);
    format.setRightMargin(right);
}

} // namespace corlane::cormisc
