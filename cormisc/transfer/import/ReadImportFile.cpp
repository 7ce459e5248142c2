/*
 * Reads a text file into import rows in two passes. The first scans the bytes to settle whether
 * they are UTF-8 or Windows-1252 and whether they are text at all; the second writes a UTF-8 copy
 * into a private folder, which is then read line by line through a text table. ImportLineReader
 * cuts each line by the source's layout, applies the row rules and either fills a row or lists the
 * line as dropped with a reason. A dropped line does not end the reading, whereas a failure does,
 * and its text goes into the result.
 */
#include "cormisc/transfer/import/ReadImportFile.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/TextTable.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/IMPORT.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/RunWorkFolder.h"
#include "cormisc/transfer/import/ImportRowStore.h"
#include "cormisc/transfer/import/ImportColumns.h"
#include "cormisc/transfer/import/ImportFieldCodes.h"
#include "cormisc/transfer/import/ImportLayout.h"
#include "runtime/DescriptorIo.h"
#include "runtime/Strings.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <system_error>
#include <unistd.h>

namespace corlane::cormisc {

namespace {

namespace fs = std::filesystem;

// Windows-1252 characters 0x80 to 0x9F; 0 where the code page has none (taken as the C1 code).
constexpr std::array<char32_t, 32> windows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// What a first pass over the file's bytes finds: whether they are valid UTF-8, whether one is
// NUL, and how many of the non-blank lines hold a byte no text line holds, counted both for a
// UTF-8 file and for a Windows-1252 one (the file's code page is known only at its end).
class ByteScan {
public:
    // Blocks may be cut anywhere, even inside a character or a line, because the state of both is
    // kept in the fields between calls.
    void add(std::string_view bytes)
    {
        for (const char byte : bytes) {
            const auto code = static_cast<unsigned char>(byte);
            utf8Byte(code);
            nul_ = nul_ || code == 0;
            if (code == '\n') {
                endLine();
                continue;
            }
            blank_ = blank_ && (code == ' ' || code == '\t' || code == '\r' || code == '\f');
            unreadableUtf8_ = unreadableUtf8_ || unreadableByte(code, false);
            unreadable1252_ = unreadable1252_ || unreadableByte(code, true);
        }
    }

    // After the last byte: whether the file is valid UTF-8, and whether it reads as text.
    bool validUtf8() const { return utf8_ && pending_ == 0; }
    // Call it once the last block is added: it closes a last line that has no newline. A NUL
    // anywhere refuses the file. Otherwise up to half of the non-blank lines may be unreadable: of
    // 10 lines, 5 still pass and 6 do not. A file with no such lines passes, as 0 <= 0.
    bool looksLikeText(bool windows1252)
    {
        endLine();
        if (nul_)
            return false;
        const std::size_t unreadable = windows1252 ? unreadable1252Lines_ : unreadableUtf8Lines_;
        return unreadable * 2 <= lines_;
    }

private:
    // A byte no text line holds: a control character other than tab, carriage return and form
    // feed, and, in a file that is not UTF-8, one of the five codes Windows-1252 leaves unused.
    static bool unreadableByte(unsigned char code, bool windows1252)
    {
        // A newline would count as unreadable here, but add() handles it before asking.
        if (code < 0x20)
            return code != '\t' && code != '\r' && code != '\f';
        if (code == 0x7F)
            return true;
        return windows1252 && (code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D);
    }

    // Follows the UTF-8 form one byte at a time: a lead byte says how many continuation bytes must
    // come. "é" as C3 A9 passes, since C3 asks for one and A9 has the top bits 10. The single
    // Windows-1252 byte E9 asks for two, so a plain letter after it settles that the file is not
    // UTF-8.
    void utf8Byte(unsigned char code)
    {
        if (!utf8_)
            return;
        if (pending_ > 0) {
            utf8_ = (code & 0xC0) == 0x80;
            --pending_;
            return;
        }
        const int extra = code < 0x80 ? 0 : (code >> 5) == 0x6 ? 1 : (code >> 4) == 0xE ? 2 : (code >> 3) == 0x1E ? 3 : -1;
        // The lead bytes C0 and C1 are refused, since they could only spell an ASCII character in
        // two bytes.
        utf8_ = extra >= 0 && !(extra == 1 && code < 0xC2);
        pending_ = extra > 0 ? extra : 0;
    }

