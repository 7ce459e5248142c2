#pragma once
// BrowsePostLog ("Postings and Backups"): the posting log by tab (postings, backups and
// restores, purges, instant checks, abandoned postings), its rows tagged in a list of the
// window's own, the reports of the tagged postings taken out of their archives and merged, and
// the compression of stored reports. The tags never touch TAGQUE, which the postings read.

namespace corlane::data {
class Session;
}
namespace corlane::fw {
class WindowEnvironment;
}

namespace corlane::cormisc {

int BrowsePostLog(data::Session& session, fw::WindowEnvironment& environment);

} // namespace corlane::cormisc
