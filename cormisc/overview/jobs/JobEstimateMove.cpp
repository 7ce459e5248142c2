/*
 * Words the question for storing a what-if figure and then does the storing. The two functions do
 * not call each other: the caller asks first and calls the second on a yes. Each outcome that
 * stops the write comes back as a message, so nothing is shown from here.
 */
#include "cormisc/overview/jobs/JobEstimateMove.h"

#include "cordata/Session.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/overview/jobs/JobRowWrite.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <array>

namespace corlane::cormisc {

Message moveEstimateQuestion(const Decimal& whatIf)
{
    Message question;
    if (whatIf.isZero()) {
        question.text = "Are you sure you want to set the User Defined |Latest Cost Estimate figure to zero?";
        question.caption = "Confirm Setting Figure to Zero";
    } else {
        std::string figure = clip(format(whatIf, "@n-21.2"));
        // Leading blanks of the formatted figure are cut so that it sits directly after "to" in
        // the sentence.
        figure.erase(0, figure.find_first_not_of(' '));
        question.text = "Are you sure you want to set the User Defined |Latest Cost Estimate figure to " + figure + "?";
        question.caption = "Confirm Setting Figure";
    }
    question.icon = MessageIcon::Question;
    question.buttons = "&Yes|&No";
    return question;
}

std::optional<Message> moveLatestCostEstimate(data::Session& session, const std::string& jobId, const Decimal& whatIf)
{
    const data::USERFILE::Record& user = session.rec<data::USERFILE>();
    // The right is checked before the write starts, so a refusal leaves the job row untouched.
    if (user.JCChangeJobs == 0) {
        Message refusal;
        refusal.text = "User " + clip(user.FullName.str()) + " does not have sufficient access|" +
                       "to change job information.";
        refusal.caption = "Insufficient Access Level";
        refusal.icon = MessageIcon::Information;
        return refusal;
    }
    // This list names the column to write and must match the field the lambda sets.
    const std::array<int, 1> estimate = {data::JCHEADER::F::EstimatedTotalCost};
    if (writeJobFields(session, jobId, estimate,
                       [&whatIf](data::JCHEADER::Record& job) { job.EstimatedTotalCost = whatIf; }) != 0)
        return jobRowWriteFailure(session);
    return std::nullopt;
}

} // namespace corlane::cormisc
