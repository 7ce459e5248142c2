#pragma once
// BUILDLIMITFOOTER: the footer lines of a general-ledger report, one short sentence per limit of
// its GLLIMITS row (the menu path, the title, periods, dates, references, amounts, accounts,
// journals, jobs, equipment, check-register choices and users), handed back through RPTLIMITQ
// by the protocol of LimitFooterLines.h. A first entry that does not name "GLLimits" leaves the
// queue empty. It changes no table; it moves the GLFISCAL, LIMLIST and USERFILE buffers of the
// session.

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

void BUILDLIMITFOOTER(data::Session& session);

} // namespace corlane::cormisc
