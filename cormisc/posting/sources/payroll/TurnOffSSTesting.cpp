/*
 * Clears a flag in the company's SYSTEMS row by reading the row, changing the field and writing it
 * back, with a message when either step fails. POSTTYPE must already hold the run's outcome when
 * this is called.
 */
#include "cormisc/posting/sources/payroll/TurnOffSSTesting.h"

#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/payroll/PRTransYTDque.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "runtime/MessagePort.h"

#include <string>

namespace corlane::cormisc::payroll {

namespace {

void tellSSTestingStaysOn(PostingRun& run, const char* which)
{
    Message message;
    message.text = std::string("Unable to turn off Social Security testing at this time.|Try again in Setup under "
                               "\"Postings & Paychecks\". (") +
                   which + ")";
    run.session.context().messages().ask(message);
}

} // namespace

void TurnOffSSTesting(PostingRun& run)
{
    if (run.globals().POSTTYPE != PostType::Committed || SSTestOff() != 1)
        return;
    // Reading first fills the session's record, which the write below then uses; after a failed
    // read nothing is written.
    if (ReadSystemsRecord(run.session) != 0) {
        tellSSTestingStaysOn(run, "Error1");
        return;
    }
    run.session.rec<data::SYSTEMS>().SSTesting = 0;
    if (WriteSystemsRecord(run.session) != 0)
        tellSSTestingStaysOn(run, "Error2");
}

} // namespace corlane::cormisc::payroll
