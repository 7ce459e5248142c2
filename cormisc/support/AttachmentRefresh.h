#pragma once
// Button 53 of the support toolbox: every attachment whose file can still be found is stored
// again into its attachments archive (through the attachments store's own archive change, so a
// failed write leaves the archive as it was), and every attachment's document type is set from
// its file's extension. The types are written in one transaction; the archives are written once
// it has committed. "Attachments have been refreshed." only when every archive took its
// documents; else the attachments that could not be stored are counted and named.

#include "cormisc/support/RepairRun.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The document type of an extension, by its first two letters in capitals: "PD" "PDF"; "TI",
// "BM", "JP", "GI", "PN" "Bitmap"; "DO" "DOC"; "PP" "PPT"; "TX" "TXT"; "XL" "XL"; "HT" "WebPage";
// anything else "Other".
std::string refreshedDocumentKind(std::string_view extension);

// One attachment to store again: its file and where it goes.
struct AttachmentRefreshEntry {
    std::int32_t recordId = 0;
    std::filesystem::path file;
    std::string archive; // "Doc000123.tps"
    std::string member;  // "00012345.pdf"
};

struct AttachmentRefreshResult {
    RepairOutcome outcome = RepairOutcome::Declined;
    std::int64_t stored = 0;             // documents stored again
    std::vector<std::string> failures;   // the files that could not be stored, with the reason
};

// The question ("&Proceed|&Cancel"), the types in one transaction, the archives, the message.
AttachmentRefreshResult refreshAttachments(data::Session& session, RepairDisplay* display);

} // namespace corlane::cormisc
