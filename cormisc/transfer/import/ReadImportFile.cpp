#include "cormisc/transfer/import/ReadImportFile.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/TextTable.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/IMPORT.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/RunWorkFolder.h"
#include "cormisc/transfer/import/ImportColumns.h"
#include "cormisc/transfer/import/ImportFieldCodes.h"
#include "cormisc/transfer/import/ImportLayout.h"
#include "runtime/Strings.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace corlane::cormisc {

namespace {

namespace fs = std::filesystem;

// Windows-1252 characters 0x80 to 0x9F; 0 where the code page has none (taken as the C1 code).
constexpr std::array<char32_t, 32> windows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool validUtf8(const std::string& bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || (extra == 1 && lead < 0xC2) || at + static_cast<std::size_t>(extra) >= bytes.size())
            return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]) & 0xC0) != 0x80)
                return false;
        at += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::string readBytes(const fs::path& file, std::string& failure)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        failure = "The import file \"" + file.string() + "\" cannot be read: " + std::strerror(errno) + ".";
        return {};
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        failure = "The import file \"" + file.string() + "\" cannot be read.";
        return {};
    }
    return bytes.str();
}

// A byte no text line holds: a control character other than tab, carriage return and form
// feed, and, in a file that is not UTF-8, one of the five codes Windows-1252 leaves unused.
bool unreadableByte(unsigned char code, bool windows1252)
{
    if (code < 0x20)
        return code != '\t' && code != '\r' && code != '\f';
    if (code == 0x7F)
        return true;
    return windows1252 && (code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D);
}

// A file with a NUL byte, or whose non-blank lines are mostly unreadable, is not text (a picture
// or a spreadsheet named ".csv"): its bytes would only make rows of garbage.
bool looksLikeText(const std::string& bytes, bool windows1252)
{
    if (bytes.find('\0') != std::string::npos)
        return false;
    std::size_t lines = 0;
    std::size_t unreadable = 0;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (line.find_first_not_of(" \t\r\f") == std::string::npos)
            continue;
        ++lines;
        for (const char byte : line)
            if (unreadableByte(static_cast<unsigned char>(byte), windows1252)) {
                ++unreadable;
                break;
            }
    }
    return unreadable * 2 <= lines;
}

// The private copy: readable and writable by its owner alone.
bool writeCopy(const fs::path& copy, const std::string& text, std::string& failure)
{
    const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool written = fd >= 0;
    for (std::size_t at = 0; written && at < text.size();) {
        const ssize_t put = ::write(fd, text.data() + at, text.size() - at);
        written = put > 0;
        at += written ? static_cast<std::size_t>(put) : 0;
    }
    if (fd >= 0 && ::close(fd) != 0)
        written = false;
    if (!written)
        failure = "The work copy of the import file cannot be written: " + std::string(std::strerror(errno)) + ".";
    return written;
}

std::vector<std::string> readThroughImportTable(const data::TableDef& def, const fs::path& copy, std::string& failure)
{
    std::vector<std::string> lines;
    data::TextTable table(def, copy);
    if (const int code = table.open(data::TextAccess::Read); code != 0) {
        failure = "The work copy of the import file cannot be opened: " + std::string(data::errorText(code)) + ".";
        return lines;
    }
    int read = table.next();
    for (; read == 0; read = table.next())
        lines.push_back(table.field().str());
    if (read != 33)
        failure = "The import file cannot be read past line " + std::to_string(lines.size()) + ": " +
                  std::string(data::errorText(read)) + ".";
    table.close();
    return lines;
}

int textLength(const std::string& text) { return static_cast<int>(toCharacters(text).size()); }

void cutToLength(ImportRow& row, ImportField field, int length)
{
    if (!row.isBlank(field) && textLength(row.text(field)) != length)
        row.setText(field, sub(row.text(field), 1, length));
}

// The row rules; answers the reason a row is dropped, or empty when it is kept.
std::string applyRowRules(ImportRow& row, const ImportSource& source, const ImportReadSettings& settings,
                          const ImportLineFlags& flags)
{
    if (source.kind == "GLAccounts") {
        const std::string& account = row.text(ImportField::IQACCOUNTNUMBER);
        if (account.empty())
            return "it has no account number";
        if (account.find_first_not_of("0123456789") != std::string::npos)
            return "the account number \"" + account + "\" is not a number";
        cutToLength(row, ImportField::IQACCOUNTNUMBER, settings.accountLength);
    }
    for (const ImportField field : {ImportField::IQVENDORGL, ImportField::IQASSETACCOUNT, ImportField::IQDEPACCOUNT,
                                    ImportField::IQINCOMEACCOUNT, ImportField::IQARACCOUNT})
        cutToLength(row, field, settings.accountLength);
    if (source.kind == "Jobs") {
        const std::string& job = row.text(ImportField::IQJOBID);
        if (job.empty() && settings.jobNumberIncrement != 0 && !clip(settings.nextJobNumber).empty())
            row.setText(ImportField::IQJOBID, AutoAssign);
        else if (job.empty())
            return "it has no job number and automatic job numbers are off";
        else if (textLength(job) != settings.jobIdLength)
            return "the job number \"" + job + "\" is not " + std::to_string(settings.jobIdLength) + " characters long";
    }
    if (source.kind == "Cost Codes") {
        const std::string& code = row.text(ImportField::IQCOSTCODE);
        if (textLength(code) != settings.costCodeLength)
            return "the cost code \"" + code + "\" is not " + std::to_string(settings.costCodeLength) +
                   " characters long";
    }
    row.setText(ImportField::IQASSETID, upper(row.text(ImportField::IQASSETID)));
    const std::array<ImportField, 5> vendors = {ImportField::IQVENDOR1, ImportField::IQVENDOR2, ImportField::IQVENDOR3,
                                                ImportField::IQVENDOR4, ImportField::IQVENDOR5};
    for (const ImportField field : vendors) {
        const std::string name = row.text(field);
        if (name.empty() || name.find_first_not_of("0123456789") == std::string::npos || !settings.vendorNamed)
            continue;
        if (const std::optional<std::uint32_t> id = settings.vendorNamed(name))
            row.setText(field, std::to_string(*id));
    }
    if (!flags.print1099)
        row.setWhole(ImportField::IQPRINT1099, 0);
    if (!flags.activity)
        row.setWhole(ImportField::IQACTIVE, 1);
    return {};
}

} // namespace

