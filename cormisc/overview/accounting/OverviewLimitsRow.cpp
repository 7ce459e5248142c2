/*
 * Holds the parts of temporary-row printing that do not depend on the table type: the failure box,
 * the print-or-limits question and the reset of the preview flag. The header's templates call them
 * around the report itself.
 */
#include "cormisc/overview/accounting/OverviewLimitsRow.h"

#include "runtime/MessagePort.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace overview_limits_row_detail {

void tellFailure(data::Session& session, const std::string& step, const data::TableDef& table)
{
    Message failed;
    failed.text = corlane::clip(session.errorText()) + step + std::string(table.messageName);
    failed.icon = MessageIcon::Exclamation;
    session.context().messages().ask(failed);
}

void afterPrint(data::Session& session)
{
    restorePrintPreview(session);
}

} // namespace overview_limits_row_detail

void restorePrintPreview(data::Session& session)
{
    // Only zero is replaced; another nonzero value stays as it is.
    if (session.globals().GLO_PRINTPREVIEW == 0)
        session.globals().GLO_PRINTPREVIEW = 1;
}

int askPrintingProcedure(data::Session& session, const std::string& text, bool withCancel)
{
    Message question;
    question.text = text;
    question.caption = "Select a Printing Procedure";
    question.icon = MessageIcon::Question;
    question.buttons = withCancel ? "&Print Now|&View Limits|&Cancel" : "&Print Now|&View Limits";
    question.escapeButton = withCancel ? 3 : 2;
    const int answer = session.context().messages().ask(question);
    // Without a cancel button the answer is folded to two values: 1 prints, and anything else,
    // such as 0, counts as 2.
    return withCancel ? answer : (answer == 1 ? 1 : 2);
}

} // namespace corlane::cormisc
