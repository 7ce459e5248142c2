#pragma once
// The names an attachment row (IMAGES) gives its document: the extension taken from the attached
// file, the archive member ("00001234.pdf"), the archive that holds the documents of 100
// consecutive row ids ("Doc000012.tps"), the per-user working copy, and the store instruction
// in IMG:String2 that names a range of rows.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corlane::cormisc {

// The attached file's own extension without its ".", as it is spelled ("PDF" stays "PDF"):
// the text after the last "." of the file's bare name, without characters that could lead a
// member out of its folder (":", control characters). Blank when the name has no extension.
std::string documentExtension(std::string_view filename);

// The row id as eight digits with leading zeros, "." and the document's extension
// (row 1234, file inv.pdf: "00001234.pdf"); without an extension, the eight digits alone.
std::string attachmentMemberName(std::int64_t recordId, std::string_view filename);

// "Doc", the first six of the row id's eight digits and ".tps" (row 1234: "Doc000012.tps").
std::string attachmentArchiveName(std::int64_t recordId);

// The folder of the per-user working copies: APPDATAFOLDER and "Darnmoor".
std::filesystem::path attachmentWorkFolder(std::string_view appDataFolder);

// The working copy of the row's document: the work folder and the member name.
std::filesystem::path attachmentWorkingCopy(std::string_view appDataFolder, std::int64_t recordId,
                                            std::string_view filename);

// The rows first to last that an IMG:String2 of the form number:number names (blanks around
// either number allowed); none for every other text ("L", "A", a font name's tail that holds a
// ":").
struct AttachmentRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
};
std::optional<AttachmentRange> attachmentRange(std::string_view storeInstruction);

// GETDOCFILENAME's archive name of an earlier scheme for a word ("Employee": "PRDoc.tps"; any
// other word: its first two characters and "Doc.tps").
std::string earlierDocFileName(std::string_view word);

} // namespace corlane::cormisc
