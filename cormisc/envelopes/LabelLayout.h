#pragma once
// The stored layout of a label format, derived from what the label form holds each time the
// format is saved: the position marks, the first marked position and, on a standard stock, the
// side margins, the column and the top margin of the row that holds the first marked position.

#include "cormisc/envelopes/EnvelopeFormat.h"

#include <string>

namespace corlane::cormisc {

// The label form's working values, in inches as shown.
struct LabelFormValues {
    std::string stockName;
    Decimal width;
    Decimal height;
    Decimal leftMargin;
    Decimal topMargin;
    Decimal rightMargin;
    std::string column; // "L", "C" or "R"; entered only on a custom stock
    bool includeContact = false;
    PositionMarks marks{};
};

// The first marked position, 0 when none is.
int firstMarkedPosition(const PositionMarks& marks);

void deriveStoredLabelLayout(const LabelFormValues& form, EnvelopeFormat& format);

} // namespace corlane::cormisc
