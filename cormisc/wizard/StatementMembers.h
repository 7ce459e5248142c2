#pragma once
// The check on leaving the chart of accounts: an account that is no member of any statement line
// does not appear on the financial statements, which may then look out of balance.

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// True when some account of GLMASTER is named by no statement member row.
bool AccountWithoutStatementLine(data::Session& session);

// The Next check of the chart of accounts: true to go on. With an account that has no place on a
// statement the user is asked ("Financial Statement Reminder") and "&No" answers false.
bool CheckStatementMembers(data::Session& session);

} // namespace corlane::cormisc
