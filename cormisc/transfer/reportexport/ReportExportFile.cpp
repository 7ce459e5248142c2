/*
 * Turns the report lines queued in RXQUEUE into a file and records its path in PDFFILENAME.
 * ExportReportLines and ExportReportSpreadsheet are the two whole exports: both first take line
 * breaks out of the queue, then copy it to a plain list, then hand that list to a writer. The
 * writers know nothing of the session and report failure through their result and errorText.
 * PDFFILENAME is set after a successful write, so a failed export leaves its former value.
 * copyExportFile stands apart and duplicates a finished file under another name.
 */
#include "cormisc/transfer/reportexport/ReportExportFile.h"

#include "cordata/FaultInjector.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/kits/SpreadsheetAutomation.h"
#include "framework/kits/XlsxWorkbook.h"
#include "runtime/DescriptorIo.h"
#include "runtime/FileReplacement.h"
#include "runtime/Strings.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <system_error>

namespace corlane::cormisc {

namespace {

// Queue rows count from 1, and get loads a row into the shared buffer, so the buffer holds the
// last row afterwards. Trailing blanks are clipped; a blank row still yields an empty line and
// keeps its place.
std::vector<std::string> exportQueueLines(data::Globals& globals)
{
    std::vector<std::string> lines;
    for (std::size_t i = 1; i <= globals.RXQUEUE.records(); ++i) {
        globals.RXQUEUE.get(i);
        lines.push_back(clip(globals.RXQUEUE.buffer.line.str()));
    }
    return lines;
}

const char* exportExtension(ReportExportChoice choice)
{
    // There is no default case; the return after the switch serves a value outside the three
    // choices.
    switch (choice) {
    case ReportExportChoice::Text:
        return ".txt";
    case ReportExportChoice::Document:
        return ".doc";
    case ReportExportChoice::Spreadsheet:
        return ".xlsx";
    }
    return ".txt";
}

// The name the workbook is saved under, without extension: the file's name cut before its first
// dot ("Costs.2024.xls" is "Costs").
std::filesystem::path reportExportBaseName(const std::string& exportFile)
{
    const std::filesystem::path file(clip(exportFile));
    std::string name = file.filename().string();
    const std::size_t dot = name.find('.');
    // A dot in first place does not cut, as that would leave no name: ".costs" stays ".costs".
    // Dots in the folder part do not matter, since just the file name is searched.
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    return file.parent_path() / name;
}

} // namespace

// The path depends on user and choice alone, so exporting again with the same choice gives the
// same path. A user id "a.b/c" gives "a_b_c-Export.txt", and a blank one gives "-Export.txt".
std::filesystem::path ReportExportFileName(const data::Globals& globals, ReportExportChoice choice)
{
    const std::string folder = clip(globals.GLO_TEMPPATH.str());
    std::string user = clip(globals.USERID.str());
    // The user id names a file in the folder: nothing in it may name another folder.
    for (char& c : user)
        if (c == '/' || c == '\\' || c == '.')
            c = '_';
    const std::filesystem::path base = folder.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(folder);
    return base / (user + "-Export" + exportExtension(choice));
}

void RemoveExportLineBreaks(data::Globals& globals)
{
    for (std::size_t i = 1; i <= globals.RXQUEUE.records(); ++i) {
        globals.RXQUEUE.get(i);
        std::string line = globals.RXQUEUE.buffer.line.str();
        const std::size_t pair = line.find("\r\n");
        if (pair == std::string::npos)
            continue;
        // Nothing is put in place of the pair: "Total\r\n100" becomes "Total100". The queue itself
        // is changed, so a further call would take out the next pair of the same line.
        line.erase(pair, 2);
        globals.RXQUEUE.buffer.line = line;
        globals.RXQUEUE.put();
    }
}

bool WriteExportTextFile(const std::vector<std::string>& lines, const std::filesystem::path& file,
                         std::string& errorText)
{
    // The lines go to the replacement, and commit gives it the name asked for. The error returns
    // before commit therefore put nothing under that name.
    FileReplacement replacement(file);
    if (const std::error_code error = replacement.create()) {
        errorText = file.string() + ": " + error.message();
        return false;
    }
    std::FILE* out = replacement.stream();
    bool written = out != nullptr;
    for (const std::string& line : lines) {
        const std::string record = line + "\r\n";
        // After one short write the flag stays false and the remaining lines are skipped, so a
        // later success cannot hide the failure.
        written = written && std::fwrite(record.data(), 1, record.size(), out) == record.size();
    }
    if (!written) {
        errorText = file.string() + ": the file cannot be written";
        return false;
    }
    // Killed here, the export leaves no file of that name: only the whole file is put in place.
    data::faultAtStep("ExportFileWritten");
    if (const std::error_code error = replacement.commit()) {
        errorText = file.string() + ": " + error.message();
        return false;
    }
    return true;
}

bool WriteExportSpreadsheet(const std::vector<std::string>& lines, const std::filesystem::path& file,
                            std::string& errorText)
{
    kits::XlsxWorkbook workbook(file);
    bool written = true;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        std::size_t start = 0;
        // Runs once more than the line has tabs: "a\t\tb" fills columns 1 and 3 and writes an
        // empty text to 2. An empty line still writes one empty cell. After a trailing tab, start
        // equals the line's length, which substr accepts and answers with an empty piece.
        for (int column = 1;; ++column) {
            const std::size_t tab = lines[row].find('\t', start);
            const std::string cell = lines[row].substr(start, tab == std::string::npos ? std::string::npos : tab - start);
            written = written && workbook.writeText(static_cast<int>(row) + 1, column, cell);
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
    }
    // The workbook is closed here just when the cells were written, and a failing close counts as
    // a failed export too.
    if (!written || !workbook.close()) {
        errorText = file.string() + ": " + workbook.lastError();
        return false;
    }
    return true;
}

ReportExportSheetSettings reportExportSheetDefaults(const data::Globals& globals)
{
    ReportExportSheetSettings settings;
    std::filesystem::path file = ReportExportFileName(globals, ReportExportChoice::Spreadsheet);
    // The extension offered is not the one saved: WriteExportSpreadsheet cuts the name before its
    // first dot. ReportExportFileName has already turned dots in the user id into underscores, so
    // that cut cannot shorten the id.
    file.replace_extension(".xls");
    settings.exportFile = file.string();
    return settings;
}

bool reportExportColumnAccepted(std::string_view column)
{
    // Just the first character is tested, so "AB" passes while "c" and "3" do not.
    const std::string text = clip(std::string(column));
    return text.empty() || (text[0] >= 'A' && text[0] <= 'Z');
}

int reportExportColumnNumber(std::string_view column)
{
    // Text that reportExportColumnAccepted refuses counts as column 1 rather than as an error. For
    // "C" the sum is 'C' - 'A' + 1 = 3, and for "BA" it is 2, as later letters are ignored.
    const std::string text = clip(std::string(column));
    return text.empty() || text[0] < 'A' || text[0] > 'Z' ? 1 : text[0] - 'A' + 1;
}

std::filesystem::path WriteExportSpreadsheet(const std::vector<std::string>& lines,
                                             const ReportExportSheetSettings& settings, std::string& errorText)
{
    const int firstColumn = reportExportColumnNumber(settings.startColumn);
    const int firstRow = settings.startRow == 0 ? 1 : static_cast<int>(settings.startRow);
    kits::SpreadsheetAutomation book;
    const std::string templateFile = clip(settings.templateFile);
    const bool opened = book.Init(0, 0) && (templateFile.empty() ? book.NewWorkbook() : book.OpenWorkbook(templateFile));
    bool written = opened;
    // With start column "C" and start row 5, the line "a\tb" goes to C5 and D5, and the next line
    // starts at C6. Without lines the loop does nothing and the workbook is still saved.
    for (std::size_t line = 0; written && line < lines.size(); ++line) {
        const std::string row = std::to_string(firstRow + static_cast<int>(line));
        std::size_t start = 0;
        for (int column = firstColumn;; ++column) {
            const std::size_t tab = lines[line].find('\t', start);
            const std::string cell =
                lines[line].substr(start, tab == std::string::npos ? std::string::npos : tab - start);
            written = written && book.WriteToCell(cell, kits::SpreadsheetAutomation::ColumnName(column) + row);
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
    }
    written = written && book.SelectCells("A1") &&
              book.SaveAs(reportExportBaseName(settings.exportFile), kits::SpreadsheetOpenXmlFormat);
    if (!written) {
        // The reason is read before Kill ends the automation, as the saved name is further down;
        // both ways out pass through Kill.
        errorText = settings.exportFile + ": " + book.lastError();
        book.Kill(1);
        return {};
    }
    // The path comes from the workbook and not from the settings, because the name saved differs
    // from the one asked for.
    std::filesystem::path saved = book.GetFileName();
    book.Kill(1);
    return saved;
}

std::filesystem::path ExportReportSpreadsheet(data::Session& session, const ReportExportSheetSettings& settings,
                                              std::string& errorText)
{
    data::Globals& globals = session.globals();
    // Must precede exportQueueLines, which copies the queue; a later removal would not reach the
    // copied lines.
    RemoveExportLineBreaks(globals);
    const std::filesystem::path file = WriteExportSpreadsheet(exportQueueLines(globals), settings, errorText);
    if (!file.empty())
        globals.PDFFILENAME = file.string();
    return file;
}

bool copyExportFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string& errorText)
{
    // Opened before the replacement is created, so a source that cannot be read leaves the target
    // untouched. Its error names the source, while later errors name the target.
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) {
        errorText = from.string() + ": " + std::generic_category().message(errno);
        return false;
    }
    FileReplacement replacement(to);
    std::error_code error = replacement.create();
    if (!error)
        error = copyAll(source, replacement.descriptor());
    ::close(source);
    if (!error)
        error = replacement.commit();
    if (error) {
        errorText = to.string() + ": " + error.message();
        return false;
    }
    return true;
}

std::filesystem::path ExportReportLines(data::Session& session, ReportExportChoice choice, std::string& errorText)
{
    data::Globals& globals = session.globals();
    RemoveExportLineBreaks(globals);
    const std::vector<std::string> lines = exportQueueLines(globals);
    const std::filesystem::path file = ReportExportFileName(globals, choice);
    // Document takes the text writer too: a ".doc" export has the same bytes as the ".txt" one.
    const bool written = choice == ReportExportChoice::Spreadsheet ? WriteExportSpreadsheet(lines, file, errorText)
                                                                   : WriteExportTextFile(lines, file, errorText);
    if (!written)
        return {};
    globals.PDFFILENAME = file.string();
    return file;
}

} // namespace corlane::cormisc
