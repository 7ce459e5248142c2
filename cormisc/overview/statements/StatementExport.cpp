/*
 * Writes a built statement to the user's workbook and falls back to a tab-separated text file when
 * the workbook fails. ExportFinancialStatement clears the earlier files, tries the workbook, then
 * the text, and records the path made in the session's globals. Both writers return false with a
 * reason in errorText, which becomes the message of the result. Each works on a temporary name
 * first and takes the final name as its last step, so the order of write, close and rename has to
 * stay.
 */
#include "cormisc/overview/statements/StatementExport.h"

#include "cordata/FaultInjector.h"
#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "framework/kits/XlsxWorkbook.h"
#include "runtime/FileReplacement.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>
#include <vector>

namespace corlane::cormisc {

namespace statement_export_detail {

// The picture pads the figure to a fixed width, so the leading blanks are cut. The npos test keeps
// substr from throwing on a result that is all blanks.
std::string figureText(const Decimal& figure)
{
    const std::string text = format(figure, "N-21.2");
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : clip(text.substr(first));
}

void removeFile(const std::filesystem::path& file)
{
    // The error_code overload does not throw, and a file that does not exist counts as removed, so
    // callers need no check beforehand.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

// The work files an earlier export of the same workbook left when it was stopped.
void removeStaleWorkFiles(const std::filesystem::path& file)
{
    // For "ABCFinancial.xlsx" the prefix is ".ABCFinancial.xlsx.writing-"; the process id that
    // follows is not compared, so files left by other runs match too.
    const std::string prefix = "." + file.filename().string() + ".writing-";
    std::error_code error;
    std::vector<std::filesystem::path> stale;
    // The paths are collected before anything is deleted, because removing entries during the walk
    // could change what the iterator still delivers. A folder that cannot be read ends the loop
    // with nothing to delete.
    for (std::filesystem::directory_iterator it(file.parent_path(), error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().rfind(prefix, 0) == 0)
            stale.push_back(it->path());
    for (const std::filesystem::path& path : stale)
        removeFile(path);
}

} // namespace statement_export_detail

std::filesystem::path statementExportBase(const data::Globals& globals)
{
    const std::string folder = clip(globals.GLO_TEMPPATH.str());
    const std::filesystem::path base = folder.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(folder);
    // The first three characters of the user id start the name: "ABCDE" gives "ABCFinancial". The
    // callers add the extension.
    return base / (left(globals.USERID.str(), 3) + "Financial");
}

std::vector<std::string> statementTextLines(const FinancialStatement& statement)
{
    using statement_export_detail::figureText;
    std::vector<std::string> lines;
    lines.reserve(statement.rows.size());
    for (const StatementRow& row : statement.rows)
        lines.push_back(clip(row.description) + "\t" + figureText(row.monthToDate) + "\t" + figureText(row.yearToDate));
    return lines;
}

bool writeStatementWorkbookFile(FinancialStatement& statement, const StatementExportOptions& options,
                                const std::filesystem::path& file, std::string& errorText)
{
    // The plan is made before any file is touched, and it must hold at least one sheet, since the
    // first one is handed to the workbook's constructor.
    const StatementWorkbookPlan plan = planStatementWorkbook(statement, options);
    // The workbook is made under a work name beside its own and renamed once it is whole.
    const std::filesystem::path work =
        file.parent_path() / ("." + file.filename().string() + ".writing-" + std::to_string(::getpid()));
    // This has to come before the new work file is created, whose name begins with the same
    // prefix.
    statement_export_detail::removeStaleWorkFiles(file);
    {
        // The inner block ends the workbook's life before the rename, so nothing holds the work
        // file when it moves.
        kits::XlsxWorkbook workbook(work, {}, plan.sheets.front());
        if (!writeStatementWorkbook(plan, workbook, errorText, options.progress))
            return false;
        if (!workbook.close()) {
            errorText = workbook.lastError();
            return false;
        }
    }
    // Killed here, the export leaves no workbook of that name.
    data::faultAtStep("StatementWorkbookWritten");
    std::error_code error;
    // The work file lies in the same folder as the target, so the rename stays within one file
    // system and replaces the name in one step.
    std::filesystem::rename(work, file, error);
    if (error) {
        statement_export_detail::removeFile(work);
        errorText = file.string() + ": " + error.message();
        return false;
    }
    return true;
}

bool writeStatementTextFile(const FinancialStatement& statement, const std::filesystem::path& file,
                            std::string& errorText, const StatementExportProgress& progress)
{
    FileReplacement replacement(file);
    if (const std::error_code error = replacement.create()) {
        errorText = file.string() + ": " + error.message() + " Creating File";
        return false;
    }
    std::FILE* out = replacement.stream();
    // A missing stream is treated like a failed write and reported below by the same message.
    bool written = out != nullptr;
    const std::vector<std::string> lines = statementTextLines(statement);
    StatementProgressCounter counter(progress, lines.size());
    for (const std::string& line : lines) {
        const std::string record = line + "\r\n";
        // After the first failure the && skips all further writes, while the counter still
        // advances to the last line.
        written = written && std::fwrite(record.data(), 1, record.size(), out) == record.size();
        counter.advance();
    }
    // Returning before commit keeps an incomplete text from taking the final name.
    if (!written) {
        errorText = file.string() + ": the file cannot be written Adding Export";
        return false;
    }
    data::faultAtStep("StatementTextWritten");
    if (const std::error_code error = replacement.commit()) {
        errorText = file.string() + ": " + error.message() + " Copying File";
        return false;
    }
    return true;
}

StatementExportResult ExportFinancialStatement(data::Session& session, FinancialStatement& statement,
                                               const StatementExportOptions& options)
{
    using statement_export_detail::removeFile;
    data::Globals& globals = session.globals();
    const std::filesystem::path base = statementExportBase(globals);
    // Removed up front, so that after a failed export no earlier workbook can be taken for the new
    // one.
    removeFile(base.string() + ".xls");
    removeFile(base.string() + ".xlsx");

    StatementExportResult result;
    const std::filesystem::path workbook = base.string() + ".xlsx";
    std::string why;
    if (writeStatementWorkbookFile(statement, options, workbook, why)) {
        result.file = workbook;
        result.workbook = true;
    } else {
        // The workbook's reason stays in the message even when the text file succeeds; if that
        // fails as well, its own reason replaces it.
        result.message = why;
        const std::filesystem::path text = base.parent_path() / (left(globals.USERID.str(), 3) + "Gridmark.xls");
        removeFile(text);
        std::string textWhy;
        if (writeStatementTextFile(statement, text, textWhy, options.progress))
            result.file = text;
        else
            result.message = textWhy;
    }
    // When both attempts fail, PDFFILENAME keeps the value it had before.
    if (!result.file.empty())
        globals.PDFFILENAME = result.file.string();
    return result;
}

} // namespace corlane::cormisc
