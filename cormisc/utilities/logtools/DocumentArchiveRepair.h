#pragma once
// RecoverDocFiles' batch side: one module's document archive in the data folder ("APDoc.tps"
// ...) repaired in place by the zip kit: its readable members copied into a new archive that
// replaces it by rename under its lock. A failed repair leaves the archive byte for byte as it
// was. The restore right is needed.

#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct DocumentModule {
    const char* choice;   // "Accounts Payable"
    const char* baseName; // "APDoc"
};
const std::vector<DocumentModule>& documentModules();

// Repairs the archive of `baseName` (blank: no module chosen); true when it was repaired. Every
// outcome is told to the user.
bool repairDocumentArchive(data::Session& session, std::string_view baseName);

} // namespace corlane::cormisc
