#pragma once
// The support toolbox's repairs from a backup and its attachment refresh, as procedures its
// buttons open:
//
//   RepairARInvRecFromBackup  button 51: the invoice-receipt links from a backup generation
//   MergeBackedUpNotes        button 55: the notes of a backup generation merged in
//   RefreshAttachments        button 53: the attachments' documents stored again
//
// Both ask for the generation in "SelectBackupGeneration", a list of the company's backups
// (date, time, type, description) with "&Select" and "&Cancel". Each needs the restore right.

#include "cormisc/support/BackupTableReader.h"

#include <optional>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class ProcedureRegistry;
class WindowEnvironment;
} // namespace corlane::fw

namespace corlane::cormisc {

inline constexpr const char* SelectBackupGenerationName = "SelectBackupGeneration";
inline constexpr const char* RepairARInvRecFromBackupName = "RepairARInvRecFromBackup";
inline constexpr const char* MergeBackedUpNotesName = "MergeBackedUpNotes";
inline constexpr const char* RefreshAttachmentsName = "RefreshAttachments";

// The generation the user selects among the company's backups; none when cancelled or when the
// company has no backup (which is told).
std::optional<BackupGeneration> SelectBackupGeneration(data::Session& session, fw::WindowEnvironment& environment,
                                                       const std::string& title);

int RepairARInvRecFromBackup(data::Session& session, fw::WindowEnvironment& environment);
int MergeBackedUpNotes(data::Session& session, fw::WindowEnvironment& environment);
int RefreshAttachments(data::Session& session, fw::WindowEnvironment& environment);

void registerBackupRepairs(fw::ProcedureRegistry& registry);

} // namespace corlane::cormisc
