#pragma once
// The demonstration rows of the general journal, equipment and job close postings: a chart of
// accounts with a balance row for every account and period, three jobs with their cost lines
// (one finished, its cost and billings posted, ready to close), a change-order line, equipment
// units with their rates and cost categories, a vendor, and one general-journal batch and one
// equipment batch waiting to be posted in January 2027.

namespace corlane::data {
class Session;
}

namespace corlane::host {

// Adds the rows to a company whose setup record, fiscal periods and opening journal are in
// place, inside the caller's transaction. Posting accounts and cost-code digits that the setup
// leaves blank are filled in, and every account the setup names gets a chart row. A company that
// already has jobs is left as it is. Answers 0 or the data layer's error code.
int addDemoPostingData(data::Session& session);

} // namespace corlane::host
