#pragma once
// The demonstration's customer-id pairs for the support toolbox's customer merge (button 47): the
// settings file "CustomerIdMerge.ini" in the data folder, whose one pair files what the import of
// the old receivables put under the library's duplicate customer 91 (host/demo/ARINV.toolboxc.rows)
// under the library itself, customer 1.

namespace corlane::data {
class Session;
}

namespace corlane::host {

// Answers 0 or the error code, with its text in the session.
int fillDemoCustomerMerge(data::Session& session);

} // namespace corlane::host