    // Blank lines are left out of the counts, so empty lines cannot outweigh unreadable ones. The
    // flags start afresh for the next line either way.
    void endLine()
    {
        if (!blank_) {
            ++lines_;
            unreadableUtf8Lines_ += unreadableUtf8_ ? 1 : 0;
            unreadable1252Lines_ += unreadable1252_ ? 1 : 0;
        }
        blank_ = true;
        unreadableUtf8_ = unreadable1252_ = false;
    }

    // Once false it stays false; one wrong sequence decides for the whole file.
    bool utf8_ = true;
    int pending_ = 0; // continuation bytes still due
    bool nul_ = false;
    bool blank_ = true;
    bool unreadableUtf8_ = false;
    bool unreadable1252_ = false;
    std::size_t lines_ = 0;
    std::size_t unreadableUtf8Lines_ = 0;
    std::size_t unreadable1252Lines_ = 0;
};

// The file's bytes a block at a time to `take`; false with `failure` set when it cannot be read.
bool readBlocks(const fs::path& file, std::string& failure, const std::function<bool(std::string_view)>& take)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        failure = "The import file \"" + file.string() + "\" cannot be read: " + std::strerror(errno) + ".";
        return false;
    }
    std::string block(64 * 1024, '\0');
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        // The last read usually comes up short and ends the loop, yet its bytes still count:
        // 100,000 bytes arrive as 65,536 and then 34,464. When `take` stops the reading, `failure`
        // is left for it to explain.
        if (got > 0 && !take(std::string_view(block.data(), got)))
            return false;
    }
    if (in.bad()) {
        failure = "The import file \"" + file.string() + "\" cannot be read.";
        return false;
    }
    return true;
}

// Bytes of a Windows-1252 file as UTF-8.
std::string windows1252Text(std::string_view bytes)
{
    std::u32string characters;
    characters.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        // 0x80 becomes U+20AC by the table; 0x81 has a 0 there and becomes U+0081; 0xE9 lies
        // outside the table and keeps its value, which is the same in Unicode.
        const char32_t high = code >= 0x80 && code < 0xA0 ? windows1252High[code - 0x80] : 0;
        characters += high != 0 ? high : static_cast<char32_t>(code);
    }
    return toUtf8(characters);
}

// The private copy of the file's text: readable and writable by its owner alone.
bool writeCopy(const fs::path& file, const fs::path& copy, bool windows1252, std::string& failure)
{
    const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool written = fd >= 0;
    // Converting block by block is sound because each Windows-1252 byte is a whole character;
    // UTF-8 bytes pass unchanged, so a character split between blocks joins up again in the copy.
    const bool read = written && readBlocks(file, failure, [&](std::string_view bytes) {
        const std::error_code error = windows1252 ? writeAll(fd, windows1252Text(bytes)) : writeAll(fd, bytes);
        // The write's error is put into errno for the message below to name.
        errno = error.value();
        written = !error;
        return written;
    });
    // Closing can be the first call to report that earlier writes did not reach the disk, so its
    // result counts as well.
    if (fd >= 0 && ::close(fd) != 0)
        written = false;
    // A text already in `failure` comes from reading the source file and must not be replaced by
    // one about the copy.
    if (!written && failure.empty())
        failure = "The work copy of the import file cannot be written: " + std::string(std::strerror(errno)) + ".";
    return read && written;
}

// `failure` must be empty on entry, since the result after the last line is judged by it. A false
// from `take` ends the reading without a text from here.
bool readThroughImportTable(const data::TableDef& def, const fs::path& copy, std::string& failure,
                            const std::function<bool(const std::string&)>& take)
{
    data::TextTable table(def, copy);
    if (const int code = table.open(data::TextAccess::Read); code != 0) {
        failure = "The work copy of the import file cannot be opened: " + std::string(data::errorText(code)) + ".";
        return false;
    }
    std::size_t lines = 0;
    int read = table.next();
    for (; read == 0; read = table.next()) {
        ++lines;
        if (!take(table.field().str())) {
            table.close();
            return false;
        }
    }
    // Code 33 is the normal end of the lines; another code names the last line that was read well.
    if (read != 33)
        failure = "The import file cannot be read past line " + std::to_string(lines) + ": " +
                  std::string(data::errorText(read)) + ".";
    table.close();
    return failure.empty();
}

