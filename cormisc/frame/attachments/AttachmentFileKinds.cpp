#include "cormisc/frame/attachments/AttachmentFileKinds.h"

#include "cormisc/frame/attachments/AttachmentNames.h"
#include "runtime/Strings.h"

#include <array>
#include <filesystem>

namespace corlane::cormisc {

namespace {

// The bare name of a path written with either separator.
std::string_view bareName(std::string_view path)
{
    const std::size_t separator = path.find_last_of("\\/");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

bool startsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

} // namespace

char attachmentTypeLetter(std::string_view path)
{
    // The first "." of the bare name, so that a folder with a "." in its name does not decide.
    const std::string_view name = bareName(path);
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos)
        return 'I';
    const std::string two = upper(std::string(name.substr(dot + 1, 2)));
    if (two == "DO")
        return 'D';
    if (two == "XL")
        return 'S';
    if (two == "PD")
        return 'P';
    if (two == "HT" || two == "PH")
        return 'W';
    if (two == "PP" || two == "TX")
        return 'A';
    return 'I';
}

std::string attachmentDialogFilter(char letter)
{
    static constexpr std::string_view images = "Images|*.tif;*.bmp;*.jpg;*.gif";
    static constexpr std::string_view pdf = "PDF Files|*.pdf";
    static constexpr std::string_view documents = "Document Files|*.doc";
    static constexpr std::string_view spreadsheets = "Spreadsheets|*.xl*";
    static constexpr std::string_view web = "Web Pages|*.htm*;*.php";
    static constexpr std::string_view all = "All Files|*.*";
    std::array<std::string_view, 6> groups{};
    switch (letter) {
    case 'I': groups = {images, pdf, documents, spreadsheets, web, all}; break;
    case 'P': groups = {pdf, images, documents, spreadsheets, web, all}; break;
    case 'D': groups = {documents, images, pdf, spreadsheets, web, all}; break;
    case 'S': groups = {spreadsheets, images, pdf, documents, web, all}; break;
    case 'A': groups = {all, images, pdf, documents, spreadsheets, web}; break;
    case 'W': groups = {web, all, images, pdf, documents, spreadsheets}; break;
    default: return {};
    }
    std::string filter;
    for (const std::string_view group : groups)
        filter += (filter.empty() ? "" : "|") + std::string(group);
    return filter;
}

std::string attachmentDocumentKind(std::string_view filename, bool webPages)
{
    const std::string extension = upper(documentExtension(clip(filename)));
    if (extension == "PDF")
        return "PDF";
    if (extension == "TIF" || extension == "TIFF" || extension == "BMP" || extension == "JPG" || extension == "GIF")
        return "Bitmap";
    if (extension == "DOC" || extension == "DOCX")
        return "DOC";
    if (extension == "PPT" || extension == "PPTX")
        return "PPT";
    if (extension == "TXT")
        return "TXT";
    if (startsWith(extension, "XL"))
        return "XL";
    if (webPages && startsWith(extension, "HTM"))
        return "WebPage";
    return "Other";
}

std::string emailAttachmentKind(std::string_view filename)
{
    const std::string_view name = bareName(filename);
    const std::size_t dot = name.rfind('.');
    const std::string two = dot == std::string_view::npos ? std::string() : upper(std::string(name.substr(dot + 1, 2)));
    if (two == "PD")
        return "PDF";
    if (two == "TI" || two == "BM" || two == "JP" || two == "GI")
        return "Bitmap";
    if (two == "DO")
        return "DOC";
    if (two == "PP")
        return "PPT";
    if (two == "TX")
        return "TXT";
    if (two == "XL")
        return "XL";
    if (two == "HT")
        return "WebPage";
    return "Other";
}

std::string attachmentFileCaption(std::string_view path)
{
    return std::string(bareName(clip(path)));
}

std::vector<std::string> attachmentDialogFiles(std::string_view answer, bool firstOnly)
{
    std::vector<std::string> files;
    const std::size_t bar = answer.find('|');
    if (bar == std::string_view::npos) {
        if (!answer.empty())
            files.emplace_back(answer);
        return files;
    }
    const std::filesystem::path folder(std::string(answer.substr(0, bar)));
    std::string_view names = answer.substr(bar + 1);
    while (!names.empty()) {
        const std::size_t next = names.find('|');
        const std::string_view name = names.substr(0, next);
        if (!name.empty()) {
            files.push_back((folder / std::string(name)).string());
            if (firstOnly)
                break;
        }
        names = next == std::string_view::npos ? std::string_view() : names.substr(next + 1);
    }
    return files;
}

} // namespace corlane::cormisc
