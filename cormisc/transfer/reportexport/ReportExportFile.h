#pragma once
// What ReportExport does with a report's lines (RXQUEUE, columns split by tabs, the first lines
// a head), without its window: each line loses its first CR LF pair, then the lines become the
// user's export file in the temporary folder (GLO:TEMPPATH), named by the user id: a text file
// "<user>-Export.txt", the same text as a document "<user>-Export.doc", or a spreadsheet
// workbook "<user>-Export.xlsx" with one cell per column. The file appears whole or not at all,
// and PDFFILENAME names it.
//
// The global EXPORTME asks a report to hand its lines to ReportExport as it closes (1). The
// notes report sets it to 0 when it starts; what sets it to 1 lies outside this library (an
// export offered while the pages are previewed).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
struct Globals;
class Session;
} // namespace corlane::data

namespace corlane::cormisc {

enum class ReportExportChoice { Text, Document, Spreadsheet };

// The export file of a choice: GLO:TEMPPATH (the system's temporary folder when blank), the
// user id and "-Export" with the choice's extension.
std::filesystem::path ReportExportFileName(const data::Globals& globals, ReportExportChoice choice);

// Takes the first CR LF pair out of every line of RXQUEUE, in place; a second pair stays.
void RemoveExportLineBreaks(data::Globals& globals);

// The lines as a text file: each line and CR LF.
bool WriteExportTextFile(const std::vector<std::string>& lines, const std::filesystem::path& file,
                         std::string& errorText);
// The lines as a workbook: line n on row n, its columns in the cells from column A; an empty
// line leaves an empty cell.
bool WriteExportSpreadsheet(const std::vector<std::string>& lines, const std::filesystem::path& file,
                            std::string& errorText);

// How one spreadsheet export is laid out (ReportExportSpreadsheetSettings): the file it is saved
// as (its extension becomes ".xlsx"), the workbook or template it starts from (blank: a new
// workbook), the column of the first piece of each line ("A" to "Z"; blank is "A") and the row of
// the first line (0 counts as 1). Each export starts from the defaults again.
struct ReportExportSheetSettings {
    std::string exportFile;
    std::string templateFile;
    std::string startColumn = "A";
    std::uint32_t startRow = 1;
};

// The defaults of an export: the user's "-Export.xls" in the temporary folder, no template,
// column A, row 1.
ReportExportSheetSettings reportExportSheetDefaults(const data::Globals& globals);

// True for a start column the settings take: blank, or a capital letter "A" to "Z" first.
bool reportExportColumnAccepted(std::string_view column);
// The column's number from 1 ("A" and blank 1, "C" 3).
int reportExportColumnNumber(std::string_view column);

// The lines into a workbook as `settings` lay them out: line n on row n + start row - 1, its
// pieces from the start column on, as text; with a template, into its first sheet, everything
// else of it (styles, other cells and sheets) kept. Answers the file saved, or an empty path
// with the reason in `errorText`.
std::filesystem::path WriteExportSpreadsheet(const std::vector<std::string>& lines,
                                             const ReportExportSheetSettings& settings, std::string& errorText);

// The spreadsheet export of RXQUEUE as `settings` lay it out: the line breaks taken out, the
// workbook written, PDFFILENAME set to it.
std::filesystem::path ExportReportSpreadsheet(data::Session& session, const ReportExportSheetSettings& settings,
                                              std::string& errorText);

// Copies the export file to the name the user chose, whole or not at all; false with the reason.
bool copyExportFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string& errorText);

// The whole export of a choice: the line breaks taken out, the file written, PDFFILENAME set to
// it. Answers the file, or an empty path with the reason in `errorText`.
std::filesystem::path ExportReportLines(data::Session& session, ReportExportChoice choice, std::string& errorText);

} // namespace corlane::cormisc