// Counted in characters, not bytes: "é" is two bytes of UTF-8 but has length 1.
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
    // The account is checked before it is cut, so a letter beyond the allowed length still drops
    // the row.
    if (source.kind == "GLAccounts") {
        const std::string& account = row.text(ImportField::IQACCOUNTNUMBER);
        if (account.empty())
            return "it has no account number";
        if (account.find_first_not_of("0123456789") != std::string::npos)
            return "the account number \"" + account + "\" is not a number";
        cutToLength(row, ImportField::IQACCOUNTNUMBER, settings.accountLength);
    }
    // These accounts are cut whatever the source's kind, and a row is not dropped for them.
    for (const ImportField field : {ImportField::IQVENDORGL, ImportField::IQASSETACCOUNT, ImportField::IQDEPACCOUNT,
                                    ImportField::IQINCOMEACCOUNT, ImportField::IQARACCOUNT})
        cutToLength(row, field, settings.accountLength);
    if (source.kind == "Jobs") {
        const std::string& job = row.text(ImportField::IQJOBID);
        // An empty job number gets the AutoAssign mark when the company has both an increment and
        // a next number; lacking either, the row is dropped.
        if (job.empty() && settings.jobNumberIncrement != 0 && !clip(settings.nextJobNumber).empty())
            row.setText(ImportField::IQJOBID, AutoAssign);
        else if (job.empty())
            return "it has no job number and automatic job numbers are off";
        else if (textLength(job) != settings.jobIdLength)
            return "the job number \"" + job + "\" is not " + std::to_string(settings.jobIdLength) + " characters long";
    }
    // The length must match exactly: with a length of 6, both "0101" and an empty code are
    // dropped.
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
        // A name of digits alone is taken as a vendor id already and is not looked up. A name that
        // no vendor has stays in the field as text.
        if (name.empty() || name.find_first_not_of("0123456789") == std::string::npos || !settings.vendorNamed)
            continue;
        if (const std::optional<std::uint32_t> id = settings.vendorNamed(name))
            row.setText(field, std::to_string(*id));
    }
    // Without the flags raised while the columns were stored, a row gets no 1099 and counts as
    // active.
    if (!flags.print1099)
        row.setWhole(ImportField::IQPRINT1099, 0);
    if (!flags.activity)
        row.setWhole(ImportField::IQACTIVE, 1);
    return {};
}

} // namespace

ImportReadSettings importReadSettings(data::Session& session)
{
    const data::Globals& globals = session.globals();
    const data::SYSTEMS::Record& company = session.rec<data::SYSTEMS>();
    ImportReadSettings settings;
    settings.jobIdLength = globals.JOBIDLEN;
    settings.costCodeLength = globals.COSTCODELEN;
    // The account length is the sum of its three parts: 1, 4 and 3 give 8.
    settings.accountLength = globals.ACCNUMLEN[0] + globals.ACCNUMLEN[1] + globals.ACCNUMLEN[2];
    settings.jobNumberIncrement = company.JobNumberIncrement;
    settings.nextJobNumber = clip(company.NextJobNumber.str());
    // The lookup holds the session by reference, so the settings must not be used after it is
    // gone. It also moves the APVENDOR buffer.
    settings.vendorNamed = [&session](const std::string& name) -> std::optional<std::uint32_t> {
        data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
        if (vendors.open() != 0 || vendors.setStored() != 0)
            return std::nullopt;
        // Reads from the first vendor until one matches exactly, case included; of two vendors
        // with the same name the first read wins.
        for (int read = vendors.tryNext(); read == 0; read = vendors.tryNext())
            if (clip(vendors.rec().VendorName.str()) == name)
                return static_cast<std::uint32_t>(vendors.rec().VendorID);
        return std::nullopt;
    };
    return settings;
}

ImportLineReader::ImportLineReader(const ImportSource& source, const ImportReadSettings& settings,
                                   ImportReadResult& result)
    : source_(source), settings_(settings), result_(result), groups_(layoutGroups(source.layout))
{
    // The codes are looked up once and kept at the same places as their groups; one that is not
    // found stays as a null and its column is passed over.
    codes_.reserve(groups_.size());
    for (const LayoutGroup& group : groups_)
        codes_.push_back(findFieldCode(group.code));
}

