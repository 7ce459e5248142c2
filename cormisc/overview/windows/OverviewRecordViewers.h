#pragma once
// The overviews' viewers of one AP invoice, one AR invoice and one customer, as generic forms
// over the record the caller left in the buffer: GLOBALREQUEST 6 shows it, 2 changes it (the
// customer) and the window answers in GLOBALRESPONSE.

namespace corlane::fw {
class ProcedureRegistry;
}

namespace corlane::cormisc {

void registerOverviewRecordViewers(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
