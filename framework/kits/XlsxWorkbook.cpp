#include "framework/kits/XlsxWorkbook.h"

#include <xlsxwriter.h>

#include <string>

namespace corlane::kits {

namespace {

// The largest sheet the format allows.
constexpr int MaxRows = 1048576;
constexpr int MaxColumns = 16384;

std::string xlsxErrorText(lxw_error error)
{
    return lxw_strerror(error);
}

} // namespace

XlsxWorkbook::XlsxWorkbook(const std::filesystem::path& file, const std::filesystem::path& workFolder)
    : workFolder_(workFolder.string())
{
    lxw_workbook_options options{};
    options.constant_memory = LXW_FALSE;
    options.tmpdir = workFolder_.empty() ? nullptr : workFolder_.data();
    options.use_zip64 = LXW_FALSE;
    workbook_ = workbook_new_opt(file.c_str(), &options);
    if (workbook_ == nullptr) {
        lastError_ = "the workbook " + file.string() + " cannot be made";
        return;
    }
    sheet_ = workbook_add_worksheet(workbook_, nullptr);
    if (sheet_ == nullptr)
        lastError_ = "the workbook " + file.string() + " cannot take a worksheet";
}

XlsxWorkbook::~XlsxWorkbook()
{
    // libxlsxwriter writes the file only in workbook_close(): a workbook freed without it leaves
    // no file and leaves alone any file of that name.
    if (workbook_ != nullptr)
        lxw_workbook_free(workbook_);
}

bool XlsxWorkbook::fail(std::string reason)
{
    lastError_ = std::move(reason);
    return false;
}

bool XlsxWorkbook::writeText(int row, int column, std::string_view text)
{
    if (sheet_ == nullptr)
        return fail(lastError_.empty() ? "the workbook is not open" : lastError_);
    if (row < 1 || row > MaxRows || column < 1 || column > MaxColumns)
        return fail("the cell " + xlsxColumnName(column) + std::to_string(row) + " lies outside the sheet");
    const std::string value(text);
    const lxw_error error = worksheet_write_string(sheet_, static_cast<lxw_row_t>(row - 1),
                                                   static_cast<lxw_col_t>(column - 1), value.c_str(), nullptr);
    if (error != LXW_NO_ERROR)
        return fail("the cell " + xlsxColumnName(column) + std::to_string(row) + " cannot be written: " +
                    xlsxErrorText(error));
    return true;
}

bool XlsxWorkbook::selectCell(int row, int column)
{
    if (sheet_ == nullptr)
        return fail(lastError_.empty() ? "the workbook is not open" : lastError_);
    if (row < 1 || row > MaxRows || column < 1 || column > MaxColumns)
        return fail("the cell " + xlsxColumnName(column) + std::to_string(row) + " lies outside the sheet");
    const auto r = static_cast<lxw_row_t>(row - 1);
    const auto c = static_cast<lxw_col_t>(column - 1);
    worksheet_set_selection(sheet_, r, c, r, c);
    return true;
}

bool XlsxWorkbook::close()
{
    if (workbook_ == nullptr)
        return fail(lastError_.empty() ? "the workbook is not open" : lastError_);
    const std::string file = workbook_->filename != nullptr ? workbook_->filename : "";
    const lxw_error error = workbook_close(workbook_);
    workbook_ = nullptr;
    sheet_ = nullptr;
    if (error != LXW_NO_ERROR) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return fail("the workbook " + file + " cannot be written: " + xlsxErrorText(error));
    }
    return true;
}

std::string xlsxColumnName(int column)
{
    std::string letters;
    while (column > 0) {
        const int digit = (column - 1) % 26;
        letters.insert(letters.begin(), static_cast<char>('A' + digit));
        column = (column - 1) / 26;
    }
    return letters;
}

} // namespace corlane::kits
