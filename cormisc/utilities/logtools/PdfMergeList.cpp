#include "cormisc/utilities/logtools/PdfMergeList.h"

#include "framework/kits/PdfDocument.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <system_error>

namespace corlane::cormisc {

namespace fs = std::filesystem;

namespace {

void pdfMergeMessage(MessagePort& messages, const char* caption, std::string text, MessageIcon icon)
{
    Message message;
    message.caption = caption;
    message.text = std::move(text);
    message.icon = icon;
    messages.ask(message);
}

bool pdfMergeSameFile(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    if (fs::exists(a, error) && fs::exists(b, error))
        return fs::equivalent(a, b, error);
    return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

} // namespace

bool PdfMergeList::contains(const std::string& path) const
{
    return std::find(files_.begin(), files_.end(), path) != files_.end();
}

bool PdfMergeList::add(const std::string& path)
{
    if (path.empty() || contains(path))
        return false;
    files_.push_back(path);
    return true;
}

bool PdfMergeList::addDialogAnswer(const std::string& answer)
{
    if (answer.find('|') == std::string::npos)
        return add(answer);
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= answer.size()) {
        const std::size_t bar = answer.find('|', from);
        parts.push_back(answer.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos)
            break;
        from = bar + 1;
    }
    const fs::path folder = clip(parts.front());
    for (std::size_t i = 1; i < parts.size(); ++i)
        if (!clip(parts[i]).empty())
            add((folder / clip(parts[i])).string());
    return true;
}

void PdfMergeList::addDropped(const std::string& names)
{
    std::size_t from = 0;
    while (from <= names.size()) {
        const std::size_t comma = names.find(',', from);
        add(clip(names.substr(from, comma == std::string::npos ? std::string::npos : comma - from)));
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
}

bool PdfMergeList::remove(int row)
{
    if (row < 0 || row >= static_cast<int>(files_.size()))
        return false;
    files_.erase(files_.begin() + row);
    return true;
}

int PdfMergeList::moveTop(int row)
{
    if (row < 1 || row >= static_cast<int>(files_.size()))
        return row;
    std::rotate(files_.begin(), files_.begin() + row, files_.begin() + row + 1);
    return 0;
}

int PdfMergeList::moveUp(int row)
{
    if (row < 1 || row >= static_cast<int>(files_.size()))
        return row;
    std::swap(files_[static_cast<std::size_t>(row)], files_[static_cast<std::size_t>(row - 1)]);
    return row - 1;
}

int PdfMergeList::moveDown(int row)
{
    if (row < 0 || row + 1 >= static_cast<int>(files_.size()))
        return row;
    std::swap(files_[static_cast<std::size_t>(row)], files_[static_cast<std::size_t>(row + 1)]);
    return row + 1;
}

int PdfMergeList::moveBottom(int row)
{
    if (row < 0 || row + 1 >= static_cast<int>(files_.size()))
        return row;
    std::rotate(files_.begin() + row, files_.begin() + row + 1, files_.end());
    return static_cast<int>(files_.size()) - 1;
}

bool mergePdfList(MessagePort& messages, const std::vector<std::string>& files, const fs::path& output)
{
    if (files.size() < 2) {
        pdfMergeMessage(messages, "Unable to Merge", "Please select two or more PDF files to be merged.",
                        MessageIcon::Information);
        return false;
    }
    for (const std::string& file : files)
        if (pdfMergeSameFile(file, output)) {
            pdfMergeMessage(messages, "Unable to Merge",
                            "The merged file cannot be one of the files to be merged:|" + output.string(),
                            MessageIcon::Information);
            return false;
        }
    kits::PdfDocument first;
    std::string failure;
    if (const int code = first.readDocument(files.front()); code != 0)
        failure = "PDF2.ReadDocument(" + clip(files.front()) + ") error = " + std::to_string(code);
    for (std::size_t i = 1; failure.empty() && i < files.size(); ++i) {
        kits::PdfDocument other;
        if (const int code = other.init(); code != 0)
            failure = "PDF2.Init() error = " + std::to_string(code);
        else if (const int read = other.readDocument(files[i]); read != 0)
            failure = "PDF2.ReadDocument(" + clip(files[i]) + ") error = " + std::to_string(read);
        else if (const int merged = first.merge(other); merged != 0)
            failure = "PDF2.Merge(...) error = " + std::to_string(merged);
    }
    if (failure.empty())
        if (const int code = first.write(output); code != 0)
            failure = "PDF2.Merge(...) error = " + std::to_string(code);
    if (!failure.empty()) {
        pdfMergeMessage(messages, "Combine Files Error", failure, MessageIcon::Exclamation);
        return false;
    }
    return true;
}

} // namespace corlane::cormisc
