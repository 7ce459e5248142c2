#pragma once
// The statement export: the built statement written to the user's workbook
// "<user>Financial.xlsx" in the temporary folder (GLO:TEMPPATH, the system's when blank), or,
// when no workbook can be written there, to the tab-separated text file "<user>Gridmark.xls"
// beside it. Either file appears whole or not at all: it is written under a work name and put
// in place once complete. PDFFILENAME names the file made.

#include "cormisc/overview/statements/StatementRows.h"
#include "cormisc/overview/statements/StatementWorkbook.h"

#include <filesystem>
#include <string>

namespace corlane::data {
struct Globals;
class Session;
} // namespace corlane::data

namespace corlane::cormisc {

// The workbook's name without its extension: the folder, the user id and "Financial".
std::filesystem::path statementExportBase(const data::Globals& globals);

// The text file's lines: each row's description, a tab, its month-to-date and a tab and its
// year-to-date figure, ledger-signed, with a minus sign, separators and two decimals.
std::vector<std::string> statementTextLines(const FinancialStatement& statement);

bool writeStatementWorkbookFile(FinancialStatement& statement, const StatementExportOptions& options,
                                const std::filesystem::path& file, std::string& errorText);
bool writeStatementTextFile(const FinancialStatement& statement, const std::filesystem::path& file,
                            std::string& errorText, const StatementExportProgress& progress = {});

struct StatementExportResult {
    std::filesystem::path file; // empty when nothing could be written
    bool workbook = false;      // false: the text file
    std::string message;        // why the workbook, or both, could not be written
};

// The whole export; the earlier files of the user are removed first. The options' progress is
// told how far the workbook, or the text file in its place, is written.
StatementExportResult ExportFinancialStatement(data::Session& session, FinancialStatement& statement,
                                               const StatementExportOptions& options);

} // namespace corlane::cormisc
