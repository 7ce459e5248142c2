#pragma once
// ReadImportFile: the rows of a source's file. The file is read from a private copy made for
// this read (a folder of its own, readable by its owner only, removed when the read ends)
// through the IMPORT text table. Text is taken as UTF-8 when the whole file is valid UTF-8,
// else as Windows-1252. Lines that the row rules drop are listed with their line numbers, never
// dropped silently.

#include "cormisc/transfer/import/ImportFieldCodes.h"
#include "cormisc/transfer/import/ImportRow.h"
#include "cormisc/transfer/import/ImportLayout.h"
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

class ImportRowStore;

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

// The rows held in memory (a file of a few thousand lines).
ImportReadResult ReadImportFile(const ImportSource& source, const ImportReadSettings& settings);
// The rows added to `rows` one at a time as the lines are read, none held in memory: a file of
// any length. When `failure` is set the rows added are not to be used.
ImportReadResult ReadImportFile(const ImportSource& source, const ImportReadSettings& settings, ImportRowStore& rows);

// The rows of lines already in hand (the file's text, in UTF-8), by the same rules.
ImportReadResult readImportLines(const ImportSource& source, const ImportReadSettings& settings,
                                 const std::vector<std::string>& lines);

// The row rules applied to one line after another of a source's file: the cutting, the
// conversion by field code and the checks of a whole row. Lines refused for their content are
// listed in `result.dropped`.
class ImportLineReader {
public:
    ImportLineReader(const ImportSource& source, const ImportReadSettings& settings, ImportReadResult& result);
    // The next line of the file: true with its row in `row`; false for the header line, a blank
    // line or a line refused.
    bool read(const std::string& line, ImportRow& row);

private:
    const ImportSource& source_;
    const ImportReadSettings& settings_;
    ImportReadResult& result_;
    std::vector<LayoutGroup> groups_;
    std::vector<const FieldCode*> codes_; // each group's code, nullptr for one the table lacks
    int lineNumber_ = 0;
};

// The lines of `file` as read from a private copy named `copyName` (a folder of its own,
// readable by its owner only, removed before this returns) through the one-field text table
// `table`: UTF-8 when the whole file is valid UTF-8, else read as Windows-1252. `failure` names
// what could not be read; nothing is read then. A file that is not text (a NUL byte, or mostly
// lines with control characters) is refused so, naming the file.
std::vector<std::string> readImportWorkCopy(const std::filesystem::path& file, const data::TableDef& table,
                                            std::string_view copyName, bool& windows1252, std::string& failure);
// The same lines handed to `take` one at a time as they are read, none held; `take` answers
// false to stop the read. False when the read did not reach the end.
bool readImportWorkCopy(const std::filesystem::path& file, const data::TableDef& table, std::string_view copyName,
                        bool& windows1252, std::string& failure, const std::function<bool(const std::string&)>& take);

} // namespace corlane::cormisc
