#pragma once
// The folder and file names a restored company keeps in its rows, re-rooted in the data folder
// it is restored into. A backup remembers the data folder its full names were stored in (the
// setup record's DataFolder); a backup of another company, or of this one taken elsewhere, names
// that folder's files. After the restore every name that lay inside it names the same place in
// the company's own folder, so that nothing the company does reads or writes another company's
// files:
//
//   - the names read through cordata/CompanyPaths.h (the bank's export folder, the files of the
//     layouts and import sources, the backup folders) are stored relative to the own folder when
//     they lie inside it;
//   - an attachment's source file (IMAGES.Filename), read as it stands, becomes its full name in
//     the own folder;
//   - the setup record's DataFolder becomes the own folder in a whole restore.
//
// The rows are changed in the caller's transaction on the company store, which must hold the
// tables of restoredPathTables().

#include "cordata/Dictionary.h"

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
} // namespace corlane::data

namespace corlane::cormisc::backup {

// The tables whose rows keep folder and file names.
std::vector<const data::TableDef*> restoredPathTables();

// Re-roots the names of `tables` (those among restoredPathTables()) stored in `storedIn` (the
// restored setup record's DataFolder; blank: full names stand as they are) into `dataFolder`;
// `whole` also sets the setup record's DataFolder. False with the reason when a row cannot be
// written.
bool rerootRestoredPaths(data::Session& session, const std::vector<const data::TableDef*>& tables,
                         const std::filesystem::path& storedIn, const std::filesystem::path& dataFolder, bool whole,
                         std::string& why);

} // namespace corlane::cormisc::backup
