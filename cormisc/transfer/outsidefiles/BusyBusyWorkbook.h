#pragma once
// The BusyBusy workbook: the same records as the CSV files on four sheets, "Employees", "Jobs",
// "Budgets" (the labour cost lines with their inactive flag) and "Accounts", each headed by the
// names of the fields that fill its columns; ids, flags and status as number cells.

#include <filesystem>
#include <string>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// The workbook's name in the data folder.
inline constexpr const char* BusyBusyWorkbookName = "BusyBusyTransferData.xlsx";

// Writes the workbook whole into `file`; false with the reason in `failure`.
bool writeBusyBusyWorkbook(data::Session& session, const std::filesystem::path& file, std::string& failure);

} // namespace corlane::cormisc
