#pragma once
// PrintACHFile, the "Direct Deposit ACH Summary" reprinted from the posting log: the
// direct-deposit (ACH) or EFT lines that one committed check posting left in PLDDEP, as they
// stand now (with the changes of the line form), each 94-character record on a line of its own
// in a fixed-pitch font. The posting is the POSTLOG row in the caller's buffer; its lines are
// those whose confirmation number equals the row's, ignoring letter case.
//
// It runs on the posting report frame with PLDDEP as its driver, always previewed, in the fonts
// of its own layout (no user report font, no report colours). A PDF is written only when the
// user asks for one in the previewer ("Generate PDF File" or "Email Report (pdf)"), under
// PDFPATH, the posting's nine-character confirmation number and "4.pdf". A posting without
// lines shows "The are no ACH transactions!" and nothing is previewed or written.

#include "cormisc/posting/engine/PostingStepResult.h"

#include <filesystem>
#include <string_view>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

class PostingReportOutput;

inline constexpr const char* PrintACHFileName = "PrintACHFile";
inline constexpr const char* NoACHTransactionsText = "The are no ACH transactions!";
inline constexpr const char* NoACHTransactionsCaption = "Nothing to Print...";

PostingStepResult PrintACHFile(data::Session& session, PostingReportOutput* output);

// PDFPATH / <confirmation number>4.pdf
std::filesystem::path achFilePdf(const std::filesystem::path& pdfFolder, std::string_view confirmationNo);

} // namespace corlane::cormisc
