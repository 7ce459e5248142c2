#pragma once
// The names of a posting's report files. A confirmation number's files use the number without
// its first character ("E?24B5E07?" gives "?24B5E07?"; a preview's " PRE-AB1CD" gives
// "PRE-AB1CD"): each report writes that text, its digit 1 to 9 and ".pdf" into the PDF folder
// (9 is the final page), the merge writes the text and ".pdf", and the posting log's "PLG"
// archives keep the merged file under that member name.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace corlane::cormisc {

// Characters 2 to 10 of the confirmation number, as POSTLOG, PLDDEP and the file names keep it.
std::string confirmationFileText(std::string_view confirmationNo);

// PDFPATH / <nine characters><digit>.pdf
std::filesystem::path postingReportPdf(const std::filesystem::path& pdfFolder, std::string_view confirmationNo,
                                       int digit);
// PDFPATH / <nine characters>.pdf: the report files 1 to 9 merged.
std::filesystem::path mergedPostingPdf(const std::filesystem::path& pdfFolder, std::string_view confirmationNo);
// The archive member of the merged file: <nine characters>.pdf, without a folder.
std::string postingPdfMemberName(std::string_view confirmationNo);

// "PLG" and the first six digits of the row id written with eight digits, ".tps": the archive
// that holds the merged PDFs of rows 0 to 99, 100 to 199 ... (row 1234 goes into
// "PLG000012.tps"). Ids past eight digits keep counting in the same hundreds.
std::string plgArchiveName(std::int64_t postLogRecordId);

} // namespace corlane::cormisc