bool ImportLineReader::read(const std::string& line, ImportRow& row)
{
    ++lineNumber_;
    if (source_.header && lineNumber_ == 1)
        return false;
    if (clip(line).empty())
        return false;
    // A fresh row keeps values of the previous line from showing through, and lets callers pass
    // one they have moved from.
    row = ImportRow();
    row.line = lineNumber_;
    ImportLineFlags flags;
    ImportLineCutter cutter(toCharacters(line), source_.format);
    bool unclosed = false;
    for (std::size_t at = 0; at < groups_.size(); ++at) {
        // Cut even when the code is unknown, because the next column begins where this one ends.
        const ImportColumn column = cutter.next(groups_[at].width);
        unclosed = unclosed || column.unclosed;
        if (const FieldCode* code = codes_[at])
            storeImportColumn(row, *code, column, source_.format, source_.dateFormat, flags);
    }
    // A missing closing quote leaves the column borders in doubt, so the row rules are not even
    // tried.
    std::string reason = unclosed ? "a quoted value has no closing quote" : applyRowRules(row, source_, settings_, flags);
    if (!reason.empty()) {
        result_.dropped.push_back({lineNumber_, std::move(reason)});
        return false;
    }
    return true;
}

ImportReadResult readImportLines(const ImportSource& source, const ImportReadSettings& settings,
                                 const std::vector<std::string>& lines)
{
    ImportReadResult result;
    ImportLineReader reader(source, settings, result);
    ImportRow row;
    for (const std::string& line : lines)
        if (reader.read(line, row))
            result.rows.push_back(std::move(row));
    return result;
}

bool readImportWorkCopy(const std::filesystem::path& file, const data::TableDef& table, std::string_view copyName,
                        bool& windows1252, std::string& failure, const std::function<bool(const std::string&)>& take)
{
    windows1252 = false;
    ByteScan scan;
    // The whole file is scanned before a byte is copied: one invalid byte at the end changes how
    // the first ones must be converted.
    if (!readBlocks(file, failure, [&scan](std::string_view bytes) {
            scan.add(bytes);
            return true;
        }))
        return false;
    // The code page comes before the text check, which picks its count of unreadable lines by it.
    windows1252 = !scan.validUtf8();
    if (!scan.looksLikeText(windows1252)) {
        failure = "The import file \"" + file.string() + "\" is not a text file: nothing was read.";
        return false;
    }
    // The folder must live until the copy has been read, so it stays a local of this function.
    RunWorkFolder work;
    const fs::path copy = work.file(copyName);
    if (copy.empty()) {
        failure = "No private folder can be made for the work copy of the import file.";
        return false;
    }
    return writeCopy(file, copy, windows1252, failure) && readThroughImportTable(table, copy, failure, take);
}

std::vector<std::string> readImportWorkCopy(const std::filesystem::path& file, const data::TableDef& table,
                                            std::string_view copyName, bool& windows1252, std::string& failure)
{
    // After a failure this still returns the lines read up to then; the caller must look at
    // `failure`, as the result does not tell.
    std::vector<std::string> lines;
    readImportWorkCopy(file, table, copyName, windows1252, failure, [&lines](const std::string& line) {
        lines.push_back(line);
        return true;
    });
    return lines;
}

namespace {

// The lines of the source's file, each handed to `take` as it is read.
bool readSourceLines(const ImportSource& source, ImportReadResult& result,
                     const std::function<bool(const std::string&)>& take)
{
    if (source.fileName.empty()) {
        result.failure = "The import source names no import file.";
        return false;
    }
    return readImportWorkCopy(source.fileName, data::IMPORT::def(), "Import.txt", result.windows1252, result.failure,
                              take);
}

} // namespace

ImportReadResult ReadImportFile(const ImportSource& source, const ImportReadSettings& settings)
{
    ImportReadResult result;
    ImportLineReader reader(source, settings, result);
    ImportRow row;
    const bool read = readSourceLines(source, result, [&](const std::string& line) {
        if (reader.read(line, row))
            result.rows.push_back(std::move(row));
        return true;
    });
    // A failed reading gives no partial result: rows and dropped lines go, and the failure text
    // remains.
    if (!read) {
        result.rows.clear();
        result.dropped.clear();
    }
    return result;
}

ImportReadResult ReadImportFile(const ImportSource& source, const ImportReadSettings& settings, ImportRowStore& rows)
{
    ImportReadResult result;
    ImportLineReader reader(source, settings, result);
    ImportRow row;
    const bool read = readSourceLines(source, result, [&](const std::string& line) {
        // A header, blank or dropped line goes on to the next without touching the store; a row
        // the store cannot add ends the reading.
        if (!reader.read(line, row) || rows.add(row))
            return true;
        result.failure = rows.failure();
        return false;
    });
    // Rows added before the failure remain in the store, so the caller must go by `failure` before
    // using them.
    if (!read)
        result.dropped.clear();
    return result;
}

} // namespace corlane::cormisc
