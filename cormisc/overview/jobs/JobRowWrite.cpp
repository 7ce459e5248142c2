/*
 * Changes chosen fields of one job row by opening the table, beginning a transaction, fetching by
 * id, applying the caller's function to the buffer, updating and committing. The first step that
 * does not answer 0 ends the run before the commit.
 */
#include "cormisc/overview/jobs/JobRowWrite.h"

#include "cordata/Session.h"
#include "cordata/Transaction.h"
#include "cordata/tables/JCHEADER.h"

namespace corlane::cormisc {

int writeJobFields(data::Session& session, const std::string& jobId, std::span<const int> fields,
                   const std::function<void(data::JCHEADER::Record&)>& set)
{
    data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
    if (const int code = jobs.tryOpen(); code != 0)
        return code;
    data::Transaction transaction(session);
    if (const int code = transaction.begin(5, {&data::JCHEADER::def()}); code != 0)
        return code;
    jobs.clear();
    jobs.rec().JobID = jobId;
    if (const int code = jobs.tryFetch(data::JCHEADER::KeyJobID); code != 0)
        return code;
    set(jobs.rec());
    // `set` and `fields` have to agree: a column changed by `set` but not listed stays changed in
    // the buffer only.
    if (const int code = jobs.tryUpdateFields(fields); code != 0)
        return code;
    return transaction.commit();
}

Message jobRowWriteFailure(data::Session& session)
{
    Message message;
    message.text = session.errorText() + " Saving JCHeader";
    message.icon = MessageIcon::Exclamation;
    return message;
}

} // namespace corlane::cormisc
