#pragma once
// MergeRecords: the window that folds one record into another of its kind. The user chooses the
// kind, names the record that stays ("To") and the one merged away ("From"), each by its id or
// through the kind's picker, and confirms; the kind's merge runs with its progress shown and the
// window stays open for the next.

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

int MergeRecords(data::Session& session, fw::WindowEnvironment& environment, fw::ProcedureRegistry& registry);

void registerMergeProcedures(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
