#include "framework/kits/SendTo.h"

#include "framework/kits/XlsxWorkbook.h"
#include "runtime/CsvField.h"
#include "runtime/FileReplacement.h"

#include <cstdio>
#include <system_error>

namespace corlane::kits {

namespace {

bool writeCsv(const SendToList& list, const std::filesystem::path& file, std::string& errorText)
{
    FileReplacement replacement(file);
    if (const std::error_code error = replacement.create()) {
        errorText = file.string() + ": " + error.message();
        return false;
    }
    std::FILE* out = replacement.stream();
    bool written = out != nullptr;
    auto line = [&](const std::vector<std::string>& fields) {
        const std::string record = csvRecord(fields) + "\r\n";
        written = written && std::fwrite(record.data(), 1, record.size(), out) == record.size();
    };
    line(list.headers);
    for (const std::vector<std::string>& row : list.rows)
        line(row);
    if (!written) {
        errorText = file.string() + ": the file cannot be written";
        return false;
    }
    if (const std::error_code error = replacement.commit()) {
        errorText = file.string() + ": " + error.message();
        return false;
    }
    return true;
}

bool writeXlsx(const SendToList& list, const std::filesystem::path& file, std::string& errorText)
{
    XlsxWorkbook workbook(file);
    bool written = workbook.writeText(1, 1, list.title);
    int headerRow = 3;
    if (!list.description.empty()) {
        written = written && workbook.writeText(2, 1, list.description);
        headerRow = 4;
    }
    for (std::size_t column = 0; column < list.headers.size(); ++column)
        written = written && workbook.writeText(headerRow, static_cast<int>(column) + 1, list.headers[column]);
    for (std::size_t row = 0; row < list.rows.size(); ++row)
        for (std::size_t column = 0; column < list.rows[row].size(); ++column)
            written = written && workbook.writeText(headerRow + 1 + static_cast<int>(row), static_cast<int>(column) + 1,
                                                    list.rows[row][column]);
    if (!written || !workbook.close()) {
        errorText = file.string() + ": " + workbook.lastError();
        return false;
    }
    return true;
}

} // namespace

std::string csvRecord(const std::vector<std::string>& fields)
{
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += ',';
        record += csvField(fields[i]);
    }
    return record;
}

std::filesystem::path sendToFileName(const std::filesystem::path& folder, const std::string& title, SendToFormat format)
{
    std::string name = title.empty() ? std::string("List") : title;
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|'
            || static_cast<unsigned char>(c) < 32)
            c = '_';
    if (name == "." || name == "..")
        name = "List";
    return folder / (name + (format == SendToFormat::Csv ? ".csv" : ".xlsx"));
}

std::filesystem::path sendToFile(const SendToList& list, const std::filesystem::path& folder, SendToFormat format,
                                 std::string& errorText)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        errorText = folder.string() + ": " + error.message();
        return {};
    }
    const std::filesystem::path file = sendToFileName(folder, list.title, format);
    const bool written = format == SendToFormat::Csv ? writeCsv(list, file, errorText) : writeXlsx(list, file, errorText);
    return written ? file : std::filesystem::path();
}

} // namespace corlane::kits
