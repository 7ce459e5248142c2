/*
 * Looks a job up by its id and turns its Closed and Active fields into an answer, asking the user
 * where needed. Both public functions go through one read that leaves the job in the session's
 * JCHEADER buffer, and take the fields from there right after it.
 */
#include "cormisc/wizard/InvoiceJobCheck.h"

#include "cordata/Session.h"
#include "cordata/tables/JCHEADER.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

bool invoiceJobRead(data::Session& session, const std::string& jobId)
{
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    // A table that can't be opened counts the same as a job that isn't found, so AcceptInvoiceJob
    // then accepts the id and InvoiceJobName gives a blank.
    if (clip(jobId).empty() || jobs.open() != 0)
        return false;
    jobs.clear();
    jobs.rec().JobID = jobId;
    return jobs.tryFetch(data::JCHEADER::KeyJobID) == 0;
}

} // namespace

bool AcceptInvoiceJob(data::Session& session, const std::string& jobId, const std::string& assigned)
{
    if (!invoiceJobRead(session, jobId))
        return true;
    const data::JCHEADER::Record& job = session.rec<data::JCHEADER>();
    Message message;
    // Closed is tested before Active, so a job that is both is refused outright and the question
    // isn't asked.
    if (job.Closed == 1) {
        message.caption = "Job is Closed";
        message.text = "Job " + clip(jobId) + " is closed to new transactions, please select a different Job ID.";
        message.icon = MessageIcon::Information;
        session.context().messages().ask(message);
        return false;
    }
    if (job.Active != 0)
        return true;
    message.caption = "Assign to Inactive Job?";
    message.text = "Job " + clip(jobId) + " has been marked 'Inactive', are you sure you want to assign this " +
                   assigned + " to this job";
    message.icon = MessageIcon::Exclamation;
    message.buttons = "&Yes|&No";
    // The answer is the button's position in the list counted from 1, so 1 is Yes.
    return session.context().messages().ask(message) == 1;
}

std::string InvoiceJobName(data::Session& session, const std::string& jobId)
{
    return invoiceJobRead(session, jobId) ? clip(session.rec<data::JCHEADER>().JobName.str()) : std::string();
}

} // namespace corlane::cormisc
