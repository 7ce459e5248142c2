#include "cormisc/postingreports/PayrollCheckReport.h"

#include "cormisc/postingreports/PayrollCheckRegister.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "cormisc/postingreports/PostingReportModule.h"

#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"

namespace corlane::cormisc {

data::TableManager& PayrollCheckReport::driver(data::Session& session)
{
    return session.access<data::SYSTEMS>().manager();
}

std::optional<int> PayrollCheckReport::pdfDigit(const data::Globals& globals) const
{
    (void)globals;
    return 7;
}

void PayrollCheckReport::windowOpened(PostingReportFrame& frame)
{
    (void)frame;
    postingReportModule().CurrentJournal = static_cast<std::uint32_t>(journal_);
}

void PayrollCheckReport::setReportColors(PostingReportFrame& frame)
{
    setPostingReportColors(frame.page(), frame.globals());
    colourPayrollCheckCaptions(frame.page(), frame.globals());
}

Message PayrollCheckReport::emptyReportMessage(PostingReportFrame& frame)
{
    if (!frame.previewing())
        return PostingReport::emptyReportMessage(frame);
    return payrollCheckRegisterEmptyNote(frame.session());
}

} // namespace corlane::cormisc
