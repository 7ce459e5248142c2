#pragma once
// ReadImportFile: the rows of a source's file. The file is read from a private copy made for
// this read (a folder of its own, readable by its owner only, removed when the read ends)
// through the IMPORT text table. Text is taken as UTF-8 when the whole file is valid UTF-8,
// else as Windows-1252. Lines that the row rules drop are listed with their line numbers, never
// dropped silently.

#include "cormisc/transfer/import/ImportRow.h"
#include "cormisc/transfer/import/ImportSource.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
struct TableDef;
}

namespace corlane::cormisc {

// What the row rules read of the company.
struct ImportReadSettings {
    int jobIdLength = 0;
    int costCodeLength = 0;
    int accountLength = 0;
    std::uint32_t jobNumberIncrement = 0;
    std::string nextJobNumber;
    // The number of the vendor with exactly this name; nullopt when there is none.
    std::function<std::optional<std::uint32_t>(const std::string& name)> vendorNamed;
};

// The settings as the company's SYSTEMS buffer and the globals hold them.
ImportReadSettings importReadSettings(data::Session& session);

struct DroppedLine {
    int line = 0;
    std::string reason;
};

struct ImportReadResult {
    std::vector<ImportRow> rows;
    std::vector<DroppedLine> dropped;
    std::string failure; // the file could not be read: nothing was read
    bool windows1252 = false;
};

inline constexpr const char* AutoAssign = "AutoAssign";
inline constexpr std::size_t ImportLineWidth = 1024;

ImportReadResult ReadImportFile(const ImportSource& source, const ImportReadSettings& settings);

// The rows of lines already in hand (the file's text, in UTF-8), by the same rules.
ImportReadResult readImportLines(const ImportSource& source, const ImportReadSettings& settings,
                                 const std::vector<std::string>& lines);

// The lines of `file` as read from a private copy named `copyName` (a folder of its own,
// readable by its owner only, removed before this returns) through the one-field text table
// `table`: UTF-8 when the whole file is valid UTF-8, else read as Windows-1252. `failure` names
// what could not be read; nothing is read then. A file that is not text (a NUL byte, or mostly
// lines with control characters) is refused so, naming the file.
std::vector<std::string> readImportWorkCopy(const std::filesystem::path& file, const data::TableDef& table,
                                            std::string_view copyName, bool& windows1252, std::string& failure);

// The bytes of a file as UTF-8: unchanged when they are valid UTF-8, else read as Windows-1252.
std::string importText(const std::string& bytes, bool& windows1252);

} // namespace corlane::cormisc
