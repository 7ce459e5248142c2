#pragma once
// BrowsePostLog ("Postings and Backups"): the posting log by tab (postings, backups and
// restores, purges, instant checks, abandoned postings), its rows tagged in a list of the
// window's own, the reports of the tagged postings taken out of their archives and merged, and
// the compression of stored reports, and the e-mail of a check posting's vouchers. The tags never touch TAGQUE, which the postings read.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

// "Email Vouchers" calls "EMAILVOUCHERS" of `registry`, and the ACH lines print through its
// "PrintACHFile"; without a registry neither is there to call.
int BrowsePostLog(data::Session& session, fw::WindowEnvironment& environment, fw::ProcedureRegistry* registry = nullptr);

} // namespace corlane::cormisc
