/*
 * Builds the common warning of the older repairs and shows the error text of a step that failed
 * within a row's rule.
 */
#include "cormisc/support/PriorVersionFrame.h"

#include "cordata/Session.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

RepairConfirmation priorVersionWarning(const std::string& firstSentence, const std::string& separator)
{
    RepairConfirmation confirmation;
    confirmation.form = RepairConfirmation::Form::Warning;
    confirmation.text = firstSentence + separator +
                        "YOU SHOULD ONLY PERFORM THIS PROCEDURE IF YOU HAVE BEEN INSTRUCTED TO DO SO BY A DARNMOOR "
                        "SUPPORT TECHNICIAN!||Proceed?";
    return confirmation;
}

// Call it right after the failing step, while the session still holds that step's error text;
// nothing is returned, so the caller simply goes on.
void tellPriorVersionFailure(data::Session& session, const std::string& tag)
{
    Message failure;
    failure.text = clip(session.errorText()) + tag;
    session.context().messages().ask(failure);
}

} // namespace corlane::cormisc
