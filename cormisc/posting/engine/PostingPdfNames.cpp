/*
 * Builds the paths under which a posting's PDFs are written, found, merged and archived. The file
 * names all start from confirmationFileText, so a change there moves them together; the archive's
 * name comes from the row id alone. No state is kept: two functions look at the disk, and none
 * creates or removes a file.
 */
#include "cormisc/posting/engine/PostingPdfNames.h"

#include "runtime/Strings.h"

#include <cstdio>
#include <system_error>

namespace corlane::cormisc {

std::string confirmationFileText(std::string_view confirmationNo)
{
    return clip(sub(confirmationNo, 2, 9));
}

std::string fullConfirmationNo(std::string_view numberOrFiles)
{
    const std::string number = clip(numberOrFiles);
    // The blank put before nine characters or fewer is the one confirmationFileText drops again,
    // so "PRE-AB1CD" and " PRE-AB1CD" lead to the same files.
    return number.size() <= 9 ? " " + number : number;
}

std::filesystem::path postingReportPdf(const std::filesystem::path& pdfFolder, std::string_view confirmationNo,
                                       int digit)
{
    return pdfFolder / (confirmationFileText(confirmationNo) + std::to_string(digit) + ".pdf");
}

namespace {

constexpr int SharedDigitFiles = 9; // a digit's own file and up to eight later ones

// The digit's own file (`copy` 1) or its later file `copy`.
std::filesystem::path sharedDigitPdf(const std::filesystem::path& pdfFolder, std::string_view confirmationNo,
                                     int digit, int copy)
{
    if (copy == 1)
        return postingReportPdf(pdfFolder, confirmationNo, digit);
    return pdfFolder /
           (confirmationFileText(confirmationNo) + std::to_string(digit) + "-" + std::to_string(copy) + ".pdf");
}

} // namespace

std::filesystem::path nextPostingReportPdf(const std::filesystem::path& pdfFolder, std::string_view confirmationNo,
                                           int digit)
{
    // Copies 1 to 8 are tested; copy 9 is given back untested. The name is not reserved: a second
    // call before the file is written returns the same one.
    for (int copy = 1; copy < SharedDigitFiles; ++copy) {
        std::filesystem::path file = sharedDigitPdf(pdfFolder, confirmationNo, digit, copy);
        std::error_code ignored;
        // With an error code, exists gives false instead of throwing, so a path that cannot be
        // examined counts as free.
        if (!std::filesystem::exists(file, ignored))
            return file;
    }
    return sharedDigitPdf(pdfFolder, confirmationNo, digit, SharedDigitFiles);
}

std::vector<std::filesystem::path> existingPostingReportPdfs(const std::filesystem::path& pdfFolder,
                                                             std::string_view confirmationNo)
{
    std::vector<std::filesystem::path> files;
    for (std::filesystem::path& file : postingReportPdfNames(pdfFolder, confirmationNo)) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(file, ignored))
            files.push_back(std::move(file));
    }
    return files;
}

std::vector<std::filesystem::path> postingReportPdfNames(const std::filesystem::path& pdfFolder,
                                                         std::string_view confirmationNo)
{
    std::vector<std::filesystem::path> files;
    // The nesting sets the merge order: 7, 7-2 to 7-9, then 8; 81 names in all.
    for (int digit = 1; digit <= 9; ++digit)
        for (int copy = 1; copy <= SharedDigitFiles; ++copy)
            files.push_back(sharedDigitPdf(pdfFolder, confirmationNo, digit, copy));
    return files;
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
    // Six is a minimum width: row 123456789 gives 1234567 and so "PLG1234567.tps".
    std::snprintf(digits, sizeof digits, "%06lld", static_cast<long long>(postLogRecordId / 100));
    return "PLG" + std::string(digits) + ".tps";
}

} // namespace corlane::cormisc
