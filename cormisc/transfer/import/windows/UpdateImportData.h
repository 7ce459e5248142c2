#pragma once
// UpdateImportData: the form "Import Source" of one import source, a JCLIMITS row under
// "Standard Import", called with GLOBALREQUEST 1 (add), 2 (change) or 3 (delete) and the row in
// the JCLIMITS buffer; it answers in GLOBALRESPONSE. The user names the source, picks its kind,
// file, date and file formats and options, and builds its column layout from the fields the
// kind offers; the layout is written into the row only on OK. A jobs source also keeps its
// default cost codes, each edited in UpdateImportDataCostCode.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
}

namespace corlane::cormisc {

void UpdateImportData(data::Session& session, fw::WindowEnvironment& environment, const fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
