#pragma once
// EditTransactionDist (exported EDITTRANSACTIONDIST), the form "Modifying a Transaction": the
// journal line in the GLTRANS buffer with its numbers, dates and amount shown, and its
// distribution editable: the account, the kind of subsidiary (None, Job, Equipment), the job and
// cost code, the unit and cost category, and the description. A line of the sales or cash
// receipts journal keeps its kind and cost code. OK makes the subsidiary fields agree with the
// kind and writes the line, refused while an entry names no row; a view request writes nothing,
// an insert or delete request is refused. The employee number is masked from users who may not
// see it. With the program's registry the account, job, cost code, unit and category entries
// look up their rows through the area libraries' pickers (a button, F2, or a value that names no
// row). Answers the window's response.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

int EditTransactionDist(data::Session& session, fw::WindowEnvironment& environment,
                        const fw::ProcedureRegistry* registry = nullptr);

} // namespace corlane::cormisc
