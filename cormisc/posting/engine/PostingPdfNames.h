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
#include <vector>

namespace corlane::cormisc {

// Characters 2 to 10 of the confirmation number, as POSTLOG, PLDDEP and the file names keep it.
std::string confirmationFileText(std::string_view confirmationNo);

// A confirmation number of ten characters from the number or from its nine characters (as a
// settings file or a row keeps it: a preview's number loses its leading blank there).
std::string fullConfirmationNo(std::string_view numberOrFiles);

// PDFPATH / <nine characters><digit>.pdf
std::filesystem::path postingReportPdf(const std::filesystem::path& pdfFolder, std::string_view confirmationNo,
                                       int digit);
// The file a report writes for `digit` when two reports of one run share the digit (a payroll
// posting's equipment journal beside its check register on 7, its equipment ledger summary
// beside the job cost summary on 8): the digit's own file while that does not exist, else the
// next free "<nine characters><digit>-2.pdf", "-3" ... so the later report keeps apart from the
// earlier one; the last name when all are taken.
std::filesystem::path nextPostingReportPdf(const std::filesystem::path& pdfFolder, std::string_view confirmationNo,
                                           int digit);
// The run's report files that exist, in the order they are merged: digit 1's file and the later
// files of digit 1, then digit 2's ...
std::vector<std::filesystem::path> existingPostingReportPdfs(const std::filesystem::path& pdfFolder,
                                                             std::string_view confirmationNo);
// Every name a report file of the run may have, for removing them.
std::vector<std::filesystem::path> postingReportPdfNames(const std::filesystem::path& pdfFolder,
                                                         std::string_view confirmationNo);
// PDFPATH / <nine characters>.pdf: the report files 1 to 9 merged.
std::filesystem::path mergedPostingPdf(const std::filesystem::path& pdfFolder, std::string_view confirmationNo);
// The archive member of the merged file: <nine characters>.pdf, without a folder.
std::string postingPdfMemberName(std::string_view confirmationNo);

// "PLG" and the first six digits of the row id written with eight digits, ".tps": the archive
// that holds the merged PDFs of rows 0 to 99, 100 to 199 ... (row 1234 goes into
// "PLG000012.tps"). Ids past eight digits keep counting in the same hundreds.
std::string plgArchiveName(std::int64_t postLogRecordId);

} // namespace corlane::cormisc