std::string importText(const std::string& bytes, bool& windows1252)
{
    windows1252 = !validUtf8(bytes);
    if (!windows1252)
        return bytes;
    std::u32string characters;
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        const char32_t high = code >= 0x80 && code < 0xA0 ? windows1252High[code - 0x80] : 0;
        characters += high != 0 ? high : static_cast<char32_t>(code);
    }
    return toUtf8(characters);
}

ImportReadSettings importReadSettings(data::Session& session)
{
    const data::Globals& globals = session.globals();
    const data::SYSTEMS::Record& company = session.rec<data::SYSTEMS>();
    ImportReadSettings settings;
    settings.jobIdLength = globals.JOBIDLEN;
    settings.costCodeLength = globals.COSTCODELEN;
    settings.accountLength = globals.ACCNUMLEN[0] + globals.ACCNUMLEN[1] + globals.ACCNUMLEN[2];
    settings.jobNumberIncrement = company.JobNumberIncrement;
    settings.nextJobNumber = clip(company.NextJobNumber.str());
    settings.vendorNamed = [&session](const std::string& name) -> std::optional<std::uint32_t> {
        data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
        if (vendors.open() != 0 || vendors.setStored() != 0)
            return std::nullopt;
        for (int read = vendors.tryNext(); read == 0; read = vendors.tryNext())
            if (clip(vendors.rec().VendorName.str()) == name)
                return static_cast<std::uint32_t>(vendors.rec().VendorID);
        return std::nullopt;
    };
    return settings;
}

ImportReadResult readImportLines(const ImportSource& source, const ImportReadSettings& settings,
                                 const std::vector<std::string>& lines)
{
    ImportReadResult result;
    const std::vector<LayoutGroup> groups = layoutGroups(source.layout);
    int lineNumber = 0;
    for (const std::string& line : lines) {
        ++lineNumber;
        if (source.header && lineNumber == 1)
            continue;
        if (clip(line).empty())
            continue;
        ImportRow row;
        row.line = lineNumber;
        ImportLineFlags flags;
        ImportLineCutter cutter(toCharacters(line), source.format);
        bool unclosed = false;
        for (const LayoutGroup& group : groups) {
            const ImportColumn column = cutter.next(group.width);
            unclosed = unclosed || column.unclosed;
            if (const FieldCode* code = findFieldCode(group.code))
                storeImportColumn(row, *code, column, source.format, source.dateFormat, flags);
        }
        std::string reason = unclosed ? "a quoted value has no closing quote" : applyRowRules(row, source, settings, flags);
        if (!reason.empty()) {
            result.dropped.push_back({lineNumber, std::move(reason)});
            continue;
        }
        result.rows.push_back(std::move(row));
    }
    return result;
}

std::vector<std::string> readImportWorkCopy(const std::filesystem::path& file, const data::TableDef& table,
                                            std::string_view copyName, bool& windows1252, std::string& failure)
{
    windows1252 = false;
    const std::string bytes = readBytes(file, failure);
    if (!failure.empty())
        return {};
    const std::string text = importText(bytes, windows1252);
    if (!looksLikeText(bytes, windows1252)) {
        failure = "The import file \"" + file.string() + "\" is not a text file: nothing was read.";
        return {};
    }
    RunWorkFolder work;
    const fs::path copy = work.file(copyName);
    if (copy.empty()) {
        failure = "No private folder can be made for the work copy of the import file.";
        return {};
    }
    if (!writeCopy(copy, text, failure))
        return {};
    return readThroughImportTable(table, copy, failure);
}

ImportReadResult ReadImportFile(const ImportSource& source, const ImportReadSettings& settings)
{
    ImportReadResult result;
    if (source.fileName.empty()) {
        result.failure = "The import source names no import file.";
        return result;
    }
    bool windows1252 = false;
    const std::vector<std::string> lines =
        readImportWorkCopy(source.fileName, data::IMPORT::def(), "Import.txt", windows1252, result.failure);
    if (!result.failure.empty())
        return result;
    result = readImportLines(source, settings, lines);
    result.windows1252 = windows1252;
    return result;
}

} // namespace corlane::cormisc
