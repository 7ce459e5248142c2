// A libFuzzer target over the import reader's pure parts: a line cut into columns by each file
// format, each column converted by every field code (dates in every format, numbers, amounts).
// Built only with -DCORLANE_FUZZ=ON and clang (see fuzz/CMakeLists.txt).

#include "cormisc/transfer/import/ImportColumns.h"
#include "cormisc/transfer/import/ImportFieldCodes.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace corlane::cormisc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // The first byte picks the format and the date format, the second the widths; the rest is
    // the line.
    const char formats[] = {'C', 'T', 'F'};
    const char format = formats[data[0] % 3];
    const std::string& dateFormat = importDateFormats()[(data[0] / 3) % importDateFormats().size()];
    const int width = data[1] % 100;
    const std::string line(reinterpret_cast<const char*>(data + 2), size - 2);
    ImportLineCutter cutter(toCharacters(line), format);
    ImportRow row;
    ImportLineFlags flags;
    for (const FieldCode& code : importFieldCodes()) {
        const ImportColumn column = cutter.next(width);
        storeImportColumn(row, code, column, format, dateFormat, flags);
        (void)ParseImportDate(column, dateFormat);
    }
    (void)importAmount(line);
    (void)importWholeNumber(line);
    return 0;
}
