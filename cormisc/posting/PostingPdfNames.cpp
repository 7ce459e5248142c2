/*
 * Builds the file names of a posting's reports from its confirmation number; the folder paths, the
 * archive member and the merged file share one text, so they cannot drift apart.
 */
#include "cormisc/posting/PostingPdfNames.h"

#include "runtime/Strings.h"

#include <cstdio>

namespace corlane::cormisc {

std::string confirmationFileText(std::string_view confirmationNo)
{
    // sub counts from 1, so 2 and 9 take the second to the tenth character.
    return clip(sub(confirmationNo, 2, 9));
}

std::filesystem::path postingReportPdf(const std::filesystem::path& pdfFolder, std::string_view confirmationNo,
                                       int digit)
{
    return pdfFolder / (confirmationFileText(confirmationNo) + std::to_string(digit) + ".pdf");
}

std::filesystem::path mergedPostingPdf(const std::filesystem::path& pdfFolder, std::string_view confirmationNo)
{
    return pdfFolder / postingPdfMemberName(confirmationNo);
}

std::string postingPdfMemberName(std::string_view confirmationNo)
{
    return confirmationFileText(confirmationNo) + ".pdf";
}

std::string plgArchiveName(std::int64_t postLogRecordId)
{
    char digits[32];
    // The division drops the last two digits of the id. Six is a minimum width: id 100000000 gives
    // 1000000, written with seven digits.
    std::snprintf(digits, sizeof digits, "%06lld", static_cast<long long>(postLogRecordId / 100));
    return "PLG" + std::string(digits) + ".tps";
}

} // namespace corlane::cormisc
