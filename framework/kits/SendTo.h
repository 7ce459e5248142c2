#pragma once
// The send-to kit's writer: a list's rows, in the list's sort order, written as a CSV file or a
// spreadsheet workbook named by the list's title in the given folder (made when missing). The
// file appears whole or not at all. No Qt here; the kit's window chooses the format and hands
// the rows over.

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::kits {

enum class SendToFormat { Csv, Xlsx };

struct SendToList {
    std::string title;                          // the list's window title; names the file
    std::vector<std::string> headers;           // the columns' headers
    std::vector<std::vector<std::string>> rows; // the cells as the list shows them
    std::string description;                    // a second title line (what the list holds), or none
};

// The file the list goes to: the title with characters that cannot stand in a file name
// replaced by "_", and ".csv" or ".xlsx", in `folder`.
std::filesystem::path sendToFileName(const std::filesystem::path& folder, const std::string& title, SendToFormat format);

// Writes the list; a workbook starts with the title and the description line above the
// headers, a CSV file holds the headers and the rows only (a file for other programs to read).
// Answers the file, or an empty path with the reason in `errorText`.
std::filesystem::path sendToFile(const SendToList& list, const std::filesystem::path& folder, SendToFormat format,
                                 std::string& errorText);

// One CSV record: each field as runtime/CsvField.h writes it (quoted where needed, a text that
// a spreadsheet would run as a formula after an apostrophe).
std::string csvRecord(const std::vector<std::string>& fields);

} // namespace corlane::kits
