/*
 * Registers two record pickers and a procedure that refills a global queue. The pickers pass a
 * fixed column layout to the shared generic picker, while the queue fill walks the job headers
 * through a view and opens no window. Results go back through the session: the pickers leave a
 * record in a table buffer, the fill leaves its rows in a global.
 */
#include "areas/corjc/CorjcProcedures.h"

#include "cordata/tables/JCCODE.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "framework/GenericPicker.h"
#include "framework/core/ProcedureRegistry.h"

namespace corlane::areas {

namespace {

// The cost codes as a record picker, in cost-code order.
void BROWSEJCCODE(data::Session& session, fw::WindowEnvironment& environment)
{
    fw::runGenericPicker(session, environment,
                         {BrowseJCCodeName,
                          "Select a Cost Code",
                          &data::JCCODE::def(),
                          "KeyCostCode",
                          {{"JCD:CostCode", "60L(2)|M~Cost Code~@s10@"},
                           {"JCD:DESCRIPTION", "240L(2)|M~Description~@s60@"}},
                          {}});
}

// The job cost lines as a record picker, by job, cost code and type.
void BROWSEJCCOST(data::Session& session, fw::WindowEnvironment& environment)
{
    fw::runGenericPicker(session, environment,
                         {BrowseJCCostName,
                          "Select a Job Cost Line",
                          &data::JCCOST::def(),
                          "KeyJobCodeType",
                          {{"JCC:JobID", "50L(2)|M~Job~@s10@"},
                           {"JCC:CostCode", "60L(2)|M~Cost Code~@s10@"},
                           {"JCC:CostType", "20L(2)|M~Type~@s1@"},
                           {"JCC:GroupCode", "25L(2)|M~Group~@s3@"},
                           {"JCC:Description", "200L(2)|M~Description~@s60@"}},
                          {}});
}

// FILLJOBSEARCHQ: every job's id and name into JOBSEARCHQ, for the limits window's job search.
void FILLJOBSEARCHQ(data::Session& session, fw::WindowEnvironment&)
{
    auto& queue = session.globals().JOBSEARCHQ;
    // Emptied first, so a second call replaces the list instead of adding the jobs again.
    queue.free();
    data::View view(session, data::JCHEADER::def());
    view.setOrder(data::JCHEADER::KeyJobID);
    // A reference to the session's job buffer, which next() refills, so the copies in the loop
    // read the current row. The buffer is not put back afterwards.
    const data::JCHEADER::Record& job = session.rec<data::JCHEADER>();
    int code = view.open();
    // A failed open skips the loop. The end of the table and a read error both end it without a
    // message, and the queue keeps the jobs read so far.
    while (code == 0 && (code = view.next()) == 0) {
        queue.buffer.jobId = job.JobID.str();
        queue.buffer.jobName = job.JobName.str();
        queue.add();
    }
    view.close();
}

} // namespace

void registerCorjcProcedures(fw::ProcedureRegistry& registry)
{
    registry.add(BrowseJCCodeName, "Cost Codes", BROWSEJCCODE);
    registry.add(BrowseJCCostName, "Job Cost Lines", BROWSEJCCOST);
    // Registered under a literal, so a caller must spell the name exactly like this.
    registry.add("FILLJOBSEARCHQ", "Job Search List", FILLJOBSEARCHQ);
}

} // namespace corlane::areas
